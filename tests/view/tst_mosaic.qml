import QtQuick
import QtQml.Models
import QtTest
import Kestrova
import OrvelleTest
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "fakes"

TestCase {
	id: testCase
	name: "Mosaic"
	when: windowShown
	visible: true
	width: 1200
	height: 1000

	Component {
		id: mosaicComponent
		Mosaic {
			id: mosaic
			margins: 0
			delegateModel: DelegateModel {
				model: ListModel {}
				delegate: Rectangle {
					width: mosaic.cellWidth
					height: mosaic.cellHeight
					color: "red"
				}
			}
		}
	}
	Component {
		id: gridComponent
		CallGridLayout {
			width: 800
			height: 600
		}
	}
	Component {
		id: fakeCall
		FakeCall {}
	}
	SignalSpy {
		id: cellSpy
		signalName: "cellWidthChanged"
	}

	function cleanup() {
		TestProbe.stopMessageCapture()
	}

	function makeMosaic(width, height, count) {
		const mosaic = createTemporaryObject(mosaicComponent, testCase, { width: width, height: height })
		for (let i = 0; i < count; ++i)
			mosaic.appendItem({ name: "item" + i })
		return mosaic
	}

	function test_bestLayout_data() {
		const wide = [[1, 1], [1, 1], [1, 2], [1, 3], [2, 2], [2, 3], [2, 3], [2, 4], [2, 4], [3, 3], [3, 4]]
		const rows = wide.map((shape, n) => ({ tag: "1000×600, " + n, width: 1000, height: 600, n: n, shape: shape }))
		return rows.concat([
			{ tag: "square, 2 (even grid wins the tie)", width: 600, height: 600, n: 2, shape: [2, 2] },
			{ tag: "square, 4", width: 600, height: 600, n: 4, shape: [2, 2] },
			{ tag: "square, 5", width: 600, height: 600, n: 5, shape: [3, 3] },
			{ tag: "square, 9", width: 600, height: 600, n: 9, shape: [3, 3] },
			{ tag: "portrait, 2", width: 600, height: 1000, n: 2, shape: [2, 1] },
			{ tag: "portrait, 3", width: 600, height: 1000, n: 3, shape: [3, 1] }
		])
	}

	// The shape asked for, and the one the grid takes with that many items.
	function test_bestLayout(data) {
		const mosaic = makeMosaic(data.width, data.height, 0)
		const best = mosaic.getBestLayout(data.n)
		compare([best.rows, best.columns], data.shape)
		for (let i = 0; i < data.n; ++i)
			mosaic.appendItem({ name: "item" + i })
		compare([mosaic.rows, mosaic.columns], data.shape)
	}

	// The margins come off the room first.
	function test_marginsReduceTheRoom() {
		const mosaic = makeMosaic(1010, 610, 10)
		mosaic.margins = 10
		mosaic.updateLayout()
		compare([mosaic.rows, mosaic.columns], [3, 4])
		tryCompare(mosaic, "cellWidth", 200, TestProbe.waitLimit(5000))
	}

	function test_squareCellsCentred_data() {
		return [
			{ tag: "empty", width: 1000, height: 600, n: 0, side: 600, grid: [200, 0, 600, 600] },
			{ tag: "two, landscape", width: 1000, height: 600, n: 2, side: 500, grid: [0, 50, 1000, 500] },
			{ tag: "two, very wide", width: 1200, height: 300, n: 2, side: 300, grid: [300, 0, 600, 300] },
			{ tag: "three, portrait", width: 600, height: 1000, n: 3, side: 333.33, grid: [133.33, 0, 333.33, 1000] }
		]
	}

	function test_squareCellsCentred(data) {
		const mosaic = makeMosaic(data.width, data.height, data.n)
		tryVerify(() => Math.abs(mosaic.cellWidth - data.side) < 0.01, TestProbe.waitLimit(5000))
		compare(mosaic.cellHeight, mosaic.cellWidth)
		const grid = mosaic.grid
		tryVerify(() => Math.abs(grid.x - data.grid[0]) < 0.5 && Math.abs(grid.y - data.grid[1]) < 0.5, TestProbe.waitLimit(5000),
				  "grid at " + grid.x + "," + grid.y)
		verify(Math.abs(grid.width - data.grid[2]) < 0.5, "width " + grid.width)
		verify(Math.abs(grid.height - data.grid[3]) < 0.5, "height " + grid.height)
		verify(!grid.interactive)
	}

	// Width and height changed in one turn give one new cell size, on the next turn.
	function test_oneCellUpdatePerTurn() {
		const mosaic = makeMosaic(1000, 600, 2)
		tryCompare(mosaic, "cellWidth", 500, TestProbe.waitLimit(5000))
		cellSpy.target = mosaic
		cellSpy.clear()
		mosaic.width = 700
		mosaic.height = 1200
		compare(cellSpy.count, 0)
		// Landscape to portrait: 1×2 becomes 2×1.
		compare([mosaic.rows, mosaic.columns], [2, 1])
		tryCompare(mosaic, "cellWidth", 600, TestProbe.waitLimit(5000))
		wait(0)
		compare(cellSpy.count, 1)
	}

	function test_addKeepsTheShape() {
		const mosaic = makeMosaic(1000, 600, 4)
		verify(mosaic.isLayoutWillChanged())
		verify(!mosaic.tryToAdd({ name: "fifth" }))
		compare(mosaic.itemCount, 4)
		mosaic.add({ name: "fifth" })
		compare(mosaic.itemCount, 4)
		compare(mosaic.bufferModels.count, 1)
		mosaic.appendItem({ name: "fifth" })
		compare([mosaic.rows, mosaic.columns], [2, 3])
		// The sixth fits in 2×3.
		verify(!mosaic.isLayoutWillChanged())
		verify(mosaic.tryToAdd({ name: "sixth" }))
		compare(mosaic.get(5).name, "sixth")
		mosaic.clear()
		compare(mosaic.itemCount, 0)
		compare(mosaic.bufferModels.count, 0)
	}

	function test_removeOutsideTheListDoesNothing() {
		const mosaic = makeMosaic(1000, 600, 5)
		mosaic.remove(5)
		compare(mosaic.itemCount, 5)
		mosaic.remove(4)
		compare(mosaic.itemCount, 4)
		compare([mosaic.rows, mosaic.columns], [2, 2])
	}

	// A two-party call shows its remote party in two cells; the tiles go at the end of the call.
	function test_callGridOfATwoPartyCall() {
		const call = createTemporaryObject(fakeCall, testCase)
		call.core.state = KestrovaEnums.CallState.StreamsRunning
		const grid = createTemporaryObject(gridComponent, testCase, { call: call })
		compare(grid.margins, 0)
		compare(grid.participantCount, 2)
		compare([grid.rows, grid.columns], [1, 2])
		tryVerify(() => findChild(grid, "gridTile1") !== null, TestProbe.waitLimit(5000))
		const tiles = [0, 1].map(i => findChild(grid, "gridTile" + i))
		compare(tiles.map(tile => tile.qmlName), ["G_0", "G_1"])
		compare(tiles.map(tile => tile.call), [call, call])
		compare(tiles.map(tile => tile.participantDevice), [null, null])
		compare(tiles.map(tile => tile.displayAll), [false, false])
		// A gap of 10 between the tiles.
		tryCompare(tiles[0], "width", 400 - Utils.getSizeWithScreenRatio(10), TestProbe.waitLimit(5000))
		verify(tiles.every(tile => tile.visible))
		call.core.state = KestrovaEnums.CallState.End
		verify(tiles.every(tile => !tile.visible))
	}

	// Guards the remote party's address written to the log as each grid tile is made.
	function test_callGridLogsNoAddress() {
		const call = createTemporaryObject(fakeCall, testCase)
		call.core.state = KestrovaEnums.CallState.StreamsRunning
		call.core.remoteAddress = "sip:ada-4k2p@example.org"
		TestProbe.startMessageCapture()
		const grid = createTemporaryObject(gridComponent, testCase, { call: call })
		tryVerify(() => findChild(grid, "gridTile1") !== null, TestProbe.waitLimit(5000))
		const lines = TestProbe.capturedMessages()
		TestProbe.stopMessageCapture()
		verify(lines.some(line => line.indexOf("G_1") >= 0), lines.join("\n"))
		for (const line of lines)
			verify(line.indexOf("ada-4k2p") < 0, line)
	}
}
