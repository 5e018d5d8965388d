#include "AccountManager.h"

#include "AccountManagerServicesModel.h"
#include "AccountModel.h"
#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "model/core/ModelHost.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Constants.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QTemporaryFile>
#include <QUrl>
#include <kestrova/account.h>
#include <kestrova/account_manager_services.h>
#include <kestrova/address.h>
#include <kestrova/auth_info.h>
#include <kestrova/config.h>
#include <kestrova/core.h>
#include <kestrova/factory.h>

DEFINE_ABSTRACT_OBJECT(AccountManager)

int AccountManager::gPollIntervalMs = AccountManager::PollIntervalMs;

namespace {
using RequestType = kestrova::AccountManagerServicesRequest::Type;

QString tr(const char *id) {
	return QCoreApplication::translate("AccountManager", id);
}

QString text(const std::string &value) {
	return UtilsBase::coreStringToAppString(value);
}
} // namespace

void AccountManager::setPollIntervalForTests(int ms) {
	gPollIntervalMs = ms > 0 ? ms : PollIntervalMs;
}

AccountManager::AccountManager(QObject *parent) : QObject(parent) {
	Thread::mustBeInKestrovaThread(getClassName());
	mPollTimer.setSingleShot(true);
	mPollTimer.setInterval(gPollIntervalMs);
}

AccountManager::~AccountManager() {
	Thread::mustBeInKestrovaThread("~" + getClassName());
	// The account holds its listener: detached, the model goes with this manager.
	if (mAccountModel) emit mAccountModel->removeListener();
}

std::shared_ptr<kestrova::Account> AccountManager::createAccount(const QString &templateName) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::getInstance()->getCore();
	const QString path = ":/data/assistant/" + templateName;
	qInfo().noquote() << log().arg("Set config on assistant: `%1`.").arg(path);
	// The core reads files only: a native copy of the resource, removed with this scope.
	const std::unique_ptr<QTemporaryFile> copy(QTemporaryFile::createNativeFile(path));
	if (copy) core->getConfig()->loadFromXmlFile(UtilsBase::appStringToCoreString(copy->fileName()));
	return core->createAccount(core->createAccountParams());
}

bool AccountManager::login(QString username, QString password, QString displayName, QString domain,
                           kestrova::TransportType transport, QString *errorMessage, QString registrarUri,
                           QString outboundProxyAddress, QString connectionId) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::getInstance()->getCore();
	const auto factory = kestrova::Factory::get();
	const QString defaultDomain = QString::fromLatin1(Constants::DefaultSipDomain);
	const bool appAccount = domain.isEmpty() || domain.compare(defaultDomain, Qt::CaseInsensitive) == 0;
	const auto account = createAccount(appAccount ? AppAccountTemplate : OtherAccountTemplate);
	auto params = account->getParams()->clone();
	auto identity = params->getIdentityAddress()->clone();

	username = UtilsBase::getUsername(username);
	identity->setUsername(UtilsBase::appStringToCoreString(username));
	if (mAccountModel) return false;

	for (const auto &existing : core->getAccountList()) {
		if (domain.isEmpty()) {
			domain = defaultDomain;
			qDebug().noquote() << log().arg("No domain given: the default SIP domain %1 is taken").arg(domain);
		}
		const auto existingParams = existing->getParams();
		const auto existingIdentity = existingParams->getIdentityAddress();
		if (existingIdentity && text(existingIdentity->getUsername()).compare(username, Qt::CaseInsensitive) == 0 &&
		    text(existingParams->getDomain()).compare(domain, Qt::CaseInsensitive) == 0) {
			*errorMessage = tr("assistant_account_login_already_connected_error");
			return false;
		}
	}
	if (!displayName.isEmpty()) identity->setDisplayName(UtilsBase::appStringToCoreString(displayName));
	if (!domain.isEmpty()) {
		identity->setDomain(UtilsBase::appStringToCoreString(domain));
		// Only the product's own template gives its domain a server: an account of another domain
		// gets the one the user chose, whatever default domain the configuration names (a
		// provisioning document may name one).
		if (!appAccount || domain != SettingsModel::getDefaultDomain(core->getConfig())) {
			params->setLimeServerUrl("");
			auto server = factory->createAddress(UtilsBase::appStringToCoreString("sip:" + domain));
			if (!server) {
				*errorMessage = tr("assistant_account_login_proxy_address_error");
				return false;
			}
			server->setTransport(transport);
			params->setServerAddress(server);
		}
	}
	if (params->setIdentityAddress(identity) != 0) {
		const QString uri = text(identity->asStringUriOnly());
		qWarning().noquote() << log().arg("Unable to set identity address: `%1`.").arg(uri);
		*errorMessage = tr("assistant_account_login_address_configuration_error").arg(uri);
		return false;
	}
	if (!registrarUri.isEmpty()) {
		const auto registrar = factory->createAddress(UtilsBase::appStringToCoreString(registrarUri));
		if (!registrar) {
			*errorMessage = tr("assistant_account_login_registrar_uri_error");
			return false;
		}
		params->setServerAddress(registrar);
	}
	if (!outboundProxyAddress.isEmpty()) {
		const auto proxy = factory->createAddress(UtilsBase::appStringToCoreString(outboundProxyAddress));
		if (!proxy) {
			*errorMessage = tr("assistant_account_login_outbound_proxy_uri_error");
			return false;
		}
		params->setRoutesAddresses({proxy});
		if (registrarUri.isEmpty()) params->setServerAddress(proxy);
	}
	if (account->setParams(params) != 0) {
		*errorMessage = tr("assistant_account_login_params_configuration_error");
		return false;
	}
	const auto credentials = factory->createAuthInfo(
	    UtilsBase::appStringToCoreString(username), UtilsBase::appStringToCoreString(connectionId),
	    UtilsBase::appStringToCoreString(password), "", "", identity->getDomain(), "");
	core->addAuthInfo(credentials);

	mAccountModel = UtilsBase::makeQObject_ptr<AccountModel>(account);
	mAccountModel->setSelf(std::shared_ptr<kestrova::AccountListener>(mAccountModel, mAccountModel.get()));
	connect(mAccountModel.get(), &AccountModel::registrationStateChanged, this,
	        &AccountManager::onRegistrationStateChanged);
	if (core->addAccount(account) == -1) {
		*errorMessage = tr("assistant_account_add_error");
		core->removeAuthInfo(credentials);
		return false;
	}
	return true;
}

void AccountManager::onRegistrationStateChanged(const std::shared_ptr<kestrova::Account> &account,
                                                kestrova::RegistrationState state, const std::string &message) {
	QString reported = text(message);
	if (mAccountModel && mAccountModel->getAccount() == account) {
		if (state == kestrova::RegistrationState::Ok) {
			if (const auto core = CoreModel::getInstance()->getCore()) core->setDefaultAccount(account);
			emit mAccountModel->removeListener();
			mAccountModel.reset();
		} else if (state == kestrova::RegistrationState::Failed) {
			// The removed account still holds its listener: detached, the model goes.
			connect(
			    mAccountModel.get(), &AccountModel::removed, this,
			    [this] {
				    if (!mAccountModel) return;
				    emit mAccountModel->removeListener();
				    mAccountModel.reset();
			    },
			    Qt::SingleShotConnection);
			reported = account->getError() == kestrova::Reason::Forbidden
			               ? tr("assistant_account_login_forbidden_error")
			               : tr("assistant_account_login_error");
			// The main window is a UI-thread object.
			ThreadHandoff::post(QCoreApplication::instance(), [reported] {
				if (ModelHost *host = ModelHost::get()) host->announceMessage(reported);
			});
			mAccountModel->removeAccount();
		}
	}
	emit registrationStateChanged(state, account->getError(), reported);
}

// Registration ----------------------------------------------------------------------------------

AccountManagerServicesModel &AccountManager::services() {
	if (!mServices) {
		const auto core = CoreModel::getInstance()->getCore();
		mServices = UtilsBase::makeQObject_ptr<AccountManagerServicesModel>(core->createAccountManagerServices());
	}
	return *mServices;
}

void AccountManager::registerNewAccount(const QString &username, const QString &password, RegisterType registerType,
                                        const QString &registerAddress, QString lastToken) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	AccountManagerServicesModel &model = services();
	connect(&model, &AccountManagerServicesModel::requestSuccessfull, this,
	        [=](const Request &request, const std::string &data) {
		        onRegistrationSucceeded(request, data, username, password, registerType, registerAddress);
	        });
	connect(&model, &AccountManagerServicesModel::requestError, this, &AccountManager::onRegistrationFailed);
	if (!lastToken.isEmpty()) {
		emit tokenConversionSucceed(lastToken);
		model.createAccountUsingToken(UtilsBase::appStringToCoreString(username),
		                              UtilsBase::appStringToCoreString(password),
		                              UtilsBase::appStringToCoreString(lastToken), "SHA-256");
	} else {
		model.requestToken();
	}
}

void AccountManager::onRegistrationSucceeded(const Request &request, const std::string &data, const QString &username,
                                             const QString &password, RegisterType registerType,
                                             const QString &registerAddress) {
	switch (request->getType()) {
	case RequestType::AccountCreationRequestToken: {
		// The tokens are secrets: the steps are logged, never their values.
		qInfo() << "[AccountManager] request token succeed";
		const QString captcha = text(data);
		const QUrl page = QUrl(captcha, QUrl::TolerantMode);
		// Only a page the browser reaches over TLS may ask the user anything.
		if (page.scheme() != QLatin1String("https")) {
			qWarning() << "[AccountManager] the captcha page is not served over HTTPS";
			emit registerNewAccountFailed(tr("assistant_register_captcha_not_https_error"));
			return;
		}
		QDesktopServices::openUrl(page);
		const QString requestToken = captcha.mid(captcha.lastIndexOf('/') + 1);
		mPollTimer.disconnect();
		connect(&mPollTimer, &QTimer::timeout, this, [this, requestToken] {
			services().convertCreationRequestTokenIntoCreationToken(UtilsBase::appStringToCoreString(requestToken));
		});
		mPollTimer.start(gPollIntervalMs);
		break;
	}
	case RequestType::AccountCreationTokenFromAccountCreationRequestToken:
		qInfo() << "[AccountManager] request token conversion succeed";
		emit tokenConversionSucceed(text(data));
		mPollTimer.stop();
		services().createAccountUsingToken(UtilsBase::appStringToCoreString(username),
		                                   UtilsBase::appStringToCoreString(password), data, "SHA-256");
		break;
	case RequestType::CreateAccountUsingToken: {
		mCreatedSipAddress = text(data);
		const auto address = ToolModel::interpretUrl(mCreatedSipAddress);
		if (const auto core = CoreModel::getInstance()->getCore())
			core->addAuthInfo(kestrova::Factory::get()->createAuthInfo(
			    UtilsBase::appStringToCoreString(username), "", UtilsBase::appStringToCoreString(password), "", "",
			    address ? address->getDomain() : std::string(), ""));
		// The e-mail address or phone number typed in the form: its length only.
		if (registerType == RegisterType::Email) {
			qInfo().noquote() << "[AccountManager] creation succeed, email verification to"
			                  << LogText::length(registerAddress);
			services().linkEmailByEmail(address, UtilsBase::appStringToCoreString(registerAddress));
		} else {
			qInfo().noquote() << "[AccountManager] creation succeed, sms verification to"
			                  << LogText::length(registerAddress);
			services().linkPhoneNumberBySms(address, UtilsBase::appStringToCoreString(registerAddress));
		}
		break;
	}
	case RequestType::SendEmailLinkingCodeByEmail:
	case RequestType::SendPhoneNumberLinkingCodeBySms:
		qInfo() << (request->getType() == RequestType::SendEmailLinkingCodeByEmail
		                ? "[AccountManager] send email succeed, link account using code"
		                : "[AccountManager] send phone number succeed, link account using code");
		emit newAccountCreationSucceed(mCreatedSipAddress, registerType, registerAddress);
		mCreatedSipAddress.clear();
		break;
	default:
		break;
	}
}

void AccountManager::onRegistrationFailed(const Request &request, int statusCode, const std::string &errorMessage,
                                          const std::shared_ptr<const kestrova::Dictionary> &parameterErrors) {
	const QString message = text(errorMessage);
	switch (request->getType()) {
	case RequestType::AccountCreationRequestToken:
		qInfo() << "[AccountManager] error creating request token :" << message;
		emit registerNewAccountFailed(message);
		break;
	case RequestType::AccountCreationTokenFromAccountCreationRequestToken:
		qInfo() << "[AccountManager] error converting token into creation token :" << message;
		// No faulty field: the captcha is not solved yet, ask again later.
		if (!parameterErrors) {
			mPollTimer.start(gPollIntervalMs);
		} else {
			mPollTimer.stop();
			emit registerNewAccountFailed(message);
		}
		break;
	case RequestType::CreateAccountUsingToken:
		qInfo() << "[AccountManager] error creating account :" << message;
		reportFailure(message, parameterErrors);
		break;
	case RequestType::SendEmailLinkingCodeByEmail:
		qInfo() << "[AccountManager] error sending code to email" << message;
		reportFailure(message, parameterErrors);
		break;
	case RequestType::SendPhoneNumberLinkingCodeBySms:
		qInfo() << "[AccountManager] error sending code to phone number" << message;
		if (statusCode == 422)
			emit phoneNumberValidationNotAvailable();
		else
			reportFailure(message, parameterErrors);
		break;
	default:
		break;
	}
}

void AccountManager::reportFailure(const QString &message,
                                   const std::shared_ptr<const kestrova::Dictionary> &parameterErrors) {
	if (!parameterErrors) {
		emit registerNewAccountFailed(message);
		return;
	}
	for (const auto &field : parameterErrors->getKeys())
		emit errorInField(text(field), message);
}

void AccountManager::linkNewAccountUsingCode(const QString &code, RegisterType registerType,
                                             const QString &sipAddress) {
	const auto address = ToolModel::interpretUrl(sipAddress);
	AccountManagerServicesModel &model = services();
	connect(&model, &AccountManagerServicesModel::requestSuccessfull, this,
	        [this](const Request &request, const std::string &data) {
		        const auto type = request->getType();
		        if (type != RequestType::LinkEmailUsingCode && type != RequestType::LinkPhoneNumberUsingCode) return;
		        qInfo() << (type == RequestType::LinkEmailUsingCode
		                        ? "[AccountManager] link email to account succeed"
		                        : "[AccountManager] link phone number to account succeed")
		                << text(data);
		        emit linkingNewAccountWithCodeSucceed();
	        });
	connect(&model, &AccountManagerServicesModel::requestError, this,
	        [this](const Request &request, int, const std::string &errorMessage, const auto &) {
		        const auto type = request->getType();
		        if (type != RequestType::LinkEmailUsingCode && type != RequestType::LinkPhoneNumberUsingCode) return;
		        qInfo() << (type == RequestType::LinkEmailUsingCode
		                        ? "[AccountManager] error linking email to account"
		                        : "[AccountManager] error linking phone number to account")
		                << text(errorMessage);
		        emit linkingNewAccountWithCodeFailed(text(errorMessage));
	        });
	if (registerType == RegisterType::Email)
		model.linkEmailToAccountUsingCode(address, UtilsBase::appStringToCoreString(code));
	else
		model.linkPhoneNumberToAccountUsingCode(address, UtilsBase::appStringToCoreString(code));
}
