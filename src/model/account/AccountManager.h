// The core-thread worker of one SIP login or account registration: a login builds the account
// from an account template, stores its credentials, adds it and follows its first registration
// (Ok: the default account; Failed: removed again); a registration runs the account-manager
// service's chain (captcha, creation token, account, verification code); a linking sends the code
// back. The page objects make one manager per attempt and release it when the attempt ends.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <kestrova/enums.h>
#include <memory>
#include <string>

class AccountManagerServicesModel;
class AccountModel;

namespace kestrova {
class Account;
class AccountManagerServicesRequest;
class Dictionary;
} // namespace kestrova

class AccountManager : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// How a new account is verified.
	enum class RegisterType { Phone = 0, Email = 1 };
	Q_ENUM(RegisterType)

	// The templates under ":/data/assistant/".
	static constexpr char AppAccountTemplate[] = "use-app-sip-account.rc";
	static constexpr char OtherAccountTemplate[] = "use-other-sip-account.rc";
	static constexpr int PollIntervalMs = 2000;
	// Tests shorten the captcha poll (0: back to PollIntervalMs) for managers made afterwards.
	static void setPollIntervalForTests(int ms);

	explicit AccountManager(QObject *parent = nullptr);
	~AccountManager() override;

	// Adds the account and follows its first registration; false, with *errorMessage (but when
	// a login of this manager is still followed), when the account cannot be made.
	bool login(QString username, QString password, QString displayName, QString domain,
	           kestrova::TransportType transport, QString *errorMessage, QString registrarUri,
	           QString outboundProxyAddress, QString connectionId);
	// lastToken: the creation token obtained earlier for the same address; it skips the captcha.
	void registerNewAccount(const QString &username, const QString &password, RegisterType registerType,
	                        const QString &registerAddress, QString lastToken);
	void linkNewAccountUsingCode(const QString &code, RegisterType registerType, const QString &sipAddress);
	// Merges the template into the core's configuration and makes an account (not added) from it.
	std::shared_ptr<kestrova::Account> createAccount(const QString &templateName);

signals:
	void registrationStateChanged(kestrova::RegistrationState state, kestrova::Reason reason,
	                              QString message = QString());
	void newAccountCreationSucceed(QString sipAddress, AccountManager::RegisterType registerType,
	                               QString registerAddress);
	void registerNewAccountFailed(const QString &error);
	void tokenConversionSucceed(QString convertedToken);
	void errorInField(const QString &field, const QString &error);
	void phoneNumberValidationNotAvailable();
	void linkingNewAccountWithCodeSucceed();
	void linkingNewAccountWithCodeFailed(const QString &error);

private:
	using Request = std::shared_ptr<const kestrova::AccountManagerServicesRequest>;

	void onRegistrationStateChanged(const std::shared_ptr<kestrova::Account> &account,
	                                kestrova::RegistrationState state, const std::string &message);
	// The services object, made on first use.
	AccountManagerServicesModel &services();
	void onRegistrationSucceeded(const Request &request, const std::string &data, const QString &username,
	                             const QString &password, RegisterType registerType, const QString &registerAddress);
	void onRegistrationFailed(const Request &request, int statusCode, const std::string &errorMessage,
	                          const std::shared_ptr<const kestrova::Dictionary> &parameterErrors);
	// errorInField for each faulty field named, else registerNewAccountFailed.
	void reportFailure(const QString &message, const std::shared_ptr<const kestrova::Dictionary> &parameterErrors);

	std::shared_ptr<AccountModel> mAccountModel;
	std::shared_ptr<AccountManagerServicesModel> mServices;
	QTimer mPollTimer;
	QString mCreatedSipAddress;
	static int gPollIntervalMs;
	DECLARE_ABSTRACT_OBJECT
};
