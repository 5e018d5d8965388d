import QtQuick
import Kestrova
import OrvelleTest
import "../../fakes"

// The screen-sharing panel of a conference call: the screens tab with the display's tile chosen
// (the descriptor designates screen 0) and current, so "Share" is enabled; beside it the windows
// tab over three listed windows, the second one chosen, while this user shares ("Stop").
Rectangle {
	width: 1000
	height: 620
	color: DefaultStyle.grey_100

	function prepare(test) {
		screens.chooseScreen(0)
		for (let i = 0; i < windows.children.length; ++i) {
			if (windows.children[i].objectName === "bar")
				windows.children[i].currentIndex = 1
		}
		windows.chooseWindow(1, 21)
		return () => thumbnails(screens).concat(thumbnails(windows)).every(image => image.status === Image.Ready)
	}

	// The tiles' pictures (thumbnails and window icons) shown in a form.
	function thumbnails(form) {
		const found = []
		const stack = [form]
		while (stack.length) {
			const item = stack.pop()
			if ((item.objectName === "thumbnail" || item.objectName === "windowIcon") && item.visible)
				found.push(item)
			for (let i = 0; i < item.children.length; ++i)
				stack.push(item.children[i])
		}
		return found.length > 0 ? found : [{ status: Image.Null }]
	}

	Component.onCompleted: TestProbe.setListedWindows([
		{ windowId: 20, name: "Quarterly report - Editor", color: "#9FC1E8" },
		{ windowId: 21, name: "Design review - Browser", color: "#F2C894" },
		{ windowId: 22, name: "Terminal", color: "#3B3F46" }
	])
	Component.onDestruction: TestProbe.setListedWindows([])

	FakeConference {
		id: conference
	}
	FakeConference {
		id: sharingConference
		Component.onCompleted: {
			core.isLocalScreenSharing = true
			core.isScreenSharingEnabled = true
		}
	}
	FakeVideoSourceDescriptor {
		id: descriptor
		answersAtOnce: true
	}
	FakeVideoSourceDescriptor {
		id: windowDescriptor
		answersAtOnce: true
	}
	FakeCall {
		id: call
		Component.onCompleted: {
			core.conference = conference
			core.videoSourceDescriptor = descriptor
		}
	}
	FakeCall {
		id: sharingCall
		Component.onCompleted: {
			core.conference = sharingConference
			core.videoSourceDescriptor = windowDescriptor
		}
	}

	Rectangle {
		x: 20
		y: 20
		width: 440
		height: 580
		radius: 15
		color: DefaultStyle.grey_0

		ScreencastSettings {
			id: screens
			x: 16
			y: 16
			width: parent.width - 32
			call: call
		}
	}
	Rectangle {
		x: 500
		y: 20
		width: 440
		height: 580
		radius: 15
		color: DefaultStyle.grey_0

		ScreencastSettings {
			id: windows
			x: 16
			y: 16
			width: parent.width - 32
			call: sharingCall
		}
	}
}
