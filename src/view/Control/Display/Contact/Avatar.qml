import QtQuick
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// Round avatar of an address, a call's party or a contact. Draws the initials of the name shown
// (a conference icon for a conference, a generic one without a name), with the blue ring of a
// verified correspondent or the red one of an unsafe one. Pictures and presence come with the
// contacts' own display.
Item {
	id: mainItem

	property var _address: call && call.core ? call.core.remoteAddress : contact && contact.core ? contact.core.defaultAddress
																								  : ""
	property var account: null
	property var call: null
	property var contact: null
	property string displayNameVal: contact && contact.core && contact.core.displayName ? contact.core.displayName
																						 : _address ? UtilsCpp.getUsername(
																										  String(_address)) : ""
	property bool isConference: false
	property bool secured: false
	// The trust in the avatar's address, until the contacts report it.
	property int securityLevel: KestrovaEnums.SecurityLevel.None
	// The trust in the contact found for the address, until the contacts report it.
	property int friendSecurityLevel: KestrovaEnums.SecurityLevel.None
	property bool securityBreach: securityLevel === KestrovaEnums.SecurityLevel.Unsafe
	// The presence dot comes with the contacts' own display.
	property bool displayPresence: true
	readonly property string initials: isConference ? "" : UtilsCpp.getInitials(displayNameVal)
	readonly property color ringColor: secured ? DefaultStyle.info_500_main
											   : securityBreach ? DefaultStyle.danger_500_main : "transparent"

	implicitWidth: Utils.getSizeWithScreenRatio(60)
	implicitHeight: implicitWidth

	Rectangle {
		id: disc

		objectName: "disc"
		anchors.fill: parent
		radius: width / 2
		color: DefaultStyle.main2_200
		border.color: mainItem.ringColor
		border.width: mainItem.ringColor.a > 0 ? Math.max(2, Math.round(width / 30)) : 0
	}
	Text {
		objectName: "initials"
		anchors.centerIn: parent
		visible: mainItem.initials.length > 0
		text: mainItem.initials
		color: DefaultStyle.main2_600
		font.pixelSize: mainItem.height * 0.36
		font.weight: Font.Bold
		font.capitalization: Font.AllUppercase
		wrapMode: Text.NoWrap
	}
	EffectImage {
		objectName: "placeholderIcon"
		anchors.centerIn: parent
		width: mainItem.width * 0.5
		height: width
		visible: mainItem.initials.length === 0
		imageSource: mainItem.isConference ? AppIcons.usersThree : AppIcons.profile
		colorizationColor: DefaultStyle.main2_600
	}
	EffectImage {
		objectName: "trustBadge"
		anchors.right: parent.right
		anchors.bottom: parent.bottom
		width: mainItem.width * 0.3
		height: width
		visible: mainItem.ringColor.a > 0
		imageSource: mainItem.secured ? AppIcons.trusted : AppIcons.notTrusted
	}
}
