import QtQuick
import Kestrova
// After the module: its own controls of the same names must not stand in for the plain ones.
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The service's sign-in page: a work e-mail address with a password, or with a six-digit code
// that the service e-mails on request. It holds view state only (the mode and what was typed);
// the attempt, its busy state, the countdown and the texts belong to the Tovik7 singleton. The
// main window makes a fresh page for every showing and replaces it once signed in.
Rectangle {
	id: mainItem

	// "password", "request" (asks for a code) or "verification" (types the code).
	property string loginMode: "password"
	readonly property bool verifying: loginMode === "verification"
	readonly property bool emailValid: /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email.text.trim())
	// The main button's enabled state, which also decides whether submit() acts.
	readonly property bool canSubmit: {
		if (Tovik7.busy)
			return false;
		if (loginMode === "password")
			return email.text.trim().length > 0 && password.text.length > 0;
		if (verifying)
			return code.text.length === 6;
		return emailValid && Tovik7.loginCodeResendSeconds === 0;
	}
	readonly property string submitCaption: {
		const seconds = Tovik7.loginCodeResendSeconds;
		if (Tovik7.busy)
			return loginMode === "request" ? qsTr("Sending…") : qsTr("Signing in…");
		if (loginMode === "password")
			return qsTr("Sign in");
		if (verifying)
			return qsTr("Verify and sign in");
		return seconds > 0 ? qsTr("Send code in %1s").arg(seconds) : qsTr("Send login code");
	}

	// Each field is cleared right after its call, before any reply.
	function submit() {
		if (!canSubmit)
			return;
		if (loginMode === "password") {
			Tovik7.signIn(email.text, password.text, remember.checked);
			password.clear();
		} else if (verifying) {
			Tovik7.verifyLoginCode(code.text, remember.checked);
			code.clear();
		} else {
			Tovik7.requestLoginCode(email.text);
		}
	}
	function showMode(mode) {
		if (Tovik7.busy)
			return;
		password.clear();
		code.clear();
		Tovik7.clearLoginCode();
		loginMode = mode;
		email.forceActiveFocus();
	}
	// Digits 0-9 only, at most six, whatever way the text came in.
	function normalizedCode(text) {
		return text.replace(/[^0-9]/g, "").slice(0, 6);
	}

	objectName: "tovik7LoginPage"
	color: "#F4F6FC"

	component LoginField: TextField {
		id: field

		Layout.fillWidth: true
		Layout.preferredHeight: 48
		font.pixelSize: 16
		leftPadding: 14
		rightPadding: 14
		selectByMouse: true
		enabled: !Tovik7.busy
		// A field disabled while busy gives its focus up for good: only a code request's
		// reply moves the focus again.
		onEnabledChanged: if (!enabled)
			focus = false
		color: "#142B50"
		placeholderTextColor: "#66738B"
		selectionColor: "#4053C8"
		selectedTextColor: "white"
		background: Rectangle {
			radius: 8
			color: "white"
			border.width: field.activeFocus ? 2 : 1
			border.color: field.activeFocus ? "#4053C8" : "#C5CEE0"
		}
	}
	component LinkButton: Button {
		id: link

		padding: 8
		font.pixelSize: 14
		enabled: !Tovik7.busy
		Accessible.name: text
		contentItem: Label {
			text: link.text
			font: link.font
			color: link.enabled ? "#3446B5" : "#66738B"
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
		}
		background: Rectangle {
			radius: 6
			color: link.down ? "#E2E7F6" : "transparent"
			border.width: link.activeFocus ? 2 : 0
			border.color: "#4053C8"
		}
	}
	component ModeButton: Button {
		id: modeButton

		property string mode
		readonly property bool selected: mainItem.loginMode === mode

		objectName: "tovik7LoginMode-" + mode
		// Both halves of the row alike, whatever their labels.
		Layout.fillWidth: true
		Layout.preferredWidth: 1
		Layout.preferredHeight: 42
		font.pixelSize: 15
		font.weight: Font.DemiBold
		enabled: !Tovik7.busy
		Accessible.name: text
		onClicked: mainItem.showMode(mode)
		contentItem: Label {
			text: modeButton.text
			font: modeButton.font
			color: modeButton.selected ? "white" : "#142B50"
			horizontalAlignment: Text.AlignHCenter
			verticalAlignment: Text.AlignVCenter
			elide: Text.ElideRight
		}
		background: Rectangle {
			radius: 8
			color: modeButton.selected ? "#142B50" : "#E5EAF5"
			border.width: modeButton.activeFocus ? 2 : 0
			border.color: "#4053C8"
		}
	}
	component AlertText: Label {
		Layout.fillWidth: true
		visible: text.length > 0
		textFormat: Text.PlainText
		wrapMode: Text.Wrap
		color: "#A12C42"
		Accessible.role: Accessible.AlertMessage
		Accessible.name: text
	}
	component FieldLabel: Label {
		Layout.fillWidth: true
		color: "#142B50"
	}

	Connections {
		target: Tovik7
		function onLoginCodeRequested() {
			code.clear();
			mainItem.loginMode = "verification";
			code.forceActiveFocus();
		}
	}

	RowLayout {
		anchors.fill: parent
		spacing: 0

		Rectangle {
			objectName: "tovik7BrandPanel"
			visible: mainItem.width >= 850
			Layout.fillHeight: true
			Layout.preferredWidth: mainItem.width * 0.43
			color: "#142B50"

			ColumnLayout {
				anchors.centerIn: parent
				width: parent.width - 96
				spacing: 28

				OrvelleBrand {
					Layout.preferredWidth: 235
					Layout.preferredHeight: 75
					pixelSize: 38
					markSize: 64
				}
				Label {
					Layout.fillWidth: true
					text: qsTr("Your team.\nOne connection.")
					color: "white"
					font.pixelSize: 38
					font.weight: Font.DemiBold
					wrapMode: Text.WordWrap
				}
				Label {
					Layout.fillWidth: true
					text: qsTr("Calls, team conversations and business text messages, together on your desktop.")
					color: "#C4D2ED"
					font.pixelSize: 17
					wrapMode: Text.WordWrap
				}
				Label {
					text: qsTr("ORVELLE FOR LINUX")
					color: "#AABCE0"
					font.pixelSize: 12
					font.letterSpacing: 2
				}
			}
		}

		ScrollView {
			id: scroll

			objectName: "tovik7LoginScroll"
			Layout.fillWidth: true
			Layout.fillHeight: true
			// Sized by the row alone: an implicit size from the content would feed back into it.
			implicitWidth: 0
			implicitHeight: 0
			clip: true
			contentWidth: availableWidth
			contentHeight: Math.max(availableHeight, form.implicitHeight + 64)
			ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

			Item {
				width: scroll.availableWidth
				height: scroll.contentHeight

				ColumnLayout {
					id: form

					objectName: "tovik7LoginForm"
					anchors.centerIn: parent
					width: Math.max(240, Math.min(390, scroll.availableWidth - 48))
					spacing: 14

					Label {
						objectName: "tovik7LoginTitle"
						Layout.fillWidth: true
						text: mainItem.verifying ? qsTr("Check your email") : qsTr("Welcome to Orvelle")
						color: "#142B50"
						font.pixelSize: 29
						font.weight: Font.DemiBold
						wrapMode: Text.WordWrap
					}
					Label {
						objectName: "tovik7LoginSubtitle"
						Layout.fillWidth: true
						text: mainItem.verifying ? qsTr("Enter the six-digit code sent to %1.").arg(Tovik7.loginCodeEmail) : qsTr("Sign in with your business phone account.")
						textFormat: Text.PlainText
						color: "#66738B"
						font.pixelSize: 15
						wrapMode: Text.WordWrap
					}
					RowLayout {
						visible: !mainItem.verifying
						Layout.fillWidth: true
						spacing: 8

						ModeButton {
							mode: "password"
							text: qsTr("Password")
						}
						ModeButton {
							mode: "request"
							text: qsTr("Email code")
						}
					}
					FieldLabel {
						visible: !mainItem.verifying
						text: qsTr("Email address")
					}
					LoginField {
						id: email

						objectName: "tovik7Email"
						visible: !mainItem.verifying
						placeholderText: "you@company.com"
						inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
						Accessible.name: qsTr("Orvelle email address")
						onAccepted: {
							if (mainItem.loginMode === "password")
								password.forceActiveFocus();
							else if (mainItem.loginMode === "request")
								mainItem.submit();
						}
					}
					FieldLabel {
						visible: mainItem.loginMode === "password"
						text: qsTr("Password")
					}
					LoginField {
						id: password

						objectName: "tovik7Password"
						visible: mainItem.loginMode === "password"
						placeholderText: qsTr("Enter your password")
						echoMode: TextInput.Password
						Accessible.name: qsTr("Orvelle password")
						onAccepted: mainItem.submit()
					}
					FieldLabel {
						visible: mainItem.verifying
						text: qsTr("Login code")
					}
					LoginField {
						id: code

						objectName: "tovik7LoginCode"
						visible: mainItem.verifying
						placeholderText: qsTr("6-digit code")
						font.pixelSize: 24
						font.letterSpacing: 5
						horizontalAlignment: TextInput.AlignHCenter
						inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
						Accessible.name: qsTr("Six-digit email login code")
						onTextChanged: {
							const normalized = mainItem.normalizedCode(text);
							if (normalized !== text)
								text = normalized;
						}
						onAccepted: mainItem.submit()
					}
					RowLayout {
						visible: mainItem.verifying
						Layout.fillWidth: true

						LinkButton {
							objectName: "tovik7ChangeEmail"
							text: qsTr("Change email")
							onClicked: mainItem.showMode("request")
						}
						Item {
							Layout.fillWidth: true
						}
						LinkButton {
							objectName: "tovik7ResendCode"
							text: Tovik7.loginCodeResendSeconds > 0 ? qsTr("Resend in %1s").arg(Tovik7.loginCodeResendSeconds) : qsTr("Resend code")
							enabled: !Tovik7.busy && Tovik7.loginCodeResendSeconds === 0
							onClicked: Tovik7.requestLoginCode(Tovik7.loginCodeEmail)
						}
					}
					CheckBox {
						id: remember

						objectName: "tovik7RememberLogin"
						Layout.fillWidth: true
						// The box on the fields' left edge, its text as large as theirs.
						leftPadding: 0
						rightPadding: 0
						spacing: 10
						font.pixelSize: 16
						text: qsTr("Keep me signed in on this computer")
						checked: true
						enabled: !Tovik7.busy
						hoverEnabled: enabled
						palette.windowText: "#142B50"
						palette.highlight: "#4053C8"
						// The program's check box: a rounded square whose border thickens under
						// the pointer and with focus, filled with a white check when ticked.
						indicator: Rectangle {
							objectName: "tovik7RememberBox"
							implicitWidth: 20
							implicitHeight: 20
							x: remember.leftPadding
							y: remember.topPadding + (remember.availableHeight - height) / 2
							radius: 3
							color: remember.checked ? remember.palette.highlight : "transparent"
							border.width: remember.hovered || remember.activeFocus ? 3 : 2
							border.color: remember.visualFocus ? "#2D3648" : remember.hovered || remember.activeFocus ? "#142B50" : remember.palette.highlight
							opacity: remember.enabled ? 1 : 0.5

							Image {
								anchors.fill: parent
								visible: remember.checked
								source: "image://internal/check.svg?color=%23FFFFFF"
								sourceSize.width: 20
								sourceSize.height: 20
							}
						}
					}
					AlertText {
						objectName: "tovik7SessionNotice"
						text: Tovik7.sessionNotice
					}
					AlertText {
						objectName: "tovik7Error"
						text: Tovik7.error
					}
					Button {
						id: signIn

						objectName: "tovik7SignIn"
						Layout.fillWidth: true
						Layout.preferredHeight: 48
						text: mainItem.submitCaption
						enabled: mainItem.canSubmit
						font.pixelSize: 16
						font.weight: Font.DemiBold
						Accessible.name: text
						onClicked: mainItem.submit()
						contentItem: Label {
							text: signIn.text
							font: signIn.font
							color: "white"
							horizontalAlignment: Text.AlignHCenter
							verticalAlignment: Text.AlignVCenter
						}
						background: Rectangle {
							radius: 8
							color: !signIn.enabled ? "#94A1CB" : signIn.down ? "#263B92" : "#4053C8"
							border.width: signIn.activeFocus ? 2 : 0
							border.color: "#142B50"
						}
					}
					LinkButton {
						objectName: "tovik7UsePassword"
						visible: mainItem.verifying
						Layout.alignment: Qt.AlignHCenter
						text: qsTr("Use password instead")
						onClicked: mainItem.showMode("password")
					}
					Label {
						Layout.fillWidth: true
						text: qsTr("Your phone extension is set up automatically.")
						color: "#66738B"
						font.pixelSize: 13
						wrapMode: Text.WordWrap
					}
				}
			}
		}
	}
}
