import QtQuick
import QtTest
import OrvelleTest
import Kestrova

TestCase {
	id: testCase
	name: "EffectImage"
	when: windowShown
	visible: true
	width: 300
	height: 200

	Component {
		id: effectImage
		EffectImage {
			width: 24
			height: 24
		}
	}

	function shownImage(item) {
		const first = findChild(item, "image")
		return first === item.shown ? first : findChild(item, "nextImage")
	}

	function test_address_data() {
		const check = AppIcons.check
		return [
			{ tag: "no colour, internal", source: check, address: check, effect: false },
			{ tag: "null colour", source: check, color: null, address: check, effect: false },
			{ tag: "no colour, other source", source: "qrc:/data/image/check.svg", address: "qrc:/data/image/check.svg",
				effect: false },
			{ tag: "colour string", source: check, color: DefaultStyle.grey_0, address: check + "?color=%23FFFFFF",
				effect: false },
			{ tag: "source with a query", source: check + "?size=2", color: DefaultStyle.grey_0,
				address: check + "?size=2&color=%23FFFFFF", effect: false },
			{ tag: "its own colour comes first", source: check + "?color=%23000000", color: "#4053C8",
				address: check + "?color=%23000000&color=%234053C8", effect: false },
			{ tag: "colour value in lower case", source: check, color: Qt.darker("#4053C8", 1.05),
				address: check + "?color=%233d4fbe", effect: false },
			{ tag: "half transparent, alpha first", source: check, color: Qt.rgba(1, 0, 0, 0.5),
				address: check + "?color=%2380ff0000", effect: false },
			{ tag: "internal later in the text", source: "qrc:/x/image://internal/check.svg", color: "#4053C8",
				address: "qrc:/x/image://internal/check.svg", effect: true, missing: true },
			{ tag: "other source with a colour", source: "qrc:/data/image/check.svg", color: "#4053C8",
				address: "qrc:/data/image/check.svg", effect: true },
			{ tag: "colour not used", source: check, color: "#4053C8", useColor: false, address: check, effect: false }
		]
	}

	function test_address(data) {
		if (data.missing)
			ignoreWarning(/Cannot open/)
		const properties = { imageSource: data.source }
		if ("color" in data)
			properties.colorizationColor = data.color
		if ("useColor" in data)
			properties.useColor = data.useColor
		const item = createTemporaryObject(effectImage, testCase, properties)
		compare(String(item.effectiveSource), data.address)
		compare(item.internalTint, !data.effect && !!data.color && item.useColor)
		compare(item.effectTint, data.effect)
		// The picture shows itself unless the effect draws its silhouette.
		compare(shownImage(item).visible, !data.effect)
	}

	function test_readyFollowsTheStatus() {
		const item = createTemporaryObject(effectImage, testCase, { imageSource: AppIcons.check })
		tryCompare(item, "status", Image.Ready, TestProbe.waitLimit(5000))
		verify(item.isImageReady)
		compare(shownImage(item).sourceSize, Qt.size(24, 24))
		ignoreWarning(/Cannot open/)
		item.imageSource = "file:///no/such/picture.png"
		tryCompare(item, "status", Image.Error, TestProbe.waitLimit(5000))
		verify(!item.isImageReady)
	}

	// Until the new picture has come, the previous one stays on screen.
	function test_previousPictureRetainedWhileLoading() {
		ignoreWarning(/Connection refused/)
		const item = createTemporaryObject(effectImage, testCase, { imageSource: AppIcons.check })
		tryCompare(item, "status", Image.Ready, TestProbe.waitLimit(5000))
		item.imageSource = "http://127.0.0.1:9/slow.png"
		compare(item.status, Image.Loading)
		verify(!item.isImageReady)
		compare(String(shownImage(item).source), AppIcons.check)
		verify(shownImage(item).visible)
		tryCompare(item, "status", Image.Error, TestProbe.waitLimit(5000))
		compare(String(shownImage(item).source), "http://127.0.0.1:9/slow.png")
	}

	function test_withoutRetainingTheSourceChangesInPlace() {
		ignoreWarning(/Connection refused/)
		const item = createTemporaryObject(effectImage, testCase, { imageSource: AppIcons.check,
			retainWhileLoading: false })
		tryCompare(item, "status", Image.Ready, TestProbe.waitLimit(5000))
		item.imageSource = "http://127.0.0.1:9/slow.png"
		compare(String(shownImage(item).source), "http://127.0.0.1:9/slow.png")
		tryCompare(item, "status", Image.Error, TestProbe.waitLimit(5000))
	}

	function test_pictureSize() {
		const item = createTemporaryObject(effectImage, testCase, { imageSource: AppIcons.check, imageWidth: 40,
			imageHeight: 30 })
		const image = shownImage(item)
		compare([image.width, image.height], [40, 30])
		// Centred on the box, overflowing it.
		compare([image.x, image.y], [-8, -3])
	}
}
