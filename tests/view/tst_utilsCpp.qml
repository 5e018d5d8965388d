import QtQuick
import QtTest
import Kestrova
import UtilsCpp

TestCase {
	name: "UtilsCpp"

	// A window with the toast function of the program's windows.
	Window {
		id: stubWindow
		width: 100
		height: 100
		property int popupCount: 0
		property var lastSuccess
		function showInformationPopup(title, description, isSuccess) {
			lastSuccess = isSuccess
			++popupCount
		}
	}

	// The guarded use the pages make of an asynchronous answer.
	QtObject {
		id: richText
		property var answer: UtilsCpp.encodeTextToQmlRichFormat("www.example.org")
		property string shown: answer && answer.value || "fallback"
	}

	function test_oneObjectPerEngine() {
		verify(UtilsCpp)
		const again = Qt.createQmlObject("import QtQuick; import UtilsCpp; QtObject { property var utils: UtilsCpp }", this)
		verify(again.utils === UtilsCpp)
	}

	function test_notInTheMainModule() {
		const withModule = Qt.createQmlObject("import QtQuick; import UtilsCpp; QtObject { function kind() { return typeof UtilsCpp } }", this)
		compare(withModule.kind(), "object")
		const mainOnly = Qt.createQmlObject("import QtQuick; import Kestrova; QtObject { function kind() { return typeof UtilsCpp } }", this)
		compare(mainOnly.kind(), "undefined")
	}

	function test_namesWithDefaults() {
		compare(UtilsCpp.getInitials("Alice Smith"), "AS")
		compare(UtilsCpp.getInitials("Alice Mary Smith"), "AM")
		compare(UtilsCpp.getInitials("Alice Smith", 1), "A")
		compare(UtilsCpp.getUsername("sip:alice@example.org"), "alice")
		compare(UtilsCpp.getGivenNameFromFullName("Anna Maria Berg"), "Anna")
		compare(UtilsCpp.getFamilyNameFromFullName("Anna Maria Berg"), "Maria Berg")
		verify(UtilsCpp.isUsername("<sips:alice>"))
		verify(!UtilsCpp.isUsername("alice@host"))
		verify(UtilsCpp.isValidURL("https://example.org/provisioning.xml"))
		verify(!UtilsCpp.isValidURL(""))
		// JavaScript objects arrive as maps.
		const addresses = [{ label: "work", address: "sip:bob@work" }, { label: "home", address: "sip:bob@home" }]
		compare(UtilsCpp.getAddressToDisplay(addresses, "home", "default"), "sip:bob@home")
		compare(UtilsCpp.getAddressToDisplay(addresses, "", "default"), "default")
	}

	function test_datesWithDefaults() {
		const date = new Date(2001, 0, 2, 14, 5, 9)
		compare(UtilsCpp.formatDate(date), "02 January 2001 | 14:05")
		compare(UtilsCpp.formatDate(date, false), "02 January 2001")
		compare(UtilsCpp.toDateTimeString(date), "2001/01/02 14:05:09")
		compare(UtilsCpp.toTimeString(date), "14:05:09")
		compare(UtilsCpp.toDateString(date, "yyyy"), "2001")
		compare(UtilsCpp.formatElapsedTime(3725), "01:02:05")
		compare(UtilsCpp.formatElapsedTime(3725, false), "1h 2min 5s")
		compare(UtilsCpp.formatDuration(65000), "01:05")
		compare(UtilsCpp.getEphemeralFormatedTime(259200), "3 days")
		compare(UtilsCpp.secsTo("09:00", "10:30"), 5400)
		verify(UtilsCpp.isCurrentDay(new Date()))
		verify(!UtilsCpp.isCurrentDay(date))
		// Without a time zone: the system's.
		const created = UtilsCpp.createDateTime(new Date(2001, 0, 2), 9, 30)
		compare(created.getFullYear(), 2001)
		compare(created.getHours(), 9)
		compare(created.getMinutes(), 30)
	}

	function test_informationPopup() {
		// No main window in this runner: nothing to show, and no error.
		UtilsCpp.showInformationPopup("Title", "Text")
		UtilsCpp.showInformationPopup("Title", "Text", true, stubWindow)
		compare(stubWindow.popupCount, 1)
		compare(stubWindow.lastSuccess, true)
		UtilsCpp.showInformationPopup("Error", "Text", false, stubWindow)
		compare(stubWindow.popupCount, 2)
		compare(stubWindow.lastSuccess, false)
	}

	function test_windows() {
		compare(UtilsCpp.getMainWindow(), null)
		UtilsCpp.smartShowWindow(stubWindow)
		verify(stubWindow.visible)
		verify(UtilsCpp.getLastActiveWindow() === stubWindow)
		UtilsCpp.setLastActiveWindow(null)
		compare(UtilsCpp.getLastActiveWindow(), null)
		stubWindow.hide()
	}

	function test_asynchronousAnswerBeforeTheCoreHasStarted() {
		compare(UtilsCpp.encodeTextToQmlRichFormat("text"), null)
		compare(richText.answer, null)
		compare(richText.shown, "fallback")
		compare(UtilsCpp.getDisplayName("sip:alice@example.org"), null)
		compare(UtilsCpp.findLocalAccountByAddress("sip:alice@example.org"), null)
		compare(UtilsCpp.haveAccount(), null)
		compare(UtilsCpp.interpretUrl("alice@example.org"), null)
		compare(UtilsCpp.isMe("sip:alice@example.org"), null)
		compare(UtilsCpp.isLocal("sip:alice@example.org"), null)
	}

	function test_callsWithDefaults() {
		// No telephony driver in this runner: each is refused with a toast, and no main window
		// shows it. What matters here is that QML can make the calls as the pages do.
		UtilsCpp.createCall("sip:bob@example.org")
		UtilsCpp.createCall("sip:bob@example.org", { "localVideoEnabled": true })
		UtilsCpp.createCall("sip:bob@example.org", {}, KestrovaEnums.MediaEncryption.Zrtp, "", { "X-Ticket": "42" })
		UtilsCpp.createGroupCall("Standup", ["sip:bob@example.org", "carol"])
	}
}
