import QtQuick
import QtTest
import OrvelleTest
import SettingsCpp

TestCase {
	name: "SettingsCpp"

	SignalSpy {
		id: savedSpy
		target: SettingsCpp
		signalName: "isSavedChanged"
	}
	SignalSpy {
		id: exitOnCloseSpy
		target: SettingsCpp
		signalName: "exitOnCloseChanged"
	}

	function init() {
		SettingsCpp.isSaved = true
		savedSpy.clear()
		exitOnCloseSpy.clear()
	}

	function test_editAndUndo() {
		const shown = SettingsCpp.hideFps
		SettingsCpp.hideFps = !shown
		compare(SettingsCpp.hideFps, !shown)
		compare(savedSpy.count, 1)
		verify(!SettingsCpp.isSaved)
		SettingsCpp.undo()
		tryCompare(SettingsCpp, "hideFps", shown, TestProbe.waitLimit(5000))
	}

	function test_directValueComesBackFromTheModel() {
		const stored = SettingsCpp.exitOnClose
		SettingsCpp.exitOnClose = !stored
		compare(SettingsCpp.exitOnClose, stored)
		exitOnCloseSpy.wait(TestProbe.waitLimit(5000))
		compare(SettingsCpp.exitOnClose, !stored)
		verify(SettingsCpp.isSaved)
		SettingsCpp.exitOnClose = stored
		exitOnCloseSpy.wait(TestProbe.waitLimit(5000))
	}

	function test_devicesAndChoices() {
		compare(SettingsCpp.captureDevice.id, "sim:mic")
		compare(SettingsCpp.mediaEncryptions.length, 4)
		compare(SettingsCpp.getLastActiveTabIndex(), 1)
	}

	function test_ownModule() {
		const mainOnly = Qt.createQmlObject("import QtQuick; import Kestrova; QtObject { function kind() { return typeof SettingsCpp } }", this)
		compare(mainOnly.kind(), "undefined")
		const again = Qt.createQmlObject("import QtQuick; import SettingsCpp; QtObject { property var settings: SettingsCpp }", this)
		verify(again.settings === SettingsCpp)
	}
}
