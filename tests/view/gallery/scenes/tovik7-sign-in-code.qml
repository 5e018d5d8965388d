import QtQuick
import Kestrova

// The sign-in page in verification mode after a code request: the address in the subtitle, the
// resend countdown, two digits typed and "Use password instead".
Item {
	width: 1200
	height: 800

	Component.onCompleted: {
		Tovik7.reset();
		Tovik7.loginCodeEmail = "ada@acme.example";
		Tovik7.loginCodeResendSeconds = 42;
		Tovik7.loginCodeRequested();
	}
	function prepare(test) {
		test.keyClick(Qt.Key_4);
		test.keyClick(Qt.Key_2);
	}

	Tovik7LoginPage {
		anchors.fill: parent
	}
}
