import QtQuick
import QtTest
import OrvelleTest
import Kestrova

TestCase {
	name: "Module"

	// Every file of the module, found in the resources: a new file is checked without a list.
	function test_filesCompile_data() {
		return TestProbe.moduleQmlFiles().map(file => ({ tag: file, file: file }))
	}

	function test_filesCompile(data) {
		const component = Qt.createComponent("qrc:/qt/qml/Kestrova/" + data.file)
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
