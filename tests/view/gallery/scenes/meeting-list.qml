import QtQuick
import Kestrova
import OrvelleTest

// The meeting list over meetings of the runner's core: this month's and next month's headers,
// week labels, today's filled circle beside two meetings of today (the second one cancelled, in
// red), and later meetings; today's first meeting selected by the jump to today.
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
		TestProbe.addMeeting({ subject: "Daily stand-up", start: day(0, 23, 0), minutes: 30 })
		TestProbe.addMeeting({ subject: "Budget review", start: day(0, 23, 30), cancelled: true })
		TestProbe.addMeeting({ subject: "Design critique", start: day(1, 10, 0) })
		TestProbe.addMeeting({ subject: "Customer call with Calvenmoor", start: day(3, 15, 30), minutes: 45 })
		TestProbe.addMeeting({ subject: "Quarterly planning", start: day(24, 9, 0), minutes: 120 })
		loader.active = true
		let jumped = false
		return () => {
			const list = loader.item
			if (!list || list.loading || list.count !== 5)
				return false
			if (!jumped) {
				list.scrollToCurrentDate()
				jumped = true
			}
			return !!list.selectedConference
		}
	}

	width: 440
	height: 760
	color: DefaultStyle.grey_0

	Component.onDestruction: {
		TestProbe.clearMeetings()
		TestProbe.clearTelephony()
		TestProbe.setCoreStarted(false)
	}

	Loader {
		id: loader
		x: 20
		y: 0
		width: 400
		height: 760
		active: false
		sourceComponent: MeetingListView {}
	}
}
