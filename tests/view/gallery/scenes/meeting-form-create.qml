import QtQuick
import Kestrova
import OrvelleTest

// The meetings page's create view filled in: title, day and hours with the duration, the time
// zone box once the zone list has arrived, a description and two participants.
Rectangle {
	id: scene

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.clearMeetings()
		loader.active = true
		const page = loader.item
		const start = new Date()
		start.setDate(start.getDate() + 1)
		start.setHours(10, 0, 0, 0)
		page.createPreFilledMeeting("Product roadmap review", ["sip:alice@example.org", "sip:bob@example.org"])
		const view = page.leftPanelStackView.currentItem
		view.conferenceInfo.description = "Walk through the next two quarters and agree on priorities."
		view.form.descriptionArea.text = view.conferenceInfo.description
		view.form.dayBox.calendar.selectedDate = start
		view.form.startTimeBox.select(start)
		return () => view.form.timeZoneBox.visible && !page.leftPanelStackView.busy
	}

	width: 1200
	height: 860
	color: DefaultStyle.grey_0

	Component.onDestruction: {
		TestProbe.clearMeetings()
		TestProbe.clearTelephony()
		TestProbe.setCoreStarted(false)
	}

	Loader {
		id: loader
		anchors.fill: parent
		active: false
		sourceComponent: MeetingPage {}
	}
}
