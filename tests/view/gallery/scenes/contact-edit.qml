import QtQuick
import Kestrova
import OrvelleTest

// The new-contact form after Create with nothing typed: the first-name field's error.
Rectangle {
	id: scene

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		loader.active = true
		return () => {
			const page = loader.item
			if (!page || page.contactList.loading)
				return false
			const form = page.rightPanelStackView.currentItem
			if (!form) {
				page.createContact("", "")
				return false
			}
			if (form.firstNameBlock.errorMessage.length === 0) {
				if (!form.saveTimer.running)
					form.save()
				return false
			}
			return true
		}
	}

	Component.onDestruction: TestProbe.setCoreStarted(false)

	width: 1500
	height: 1000
	color: DefaultStyle.grey_0

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: ContactPage {}
	}
}
