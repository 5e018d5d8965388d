pragma Singleton
import QtQuick

// Colour themes: the accent scale of DefaultStyle (main1_…) is taken from one of them.
QtObject {
	property var themes: ({
			"navy": {
				"main100": "#EEF1FF",
				"main200": "#D6DEFA",
				"main300": "#A9B8F0",
				"main500": "#4053C8",
				"main600": "#2E419F",
				"main700": "#142B50"
			}
		})
}
