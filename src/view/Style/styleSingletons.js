.pragma library
.import Kestrova 1.0 as Kestrova

// The module's style singletons as the other style singletons reach them. A singleton that
// imported the module would wait for every singleton the module declares while they wait for it:
// the engine then warns of a cyclic dependency at the first import of the module. DefaultStyle
// alone imports the module; Typography and FileViewStyle read it, and the icons, through here.

function defaultStyle() {
	return Kestrova.DefaultStyle
}

function appIcons() {
	return Kestrova.AppIcons
}
