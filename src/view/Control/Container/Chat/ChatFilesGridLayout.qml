import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The files of a message as a grid of square tiles, with as few rows as the width allows and,
// among those, as few empty cells as can be (1→1, 2→2, 3→3, 4→2, more→3 columns in a bubble).
GridLayout {
	id: mainItem

	property var proxyModel
	property int itemCount: repeater.count
	property int itemWidth: Utils.getSizeWithScreenRatio(95)
	property real maxWidth: Utils.getSizeWithScreenRatio(315)
	property int optimalColumns: bestColumns(itemCount, maxWidth, itemWidth)

	// Ties in rows and empty cells keep the wider grid (met first).
	function bestColumns(count, width, cell) {
		const widest = cell > 0 ? Math.floor(width / cell) : 0
		let best = 1
		let bestRows = Infinity
		let bestEmpty = Infinity
		for (let columns = widest; columns >= 1; --columns) {
			const rows = Math.ceil(count / columns)
			const empty = columns * rows - count
			if (rows < bestRows || (rows === bestRows && empty < bestEmpty)) {
				best = columns
				bestRows = rows
				bestEmpty = empty
			}
		}
		return best
	}

	columns: optimalColumns

	Repeater {
		id: repeater
		model: mainItem.proxyModel
		delegate: FileView {
			// One role: the row's handle is modelData.
			contentGui: modelData
			visible: !!modelData && !!modelData.core
			Layout.preferredWidth: mainItem.itemWidth
			Layout.preferredHeight: mainItem.itemWidth
			width: mainItem.itemWidth
			height: mainItem.itemWidth
		}
	}
}
