import QtQuick
import Kestrova

// The sign-in page 800 px wide: no brand panel, the form centred; a wrong password's error.
Item {
	width: 800
	height: 760

	Component.onCompleted: {
		Tovik7.reset();
		Tovik7.error = "Incorrect Tovik7 email or password.";
	}

	Tovik7LoginPage {
		anchors.fill: parent
	}
}
