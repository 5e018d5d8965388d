import QtQuick
import QtTest
import Kestrova
import OrvelleTest

// What the effect wrappers put on screen, read back pixel by pixel: their shaders are compiled
// with the program, so a wrong uniform, a texture that is never drawn or a shadow at the wrong
// place shows here. Run under a virtual X server (ctest view_effects_xvfb): offscreen, shader
// effects draw nothing.
TestCase {
	id: testCase
	name: "EffectsRendering"
	when: windowShown
	visible: true
	width: 200
	height: 200

	// A 40×40 red square at (80, 80) on white, its shadow drawn over it as pages do.
	Component {
		id: shadowScene
		Rectangle {
			property alias shadow: shadow
			width: 200
			height: 200
			color: "white"
			Rectangle {
				id: box
				x: 80
				y: 80
				width: 40
				height: 40
				color: "red"
			}
			ShadowEffect {
				id: shadow
				anchors.fill: box
				source: box
				shadowColor: "black"
			}
		}
	}

	// The same square, hidden as EffectImage hides its picture, under the effect being tested.
	Component {
		id: tintScene
		Rectangle {
			property alias effect: effect
			width: 200
			height: 200
			color: "white"
			Rectangle {
				id: disc
				x: 80
				y: 80
				width: 40
				height: 40
				radius: 20
				color: "red"
				visible: false
			}
			TintEffect {
				id: effect
				anchors.fill: disc
				source: disc
			}
		}
	}

	Component {
		id: maskScene
		Rectangle {
			property alias effect: effect
			width: 200
			height: 200
			color: "white"
			Rectangle {
				id: square
				x: 80
				y: 80
				width: 40
				height: 40
				color: "red"
				visible: false
			}
			// Opaque over the left half only.
			Item {
				id: leftHalf
				anchors.fill: square
				visible: false
				Rectangle {
					width: 20
					height: 40
					color: "black"
				}
			}
			MaskEffect {
				id: effect
				anchors.fill: square
				source: square
				maskSource: leftHalf
			}
		}
	}

	// An avatar 60 px wide at (70, 70) on white, showing a square red picture through its round
	// mask, with neither shadow nor presence dot.
	Component {
		id: avatarScene
		Rectangle {
			property alias avatar: avatar
			width: 200
			height: 200
			color: "white"
			Avatar {
				id: avatar
				x: 70
				y: 70
				width: 60
				height: 60
				asynchronous: false
				shadowEnabled: false
				displayPresence: false
				_address: "sip:round@example.org"
			}
		}
	}

	function rgb(image, x, y) {
		return [image.red(x, y), image.green(x, y), image.blue(x, y)]
	}

	function compareColour(image, point, expected, tolerance, what) {
		const actual = rgb(image, point[0], point[1])
		for (let i = 0; i < 3; ++i)
			verify(Math.abs(actual[i] - expected[i]) <= tolerance,
				`${what} at ${point}: ${actual}, expected ${expected} (±${tolerance})`)
	}

	function grabbed(scene) {
		waitForRendering(scene)
		return grabImage(scene)
	}

	function test_shadow_data() {
		// Points: inside the square; 5 px below it; 5 px left of it; 30 px below it.
		return [
			{ tag: "hard, moved down", blur: 0, dy: 10, opacity: 1,
				inside: [255, 0, 0], below: [0, 0, 0], left: [255, 255, 255], far: [255, 255, 255] },
			{ tag: "hard, half opacity", blur: 0, dy: 10, opacity: 0.5,
				inside: [255, 0, 0], below: [128, 128, 128], left: [255, 255, 255], far: [255, 255, 255] },
			{ tag: "hard, not moved", blur: 0, dy: 0, opacity: 1,
				inside: [255, 0, 0], below: [255, 255, 255], left: [255, 255, 255], far: [255, 255, 255] }
		]
	}

	function test_shadow(data) {
		const scene = createTemporaryObject(shadowScene, testCase)
		scene.shadow.shadowBlur = data.blur
		scene.shadow.shadowVerticalOffset = data.dy
		scene.shadow.shadowOpacity = data.opacity
		const image = grabbed(scene)
		compareColour(image, [100, 100], data.inside, 8, "inside")
		compareColour(image, [100, 125], data.below, 12, "below")
		compareColour(image, [75, 100], data.left, 8, "left")
		compareColour(image, [100, 150], data.far, 8, "far")
	}

	// The blur spreads evenly on every side, fading with the distance, and stops within its radius.
	function test_softShadow() {
		const scene = createTemporaryObject(shadowScene, testCase)
		scene.shadow.shadowBlur = 0.5
		const image = grabbed(scene)
		compareColour(image, [100, 100], [255, 0, 0], 8, "inside")
		// The first pixel outside the square on each side, then 10 pixels below it.
		const near = image.red(100, 120), farther = image.red(100, 129)
		verify(near < 200, `next to the square: ${near}`)
		verify(near < farther && farther < 255, `fading: ${near} then ${farther}`)
		verify(Math.abs(image.red(79, 100) - near) <= 4, `as dark on the left as below: ${image.red(79, 100)}, ${near}`)
		verify(Math.abs(image.red(100, 79) - near) <= 4, `as dark above as below: ${image.red(100, 79)}, ${near}`)
		verify(Math.abs(image.red(70, 100) - farther) <= 4, `fading alike: ${image.red(70, 100)}, ${farther}`)
		compareColour(image, [100, 160], [255, 255, 255], 4, "beyond the radius")
	}

	// Regression: the shadow's textures are made when it is first shown; one hidden at first
	// must still draw once it shows.
	function test_shadowShownLater() {
		const scene = createTemporaryObject(shadowScene, testCase)
		scene.shadow.shadowBlur = 0
		scene.shadow.shadowVerticalOffset = 10
		scene.shadow.visible = false
		compareColour(grabbed(scene), [100, 125], [255, 255, 255], 8, "hidden")
		scene.shadow.visible = true
		compareColour(grabbed(scene), [100, 125], [0, 0, 0], 12, "shown")
	}

	function test_tint_data() {
		return [
			{ tag: "opaque colour", colour: "blue", centre: [0, 0, 255] },
			{ tag: "half-transparent colour", colour: "#800000ff", centre: [127, 0, 128] }
		]
	}

	// The hidden source painted in the colour, its alpha kept: the disc's corner stays background.
	function test_tint(data) {
		const scene = createTemporaryObject(tintScene, testCase)
		scene.effect.color = data.colour
		const image = grabbed(scene)
		compareColour(image, [100, 100], data.centre, 12, "centre")
		compareColour(image, [82, 82], [255, 255, 255], 8, "corner")
	}

	function test_mask_data() {
		return [
			{ tag: "mask", invert: false, left: [255, 0, 0], right: [255, 255, 255] },
			{ tag: "inverted", invert: true, left: [255, 255, 255], right: [255, 0, 0] }
		]
	}

	function test_mask(data) {
		const scene = createTemporaryObject(maskScene, testCase)
		scene.effect.invert = data.invert
		const image = grabbed(scene)
		compareColour(image, [90, 100], data.left, 8, "left half")
		compareColour(image, [110, 100], data.right, 8, "right half")
	}

	// The picture fills the circle; its square corners are cut away.
	function test_avatarRoundMask() {
		const scene = createTemporaryObject(avatarScene, testCase)
		scene.avatar.computedAvatarUri = TestProbe.writePicture("round-mask.png", "red", 60, 60)
		tryVerify(() => scene.avatar.item && findChild(scene.avatar.item, "picture")
				  && findChild(scene.avatar.item, "picture").status === Image.Ready)
		const image = grabbed(scene)
		compareColour(image, [100, 100], [255, 0, 0], 8, "centre")
		compareColour(image, [100, 75], [255, 0, 0], 8, "inside the top edge")
		for (const corner of [[72, 72], [127, 72], [72, 127], [127, 127]])
			compareColour(image, corner, [255, 255, 255], 8, "corner")
	}
}
