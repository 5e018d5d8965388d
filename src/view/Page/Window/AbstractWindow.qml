import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Controls.Basic as Control
import Kestrova
import DesktopToolsCpp
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// The top-level window both application windows are built on. It offers the pages and the shell
// a stack of toasts at its bottom-right corner, one modal busy popup, confirmation dialogs (for a
// request of the shell or a script callback) and the contact actions; it records itself as the
// last active window, keeps the display awake while full screen and shows a frame-rate read-out.
Control.ApplicationWindow {
	id: mainWindow

	readonly property bool isFullscreen: visibility === Window.FullScreen
	property alias popupLayout: popupLayout
	// Null until the first showLoadingPopup: the first frame does not wait for a popup it does not show.
	readonly property alias loadingPopup: loadingPopupHolder.object
	property alias popupComp: popupComp
	property alias confirmPopupComp: confirmPopupComp
	property alias addressChooserPopupComp: addressChooserPopupComp

	// Whether the user can see the window: shown, and not minimised.
	readonly property bool isShownToUser: visible && visibility !== Window.Minimized && visibility !== Window.Hidden
	// The notices about what the user keeps that came before the window was shown.
	property var waitingNotices: []

	// isSuccess: true when omitted.
	function showInformationPopup(title, description, isSuccess) {
		openInformationPopup(title, description, isSuccess, true)
	}

	// A notice about what the user keeps (a file not read or not written): it opens once the
	// window is shown, for the user to see it, and stays until the user closes it. isSuccess:
	// false when omitted.
	function showLastingInformationPopup(title, description, isSuccess) {
		const notice = [title, description, isSuccess === undefined ? false : !!isSuccess]
		if (isShownToUser)
			openInformationPopup(notice[0], notice[1], notice[2], false)
		else
			waitingNotices = waitingNotices.concat([notice])
	}

	function openInformationPopup(title, description, isSuccess, autoClose) {
		const popup = popupComp.createObject(popupLayout, {
			"title": title === undefined ? "" : String(title),
			"description": description === undefined ? "" : String(description),
			"isSuccess": isSuccess === undefined ? true : !!isSuccess,
			"autoClose": autoClose
		})
		popup.index = popupLayout.popupList.length
		popupLayout.popupList = popupLayout.popupList.concat([popup])
		popup.open()
		popup.closePopup.connect(index => {
			removeFromPopupLayout(index)
			popup.destroy()
		})
	}

	function removeFromPopupLayout(index) {
		const list = popupLayout.popupList.slice()
		if (index < 0 || index >= list.length)
			return
		list.splice(index, 1)
		popupLayout.popupList = list
	}

	function showLoadingPopup(text, cancelButtonVisible, callback) {
		const loadingPopup = loadingPopupHolder.make()
		loadingPopup.text = text === undefined ? "" : text
		loadingPopup.callback = callback
		loadingPopup.cancelButtonVisible = cancelButtonVisible === undefined ? false : !!cancelButtonVisible
		loadingPopup.open()
	}

	function closeLoadingPopup() {
		if (loadingPopup)
			loadingPopup.close()
	}

	// requestDialog: the shell's request; its result(1) accepts, result(0) refuses.
	function showConfirmationPopup(requestDialog) {
		console.info("Showing confirmation popup")
		const popup = confirmPopupComp.createObject(popupLayout, {
			"requestDialog": requestDialog
		})
		popup.open()
	}

	// callback(1) on accept, callback(0) on refusal; the last three arguments are optional.
	function showConfirmationLambdaPopup(title, text, details, callback, firstButtonText, secondButtonText,
										 customContent) {
		console.info("Showing confirmation lambda popup")
		const popup = confirmPopupComp.createObject(popupLayout, {
			"title": title,
			"text": text,
			"details": details,
			"callback": callback
		})
		if (firstButtonText != undefined)
			popup.firstButtonText = firstButtonText
		if (secondButtonText != undefined)
			popup.secondButtonText = secondButtonText
		if (customContent != undefined)
			popup.content = customContent
		popup.titleColor = DefaultStyle.main1_500_main
		popup.open()
	}

	// Contact actions. A contact is a handle whose `core` has fullName, defaultAddress,
	// phoneNumbers and allAddresses ({label, address} maps); parentItem holds the chooser. The log
	// says how many addresses the contact has, never its name or an address.
	function startCallWithContact(contact, videoEnabled, parentItem) {
		if (!contact)
			return
		console.info("START CALL WITH a contact, addresses count", addressCount(contact))
		runOnContactAddress(contact, parentItem, callAddressOf(contact), true, address => UtilsCpp.createCall(address, {
			"localVideoEnabled": !!videoEnabled
		}))
	}

	function sendMessageToContact(contact, parentItem) {
		if (!contact)
			return
		console.info("SEND MESSAGE TO a contact, addresses count", addressCount(contact))
		runOnContactAddress(contact, parentItem, contact.core.defaultAddress || "", false,
							address => displayChatPage(address))
	}

	function transferCallToContact(call, contact, parentItem) {
		if (!call || !contact)
			return
		console.info("[AbstractWindow] Transfer call to a contact, addresses count", addressCount(contact), call)
		runOnContactAddress(contact, parentItem, callAddressOf(contact), true, address => call.core.lTransferCall(address))
	}

	function addressCount(contact) {
		const all = contact.core.allAddresses
		return all ? all.length : 0
	}

	// The default address, else the first phone number's; "" when there is neither.
	function callAddressOf(contact) {
		const core = contact.core
		if (core.defaultAddress)
			return core.defaultAddress
		const phones = core.phoneNumbers
		return phones && phones.length > 0 && phones[0].address ? phones[0].address : ""
	}

	// With more than one address the user picks one in a chooser attached to parentItem;
	// otherwise the action runs on `address`, unless it needs one and there is none.
	function runOnContactAddress(contact, parentItem, address, needsAddress, action) {
		if (addressCount(contact) > 1) {
			const chooser = addressChooserPopupComp.createObject(parentItem ? parentItem : mainWindow.contentItem, {
				"contact": contact
			})
			chooser.addressChosen.connect(chosen => {
				action(chosen)
				chooser.close()
			})
			chooser.open()
		} else if (address || !needsAddress) {
			action(address)
		}
	}

	// Unscaled: the window's design size, at most the desktop's.
	width: Math.min(1512, Screen.desktopAvailableWidth)
	height: Math.min(982, Screen.desktopAvailableHeight)

	onActiveChanged: {
		if (active)
			UtilsCpp.setLastActiveWindow(mainWindow)
	}
	onVisibleChanged: AppCpp.handleAppActivity()
	// The notices that came while the user could not see the window.
	onIsShownToUserChanged: {
		if (!isShownToUser)
			return
		const waiting = waitingNotices
		waitingNotices = []
		for (const notice of waiting)
			openInformationPopup(notice[0], notice[1], notice[2], false)
	}
	// Centred on its screen, once, before it is first shown: a desktop that honours the position
	// asked for put a window placed at the screen's corner with its title bar above the screen.
	// Not a binding, so that a window the user moved or resized stays where it is.
	Component.onCompleted: {
		x = Screen.virtualX + Math.max(0, Math.round((Screen.width - width) / 2))
		y = Screen.virtualY + Math.max(0, Math.round((Screen.height - height) / 2))
	}
	// False keeps the display awake.
	onIsFullscreenChanged: DesktopToolsCpp.screenSaverStatus = !isFullscreen
	Component.onDestruction: {
		if (UtilsCpp.getLastActiveWindow() === mainWindow)
			UtilsCpp.setLastActiveWindow(null)
	}

	// A click that nothing else takes moves the keyboard focus off any field.
	MouseArea {
		anchors.fill: parent
		onPressed: mouse => {
			mainWindow.contentItem.forceActiveFocus()
			mouse.accepted = false
		}
	}

	Component {
		id: popupComp

		InformationPopup {}
	}

	Component {
		id: confirmPopupComp

		Dialog {
			id: confirmPopup

			property var requestDialog
			property var callback
			property bool answered: false

			// One answer per dialog: a closing without a button (Escape) refuses, so that the
			// shell's request does not stay pending.
			function answer(value) {
				if (answered)
					return
				answered = true
				if (requestDialog)
					requestDialog.result(value)
				else if (typeof callback === "function")
					callback(value)
			}

			objectName: "confirmationPopup"
			text: requestDialog ? requestDialog.message : ""
			details: requestDialog ? requestDialog.details : ""
			firstButtonAccept: title.length === 0
			secondButtonAccept: title.length !== 0
			width: Utils.getSizeWithScreenRatio(title.length === 0 ? 278 : 637)

			onAccepted: answer(1)
			onRejected: answer(0)
			onClosed: {
				answer(0)
				destroy()
			}
			Component.onCompleted: {
				if (details.length > 0)
					radius = 0
			}
		}
	}

	Component {
		id: addressChooserPopupComp

		Popup {
			id: addressChooserPopup

			property var contact
			signal addressChosen(string address)

			objectName: "addressChooserPopup"
			onClosed: destroy()
			anchors.centerIn: parent
			width: Utils.getSizeWithScreenRatio(370)
			modal: true
			underlineColor: DefaultStyle.main1_500_main
			leftPadding: Utils.getSizeWithScreenRatio(15)
			rightPadding: Utils.getSizeWithScreenRatio(15)
			topPadding: Utils.getSizeWithScreenRatio(20)
			bottomPadding: Utils.getSizeWithScreenRatio(25)

			contentItem: ColumnLayout {
				spacing: Utils.getSizeWithScreenRatio(16)

				RowLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(5)

					Text {
						Layout.fillWidth: true
						//: "Choose a SIP number or address"
						text: qsTr("contact_dialog_pick_phone_number_or_sip_address_title")
						wrapMode: Text.Wrap
						font.pixelSize: Typography.h4.pixelSize
						font.weight: Typography.h4.weight
					}
					RoundButton {
						objectName: "closeButton"
						Layout.alignment: Qt.AlignVCenter
						style: ButtonStyle.noBackground
						icon.source: AppIcons.closeX
						onClicked: addressChooserPopup.close()
					}
				}
				ListView {
					id: popuplist

					objectName: "popuplist"
					Layout.fillWidth: true
					Layout.preferredHeight: contentHeight
					spacing: Utils.getSizeWithScreenRatio(10)
					keyNavigationEnabled: true
					activeFocusOnTab: true
					interactive: false
					model: VariantList {
						model: addressChooserPopup.contact && addressChooserPopup.contact.core
							   && addressChooserPopup.contact.core.allAddresses
							   ? addressChooserPopup.contact.core.allAddresses : []
					}

					onVisibleChanged: {
						if (visible)
							forceActiveFocus()
					}
					onActiveFocusChanged: currentIndex = activeFocus ? 0 : -1
					Keys.onPressed: event => {
						if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
							if (currentItem)
								addressChooserPopup.addressChosen(currentItem.address)
							event.accepted = true
						}
					}

					delegate: FocusScope {
						id: row

						required property var modelData
						required property int index
						readonly property string address: modelData.address

						width: popuplist.width
						height: Utils.getSizeWithScreenRatio(56)

						Rectangle {
							objectName: "highlight"
							anchors.fill: parent
							radius: Utils.getSizeWithScreenRatio(8)
							opacity: 0.7
							visible: popuplist.currentIndex === row.index || rowMouse.containsMouse
							color: popuplist.currentIndex === row.index ? DefaultStyle.main2_200 : DefaultStyle.main2_100
						}
						ColumnLayout {
							anchors.left: parent.left
							anchors.right: parent.right
							anchors.verticalCenter: parent.verticalCenter
							spacing: Utils.getSizeWithScreenRatio(10)

							ColumnLayout {
								spacing: Utils.getSizeWithScreenRatio(7)

								Text {
									objectName: "labelText"
									Layout.leftMargin: Utils.getSizeWithScreenRatio(5)
									text: row.modelData.label + " :"
									font.pixelSize: Typography.p2.pixelSize
									font.weight: Typography.p2.weight
								}
								Text {
									objectName: "addressText"
									Layout.leftMargin: Utils.getSizeWithScreenRatio(5)
									text: SettingsCpp.hideSipAddresses ? UtilsCpp.getUsername(row.address) : row.address
									font.pixelSize: Typography.p1.pixelSize
									font.weight: Typography.p1.weight
								}
							}
							Rectangle {
								objectName: "separator"
								Layout.fillWidth: true
								Layout.preferredHeight: 1
								visible: row.index < popuplist.count - 1
								color: DefaultStyle.main2_200
							}
						}
						MouseArea {
							id: rowMouse

							anchors.fill: parent
							hoverEnabled: true
							cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
							onClicked: addressChooserPopup.addressChosen(row.address)
						}
					}
				}
			}
		}
	}

	ColumnLayout {
		id: popupLayout

		objectName: "popupLayout"
		// Running place of the stack while it is laid out.
		property real nextY: mainWindow.height
		// The open toasts, oldest first.
		property var popupList: []
		property int popupCount: popupList.length

		// Oldest lowest, each newer one 15 px (unscaled) above the one before; only when the
		// count changes. The stack starts above the toasts' bottom margin: started at the
		// window's edge, only the oldest was lifted by its margin and the next one overlapped it.
		function placePopups() {
			nextY = mainWindow.height - Utils.getSizeWithScreenRatio(20)
			for (let i = 0; i < popupList.length; ++i) {
				const popup = popupList[i]
				popup.y = nextY - popup.height
				popup.index = i
				nextY = nextY - popup.height - 15
			}
		}

		anchors.fill: parent
		onPopupCountChanged: placePopups()
	}

	OrvelleLazyObject {
		id: loadingPopupHolder
		owner: mainWindow.contentItem

		LoadingPopup {
			objectName: "loadingPopup"
		}
	}

	// Made when first shown: hidden, as it mostly is, it would only cost the window's first frame.
	Loader {
		objectName: "fpsCounterLoader"
		anchors.top: parent.top
		anchors.left: parent.left
		z: 100
		active: !SettingsCpp.hideFps
		visible: active

		sourceComponent: FPSCounter {
			id: fpsCounter

			objectName: "fpsCounter"
			height: 50
			width: fpsText.implicitWidth

			Text {
				id: fpsText

				objectName: "fpsText"
				//: "%1 FPS"
				text: qsTr("fps_counter").arg(fpsCounter.fps)
				font.bold: true
				font.italic: true
				font.pixelSize: Utils.getSizeWithScreenRatio(14)
				color: fpsCounter.fps < 30 ? DefaultStyle.danger_500_main : DefaultStyle.main2_900
			}
		}
	}
}
