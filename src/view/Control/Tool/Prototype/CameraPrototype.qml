import QtQuick
import QtQuick.Window
import Kestrova
import ConstantsCpp

// The camera item over an avatar; a request for a new renderer makes a fresh camera item.
Window {
	id: mainItem

	width: 800
	height: 400
	visible: true

	Rectangle {
		anchors.centerIn: parent
		width: 200
		height: 300
		color: "gray"

		Avatar {
			anchors.centerIn: parent
			width: 100
			height: 100
			_address: "sip:camera.sample@" + ConstantsCpp.DefaultSipDomain
		}
		Loader {
			id: cameraLoader
			objectName: "cameraLoader"
			anchors.fill: parent
			active: true
			sourceComponent: Rectangle {
				color: "red"

				CameraGui {
					anchors.fill: parent
					visible: isReady
					onVisibleChanged: console.log("Ready?", visible)
					onRequestNewRenderer: {
						console.log("Request new renderer")
						resetTimer.restart()
					}
				}
			}
		}
	}

	Timer {
		id: resetTimer
		interval: 1
		onTriggered: {
			cameraLoader.active = false
			cameraLoader.active = true
		}
	}
}
