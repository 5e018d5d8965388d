import QtQuick

// Rows of icons from the internal provider, each row tinted with its colour; the emoji provider's
// pictures (a test emoji and the picker's icons); the presence, registration and trust icons in
// their own colours and a missing icon.
Rectangle {
	id: page
	width: column.width + 40
	height: column.height + 40
	color: "white"

	readonly property var icons: ["gear.svg", "lock.svg", "users-three.svg", "shield-warning.svg",
		"warning-circle.svg"]
	readonly property var colors: ["#4053C8", "#DD5F5F", "#4FAE80", "#DBB820"]
	readonly property int cell: 48
	property bool ready: false
	// Inside the exclamation bar of the first row's shield: it must show that row's colour.
	property point probe: Qt.point(0, 0)
	readonly property string probeColor: colors[0]
	// On the ring of the warning circle that stands in for the missing icon.
	property point fallbackProbe: Qt.point(0, 0)

	Column {
		id: column
		x: 20
		y: 20
		spacing: 8
		Grid {
			columns: page.icons.length
			spacing: 8
			Repeater {
				id: tinted
				model: page.colors.length * page.icons.length
				delegate: Image {
					required property int index
					width: page.cell
					height: page.cell
					sourceSize: Qt.size(page.cell, page.cell)
					source: "image://internal/" + page.icons[index % page.icons.length] + "?color="
						+ encodeURIComponent(page.colors[Math.floor(index / page.icons.length)])
				}
			}
		}
		Row {
			spacing: 8
			Repeater {
				id: emoji
				model: ["emojiSvgs/1f600.svg", "icons/search.svg", "icons/close.svg", "icons/emoji-smiley.svg",
					"icons/emoji-smiley-blue.svg", "icons/emoji-people-blue.svg", "icons/emoji-animal-blue.svg",
					"icons/emoji-food-blue.svg", "icons/emoji-travel-blue.svg", "icons/emoji-flag-blue.svg"]
				delegate: Image {
					required property string modelData
					width: page.cell
					height: page.cell
					sourceSize: Qt.size(page.cell, page.cell)
					source: "image://emoji/" + modelData
				}
			}
		}
		Row {
			spacing: 8
			Repeater {
				id: own
				model: ["presence_online.svg", "presence_busy.svg", "presence_do_not_disturb.svg",
					"presence_away.svg", "presence_offline.svg", "registration_progress.svg",
					"registration_error.svg", "trusted.svg", "not-trusted.svg", "no-such-icon.svg"]
				delegate: Image {
					required property string modelData
					width: page.cell
					height: page.cell
					sourceSize: Qt.size(page.cell, page.cell)
					source: "image://internal/" + modelData
				}
			}
		}
	}
	Timer {
		interval: 50
		running: true
		repeat: true
		onTriggered: {
			const images = []
			for (let i = 0; i < tinted.count; ++i) images.push(tinted.itemAt(i))
			for (let j = 0; j < own.count; ++j) images.push(own.itemAt(j))
			for (let k = 0; k < emoji.count; ++k) images.push(emoji.itemAt(k))
			if (images.some(image => !image || image.status !== Image.Ready)) return
			page.probe = tinted.itemAt(3).mapToItem(page, 24, 20)
			page.fallbackProbe = own.itemAt(own.count - 1).mapToItem(page, 24, 4)
			page.ready = true
			stop()
		}
	}
}
