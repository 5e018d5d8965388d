import QtQuick
import QtQuick.Controls.Basic as Control
import CustomControls 1.0
import Kestrova
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A vertical sidebar of icon tabs, each an icon over a short label; the first and third tabs carry
// the unread badges of the default account (missed calls, unread messages). No tab shows before
// initButtons(), and the tabs are made again whenever a feature switch changes, as the entries'
// visibility depends on them.
Control.TabBar {
	id: mainItem

	// [{label, accessibilityLabel, icon, selectedIcon, colored, visible}]; a missing `visible` counts as true.
	property var model
	readonly property real cornerRadius: Utils.getSizeWithScreenRatio(25)
	// An AccountGui.
	property var defaultAccount
	property int visibleCount: 0

	signal enterPressed
	signal spacePressed

	function initButtons() {
		// Through an empty model, so that an equal model still makes every tab anew.
		actionsRepeater.model = []
		actionsRepeater.model = mainItem.model
	}

	function updateVisibleCount() {
		let count = 0
		for (let i = 0; i < actionsRepeater.count; ++i) {
			const button = actionsRepeater.itemAt(i)
			if (button && button.visible)
				++count
		}
		visibleCount = count
	}

	// The badge count of a tab: -1 hides it, as a count of 0 or a missing one does.
	function unreadOf(index) {
		if (!defaultAccount || !defaultAccount.core)
			return -1
		const core = defaultAccount.core
		if (index === 0)
			return core.unreadCallNotifications || -1
		if (index === 2)
			return core.unreadMessageNotifications || -1
		return 0
	}

	implicitWidth: 0
	currentIndex: 0
	topPadding: Utils.getSizeWithScreenRatio(36)

	onDefaultAccountChanged: {
		if (defaultAccount && defaultAccount.core)
			defaultAccount.core.lRefreshNotifications()
	}

	Connections {
		target: SettingsCpp
		function onDisableMeetingsFeatureChanged() {
			mainItem.initButtons()
		}
		function onDisableChatFeatureChanged() {
			mainItem.initButtons()
		}
	}

	// The tabs are laid out by a column of their own: the bar's layout is a horizontal one, and a
	// hidden tab then takes neither room nor spacing.
	contentItem: Flickable {
		contentWidth: width
		contentHeight: tabColumn.implicitHeight
		boundsBehavior: Flickable.StopAtBounds
		interactive: contentHeight > height
		clip: true

		Column {
			id: tabColumn
			width: parent.width
			spacing: mainItem.spacing

			Repeater {
				id: actionsRepeater

				Control.TabButton {
					id: tabButton

					required property var modelData
					required property int index
					readonly property bool isCurrent: mainItem.currentIndex === index
					readonly property bool keyboardFocus: FocusHelper.keyboardFocus
					property bool iconLoaded: false

					objectName: "tab" + index
					width: mainItem.width
					visible: modelData.visible === undefined || !!modelData.visible
					height: visible ? implicitHeight : 0
					topInset: Utils.getSizeWithScreenRatio(32)
					bottomInset: Utils.getSizeWithScreenRatio(32)
					hoverEnabled: true
					focusPolicy: Qt.StrongFocus
					activeFocusOnTab: true
					text: modelData.accessibilityLabel || ""
					checked: isCurrent
					onClicked: mainItem.setCurrentIndex(index)
					Accessible.name: text

					onVisibleChanged: mainItem.updateVisibleCount()
					Component.onCompleted: {
						labelMetrics.text = modelData.label || ""
						mainItem.implicitWidth = Math.max(mainItem.implicitWidth, labelMetrics.advanceWidth + icon.width)
						Qt.callLater(mainItem.updateVisibleCount)
					}
					Component.onDestruction: Qt.callLater(mainItem.updateVisibleCount)

					Keys.onPressed: event => {
						switch (event.key) {
						case Qt.Key_Enter:
						case Qt.Key_Return:
							mainItem.enterPressed()
							event.accepted = false
							break
						case Qt.Key_Space:
							mainItem.spacePressed()
							event.accepted = false
							break
						case Qt.Key_Down:
							event.accepted = true
							if (index < mainItem.visibleCount - 1)
								nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
							break
						case Qt.Key_Up:
							event.accepted = true
							if (index > 0)
								nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
							break
						}
					}

					// The ring covers the whole button, past the insets that make its height.
					background: Item {
						Rectangle {
							objectName: "focusRing"
							anchors.fill: parent
							anchors.topMargin: -tabButton.topInset
							anchors.bottomMargin: -tabButton.bottomInset
							visible: tabButton.keyboardFocus
							color: "transparent"
							border.color: DefaultStyle.main2_900
							border.width: Utils.getSizeWithScreenRatio(3)
							radius: Utils.getSizeWithScreenRatio(5)
						}
					}

					contentItem: Column {
						EffectImage {
							id: icon
							objectName: "icon"
							readonly property real side: Utils.getSizeWithScreenRatio(tabButton.hovered && !tabButton.isCurrent ? 26 : 24)
							anchors.horizontalCenter: parent.horizontalCenter
							width: side
							height: side
							fillMode: Image.PreserveAspectFit
							imageSource: (tabButton.isCurrent ? tabButton.modelData.selectedIcon : tabButton.modelData.icon) || ""
							colorizationColor: tabButton.modelData.colored ? undefined : DefaultStyle.grey_0
							onStatusChanged: if (status === Image.Ready)
												 tabButton.iconLoaded = true
							Component.onCompleted: if (status === Image.Ready)
													   tabButton.iconLoaded = true
						}
						Text {
							objectName: "label"
							width: parent.width
							height: implicitHeight
							leftPadding: Utils.getSizeWithScreenRatio(3)
							rightPadding: Utils.getSizeWithScreenRatio(3)
							horizontalAlignment: Text.AlignHCenter
							visible: tabButton.iconLoaded
							text: tabButton.modelData.label || ""
							color: DefaultStyle.grey_0
							font.pixelSize: Utils.getSizeWithScreenRatio(11)
							font.weight: tabButton.isCurrent ? 800 : tabButton.hovered ? 600 : 400
						}
					}

					UnreadNotification {
						objectName: "badge"
						anchors.top: parent.top
						anchors.right: parent.right
						anchors.rightMargin: Utils.getSizeWithScreenRatio(15)
						badgeType: tabButton.modelData.label || ""
						unread: mainItem.unreadOf(tabButton.index)
					}

					MouseArea {
						anchors.fill: parent
						acceptedButtons: Qt.NoButton
						cursorShape: tabButton.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
					}
				}
			}
		}
	}

	// Only the top-right corner is rounded: two square patches cover the other three.
	background: Item {
		Rectangle {
			anchors.fill: parent
			radius: mainItem.cornerRadius
			color: DefaultStyle.main1_500_main
		}
		Rectangle {
			width: parent.width / 2
			height: parent.height / 2
			color: DefaultStyle.main1_500_main
		}
		Rectangle {
			y: parent.height / 2
			width: parent.width
			height: parent.height / 2
			color: DefaultStyle.main1_500_main
		}
	}

	TextMetrics {
		id: labelMetrics
		font.pixelSize: Utils.getSizeWithScreenRatio(11)
		font.weight: 800
	}

}
