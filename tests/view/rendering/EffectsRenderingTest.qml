import QtQuick
import QtQuick.Window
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

	// A 100×60 red picture at (50, 70) on black, drawn through the rounding shader of the video
	// tiles.
	Component {
		id: roundScene
		Rectangle {
			width: 200
			height: 200
			color: "black"
			Rectangle {
				id: picture
				x: 50
				y: 70
				width: 100
				height: 60
				color: "red"
			}
			ShaderEffect {
				x: 50
				y: 70
				width: 100
				height: 60
				property var src: ShaderEffectSource {
					sourceItem: picture
					hideSource: true
				}
				property real radius: 15
				property real edgeSoftness: 0.9
				property real shadowSoftness: 0.5
				fragmentShader: "qrc:/data/shaders/roundEffect.frag.qsb"
			}
		}
	}
	// A video tile of the user's camera (a renderer filled in red) on black.
	Component {
		id: tileScene
		Rectangle {
			property alias tile: tile
			width: 200
			height: 200
			color: "black"
			Sticker {
				id: tile
				x: 20
				y: 40
				width: 160
				height: 120
				previewEnabled: true
				videoEnabled: true
				qmlName: "rendering"
			}
		}
	}

	// A tile without a video source in a window of its own: its stand-in renderer asks for a new
	// one after a second, and the tile makes its video item again.
	Component {
		id: tileWindow
		Window {
			property alias tile: tile
			width: 200
			height: 200
			visible: true
			Sticker {
				id: tile
				anchors.fill: parent
				previewEnabled: true
				videoEnabled: true
				qmlName: "closing"
			}
		}
	}

	function smoothstep(edge0, edge1, x) {
		const t = Math.max(0, Math.min(1, (x - edge0) / (edge1 - edge0)))
		return t * t * (3 - 2 * t)
	}

	// What the shader draws at pixel (x, y) of a w×h item showing `colour` over `below` (0…1,
	// black when not given).
	function rounded(x, y, w, h, radius, colour, below) {
		const p = [(x + 0.5) / w * w - w / 2, (y + 0.5) / h * h - h / 2]
		const distance = (b, r) => {
			const q = [Math.max(Math.abs(p[0]) - b[0] + r, 0), Math.max(Math.abs(p[1]) - b[1] + r, 0)]
			return Math.hypot(q[0], q[1]) - r
		}
		const a = Math.max(1 - smoothstep(-0.9, 1.8, distance([w / 2 - 1, h / 2 - 1], radius)), 0)
		const s = 1 - smoothstep(-1, 0.5, distance([w / 2, h / 2], radius))
		const alpha = a * a * (1 - (s - a)) + (s - a)
		return colour.map((c, i) => Math.round(255 * ((c * a) * (1 - (s - a)) + 0.4 * (s - a)
													 + (1 - alpha) * (below ? below[i] : 0))))
	}

	// Corner transparent, rim grey, centre the picture's colour, and the soft edge between.
	function test_roundEffect_data() {
		return [
			{ tag: "corner", at: [0, 0] },
			{ tag: "rim, top middle", at: [50, 0] },
			{ tag: "rim, left middle", at: [0, 30] },
			{ tag: "one pixel in", at: [50, 1] },
			{ tag: "corner arc", at: [4, 4] },
			{ tag: "centre", at: [50, 30] }
		]
	}

	function test_roundEffect(data) {
		const scene = createTemporaryObject(roundScene, testCase)
		const image = grabbed(scene)
		const expected = rounded(data.at[0], data.at[1], 100, 60, 15, [1, 0, 0])
		compareColour(image, [50 + data.at[0], 70 + data.at[1]], expected, 3, data.tag)
	}

	function test_roundEffectLooks() {
		const image = grabbed(createTemporaryObject(roundScene, testCase))
		compareColour(image, [50, 70], [0, 0, 0], 3, "corner")
		compareColour(image, [100, 100], [255, 0, 0], 3, "centre")
		const rim = rgb(image, 100, 70)
		verify(rim[1] > 20 && rim[1] === rim[2] && rim[0] < 160, `grey in the rim: ${rim}`)
	}

	// The tile's video goes through the shader: the camera's colour in the middle, its rounded
	// corner left to what lies below.
	function test_tileVideoIsRounded() {
		TestProbe.useFilledVideoRenderers("red")
		try {
			const scene = createTemporaryObject(tileScene, testCase)
			tryVerify(() => scene.tile.videoShown, TestProbe.waitLimit(5000))
			const image = grabbed(scene)
			compareColour(image, [100, 90], [255, 0, 0], 3, "centre")
			compareColour(image, [20, 40], [0, 0, 0], 12, "corner")
			// The rim lies over the tile's thin light border.
			const border = Qt.color(DefaultStyle.main2_200)
			compareColour(image, [100, 40], rounded(80, 0, 160, 120, scene.tile.radius, [1, 0, 0],
													[border.r, border.g, border.b]), 3, "rim")
		} finally {
			TestProbe.useFilledVideoRenderers("")
		}
	}

	// Windows closed around the moment their tile makes its video item again: what drew the old
	// item (its nodes, its framebuffer) goes with it. The address sanitizer's leak check at exit
	// is what reads this; here the remake itself must have happened.
	function test_videoRemadeAsItsWindowCloses() {
		let remade = 0
		for (let i = 0; i < 8; ++i) {
			const window = tileWindow.createObject(null)
			tryVerify(() => window.tile.videoItem !== null, TestProbe.waitLimit(5000))
			const first = window.tile.videoItem
			// What an item whose source has no renderer yet (a call's video) asks a second later;
			// the window closes before, during or after the remake.
			first.requestNewRenderer()
			wait(i)
			if (i === 7)
				tryVerify(() => window.tile.videoItem !== null && window.tile.videoItem !== first, TestProbe.waitLimit(5000))
			if (window.tile.videoItem !== first)
				++remade
			window.destroy()
			wait(0)
		}
		verify(remade > 0)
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
		waitForRendering(scene, TestProbe.waitLimit(5000))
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
				  && findChild(scene.avatar.item, "picture").status === Image.Ready, TestProbe.waitLimit(5000))
		const image = grabbed(scene)
		compareColour(image, [100, 100], [255, 0, 0], 8, "centre")
		compareColour(image, [100, 75], [255, 0, 0], 8, "inside the top edge")
		for (const corner of [[72, 72], [127, 72], [72, 127], [127, 127]])
			compareColour(image, corner, [255, 255, 255], 8, "corner")
	}
}
