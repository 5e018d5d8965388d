import QtQuick
import QtQuick.Layouts
import CustomControls 1.0
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The past calls of the default account, newest pages first: avatar, name, an arrow telling the
// direction and outcome, the date and a call-back button per row. Rows come in growing pages,
// filtered by the search text; the list keeps a current row (the embedder's selection), shows a
// busy indicator while the history reloads and empties itself when the page's "delete the whole
// history" dialog (named deleteHistoryPopup where the list is made) is accepted.
ListView {
	id: mainItem

	property SearchBar searchBar
	property bool loading: false
	property string searchText: searchBar ? searchBar.text : ""
	property real busyIndicatorSize: Utils.getSizeWithScreenRatio(60)
	property bool keyboardFocus: FocusHelper.keyboardFocus
	property bool lastFocusByNavigationKeyboard: false
	property int lastMouseContainsIndex: -1
	property var _currentItemY: currentItem ? currentItem.y : undefined

	signal resultsReceived
	// The user chose the current row: a click on a row, or the Up and Down keys.
	signal rowPicked

	// The current row whole in view; nothing without one.
	function moveToCurrentItem() {
		if (currentIndex >= 0)
			Utils.updatePosition(mainItem, mainItem)
	}

	// The status arrow of an entry: icon, tint and whether it is turned round.
	function statusArrow(status, isOutgoing) {
		const S = KestrovaEnums.CallStatus
		const failed = [S.Declined, S.DeclinedElsewhere, S.Aborted, S.EarlyAborted].indexOf(status) >= 0
		if (failed)
			return { icon: AppIcons.arrowElbow, color: DefaultStyle.danger_500_main, turned: isOutgoing }
		return {
			icon: isOutgoing ? AppIcons.arrowUpRight : AppIcons.arrowDownLeft,
			color: status === S.Missed ? DefaultStyle.danger_500_main
									   : isOutgoing ? DefaultStyle.info_500_main : DefaultStyle.success_500_main,
			turned: false
		}
	}

	clip: true
	keyNavigationEnabled: false
	activeFocusOnTab: true
	flickDeceleration: 10000
	spacing: Utils.getSizeWithScreenRatio(10)

	onResultsReceived: loading = false
	onCountChanged: {
		if (currentIndex < 0 && count > 0)
			currentIndex = 0
		if (atYBeginning)
			positionViewAtBeginning()
	}
	onActiveFocusChanged: {
		if (activeFocus && currentIndex < 0 && count > 0)
			currentIndex = 0
	}
	onCurrentIndexChanged: moveToCurrentItem()
	onAtYEndChanged: {
		if (atYEnd && count > 0)
			model.displayMore()
	}
	on_CurrentItemYChanged: {
		if (_currentItemY && contentYAnimation.running)
			moveToCurrentItem()
	}
	Component.onCompleted: cacheBuffer = Math.max(0, height)

	Behavior on contentY {
		NumberAnimation {
			id: contentYAnimation
			duration: 500
			easing.type: Easing.OutExpo
			alwaysRunToEnd: true
		}
	}

	Keys.onPressed: event => {
		if (event.key === Qt.Key_Escape) {
			console.log("Back")
			if (searchBar)
				searchBar.forceActiveFocus(Qt.BacktabFocusReason)
			event.accepted = true
		} else if (event.key === Qt.Key_Up) {
			if (currentIndex === 0) {
				if (searchBar) {
					searchBar.forceActiveFocus(Qt.BacktabFocusReason)
					lastFocusByNavigationKeyboard = false
				}
			} else if (currentIndex > 0) {
				currentIndex = currentIndex - 1
				currentItem.forceActiveFocus(Qt.BacktabFocusReason)
				lastFocusByNavigationKeyboard = true
				rowPicked()
			}
			event.accepted = true
		} else if (event.key === Qt.Key_Down) {
			if (currentIndex >= 0) {
				currentIndex = Math.min(currentIndex + 1, count - 1)
				currentItem.forceActiveFocus(Qt.TabFocusReason)
				lastFocusByNavigationKeyboard = true
				rowPicked()
			}
			event.accepted = true
		}
	}

	model: CallHistoryProxy {
		id: historyProxy

		filterText: mainItem.searchText
		initialDisplayItems: Math.max(20, Math.round(2 * mainItem.height / Utils.getSizeWithScreenRatio(56)))
		displayItemsStep: mainItem.displayStep
		onFilterTextChanged: maxDisplayItems = initialDisplayItems
		onListAboutToBeReset: mainItem.loading = true
		onModelAboutToBeReset: mainItem.loading = true
		onModelReset: mainItem.resultsReceived()
	}
	// Half a page more than a page, whole rows only.
	readonly property int displayStep: 3 * historyProxy.initialDisplayItems / 2

	// The whole history goes when the page's dialog is accepted.
	Connections {
		target: typeof deleteHistoryPopup !== "undefined" ? deleteHistoryPopup : null
		ignoreUnknownSignals: true
		function onAccepted() {
			mainItem.model.removeAllEntries()
		}
	}

	header: Item {
		width: mainItem.width
		height: busyIndicator.height

		BusyIndicator {
			id: busyIndicator

			objectName: "historyBusyIndicator"
			anchors.horizontalCenter: parent.horizontalCenter
			visible: mainItem.loading
			width: mainItem.busyIndicatorSize
			height: visible ? mainItem.busyIndicatorSize : 0
			indicatorWidth: mainItem.busyIndicatorSize
			indicatorHeight: mainItem.busyIndicatorSize
			indicatorColor: DefaultStyle.main1_500_main
		}
	}

	delegate: FocusScope {
		id: historyRow

		required property var modelData
		required property int index
		readonly property var entry: modelData ? modelData.core : null
		readonly property var arrow: entry ? mainItem.statusArrow(entry.status, entry.isOutgoing) : null
		readonly property bool isCurrent: mainItem.currentIndex === index
		readonly property string dateText: entry ? UtilsCpp.formatDate(entry.date) : ""
		property var contactObj: entry ? UtilsCpp.findFriendByAddress(entry.remoteAddress) : null

		objectName: "historyRow" + index
		width: mainItem.width
		height: Utils.getSizeWithScreenRatio(56)
		Accessible.role: Accessible.ListItem

		MouseArea {
			id: rowArea

			readonly property bool keyboardFocus: FocusHelper.keyboardFocus
												  || (activeFocus && mainItem.lastFocusByNavigationKeyboard)

			objectName: "rowArea"
			anchors.fill: parent
			hoverEnabled: true
			focus: true
			Accessible.role: Accessible.ListItem
			//: "%1 - %2 - %3 - right arrow for call-back button"
			Accessible.name: Utils.formatText(qsTr("call_history_entry_accessible_name"), [
								 !historyRow.entry ? "" : historyRow.entry.status === KestrovaEnums.CallStatus.Missed
													 //: "Missed call"
													 ? qsTr("notification_missed_call_title")
													 : historyRow.entry.isOutgoing
													   //: "Outgoing call"
													   ? qsTr("call_outgoing")
													   //: "Incoming call"
													   : qsTr("call_audio_incoming"), avatar.displayNameVal, historyRow.dateText])
			onContainsMouseChanged: {
				if (containsMouse)
					mainItem.lastMouseContainsIndex = historyRow.index
				else if (mainItem.lastMouseContainsIndex === historyRow.index)
					mainItem.lastMouseContainsIndex = -1
			}
			onPressed: {
				mainItem.currentIndex = historyRow.index
				mainItem.forceActiveFocus()
				mainItem.lastFocusByNavigationKeyboard = false
				mainItem.rowPicked()
			}
			Keys.onRightPressed: callBackButton.forceActiveFocus(Qt.TabFocusReason)

			Rectangle {
				objectName: "rowHighlight"
				anchors.fill: parent
				opacity: 0.7
				radius: Utils.getSizeWithScreenRatio(8)
				color: historyRow.isCurrent ? DefaultStyle.main2_200 : DefaultStyle.main2_100
				visible: mainItem.lastMouseContainsIndex === historyRow.index || historyRow.isCurrent
				border.color: rowArea.keyboardFocus ? DefaultStyle.main2_900 : "transparent"
				border.width: rowArea.keyboardFocus ? Utils.getSizeWithScreenRatio(3) : 0
			}
		}

		RowLayout {
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(10)
			spacing: Utils.getSizeWithScreenRatio(10)
			z: 1

			Avatar {
				id: avatar

				objectName: "historyAvatar"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(45)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(45)
				contact: historyRow.contactObj && historyRow.contactObj.value ? historyRow.contactObj.value : null
				_address: historyRow.entry ? historyRow.entry.remoteAddress : ""
				displayNameVal: historyRow.entry ? historyRow.entry.displayName : ""
				secured: securityLevel === KestrovaEnums.SecurityLevel.EndToEndEncryptedAndVerified
				isConference: !!historyRow.entry && historyRow.entry.isConference
				shadowEnabled: false
			}
			ColumnLayout {
				Layout.fillWidth: true
				Layout.fillHeight: true
				spacing: Utils.getSizeWithScreenRatio(5)

				Text {
					objectName: "historyName"
					Layout.fillWidth: true
					text: historyRow.entry ? historyRow.entry.displayName : ""
					textFormat: Text.PlainText
					// A long address is drawn smaller first, then loses its middle, so that its host
					// stays in sight. One line without a line count: only a single line elides in its
					// middle.
					wrapMode: Text.NoWrap
					elide: Text.ElideMiddle
					fontSizeMode: Text.HorizontalFit
					minimumPixelSize: Utils.getSizeWithScreenRatio(10)
					font.pixelSize: Typography.p1.pixelSize
					font.weight: Typography.p1.weight
				}
				RowLayout {
					spacing: Utils.getSizeWithScreenRatio(6)

					EffectImage {
						objectName: "statusArrow"
						Layout.preferredWidth: Utils.getSizeWithScreenRatio(12)
						Layout.preferredHeight: Utils.getSizeWithScreenRatio(12)
						imageSource: historyRow.arrow ? historyRow.arrow.icon : ""
						colorizationColor: historyRow.arrow ? historyRow.arrow.color : "transparent"
						transform: Rotation {
							origin.x: Utils.getSizeWithScreenRatio(12) / 2
							origin.y: Utils.getSizeWithScreenRatio(12) / 2
							angle: historyRow.arrow && historyRow.arrow.turned ? 180 : 0
						}
					}
					Text {
						objectName: "historyDate"
						text: historyRow.dateText
						font.pixelSize: Utils.getSizeWithScreenRatio(12)
						font.weight: Utils.getSizeWithScreenRatio(300)
					}
					// What the party called itself, beside its address.
					Text {
						objectName: "historyClaimedName"
						readonly property string claimed: historyRow.entry ? historyRow.entry.claimedName : ""
						Layout.fillWidth: true
						visible: claimed.length > 0
						//: "“%1”": the name a caller gives itself, beside its address
						text: claimed.length > 0 ? qsTr("call_claimed_name").arg(claimed) : ""
						textFormat: Text.PlainText
						wrapMode: Text.NoWrap
						elide: Text.ElideRight
						color: DefaultStyle.main2_500_main
						font.pixelSize: Utils.getSizeWithScreenRatio(12)
						font.weight: Utils.getSizeWithScreenRatio(300)
					}
				}
			}
			BigButton {
				id: callBackButton

				objectName: "callBackButton"
				style: ButtonStyle.noBackground
				icon.source: AppIcons.phone
				focus: false
				activeFocusOnTab: false
				visible: !(historyRow.entry && historyRow.entry.isConference && SettingsCpp.disableMeetingsFeature)
				//: "Call %1"
				Accessible.name: qsTr("call_name_accessible_button").arg(avatar.displayNameVal)
				Keys.onLeftPressed: {
					rowArea.forceActiveFocus(Qt.BacktabFocusReason)
					mainItem.lastFocusByNavigationKeyboard = true
				}
				onActiveFocusChanged: {
					if (!activeFocus) {
						console.log("Unfocus button")
						focus = false
						rowArea.focus = true
					}
				}
				onClicked: {
					const entry = historyRow.entry
					if (!entry)
						return
					if (entry.isConference) {
						const window = UtilsCpp.getOrCreateCallsWindow()
						if (!window)
							return
						window.setupConference(entry.conferenceInfo)
						UtilsCpp.smartShowWindow(window)
					} else {
						UtilsCpp.createCall(entry.remoteAddress)
					}
				}
			}
		}
	}
}
