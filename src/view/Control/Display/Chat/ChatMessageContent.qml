import QtQuick
import QtQuick.Layouts
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The contents of one message, by kind: voice messages, meeting invitations, a lone picture,
// animation or video as a large preview (else every file as a tile of the grid), then the texts.
ColumnLayout {
	id: mainItem

	property var chatMessageGui: null
	property string searchedTextPart: ""
	property int maxWidth: Utils.getSizeWithScreenRatio(300)
	property string selectedText: ""
	readonly property bool isOnlyEmojis: messagesTextsList.isOnlyEmojis && messagesVoicesList.count === 0
		&& conferenceList.count === 0 && !singleImageFile.visible && !singleAnimatedImageFile.visible
		&& !singleVideoFile.visible && !messageFilesList.visible
	property ChatMessageContentProxy filescontentProxy: ChatMessageContentProxy {
		filterType: ChatMessageContentProxy.FilterContentType.File
		chatMessageGui: mainItem.chatMessageGui
	}
	// The one file of the message, read again whenever the file count changes.
	readonly property int fileCount: filescontentProxy.count
	readonly property var singleFile: fileCount === 1 ? filescontentProxy.getChatMessageContentAtIndex(0) : null
	readonly property string singleFilePath: singleFile && singleFile.core ? singleFile.core.filePath : ""

	signal mouseEvent(var event)
	signal endOfVoiceRecordingReached()
	signal requestAutoPlayVoiceRecording()

	spacing: Utils.getSizeWithScreenRatio(5)

	onRequestAutoPlayVoiceRecording: {
		for (let i = 0; i < messagesVoicesList.count; ++i) {
			const voice = messagesVoicesList.itemAt(i)
			if (voice)
				voice.requestPlaying()
		}
	}

	Repeater {
		id: messagesVoicesList
		objectName: "messagesVoicesList"
		visible: count > 0
		model: ChatMessageContentProxy {
			filterType: ChatMessageContentProxy.FilterContentType.Voice
			chatMessageGui: mainItem.chatMessageGui
		}
		delegate: ChatAudioContent {
			chatMessageContentGui: modelData
			width: Utils.getSizeWithScreenRatio(269)
			height: Utils.getSizeWithScreenRatio(48)
			Layout.preferredWidth: width
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(48)
			onEndOfFileReached: mainItem.endOfVoiceRecordingReached()
		}
	}
	Repeater {
		id: conferenceList
		objectName: "conferenceList"
		visible: count > 0
		model: ChatMessageContentProxy {
			filterType: ChatMessageContentProxy.FilterContentType.Conference
			chatMessageGui: mainItem.chatMessageGui
		}
		delegate: ChatMessageInvitationBubble {
			conferenceInfoGui: modelData && modelData.core ? modelData.core.conferenceInfo : null
			unconfirmedSender: modelData && modelData.core && modelData.core.unconfirmedSender || ""
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(490)
			onMouseEvent: event => mainItem.mouseEvent(event)
		}
	}
	ImageFileView {
		id: singleImageFile
		objectName: "singleImageFile"
		contentGui: mainItem.singleFile
		visible: mainItem.fileCount === 1 && source !== "" && UtilsCpp.isImage(mainItem.singleFilePath)
		cache: false
		Layout.fillWidth: true
		Layout.alignment: Qt.AlignHCenter
		Layout.preferredWidth: Math.min(implicitWidth, mainItem.maxWidth)
		// The picture's proportions at the width given (its painted height would follow the
		// height it is given, and stay 0).
		Layout.preferredHeight: visible && implicitWidth > 0 ? Math.round(width * implicitHeight / implicitWidth) : 0
	}
	AnimatedImageFileView {
		id: singleAnimatedImageFile
		objectName: "singleAnimatedImageFile"
		property real sourceW: 0
		property real sourceH: 0
		contentGui: mainItem.singleFile
		visible: mainItem.fileCount === 1 && source !== "" && UtilsCpp.isAnimatedImage(mainItem.singleFilePath)
		cache: false
		Layout.fillWidth: true
		Layout.alignment: Qt.AlignHCenter
		Layout.preferredWidth: Math.min(implicitWidth, mainItem.maxWidth)
		Layout.preferredHeight: visible && implicitWidth > 0 ? Math.round(width * implicitHeight / implicitWidth) : 0
		// Never decoded wider than the column, in the file's proportions.
		onStatusChanged: {
			if (status !== Image.Ready)
				return
			if (sourceW === 0) {
				sourceW = sourceSize.width
				sourceH = sourceSize.height
			}
			if (sourceW <= 0)
				return
			const width = Math.min(sourceW, mainItem.maxWidth)
			sourceSize.width = width
			sourceSize.height = Math.round(width / sourceW * sourceH)
		}
	}
	VideoFileView {
		id: singleVideoFile
		objectName: "singleVideoFile"
		contentGui: mainItem.singleFile
		visible: mainItem.fileCount === 1 && UtilsCpp.isVideo(mainItem.singleFilePath)
		Layout.fillWidth: true
		Layout.alignment: Qt.AlignHCenter
		Layout.preferredWidth: Math.min(Utils.getSizeWithScreenRatio(285), mainItem.maxWidth)
		Layout.preferredHeight: visible ? Math.min(Utils.getSizeWithScreenRatio(285), mainItem.maxWidth) : 0
	}
	ChatFilesGridLayout {
		id: messageFilesList
		objectName: "messageFilesList"
		visible: mainItem.fileCount > 0 && !singleImageFile.visible && !singleAnimatedImageFile.visible
			&& !singleVideoFile.visible
		proxyModel: visible ? mainItem.filescontentProxy : null
		maxWidth: Utils.getSizeWithScreenRatio(345)
		Layout.fillWidth: true
		Layout.fillHeight: true
	}
	Repeater {
		id: messagesTextsList
		objectName: "messagesTextsList"
		readonly property bool isOnlyEmojis: count === 1 && !!itemAt(0) && itemAt(0).isOnlyEmojis
		visible: count > 0
		model: ChatMessageContentProxy {
			filterType: ChatMessageContentProxy.FilterContentType.Text
			chatMessageGui: mainItem.chatMessageGui
		}
		delegate: ChatTextContent {
			contentGui: modelData
			searchedTextPart: mainItem.searchedTextPart
			Layout.preferredWidth: Math.min(mainItem.maxWidth, implicitWidth)
			Layout.preferredHeight: visible ? contentHeight : 0
			onLastTextSelectedChanged: mainItem.selectedText = selectedText
		}
	}
}
