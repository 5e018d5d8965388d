import QtQuick
import QtQuick.Dialogs
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import UtilsCpp

// "Save as" of the service pages: a file dialog over the proposed file, and a question before an
// existing file is replaced. Where the desktop offers no dialog of its own, Qt's file dialog hands
// back an existing file at once without a word; such a choice is saved only once the user says to
// replace it, and Cancel goes back to the file dialog. The page proposes a free name (UtilsCpp's
// proposedSaveFile) and saves on `chosen`, with replace true when the user agreed to replace what
// is there (the save keeps a name taken otherwise). Each showing gets a new file dialog: Qt's own,
// opened again, shows the name last listed in its field while it saves the file it was given.
Item {
	id: mainItem

	// What the page saves (a cached file, a record), kept until a file is chosen or given up.
	property var source: ""
	// A choice is awaited: from the offer until a file is chosen or the user gives up.
	property bool waiting: false
	property string title: ""
	// The file asked about while the question is shown.
	property url existingFile: ""
	// The file the dialog proposed: shown again when the user keeps the existing one.
	property url proposedFile: ""
	// The file dialog being shown, null before the first offer.
	property var files: null
	readonly property bool active: (files !== null && files.visible) || question.visible

	signal chosen(var source, url file, bool replace)

	// A file dialog drawn in the window would outlive the page and keep the window modal.
	Component.onDestruction: close()

	function offer(value, suggestion) {
		source = value;
		waiting = true;
		proposedFile = suggestion;
		showFiles();
	}
	function close() {
		waiting = false;
		source = "";
		if (files)
			files.close();
		question.close();
	}
	function showFiles() {
		// Closed first: a file dialog made here leaves its window open when it goes.
		if (files) {
			files.close();
			files.destroy();
		}
		// The dialog shows the folder of the proposal. Its selectedFile takes only a file that
		// exists, which a free name never is: the name goes into the field of Qt's own dialog as if
		// typed there, and its Save takes it.
		const text = String(proposedFile);
		files = filesComponent.createObject(mainItem, {
			currentFolder: text.slice(0, text.lastIndexOf("/"))
		});
		files.open();
		proposeName(UtilsCpp.getFilename(proposedFile));
	}
	// A desktop's own dialog, which has no such field, shows the folder alone.
	function proposeName(name) {
		const field = nameField(T.Overlay.overlay);
		if (!field)
			return;
		// Edited as typing edits it: an assignment would cut the field from the file the user
		// then picks in the list.
		field.remove(0, field.length);
		field.insert(0, name);
		// What the dialog reads a typed name on.
		field.editingFinished();
		// It then shows its selection's name, cut at a "#" or a "?" (which it reads as an
		// address's): the name stays as proposed, and the save takes it whole.
		if (field.text !== name) {
			field.remove(0, field.length);
			field.insert(0, name);
		}
	}
	function nameField(item) {
		if (!item || !item.visible)
			return null;
		if (item.objectName === "fileNameTextField")
			return item;
		for (let i = 0; i < item.children.length; ++i) {
			const found = nameField(item.children[i]);
			if (found)
				return found;
		}
		return null;
	}
	// Qt's own dialog hands back a typed name as a bare path, not a file URL.
	function choose(selected) {
		const file = UtilsCpp.localFileUrl(selected);
		if (UtilsCpp.saveWouldReplace(file)) {
			existingFile = file;
			question.open();
		} else {
			take(file, false);
		}
	}
	function take(file, replace) {
		const value = source;
		waiting = false;
		source = "";
		chosen(value, file, replace);
	}

	Component {
		id: filesComponent

		FileDialog {
			objectName: mainItem.objectName + "Files"
			title: mainItem.title
			fileMode: FileDialog.SaveFile
			acceptLabel: qsTr("Save")
			onAccepted: mainItem.choose(selectedFile)
			onRejected: {
				mainItem.waiting = false;
				mainItem.source = "";
			}
		}
	}
	Dialog {
		id: question

		// Set by the buttons: a close by Escape or a press outside keeps the file too.
		property bool replacing: false

		objectName: mainItem.objectName + "Replace"
		parent: T.Overlay.overlay
		anchors.centerIn: parent
		width: parent ? Math.min(460, parent.width - 32) : 460
		modal: true
		padding: 20
		closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
		title: qsTr("Replace the existing file?")
		onAboutToShow: replacing = false
		onClosed: {
			if (replacing)
				mainItem.take(mainItem.existingFile, true);
			else if (mainItem.waiting)
				mainItem.showFiles();
			mainItem.existingFile = "";
		}

		T.Overlay.modal: Rectangle {
			color: "#50142B50"
		}
		background: Rectangle {
			color: "white"
			radius: 14
			border.color: "#CBD5E7"
		}
		header: Tovik7ServiceLabel {
			text: question.title
			padding: 20
			bottomPadding: 4
			font.pixelSize: 18
			font.weight: Font.DemiBold
			wrapMode: Text.WordWrap
		}
		contentItem: ColumnLayout {
			spacing: 16

			Tovik7ServiceLabel {
				objectName: mainItem.objectName + "ReplaceText"
				Layout.fillWidth: true
				text: qsTr("A file named “%1” already exists in this folder. Replacing it overwrites its contents.").arg(UtilsCpp.getFilename(mainItem.existingFile))
				color: "#526482"
				wrapMode: Text.Wrap
			}
			RowLayout {
				Layout.alignment: Qt.AlignRight
				spacing: 10

				Tovik7ActionButton {
					objectName: mainItem.objectName + "Keep"
					primary: false
					text: qsTr("Cancel")
					onClicked: question.close()
				}
				Tovik7ActionButton {
					objectName: mainItem.objectName + "ReplaceConfirm"
					text: qsTr("Replace")
					onClicked: {
						question.replacing = true;
						question.close();
					}
				}
			}
		}
	}
}
