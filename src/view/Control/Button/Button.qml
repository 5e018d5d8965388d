import QtQuick
import QtQuick.Controls.Basic as Control
import CustomControls 1.0
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The push button every button of the interface is built on. Its look comes from a colour set of
// ButtonStyle in `style`; what a set leaves out is the normal value darkened (1.05 hovered, 1.1
// pressed and checked). The content is one of four arrangements (icon and label, label, icon,
// nothing), chosen again whenever the text or the icon changes.
Control.Button {
	id: mainItem

	property var style
	property bool asynchronous: false
	property color disabledFilterColor: color.hslLightness > 0.5 ? DefaultStyle.grey_0 : DefaultStyle.grey_400
	property bool hasNavigationFocus: enabled && (activeFocus || hovered)
	property bool keyboardFocus: FocusHelper.keyboardFocus

	property color color: styleValue("color", "normal") || DefaultStyle.main1_500_main
	property color hoveredColor: styleValue("color", "hovered") || Qt.darker(color, 1.05)
	property color pressedColor: styleValue("color", "pressed") || Qt.darker(color, 1.1)
	property color checkedColor: styleValue("color", "checked") || styleValue("color", "pressed") || Qt.darker(color, 1.1)
	property bool shadowEnabled: false
	property int capitalization: Font.MixedCase
	property color backgroundColor: checkable && checked ? checkedColor : down ? pressedColor : hovered ? hoveredColor : color

	property bool underline: false
	property real textSize: Utils.getSizeWithScreenRatio(18)
	property real textWeight: Typography.b1.weight
	property color textColor: styleValue("text", "normal") || DefaultStyle.grey_0
	property color hoveredTextColor: styleValue("text", "hovered") || Qt.darker(textColor, 1.05)
	property color pressedTextColor: styleValue("text", "pressed") || Qt.darker(textColor, 1.1)
	property var textFormat: Text.AutoText
	property var textHAlignment: Text.AlignHCenter

	property color borderColor: styleValue("borderColor", "normal") || "transparent"
	property color keyboardFocusedBorderColor: styleValue("borderColor", "keybaordFocused") || DefaultStyle.main2_900
	property real borderWidth: Utils.getSizeWithScreenRatio(1)
	property real keyboardFocusedBorderWidth: Utils.getSizeWithScreenRatio(3)

	// Icon tints may be undefined: the picture then keeps its own colours.
	property var contentImageColor: style && style.image ? style.image.normal : DefaultStyle.main2_600
	property var hoveredImageColor: styleValue("image", "hovered") || darkerOrNone(contentImageColor, 1.05)
	property var checkedImageColor: styleValue("image", "checked") || darkerOrNone(contentImageColor, 1.1)
	property var pressedImageColor: styleValue("image", "pressed") || darkerOrNone(contentImageColor, 1.1)
	property var colorizationColor: checkable && checked ? checkedImageColor
														 : down ? pressedImageColor : hovered ? hoveredImageColor : contentImageColor
	// The label's colour in the current state.
	readonly property color currentTextColor: (checkable && checked) || down ? pressedTextColor
																			 : hovered ? hoveredTextColor : textColor
	// The label turns bold on hover or press for these two sets only (by identity).
	readonly property bool boldOnHover: (style === ButtonStyle.noBackground || style === ButtonStyle.noBackgroundRed)
										&& (hovered || down)
	property real radius: Math.ceil(height / 2)

	// The set's value of a group and state when it names a non-empty one.
	function styleValue(group, state) {
		const values = style ? style[group] : undefined
		return values && values[state] ? values[state] : undefined
	}

	function darkerOrNone(value, factor) {
		return value === undefined || value === null ? undefined : Qt.darker(value, factor)
	}

	function updateContent() {
		if (contentItem && typeof contentItem.updateComponent === "function")
			contentItem.updateComponent()
	}

	hoverEnabled: enabled
	activeFocusOnTab: true
	icon.source: style && style.iconSource ? style.iconSource : ""
	spacing: Utils.getSizeWithScreenRatio(5)
	// Qt's own attached tip never shows: the tips below show its text.
	Control.ToolTip.visible: false
	Control.ToolTip.delay: 500
	Accessible.name: text

	onTextChanged: updateContent()
	onIconChanged: updateContent()
	Component.onCompleted: updateContent()

	background: Loader {
		asynchronous: mainItem.asynchronous
		sourceComponent: Item {
			width: mainItem.width
			height: mainItem.height

			Rectangle {
				id: buttonBackground
				objectName: "buttonBackground"
				anchors.fill: parent
				color: mainItem.backgroundColor
				radius: mainItem.radius
				border.color: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderColor : mainItem.borderColor
				border.width: mainItem.keyboardFocus ? mainItem.keyboardFocusedBorderWidth : mainItem.borderWidth
			}
			// Shown and hidden by visibility and opacity only, as the shadow's own switch stays on.
			ShadowEffect {
				anchors.fill: buttonBackground
				source: buttonBackground
				visible: mainItem.shadowEnabled
				opacity: mainItem.shadowEnabled ? 1 : 0
				shadowColor: DefaultStyle.grey_1000
				shadowBlur: 0.1
				shadowOpacity: 0.5
			}
		}
	}

	// The arrangement in a loader, whose implicit size is the arrangement's: a new one replaces
	// the old at once, as a stack without transitions would, for a fraction of a stack's making.
	contentItem: Loader {
		id: stackLayout

		// The arrangement shown, and how many (one once completed).
		readonly property Item currentItem: item
		readonly property int depth: item ? 1 : 0

		function updateComponent() {
			const hasText = mainItem.text.length > 0
			const hasIcon = String(mainItem.icon.source).length > 0
			sourceComponent = hasText && hasIcon ? iconAndLabel : hasText ? labelOnly : hasIcon ? iconOnly : empty
		}
	}

	component ButtonIcon: EffectImage {
		imageSource: mainItem.icon.source
		imageWidth: mainItem.icon.width
		imageHeight: mainItem.icon.height
		width: mainItem.icon.width
		height: mainItem.icon.height
		colorizationColor: mainItem.colorizationColor
	}

	component ButtonLabel: Text {
		objectName: "label"
		text: mainItem.text
		textFormat: mainItem.textFormat
		horizontalAlignment: mainItem.textHAlignment
		verticalAlignment: Text.AlignVCenter
		wrapMode: Text.WrapAnywhere
		maximumLineCount: 1
		color: mainItem.currentTextColor
		font.family: DefaultStyle.defaultFont
		font.pixelSize: mainItem.textSize
		font.weight: mainItem.boldOnHover ? Font.Bold : mainItem.textWeight
		font.capitalization: mainItem.capitalization
		font.underline: mainItem.underline
	}

	Component {
		id: iconAndLabel
		Item {
			objectName: "iconAndLabel"
			readonly property bool labelCut: label.truncated
			implicitWidth: icon.width + mainItem.spacing + label.implicitWidth
			implicitHeight: Math.max(icon.height, label.implicitHeight)

			Row {
				anchors.centerIn: parent
				spacing: mainItem.spacing
				ButtonIcon {
					id: icon
					anchors.verticalCenter: parent.verticalCenter
				}
				ButtonLabel {
					id: label
					anchors.verticalCenter: parent.verticalCenter
					width: Math.max(0, Math.min(implicitWidth, stackLayout.width - icon.width - 5))
				}
			}
		}
	}
	Component {
		id: labelOnly
		Item {
			objectName: "label"
			readonly property bool labelCut: label.truncated
			implicitWidth: label.implicitWidth
			implicitHeight: label.implicitHeight
			ButtonLabel {
				id: label
				anchors.fill: parent
			}
		}
	}
	Component {
		id: iconOnly
		Item {
			objectName: "icon"
			readonly property bool labelCut: false
			ButtonIcon {
				anchors.centerIn: parent
			}
			// The disabled look of an icon alone: a white wash over the picture.
			ButtonIcon {
				anchors.centerIn: parent
				colorizationColor: DefaultStyle.grey_0
				opacity: 0.5
				visible: !mainItem.enabled
			}
		}
	}
	Component {
		id: empty
		Item {
			objectName: "empty"
			readonly property bool labelCut: false
		}
	}

	// Disabled wash, over the content, unless the button's colour is fully transparent.
	Rectangle {
		objectName: "disabledWash"
		z: 1
		anchors.fill: parent
		radius: mainItem.radius
		color: mainItem.disabledFilterColor
		opacity: 0.5
		visible: !mainItem.enabled && mainItem.color.a > 0
	}

	// The pointing hand over an enabled button; clicks go through to the button.
	MouseArea {
		z: 2
		anchors.fill: parent
		acceptedButtons: Qt.NoButton
		cursorShape: mainItem.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
	}

	// The tips are made when the pointer first comes over the button: most buttons are never
	// hovered, and each tip is a popup of its own.
	component MadeToolTip: ToolTip {
		// Shown once made, so that the first show waits its delay as the later ones do.
		property bool made: false
		Component.onCompleted: made = true
	}
	onHoveredChanged: if (hovered) {
		toolTip.make()
		labelToolTip.make()
	}
	OrvelleLazyObject {
		id: toolTip
		owner: mainItem
		MadeToolTip {
			objectName: "toolTip"
			visible: made && mainItem.hovered && text.length > 0
			delay: mainItem.Control.ToolTip.delay
			text: mainItem.Control.ToolTip.text
		}
	}
	OrvelleLazyObject {
		id: labelToolTip
		owner: mainItem
		MadeToolTip {
			objectName: "labelToolTip"
			visible: made && mainItem.hovered && !!mainItem.contentItem && !!mainItem.contentItem.currentItem
					 && mainItem.contentItem.currentItem.labelCut
			delay: 500
			text: mainItem.text
		}
	}
}
