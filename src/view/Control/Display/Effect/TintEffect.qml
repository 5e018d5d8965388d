import QtQuick

// `source` painted in `color`, its alpha kept: with an opaque colour, a flat silhouette of the
// picture. Pages tint through this wrapper. Its shader is compiled with the program, and its
// texture is made the first time it is shown (most pictures are never tinted this way).
Item {
	id: effect

	property Item source
	property color color: "black"

	onVisibleChanged: if (visible) tint.active = true
	Component.onCompleted: if (visible) tint.active = true

	Loader {
		id: tint
		anchors.fill: parent
		active: false
		sourceComponent: ShaderEffect {
			readonly property var sourceTexture: ShaderEffectSource {
				sourceItem: effect.source
			}
			// The colour opaque, its alpha as how much of it is laid over the source.
			readonly property color opaqueColor: Qt.rgba(effect.color.r, effect.color.g, effect.color.b, 1)
			readonly property real amount: effect.color.a
			fragmentShader: "qrc:/data/shaders/tint.frag.qsb"
		}
	}
}
