.pragma library
.import Kestrova 1.0 as Kestrova

// Colour sets of the buttons, imported as `ButtonStyle` and given to a button's `style`. Each set
// has the groups color (background), borderColor, text and image (icon tint) with the states
// normal, hovered, pressed, checked and keybaordFocused (spelled so) where it names them; a
// button derives what a set leaves out (Button.qml). Read once, when the library loads: every
// importer shares these objects, so a set can be recognised by identity.

const style = Kestrova.DefaultStyle
const icons = Kestrova.AppIcons
const clear = "#00000000"

function states(normal, hovered, pressed, checked) {
	const result = {}
	if (normal !== undefined) result.normal = normal
	if (hovered !== undefined) result.hovered = hovered
	if (pressed !== undefined) result.pressed = pressed
	if (checked !== undefined) result.checked = checked
	return result
}

// A set of its own with the light keyboard-focus border (for dark surfaces) in place of the base's.
function lightBorder(base) {
	const copy = JSON.parse(JSON.stringify(base))
	copy.borderColor = copy.borderColor || {}
	copy.borderColor.keybaordFocused = style.main2_0
	return copy
}

const focusBorder = { keybaordFocused: style.main2_900 }

var main = {
	color: states(style.main1_500_main, style.main1_600, style.main1_700, style.main1_700),
	borderColor: focusBorder,
	text: { normal: style.grey_0, pressed: style.grey_0 },
	image: { normal: style.grey_0, pressed: style.grey_0 }
}
var mainLightBorder = lightBorder(main)

var secondary = {
	color: states(style.grey_0, style.main1_100, style.main1_500_main, style.main1_500_main),
	borderColor: { normal: style.main1_500_main, keybaordFocused: style.main2_900 },
	text: { normal: style.main1_500_main, pressed: style.grey_0 },
	image: { normal: style.main1_500_main, pressed: style.grey_0 }
}

var player = {
	color: states(style.grey_0, style.main1_100, style.main1_500_main, style.main1_500_main),
	borderColor: focusBorder,
	text: { normal: style.main1_500_main, pressed: style.main1_500_main },
	image: { normal: style.main1_500_main, pressed: style.main1_500_main }
}

var tertiary = {
	color: states(style.main1_100, style.main1_200, style.main1_300, style.main1_300),
	borderColor: focusBorder,
	text: { normal: style.main1_500_main, pressed: style.main1_500_main },
	image: { normal: style.main1_500_main, pressed: style.main1_500_main }
}

var grey = {
	color: states(style.main2_200, style.main2_300, style.main2_400, style.main2_400),
	borderColor: focusBorder,
	text: { normal: style.main2_500_main, pressed: style.main2_700 },
	image: { normal: style.main2_500_main, pressed: style.main2_700 }
}

var phoneRed = {
	iconSource: icons.endCall,
	color: states(style.danger_500_main, style.danger_700, style.danger_900, style.danger_900),
	borderColor: focusBorder,
	text: { normal: style.grey_0, pressed: style.grey_0 },
	image: { normal: style.grey_0, pressed: style.grey_0 }
}
var phoneRedLightBorder = lightBorder(phoneRed)

var phoneGreen = {
	iconSource: icons.phone,
	color: states(style.success_500_main, style.success_700, style.success_900, style.success_900),
	borderColor: focusBorder,
	text: { normal: style.grey_0, pressed: style.grey_0 },
	image: { normal: style.grey_0, pressed: style.grey_0 }
}
var phoneGreenLightBorder = lightBorder(phoneGreen)

var checkable = {
	color: states(style.grey_500, style.main2_400, style.main2_400, style.main2_400),
	borderColor: { keybaordFocused: style.main2_0 },
	text: { normal: style.grey_0, pressed: style.grey_0 },
	image: states(style.grey_0, undefined, style.grey_0, style.grey_0)
}

var callControl = {
	color: states(style.main1_100, style.main1_200, style.main1_500_main, style.main1_500_main),
	borderColor: { normal: style.main1_200, keybaordFocused: style.main1_600 },
	text: { normal: style.main1_700, pressed: style.grey_0 },
	image: states(style.main1_700, style.main1_700, style.grey_0, style.grey_0)
}

var noBackgroundLight = {
	color: states(clear, clear, clear, clear),
	borderColor: { normal: clear, keybaordFocused: style.main2_900 },
	text: states(style.main2_200, style.main2_300, style.main2_400),
	image: states(style.main2_200, style.main2_300, style.main2_400, style.main1_500_main)
}

var noBackground = {
	color: states(clear, clear, clear, clear),
	borderColor: { normal: clear, keybaordFocused: style.main2_900 },
	text: states(style.main2_600, style.main2_700, style.main2_800),
	image: states(style.main2_600, style.main2_700, style.main2_800, style.main1_500_main)
}
var noBackgroundLightBorder = lightBorder(noBackground)

var noBackgroundRed = {
	color: states(clear, clear, clear, clear),
	borderColor: focusBorder,
	text: states(style.danger_500_main, style.danger_700, style.danger_900),
	image: states(style.danger_500_main, style.danger_700, style.danger_900, style.danger_900)
}

var noBackgroundOrange = {
	color: states(clear, clear, clear, clear),
	borderColor: focusBorder,
	text: states(style.main1_500_main, style.main1_600, style.main1_700),
	image: states(style.main1_500_main, style.main1_600, style.main1_700)
}

var popupButton = {
	color: states(clear, style.grey_100, style.main2_300, style.main2_300),
	borderColor: focusBorder,
	text: states(style.main2_600, style.main2_600, style.main2_600),
	image: states(style.main2_600, style.main2_600, style.main2_600)
}

var hoveredBackground = {
	color: states(clear, style.main2_100, style.main2_100, style.main2_100),
	borderColor: focusBorder,
	text: states(style.main2_500_main, style.main2_500_main, style.main2_500_main),
	image: states(style.main2_500_main, style.main2_500_main, style.main2_500_main)
}

var hoveredBackgroundRed = {
	color: states(clear, style.main2_100, style.main2_100, style.main2_100),
	borderColor: focusBorder,
	text: states(style.danger_500_main, style.danger_700, style.danger_900),
	image: states(style.danger_500_main, style.danger_700, style.danger_900)
}

// The keys of the dial pad, in the colours of the calls window's round controls: they stand out
// on the pad's light panel.
var dialKey = {
	color: states(style.main1_100, style.main1_200, style.main1_500_main, style.main1_500_main),
	borderColor: { normal: style.main1_200, keybaordFocused: style.main2_900 },
	text: { normal: style.main1_700, pressed: style.grey_0 },
	image: { normal: style.main1_700 }
}

var numericPad = {
	color: states(style.grey_0, style.grey_200, style.grey_300, style.grey_300),
	borderColor: focusBorder,
	text: { normal: style.main2_600, pressed: style.main2_700 },
	image: { normal: style.main2_600 }
}

var toast = {
	color: states(style.grey_0, style.grey_0, style.grey_0, style.grey_0),
	borderColor: { normal: style.success_500_main, keybaordFocused: style.main2_900 },
	text: { normal: style.success_500_main, pressed: style.success_700 }
}

var securityToast = {
	color: states(style.grey_0, style.grey_0, style.grey_0, style.grey_0),
	borderColor: { normal: style.info_500_main, keybaordFocused: style.main2_900 },
	text: { normal: style.info_500_main, pressed: style.info_500_main }
}

var securityToastError = {
	color: states(style.grey_0, style.grey_0, style.grey_0, style.grey_0),
	borderColor: { normal: style.danger_500_main, keybaordFocused: style.main2_900 },
	text: { normal: style.danger_500_main, pressed: style.danger_500_main }
}

// `selected` is for its pages; the button does not read it.
var whiteSelected = {
	color: { normal: style.grey_0, hovered: style.main2_100, selected: style.main2_200 },
	borderColor: focusBorder,
	text: { normal: style.grey_0 }
}

var hoveredBackgroundBis = {
	color: states(clear, style.main2_100, style.main2_100, style.main2_100),
	borderColor: focusBorder,
	text: { normal: style.grey_0 }
}
