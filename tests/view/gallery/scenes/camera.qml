import QtQuick
import Kestrova
import OrvelleTest

// Video items as the call tiles use them: the camera preview, whose renderer (from the stand-in
// core, filled with one colour here) is ready, and an item without a source, which draws the
// empty dummy under its placeholder and asks for a new renderer a second later. The frame
// counter reads out in the corner as the windows show it.
Rectangle {
	id: scene
	width: 760
	height: 330
	color: DefaultStyle.grey_0

	property bool newRendererRequested: false

	function prepare(test) {
		return () => preview.isReady && scene.newRendererRequested
	}

	Component.onCompleted: TestProbe.useFilledVideoRenderers("#4053C8")
	Component.onDestruction: TestProbe.useFilledVideoRenderers("")

	component Tile: Rectangle {
		id: tile
		property alias camera: camera
		property string title
		property string qmlName
		property bool isPreview
		signal newRendererRequested
		width: 320
		height: 240
		radius: 15
		clip: true
		color: DefaultStyle.main2_900
		CameraGui {
			id: camera
			anchors.fill: parent
			qmlName: tile.qmlName
			isPreview: tile.isPreview
			onRequestNewRenderer: tile.newRendererRequested()
		}
		Text {
			anchors.centerIn: parent
			visible: !camera.isReady
			color: DefaultStyle.grey_0
			text: "No video"
		}
		Text {
			anchors.top: parent.bottom
			anchors.topMargin: 8
			text: parent.title
		}
	}

	Row {
		x: 40
		y: 50
		spacing: 40
		Tile {
			id: previewTile
			title: "Preview (ready: " + camera.isReady + ")"
			qmlName: "gallery-preview"
			isPreview: true
		}
		Tile {
			title: "No source (ready: " + camera.isReady + ")"
			qmlName: "gallery-none"
			onNewRendererRequested: scene.newRendererRequested = true
		}
	}
	property alias preview: previewTile.camera

	FPSCounter {
		id: fpsCounter
		anchors.top: parent.top
		anchors.left: parent.left
		height: 30
		width: fpsText.implicitWidth
		Text {
			id: fpsText
			font.bold: true
			font.italic: true
			font.pixelSize: 14
			color: fpsCounter.fps < 30 ? DefaultStyle.danger_500_main : DefaultStyle.main2_900
			text: fpsCounter.fps + " FPS"
		}
	}
}
