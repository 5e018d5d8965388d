import QtQuick
import Kestrova

// The labelled text row of the settings pages: a TextField bound to one setting under its title,
// and an error line telling why the last validation failed. A row that names no setting validates
// against a private store of its own.
FormItemLayout {
	id: mainItem

	property var title
	property var placeHolder: ""
	property bool useTitleAsPlaceHolder: true
	property string propertyName: "value"
	// The private store: one array per row.
	property var propertyOwner: []
	property var propertyOwnerGui
	property bool canBeEmpty: true
	property bool toValidate: false
	property var isValid: function (text) {
		return true
	}
	// What the error line says when isValid refuses the text; empty for the generic message.
	property string formatErrorMessage: ""
	readonly property var value: {
		const owner = propertyOwnerGui ? propertyOwnerGui.core : propertyOwner
		return owner ? owner[propertyName] : undefined
	}

	property alias text: textField.text
	property alias hidden: textField.hidden
	property alias validator: textField.validator
	property alias customButtonIcon: textField.customButtonIcon
	property alias customCallback: textField.customCallback
	property alias customButtonAccessibleName: textField.customButtonAccessibleName

	// Empties the field; like any change of the text it clears the error line.
	function empty() {
		textField.clear()
	}

	label: title === undefined || title === null ? "" : String(title)
	mandatory: false

	contentItem: TextField {
		id: textField
		implicitWidth: mainItem.parent ? mainItem.parent.width : 0
		placeholderText: mainItem.useTitleAsPlaceHolder ? (mainItem.title ?? "") : (mainItem.placeHolder ?? "")
		// A falsy setting (absent, null, empty, 0, false) shows an empty field.
		initialText: mainItem.value ? String(mainItem.value) : ""
		propertyName: mainItem.propertyName
		propertyOwner: mainItem.propertyOwner
		propertyOwnerGui: mainItem.propertyOwnerGui
		canBeEmpty: mainItem.canBeEmpty
		isValid: mainItem.isValid
		toValidate: mainItem.toValidate
		Accessible.name: mainItem.title ?? ""

		onTextChanged: mainItem.clearErrorText()
		onValidationChecked: valid => {
			if (valid)
				return
			if (!canBeEmpty && empty)
				mainItem.errorMessage = qsTr("textfield_error_message_cannot_be_empty")
			else if (mainItem.formatErrorMessage.length > 0)
				mainItem.errorMessage = mainItem.formatErrorMessage
			else
				mainItem.errorMessage = qsTr("textfield_error_message_unknown_format")
		}
	}
}
