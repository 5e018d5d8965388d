import QtQuick

// Drop shadow of `source`, drawn under a copy of the source. Named by a blur in 0…1 (about 32
// pixels of radius at 1) and the opacity of the shadow alone. Pages cast shadows through this
// wrapper. Its shaders are compiled with the program: a shadow costs no shader compilation
// while the program runs, and its textures are made the first time it is shown (most shadows
// follow a hover or a focus and never are).
Item {
	id: effect

	property Item source
	property color shadowColor: "black"
	property real shadowBlur: 1.0
	property real shadowOpacity: 1.0
	property real shadowHorizontalOffset: 0
	property real shadowVerticalOffset: 0

	readonly property real radius: Math.max(0, shadowBlur) * 32
	// Room around the source for the blur to spread into; its outer pixels stay transparent.
	readonly property real margin: Math.ceil(radius) + 2

	onVisibleChanged: if (visible) passes.active = true
	Component.onCompleted: if (visible) passes.active = true

	Loader {
		id: passes
		active: false
		sourceComponent: Item {
			// The source with a transparent border, then blurred across, then down in the last pass.
			ShaderEffectSource {
				id: padded
				sourceItem: effect.source
				sourceRect: Qt.rect(-effect.margin, -effect.margin, effect.width + 2 * effect.margin,
					effect.height + 2 * effect.margin)
				width: sourceRect.width
				height: sourceRect.height
				visible: false
			}
			ShaderEffect {
				id: across
				readonly property var source: padded
				readonly property vector2d texelStep: Qt.vector2d(1 / width, 0)
				readonly property real radius: effect.radius
				width: padded.width
				height: padded.height
				visible: false
				fragmentShader: "qrc:/data/shaders/shadowBlur.frag.qsb"
			}
			ShaderEffectSource {
				id: acrossTexture
				sourceItem: across
				width: padded.width
				height: padded.height
				visible: false
			}
			ShaderEffect {
				readonly property real dx: effect.shadowHorizontalOffset
				readonly property real dy: effect.shadowVerticalOffset
				readonly property var blurred: acrossTexture
				readonly property var source: padded
				readonly property vector2d texelStep: Qt.vector2d(0, 1 / padded.height)
				readonly property real radius: effect.radius
				readonly property color color: Qt.rgba(effect.shadowColor.r, effect.shadowColor.g,
					effect.shadowColor.b, 1)
				readonly property real strength: effect.shadowColor.a * effect.shadowOpacity
				readonly property vector4d frame: Qt.vector4d(width / padded.width, height / padded.height,
					Math.min(0, dx) / padded.width, Math.min(0, dy) / padded.height)
				readonly property vector2d shadowShift: Qt.vector2d(dx / padded.width, dy / padded.height)
				// The padded source, widened by the offset so that the moved shadow fits.
				x: -effect.margin + Math.min(0, dx)
				y: -effect.margin + Math.min(0, dy)
				width: padded.width + Math.abs(dx)
				height: padded.height + Math.abs(dy)
				fragmentShader: "qrc:/data/shaders/shadow.frag.qsb"
			}
		}
	}
}
