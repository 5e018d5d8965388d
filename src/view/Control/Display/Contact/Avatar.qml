import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The round picture of a person or of a local account: the picture when there is one, else the
// initials of the name, else an icon; a ring with a badge for a verified or an unsafe
// correspondent, and a presence dot (for an account, its registration until it is registered).
// One subject is given (account, call, contact or a bare address); everything else follows from
// it and callers may bind any of it themselves. Made in the background, a little at a time.
BackgroundLoader {
	id: mainItem

	// An AccountGui.
	property var account: null
	// A FriendGui.
	property var contact: null
	// A CallGui: its remote party is shown.
	property var call: null
	property bool isConference: false
	property bool shadowEnabled: true
	// The address every look-up uses: the account's, else the call's, else the contact's.
	property var _address: account && account.core ? (account.core.identityAddress || "")
												   : call && call.core ? call.core.remoteAddress
																	   : contact && contact.core ? contact.core.defaultAddress : ""
	// Look-ups by address, answered from the core thread; asked again for each new address.
	property var displayNameObj: UtilsCpp.getDisplayName(_address)
	property var displayNameVal: account && account.core && account.core.displayName ? account.core.displayName
																					 : contact && contact.core && contact.core.fullName
																					   ? contact.core.fullName
																					   : displayNameObj ? (displayNameObj.value || "") : ""
	// The picture could not be loaded (refused unfetched, or not there): the initials stand for it.
	property bool pictureFailed: false
	property bool haveAvatar: pictureFailed ? false
										  : account && account.core ? !!account.core.pictureUri
													  : contact && contact.core ? !!contact.core.shownPictureUri
																				: computedAvatarUri.length > 0
	property var avatarObj: UtilsCpp.findAvatarByAddress(_address)
	property string computedAvatarUri: avatarObj && avatarObj.value ? avatarObj.value : ""
	property var friendSecurityLevelObj: UtilsCpp.getFriendSecurityLevel(_address)
	property var friendSecurityLevel: friendSecurityLevelObj ? friendSecurityLevelObj.value : KestrovaEnums.SecurityLevel.None
	property var securityLevelObj: UtilsCpp.getFriendAddressSecurityLevel(_address)
	property var securityLevel: securityLevelObj ? securityLevelObj.value : KestrovaEnums.SecurityLevel.None
	// A ZRTP call with its token verified, else a contact whose every device is verified.
	property bool secured: call && call.core && call.core.encryption === KestrovaEnums.MediaEncryption.Zrtp
						   ? !!call.core.tokenVerified
						   : contact && contact.core ? !!contact.core.devices && contact.core.devices.length > 0
													   && contact.core.verifiedDeviceCount === contact.core.devices.length
													 : false
	property bool securityBreach: securityLevel === KestrovaEnums.SecurityLevel.Unsafe
	property bool displayPresence: true

	// The picture shown by the picture view.
	readonly property string pictureUri: account && account.core ? account.core.pictureUri || ""
																: contact && contact.core ? contact.core.shownPictureUri || ""
																						  : computedAvatarUri
	// Letters of the name; none for a conference or a phone number.
	readonly property string initials: isConference || !displayNameVal || String(displayNameVal).startsWith("+") ? ""
																												: UtilsCpp.getInitials(displayNameVal)
	readonly property bool registering: !!(account && account.core
										   && account.core.registrationState === KestrovaEnums.RegistrationState.Progress)
	readonly property url presenceSource: account && account.core
										  ? (account.core.registrationState !== KestrovaEnums.RegistrationState.Ok
											 ? account.core.registrationIcon : account.core.presenceIcon) || ""
										  : contact && contact.core ? contact.core.presenceIcon || "" : ""

	onPictureUriChanged: pictureFailed = false
	sourceComponent: content

	Component {
		id: content

		Item {
			ShadowEffect {
				objectName: "outerShadow"
				anchors.fill: stackView
				source: stackView
				visible: mainItem.shadowEnabled
				enabled: mainItem.shadowEnabled
				shadowColor: DefaultStyle.grey_1000
				shadowBlur: 0.1
				shadowOpacity: 0.1
			}
			Control.StackView {
				id: stackView
				objectName: "stackView"

				readonly property bool haveAvatar: mainItem.haveAvatar

				anchors.fill: parent
				initialItem: haveAvatar ? pictureView : initialsView
				// One view at a time, swapped at once: the replaced one is destroyed.
				replaceEnter: null
				replaceExit: null
				onHaveAvatarChanged: replace(haveAvatar ? pictureView : initialsView, {}, Control.StackView.Immediate)

				// The trust ring and its badge; the trusted look wins over the breach.
				Rectangle {
					objectName: "trustRing"
					z: 1
					width: stackView.width
					height: stackView.height
					radius: width / 2
					color: "transparent"
					visible: mainItem.secured || mainItem.securityBreach
					border.width: Utils.getSizeWithScreenRatio(2)
					border.color: mainItem.secured ? DefaultStyle.info_500_main : DefaultStyle.danger_500_main

					EffectImage {
						objectName: "trustBadge"
						x: parent.width / 7
						width: parent.width / 4.5
						height: width
						anchors.bottom: parent.bottom
						fillMode: Image.PreserveAspectFit
						imageSource: mainItem.secured ? AppIcons.trusted : AppIcons.notTrusted
					}
				}
				// Presence, or the registration of an account; turning while it registers.
				Image {
					id: presenceDot
					objectName: "presenceDot"

					readonly property bool turning: turn.running

					z: 1
					width: stackView.width / 4.5
					height: width
					anchors.right: parent.right
					anchors.rightMargin: stackView.width / 15
					anchors.bottom: parent.bottom
					visible: mainItem.displayPresence && String(source).length > 0
					source: mainItem.presenceSource
					sourceSize: Qt.size(width, height)
					smooth: false
					fillMode: Image.PreserveAspectFit

					RotationAnimation on rotation {
						id: turn
						running: mainItem.registering
						from: 0
						to: 360
						direction: RotationAnimation.Clockwise
						duration: 10000
						loops: Animation.Infinite
						onRunningChanged: if (!running) presenceDot.rotation = 0
					}
				}
			}
		}
	}

	Component {
		id: pictureView

		Item {
			objectName: "pictureView"
			width: mainItem.height
			height: mainItem.height

			Image {
				id: picture
				objectName: "picture"
				anchors.centerIn: parent
				width: parent.width
				height: parent.height
				visible: false
				layer.enabled: true
				source: mainItem.pictureUri
				onStatusChanged: if (status === Image.Error) mainItem.pictureFailed = true
				fillMode: Image.PreserveAspectCrop
				mipmap: true
				sourceSize: Qt.size(width, height)
			}
			ShaderEffect {
				objectName: "roundMask"
				anchors.fill: parent
				readonly property var src: picture
				readonly property real edgeSoftness: 0.9
				readonly property real radius: width / 2
				readonly property real shadowSoftness: 0.5
				fragmentShader: "qrc:/data/shaders/roundEffect.frag.qsb"
			}
		}
	}

	Component {
		id: initialsView

		Item {
			objectName: "initialsView"
			width: mainItem.height
			height: mainItem.height

			// Its own shadow, whatever shadowEnabled says.
			ShadowEffect {
				anchors.fill: circle
				source: circle
				shadowColor: DefaultStyle.grey_1000
				shadowBlur: 0.1
				shadowOpacity: 0.1
			}
			Rectangle {
				id: circle
				anchors.fill: parent
				radius: width / 2
				color: DefaultStyle.main2_200

				Text {
					id: initialsText
					objectName: "initialsText"
					anchors.fill: parent
					horizontalAlignment: Text.AlignHCenter
					verticalAlignment: Text.AlignVCenter
					textFormat: Text.RichText
					wrapMode: Text.NoWrap
					// Letters of a name from outside: never markup.
					property string letters: mainItem.initials
					text: Utils.escapeRichText(letters)
					font.pixelSize: mainItem.height * 36 / 120
					font.weight: Typography.h4.weight
					font.capitalization: Font.AllUppercase

					// A call's party renamed: these letters hold until the view is built again.
					Connections {
						target: mainItem.call && mainItem.call.core ? mainItem.call.core : null
						ignoreUnknownSignals: true
						function onRemoteNameChanged() {
							initialsText.letters = UtilsCpp.getInitials(mainItem.call.core.remoteName)
						}
					}
				}
				EffectImage {
					objectName: "placeholderIcon"
					anchors.centerIn: parent
					width: mainItem.width / 2
					height: width
					visible: initialsText.letters.length === 0 || initialsText.letters.startsWith("+")
					imageSource: mainItem.isConference ? AppIcons.videoconference : AppIcons.profile
					colorizationColor: DefaultStyle.main2_600
				}
			}
		}
	}
}
