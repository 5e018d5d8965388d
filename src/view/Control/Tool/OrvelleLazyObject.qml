import QtQuick

// An object made on its first use and kept afterwards: a page or window offers many dialogs and
// lists, and a visit needs few of them, if any.
QtObject {
	// What to make, and the object it is made under: popups take it as their parent, file dialogs
	// find their window through it.
	default property Component component: null
	property QtObject owner: null
	// The object once made; null until then, so that whatever only closes it leaves it unmade.
	property QtObject object: null

	// The object, made now if it is not yet.
	function make() {
		if (!object)
			object = component.createObject(owner);
		return object;
	}
}
