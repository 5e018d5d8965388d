import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// Draws every scene of scenes/ (one file per scene, its name the picture's) in this window and
// saves it as <ORVELLE_SHOT_DIR>/<scene>.png when that variable is set. A scene is an item with
// its own size; its optional prepare(test) brings it to the state shown (hover, focus, open
// popups) with the test case's functions, and may return a condition (a function) the picture
// waits for. A scene of a whole window names the item to draw in `shotItem` (the window's
// content item). Run by the ctest entries view_xvfb… under a virtual X server, where effects draw,
// which share the scenes between them (the runner's -scenes and -except-scenes).
TestCase {
	id: gallery
	name: "Gallery"
	when: windowShown
	visible: true
	width: 1600
	height: 1000

	function test_scene_data() {
		return TestProbe.sceneFilesIn(Qt.resolvedUrl("scenes")).map(file => ({
				tag: file.replace(/\.qml$/, ""),
				file: file
			}))
	}

	function test_scene(data) {
		const component = Qt.createComponent(Qt.resolvedUrl("scenes/" + data.file))
		compare(component.status, Component.Ready, component.errorString())
		const scene = createTemporaryObject(component, gallery)
		verify(scene, "the scene could not be created")
		verify(scene.width > 0 && scene.height > 0, "a scene gives its own size")
		verify(scene.width <= width && scene.height <= height, "the scene is larger than the gallery")
		const ready = typeof scene.prepare === "function" ? scene.prepare(gallery) : undefined
		if (typeof ready === "function")
			tryVerify(ready, TestProbe.waitLimit(5000), "the scene did not reach its state")
		// Asynchronous loaders (avatars) make their items in slices between frames: the picture
		// waits for them, and no scene leaves one half made when the run ends.
		tryVerify(() => TestProbe.incubatingObjects() === 0, TestProbe.waitLimit(5000), "the scene's loaders did not finish")
		const target = scene.shotItem ? scene.shotItem : scene
		waitForRendering(target, TestProbe.waitLimit(5000))
		// Pictures load in threads: draw once more after they came.
		wait(50)
		const colours = TestProbe.shoot(target, data.tag)
		verify(colours > 1, "the scene drew nothing")
	}
}
