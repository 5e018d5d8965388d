import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// A combo box bound to the property `propertyName` of its owner (`propertyOwnerGui.core` when
// given, else `propertyOwner`): it shows the entry equal to the owner's value and writes the
// chosen entry back on the user's choice only. After each choice the index follows the owner
// again, so an undo or a refreshed list selects the right entry.
ComboBox {
	id: mainItem

	property string propertyName
	property var propertyOwner
	property var propertyOwnerGui
	property alias entries: mainItem.model

	function owner() {
		return propertyOwnerGui ? propertyOwnerGui.core : propertyOwner
	}

	// −1 when no entry equals the owner's value, or without owner or value.
	function indexForCurrentValue() {
		// Read first, so that a new list always re-selects (the base control would pick row 0).
		const list = entries
		const o = owner()
		const value = o ? o[propertyName] : undefined
		if (value === undefined || value === null)
			return -1
		return Utils.findIndex(list, entry => Utils.equalObject(entry, value))
	}

	Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
	oneLine: true
	currentIndex: indexForCurrentValue()

	onActivated: {
		const o = owner()
		if (o && currentIndex >= 0 && currentValue !== undefined)
			o[propertyName] = currentValue
		currentIndex = Qt.binding(() => indexForCurrentValue())
	}
}
