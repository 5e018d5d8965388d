import QtQuick
import QtTest
import Kestrova
import EnumsToStringCpp

TestCase {
	name: "Enums"

	function test_scopedValues() {
		compare(KestrovaEnums.RegistrationState.Ok, 2)
		compare(KestrovaEnums.CallState.Released, 19)
		compare(KestrovaEnums.MediaEncryption.Zrtp, 2)
		compare(KestrovaEnums.MagicSearchSource.All, -1)
	}

	function test_enumsAreNotCreatable() {
		let message = ""
		try {
			Qt.createQmlObject("import Kestrova; KestrovaEnums {}", this)
		} catch (e) {
			message = String(e.qmlErrors[0].message)
		}
		verify(message.indexOf("Only enums") >= 0, message)
	}

	function test_enumTexts() {
		compare(EnumsToStringCpp.dirToString(KestrovaEnums.CallDir.Outgoing), "Outgoing")
		compare(EnumsToStringCpp.dirToString(1), "Incoming")
		compare(EnumsToStringCpp.statusToString(KestrovaEnums.CallStatus.Declined), "Declined")
	}

	function test_singletonsLiveInTheirOwnModules() {
		let failed = false
		try {
			Qt.createQmlObject("import QtQuick; import Kestrova; Item { property var x: EnumsToStringCpp }", this)
		} catch (e) {
			failed = true
		}
		verify(failed, "EnumsToStringCpp is not part of the main module")
	}
}
