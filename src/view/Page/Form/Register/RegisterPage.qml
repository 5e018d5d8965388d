import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import ConstantsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// Creates an account on the provider's service, verified by a phone number (tab 0) or an e-mail
// address (tab 1). Create runs every local check at once, then hands the request to
// RegisterPageCpp; what the service refuses comes back under the field it names. The main window
// shows the captcha popup and pushes the code check page.
LoginLayout {
	id: mainItem

	readonly property string countryCode: phoneNumberInput.countryCode
	readonly property string phoneNumber: phoneNumberInput.phoneNumber
	readonly property string email: emailEdit.text
	// The terms' addresses; an empty one leaves its label a plain word.
	property string cguUrl: ConstantsCpp.CguUrl
	property string privacyPolicyUrl: ConstantsCpp.PrivatePolicyUrl

	readonly property var window: typeof mainWindow !== "undefined" ? mainWindow : null

	signal returnToLogin
	signal browserValidationRequested

	function goBack() {
		console.debug("[RegisterPage] User: return")
		returnToLogin()
	}

	// Every check runs, so several fields can show their message together. A message equal to the
	// one shown is left as it is: its 5 s are not extended.
	function createAccount() {
		const withEmail = bar.currentIndex === 1
		let passwordError = ""
		if (passwordEdit.text.length === 0)
			//: "Please enter a password"
			passwordError = qsTr("assistant_account_create_missing_password_error")
		if (passwordEdit.text !== passwordConfirmationEdit.text)
			//: "Passwords do not match"
			passwordError = qsTr("assistant_account_create_confirm_password_error")
		const checks = [{
				"failed": usernameEdit.text.length === 0,
				"target": usernameItem,
				//: "Please enter a username"
				"message": qsTr("assistant_account_create_missing_username_error"),
				"log": "ERROR username"
			}, {
				"failed": passwordError.length > 0,
				"target": passwordItem,
				"message": passwordError,
				"log": passwordEdit.text.length > 0 ? "ERROR confirm pwd" : "ERROR password"
			}, {
				"failed": !withEmail && phoneNumberInput.phoneNumber.length === 0,
				"target": phoneNumberInput,
				//: "Please enter a phone number"
				"message": qsTr("assistant_account_create_missing_number_error"),
				"log": "ERROR phone number"
			}, {
				"failed": withEmail && emailEdit.text.length === 0,
				"target": emailItem,
				//: "Please enter an email"
				"message": qsTr("assistant_account_create_missing_email_error"),
				"log": "ERROR email"
			}].filter(check => check.failed)
		for (const check of checks) {
			console.warn("[RegisterPage]", check.log)
			check.target.errorMessage = check.message
		}
		if (checks.length > 0)
			return
		console.debug("[RegisterPage] User: Call register")
		browserValidationRequested()
		if (withEmail)
			RegisterPageCpp.registerNewAccount(usernameEdit.text, passwordEdit.text, emailEdit.text)
		else
			RegisterPageCpp.registerNewAccount(usernameEdit.text, passwordEdit.text, "", phoneNumberInput.countryCode,
				phoneNumberInput.phoneNumber)
	}

	// A label of the terms sentence: coloured, and a link only when it has an address.
	function termsLabel(label, url) {
		const coloured = "<font color='" + DefaultStyle.main2_600 + "'>" + label + "</font>"
		return url.length > 0 ? "<a href=\"" + Utils.escapeRichText(url) + "\">" + coloured + "</a>" : coloured
	}

	Connections {
		target: RegisterPageCpp
		function onErrorInField(field, error) {
			console.debug("[RegisterPage] set error message", error)
			const targets = {
				"username": usernameItem,
				"password": passwordItem,
				"phone": phoneNumberInput,
				"email": emailItem
			}
			if (targets.hasOwnProperty(field))
				targets[field].errorMessage = error
			else
				otherErrorText.setText(error)
		}
		function onRegisterNewAccountFailed(error) {
			console.debug("[RegisterPage] register failed", error)
			otherErrorText.setText(error)
		}
		function onPhoneNumberValidationNotAvailable() {
			phoneNumberNotAvailableDialog.open()
		}
	}

	titleContent: [
		RowLayout {
			Layout.leftMargin: Utils.getSizeWithScreenRatio(79)
			spacing: Utils.getSizeWithScreenRatio(21)

			BigButton {
				objectName: "backButton"
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				style: ButtonStyle.noBackground
				icon.source: AppIcons.leftArrow
				//: "Return"
				Accessible.name: qsTr("return_accessible_name")
				onClicked: mainItem.goBack()
			}
			EffectImage {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(34)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(34)
				fillMode: Image.PreserveAspectFit
				imageSource: AppIcons.profile
				colorizationColor: DefaultStyle.main2_600
			}
			Text {
				//: "Register"
				text: qsTr("assistant_account_register")
				wrapMode: Text.NoWrap
				font.pixelSize: Typography.h1.pixelSize
				font.weight: Typography.h1.weight
				scaleLettersFactor: 1.1
			}
		},
		Item {
			Layout.fillWidth: true
		},
		RowLayout {
			objectName: "loginGroup"
			Layout.rightMargin: Utils.adaptiveMargin(51, 10, false, mainItem.window)
			spacing: Utils.getSizeWithScreenRatio(20)

			Text {
				Layout.rightMargin: Utils.getSizeWithScreenRatio(15)
				//: "Already have an account ?"
				text: qsTr("assistant_already_have_an_account")
				color: DefaultStyle.main2_700
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
			}
			BigButton {
				objectName: "connectionButton"
				style: ButtonStyle.main
				//: "Connection"
				text: qsTr("assistant_account_login")
				onClicked: mainItem.goBack()
			}
		}
	]

	centerContent: [
		ColumnLayout {
			id: registerForm
			objectName: "registerForm"
			anchors.fill: parent
			anchors.leftMargin: Utils.getSizeWithScreenRatio(127)
			spacing: Utils.getSizeWithScreenRatio(50)

			TabBar {
				id: bar
				objectName: "bar"
				Layout.fillWidth: true
				Layout.rightMargin: Utils.adaptiveMargin(127, 5, false, mainItem.window)
				spacing: Utils.getSizeWithScreenRatio(40)
				capitalization: Font.MixedCase
				//: "Register with a phone number" / "Register with email"
				model: [qsTr("assistant_account_register_with_phone_number"), qsTr("assistant_account_register_with_email")]
			}
			Flickable {
				id: flickable
				objectName: "flickable"
				Layout.fillWidth: true
				Layout.fillHeight: true
				clip: true
				flickableDirection: Flickable.VerticalFlick
				contentWidth: width
				contentHeight: content.implicitHeight
				Control.ScrollBar.vertical: ScrollBar {
					objectName: "scrollbar"
					anchors.right: parent.right
					anchors.rightMargin: Utils.getSizeWithScreenRatio(8)
					z: 1
					active: true
					interactive: true
					visible: flickable.contentHeight > flickable.height
				}

				ColumnLayout {
					id: content
					spacing: Utils.getSizeWithScreenRatio(8)

					ColumnLayout {
						spacing: Utils.getSizeWithScreenRatio(24)

						RowLayout {
							spacing: 0

							FormItemLayout {
								id: usernameItem
								objectName: "usernameItem"
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(346)
								//: "Username"
								label: qsTr("username")
								mandatory: true
								enableErrorText: true
								contentItem: TextField {
									id: usernameEdit
									objectName: "usernameEdit"
									isError: usernameItem.errorTextVisible
									//: "%1 mandatory"
									Accessible.name: qsTr("mandatory_field_accessible_name").arg(usernameItem.label)
								}
							}
							RowLayout {
								// On the field's line, not centred on the field and its label.
								Layout.alignment: Qt.AlignBottom
								Layout.bottomMargin: usernameItem.errorTextItem.height
								Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
								spacing: Utils.getSizeWithScreenRatio(10)

								ComboBox {
									objectName: "domainBox"
									Layout.preferredWidth: Utils.getSizeWithScreenRatio(210)
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(49)
									enabled: false
									oneLine: true
									model: ["@" + ConstantsCpp.DefaultSipDomain]
									//: "Domain"
									accessibleLabel: qsTr("domain")
								}
								EffectImage {
									Layout.preferredWidth: Utils.getSizeWithScreenRatio(16)
									Layout.preferredHeight: Utils.getSizeWithScreenRatio(16)
									imageSource: AppIcons.lock
									colorizationColor: DefaultStyle.main2_600
								}
							}
						}
						StackLayout {
							currentIndex: bar.currentIndex
							Layout.preferredWidth: Utils.getSizeWithScreenRatio(346)
							Layout.fillWidth: false

							PhoneNumberInput {
								id: phoneNumberInput
								objectName: "phoneNumberInput"
								//: "Phone number"
								label: qsTr("phone_number")
								placeholderText: label
								mandatory: true
								defaultCallingCode: "33"
								Accessible.name: qsTr("mandatory_field_accessible_name").arg(label)
							}
							FormItemLayout {
								id: emailItem
								objectName: "emailItem"
								//: "Email"
								label: qsTr("email")
								mandatory: true
								enableErrorText: true
								contentItem: TextField {
									id: emailEdit
									objectName: "emailEdit"
									isError: emailItem.errorTextVisible
									Accessible.name: qsTr("mandatory_field_accessible_name").arg(emailItem.label)
								}
							}
						}
						RowLayout {
							spacing: Utils.getSizeWithScreenRatio(16)

							FormItemLayout {
								id: passwordItem
								objectName: "passwordItem"
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(346)
								//: "Password"
								label: qsTr("password")
								mandatory: true
								enableErrorText: true
								contentItem: TextField {
									id: passwordEdit
									objectName: "passwordEdit"
									hidden: true
									isError: passwordItem.errorTextVisible
									Accessible.name: qsTr("mandatory_field_accessible_name").arg(passwordItem.label)
								}
							}
							// Its errors show under the password: both borders turn red together.
							FormItemLayout {
								id: passwordConfirmationItem
								Layout.preferredWidth: Utils.getSizeWithScreenRatio(346)
								Layout.leftMargin: Utils.getSizeWithScreenRatio(16)
								Layout.alignment: Qt.AlignTop
								//: "Password confirmation"
								label: qsTr("assistant_account_register_password_confirmation")
								mandatory: true
								contentItem: TextField {
									id: passwordConfirmationEdit
									objectName: "passwordConfirmationEdit"
									hidden: true
									isError: passwordItem.errorTextVisible
									Accessible.name: qsTr("mandatory_field_accessible_name").arg(
										passwordConfirmationItem.label)
								}
							}
						}
					}
					TemporaryText {
						id: otherErrorText
						objectName: "otherErrorText"
						Layout.fillWidth: true
						wrapMode: Text.WordWrap
					}
					RowLayout {
						id: termsRow

						//: "I accept the %1 and the %2"
						readonly property string sentence: qsTr("assistant_dialog_cgu_and_privacy_policy_message")
						//: "terms of use"
						readonly property string termsOfUse: qsTr("assistant_dialog_general_terms_label")
						//: "privacy policy"
						readonly property string privacyPolicy: qsTr("assistant_dialog_privacy_policy_label")
						property string associatedText: sentence.arg(mainItem.termsLabel(termsOfUse, mainItem.cguUrl)).arg(
															mainItem.termsLabel(privacyPolicy, mainItem.privacyPolicyUrl))

						objectName: "termsRow"
						spacing: Utils.getSizeWithScreenRatio(10)

						CheckBox {
							id: termsCheckBox
							objectName: "termsCheckBox"
							Accessible.name: termsRow.sentence.arg(termsRow.termsOfUse).arg(termsRow.privacyPolicy)
						}
						Text {
							id: termsText
							objectName: "termsText"
							text: termsRow.associatedText
							textFormat: Text.RichText
							font.pixelSize: Typography.p1.pixelSize
							font.weight: Typography.p1.weight

							// A link opens its address; anywhere else the sentence toggles the box.
							MouseArea {
								objectName: "termsMouseArea"
								anchors.fill: parent
								acceptedButtons: Qt.LeftButton
								hoverEnabled: true
								cursorShape: termsText.linkAt(mouseX, mouseY).length > 0 ? Qt.PointingHandCursor
																						: Qt.ArrowCursor
								onClicked: mouse => {
									const link = termsText.linkAt(mouse.x, mouse.y)
									if (link.length > 0)
										Qt.openUrlExternally(link)
									else
										termsCheckBox.toggle()
								}
							}
						}
					}
					Button {
						objectName: "createButton"
						style: ButtonStyle.main
						enabled: termsCheckBox.checked
						//: "Create"
						text: qsTr("assistant_account_create")
						onClicked: mainItem.createAccount()
					}
				}
			}
		},
		Image {
			objectName: "loginImage"
			z: -1
			anchors.top: parent.top
			anchors.right: parent.right
			anchors.topMargin: Utils.getSizeWithScreenRatio(129)
			anchors.rightMargin: Utils.getSizeWithScreenRatio(127)
			width: Utils.getSizeWithScreenRatio(395)
			height: Utils.getSizeWithScreenRatio(350)
			source: AppIcons.loginImage
			sourceSize.width: width
			sourceSize.height: height
			fillMode: Image.PreserveAspectFit
		}
	]

	Dialog {
		id: phoneNumberNotAvailableDialog
		objectName: "phoneNumberNotAvailableDialog"
		//: "Phone number validation not available"
		title: qsTr("phone_number_validation_not_available_title")
		//: "Phone number validation is not available, please use email account creation process"
		text: qsTr("phone_number_validation_not_available_text")
		//: "Register with an email"
		firstButtonText: qsTr("register_with_email_button")
		onAccepted: bar.currentIndex = 1
	}
}
