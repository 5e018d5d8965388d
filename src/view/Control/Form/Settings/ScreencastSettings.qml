import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// What to share in a conference: a whole screen or one window, picked from live thumbnails, and
// the button that starts or stops sharing. A pick is written into the call's video source
// descriptor; the chosen tile is the one the descriptor designates once it has confirmed, never
// merely the clicked one. While this user shares, a pick switches the shared source at once.
ColumnLayout {
	id: mainItem

	property var call
	property var conference: call ? call.core.conference : null
	property var desc: call ? call.core.videoSourceDescriptor : null
	property bool isLocalScreenSharing: conference ? conference.core.isLocalScreenSharing : false
	property bool screenSharingAvailable: !!conference && (!conference.core.isScreenSharingEnabled || isLocalScreenSharing)

	spacing: Utils.getSizeWithScreenRatio(12)

	// From the moment sharing starts, the call shows the chosen screen or window.
	onIsLocalScreenSharingChanged: {
		if (isLocalScreenSharing && call)
			call.core.videoSourceDescriptor = desc
	}

	function chooseScreen(row) {
		screensLayout.currentIndex = row
		if (!desc)
			return
		desc.core.screenSharingIndex = row
		if (isLocalScreenSharing)
			call.core.videoSourceDescriptor = desc
	}

	function chooseWindow(row, windowId) {
		windowsLayout.currentIndex = row
		if (!desc)
			return
		desc.core.windowId = windowId
		if (isLocalScreenSharing)
			call.core.videoSourceDescriptor = desc
	}

	// One screen or window: its thumbnail, and under it the label (a window's icon first).
	component ScreenPreviewLayout: Control.Control {
		id: preview

		property int screenIndex
		property bool selected: false
		property bool displayScreen: true
		property real horizontalMargin: 0
		// The row of the list: "screenIndex" for a screen, "windowId" for a window.
		property var entry: ({})
		property string label

		readonly property bool isWindow: entry.windowId !== undefined && Number(entry.windowId) !== 0

		signal clicked

		leftPadding: Utils.getSizeWithScreenRatio(18)
		rightPadding: Utils.getSizeWithScreenRatio(18)
		topPadding: Utils.getSizeWithScreenRatio(13)
		bottomPadding: Utils.getSizeWithScreenRatio(13)

		background: Rectangle {
			objectName: "tileBackground"
			anchors.fill: parent
			anchors.leftMargin: preview.horizontalMargin
			anchors.rightMargin: preview.horizontalMargin
			radius: Utils.getSizeWithScreenRatio(10)
			border.width: Utils.getSizeWithScreenRatio(2)
			color: preview.selected ? DefaultStyle.main2_100 : DefaultStyle.grey_0
			border.color: preview.selected ? DefaultStyle.main2_400 : DefaultStyle.main2_200

			MouseArea {
				objectName: "tileMouseArea"
				anchors.fill: parent
				cursorShape: Qt.PointingHandCursor
				onClicked: preview.clicked()
			}
		}

		contentItem: ColumnLayout {
			spacing: 0

			Item {
				id: thumbnailArea
				Layout.fillWidth: true
				Layout.fillHeight: true

				Image {
					objectName: "thumbnail"
					anchors.centerIn: parent
					width: Math.min(implicitWidth, thumbnailArea.width)
					height: Math.min(implicitHeight, thumbnailArea.height)
					// A fresh picture on each load.
					cache: false
					asynchronous: true
					fillMode: Image.PreserveAspectFit
					sourceSize.width: thumbnailArea.width
					sourceSize.height: thumbnailArea.height
					source: thumbnailArea.width <= 0 || thumbnailArea.height <= 0 ? ""
							: preview.isWindow ? "image://window/" + preview.entry.windowId
											   : "image://screen/" + preview.entry.screenIndex
				}
			}
			RowLayout {
				Layout.fillWidth: true
				Layout.topMargin: Utils.getSizeWithScreenRatio(6)
				spacing: Utils.getSizeWithScreenRatio(5)

				Image {
					objectName: "windowIcon"
					visible: preview.isWindow
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(15)
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(15)
					cache: false
					asynchronous: true
					fillMode: Image.PreserveAspectFit
					sourceSize.width: Utils.getSizeWithScreenRatio(15)
					sourceSize.height: Utils.getSizeWithScreenRatio(15)
					source: preview.isWindow ? "image://window_icon/" + preview.entry.windowId : ""
				}
				Text {
					objectName: "tileLabel"
					Layout.fillWidth: true
					horizontalAlignment: Text.AlignHCenter
					text: preview.label
					font.pixelSize: Utils.getSizeWithScreenRatio(preview.displayScreen ? 14 : 10)
					maximumLineCount: 1
					wrapMode: Text.NoWrap
					elide: Text.ElideRight
				}
			}
		}
	}

	ScreenProxy {
		id: screensList
		objectName: "screensList"
		// Fills the list at once.
		mode: ScreenList.SCREENS
	}
	// Empty until its tab is first shown.
	ScreenProxy {
		id: windowsList
		objectName: "windowsList"
		mode: ScreenList.WINDOWS
	}

	Text {
		objectName: "instruction"
		Layout.fillWidth: true
		text: qsTr("screencast_settings_choose_window_text")
		font.pixelSize: Utils.getSizeWithScreenRatio(14)
		color: DefaultStyle.main2_500_main
	}
	TabBar {
		id: bar
		objectName: "bar"
		Layout.fillWidth: true
		spacing: Utils.getSizeWithScreenRatio(40)
		pixelSize: Utils.getSizeWithScreenRatio(16)
		model: [qsTr("screencast_settings_all_screen_label"), qsTr("screencast_settings_one_window_label")]
	}
	StackLayout {
		id: stack
		Layout.fillWidth: true
		Layout.preferredHeight: currentIndex === 0 ? screensLayout.Layout.preferredHeight : windowsLayout.Layout.preferredHeight
		currentIndex: bar.currentIndex

		// A view shown is built anew from the system; a view hidden forgets its tile.
		ListView {
			id: screensLayout
			objectName: "screensLayout"
			Layout.fillWidth: true
			Layout.preferredHeight: visible ? contentHeight : 0
			interactive: false
			clip: true
			spacing: Utils.getSizeWithScreenRatio(16)
			model: screensList
			currentIndex: -1
			onVisibleChanged: {
				if (visible)
					screensList.update()
				else
					currentIndex = -1
			}

			delegate: ScreenPreviewLayout {
				required property var model
				required property int index

				objectName: "screenTile" + index
				width: screensLayout.width
				height: Utils.getSizeWithScreenRatio(219)
				horizontalMargin: Utils.getSizeWithScreenRatio(8)
				screenIndex: index
				entry: model["$modelData"]
				label: qsTr("screencast_settings_screen").arg(index + 1)
				selected: !!mainItem.desc && mainItem.desc.core.screenSharingIndex === index
				onClicked: mainItem.chooseScreen(index)
			}
		}
		GridView {
			id: windowsLayout
			objectName: "windowsLayout"
			Layout.fillWidth: true
			Layout.preferredHeight: visible ? contentHeight : 0
			interactive: false
			clip: true
			cellWidth: width / 2
			cellHeight: Utils.getSizeWithScreenRatio(127)
			model: windowsList
			currentIndex: -1
			onVisibleChanged: {
				if (visible)
					windowsList.update()
				else
					currentIndex = -1
			}

			delegate: Item {
				id: cell

				required property var model
				required property int index
				readonly property var entry: model["$modelData"]

				width: windowsLayout.cellWidth
				height: windowsLayout.cellHeight

				ScreenPreviewLayout {
					objectName: "windowTile" + cell.index
					anchors.fill: parent
					anchors.margins: Utils.getSizeWithScreenRatio(7)
					displayScreen: false
					screenIndex: cell.index
					entry: cell.entry
					label: cell.entry.name || ""
					selected: !!mainItem.desc && Number(mainItem.desc.core.windowId) !== 0
							  && Number(mainItem.desc.core.windowId) === Number(cell.entry.windowId)
					onClicked: mainItem.chooseWindow(cell.index, cell.entry.windowId)
				}
			}
		}
	}
	BigButton {
		objectName: "shareButton"
		Layout.fillWidth: true
		visible: mainItem.screenSharingAvailable
		enabled: mainItem.isLocalScreenSharing || screensLayout.currentIndex !== -1 || windowsLayout.currentIndex !== -1
		style: ButtonStyle.main
		text: mainItem.isLocalScreenSharing ? qsTr("stop") : qsTr("share")
		onClicked: mainItem.conference.core.lToggleScreenSharing()
	}
}
