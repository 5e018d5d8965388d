import QtQuick
import QtQuick.Layouts
import Kestrova
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The body of the panels where the user picks whom to call or to write to: optional content on
// top, a contact search (with the dial-pad button when a pad popup is given), a button that
// starts a group instead, and every contact narrowed by the search. It only reports the choice:
// contactClicked(contact), groupCreationRequested() and searchAccepted() (Return or Enter in the
// search field, its text published; an open pad takes them as its call key instead).
FocusScope {
	id: mainItem

	property color searchBarColor: DefaultStyle.grey_100
	property color searchBarBorderColor: "transparent"
	property alias searchBar: searchBar
	property string startGroupButtonText
	property bool startGroupButtonVisible: true
	property NumericPadPopup numPadPopup: null
	property alias topContent: topLayout.data
	property bool topLayoutVisible: topLayout.children.length > 0
	property real searchBarRightMaring: Utils.getSizeWithScreenRatio(39)
	property alias groupCreationButton: groupCreationButton
	property alias contactList: contactList

	signal groupCreationRequested
	signal contactClicked(var contact)
	signal searchAccepted

	clip: true

	ColumnLayout {
		anchors.fill: parent
		spacing: Utils.getSizeWithScreenRatio(22)

		ColumnLayout {
			id: topLayout
			objectName: "topLayout"
			visible: mainItem.topLayoutVisible
			Layout.fillWidth: true
			spacing: Utils.getSizeWithScreenRatio(18)
		}

		ColumnLayout {
			id: searchSection
			Layout.fillWidth: true
			Layout.fillHeight: true
			spacing: Utils.getSizeWithScreenRatio(38)

			// A pad left open under a hidden or covered form would go on typing into it.
			onVisibleChanged: {
				if (!visible && mainItem.numPadPopup)
					mainItem.numPadPopup.close()
			}

			SearchBar {
				id: searchBar
				objectName: "searchBar"
				Layout.alignment: Qt.AlignTop
				Layout.fillWidth: true
				Layout.rightMargin: mainItem.searchBarRightMaring
				focus: true
				color: mainItem.searchBarColor
				borderColor: mainItem.searchBarBorderColor
				//: "Find contact"
				placeholderText: qsTr("search_bar_look_for_contact_text")
				numericPadPopup: mainItem.numPadPopup
				KeyNavigation.down: groupCreationButton.visible ? groupCreationButton : contactList

				Connections {
					target: searchBar.textField
					function onAccepted() {
						mainItem.searchAccepted()
					}
				}
			}

			ColumnLayout {
				id: content
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(32)

				Button {
					id: groupCreationButton
					objectName: "groupCreationButton"
					visible: mainItem.startGroupButtonVisible
					// Its own size, not one worked out from its content and paddings: with no paddings
					// that one went round through its width and back (a binding loop at each opening).
					implicitWidth: Utils.getSizeWithScreenRatio(320)
					implicitHeight: Utils.getSizeWithScreenRatio(44)
					padding: 0
					leftPadding: 0
					rightPadding: 0
					topPadding: 0
					bottomPadding: 0
					text: mainItem.startGroupButtonText
					KeyNavigation.up: searchBar
					KeyNavigation.down: contactList
					onClicked: mainItem.groupCreationRequested()

					background: Rectangle {
						objectName: "groupButtonBackground"
						radius: height / 2
						border.color: DefaultStyle.main2_900
						border.width: groupCreationButton.keyboardFocus ? Utils.getSizeWithScreenRatio(3) : 0
						gradient: Gradient {
							orientation: Gradient.Horizontal
							GradientStop {
								position: 0.0
								color: DefaultStyle.main2_100
							}
							GradientStop {
								position: 1.0
								color: DefaultStyle.grey_0
							}
						}
					}
					contentItem: RowLayout {
						spacing: Utils.getSizeWithScreenRatio(16)
						Rectangle {
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(44)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(44)
							Layout.alignment: Qt.AlignVCenter
							radius: width / 2
							color: DefaultStyle.main1_500_main
							EffectImage {
								anchors.centerIn: parent
								width: Utils.getSizeWithScreenRatio(24)
								height: Utils.getSizeWithScreenRatio(24)
								imageWidth: width
								imageHeight: height
								fillMode: Image.PreserveAspectFit
								imageSource: AppIcons.usersThreeFilled
								colorizationColor: DefaultStyle.grey_0
							}
						}
						Text {
							objectName: "groupButtonText"
							Layout.alignment: Qt.AlignVCenter
							text: groupCreationButton.text
							color: DefaultStyle.grey_1000
							font.pixelSize: Typography.h4.pixelSize
							font.weight: Typography.h4.weight
							wrapMode: Text.NoWrap
						}
						Item {
							Layout.fillWidth: true
						}
						EffectImage {
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
							Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
							Layout.alignment: Qt.AlignVCenter
							imageWidth: Utils.getSizeWithScreenRatio(24)
							imageHeight: Utils.getSizeWithScreenRatio(24)
							imageSource: AppIcons.rightArrow
							colorizationColor: DefaultStyle.main2_500_main
						}
					}
				}

				AllContactListView {
					id: contactList
					objectName: "contactList"
					Layout.fillWidth: true
					Layout.fillHeight: true
					showContactMenu: false
					searchBarText: searchBar.text
					onContactSelected: contact => mainItem.contactClicked(contact)
				}
			}
		}
	}
}
