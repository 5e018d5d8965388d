import QtQuick
import QtTest
import ConstantsCpp

TestCase {
	name: "Constants"

	// The same cases as ConstantsTest::uriRegExp in C++.
	function test_uriRegExp_data() {
		return [
			{ tag: "sip, three letters", text: "sip:abc;transport=tls", matches: true },
			{ tag: "sips, dotted host", text: "sips:host.example.org;transport=tcp", matches: true },
			{ tag: "port", text: "sip:host.example.org:5060;transport=udp", matches: true },
			{ tag: "dtls", text: "sip:a.b.c;transport=dtls", matches: true },
			{ tag: "inside other text", text: "call sip:abc1;transport=udp now", matches: true },
			{ tag: "brackets, as the original pattern reads", text: "sip:a[bc]];transport=udp", matches: true },
			{ tag: "two letters", text: "sip:ab;transport=tls", matches: false },
			{ tag: "user and host", text: "sip:user@host.org;transport=tls", matches: false },
			{ tag: "no transport", text: "sip:host.org", matches: false },
			{ tag: "unknown transport", text: "sip:host.org;transport=sctp", matches: false },
			{ tag: "upper-case transport", text: "sip:host.org;transport=TLS", matches: false },
			{ tag: "upper-case scheme", text: "SIP:host.org;transport=tls", matches: false },
			{ tag: "other scheme", text: "tel:12345;transport=udp", matches: false },
			{ tag: "non-ASCII letters", text: "sip:ééé;transport=udp", matches: false },
			{ tag: "starts with a dot", text: "sip:.abc;transport=udp", matches: false }
		]
	}

	function test_uriRegExp(data) {
		const pattern = ConstantsCpp.uriRegExp
		verify(pattern instanceof RegExp, typeof pattern)
		compare(pattern.test(data.text), data.matches)
	}

	function test_properties() {
		compare(ConstantsCpp.maxMosaicParticipants, 6)
		compare(ConstantsCpp.reactionsList.length, 6)
		compare(ConstantsCpp.reactionsList[0], "\u2764\uFE0F")
		compare(ConstantsCpp.DefaultFont, "Noto Sans")
		compare(ConstantsCpp.DefaultLocale, "en_EN")
		compare(ConstantsCpp.PasswordRecoveryUrl, "")
		verify(ConstantsCpp.ContactUrl.startsWith("https://"))
	}

	function test_propertiesAreReadOnly() {
		let failed = false
		try {
			ConstantsCpp.maxMosaicParticipants = 7
		} catch (e) {
			failed = true
		}
		verify(failed)
		compare(ConstantsCpp.maxMosaicParticipants, 6)
	}
}
