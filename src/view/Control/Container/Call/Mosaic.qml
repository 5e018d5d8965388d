import QtQuick
import QtQuick.Layouts
import QtQml.Models
import Kestrova

// A centred grid of square cells that never scrolls: the rows and columns are chosen so that each
// cell is as large as possible for the number of items and the room there is. The embedder puts
// its items and its cell delegate in `delegateModel`.
ColumnLayout {
	id: mainLayout

	property alias delegateModel: grid.model
	property alias cellWidth: grid.cellWidth
	property alias cellHeight: grid.cellHeight
	property real margins: 10
	property ListModel bufferModels: ListModel {}
	readonly property alias rows: grid.rows
	readonly property alias columns: grid.columns
	readonly property alias itemCount: grid.itemCount
	readonly property alias grid: grid

	// The list under the delegate model.
	function listModel() {
		return grid.model && grid.model.model !== undefined ? grid.model.model : grid.model
	}

	function appendItem(item) {
		listModel().append(item)
	}

	// Appends the item unless one more would change the grid's shape; then it waits in
	// bufferModels until clear().
	function add(item) {
		if (grid.isLayoutWillChanged())
			bufferModels.append(item)
		else
			appendItem(item)
	}

	function tryToAdd(item) {
		if (grid.isLayoutWillChanged())
			return false
		appendItem(item)
		return true
	}

	function remove(index) {
		const list = listModel()
		if (list && list.count > index)
			list.remove(index)
	}

	function get(index) {
		return listModel().get(index)
	}

	function clear() {
		const list = listModel()
		if (list && typeof list.clear === "function") {
			list.clear()
			bufferModels.clear()
		}
	}

	function getBestLayout(itemCount) {
		return grid.getBestLayout(itemCount)
	}

	function updateLayout() {
		grid.updateLayout()
	}

	function isLayoutWillChanged() {
		return grid.isLayoutWillChanged()
	}

	spacing: 0
	onWidthChanged: grid.updateLayout()
	onHeightChanged: grid.updateLayout()

	GridView {
		id: grid

		objectName: "mosaicGrid"
		property int itemCount: model && model.count ? model.count : model && model.length ? model.length : 0
		property int columns: 1
		property int rows: 1
		property real computedWidth: (mainLayout.width - mainLayout.margins) / columns
		property real computedHeight: (mainLayout.height - mainLayout.margins) / rows

		// {rows, columns} giving the largest cells for n items; on equal cells the more even grid,
		// then the pair found first.
		function getBestLayout(n) {
			const availableWidth = mainLayout.width - mainLayout.margins
			const availableHeight = mainLayout.height - mainLayout.margins
			let best = { rows: 1, columns: 1 }
			let bestSize = 0
			for (let r = 1; r <= n; ++r) {
				for (let c = n; c >= 1; --c) {
					if (r * c < n)
						continue
					const size = Math.min(availableWidth / c, availableHeight / r)
					if (size > bestSize
							|| (size === bestSize && Math.abs(r - c) < Math.abs(best.rows - best.columns))) {
						bestSize = size
						best = { rows: r, columns: c }
					}
				}
			}
			return best
		}

		function updateLayout() {
			const best = getBestLayout(itemCount)
			if (rows !== best.rows)
				rows = best.rows
			if (columns !== best.columns)
				columns = best.columns
		}

		function updateCells() {
			const side = Math.max(0, Math.min(computedWidth, computedHeight))
			cellWidth = side
			cellHeight = side
		}

		function isLayoutWillChanged() {
			const best = getBestLayout(itemCount + 1)
			return best.rows !== rows || best.columns !== columns
		}

		Layout.preferredWidth: cellWidth * columns
		Layout.preferredHeight: cellHeight * rows
		Layout.alignment: Qt.AlignCenter
		interactive: false
		boundsBehavior: Flickable.StopAtBounds
		flow: GridView.FlowLeftToRight
		cellWidth: 0
		cellHeight: 0

		onItemCountChanged: updateLayout()
		onCountChanged: updateLayout()
		// Several changes in one turn of the event loop give one update.
		onComputedWidthChanged: Qt.callLater(updateCells)
		onComputedHeightChanged: Qt.callLater(updateCells)
		Component.onCompleted: {
			updateLayout()
			updateCells()
		}
	}
}
