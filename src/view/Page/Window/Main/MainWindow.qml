// The main window, as far as the application shell needs it: the start-up screen until the
// telephony core runs, the single-sign-on wait while it configures, then the accounts and calls;
// the password dialog that the shell opens by name (reauthenticateAccount, openMainPage), and the
// signal callCreated. Toasts and confirmations come from the window base. The navigation and
// pages of the full window come in their place.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kestrova
import UtilsCpp

AbstractWindow {
	id: mainWindow

	// The page the shell asked for last: "main" once an account was added by provisioning.
	property string requestedPage: ""
	property bool restarting: false
	// True while a password dialog is open.
	property bool authenticationPopupOpened: false

	signal callCreated

	function openMainPage(registered) {
		requestedPage = "main";
	}

	// callback.cb(password) answers; cancelling answers nothing. One dialog at a time.
	function reauthenticateAccount(identity, domain, callback) {
		if (authenticationPopupOpened)
			return;
		console.info("Showing authentication dialog");
		const dialog = authenticationPopupComp.createObject(mainWindow.contentItem, {
			"identity": identity,
			"domain": domain,
			"callback": callback
		});
		dialog.open();
	}

	function registrationText(state) {
		switch (state) {
		case 1:
			return "Registering…";
		case 2:
			return "Registered";
		case 3:
			return "Unregistered";
		case 4:
			return "Registration failed";
		case 5:
			return "Refreshing registration…";
		default:
			return "Not registered";
		}
	}

	minimumWidth: 640
	minimumHeight: 420
	title: "Orvelle"
	color: DefaultStyle.main2_0

	Connections {
		target: AppCpp
		function onIsRestartingChanged(restarting) {
			mainWindow.restarting = restarting;
		}
	}

	header: Rectangle {
		height: 56
		color: DefaultStyle.main1_500_main

		RowLayout {
			anchors.fill: parent
			anchors.leftMargin: 20
			anchors.rightMargin: 20

			Label {
				text: "Orvelle"
				color: DefaultStyle.grey_0
				font.pixelSize: 22
				font.bold: true
			}
			Item {
				Layout.fillWidth: true
			}
			Label {
				objectName: "coreStatus"
				color: DefaultStyle.grey_0
				font.pixelSize: 14
				text: mainWindow.restarting ? "Restarting…" : AppCpp.coreGlobalState === 4 ? "Configuring…" : AppCpp.coreStarted ? "Ready" : "Starting…"
			}
		}
	}

	StackLayout {
		anchors.fill: parent
		currentIndex: AppCpp.coreGlobalState === 4 ? 1 : AppCpp.coreStarted ? 2 : 0

		// Start-up.
		Item {
			ColumnLayout {
				anchors.centerIn: parent
				spacing: 16

				Label {
					Layout.alignment: Qt.AlignHCenter
					text: "Orvelle"
					font.pixelSize: 36
					font.bold: true
					color: DefaultStyle.main2_900
				}
				// Turns while shown.
				BusyIndicator {
					Layout.alignment: Qt.AlignHCenter
				}
				Label {
					Layout.alignment: Qt.AlignHCenter
					text: "Starting the telephony core…"
					color: DefaultStyle.main2_600
				}
			}
		}

		// Single-sign-on wait.
		Item {
			ColumnLayout {
				anchors.centerIn: parent
				spacing: 12

				Label {
					Layout.alignment: Qt.AlignHCenter
					text: "Waiting for the sign-in to finish in your browser"
					font.pixelSize: 18
					color: DefaultStyle.main2_900
				}
				Label {
					Layout.alignment: Qt.AlignHCenter
					text: UtilsCpp.formatDuration(AppCpp.remainingTimeBeforeOidcTimeout)
					color: DefaultStyle.main2_600
				}
				Button {
					Layout.alignment: Qt.AlignHCenter
					text: "Cancel"
					onClicked: AppCpp.lForceOidcTimeout()
				}
			}
		}

		// Accounts and calls.
		Item {
			RowLayout {
				anchors.fill: parent
				anchors.margins: 24
				spacing: 24

				Pane {
					Layout.fillWidth: true
					Layout.fillHeight: true
					background: Rectangle {
						radius: 12
						color: DefaultStyle.grey_0
					}

					ColumnLayout {
						anchors.fill: parent
						spacing: 12

						Label {
							text: "SIP accounts"
							font.pixelSize: 18
							font.bold: true
							color: DefaultStyle.main2_900
						}
						Label {
							visible: accountList.count === 0
							text: "No SIP account yet."
							color: DefaultStyle.main2_600
						}
						ListView {
							id: accountList

							Layout.fillWidth: true
							Layout.fillHeight: true
							clip: true
							spacing: 8
							model: AppCpp.accounts
							delegate: RowLayout {
								required property var modelData

								width: ListView.view.width
								spacing: 10

								Rectangle {
									width: 10
									height: 10
									radius: 5
									color: modelData.core.registrationState === 2 ? DefaultStyle.success_500_main : modelData.core.registrationState === 4 ? DefaultStyle.danger_500_main : DefaultStyle.warning_600
								}
								Label {
									Layout.fillWidth: true
									text: modelData.core.identityAddress
									textFormat: Text.PlainText
									elide: Text.ElideRight
									color: DefaultStyle.main2_900
								}
								Label {
									text: mainWindow.registrationText(modelData.core.registrationState)
									color: DefaultStyle.main2_600
								}
							}
						}
					}
				}

				Pane {
					Layout.preferredWidth: 300
					Layout.fillHeight: true
					background: Rectangle {
						radius: 12
						color: DefaultStyle.grey_0
					}

					ColumnLayout {
						anchors.fill: parent
						spacing: 12

						Label {
							text: "Calls"
							font.pixelSize: 18
							font.bold: true
							color: DefaultStyle.main2_900
						}
						Label {
							text: AppCpp.calls && AppCpp.calls.haveCall ? "A call is running." : "No call."
							color: DefaultStyle.main2_600
						}
						Item {
							Layout.fillHeight: true
						}
						Label {
							text: "Version " + Qt.application.version + " · Qt " + AppCpp.qtVersion
							color: DefaultStyle.main2_600
							font.pixelSize: 12
						}
					}
				}
			}
		}
	}

	Component {
		id: authenticationPopupComp

		AuthenticationDialog {
			onAboutToShow: mainWindow.authenticationPopupOpened = true
			onClosed: {
				mainWindow.authenticationPopupOpened = false;
				destroy();
			}
		}
	}
}
