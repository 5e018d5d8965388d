import QtQuick
import Qt5Compat.GraphicalEffects

// Drop shadow of `source`, drawn under a copy of the source. Named by a blur in 0…1 (about 32
// pixels of radius at 1) and the opacity of the shadow alone. Pages cast shadows through this
// wrapper, never through the graphical effects module.
DropShadow {
	id: effect

	property color shadowColor: "black"
	property real shadowBlur: 1.0
	property real shadowOpacity: 1.0
	property real shadowHorizontalOffset: 0
	property real shadowVerticalOffset: 0

	radius: Math.max(0, shadowBlur) * 32
	// One sample each side of the centre per pixel of radius, as the blur needs to look smooth.
	samples: Math.min(1 + 2 * Math.ceil(radius), 65)
	color: Qt.rgba(shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * shadowOpacity)
	horizontalOffset: shadowHorizontalOffset
	verticalOffset: shadowVerticalOffset
	transparentBorder: true
}
