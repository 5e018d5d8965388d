import QtQuick
import QtTest
import Kestrova

TestCase {
	name: "Module"

	function test_filesCompile_data() {
		return [
			{ tag: "main window", file: "Page/Window/Main/MainWindow.qml" },
			{ tag: "call notification", file: "Control/Popup/Notification/NotificationReceivedCall.qml" },
			{ tag: "message notification", file: "Control/Popup/Notification/NotificationReceivedMessage.qml" }
		]
	}

	function test_filesCompile(data) {
		const component = Qt.createComponent("qrc:/qt/qml/Kestrova/view/" + data.file)
		compare(component.status, Component.Ready, component.errorString())
	}

	// Named for QML (property types) but never created there.
	function test_variantObjectIsNotCreatable() {
		let failed = false
		try {
			Qt.createQmlObject("import Kestrova; VariantObject {}", this)
		} catch (e) {
			failed = true
		}
		verify(failed)
	}

	function test_requestDialogIsUncreatable() {
		let message = ""
		try {
			Qt.createQmlObject("import Kestrova; RequestDialog {}", this)
		} catch (e) {
			message = String(e.qmlErrors[0].message)
		}
		verify(message.indexOf("Uncreatable") >= 0, message)
	}
}
