import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova

// The About page of the settings: the product, its version and features, links to the service
// and the licence notice. Plain English, sizes unscaled; nothing to save.
AbstractSettingsLayout {
	id: mainItem

	readonly property string webDomain: "www.tovik7.example"
	readonly property string webUrl: "https://" + webDomain
	readonly property string supportUrl: "mailto:support@tovik7.example"
	readonly property string licenceName: typeof applicationLicence !== "undefined" ? applicationLicence : "GPLv3"
	readonly property string licenceUrl: typeof applicationLicenceUrl !== "undefined" ? applicationLicenceUrl
																						: "https://www.gnu.org/licenses/gpl-3.0.html"
	readonly property var features: [
		{ title: "Calls", text: "Make and receive business calls, manage your audio devices and review call history." },
		{ title: "Team chat", text: "Connect with teammates and groups, share files and react with emoji." },
		{ title: "Business SMS", text: "Keep business texts, photos and attachments together in your conversations." },
		{ title: "Social", text: "Facebook, Instagram and TikTok direct messages from your connected accounts." },
		{ title: "Live Chat", text: "Reply to website visitors, view entry pages and visitor details, and manage assignments and availability. File sharing follows the client’s website settings." }
	]

	width: parent ? parent.width : implicitWidth
	saveButtonVisible: false
	contentModel: [
		{
			title: "",
			subTitle: "",
			contentComponent: aboutComponent
		}
	]

	// A flat link: underlined while hovered or focused, opened by the desktop.
	component Link: Control.Button {
		id: link
		property string url
		flat: true
		padding: 0
		implicitHeight: 36
		background: null
		contentItem: Control.Label {
			text: link.text
			color: "#4053C8"
			font.pixelSize: 14
			font.underline: link.hovered || link.activeFocus
			verticalAlignment: Text.AlignVCenter
		}
		onClicked: Qt.openUrlExternally(url)
		HoverHandler {
			cursorShape: Qt.PointingHandCursor
		}
	}

	Component {
		id: aboutComponent

		ColumnLayout {
			spacing: 22

			// The mark beside the title and the version line. The texts are stacked by a positioner
			// at the heights they wrap to now: a layout inside this one kept the height the title
			// had wrapped to at the page's first, narrow width, and the version line fell on the
			// summary.
			Item {
				objectName: "tovik7AboutHeader"
				Layout.fillWidth: true
				implicitHeight: Math.max(mark.height, headerTexts.implicitHeight)
				Image {
					id: mark
					anchors.verticalCenter: parent.verticalCenter
					width: 92
					height: 58
					source: "image://internal/orvelle-app-icon.svg"
					sourceSize.width: 184
					sourceSize.height: 116
					fillMode: Image.PreserveAspectFit
				}
				Column {
					id: headerTexts
					anchors.left: mark.right
					anchors.leftMargin: 20
					anchors.right: parent.right
					anchors.verticalCenter: parent.verticalCenter
					spacing: 6
					Control.Label {
						objectName: "tovik7AboutTitle"
						width: parent.width
						text: "Orvelle for Linux"
						color: "#142B50"
						font.pixelSize: 26
						font.weight: Font.DemiBold
						wrapMode: Text.WordWrap
					}
					Control.Label {
						objectName: "tovik7AboutVersion"
						width: parent.width
						text: "Version " + Qt.application.version + " · Linux"
						color: "#4053C8"
						font.pixelSize: 13
						font.weight: Font.DemiBold
						wrapMode: Text.WordWrap
					}
				}
			}
			Control.Label {
				objectName: "tovik7AboutSummary"
				Layout.fillWidth: true
				text: "Calls, team chat, business SMS, social and website conversations in one place."
				color: "#526482"
				font.pixelSize: 15
				wrapMode: Text.WordWrap
			}
			GridLayout {
				id: cards
				objectName: "tovik7AboutCards"
				Layout.fillWidth: true
				columns: width >= 650 ? 2 : 1
				columnSpacing: 14
				rowSpacing: 14
				Repeater {
					model: mainItem.features
					Rectangle {
						required property var modelData
						Layout.fillWidth: true
						Layout.fillHeight: true
						Layout.preferredWidth: 1
						Layout.preferredHeight: cardColumn.implicitHeight + 32
						radius: 12
						color: "#F4F7FC"
						border.color: "#E0E7F2"
						ColumnLayout {
							id: cardColumn
							anchors.left: parent.left
							anchors.right: parent.right
							anchors.top: parent.top
							anchors.margins: 16
							spacing: 8
							Control.Label {
								Layout.fillWidth: true
								text: modelData.title
								color: "#142B50"
								font.pixelSize: 15
								font.weight: Font.DemiBold
							}
							Control.Label {
								Layout.fillWidth: true
								text: modelData.text
								color: "#526482"
								font.pixelSize: 13
								wrapMode: Text.WordWrap
								lineHeight: 1.25
							}
						}
					}
				}
			}
			RowLayout {
				Layout.fillWidth: true
				spacing: 20
				Link {
					objectName: "tovik7AboutWebLink"
					text: "Visit " + mainItem.webDomain
					url: mainItem.webUrl
				}
				Link {
					objectName: "tovik7AboutSupportLink"
					text: "Contact support"
					url: mainItem.supportUrl
				}
				Item {
					Layout.fillWidth: true
				}
			}
			Rectangle {
				Layout.fillWidth: true
				Layout.topMargin: 8
				Layout.bottomMargin: 8
				Layout.preferredHeight: 1
				color: "#DFE6F2"
			}
			Control.Label {
				text: "Licences"
				color: "#142B50"
				font.pixelSize: 14
				font.weight: Font.DemiBold
			}
			Control.Label {
				Layout.fillWidth: true
				text: "Orvelle is the desktop client of the Tovik7 business-communications service, developed and maintained by the Orvelle team. "
					  + "Released in 2026 by Orvelle. "
					  + "Distributed under the " + mainItem.licenceName + " licence; the telephony library and the other components it uses are distributed under their own licences, whose texts are shipped beside them. "
					  + "This program comes with ABSOLUTELY NO WARRANTY."
				color: "#66738B"
				font.pixelSize: 13
				lineHeight: 1.3
				wrapMode: Text.WordWrap
			}
			Link {
				objectName: "tovik7AboutLicenceLink"
				implicitHeight: 32
				text: mainItem.licenceName
				url: mainItem.licenceUrl
			}
		}
	}
}
