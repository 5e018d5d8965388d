import QtQuick
import QtTest
import Kestrova
import "fakes"

TestCase {
	id: testCase
	name: "EncryptionSettings"
	when: windowShown
	visible: true
	width: 500
	height: 500

	Component {
		id: formComponent
		EncryptionSettings {
			width: 400
			height: 450
		}
	}
	Component {
		id: fakeCall
		FakeCall {}
	}
	Component {
		id: fakeConference
		FakeConference {}
	}
	SignalSpy {
		id: validation
		signalName: "encryptionValidationRequested"
	}

	readonly property var names: ["None", "SRTP", "ZRTP", "DTLS"]

	function makeCall(encryption, inConference, postQuantum) {
		const call = createTemporaryObject(fakeCall, testCase)
		call.core.encryption = encryption
		// As the call names it: post-quantum ZRTP by its own name.
		call.core.encryptionString = inConference ? "SRTP"
												  : encryption === KestrovaEnums.MediaEncryption.Zrtp && postQuantum ? "Post quantum ZRTP"
																													 : names[encryption]
		call.core.conference = inConference ? createTemporaryObject(fakeConference, testCase) : null
		call.core.zrtpStats = {
			cipherAlgo: "AES-256",
			keyAgreementAlgo: "X25519-Kyber512",
			hashAlgo: "SHA-384",
			authenticationAlgo: "HMAC-SHA1-80",
			sasAlgo: "Base32",
			isPostQuantum: postQuantum
		}
		return call
	}

	function lines(form) {
		const block = findChild(form, "zrtpLines")
		const texts = []
		for (let i = 0; i < block.children.length; ++i)
			texts.push(block.children[i].text)
		return texts
	}

	// None, SRTP, ZRTP and DTLS, each alone and in a conference (where the call reads SRTP).
	function test_linesAndButton_data() {
		const rows = []
		for (let encryption = 0; encryption < 4; ++encryption) {
			for (const inConference of [false, true]) {
				const shownAsZrtp = encryption === KestrovaEnums.MediaEncryption.Zrtp
				rows.push({
					tag: names[encryption] + (inConference ? " in a conference" : ""),
					encryption: inConference ? KestrovaEnums.MediaEncryption.Srtp : encryption,
					inConference: inConference,
					zrtpLines: shownAsZrtp && !inConference,
					button: shownAsZrtp && !inConference,
					line: "Media encryption : " + (inConference ? "SRTP" : names[encryption])
				})
			}
		}
		// A conference whose call still reports ZRTP: its algorithms show, but the short
		// authentication string is not the conference's to verify.
		rows.push({
			tag: "ZRTP reported in a conference",
			encryption: KestrovaEnums.MediaEncryption.Zrtp,
			inConference: true,
			zrtpLines: true,
			button: false,
			line: "Media encryption : SRTP"
		})
		return rows
	}
	function test_linesAndButton(data) {
		const form = createTemporaryObject(formComponent, testCase, { call: makeCall(data.encryption, data.inConference, false) })
		compare(findChild(form, "encryptionLine").text, data.line)
		compare(findChild(form, "zrtpLines").visible, data.zrtpLines)
		compare(findChild(form, "validationButton").visible, data.button)
	}

	function test_zrtpLines() {
		const form = createTemporaryObject(formComponent, testCase, { call: makeCall(KestrovaEnums.MediaEncryption.Zrtp, false, false) })
		compare(lines(form), ["Encryption algorithm : AES-256", "Key agreement algorithm: X25519-Kyber512",
							  "Hash algorithm : SHA-384", "Authentication algorithm : HMAC-SHA1-80", "SAS algorithm : Base32"])
		validation.target = form
		validation.clear()
		const button = findChild(form, "validationButton")
		compare(button.text, "Encryption validation")
		mouseClick(button)
		mouseClick(button)
		compare(validation.count, 2)
	}

	// Guards a literal "%2" in the encryption line: it holds the post-quantum mark, or nothing.
	function test_postQuantumMark_data() {
		return [
			{ tag: "ZRTP", encryption: KestrovaEnums.MediaEncryption.Zrtp, flag: false, line: "Media encryption : ZRTP" },
			{ tag: "post-quantum ZRTP", encryption: KestrovaEnums.MediaEncryption.Zrtp, flag: true, line: "Media encryption : Post quantum ZRTP (PQ)" },
			{ tag: "flag without ZRTP", encryption: KestrovaEnums.MediaEncryption.Srtp, flag: true, line: "Media encryption : SRTP" }
		]
	}
	function test_postQuantumMark(data) {
		const form = createTemporaryObject(formComponent, testCase, { call: makeCall(data.encryption, false, data.flag) })
		compare(findChild(form, "encryptionLine").text, data.line)
	}

	function test_withoutCall() {
		const form = createTemporaryObject(formComponent, testCase)
		compare(findChild(form, "encryptionLine").text, "Media encryption : ")
		verify(!findChild(form, "zrtpLines").visible)
		verify(!findChild(form, "validationButton").visible)
	}
}
