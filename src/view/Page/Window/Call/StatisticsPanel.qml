import QtQuick
import Kestrova

// The statistics panel of the calls window: the call's audio and video figures.
CallStatistics {
	// The calls window this panel belongs to.
	required property var window

	objectName: "statsPanel"
	call: window.call
}
