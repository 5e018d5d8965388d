import QtQuick
import QtQuick.Controls.Basic as Control
import Kestrova
import SettingsCpp
import UtilsCpp
import "qrc:/qt/qml/Kestrova/view/Control/Tool/Helper/utils.js" as Utils

// The main window's stack view and the pages it puts on it. It exists only while the telephony
// core runs; replacing a page destroys it.
Control.StackView {
	id: mainWindowStackView
	objectName: "mainWindowStackView"

	// The main window whose functions the pages call.
	property var window
	property alias tovik7LoginPageComponent: tovik7LoginPage
	property alias mainPageComponent: mainPage
	property alias welcomePageComponent: welcomePage
	property alias loginPageComponent: loginPage
	property alias sipLoginPageComponent: sipLoginPage
	property alias securityModePageComponent: securityModePage

	// Offers the H.264 codec among the downloadable video codecs.
	function proposeH264CodecsDownload() {
		codecDownloader.model = downloadableVideoPayloadTypeProxy;
	}

	PayloadTypeProxy {
		id: downloadableVideoPayloadTypeProxy
		filterType: PayloadTypeProxy.Video | PayloadTypeProxy.Downloadable
	}
	Repeater {
		id: codecDownloader
		model: 0
		delegate: Item {
			required property var modelData
			visible: false
			Component.onCompleted: {
				if (modelData.core.mimeType === "H264" && typeof Utils.openCodecOnlineInstallerDialog === "function")
					Utils.openCodecOnlineInstallerDialog(mainWindowStackView.window, modelData.core);
			}
		}
	}

	Component {
		id: tovik7LoginPage
		Tovik7LoginPage {}
	}
	Component {
		id: mainPage
		MainLayout {
			id: mainLayout
			objectName: "mainPage"
			onAddAccountRequest: mainWindowStackView.window.goToLogin()
			onAccountRemoved: mainWindowStackView.window.initStackViewItem()
		}
	}
	Component {
		id: welcomePage
		WelcomePage {
			onStartButtonPressed: {
				mainWindowStackView.window.goToLogin();
				SettingsCpp.setFirstLaunch(false);
			}
		}
	}
	Component {
		id: loginPage
		LoginPage {
			objectName: "loginPage"
			onGoBack: mainWindowStackView.window.openMainPage()
			onUseSIPButtonClicked: mainWindowStackView.push(sipLoginPage)
			onGoToRegister: mainWindowStackView.replace(registerPage)
			Control.StackView.onActivated: {
				const proxy = mainWindowStackView.window.accountProxy;
				if (proxy && proxy.haveAccount)
					showBackButton = true;
			}
		}
	}
	Component {
		id: sipLoginPage
		SIPLoginPage {
			objectName: "sipLoginPage"
			onGoBack: {
				if (SettingsCpp.assistantGoDirectlyToThirdPartySipAccountLogin)
					mainWindowStackView.window.openMainPage();
				else
					mainWindowStackView.pop();
			}
			onGoToRegister: mainWindowStackView.replace(registerPage)
			Control.StackView.onActivated: {
				const proxy = mainWindowStackView.window.accountProxy;
				if (!SettingsCpp.assistantGoDirectlyToThirdPartySipAccountLogin || (proxy && proxy.haveAccount))
					showBackButton = true;
			}
		}
	}
	Component {
		id: registerPage
		RegisterPage {
			onReturnToLogin: mainWindowStackView.window.goToLogin()
			onBrowserValidationRequested: mainWindowStackView.window.showLoadingPopup(
				//: "Please validate the captcha on the web page"
				qsTr("captcha_validation_loading_message"), true)
			Connections {
				target: RegisterPageCpp
				function onNewAccountCreationSucceed(withEmail, address, sipIdentityAddress) {
					mainWindowStackView.push(checkingPage, {
						"registerWithEmail": withEmail,
						"address": address,
						"sipIdentityAddress": sipIdentityAddress
					});
				}
				// The message comes from outside: escaped before it reaches the styled toast.
				function onRegisterNewAccountFailed(errorMessage) {
					//: "Error while creating"
					UtilsCpp.showInformationPopup(qsTr("assistant_register_error_title"), errorMessage, false,
						mainWindowStackView.window);
					mainWindowStackView.window.closeLoadingPopup();
				}
				function onTokenConversionSucceed() {
					mainWindowStackView.window.closeLoadingPopup();
				}
			}
		}
	}
	Component {
		id: checkingPage
		RegisterCheckingPage {
			id: registerCheckingPage
			onReturnToRegister: mainWindowStackView.pop()
			onSendCode: code => RegisterPageCpp.linkNewAccountUsingCode(code, registerWithEmail, sipIdentityAddress)
			Connections {
				target: RegisterPageCpp
				function onLinkingNewAccountWithCodeSucceed() {
					const window = mainWindowStackView.window;
					window.goToLogin();
					//: "Account created"
					window.showInformationPopup(qsTr("assistant_register_success_title"),
						//: "The account has been created. You can now log in."
						qsTr("assistant_register_success_message"), true);
				}
				// Cleared first, so the same message shows again.
				function onLinkingNewAccountWithCodeFailed(errorMessage) {
					registerCheckingPage.errorMessage = "";
					//: "Error in validation code"
					registerCheckingPage.errorMessage = errorMessage.length > 0 ? errorMessage : qsTr("assistant_register_error_code");
				}
			}
		}
	}
	Component {
		id: securityModePage
		SecurityModePage {
			onModeSelected: index => {
				console.debug("[SelectMode]User: User selected mode " + (index === 0 ? "chiffrement" : "interoperable"));
				mainWindowStackView.window.openMainPage();
			}
		}
	}
}
