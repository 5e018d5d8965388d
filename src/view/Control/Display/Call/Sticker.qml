import QtQuick
import QtQuick.Layouts
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// One party of a call in a rounded tile: the remote party of a two-party call, a conference
// device, or the user's own camera (previewEnabled). Live video fills it when there is some;
// otherwise the avatar with the party's name, or a placeholder (set-up spinner, "joining…",
// "Paused"). A badge marks a muted microphone, a thick border the device that speaks, and the
// name runs along the bottom. The video item exists only while video is wanted and can be shown:
// a hidden, paused or ended tile holds no renderer.
Item {
	id: mainItem

	property bool previewEnabled: false
	property bool securityBreach: false
	property var call: null
	property var conference: call && call.core ? call.core.conference : null
	property var callState: call && call.core ? call.core.state : undefined
	property var account: null
	property var participantDevice: null
	readonly property var deviceCore: participantDevice && participantDevice.core ? participantDevice.core : null
	property bool displayBorder: deviceCore ? deviceCore.isSpeaking : false
	property alias displayPresence: avatar.displayPresence
	property alias secured: avatar.secured
	property color color: DefaultStyle.grey_0
	property real radius: Utils.getSizeWithScreenRatio(15)
	property var securityLevel: avatar.securityLevel
	property bool remoteIsPaused: deviceCore ? deviceCore.isPaused
											 : previewEnabled ? callState === KestrovaEnums.CallState.Paused
															  : callState === KestrovaEnums.CallState.PausedByRemote
	property var localNameObj: previewEnabled && call && call.core ? UtilsCpp.getDisplayName(call.core.localAddress)
																   : null
	property string localName: localNameObj && localNameObj.value ? String(localNameObj.value) : ""
	// The first source present wins: an account, then a device, then the call.
	property string displayName: account && account.core ? account.core.displayName
														  : deviceCore ? deviceCore.displayName
																	   : call && call.core ? (previewEnabled ? localName : call.core.remoteName)
																						   : ""
	property var identityAddress: account && account.core ? UtilsCpp.getDisplayName(account.core.identityAddress) : null
	property bool videoEnabled: (previewEnabled && !!call && !!call.core && call.core.cameraEnabled)
								|| (!previewEnabled && !!call && !!call.core && call.core.remoteVideoEnabled)
								|| (!!deviceCore && deviceCore.videoEnabled)
	property string qmlName
	property bool displayAll: !!call
	property bool mutedStatus: deviceCore ? deviceCore.isMuted
										  : !!account && !!call && !!call.core && !!call.core.conference
											&& call.core.microphoneMuted
	// The tile names the other party of a two-party call: as its core names it (a contact's name,
	// else the address reached, which no setting shortens), what it calls itself beside.
	readonly property bool showsParty: !account && !deviceCore && !previewEnabled && !!call && !!call.core
	readonly property string claimedName: showsParty ? call.core.remoteClaimedName || "" : ""
	// The text of the bottom label.
	readonly property string labelText: {
		const text = displayName.length > 0 ? displayName
											: account && identityAddress ? String(identityAddress.value || "") : ""
		return SettingsCpp.hideSipAddresses && !showsParty ? UtilsCpp.getUsername(text) : text
	}
	readonly property string remoteAddressText: call && call.core
												? (SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(call.core.remoteAddress)
																				: call.core.remoteAddress)
												: ""
	readonly property bool isEnded: callState === KestrovaEnums.CallState.End
									|| callState === KestrovaEnums.CallState.Released
	readonly property bool isSettingUp: !account && (callState === KestrovaEnums.CallState.OutgoingInit
													 || callState === KestrovaEnums.CallState.OutgoingProgress
													 || callState === KestrovaEnums.CallState.OutgoingRinging
													 || callState === KestrovaEnums.CallState.OutgoingEarlyMedia
													 || callState === KestrovaEnums.CallState.IncomingReceived)
	readonly property bool isJoining: !!deviceCore && (deviceCore.state === KestrovaEnums.ParticipantDeviceState.Joining
													   || deviceCore.state === KestrovaEnums.ParticipantDeviceState.Alerting)
	// The video item, while there is one.
	readonly property var videoItem: cameraLoader.item ? cameraLoader.item.camera : null
	readonly property bool videoShown: cameraLoader.active && !!videoItem && videoItem.isReady

	implicitWidth: 200
	implicitHeight: 300

	Rectangle {
		id: background

		objectName: "background"
		property real minSize: Math.min(mainItem.height, mainItem.width)

		anchors.fill: parent
		radius: mainItem.radius
		color: mainItem.videoShown ? "transparent" : mainItem.color
		border.color: mainItem.displayBorder ? DefaultStyle.main1_500_main : DefaultStyle.main2_200
		border.width: mainItem.displayBorder ? Utils.getSizeWithScreenRatio(3) : Utils.getSizeWithScreenRatio(1)

		Item {
			id: noCameraLayout

			objectName: "noCameraLayout"
			anchors.fill: parent
			visible: !mainItem.videoShown

			BusyIndicator {
				objectName: "setUpIndicator"
				anchors.horizontalCenter: parent.horizontalCenter
				anchors.top: parent.top
				anchors.topMargin: Utils.getSizeWithScreenRatio(81)
				indicatorWidth: Utils.getSizeWithScreenRatio(42)
				indicatorHeight: Utils.getSizeWithScreenRatio(42)
				indicatorColor: DefaultStyle.main1_500_main
				visible: mainItem.isSettingUp
			}
			Item {
				id: centerItem

				objectName: "centerItem"
				anchors.centerIn: parent
				width: mainItem.conference ? background.minSize * 142 / 372 : Utils.getSizeWithScreenRatio(120)
				height: width
				visible: !mainItem.remoteIsPaused

				Avatar {
					id: avatar

					objectName: "avatar"
					anchors.fill: parent
					visible: !joiningView.visible
					account: mainItem.account
					call: mainItem.previewEnabled ? null : mainItem.call
					displayNameVal: mainItem.displayName
					securityBreach: mainItem.securityBreach ? true : securityLevel === KestrovaEnums.SecurityLevel.Unsafe
				}
				ColumnLayout {
					id: joiningView

					objectName: "joiningView"
					anchors.centerIn: parent
					spacing: Utils.getSizeWithScreenRatio(15)
					visible: mainItem.isJoining

					BusyIndicator {
						Layout.alignment: Qt.AlignHCenter
						indicatorWidth: Utils.getSizeWithScreenRatio(42)
						indicatorHeight: Utils.getSizeWithScreenRatio(42)
						indicatorColor: DefaultStyle.main1_500_main
					}
					Text {
						objectName: "joiningText"
						Layout.alignment: Qt.AlignHCenter
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(27)
						horizontalAlignment: Text.AlignHCenter
						verticalAlignment: Text.AlignVCenter
						wrapMode: Text.NoWrap
						//: "joining…"
						text: qsTr("conference_participant_joining_text")
						color: DefaultStyle.main1_700
						font.pixelSize: Utils.getSizeWithScreenRatio(20)
						font.weight: Utils.getSizeWithScreenRatio(500)
					}
				}
			}
			ColumnLayout {
				id: pausedView

				objectName: "pausedView"
				anchors.centerIn: parent
				spacing: Utils.getSizeWithScreenRatio(12)
				visible: mainItem.remoteIsPaused

				EffectImage {
					Layout.alignment: Qt.AlignHCenter
					Layout.preferredWidth: mainItem.width / 8
					Layout.preferredHeight: mainItem.width / 8
					imageSource: AppIcons.pause
					colorizationColor: DefaultStyle.main1_700
				}
				Text {
					objectName: "pausedText"
					Layout.alignment: Qt.AlignHCenter
					wrapMode: Text.NoWrap
					//: "Paused"
					text: qsTr("conference_participant_paused_text")
					color: DefaultStyle.main1_700
					font.pixelSize: Utils.getSizeWithScreenRatio(20)
					font.weight: Utils.getSizeWithScreenRatio(500)
				}
			}
			ColumnLayout {
				id: nameColumn

				objectName: "nameColumn"
				anchors.top: centerItem.bottom
				anchors.topMargin: Utils.getSizeWithScreenRatio(21)
				anchors.left: parent.left
				anchors.right: parent.right
				spacing: 0
				visible: mainItem.displayAll && !mainItem.remoteIsPaused && !mainItem.conference

				Text {
					objectName: "nameText"
					Layout.fillWidth: true
					horizontalAlignment: Text.AlignHCenter
					wrapMode: Text.NoWrap
					// An address too long for the tile is drawn smaller first, then loses its middle,
					// so that its host stays in sight.
					elide: Text.ElideMiddle
					fontSizeMode: Text.HorizontalFit
					minimumPixelSize: Utils.getSizeWithScreenRatio(12)
					textFormat: Text.PlainText
					text: mainItem.displayName
					color: DefaultStyle.main1_700
					font.pixelSize: Utils.getSizeWithScreenRatio(22)
					font.weight: Utils.getSizeWithScreenRatio(300)
					// An address is shown as it is written.
					font.capitalization: mainItem.showsParty ? Font.MixedCase : Font.Capitalize
				}
				Text {
					objectName: "addressText"
					Layout.fillWidth: true
					horizontalAlignment: Text.AlignHCenter
					wrapMode: Text.NoWrap
					elide: Text.ElideRight
					textFormat: Text.PlainText
					//: "“%1”": the name a caller gives itself, beside its address
					text: mainItem.claimedName.length > 0 ? qsTr("call_claimed_name").arg(mainItem.claimedName)
														  : mainItem.remoteAddressText
					color: DefaultStyle.main1_700
					font.pixelSize: Utils.getSizeWithScreenRatio(14)
					font.weight: Utils.getSizeWithScreenRatio(300)
				}
			}
		}

		Loader {
			id: cameraLoader

			objectName: "cameraLoader"
			// Flipped by the retry timer to destroy the video item and build a new one.
			property bool reset: false
			// The first value of `active` is no change.
			property bool completed: false

			anchors.fill: parent
			active: mainItem.visible && !mainItem.remoteIsPaused && mainItem.videoEnabled && !mainItem.isEnded && !reset
			Component.onCompleted: completed = true
			onActiveChanged: if (completed) console.log("(" + mainItem.qmlName + ") Camera active " + active + ", visible="
										 + mainItem.visible + ", videoEnabled=" + mainItem.videoEnabled + ", reset=" + reset)

			Timer {
				id: resetTimer

				interval: 1
				triggeredOnStart: true
				onTriggered: cameraLoader.reset = !cameraLoader.reset
			}

			sourceComponent: Item {
				property alias camera: camera

				CameraGui {
					id: camera

					objectName: "camera"
					anchors.fill: parent
					qmlName: mainItem.qmlName
					isPreview: mainItem.previewEnabled
					call: mainItem.call
					participantDevice: mainItem.participantDevice
					onRequestNewRenderer: {
						console.log("Request new renderer for " + mainItem.qmlName)
						resetTimer.restart()
					}
				}
				// The camera's texture sits in the tile's tree and goes with the video item. Held as a
				// loose object of the effect, a camera remade as its window closed kept its drawing.
				ShaderEffectSource {
					id: cameraTexture
					anchors.fill: parent
					visible: false
					sourceItem: camera
					hideSource: true
				}
				// The picture cut to the tile's rounded box; the video item itself is drawn only here.
				ShaderEffect {
					objectName: "roundedVideo"
					anchors.fill: parent
					visible: camera.isReady
					readonly property var src: cameraTexture
					property real radius: mainItem.radius
					property real edgeSoftness: 0.9
					property real shadowSoftness: 0.5
					fragmentShader: "qrc:/data/shaders/roundEffect.frag.qsb"
				}
			}
		}

		Item {
			id: bottomLabel

			objectName: "bottomLabel"
			anchors.left: parent.left
			anchors.right: parent.right
			anchors.bottom: parent.bottom
			anchors.margins: Utils.getSizeWithScreenRatio(10)
			height: labelText.implicitHeight + 2 * Utils.getSizeWithScreenRatio(4)

			Rectangle {
				objectName: "labelBacking"
				anchors.fill: parent
				radius: Utils.getSizeWithScreenRatio(6)
				color: DefaultStyle.grey_0
				opacity: mainItem.videoShown ? 0.94 : 0
			}
			Text {
				id: labelText

				objectName: "labelText"
				anchors.fill: parent
				anchors.margins: Utils.getSizeWithScreenRatio(4)
				verticalAlignment: Text.AlignVCenter
				// One line without a line count: only a single line elides in its middle.
				wrapMode: Text.NoWrap
				elide: Text.ElideMiddle
				textFormat: Text.PlainText
				text: mainItem.labelText
				color: DefaultStyle.main1_700
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				font.weight: Utils.getSizeWithScreenRatio(500)
			}
		}
	}
	// Behind the tile, so that the picture itself stays crisp. The shadow is not enlarged: the
	// wrapper draws a copy of the tile over its shadow, and a larger copy would show around it
	// as a second border.
	ShadowEffect {
		z: -1
		anchors.fill: background
		source: background
		shadowColor: DefaultStyle.main1_700
		shadowBlur: 0.25
		shadowOpacity: 0.08
	}
	RowLayout {
		objectName: "badgeRow"
		anchors.right: parent.right
		anchors.top: parent.top
		anchors.rightMargin: Utils.getSizeWithScreenRatio(8)
		anchors.topMargin: Utils.getSizeWithScreenRatio(8)
		height: Utils.getSizeWithScreenRatio(18)
		layoutDirection: Qt.RightToLeft

		Rectangle {
			id: muteIcon

			objectName: "muteIcon"
			readonly property real diameter: Math.min(Math.round(mainItem.width / 16), Utils.getSizeWithScreenRatio(20))

			visible: mainItem.mutedStatus
			Layout.preferredWidth: diameter
			Layout.preferredHeight: diameter
			radius: diameter / 2
			color: DefaultStyle.grey_0

			EffectImage {
				anchors.fill: parent
				imageSource: AppIcons.microphoneSlash
				colorizationColor: DefaultStyle.main2_500_main
			}
		}
	}
}
