import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp

// The new-call panel of the calls window: places another call, to a contact of the form or to the
// number typed or dialled on the pad (its call key, or Return and Enter in the field).
Control.Control {
	id: newCallBody

	// The calls window this panel belongs to.
	required property var window

	// The number as typed, not as of the search bar's last pause; read before the panel
	// (and the form with it) goes.
	function placeTypedCall() {
		const searchBar = newCallForm.searchBar
		searchBar.flush()
		const address = searchBar.text
		if (address.length === 0)
			return
		window.rightPanel.visible = false
		UtilsCpp.createCall(address)
	}

	objectName: "newCallPanel"
	height: window.rightPanel.contentItemHeight
	padding: 0
	contentItem: NewCallForm {
		id: newCallForm

		objectName: "newCallForm"
		startGroupButtonVisible: false
		displayCurrentCalls: false
		searchBarColor: DefaultStyle.grey_0
		searchBarBorderColor: DefaultStyle.grey_200
		numPadPopup: newCallPad
		onContactClicked: contact => window.startCallWithContact(contact, false, window.rightPanel)
		onSearchAccepted: newCallBody.placeTypedCall()
	}

	NumericPadPopup {
		id: newCallPad

		objectName: "newCallNumericPad"
		parent: window.numericPadContainer
		width: parent ? parent.width : 0
		roundedBottom: true
		visible: false
		onLaunchCall: newCallBody.placeTypedCall()
		Component.onCompleted: window.numericPadContainer.height = height
		onHeightChanged: window.numericPadContainer.height = height
	}

	// The new call has become the shown one.
	Connections {
		target: window
		function onCallChanged() {
			window.rightPanel.visible = false
		}
	}
}
