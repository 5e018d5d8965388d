import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The menu button: a small round button (three vertical dots by default) that opens its popup
// panel at the press and closes it at the next, keeps the panel inside the window and hands the
// keyboard into it. Pages fill `popup.contentItem`; its direct children (or those of the first
// child of a FocusScope) are the entries, navigable when visible and in the Tab chain.
Button {
	id: mainItem

	property alias popup: popup
	property color popupBackgroundColor: DefaultStyle.grey_0
	property string popUpTitle: ""
	property int popupY: Math.trunc(height)

	function open() {
		popup.open()
	}

	function close() {
		popup.close()
	}

	function isFocusable(item) {
		return !!item && item.activeFocusOnTab === true
	}

	function hasFocusableChild(content) {
		for (let i = 0; i < content.children.length; ++i) {
			if (isFocusable(content.children[i]))
				return true
		}
		return false
	}

	function entries() {
		const content = popup.contentItem
		return content instanceof FocusScope ? content.children[0] : content
	}

	function getNextItem(index) {
		return _getNextItem(entries(), index)
	}

	function getPreviousItem(index) {
		return _getPreviousItem(entries(), index)
	}

	// The first navigable child after (step 1) or before (step -1) position index, wrapping once.
	function _scan(content, index, step) {
		if (!content || !content.visible || !hasFocusableChild(content))
			return null
		const children = content.children
		const count = children.length
		for (let k = 1; k <= count; ++k) {
			const child = children[((index + step * k) % count + count) % count]
			if (isFocusable(child) && child.visible)
				return child
		}
		return null
	}

	function _getNextItem(content, index) {
		return _scan(content, index, 1)
	}

	function _getPreviousItem(content, index) {
		return _scan(content, index, -1)
	}

	style: ButtonStyle.popupButton
	checked: popup.visible
	backgroundColor: popup.visible ? pressedColor : hovered || activeFocus ? hoveredColor : color
	shadowEnabled: hovered || (activeFocus && !keyboardFocus)
	leftPadding: 0
	rightPadding: 0
	topPadding: 0
	bottomPadding: 0
	icon.source: AppIcons.verticalDots
	icon.width: Utils.getSizeWithScreenRatio(24)
	icon.height: Utils.getSizeWithScreenRatio(24)
	implicitWidth: Utils.getSizeWithScreenRatio(30)
	implicitHeight: Utils.getSizeWithScreenRatio(30)
	Accessible.role: Accessible.ButtonMenu
	//: "Open %1 popup" / "Close %1 popup"
	Accessible.name: (popup.visible ? qsTr("close_popup_panel_accessible_name")
									: qsTr("open_popup_panel_accessible_name")).replace("%1", popUpTitle)

	// At the press, not at the release.
	onPressed: popup.visible ? close() : open()

	// Before the button's own keys: Space never presses it.
	Keys.priority: Keys.BeforeItem
	Keys.onPressed: event => {
		const key = event.key
		if (popup.visible) {
			if (key === Qt.Key_Escape || key === Qt.Key_Left || key === Qt.Key_Space) {
				close()
				mainItem.forceActiveFocus(Qt.TabFocusReason)
			} else if (key === Qt.Key_Up) {
				const last = getPreviousItem(0)
				if (last)
					last.forceActiveFocus(Qt.TabFocusReason)
			} else if (key === Qt.Key_Tab || key === Qt.Key_Down) {
				const first = getNextItem(-1)
				if (first)
					first.forceActiveFocus(Qt.BacktabFocusReason)
			} else {
				return
			}
			event.accepted = true
		} else if (key === Qt.Key_Space) {
			open()
			event.accepted = true
		}
	}

	background: Item {
		Rectangle {
			id: buttonBackground
			objectName: "buttonBackground"
			anchors.fill: parent
			color: mainItem.backgroundColor
			radius: Utils.getSizeWithScreenRatio(40)
			border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor : mainItem.borderColor
			border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
		}
		ShadowEffect {
			anchors.fill: buttonBackground
			source: buttonBackground
			visible: mainItem.shadowEnabled
			shadowColor: DefaultStyle.grey_1000
			shadowBlur: 0.1
			shadowOpacity: 0.5
		}
	}
	contentItem: Item {
		EffectImage {
			anchors.centerIn: parent
			width: mainItem.icon.width
			height: mainItem.icon.height
			imageSource: mainItem.icon.source
			colorizationColor: mainItem.contentImageColor
		}
	}

	Control.Popup {
		id: popup

		// Inside the window: below the button at popupY, raised to keep its bottom (and one
		// padding) in the window but never above its top; from the button's left edge, moved
		// left to keep its right edge in; beside the button when it would cover it; left of the
		// button when the window's right edge is in the way.
		function updatePosition() {
			if (!visible)
				return
			const window = mainItem.Window.window
			const origin = window ? mainItem.mapFromItem(null, 0, 0) : Qt.point(0, 0)
			const windowWidth = window ? window.width : 0
			const windowHeight = window ? window.height : 0
			const h = height + padding
			const w = width + padding
			const y = Math.max(Math.min(origin.y + windowHeight - h, mainItem.popupY), origin.y)
			let x = Math.max(Math.min(origin.x + windowWidth - w, 0), origin.x)
			if (y < mainItem.height && y + h > 0)
				x += mainItem.width
			if (mainItem.mapToItem(null, x, 0).x + w >= windowWidth)
				x = -w
			popup.x = x
			popup.y = y
		}

		function schedulePosition() {
			Qt.callLater(updatePosition)
		}

		x: 0
		y: mainItem.popupY
		closePolicy: Control.Popup.CloseOnPressOutsideParent | Control.Popup.CloseOnPressOutside
					 | Control.Popup.CloseOnEscape
		padding: Utils.getSizeWithScreenRatio(10)
		modal: false
		dim: false
		focus: false

		onVisibleChanged: schedulePosition()
		onWidthChanged: schedulePosition()
		onHeightChanged: schedulePosition()

		Connections {
			target: mainItem.Window.window
			function onWidthChanged() {
				popup.schedulePosition()
			}
			function onHeightChanged() {
				popup.schedulePosition()
			}
		}

		background: Item {
			Rectangle {
				id: popupBackground
				anchors.fill: parent
				color: mainItem.popupBackgroundColor
				radius: Utils.getSizeWithScreenRatio(16)
			}
			ShadowEffect {
				anchors.fill: popupBackground
				source: popupBackground
				shadowColor: DefaultStyle.grey_1000
				shadowBlur: 0.1
				shadowOpacity: 0.4
			}
			// Presses on the panel stay in it.
			MouseArea {
				anchors.fill: parent
			}
		}
	}
}
