import QtQuick
import Qt5Compat.GraphicalEffects

// `source` shown only where `maskSource` is opaque (where it is transparent with `invert`).
// Pages mask through this wrapper, never through the graphical effects module.
OpacityMask {
}
