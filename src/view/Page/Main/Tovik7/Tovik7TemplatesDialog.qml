import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import "Tovik7Messaging.js" as Messaging

// The account's message templates: browse and search the library, use one, create, edit or delete
// one. The service owns every template; the dialog holds only the record being edited and the
// markers that match the service's answers to its own requests. A change of conversation, account
// or visibility forgets both, so that a late answer lands nowhere. Its buttons are the messaging
// pages' own: filled for the main action, white for the others.
Popup {
	id: dialog

	property var service: Tovik7
	property string contextKey: ""
	property bool contextActive: true
	readonly property string accountKey: service ? Messaging.text(service.lineIdentity) + ":" + Messaging.text(service.currentUserId) : ":"
	property string mode: "list"
	property string pendingAction: ""
	property string pendingId: ""
	property string pendingMutation: ""
	property string editId: ""
	property string editRevision: ""
	// A refusal of the dialog's own, shown on the form's error line before the service's.
	property string formError: ""

	readonly property var templates: service && service.messageTemplates ? service.messageTemplates : []
	readonly property bool busy: !!service && service.templateBusy === true
	readonly property bool loading: !!service && service.templatesLoading === true
	readonly property string serviceError: service ? Messaging.text(service.templateError) : ""

	signal chosen(string content)

	function openLibrary() {
		if (!contextActive)
			return;
		cancelPending();
		mode = "list";
		editId = "";
		editRevision = "";
		formError = "";
		search.clear();
		open();
		if (service)
			service.refreshTemplates("");
	}
	function beginCreate() {
		if (busy)
			return;
		cancelPending();
		editId = "";
		editRevision = "";
		formError = "";
		titleField.clear();
		contentField.clear();
		mode = "edit";
		titleField.forceActiveFocus();
	}
	function requestUse(id) {
		requestDetail(id, "use");
	}
	function requestEdit(id) {
		requestDetail(id, "edit");
	}
	function requestDetail(id, action) {
		if (!visible || !contextActive || busy)
			return;
		pendingId = Messaging.text(id);
		pendingAction = action;
		service.loadTemplate(pendingId);
	}
	function saveTemplate() {
		if (!visible || !contextActive || busy)
			return;
		formError = "";
		pendingMutation = "save";
		service.saveTemplate(editId, editRevision, titleField.text, contentField.text);
	}
	// A record loaded without a revision cannot be deleted safely: say so rather than ask.
	function requestDelete() {
		if (busy)
			return;
		if (editRevision === "") {
			formError = "Refresh this template before deleting it.";
			return;
		}
		formError = "";
		deleteConfirm.open();
	}
	function confirmDelete() {
		if (!visible || !contextActive || editId === "" || editRevision === "" || busy)
			return;
		pendingMutation = "delete";
		service.deleteTemplate(editId, editRevision);
	}
	function cancelPending() {
		pendingAction = "";
		pendingId = "";
		pendingMutation = "";
		searchDelay.stop();
	}
	function invalidateContext() {
		cancelPending();
		deleteConfirm.close();
		if (visible)
			close();
		editId = "";
		editRevision = "";
	}
	function backToList() {
		cancelPending();
		formError = "";
		mode = "list";
	}

	objectName: "tovik7TemplatesDialog"
	parent: T.Overlay.overlay
	anchors.centerIn: parent
	width: parent ? Math.min(720, parent.width - 48) : 720
	height: parent ? Math.min(680, parent.height - 48) : 680
	padding: 0
	modal: true
	focus: true
	closePolicy: Popup.CloseOnEscape

	onContextKeyChanged: invalidateContext()
	onAccountKeyChanged: invalidateContext()
	onContextActiveChanged: {
		if (!contextActive)
			invalidateContext();
	}
	onAboutToHide: {
		cancelPending();
		deleteConfirm.close();
	}

	Connections {
		target: dialog.service
		ignoreUnknownSignals: true
		function onTemplateLoaded(value) {
			const record = value || {};
			if (!dialog.visible || !dialog.contextActive || dialog.pendingId === ""
					|| dialog.pendingId !== Messaging.text(record.id))
				return;
			dialog.pendingId = "";
			if (dialog.pendingAction === "use") {
				dialog.pendingAction = "";
				dialog.chosen(Messaging.text(record.content));
				dialog.close();
				return;
			}
			dialog.pendingAction = "";
			dialog.editId = Messaging.text(record.id);
			dialog.editRevision = Messaging.text(record.revision);
			titleField.text = Messaging.text(record.title);
			contentField.text = Messaging.text(record.content);
			dialog.formError = "";
			dialog.mode = "edit";
			titleField.forceActiveFocus();
		}
		function onTemplateSaved(value) {
			if (!dialog.visible || dialog.pendingMutation !== "save")
				return;
			dialog.pendingMutation = "";
			dialog.editId = "";
			dialog.editRevision = "";
			dialog.mode = "list";
		}
		function onTemplateDeleted(id) {
			if (!dialog.visible || dialog.pendingMutation !== "delete" || Messaging.text(id) !== dialog.editId)
				return;
			dialog.pendingMutation = "";
			dialog.editId = "";
			dialog.editRevision = "";
			dialog.mode = "list";
			deleteConfirm.close();
		}
	}

	Timer {
		id: searchDelay
		objectName: "tovik7TemplateSearchDelay"
		interval: 250
		onTriggered: dialog.service.refreshTemplates(search.text)
	}

	T.Overlay.modal: Rectangle {
		color: "#50142B50"
	}
	background: Rectangle {
		color: "#F7F9FD"
		radius: 14
		border.color: "#C8D3E6"
	}

	contentItem: ColumnLayout {
		spacing: 0

		// The header: square lower corners under rounded upper ones.
		Rectangle {
			Layout.fillWidth: true
			Layout.preferredHeight: 68
			color: "#4053C8"
			radius: 14

			Rectangle {
				anchors.left: parent.left
				anchors.right: parent.right
				anchors.bottom: parent.bottom
				height: parent.radius
				color: parent.color
			}
			RowLayout {
				anchors.fill: parent
				anchors.leftMargin: 20
				anchors.rightMargin: 12
				spacing: 8

				HeaderButton {
					objectName: "tovik7TemplateBack"
					visible: dialog.mode === "edit"
					text: "‹"
					font.pixelSize: 30
					Accessible.name: "Back to templates"
					onClicked: dialog.backToList()
				}
				Label {
					objectName: "tovik7TemplatesTitle"
					Layout.fillWidth: true
					text: dialog.mode === "list" ? "Templates" : dialog.editId !== "" ? "Edit template" : "Create template"
					color: "white"
					font.pixelSize: 20
					font.weight: Font.DemiBold
					elide: Text.ElideRight
				}
				HeaderButton {
					objectName: "tovik7TemplateClose"
					text: "×"
					font.pixelSize: 24
					Accessible.name: "Close templates"
					onClicked: dialog.close()
				}
			}
		}

		StackLayout {
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.margins: 20
			currentIndex: dialog.mode === "list" ? 0 : 1

			// The library.
			ColumnLayout {
				spacing: 12

				RowLayout {
					Layout.fillWidth: true
					spacing: 10

					FramedField {
						id: search
						objectName: "tovik7TemplateSearch"
						Layout.fillWidth: true
						placeholderText: "Search templates"
						onTextEdited: searchDelay.restart()
						onAccepted: {
							searchDelay.stop();
							dialog.service.refreshTemplates(text);
						}
					}
					Tovik7ActionButton {
						objectName: "tovik7TemplateCreate"
						text: "Create template"
						enabled: dialog.service && dialog.service.templatesCanCreate === true && !dialog.busy
						onClicked: dialog.beginCreate()
					}
				}
				ErrorLine {
					objectName: "tovik7TemplateListError"
					text: dialog.serviceError
				}
				BusyIndicator {
					Layout.alignment: Qt.AlignHCenter
					visible: running
					running: dialog.loading && dialog.templates.length === 0
				}
				Label {
					objectName: "tovik7TemplateEmpty"
					Layout.fillWidth: true
					Layout.topMargin: 36
					visible: !dialog.loading && dialog.serviceError === "" && dialog.templates.length === 0
					text: search.text.trim() !== "" ? "No templates match your search."
						: "No templates yet. Create one to reuse in any conversation."
					color: "#66738B"
					horizontalAlignment: Text.AlignHCenter
					wrapMode: Text.WordWrap
				}
				ListView {
					id: templateList
					objectName: "tovik7TemplateList"
					Layout.fillWidth: true
					Layout.fillHeight: true
					spacing: 8
					clip: true
					model: dialog.templates
					ScrollBar.vertical: ScrollBar {}

					delegate: Rectangle {
						id: row

						required property var modelData
						required property int index

						objectName: "tovik7TemplateRow-" + index
						width: templateList.width
						height: 94
						color: "white"
						radius: 10
						border.color: "#D7E0EF"

						RowLayout {
							anchors.fill: parent
							anchors.margins: 12
							spacing: 10

							ColumnLayout {
								Layout.fillWidth: true
								spacing: 4

								Label {
									objectName: "tovik7TemplateTitle-" + row.index
									Layout.fillWidth: true
									readonly property string title: Messaging.text(row.modelData.title).trim()
									text: title !== "" ? title : "Untitled"
									textFormat: Text.PlainText
									color: "#142B50"
									font.pixelSize: 15
									font.weight: Font.DemiBold
									maximumLineCount: 1
									elide: Text.ElideRight
								}
								Label {
									objectName: "tovik7TemplatePreview-" + row.index
									Layout.fillWidth: true
									text: Messaging.text(row.modelData.preview)
									textFormat: Text.PlainText
									color: "#66738B"
									font.pixelSize: 12
									wrapMode: Text.WordWrap
									maximumLineCount: 2
									elide: Text.ElideRight
								}
							}
							Tovik7ActionButton {
								objectName: "tovik7TemplateUse"
								text: dialog.busy && dialog.pendingAction === "use" ? "Loading…" : "Use"
								enabled: !dialog.busy
								onClicked: dialog.requestUse(row.modelData.id)
							}
							Tovik7ActionButton {
								objectName: "tovik7TemplateEdit"
								primary: false
								visible: dialog.service && dialog.service.templatesCanUpdate === true
								text: "Edit"
								enabled: !dialog.busy
								onClicked: dialog.requestEdit(row.modelData.id)
							}
						}
					}
				}
				Tovik7ActionButton {
					objectName: "tovik7TemplateMore"
					primary: false
					Layout.alignment: Qt.AlignHCenter
					visible: !!dialog.service && dialog.service.templateHasMore === true
					text: dialog.loading ? "Loading…" : "Load more"
					enabled: !dialog.loading
					onClicked: dialog.service.moreTemplates()
				}
			}

			// The form of a new or an existing template.
			ColumnLayout {
				spacing: 12

				Label {
					text: "Title"
					color: "#142B50"
					font.weight: Font.DemiBold
				}
				FramedField {
					id: titleField
					objectName: "tovik7TemplateTitle"
					Layout.fillWidth: true
					placeholderText: "Template name"
					maximumLength: 255
					enabled: !dialog.busy
				}
				Label {
					text: "Message"
					color: "#142B50"
					font.weight: Font.DemiBold
				}
				ScrollView {
					Layout.fillWidth: true
					Layout.fillHeight: true

					TextArea {
						id: contentField
						objectName: "tovik7TemplateContent"
						textFormat: TextEdit.PlainText
						wrapMode: TextEdit.Wrap
						padding: 10
						placeholderText: "Type your template…"
						placeholderTextColor: "#62738F"
						color: "#142B50"
						selectByMouse: true
						enabled: !dialog.busy
						background: Frame {
							focused: contentField.activeFocus
						}
					}
				}
				Label {
					objectName: "tovik7TemplateCount"
					Layout.fillWidth: true
					text: contentField.length + " characters"
					color: "#66738B"
					font.pixelSize: 11
					horizontalAlignment: Text.AlignRight
				}
				ErrorLine {
					objectName: "tovik7TemplateFormError"
					text: dialog.formError !== "" ? dialog.formError : dialog.serviceError
				}
				RowLayout {
					Layout.fillWidth: true
					spacing: 10

					Tovik7ActionButton {
						objectName: "tovik7TemplateDelete"
						primary: false
						visible: dialog.editId !== "" && !!dialog.service && dialog.service.templatesCanDelete === true
						text: "Delete"
						enabled: !dialog.busy
						onClicked: dialog.requestDelete()
					}
					Item {
						Layout.fillWidth: true
					}
					Tovik7ActionButton {
						objectName: "tovik7TemplateCancel"
						primary: false
						text: "Cancel"
						enabled: !dialog.busy
						onClicked: dialog.backToList()
					}
					Tovik7ActionButton {
						objectName: "tovik7TemplateSave"
						text: dialog.busy ? "Saving…" : "Save"
						enabled: !dialog.busy && titleField.text.trim() !== "" && contentField.text.trim() !== ""
						onClicked: dialog.saveTemplate()
					}
				}
			}
		}
	}

	Dialog {
		id: deleteConfirm
		objectName: "tovik7TemplateDeleteConfirm"
		parent: T.Overlay.overlay
		anchors.centerIn: parent
		width: Math.min(440, dialog.width - 40)
		modal: true
		title: "Delete template?"
		standardButtons: Dialog.Cancel | Dialog.Ok

		Label {
			width: parent ? parent.width : implicitWidth
			padding: 18
			text: "This removes the template from your account on every device."
			color: "#142B50"
			wrapMode: Text.WordWrap
		}
		onAccepted: dialog.confirmDelete()
	}

	// The look shared by the search field, the title field and the message area.
	component Frame: Rectangle {
		property bool focused: false

		color: "white"
		radius: 9
		border.width: focused ? 2 : 1
		border.color: focused ? "#4053C8" : "#C8D3E6"
	}
	component FramedField: TextField {
		id: field

		padding: 10
		color: "#142B50"
		placeholderTextColor: "#62738F"
		selectByMouse: true
		background: Frame {
			focused: field.activeFocus
		}
	}
	component ErrorLine: Label {
		Layout.fillWidth: true
		visible: text !== ""
		textFormat: Text.PlainText
		color: "#A33A3A"
		wrapMode: Text.WordWrap
	}
	component HeaderButton: ToolButton {
		id: headerButton

		hoverEnabled: true
		contentItem: Label {
			text: headerButton.text
			font: headerButton.font
			color: "white"
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
		}
		background: Rectangle {
			implicitWidth: 36
			implicitHeight: 36
			radius: 8
			color: headerButton.hovered ? "#5366D2" : "transparent"
		}
	}
}
