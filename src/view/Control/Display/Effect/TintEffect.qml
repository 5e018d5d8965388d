import QtQuick
import Qt5Compat.GraphicalEffects

// `source` painted in `color`, its alpha kept: with an opaque colour, a flat silhouette of the
// picture. Pages tint through this wrapper, never through the graphical effects module.
ColorOverlay {
	color: "black"
}
