import QtQuick

// `source` shown only where `maskSource` is opaque (where it is transparent with `invert`).
// Pages mask through this wrapper. Its shader is compiled with the program.
Item {
	id: effect

	property Item source
	property Item maskSource
	property bool invert: false

	ShaderEffect {
		anchors.fill: parent
		readonly property var source: ShaderEffectSource {
			sourceItem: effect.source
		}
		readonly property var maskSource: ShaderEffectSource {
			sourceItem: effect.maskSource
		}
		readonly property real invert: effect.invert ? 1 : 0
		fragmentShader: "qrc:/data/shaders/opacityMask.frag.qsb"
	}
}
