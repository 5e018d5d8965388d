import QtQuick
import Kestrova

// A list model of the program as the controls see it: one "$modelData" role per row, and
// getAt(row) for the row's value (undefined outside the rows), like the sorting and paging proxies.
VariantList {
	function getAt(index) {
		return index >= 0 && index < model.length ? model[index] : undefined
	}
}
