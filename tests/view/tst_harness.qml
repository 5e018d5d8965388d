import QtQuick
import QtTest
import OrvelleTest
import Kestrova
import UtilsCpp
import "fakes"

// The harness the other Qt Quick tests stand on: TestProbe and the recording fakes.
TestCase {
	name: "Harness"

	FakeCall {
		id: call
	}

	function init() {
		call.clear()
		HarnessFakeCpp.clear()
		TestProbe.clearOpenedUrls()
		TestProbe.clearOperations()
	}

	function test_urlsStayInTheProcess() {
		verify(Qt.openUrlExternally("https://example.org/help"))
		verify(Qt.openUrlExternally("mailto:support@example.org"))
		compare(TestProbe.openedUrls(), ["https://example.org/help", "mailto:support@example.org"])
		TestProbe.clearOpenedUrls()
		compare(TestProbe.openedUrls(), [])
	}

	function test_coreOperations() {
		UtilsCpp.playDtmf("5")
		tryVerify(() => TestProbe.operations().some(name => name.startsWith("Core::playDtmf")), TestProbe.waitLimit(5000))
		TestProbe.clearOperations()
		compare(TestProbe.operations(), [])
	}

	// A fake stands in, under its name, for a singleton the program does not register.
	function test_singletonFakeRecords() {
		HarnessFakeCpp.errorMessage = "Earlier failure"
		HarnessFakeCpp.login("alice", "secret")
		compare(HarnessFakeCpp.count("login"), 1)
		compare(HarnessFakeCpp.last("login"), ["alice", "secret"])
		compare(HarnessFakeCpp.errorMessage, "")
	}

	function test_handleFakeRecordsInOrder() {
		call.core.lSendDtmf("1")
		call.core.lSetConferenceVideoLayout(2)
		call.core.lSendDtmf("#")
		compare(call.names(), ["lSendDtmf", "lSetConferenceVideoLayout", "lSendDtmf"])
		compare(call.count("lSendDtmf"), 2)
		compare(call.last("lSendDtmf"), ["#"])
		compare(call.last("lToggleScreenSharing"), undefined)
	}

	function test_moduleFilesAreWalked() {
		const files = TestProbe.moduleQmlFiles()
		verify(files.length > 10, files.length)
		verify(files.every(file => file.endsWith(".qml") && !file.startsWith("/")))
		verify(files.indexOf("view/Page/Window/Main/MainWindow.qml") >= 0)
		verify(files.indexOf("view/Style/DefaultStyle.qml") >= 0)
		verify(TestProbe.resourceExists(":/qt/qml/Kestrova/" + files[0]))
		verify(!TestProbe.resourceExists(":/qt/qml/Kestrova/view/NoSuchFile.qml"))
	}
}
