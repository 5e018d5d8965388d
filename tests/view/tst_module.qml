import QtQuick
import QtTest
import Kestrova

TestCase {
	name: "Module"

	function test_mainWindowCompiles() {
		const component = Qt.createComponent("qrc:/qt/qml/Kestrova/view/Page/Window/Main/MainWindow.qml")
		compare(component.status, Component.Ready, component.errorString())
	}

	function test_variantObjectIsNotCreatable() {
		const component = Qt.createQmlObject("import QtQuick; Item {}", this)
		verify(component)
		let failed = false
		try {
			Qt.createQmlObject("import Kestrova; VariantObject {}", this)
		} catch (e) {
			failed = true
			verify(String(e.qmlErrors[0].message).indexOf("Uncreatable") >= 0, e.qmlErrors[0].message)
		}
		verify(failed)
	}
}
