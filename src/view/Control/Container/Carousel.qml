import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Slides shown one at a time, with a row of dots below them: a click on a dot jumps to its slide,
// and the slide that becomes current fades in while sliding in from the side it comes from.
// `itemsCount` is given apart from `itemsList` because a Repeater handed over as a slide source
// is itself one of the stack's children.
ColumnLayout {
	id: mainItem

	required property list<Item> itemsList
	required property int itemsCount
	// Follows the slide stack; writing it does not change the slide, goToSlide() does.
	property int currentIndex: 0
	// The dot of the current slide, or null while the dots do not exist yet.
	property Item currentItem: dots.count > currentIndex && currentIndex >= 0 ? dots.itemAt(currentIndex) : null

	function goToSlide(index) {
		slideStack.previousIndex = slideStack.currentIndex
		slideStack.currentIndex = index
	}

	// The slides in stack order: the stack's children without the Repeaters that make some of them.
	function slides() {
		const found = []
		for (let i = 0; i < slideStack.children.length; ++i) {
			const child = slideStack.children[i]
			if (!(child instanceof Repeater))
				found.push(child)
		}
		return found
	}

	spacing: Utils.getSizeWithScreenRatio(61)

	StackLayout {
		id: slideStack

		property int previousIndex: 0

		Layout.fillWidth: true
		Layout.fillHeight: true
		children: mainItem.itemsList
		currentIndex: 0

		// The stack hides the slide that was shown at once: only the incoming one is animated. Its
		// position is moved by a Translate, as the stack lays out (and resets) the slides' x.
		onCurrentIndexChanged: {
			const slide = mainItem.slides()[currentIndex]
			slideTransition.stop()
			if (slide) {
				if (slide.transform.length === 0)
					slide.transform = [slideShift]
				slideShift.x = 0
				fadeIn.target = slide
				slideIn.from = (currentIndex > previousIndex ? 1 : -1) * slide.width / 3
				slideTransition.start()
			}
			mainItem.currentIndex = currentIndex
		}
	}

	Translate {
		id: slideShift
		objectName: "slideShift"
	}

	ParallelAnimation {
		id: slideTransition
		objectName: "slideTransition"

		NumberAnimation {
			id: fadeIn
			property: "opacity"
			from: 0
			to: 1
			duration: 300
			easing.type: Easing.Linear
		}
		NumberAnimation {
			id: slideIn
			target: slideShift
			property: "x"
			to: 0
			duration: 300
			easing.type: Easing.OutCubic
		}
	}

	// Takes no room in the layout: the dots hang below the carousel's lower edge.
	Item {
		Layout.preferredWidth: 0
		Layout.preferredHeight: 0

		Row {
			spacing: Utils.getSizeWithScreenRatio(7.5)

			Repeater {
				id: dots

				model: mainItem.itemsCount

				Button {
					required property int index

					objectName: "dot" + index
					width: Utils.getSizeWithScreenRatio(8)
					height: Utils.getSizeWithScreenRatio(8)
					padding: 0
					topInset: 0
					bottomInset: 0
					leftInset: 0
					rightInset: 0
					background: Rectangle {
						color: DefaultStyle.main2_200
						radius: Utils.getSizeWithScreenRatio(30)
					}
					onClicked: mainItem.goToSlide(index)
				}
			}
		}

		Rectangle {
			objectName: "pill"
			width: Utils.getSizeWithScreenRatio(13)
			height: Utils.getSizeWithScreenRatio(8)
			radius: Utils.getSizeWithScreenRatio(30)
			color: DefaultStyle.main1_500_main
			x: mainItem.currentItem ? mainItem.currentItem.x + mainItem.currentItem.width / 2 - width / 2 : 0

			Behavior on x {
				NumberAnimation {
					duration: 100
				}
			}
		}
	}
}
