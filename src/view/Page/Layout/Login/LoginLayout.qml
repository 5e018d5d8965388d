import QtQuick
import QtQuick.Layouts
import Kestrova
import ConstantsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The frame of the plain SIP sign-in pages: a white page with an "About" button and its dialog at
// the top, a title row and a centre area that the page fills through its two slots, and the
// mountain strip along the bottom. Its margins grow and shrink with the main window, which the
// page must be able to reach by its id `mainWindow`.
Rectangle {
	id: mainItem

	property alias titleContent: titleLayout.children
	property alias centerContent: centerLayout.children

	color: DefaultStyle.grey_0

	component AboutLine: RowLayout {
		id: line

		property string imageSource
		property string title
		property string text
		property bool enableMouseArea: false

		signal contentClicked

		spacing: Utils.getSizeWithScreenRatio(20)

		EffectImage {
			Layout.preferredWidth: Utils.getSizeWithScreenRatio(32)
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(32)
			imageSource: line.imageSource
			colorizationColor: DefaultStyle.main1_500_main
		}
		ColumnLayout {
			Layout.fillWidth: true
			spacing: 0

			Text {
				Layout.fillWidth: true
				horizontalAlignment: Text.AlignLeft
				text: line.title
				color: DefaultStyle.main2_600
				font.pixelSize: Typography.b2.pixelSize
				font.weight: Typography.b2.weight
			}
			Text {
				objectName: "content"
				Layout.fillWidth: true
				horizontalAlignment: Text.AlignLeft
				text: line.text
				color: DefaultStyle.main2_500_main
				font.pixelSize: Utils.getSizeWithScreenRatio(14)

				MouseArea {
					objectName: "contentArea"
					anchors.fill: parent
					enabled: line.enableMouseArea
					hoverEnabled: true
					cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
					onClicked: line.contentClicked()
				}
			}
		}
	}

	// The main window whose size sets the margins, when the page has one.
	QtObject {
		id: holder
		readonly property var window: typeof mainWindow !== "undefined" ? mainWindow : null
	}

	ColumnLayout {
		anchors.fill: parent
		spacing: 0

		RowLayout {
			objectName: "topBar"
			Layout.fillWidth: true
			// Nested layouts would otherwise share the free height with the centre area.
			Layout.fillHeight: false
			Layout.topMargin: Utils.adaptiveMargin(25, 5, true, holder.window)
			Layout.rightMargin: Utils.adaptiveMargin(42, 5, false, holder.window)
			spacing: 0

			Item {
				Layout.fillWidth: true
			}
			BigButton {
				id: aboutButton
				objectName: "aboutButton"
				Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
				style: ButtonStyle.noBackground
				icon.source: AppIcons.info
				//: "About %1"
				text: qsTr("help_about_title").arg(applicationName)
				textSize: Typography.p1.pixelSize
				textWeight: Typography.p1.weight
				textColor: DefaultStyle.main2_500_main
				onClicked: aboutPopup.open()
			}
		}
		RowLayout {
			id: titleLayout
			objectName: "titleLayout"
			Layout.fillWidth: true
			Layout.fillHeight: false
			Layout.topMargin: Utils.adaptiveMargin(40, 10, true, holder.window)
			spacing: 0
		}
		Item {
			id: centerLayout
			objectName: "centerLayout"
			Layout.fillWidth: true
			Layout.fillHeight: true
			Layout.alignment: Qt.AlignBottom
			Layout.topMargin: Utils.adaptiveMargin(70, 15, true, holder.window)
		}
		Image {
			id: bottomMountains
			objectName: "bottomMountains"
			Layout.fillWidth: true
			Layout.preferredHeight: Utils.getSizeWithScreenRatio(108)
			// Drawn at its own size and stretched: the provider keeps a picture's aspect ratio
			// within a requested size, which would leave transparent bands at the ends.
			source: AppIcons.calvenmoor
			fillMode: Image.Stretch
		}
	}

	Dialog {
		id: aboutPopup
		objectName: "aboutPopup"

		width: Utils.getSizeWithScreenRatio(637)
		bottomPadding: Utils.getSizeWithScreenRatio(10)
		//: "About %1"
		title: qsTr("help_about_title").arg(applicationName)
		// The dialog's own buttons give way to the Close button of the content.
		buttons: [
			Item {}
		]
		content: RowLayout {
			Layout.preferredWidth: aboutPopup.availableWidth

			ColumnLayout {
				Layout.alignment: Qt.AlignTop | Qt.AlignLeft
				Layout.fillWidth: true
				spacing: Utils.getSizeWithScreenRatio(17)

				AboutLine {
					objectName: "aboutPrivacy"
					Layout.fillWidth: true
					imageSource: AppIcons.detective
					//: "Privacy Policy"
					title: qsTr("help_about_privacy_policy_title")
					//: "Visit our privacy policy"
					text: qsTr("help_about_privacy_policy_link")
					enableMouseArea: true
					// An empty address would be resolved against this file's own address.
					onContentClicked: {
						if (ConstantsCpp.PrivatePolicyUrl.length > 0)
							Qt.openUrlExternally(ConstantsCpp.PrivatePolicyUrl)
					}
				}
				AboutLine {
					objectName: "aboutVersion"
					Layout.fillWidth: true
					imageSource: AppIcons.info
					//: "Version"
					title: qsTr("help_about_version_title")
					text: Qt.application.version
				}
				AboutLine {
					objectName: "aboutLicence"
					Layout.fillWidth: true
					imageSource: AppIcons.checkSquareOffset
					//: "Licence"
					title: qsTr("help_about_licence_title")
					text: applicationLicence
				}
				AboutLine {
					objectName: "aboutCopyright"
					Layout.fillWidth: true
					imageSource: AppIcons.copyright
					//: "Copyright"
					title: qsTr("help_about_copyright_title")
					text: applicationVendor
				}
				// Lifts the last line clear of the Close button.
				Item {
					Layout.preferredHeight: Utils.getSizeWithScreenRatio(10)
				}
			}
			MediumButton {
				objectName: "aboutCloseButton"
				Layout.alignment: Qt.AlignBottom | Qt.AlignRight
				style: ButtonStyle.main
				//: "Close"
				text: qsTr("close")
				onClicked: aboutPopup.close()
			}
		}
	}
}
