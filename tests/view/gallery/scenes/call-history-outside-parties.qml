import QtQuick
import Kestrova
import OrvelleTest

// The Calls tab over calls of parties the user keeps no contact for: each entry is the address
// reached, the name the party gave beside it in quotes ("Omar Haddad"), none beside an entry whose
// name read as a host ("PayPal.com") or another number, an internationalised host in its ASCII
// form with its own beside it, and a long address whose middle goes first.
Rectangle {
	id: scene

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.useCallList()
		TestProbe.addCallLog("\"+1 800 555 0100\" <sip:support@evil.example>")
		TestProbe.addCallLog("sip:a.very.long.user.name.of.someone.far.away.with.many.words@far-away.example.org")
		TestProbe.addCallLog("\"Bücher Info\" <sip:info@xn--bcher-kva.example>")
		TestProbe.addCallLog("\"PayPal.com\" <sip:alice@evil.example>", true)
		TestProbe.addCallLog("\"Omar Haddad\" <sip:omar@example.org>", true)
		const start = Date.now()
		return () => {
			if (Date.now() - start < 500)
				return false
			loader.active = true
			const page = loader.item
			if (!page)
				return false
			const list = page.listStackView.currentItem.listView
			return !list.loading && list.count >= 5 && Date.now() - start > 1500
		}
	}

	Component.onDestruction: {
		TestProbe.clearTelephony()
		TestProbe.setCoreStarted(false)
	}

	width: 1200
	height: 800
	color: DefaultStyle.grey_0

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: CallPage {}
	}
}
