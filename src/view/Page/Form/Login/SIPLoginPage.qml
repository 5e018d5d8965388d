import QtQuick
import QtQuick.Controls.Basic as Control
import QtQuick.Layouts
import Kestrova
import ConstantsCpp
import SettingsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils
import "qrc:/qt/qml/Kestrova/view/Style/buttonStyle.js" as ButtonStyle

// Sign-in with a SIP account of any provider: an introduction about what such an account lacks
// (skipped by a setting), then the form, whose values go to LoginPageCpp. The connect button is
// busy while LoginPageCpp registers and comes back on an error text or any state but Progress.
LoginLayout {
	id: mainItem

	property bool showBackButton: false

	signal goBack
	signal goToRegister

	// The example domain of the domain field's placeholder and tooltip.
	readonly property string exampleDomain: "sip.example.org"

	titleContent: [
		RowLayout {
			objectName: "sipTitleGroup"
			visible: !SettingsCpp.assistantHideThirdPartyAccount
			Layout.leftMargin: Utils.getSizeWithScreenRatio(119)
			spacing: Utils.getSizeWithScreenRatio(21)

			BigButton {
				id: backButton
				objectName: "backButton"
				visible: mainItem.showBackButton
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(24)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(24)
				style: ButtonStyle.noBackground
				icon.source: AppIcons.leftArrow
				//: "Return"
				Accessible.name: qsTr("return_accessible_name")
				onClicked: {
					console.debug("[SIPLoginPage] User: return")
					mainItem.goBack()
				}
			}
			EffectImage {
				Layout.preferredWidth: Utils.getSizeWithScreenRatio(34)
				Layout.preferredHeight: Utils.getSizeWithScreenRatio(34)
				fillMode: Image.PreserveAspectFit
				imageSource: AppIcons.profile
				colorizationColor: DefaultStyle.main2_600
			}
			Text {
				//: "Third-party SIP account"
				text: qsTr("assistant_login_third_party_sip_account_title")
				font.pixelSize: Typography.h1.pixelSize
				font.weight: Typography.h1.weight
				scaleLettersFactor: 1.1
			}
		},
		Item {
			Layout.fillWidth: true
		},
		RowLayout {
			objectName: "registerGroup"
			visible: !SettingsCpp.assistantHideCreateAccount
			Layout.rightMargin: Utils.getSizeWithScreenRatio(51)
			spacing: Utils.getSizeWithScreenRatio(20)

			Text {
				Layout.rightMargin: Utils.getSizeWithScreenRatio(15)
				//: "No account yet ?"
				text: qsTr("assistant_no_account_yet")
				font.pixelSize: Typography.p1.pixelSize
				font.weight: Typography.p1.weight
			}
			BigButton {
				objectName: "registerButton"
				Layout.alignment: Qt.AlignRight
				style: ButtonStyle.main
				//: "Register"
				text: qsTr("assistant_account_register")
				onClicked: {
					console.debug("[SIPLoginPage] User: go to register page")
					mainItem.goToRegister()
				}
			}
		}
	]

	centerContent: [
		// One scroll bar for both steps, on the step shown.
		ScrollBar {
			id: scrollbar
			objectName: "scrollbar"
			parent: rootStackView.currentItem
			anchors.top: parent ? parent.top : undefined
			anchors.bottom: parent ? parent.bottom : undefined
			anchors.right: parent ? parent.right : undefined
			z: 1
			active: true
			interactive: true
			visible: parent !== null && parent.contentHeight > parent.height
		},
		Control.StackView {
			id: rootStackView
			objectName: "rootStackView"
			anchors.left: parent.left
			anchors.top: parent.top
			anchors.bottom: parent.bottom
			anchors.leftMargin: Utils.getSizeWithScreenRatio(127)
			width: currentItem ? currentItem.width : 0
			// The first step is chosen once, when the page is made.
			Component.onCompleted: push(SettingsCpp.assistantGoDirectlyToThirdPartySipAccountLogin ? formStep
																								  : introductionStep, {},
										Control.StackView.Immediate)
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

	Component {
		id: introductionStep

		Flickable {
			objectName: "introductionStep"
			width: Utils.getSizeWithScreenRatio(361)
			clip: true
			flickableDirection: Flickable.VerticalFlick
			contentWidth: width
			contentHeight: introductionColumn.implicitHeight
			Control.ScrollBar.vertical: scrollbar

			ColumnLayout {
				id: introductionColumn
				width: parent.width - 2 * scrollbar.width
				spacing: Utils.getSizeWithScreenRatio(85)

				ColumnLayout {
					spacing: 0

					Text {
						objectName: "notice"
						Layout.fillWidth: true
						wrapMode: Text.WordWrap
						color: DefaultStyle.main2_900
						font.pixelSize: Typography.p1.pixelSize
						font.weight: Typography.p1.weight
						//: "Some features such as group chats, video conferencing, etc. require a %1 account.\n\nThese features will be hidden if you use a third-party SIP account.\n\nTo enable them, please contact your provider."
						text: qsTr("assistant_third_party_sip_account_notice").arg(applicationName)
					}
					SmallButton {
						id: contactButton
						objectName: "contactButton"
						Layout.alignment: Qt.AlignHCenter
						Layout.topMargin: Utils.getSizeWithScreenRatio(18)
						style: ButtonStyle.secondary
						// The address without its scheme.
						text: ConstantsCpp.ContactUrl.replace(/^[a-z][a-z0-9+.-]*:\/\//i, "")
						KeyNavigation.up: backButton
						KeyNavigation.down: createAccountButton
						onClicked: Qt.openUrlExternally(ConstantsCpp.ContactUrl)
					}
				}
				ColumnLayout {
					Layout.fillWidth: true
					spacing: Utils.getSizeWithScreenRatio(20)

					BigButton {
						id: createAccountButton
						objectName: "createAccountButton"
						Layout.fillWidth: true
						style: ButtonStyle.secondary
						//: "Create a kestrova account"
						text: qsTr("assistant_third_party_sip_account_create_kestrova_account")
						KeyNavigation.up: contactButton
						KeyNavigation.down: understandButton
						onClicked: {
							console.debug("[SIPLoginPage] User: click register")
							mainItem.goToRegister()
						}
					}
					BigButton {
						id: understandButton
						objectName: "understandButton"
						Layout.fillWidth: true
						style: ButtonStyle.main
						//: "I understand"
						text: qsTr("assistant_third_party_sip_account_warning_ok")
						KeyNavigation.up: createAccountButton
						onClicked: rootStackView.replace(formStep)
					}
				}
				Item {
					Layout.fillHeight: true
				}
			}
		}
	}

	Component {
		id: formStep

		Flickable {
			id: form
			objectName: "formStep"

			function setBusy(busy) {
				connectionButton.enabled = !busy
				connectionButtonContent.currentIndex = busy ? 1 : 0
			}

			// After the 200 ms pause: the mandatory fields, then the sign-in.
			function login() {
				const missing = [[usernameItem, usernameEdit,
						//: "Please enter a username"
						qsTr("assistant_account_login_missing_username")], [passwordItem, passwordEdit,
						//: "Please enter a password"
						qsTr("assistant_account_login_missing_password")], [domainItem, domainEdit,
						//: "Please enter a domain"
						qsTr("assistant_account_login_missing_domain")]].filter(field => field[1].text.length === 0)
				for (const field of missing)
					field[0].errorMessage = field[2]
				if (missing.length > 0)
					return
				console.debug("[SIPLoginPage] User: Log in")
				// Nothing selected (a transport setting the list lacks): the secure transport.
				const transport = transportCbox.currentIndex >= 0 ? transportCbox.currentValue
																  : KestrovaEnums.TransportType.Tls
				LoginPageCpp.login(usernameEdit.text, passwordEdit.text, displayName.text, domainEdit.text, transport,
					registrarUriEdit.text, outboundProxyUriEdit.text, connectionIdEdit.text)
				setBusy(true)
			}

			width: Utils.getSizeWithScreenRatio(770)
			clip: true
			flickableDirection: Flickable.VerticalFlick
			contentWidth: width
			contentHeight: formRow.implicitHeight
			Control.ScrollBar.vertical: scrollbar

			Timer {
				id: loginDelay
				objectName: "loginDelay"
				interval: 200
				onTriggered: form.login()
			}
			// Only changes count: values left by an earlier attempt do not touch a new page.
			Connections {
				target: LoginPageCpp
				function onRegistrationStateChanged() {
					if (LoginPageCpp.registrationState !== KestrovaEnums.RegistrationState.Progress)
						form.setBusy(false)
				}
				function onErrorMessageChanged() {
					const error = LoginPageCpp.errorMessage
					errorText.setText(error)
					if (error.length > 0)
						form.setBusy(false)
				}
			}
			Connections {
				target: SettingsCpp
				function onAssistantThirdPartySipAccountDomainChanged() {
					domainEdit.text = SettingsCpp.assistantThirdPartySipAccountDomain
				}
			}

			RowLayout {
				id: formRow
				width: parent.width - 2 * scrollbar.width
				spacing: Utils.getSizeWithScreenRatio(50)

				ColumnLayout {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(360)
					Layout.fillHeight: true
					spacing: Utils.getSizeWithScreenRatio(2)

					ColumnLayout {
						spacing: Utils.getSizeWithScreenRatio(22)

						// The first fields of both columns start on one line.
						Item {
							Layout.preferredHeight: advancedTitle.height
						}
						ColumnLayout {
							spacing: Utils.getSizeWithScreenRatio(10)

							FormItemLayout {
								id: usernameItem
								objectName: "usernameItem"
								Layout.fillWidth: true
								//: "Username"
								label: qsTr("username")
								mandatory: true
								enableErrorText: true
								contentItem: TextField {
									id: usernameEdit
									objectName: "usernameEdit"
									isError: usernameItem.errorTextVisible || (LoginPageCpp.badIds && errorText.isVisible)
									//: "%1 mandatory"
									Accessible.name: qsTr("mandatory_field_accessible_name").arg(usernameItem.label)
									KeyNavigation.down: passwordEdit
								}
							}
							FormItemLayout {
								id: passwordItem
								objectName: "passwordItem"
								Layout.fillWidth: true
								//: "Password"
								label: qsTr("password")
								mandatory: true
								enableErrorText: true
								contentItem: TextField {
									id: passwordEdit
									objectName: "passwordEdit"
									hidden: true
									isError: passwordItem.errorTextVisible || (LoginPageCpp.badIds && errorText.isVisible)
									Accessible.name: qsTr("mandatory_field_accessible_name").arg(passwordItem.label)
									KeyNavigation.up: usernameEdit
									KeyNavigation.down: domainEdit
								}
							}
							FormItemLayout {
								id: domainItem
								objectName: "domainItem"
								Layout.fillWidth: true
								//: "Domain"
								label: qsTr("sip_address_domain")
								//: "SIP identity domain (e.g: %1)"
								tooltip: qsTr("sip_address_domain_tooltip").arg(mainItem.exampleDomain)
								mandatory: true
								enableErrorText: true
								contentItem: TextField {
									id: domainEdit
									objectName: "domainEdit"
									initialText: SettingsCpp.assistantThirdPartySipAccountDomain
									placeholderText: mainItem.exampleDomain
									isError: domainItem.errorTextVisible
									Accessible.name: qsTr("mandatory_field_accessible_name").arg(domainItem.label)
									KeyNavigation.up: passwordEdit
									KeyNavigation.down: displayName
								}
							}
							FormItemLayout {
								id: displayNameItem
								Layout.fillWidth: true
								//: "Display name"
								label: qsTr("sip_address_display_name")
								contentItem: TextField {
									id: displayName
									objectName: "displayName"
									Accessible.name: displayNameItem.label
									KeyNavigation.up: domainEdit
									KeyNavigation.down: transportCbox
								}
							}
							FormItemLayout {
								id: transportItem
								Layout.fillWidth: true
								//: "Transport"
								label: qsTr("transport")
								contentItem: ComboBox {
									id: transportCbox
									objectName: "transportCbox"
									height: Utils.getSizeWithScreenRatio(49)
									textRole: "text"
									valueRole: "value"
									model: [{
											"text": "TCP",
											"value": KestrovaEnums.TransportType.Tcp
										}, {
											"text": "UDP",
											"value": KestrovaEnums.TransportType.Udp
										}, {
											"text": "TLS",
											"value": KestrovaEnums.TransportType.Tls
										}, {
											"text": "DTLS",
											"value": KestrovaEnums.TransportType.Dtls
										}]
									accessibleLabel: transportItem.label
									KeyNavigation.up: displayName
									KeyNavigation.down: outboundProxyUriEdit
									Component.onCompleted: {
										const wanted = String(SettingsCpp.assistantThirdPartySipAccountTransport).toUpperCase()
										currentIndex = model.findIndex(entry => entry.text === wanted)
									}
								}
							}
						}
					}
					TemporaryText {
						id: errorText
						objectName: "errorText"
						Layout.fillWidth: true
						wrapMode: Text.WordWrap
					}
					BigButton {
						id: connectionButton
						objectName: "connectionButton"
						Layout.topMargin: Utils.getSizeWithScreenRatio(15)
						style: ButtonStyle.main
						//: "Connection"
						Accessible.name: qsTr("assistant_account_login")
						KeyNavigation.up: connectionIdItem
						// On press: presses within 200 ms of each other make one attempt.
						onPressed: {
							usernameItem.errorMessage = ""
							passwordItem.errorMessage = ""
							domainItem.errorMessage = ""
							errorText.clear()
							loginDelay.restart()
						}

						contentItem: StackLayout {
							id: connectionButtonContent
							objectName: "connectionButtonContent"
							currentIndex: 0
							Text {
								text: qsTr("assistant_account_login")
								horizontalAlignment: Text.AlignHCenter
								verticalAlignment: Text.AlignVCenter
								font.pixelSize: Typography.b1.pixelSize
								font.weight: Typography.b1.weight
								color: DefaultStyle.grey_0
							}
							BusyIndicator {
								objectName: "connectionBusy"
								Layout.alignment: Qt.AlignCenter
								implicitWidth: connectionButtonContent.height
								implicitHeight: connectionButtonContent.height
								indicatorColor: DefaultStyle.grey_0
								indicatorWidth: Utils.getSizeWithScreenRatio(25)
							}
						}
					}
					Item {
						Layout.fillHeight: true
					}
				}
				ColumnLayout {
					Layout.preferredWidth: Utils.getSizeWithScreenRatio(360)
					Layout.fillHeight: true
					spacing: Utils.getSizeWithScreenRatio(22)

					Text {
						id: advancedTitle
						//: "Advanced parameters"
						text: qsTr("login_advanced_parameters_label")
						font.pixelSize: Typography.h3m.pixelSize
						font.weight: Typography.h3m.weight
					}
					ColumnLayout {
						spacing: Utils.getSizeWithScreenRatio(10)

						FormItemLayout {
							id: connectionIdItem
							objectName: "connectionIdItem"
							Layout.fillWidth: true
							//: "Authentication ID (if different)"
							label: qsTr("login_id")
							contentItem: TextField {
								id: connectionIdEdit
								objectName: "connectionIdEdit"
								Accessible.name: connectionIdItem.label
								KeyNavigation.up: transportCbox
								KeyNavigation.down: registrarUriEdit
							}
						}
						FormItemLayout {
							id: registrarUriItem
							Layout.fillWidth: true
							//: "Registrar URI"
							label: qsTr("login_registrar_uri")
							contentItem: TextField {
								id: registrarUriEdit
								objectName: "registrarUriEdit"
								Accessible.name: registrarUriItem.label
								KeyNavigation.up: connectionIdEdit
								KeyNavigation.down: outboundProxyUriEdit
							}
						}
						FormItemLayout {
							id: outboundProxyUriItem
							Layout.fillWidth: true
							//: "Outbound SIP Proxy URI"
							label: qsTr("login_proxy_server_url")
							//: "If this field is filled, the outbound proxy will be enabled automatically. Leave it empty to disable it."
							tooltip: qsTr("login_proxy_server_url_tooltip")
							contentItem: TextField {
								id: outboundProxyUriEdit
								objectName: "outboundProxyUriEdit"
								Accessible.name: outboundProxyUriItem.label
								KeyNavigation.up: registrarUriEdit
								KeyNavigation.down: connectionButton
							}
						}
					}
					Item {
						Layout.fillHeight: true
					}
				}
				Item {
					Layout.fillWidth: true
				}
			}
		}
	}
}
