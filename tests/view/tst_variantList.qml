import QtQuick
import QtTest
import Kestrova

TestCase {
	id: testCase
	name: "VariantList"
	width: 200
	height: 300
	when: windowShown

	VariantList {
		id: addresses
		model: [{ "label": "home" }, { "label": "work" }, { "label": "cell" }]
	}

	ListView {
		id: listView
		anchors.fill: parent
		model: addresses
		delegate: Text {
			required property var modelData
			required property int index
			text: modelData.label
			height: 20
		}
	}

	SignalSpy { id: modelSpy; target: addresses; signalName: "modelChanged" }
	SignalSpy { id: countSpy; target: addresses; signalName: "countChanged" }

	function init() {
		addresses.model = [{ "label": "home" }, { "label": "work" }, { "label": "cell" }]
		modelSpy.clear()
		countSpy.clear()
		listView.forceLayout()
	}

	// The list resets as it is destroyed; the spies go first.
	function cleanupTestCase() {
		modelSpy.target = null
		countSpy.target = null
	}

	function labels() {
		const result = []
		for (let i = 0; i < listView.count; ++i)
			result.push(listView.itemAtIndex(i).text)
		return result
	}

	function test_delegatesSeeModelData() {
		compare(listView.count, 3)
		compare(labels(), ["home", "work", "cell"])
		compare(listView.itemAtIndex(1).modelData.label, "work")
		compare(addresses.count, 3)
		compare(addresses.length, 3)
	}

	function test_assigningReplacesEveryRow() {
		addresses.model = addresses.model.concat([{ "label": "office" }])
		listView.forceLayout()
		compare(labels(), ["home", "work", "cell", "office"])
		compare(modelSpy.count, 1)
		compare(countSpy.count, 1)

		addresses.model = []
		compare(listView.count, 0)
		compare(modelSpy.count, 2)
	}

	function test_clearDataEmptiesWithoutNewModel() {
		addresses.clearData()
		compare(listView.count, 0)
		compare(addresses.model.length, 0)
		compare(modelSpy.count, 0)
		compare(countSpy.count, 1)
		verify(!addresses.remove(listView))
	}

	function test_countBindingFollowsChanges() {
		const holder = Qt.createQmlObject(
			'import QtQuick; import Kestrova; Item { property alias list: values; property int rows: values.count; property int length: values.length; VariantList { id: values } }',
			testCase)
		compare(holder.rows, 0)
		holder.list.model = ["a", "b"]
		compare(holder.rows, 2)
		compare(holder.length, 2)
		holder.list.clearData()
		compare(holder.rows, 0)
		holder.destroy()
	}

	function test_repeaterOverPlainValues() {
		const repeater = Qt.createQmlObject(
			'import QtQuick; import Kestrova; Row { property alias repeater: r; Repeater { id: r; model: VariantList { model: [3, 1, 2] } Text { required property var modelData; text: modelData } } }',
			testCase)
		compare(repeater.repeater.count, 3)
		compare(repeater.repeater.itemAt(2).text, "2")
		repeater.destroy()
	}
}
