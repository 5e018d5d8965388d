import QtQuick
import QtTest
import Kestrova
import OrvelleTest
import UtilsCpp
import "fakes"

// The avatar: which subject it shows, the letters or icon of the name, the picture, the trust
// ring and the presence dot.
TestCase {
	id: testCase
	name: "Avatar"
	when: windowShown
	visible: true
	width: 400
	height: 400

	Component {
		id: avatarComponent
		Avatar {
			width: 120
			height: 120
		}
	}
	Component {
		id: avatarListComponent
		ListView {
			width: 300
			height: 2000
			model: 0
			delegate: Avatar {
				required property int index
				width: 45
				height: 45
				_address: "sip:row" + index + "@example.org"
				displayNameVal: "Row " + index
			}
		}
	}
	Component {
		id: friendComponent
		FakeFriend {}
	}
	Component {
		id: accountComponent
		FakeAccount {}
	}
	Component {
		id: callComponent
		FakeCall {}
	}

	function cleanup() {
		TestProbe.setCoreStarted(false)
		TestProbe.clearContacts()
	}

	// A fake of that kind with the core members given.
	function fake(component, members) {
		const object = createTemporaryObject(component, testCase)
		for (const key in members)
			object.core[key] = members[key]
		return object
	}

	function makeAvatar(properties) {
		const avatar = createTemporaryObject(avatarComponent, testCase, properties || {})
		tryCompare(avatar, "status", Loader.Ready, TestProbe.waitLimit(5000))
		return avatar
	}

	function view(avatar) {
		return findChild(avatar.item, "stackView").currentItem
	}

	// Guards the warning "Object or context destroyed during incubation" at every rebuild of a
	// list of avatars: the rows of the old list went while their avatars were still being made.
	function test_listRebuiltWhileItsAvatarsAreMade() {
		const list = createTemporaryObject(avatarListComponent, testCase)
		TestProbe.startMessageCapture()
		// Enough rows that a frame does not make all their avatars, rebuilt after each frame.
		for (let round = 0; round < 6; ++round) {
			list.model = 40
			waitForRendering(list, TestProbe.waitLimit(5000))
			list.model = 0
		}
		list.model = 8
		tryVerify(() => list.count === 8 && list.itemAtIndex(7) && list.itemAtIndex(7).status === Loader.Ready, TestProbe.waitLimit(5000))
		const warnings = TestProbe.capturedMessages().filter(line => line.indexOf("during incubation") >= 0)
		TestProbe.stopMessageCapture()
		compare(warnings, [])
		compare(list.itemAtIndex(3).initials, "R3")
	}

	function test_subjectsAndInitials_data() {
		return [
			{ tag: "contact: two words", contact: { fullName: "Alice Martin", defaultAddress: "sip:alice@example.org" },
				address: "sip:alice@example.org", name: "Alice Martin", letters: "AM", icon: "" },
			{ tag: "contact: words cut at dots", contact: { fullName: "jean.dupont" }, name: "jean.dupont", letters: "JD",
				icon: "" },
			{ tag: "phone number", contact: { fullName: "+33 6 12 34 56 78" }, letters: "", icon: "profile" },
			{ tag: "conference", contact: { fullName: "Weekly sync" }, conference: true, letters: "",
				icon: "videoconference" },
			{ tag: "emoji name", contact: { fullName: "😀 Party" }, letters: "😀", icon: "" },
			{ tag: "empty name", contact: { fullName: "" }, letters: "", icon: "profile" },
			{ tag: "account before contact", contact: { fullName: "Alice Martin", defaultAddress: "sip:alice@example.org" },
				account: { identityAddress: "sip:me@example.org", displayName: "Bob Stone" },
				address: "sip:me@example.org", name: "Bob Stone", letters: "BS", icon: "" },
			{ tag: "account without a name: the contact's", contact: { fullName: "Alice Martin" },
				account: { identityAddress: "sip:me@example.org", displayName: "" }, name: "Alice Martin",
				letters: "AM", icon: "" },
			{ tag: "call before contact for the address", call: { remoteAddress: "sip:carl@example.org" },
				contact: { fullName: "Alice Martin", defaultAddress: "sip:alice@example.org" },
				address: "sip:carl@example.org", name: "Alice Martin", letters: "AM", icon: "" }
		]
	}

	function test_subjectsAndInitials(data) {
		const properties = {}
		if (data.contact)
			properties.contact = fake(friendComponent, data.contact)
		if (data.account)
			properties.account = fake(accountComponent, data.account)
		if (data.call)
			properties.call = fake(callComponent, data.call)
		if (data.conference)
			properties.isConference = true
		const avatar = makeAvatar(properties)
		if (data.address !== undefined)
			compare(avatar._address, data.address)
		if (data.name !== undefined)
			compare(avatar.displayNameVal, data.name)
		verify(!avatar.haveAvatar)
		const shown = view(avatar)
		compare(shown.objectName, "initialsView")
		compare(findChild(shown, "initialsText").letters, data.letters)
		const icon = findChild(shown, "placeholderIcon")
		compare(icon.visible, data.icon !== "")
		if (data.icon)
			compare(String(icon.imageSource), AppIcons[data.icon])
	}

	// Regression: the letters are shown as rich text; a name of markup must show as typed.
	function test_initialsAreNeverMarkup() {
		const avatar = makeAvatar({ contact: fake(friendComponent, { fullName: "<img src=http://example.org/x.png>" }) })
		const text = findChild(view(avatar), "initialsText")
		compare(text.letters, "<S")
		compare(text.text, "&lt;S")
	}

	// The picture replaces the letters at once, and goes back to them.
	function test_pictureView() {
		const friend = fake(friendComponent, { fullName: "Alice Martin" })
		const avatar = makeAvatar({ contact: friend })
		compare(view(avatar).objectName, "initialsView")
		const url = TestProbe.writePicture("avatar.png", "red", 40, 40)
		friend.core.pictureUri = url
		verify(avatar.haveAvatar)
		tryCompare(view(avatar), "objectName", "pictureView", TestProbe.waitLimit(5000))
		const picture = findChild(view(avatar), "picture")
		compare(String(picture.source), String(url))
		tryCompare(picture, "status", Image.Ready, TestProbe.waitLimit(5000))
		friend.core.pictureUri = ""
		tryCompare(view(avatar), "objectName", "initialsView", TestProbe.waitLimit(5000))
	}

	// With neither account nor contact, the picture found for the address is used.
	function test_pictureFoundByAddress() {
		// Kept in the avatars folder, as a picture the user chose for the contact.
		const url = UtilsCpp.createAvatar(TestProbe.writePicture("found.png", "blue", 40, 40))
		TestProbe.addContacts([{ name: "Dana Scully", address: "sip:dana@example.org", photo: String(url) }])
		TestProbe.setCoreStarted(true)
		const avatar = makeAvatar({ _address: "sip:dana@example.org" })
		tryCompare(avatar, "computedAvatarUri", String(url), TestProbe.waitLimit(5000))
		verify(avatar.haveAvatar)
		tryCompare(view(avatar), "objectName", "pictureView", TestProbe.waitLimit(5000))
		tryCompare(avatar, "displayNameVal", "Dana Scully", TestProbe.waitLimit(5000))
	}

	function test_trustRing_data() {
		const verified = KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
		const encrypted = KestrovaEnums.SecurityLevel.EndToEndEncrypted
		const device = level => ({ name: "", address: "sip:a@example.org", securityLevel: level })
		return [
			{ tag: "ZRTP call, token verified", call: { encryption: KestrovaEnums.MediaEncryption.Zrtp, tokenVerified: true },
				ring: true, secured: true },
			{ tag: "ZRTP call, not verified", call: { encryption: KestrovaEnums.MediaEncryption.Zrtp, tokenVerified: false },
				ring: false, secured: false },
			{ tag: "three devices, all verified", contact: { devices: [device(verified), device(verified), device(verified)],
					verifiedDeviceCount: 3 }, ring: true, secured: true },
			{ tag: "two of three verified", contact: { devices: [device(verified), device(verified), device(encrypted)],
					verifiedDeviceCount: 2 }, ring: false, secured: false },
			{ tag: "no device", contact: { devices: [], verifiedDeviceCount: 0 }, ring: false, secured: false },
			{ tag: "unsafe address", securityLevel: KestrovaEnums.SecurityLevel.Unsafe, ring: true, secured: false },
			{ tag: "unsafe and secured: trusted wins", securityLevel: KestrovaEnums.SecurityLevel.Unsafe,
				contact: { devices: [device(verified)], verifiedDeviceCount: 1 }, ring: true, secured: true }
		]
	}

	function test_trustRing(data) {
		const properties = {}
		if (data.call)
			properties.call = fake(callComponent, data.call)
		if (data.contact)
			properties.contact = fake(friendComponent, data.contact)
		if (data.securityLevel !== undefined)
			properties.securityLevel = data.securityLevel
		const avatar = makeAvatar(properties)
		compare(avatar.secured, data.secured)
		const ring = findChild(avatar.item, "trustRing")
		compare(ring.visible, data.ring)
		if (!data.ring)
			return
		compare(ring.border.color, Qt.color(data.secured ? DefaultStyle.info_500_main : DefaultStyle.danger_500_main))
		compare(String(findChild(ring, "trustBadge").imageSource), data.secured ? AppIcons.trusted : AppIcons.notTrusted)
	}

	// The levels come from the contacts of the core: an unsafe device draws the breach ring.
	function test_breachFromTheCore() {
		TestProbe.addContacts([{ name: "Eve", address: "sip:eve@example.org", devices: [KestrovaEnums.SecurityLevel.Unsafe] }])
		TestProbe.setCoreStarted(true)
		const avatar = makeAvatar({ _address: "sip:eve@example.org" })
		tryCompare(avatar, "securityBreach", true, TestProbe.waitLimit(5000))
		compare(avatar.securityLevel, KestrovaEnums.SecurityLevel.Unsafe)
		verify(findChild(avatar.item, "trustRing").visible)
	}

	function test_presenceDot_data() {
		const state = KestrovaEnums.RegistrationState
		return [
			{ tag: "registering", state: state.Progress, icon: AppIcons.registrationProgress, turning: true },
			{ tag: "refreshing", state: state.Refreshing, icon: AppIcons.registrationProgress, turning: false },
			{ tag: "failed", state: state.Failed, icon: AppIcons.registrationError, turning: false },
			{ tag: "none", state: state.None, icon: AppIcons.registrationDeactivated, turning: false },
			{ tag: "cleared", state: state.Cleared, icon: AppIcons.registrationDeactivated, turning: false },
			{ tag: "registered: presence", state: state.Ok, icon: AppIcons.presenceBusy, turning: false }
		]
	}

	function test_presenceDot(data) {
		const account = fake(accountComponent, { identityAddress: "sip:me@example.org", registrationState: data.state,
			presenceIcon: AppIcons.presenceBusy })
		const avatar = makeAvatar({ account: account })
		const dot = findChild(avatar.item, "presenceDot")
		verify(dot.visible)
		compare(String(dot.source), data.icon)
		compare(dot.turning, data.turning)
		if (data.turning)
			tryVerify(() => dot.rotation > 0, TestProbe.waitLimit(5000))
		// Registered after all: it stands upright again.
		account.core.registrationState = KestrovaEnums.RegistrationState.Ok
		compare(String(dot.source), AppIcons.presenceBusy)
		verify(!dot.turning)
		compare(dot.rotation, 0)
	}

	function test_noDot_data() {
		return [
			{ tag: "contact, dot turned off", subject: "contact", displayPresence: false },
			{ tag: "call", subject: "call", displayPresence: true },
			{ tag: "bare address", subject: "address", displayPresence: true }
		]
	}

	function test_noDot(data) {
		const properties = { displayPresence: data.displayPresence }
		if (data.subject === "contact")
			properties.contact = fake(friendComponent, { fullName: "Ann", presenceIcon: AppIcons.presenceOnline })
		else if (data.subject === "call")
			properties.call = fake(callComponent, {})
		else
			properties._address = "sip:ann@example.org"
		verify(!findChild(makeAvatar(properties).item, "presenceDot").visible)
		// A contact with its dot on shows its presence.
		const shown = makeAvatar({ contact: fake(friendComponent, { fullName: "Ann", presenceIcon: AppIcons.presenceOnline }) })
		const dot = findChild(shown.item, "presenceDot")
		verify(dot.visible)
		compare(String(dot.source), AppIcons.presenceOnline)
	}

	// A renamed call party: the letters follow the new name.
	function test_callRenamed() {
		const call = fake(callComponent, { remoteAddress: "sip:carl@example.org" })
		const avatar = makeAvatar({ call: call, displayNameVal: "Carl Sagan" })
		const text = findChild(view(avatar), "initialsText")
		compare(text.letters, "CS")
		call.core.remoteName = "Neil Tyson"
		compare(text.letters, "NT")
	}

	function test_shadowSwitch() {
		const avatar = makeAvatar({ contact: fake(friendComponent, { fullName: "Ann" }), shadowEnabled: false })
		verify(!findChild(avatar.item, "outerShadow").visible)
		avatar.shadowEnabled = true
		verify(findChild(avatar.item, "outerShadow").visible)
	}
}
