import QtQuick
import Kestrova
import OrvelleTest

// The meetings page over meetings of the runner's core: this month's section with today's
// meetings and a later one, and the details of the selected meeting (date line, time zone,
// organizer, participants, Join).
Rectangle {
	id: scene

	function day(offset, hours, minutes) {
		const date = new Date()
		date.setDate(date.getDate() + offset)
		date.setHours(hours, minutes, 0, 0)
		return date
	}

	function prepare(test) {
		TestProbe.setCoreStarted(true)
		TestProbe.addRegisteredAccount("sip:me@example.org")
		TestProbe.clearMeetings()
		TestProbe.addMeeting({ subject: "Design critique", start: day(0, 23, 0), minutes: 45,
								 participant: "sip:alice@example.org" })
		TestProbe.addMeeting({ subject: "Quarterly planning", start: day(2, 9, 30), minutes: 90,
								 participant: "sip:bob@example.org" })
		loader.active = true
		return () => {
			const page = loader.item
			if (!page)
				return false
			const list = page.leftPanelStackView.currentItem.meetingList
			return !list.loading && list.count === 2 && page.rightCurrentName === "meetingDetail"
		}
	}

	width: 1200
	height: 760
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
