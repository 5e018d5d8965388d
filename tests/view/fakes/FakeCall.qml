import QtQuick
import Kestrova

// Stands in for a CallGui: `core` holds the members of CallCore the forms use; its requests are
// recorded on this object.
Recorder {
	id: call

	property QtObject core: QtObject {
		property int state: KestrovaEnums.CallState.IncomingReceived
		property int status: KestrovaEnums.CallStatus.Success
		property bool isConference: false
		property string remoteAddress: "sip:ada@example.org"
		property string remoteName: "Ada Lovelace"
		property string remoteClaimedName: ""
		property string localAddress: "sip:me@example.org"
		property string lastErrorMessage: ""
		property bool isStarted: false
		property bool remoteVideoEnabled: false
		property bool localVideoEnabled: false
		property bool cameraEnabled: false
		property bool microphoneMuted: false
		// Display-ready texts, as the call publishes them (empty until it does).
		property var audioStats: ({ codec: "", bandwidth: "", lossRate: "", jitterBufferSize: "" })
		property var videoStats: ({ codec: "", bandwidth: "", lossRate: "", resolution: "", fps: "" })
		property bool tokenVerified: false
		property bool isMismatch: false
		property string localToken: ""
		property var remoteTokens: []
		property int conferenceVideoLayout: 0
		property bool paused: false
		property bool speakerMuted: false
		property bool recording: false
		property bool recordable: false
		property int transferState: KestrovaEnums.CallState.Idle
		property var conference: null
		property var videoSourceDescriptor: null
		property int encryption: 0
		property int conferenceSecurityLevel: 0
		property int dir: KestrovaEnums.CallDir.Outgoing
		property int duration: 0
		property int quality: 0
		property bool remoteRecording: false
		property string encryptionString: ""
		property var zrtpStats: ({
				cipherAlgo: "",
				keyAgreementAlgo: "",
				hashAlgo: "",
				authenticationAlgo: "",
				sasAlgo: "",
				isPostQuantum: false
			})

		// The real core's notification after a change of encryption, tokenVerified or isMismatch.
		signal securityUpdated
		signal lAccept(bool withVideo)
		signal lDecline
		signal lTerminate
		signal lCheckAuthenticationTokenSelected(string token)
		signal lSkipZrtpAuthentication
		signal lSendDtmf(string key)
		signal lSetConferenceVideoLayout(int layout)
		signal lTransferCall(string address)
		signal lTerminateAllCalls
		signal lSetPaused(bool paused)
		signal lSetCameraEnabled(bool enabled)
		signal lSetMicrophoneMuted(bool muted)
		signal lSetSpeakerMuted(bool muted)
		signal lStartRecording
		signal lStopRecording

		onLAccept: withVideo => call.record("lAccept", [withVideo])
		onLDecline: call.record("lDecline", [])
		onLTerminate: call.record("lTerminate", [])
		onLCheckAuthenticationTokenSelected: token => call.record("lCheckAuthenticationTokenSelected", [token])
		onLSkipZrtpAuthentication: call.record("lSkipZrtpAuthentication", [])
		onLSendDtmf: key => call.record("lSendDtmf", [key])
		onLSetConferenceVideoLayout: layout => call.record("lSetConferenceVideoLayout", [layout])
		onLTransferCall: address => call.record("lTransferCall", [address])
		onLTerminateAllCalls: call.record("lTerminateAllCalls", [])
		onLSetPaused: paused => call.record("lSetPaused", [paused])
		onLSetCameraEnabled: enabled => call.record("lSetCameraEnabled", [enabled])
		onLSetMicrophoneMuted: muted => call.record("lSetMicrophoneMuted", [muted])
		onLSetSpeakerMuted: muted => call.record("lSetSpeakerMuted", [muted])
		onLStartRecording: call.record("lStartRecording", [])
		onLStopRecording: call.record("lStopRecording", [])
		// The real property's write is the request lSetVideoSourceDescriptor.
		onVideoSourceDescriptorChanged: call.record("lSetVideoSourceDescriptor", [videoSourceDescriptor])
	}
}
