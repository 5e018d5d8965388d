import QtQuick
import QtTest
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The colours a Button ends up with for each set of ButtonStyle: the set's own values and the
// darker fallbacks ("dk": the normal value of the row darkened, 1.05 hovered, 1.1 pressed and
// checked). "clear" is the set's "#00000000", "transparent" the border a set leaves out.
TestCase {
	id: testCase
	name: "ButtonStyle"

	Component {
		id: button
		Button {}
	}

	function row(tag, bg, border, focus, label, image, icon) {
		return { tag: tag, bg: bg, border: border, focus: focus, label: label, image: image, icon: icon || "" }
	}

	function test_sets_data() {
		const light = ["noBackgroundLight", "noBackground", "noBackgroundLightBorder"]
		return [
			row("main", ["main1_500_main", "main1_600", "main1_700", "main1_700"], "transparent", "main2_900",
				["grey_0", "dk", "grey_0"], ["grey_0", "dk", "grey_0", "dk"]),
			row("mainLightBorder", ["main1_500_main", "main1_600", "main1_700", "main1_700"], "transparent", "main2_0",
				["grey_0", "dk", "grey_0"], ["grey_0", "dk", "grey_0", "dk"]),
			row("secondary", ["grey_0", "main1_100", "main1_500_main", "main1_500_main"], "main1_500_main", "main2_900",
				["main1_500_main", "dk", "grey_0"], ["main1_500_main", "dk", "grey_0", "dk"]),
			row("player", ["grey_0", "main1_100", "main1_500_main", "main1_500_main"], "transparent", "main2_900",
				["main1_500_main", "dk", "main1_500_main"], ["main1_500_main", "dk", "main1_500_main", "dk"]),
			row("tertiary", ["main1_100", "main1_200", "main1_300", "main1_300"], "transparent", "main2_900",
				["main1_500_main", "dk", "main1_500_main"], ["main1_500_main", "dk", "main1_500_main", "dk"]),
			row("grey", ["main2_200", "main2_300", "main2_400", "main2_400"], "transparent", "main2_900",
				["main2_500_main", "dk", "main2_700"], ["main2_500_main", "dk", "main2_700", "dk"]),
			row("phoneRed", ["danger_500_main", "danger_700", "danger_900", "danger_900"], "transparent", "main2_900",
				["grey_0", "dk", "grey_0"], ["grey_0", "dk", "grey_0", "dk"], AppIcons.endCall),
			row("phoneRedLightBorder", ["danger_500_main", "danger_700", "danger_900", "danger_900"], "transparent",
				"main2_0", ["grey_0", "dk", "grey_0"], ["grey_0", "dk", "grey_0", "dk"], AppIcons.endCall),
			row("phoneGreen", ["success_500_main", "success_700", "success_900", "success_900"], "transparent",
				"main2_900", ["grey_0", "dk", "grey_0"], ["grey_0", "dk", "grey_0", "dk"], AppIcons.phone),
			row("phoneGreenLightBorder", ["success_500_main", "success_700", "success_900", "success_900"],
				"transparent", "main2_0", ["grey_0", "dk", "grey_0"], ["grey_0", "dk", "grey_0", "dk"], AppIcons.phone),
			row("checkable", ["grey_500", "main2_400", "main2_400", "main2_400"], "transparent", "main2_0",
				["grey_0", "dk", "grey_0"], ["grey_0", "dk", "grey_0", "grey_0"]),
			row("callControl", ["main1_100", "main1_200", "main1_500_main", "main1_500_main"], "main1_200", "main1_600",
				["main1_700", "dk", "grey_0"], ["main1_700", "main1_700", "grey_0", "grey_0"]),
			row("noBackgroundLight", ["clear", "clear", "clear", "clear"], "clear", "main2_900",
				["main2_200", "main2_300", "main2_400"], ["main2_200", "main2_300", "main2_400", "main1_500_main"]),
			row("noBackground", ["clear", "clear", "clear", "clear"], "clear", "main2_900",
				["main2_600", "main2_700", "main2_800"], ["main2_600", "main2_700", "main2_800", "main1_500_main"]),
			row("noBackgroundLightBorder", ["clear", "clear", "clear", "clear"], "clear", "main2_0",
				["main2_600", "main2_700", "main2_800"], ["main2_600", "main2_700", "main2_800", "main1_500_main"]),
			row("noBackgroundRed", ["clear", "clear", "clear", "clear"], "transparent", "main2_900",
				["danger_500_main", "danger_700", "danger_900"], ["danger_500_main", "danger_700", "danger_900",
					"danger_900"]),
			row("noBackgroundOrange", ["clear", "clear", "clear", "clear"], "transparent", "main2_900",
				["main1_500_main", "main1_600", "main1_700"], ["main1_500_main", "main1_600", "main1_700", "dk"]),
			row("popupButton", ["clear", "grey_100", "main2_300", "main2_300"], "transparent", "main2_900",
				["main2_600", "main2_600", "main2_600"], ["main2_600", "main2_600", "main2_600", "dk"]),
			row("hoveredBackground", ["clear", "main2_100", "main2_100", "main2_100"], "transparent", "main2_900",
				["main2_500_main", "main2_500_main", "main2_500_main"], ["main2_500_main", "main2_500_main",
					"main2_500_main", "dk"]),
			row("hoveredBackgroundRed", ["clear", "main2_100", "main2_100", "main2_100"], "transparent", "main2_900",
				["danger_500_main", "danger_700", "danger_900"], ["danger_500_main", "danger_700", "danger_900", "dk"]),
			row("numericPad", ["grey_0", "grey_200", "grey_300", "grey_300"], "transparent", "main2_900",
				["main2_600", "dk", "main2_700"], ["main2_600", "dk", "dk", "dk"]),
			row("dialKey", ["main1_100", "main1_200", "main1_500_main", "main1_500_main"], "main1_200", "main2_900",
				["main1_700", "dk", "grey_0"], ["main1_700", "dk", "dk", "dk"]),
			row("toast", ["grey_0", "grey_0", "grey_0", "grey_0"], "success_500_main", "main2_900",
				["success_500_main", "dk", "success_700"], ["main2_600", "dk", "dk", "dk"]),
			row("securityToast", ["grey_0", "grey_0", "grey_0", "grey_0"], "info_500_main", "main2_900",
				["info_500_main", "dk", "info_500_main"], ["main2_600", "dk", "dk", "dk"]),
			row("securityToastError", ["grey_0", "grey_0", "grey_0", "grey_0"], "danger_500_main", "main2_900",
				["danger_500_main", "dk", "danger_500_main"], ["main2_600", "dk", "dk", "dk"]),
			row("whiteSelected", ["grey_0", "main2_100", "dk", "dk"], "transparent", "main2_900",
				["grey_0", "dk", "dk"], ["main2_600", "dk", "dk", "dk"]),
			row("hoveredBackgroundBis", ["clear", "main2_100", "main2_100", "main2_100"], "transparent", "main2_900",
				["grey_0", "dk", "dk"], ["main2_600", "dk", "dk", "dk"])
		]
	}

	// A name of the tables as a colour: a palette member, "clear", "transparent", or "dk" of the row's
	// normal value.
	function resolve(name, normal, factor) {
		if (name === "dk")
			return Qt.darker(resolve(normal), factor)
		if (name === "clear")
			return Qt.color("#00000000")
		if (name === "transparent")
			return Qt.color("transparent")
		verify(DefaultStyle[name] !== undefined, name)
		return Qt.color(DefaultStyle[name])
	}

	function expectColors(actual, names, what) {
		const factors = [1, 1.05, 1.1, 1.1]
		for (let i = 0; i < names.length; ++i) {
			const expected = resolve(names[i], names[0], factors[i])
			verify(Qt.colorEqual(actual[i], expected), what + " " + i + ": " + actual[i] + " instead of " + expected)
		}
	}

	function test_sets(data) {
		const style = ButtonStyle[data.tag]
		verify(style, "no set " + data.tag)
		const b = createTemporaryObject(button, testCase, { style: style })
		expectColors([b.color, b.hoveredColor, b.pressedColor, b.checkedColor], data.bg, "background")
		expectColors([b.textColor, b.hoveredTextColor, b.pressedTextColor], data.label, "label")
		expectColors([b.contentImageColor, b.hoveredImageColor, b.pressedImageColor, b.checkedImageColor], data.image,
					 "icon")
		verify(Qt.colorEqual(b.borderColor, resolve(data.border)), "border " + b.borderColor)
		verify(Qt.colorEqual(b.keyboardFocusedBorderColor, resolve(data.focus)), "focus " + b.keyboardFocusedBorderColor)
		compare(String(b.icon.source), data.icon)
	}

	// The table covers every set the library offers, and no other.
	function test_everySetIsCovered() {
		const sets = Object.keys(ButtonStyle).filter(name => ButtonStyle[name] && ButtonStyle[name].color)
		compare(sets.sort(), test_sets_data().map(row => row.tag).sort())
		compare(sets.length, 27)
	}

	// The light-border variants are sets of their own: identity tests against the base fail.
	function test_lightBorderVariantsAreDistinct() {
		verify(ButtonStyle.noBackgroundLightBorder !== ButtonStyle.noBackground)
		verify(ButtonStyle.mainLightBorder !== ButtonStyle.main)
		verify(ButtonStyle.mainLightBorder.borderColor !== ButtonStyle.main.borderColor)
		compare(ButtonStyle.main.borderColor.keybaordFocused, DefaultStyle.main2_900)
	}

	function test_noSet_data() {
		return [
			{ tag: "undefined", style: undefined },
			{ tag: "null", style: null },
			{ tag: "a name of no set", style: ButtonStyle.noSuchSet }
		]
	}

	function test_noSet(data) {
		const b = createTemporaryObject(button, testCase, { style: data.style })
		expectColors([b.color, b.hoveredColor, b.pressedColor, b.checkedColor],
					 ["main1_500_main", "dk", "dk", "dk"], "background")
		expectColors([b.textColor, b.hoveredTextColor, b.pressedTextColor], ["grey_0", "dk", "dk"], "label")
		verify(Qt.colorEqual(b.contentImageColor, DefaultStyle.main2_600))
		verify(Qt.colorEqual(b.keyboardFocusedBorderColor, DefaultStyle.main2_900))
		compare(String(b.icon.source), "")
	}

	// A page's own colour outlives a change of set.
	function test_overrideKeptAcrossSets() {
		const b = createTemporaryObject(button, testCase, { style: ButtonStyle.main, textColor: "#123456" })
		b.style = ButtonStyle.secondary
		verify(Qt.colorEqual(b.textColor, "#123456"))
		verify(Qt.colorEqual(b.color, DefaultStyle.grey_0))
	}
}
