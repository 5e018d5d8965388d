import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The tile of one file of a chat message: the running animation of a downloaded animated picture,
// the thumbnail of a picture or video on disk, or a card (or a row) with the file's kind, name and
// size. A press cancels a transfer, downloads a file not yet here, or opens it.
Item {
	id: mainItem

	property var contentGui
	readonly property var core: contentGui ? contentGui.core : null
	property string thumbnail: core && core.thumbnail ? String(core.thumbnail) : ""
	property string name: core ? core.name : ""
	property string filePath: core ? core.filePath : ""
	property bool wasDownloaded: core ? core.wasDownloaded : false
	property bool isAnimatedImage: !!core && core.wasDownloaded && UtilsCpp.isAnimatedImage(filePath)
	property bool haveThumbnail: !!core && UtilsCpp.canHaveThumbnail(filePath) && UtilsCpp.fileExists(filePath)
	// Real, not int: sizes above 2 GiB stay positive.
	property real fileSize: core ? Number(core.fileSize) : 0
	property bool isTransferring: false
	property bool isVideo: UtilsCpp.isVideo(filePath)
	property bool isImage: UtilsCpp.isImage(filePath)
	property bool showAsSquare: true
	property string imageSource: !core ? ""
		: UtilsCpp.isImage(filePath) ? AppIcons.fileImage
		: UtilsCpp.isPdf(filePath) ? AppIcons.filePdf
		: UtilsCpp.isText(filePath) ? AppIcons.fileText
		: AppIcons.file
	property int thumbnailFillMode: Image.PreserveAspectCrop
	readonly property int progress: fileSize > 0 && core ? Math.floor(100 * Number(core.fileOffset) / fileSize) : 0

	Connections {
		target: mainItem.core
		enabled: !!mainItem.core
		function onMsgStateChanged(state) {
			mainItem.isTransferring = state === KestrovaEnums.ChatMessageState.StateFileTransferInProgress
				|| state === KestrovaEnums.ChatMessageState.StateInProgress
		}
	}

	Loader {
		id: thumbnailProvider
		objectName: "thumbnailProvider"
		anchors.fill: parent
		sourceComponent: !mainItem.core ? null
			: mainItem.isAnimatedImage ? animatedImage
			: mainItem.haveThumbnail ? thumbnailImage
			: mainItem.showAsSquare ? defaultSquareView
			: defaultView
		states: State {
			name: "hovered"
		}

		HandCursorMouseArea {
			id: mouseArea
			objectName: "fileMouseArea"
			anchors.fill: thumbnailProvider.item
			propagateComposedEvents: true
			onContainsMouseChanged: thumbnailProvider.state = containsMouse ? "hovered" : ""
			onPressed: mouse => {
				mouse.accepted = false
				if (mainItem.isTransferring) {
					mainItem.core.lCancelDownloadFile()
					mouse.accepted = true
				} else if (!mainItem.core.wasDownloaded) {
					mouse.accepted = true
					mainItem.core.lDownloadFile()
				} else if (Utils.pointIsInItem(mouseArea, thumbnailProvider, mouse)) {
					mouse.accepted = true
					mainItem.core.lOpenFile()
				} else if (mainItem.core) {
					mouse.accepted = true
					mainItem.core.lOpenFile(true)
				}
			}
		}
	}

	Component {
		id: animatedImage
		AnimatedImage {
			objectName: "animatedImage"
			source: Utils.getUriFromSystemPath(mainItem.filePath)
			fillMode: Image.PreserveAspectFit
			autoTransform: true
			mipmap: false
			playing: true
		}
	}

	Component {
		id: thumbnailImage
		Item {
			objectName: "thumbnailImage"
			Image {
				objectName: "errorImage"
				anchors.fill: parent
				z: image.z + 1
				source: AppIcons.fileImage
				fillMode: Image.PreserveAspectFit
				sourceSize.width: width
				sourceSize.height: height
				visible: image.status === Image.Error || image.status === Image.Null
			}
			Rectangle {
				objectName: "videoLayer"
				anchors.fill: parent
				color: DefaultStyle.grey_1000
				visible: mainItem.isVideo
				EffectImage {
					anchors.centerIn: parent
					width: Utils.getSizeWithScreenRatio(24)
					height: width
					imageSource: AppIcons.playFill
					colorizationColor: DefaultStyle.main2_0
				}
			}
			Image {
				id: image
				objectName: "image"
				anchors.fill: parent
				source: mainItem.thumbnail
				sourceSize.width: width
				sourceSize.height: height
				autoTransform: true
				mipmap: false
				fillMode: mainItem.thumbnailFillMode
				visible: mainItem.isImage && status !== Image.Loading
			}
			Rectangle {
				objectName: "loadingImageItem"
				anchors.fill: parent
				visible: image.status === Image.Loading
				color: "transparent"
				Rectangle {
					anchors.fill: parent
					color: DefaultStyle.main1_200
					opacity: 0.2
				}
				BusyIndicator {
					anchors.centerIn: parent
					width: Utils.getSizeWithScreenRatio(20)
					height: width
				}
			}
		}
	}

	Component {
		id: defaultSquareView
		Control.Control {
			objectName: "defaultSquareView"
			leftPadding: Utils.getSizeWithScreenRatio(4)
			rightPadding: Utils.getSizeWithScreenRatio(4)
			topPadding: Utils.getSizeWithScreenRatio(23)
			bottomPadding: Utils.getSizeWithScreenRatio(4)
			hoverEnabled: false
			background: Rectangle {
				color: FileViewStyle.extension.background.color
				radius: FileViewStyle.extension.radius
				Rectangle {
					anchors.top: parent.top
					anchors.left: parent.left
					anchors.right: parent.right
					height: Utils.getSizeWithScreenRatio(23)
					color: DefaultStyle.main2_200
					EffectImage {
						objectName: "kindIcon"
						anchors.centerIn: parent
						width: Utils.getSizeWithScreenRatio(14)
						height: width
						imageSource: mainItem.imageSource
						colorizationColor: DefaultStyle.main2_600
					}
				}
			}
			contentItem: Item {
				Text {
					objectName: "fileName"
					anchors.left: parent.left
					anchors.right: parent.right
					anchors.verticalCenter: parent.verticalCenter
					visible: !progressBar.visible
					text: mainItem.name
					font.pixelSize: Typography.f1.pixelSize
					font.weight: Typography.f1l.weight
					wrapMode: Text.WrapAnywhere
					maximumLineCount: 2
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
				}
				Text {
					objectName: "fileSizeText"
					anchors.right: parent.right
					anchors.bottom: parent.bottom
					visible: !progressBar.visible
					text: Utils.formatSize(mainItem.fileSize)
					font.pixelSize: Typography.f1l.pixelSize
					font.weight: Typography.f1l.weight
				}
				RoundProgressBar {
					id: progressBar
					objectName: "progressBar"
					anchors.centerIn: parent
					to: 100
					value: mainItem.progress
					visible: mainItem.isTransferring && value !== 0
				}
				Rectangle {
					objectName: "downloadHint"
					anchors.fill: parent
					visible: downloadIcon.visible
					color: DefaultStyle.grey_0
					opacity: 0.5
				}
				EffectImage {
					id: downloadIcon
					objectName: "downloadIcon"
					anchors.centerIn: parent
					width: Utils.getSizeWithScreenRatio(24)
					height: width
					visible: thumbnailProvider.state === "hovered" && !!mainItem.core && !mainItem.core.wasDownloaded
					imageSource: AppIcons.download
					colorizationColor: DefaultStyle.main2_600
				}
			}
		}
	}

	Component {
		id: defaultView
		Control.Control {
			id: rowView
			objectName: "defaultView"
			rightPadding: Utils.getSizeWithScreenRatio(17)
			background: Rectangle {
				id: bg
				width: rowView.width
				height: rowView.height
				color: DefaultStyle.grey_100
				radius: Utils.getSizeWithScreenRatio(10)
			}
			contentItem: RowLayout {
				spacing: Utils.getSizeWithScreenRatio(16)
				Rectangle {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(58)
					Layout.fillHeight: true
					color: DefaultStyle.main2_200
					radius: Utils.getSizeWithScreenRatio(10)
					Rectangle {
						anchors.right: parent.right
						width: parent.width / 2
						height: parent.height
						color: parent.color
						radius: parent.radius
					}
					EffectImage {
						objectName: "kindIcon"
						anchors.centerIn: parent
						width: Utils.getSizeWithScreenRatio(22)
						height: width
						imageSource: mainItem.imageSource
						colorizationColor: DefaultStyle.main2_600
					}
				}
				ColumnLayout {
					spacing: Utils.getSizeWithScreenRatio(1)
					Layout.fillWidth: true
					Text {
						objectName: "rowName"
						Layout.fillWidth: true
						text: mainItem.name
						elide: Text.ElideRight
						wrapMode: Text.NoWrap
						font.pixelSize: Typography.p2.pixelSize
						font.weight: Typography.p2.weight
					}
					Text {
						objectName: "rowSize"
						Layout.fillWidth: true
						text: mainItem.fileSize.toFixed(0)
						font.pixelSize: Typography.p4.pixelSize
						font.weight: Typography.p4.weight
					}
				}
			}
		}
	}
}
