import QtQuick
import Kestrova

// Stands in for a ChatMessageContentGui: `core` holds the members of ChatMessageContentCore the
// file and media views use; its requests (download, cancel, open) are recorded on this object.
Recorder {
	id: content

	property QtObject core: QtObject {
		signal msgStateChanged(int state)

		property string name: "report.pdf"
		property string filePath: ""
		property url thumbnail: ""
		property bool wasDownloaded: false
		property real fileSize: 0
		property real fileOffset: 0

		function lDownloadFile() { content.record("lDownloadFile", []) }
		function lCancelDownloadFile() { content.record("lCancelDownloadFile", []) }
		function lOpenFile(showDirectory) {
			content.record("lOpenFile", [showDirectory === undefined ? false : showDirectory])
		}
	}
}
