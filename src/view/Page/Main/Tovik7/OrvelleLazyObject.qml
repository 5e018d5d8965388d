import QtQuick

// An object made on its first use and kept afterwards: a page offers many dialogs, and a visit
// opens few of them, if any.
QtObject {
	// What to make, and the item it is made under: popups take it as their parent, file dialogs
	// find their window through it.
	default property Component component: null
	property Item owner: null
	// The object once made; null until then, so that whatever only closes it leaves it unmade.
	property QtObject object: null

	// The object, made now if it is not yet.
	function make() {
		if (!object)
			object = component.createObject(owner);
		return object;
	}
}
