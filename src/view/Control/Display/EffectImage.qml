import QtQuick
import Kestrova

// The picture primitive: an image scaled into its box with its aspect ratio kept, optionally
// painted in one flat colour. Icons of the internal provider are tinted by the provider itself
// (the colour goes into their address); any other picture through TintEffect.
Item {
	id: mainItem

	property url imageSource
	property var fillMode: Image.PreserveAspectFit
	property var colorizationColor
	property real imageWidth: width
	property real imageHeight: height
	property bool useColor: colorizationColor !== undefined && colorizationColor !== null
	readonly property bool internalTint: useColor && String(imageSource).startsWith("image://internal/")
	property bool shadowEnabled: false
	// The picture requested last: whether it is ready, and its status.
	readonly property bool isImageReady: requested.status === Image.Ready
	readonly property int status: requested.status
	// While a new picture loads, the previous one stays on screen.
	property bool retainWhileLoading: true
	// The address the image is requested at: the source, with the tint on the provider path.
	readonly property url effectiveSource: internalTint ? withColor(String(imageSource), colorizationColor)
														: imageSource
	readonly property bool effectTint: useColor && !internalTint

	// A colour string as given; a colour value as #rrggbb, or #aarrggbb when not opaque.
	function withColor(source, color) {
		const text = typeof color === "string" ? color : String(color)
		return source + (source.indexOf("?") < 0 ? "?" : "&") + "color=" + encodeURIComponent(text)
	}

	// Two stacked images stand in for Qt 6.8's Image.retainWhileLoading: a new address goes to the
	// hidden one while the shown one has a picture.
	property Image shown: first
	property Image requested: first

	function load() {
		const other = shown === first ? second : first
		const retain = retainWhileLoading && shown.status === Image.Ready
			&& String(shown.source) !== String(effectiveSource)
		if (retain) {
			requested = other
			other.source = effectiveSource
			present(other)
		} else {
			other.source = ""
			requested = shown
			shown.source = effectiveSource
		}
	}

	// The requested image takes the place of the shown one once it has loaded, or failed.
	function present(image) {
		if (image !== requested || image === shown || image.status === Image.Loading)
			return
		const previous = shown
		shown = image
		previous.source = ""
	}

	onEffectiveSourceChanged: load()

	component InnerImage: Image {
		anchors.centerIn: parent
		width: mainItem.imageWidth
		height: mainItem.imageHeight
		sourceSize: Qt.size(width, height)
		fillMode: mainItem.fillMode
		visible: this === mainItem.shown && !mainItem.effectTint
		onStatusChanged: mainItem.present(this)
	}

	InnerImage {
		id: first
		objectName: "image"
	}
	InnerImage {
		id: second
		objectName: "nextImage"
	}

	TintEffect {
		anchors.fill: mainItem.shown
		source: mainItem.shown
		visible: mainItem.effectTint
		color: mainItem.effectTint && mainItem.colorizationColor ? mainItem.colorizationColor : "black"
	}

	ShadowEffect {
		anchors.fill: mainItem.shown
		source: mainItem.shown
		visible: mainItem.shadowEnabled
		z: mainItem.z - 1
		shadowColor: DefaultStyle.grey_1000
		shadowBlur: 0
		shadowOpacity: mainItem.shadowEnabled ? 0.7 : 0
	}
}
