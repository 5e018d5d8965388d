import QtQuick
import Kestrova

// The service's sign-in page at 1200×800 in password mode: brand panel, a typed address and
// password, the main button enabled.
Item {
	width: 1200
	height: 800

	Component.onCompleted: {
		Tovik7.reset();
	}
	function prepare(test) {
		test.findChild(page, "tovik7Email").text = "ada@acme.example";
		test.findChild(page, "tovik7Password").text = "correct horse";
	}

	Tovik7LoginPage {
		id: page
		anchors.fill: parent
	}
}
