import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import "fakes"

// The single-media views of a message: a left press asks once to open the file, a right press
// reaches the bubble beneath, a still picture leaves the animated view empty.
TestCase {
	id: testCase
	name: "MediaFileViews"
	when: windowShown
	visible: true
	width: 400
	height: 300

	Component {
		id: contentComponent
		FakeChatMessageContent {}
	}
	// The bubble beneath: counts the presses that reach it.
	Component {
		id: bubbleComponent
		MouseArea {
			property int presses: 0
			property Component kind
			property var view: loader.item
			width: 200
			height: 150
			acceptedButtons: Qt.LeftButton | Qt.RightButton
			onPressed: ++presses
			Loader {
				id: loader
				anchors.fill: parent
				sourceComponent: parent.kind
			}
		}
	}

	Component {
		id: imageView
		ImageFileView {}
	}
	Component {
		id: animatedView
		AnimatedImageFileView {}
	}
	Component {
		id: videoView
		VideoFileView {}
	}

	function make(kind, core) {
		const content = createTemporaryObject(contentComponent, testCase)
		for (const key in core)
			content.core[key] = core[key]
		const bubble = createTemporaryObject(bubbleComponent, testCase, { kind: ({ ImageFileView: imageView, AnimatedImageFileView: animatedView,
			VideoFileView: videoView })[kind] })
		tryVerify(() => !!bubble.view, TestProbe.waitLimit(5000))
		bubble.view.contentGui = content
		return bubble
	}

	function test_presses_data() {
		return [
			{ tag: "picture", kind: "ImageFileView" },
			{ tag: "animation", kind: "AnimatedImageFileView" },
			{ tag: "video", kind: "VideoFileView" }
		]
	}
	function test_presses(data) {
		const bubble = make(data.kind, { filePath: TestProbe.writeMediaFile("media/anim.gif", "gif") })
		const content = bubble.view.contentGui
		mouseClick(bubble, 100, 75)
		compare(content.names(), ["lOpenFile"])
		compare(content.last("lOpenFile"), [false])
		compare(bubble.presses, 0)
		mousePress(bubble, 100, 75, Qt.RightButton)
		mouseRelease(bubble, 100, 75, Qt.RightButton)
		compare(bubble.presses, 1)
		compare(content.count("lOpenFile"), 1)
	}

	function test_animatedViewSource_data() {
		return [
			{ tag: "animation", kind: "gif", empty: false },
			{ tag: "still picture", kind: "still-gif", empty: true },
			{ tag: "missing file", kind: "", empty: true }
		]
	}
	function test_animatedViewSource(data) {
		const path = data.kind ? TestProbe.writeMediaFile("media/" + data.tag + ".gif", data.kind) : "/nonexistent/a.gif"
		const bubble = make("AnimatedImageFileView", { filePath: path })
		compare(String(bubble.view.source) === "", data.empty)
	}

	// The picture view shows the thumbnail and takes its size from it.
	function test_imageViewSizedByThumbnail() {
		const picture = TestProbe.writeMediaFile("media/thumb.png", "png")
		const bubble = make("ImageFileView", { thumbnail: "file://" + picture })
		const view = bubble.view
		tryCompare(view, "status", Image.Ready, TestProbe.waitLimit(5000))
		compare(view.implicitWidth, 160)
		compare(view.implicitHeight, 120)
		verify(view.autoTransform)
	}
}
