import QtQuick

// Stands in for a CallGui: `core` holds the members of CallCore the forms use; its requests are
// recorded on this object.
Recorder {
	id: call

	property QtObject core: QtObject {
		property int conferenceVideoLayout: 0
		property bool paused: false
		property var conference: null
		property var videoSourceDescriptor: null
		property int encryption: 0
		property string encryptionString: ""
		property var zrtpStats: ({
				cipherAlgo: "",
				keyAgreementAlgo: "",
				hashAlgo: "",
				authenticationAlgo: "",
				sasAlgo: "",
				isPostQuantum: false
			})

		signal lSendDtmf(string key)
		signal lSetConferenceVideoLayout(int layout)
		signal lTransferCall(string address)

		onLSendDtmf: key => call.record("lSendDtmf", [key])
		onLSetConferenceVideoLayout: layout => call.record("lSetConferenceVideoLayout", [layout])
		onLTransferCall: address => call.record("lTransferCall", [address])
		// The real property's write is the request lSetVideoSourceDescriptor.
		onVideoSourceDescriptorChanged: call.record("lSetVideoSourceDescriptor", [videoSourceDescriptor])
	}
}
