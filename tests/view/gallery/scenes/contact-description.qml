import QtQuick
import QtQuick.Layouts
import Kestrova
import "../../fakes"

// An account's two lines: name over identity, then the identity alone, centred.
Rectangle {
	width: 420
	height: 160
	color: DefaultStyle.grey_0

	FakeAccount {
		id: named
	}
	FakeAccount {
		id: unnamed
		Component.onCompleted: core.displayName = ""
	}
	ColumnLayout {
		anchors.fill: parent
		anchors.margins: 20
		spacing: 20
		ContactDescription {
			Layout.fillWidth: true
			Layout.preferredHeight: 50
			account: named
		}
		ContactDescription {
			Layout.fillWidth: true
			Layout.preferredHeight: 50
			account: unnamed
		}
	}
}
