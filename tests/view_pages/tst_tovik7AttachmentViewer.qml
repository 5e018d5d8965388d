import QtQuick
import QtTest
import OrvelleTest
import QtMultimedia
import Kestrova

// The attachment viewer and the forward dialog of the messaging page over the recording service:
// what each kind shows, stepping, opening and saving only through the service, and choosing where
// forwarded messages go. The player is a recording stand-in here; real playback runs in
// view_audio/, beside its own sound server.
TestCase {
	id: testCase
	name: "Tovik7AttachmentViewer"
	when: windowShown
	visible: true
	width: 1200
	height: 860

	readonly property var media: [
		{ kind: "image", name: "plan.png", url: "https://files.example/plan.png", image: "qrc:/data/image/orvelle-mark.png", originalUrl: "https://files.example/plan.png?sig=1" },
		{ kind: "video", name: "clip.mp4", url: "https://files.example/clip.mp4", originalUrl: "" },
		{ kind: "audio", name: "Voice-1.m4a", url: "https://files.example/Voice-1.m4a" },
		{ kind: "file", name: "", url: "https://files.example/report.pdf" }
	]

	Component {
		id: pageComponent
		Tovik7MessagingPage {
			width: 1100
			height: 800
		}
	}
	Component {
		id: playerComponent
		QtObject {
			property int playbackState: MediaPlayer.StoppedState
			property int error: MediaPlayer.NoError
			property real duration: 0
			property real position: 0
			property bool seekable: false
			property int stops: 0
			function play() {
				playbackState = MediaPlayer.PlayingState
			}
			function pause() {
				playbackState = MediaPlayer.PausedState
			}
			function stop() {
				++stops
				playbackState = MediaPlayer.StoppedState
			}
		}
	}

	function init() {
		Tovik7.reset()
		Tovik7.currentUserId = "me"
		Tovik7.connected = true
		Tovik7.rooms = [{ id: 1, name: "Design review" }, { id: 2, name: "Ops desk" }]
		Tovik7.smsParties = [{ phone: "15550102000" }, { phone: "15550109999" }]
	}
	function cleanup() {
		Tovik7.reset()
	}
	function make(sms) {
		const page = createTemporaryObject(pageComponent, testCase, { sms: !!sms })
		if (sms)
			page.selectSms("5550102000")
		else
			page.selectRoom(1, "Design review")
		// The page makes its viewer at the first opening, which makes a real player: the stand-in
		// goes in as the viewer is made, before that.
		page.attachmentViewerChanged.connect(() => {
			if (page.attachmentViewer && !page.attachmentViewer.player)
				page.attachmentViewer.player = createTemporaryObject(playerComponent, testCase)
		})
		waitForRendering(page, TestProbe.waitLimit(5000))
		return page
	}
	function view(page, items, index) {
		page.previewAttachments(items, index)
		const viewer = page.attachmentViewer
		tryVerify(() => viewer.opened, TestProbe.waitLimit(5000))
		waitForRendering(viewer.contentItem, TestProbe.waitLimit(5000))
		return viewer
	}
	function part(viewer, name) {
		return findChild(viewer.contentItem, name)
	}

	function test_kinds_data() {
		return [
			{ tag: "image", index: 0, image: true, video: false, row: false, message: "" },
			{ tag: "video", index: 1, image: false, video: true, row: true, message: "" },
			{ tag: "audio", index: 2, image: false, video: false, row: true, message: "Voice & audio\nVoice-1.m4a" },
			{ tag: "file", index: 3, image: false, video: false, row: false, message: "Open this attachment in your default app." },
			{ tag: "none", index: 4, image: false, video: false, row: false, message: "" },
			{ tag: "video that fails", index: 1, failed: true, image: false, video: true, row: true,
				message: "This media could not be played. Open the file to try your default app." }
		]
	}
	function test_kinds(data) {
		const page = make()
		const viewer = view(page, media.concat([{}]), data.index)
		if (data.failed)
			viewer.player.error = MediaPlayer.ResourceError
		// A picture comes from the description's image source, never straight from its link.
		compare(String(part(viewer, "tovik7FullImagePreview").source), data.image ? "qrc:/data/image/orvelle-mark.png" : "")
		compare(part(viewer, "tovik7AttachmentVideo").visible, data.video)
		compare(part(viewer, "tovik7AttachmentPlayerRow").visible, data.row)
		const message = part(viewer, "tovik7AttachmentMessage")
		compare(message.visible, data.message !== "")
		if (data.message !== "")
			compare([message.text, message.textFormat], [data.message, Text.PlainText])
	}

	// Stepping stops the player and clears the status; the counter and the buttons follow.
	function test_stepping() {
		const page = make()
		const viewer = view(page, media.slice(0, 3), 0)
		compare(viewer.title, "plan.png")
		compare(part(viewer, "tovik7PreviewCounter").text, "1 / 3")
		verify(!part(viewer, "tovik7PreviewPrevious").enabled)
		mouseClick(part(viewer, "tovik7PreviewNext"))
		mouseClick(part(viewer, "tovik7PlayAttachment"))
		compare(part(viewer, "tovik7PlayAttachment").text, "Pause")
		Tovik7.attachmentStatus = "Saved."
		const stops = viewer.player.stops
		mouseClick(part(viewer, "tovik7PreviewNext"))
		compare(viewer.player.stops, stops + 1)
		compare(viewer.player.playbackState, MediaPlayer.StoppedState)
		compare(Tovik7.attachmentStatus, "")
		compare(part(viewer, "tovik7PreviewCounter").text, "3 / 3")
		verify(!part(viewer, "tovik7PreviewNext").enabled)
		verify(part(viewer, "tovik7PreviewPrevious").enabled)
		compare(part(viewer, "tovik7AttachmentTime").text, "0:00 / 0:00")
		viewer.player.duration = 75000
		compare(part(viewer, "tovik7AttachmentTime").text, "0:00 / 1:15")
		page.previewAttachments([media[3]], 0)
		compare(viewer.title, "Attachment preview")
	}

	// Open and Save go to the service with the full address; its proposal opens the save dialog
	// only while the viewer is open.
	function test_openAndSave() {
		const page = make()
		const viewer = view(page, media, 0)
		mouseClick(part(viewer, "tovik7OpenAttachment"))
		compare(Tovik7.last("openAttachment"), ["https://files.example/plan.png?sig=1"])
		mouseClick(part(viewer, "tovik7SaveAttachment"))
		compare(Tovik7.last("requestAttachmentSave"), ["https://files.example/plan.png?sig=1"])
		verify(!findChild(page, "tovik7SaveAttachmentDialog"), "made by the first proposal")
		Tovik7.attachmentSaveReady("https://files.example/plan.png?sig=1", "file:///tmp/plan.png")
		const save = findChild(page, "tovik7SaveAttachmentDialog")
		compare(String(save.sourceFile), "https://files.example/plan.png?sig=1")
		// Without a desktop the dialog keeps only its folder; the proposal goes to it as well.
		compare([String(save.folder), String(save.suggestedFile)], ["file:///tmp", "file:///tmp/plan.png"])
		save.close()
		save.accepted()
		compare(Tovik7.last("saveAttachment"), ["https://files.example/plan.png?sig=1", String(save.file), false])
		Tovik7.attachmentBusy = true
		verify(!part(viewer, "tovik7OpenAttachment").enabled)
		verify(!part(viewer, "tovik7SaveAttachment").enabled)
		viewer.close()
		tryVerify(() => !viewer.visible, TestProbe.waitLimit(5000))
		Tovik7.attachmentSaveReady("https://files.example/other.png", "file:///home/me/other.png")
		compare(String(save.sourceFile), "https://files.example/plan.png?sig=1", "ignored while closed")
	}

	// The forward dialog: filters by name or number as stored, a typed number from three digits,
	// and a refusal that keeps it open with the search and tab.
	function test_forward() {
		const page = make()
		page.messageAction({ id: "m1", msg: "Hello" }, "forward")
		const dialog = page.forwardDialog
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		const search = findChild(dialog.contentItem, "tovik7ForwardSearch")
		const list = findChild(dialog.contentItem, "tovik7ForwardList")
		const byNumber = findChild(dialog.contentItem, "tovik7ForwardToNumber")
		search.text = "OPS"
		compare(dialog.destinations.map(entry => entry.label), ["Ops desk"])
		search.text = "123"
		verify(!byNumber.visible, "never on the team tab")
		mouseClick(findChild(dialog.contentItem, "tovik7ForwardSmsTab"))
		search.text = "9999"
		compare(dialog.destinations.map(entry => entry.target), ["15550109999"])
		search.text = "(555)"
		compare(dialog.destinations, [])
		search.text = "12"
		verify(!byNumber.visible)
		search.text = "1-2-3"
		verify(byNumber.visible)
		dialog.notice = "Select messages with no more than five attachments."
		verify(findChild(dialog.contentItem, "tovik7ForwardNotice").visible)
		verify(dialog.visible)
		dialog.close()
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
		dialog.open()
		tryVerify(() => dialog.opened, TestProbe.waitLimit(5000))
		compare([dialog.notice, search.text, dialog.sms], ["", "", true])
		// A party of the SMS tab: the page opens it and the dialog closes.
		waitForRendering(dialog.contentItem, TestProbe.waitLimit(5000))
		mouseClick(findChild(dialog.contentItem, "tovik7ForwardDestination-1"))
		compare(Tovik7.last("openSms"), ["15550109999"])
		tryVerify(() => !dialog.visible, TestProbe.waitLimit(5000))
	}
}
