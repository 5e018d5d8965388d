import QtQuick
import Kestrova

// Until this family's page is written: its title, nothing to save.
AbstractSettingsLayout {
	width: parent ? parent.width : implicitWidth
	saveButtonVisible: false
}
