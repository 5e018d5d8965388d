// The object behind the account-registration and verification-code pages ("RegisterPageCpp"):
// each step runs in the core thread through a fresh AccountManager and comes back as signals. It
// remembers the creation token obtained last, and for which address, so that a second attempt
// with that address skips the captcha. UI thread.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QString>

class RegisterPage : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit RegisterPage(QObject *parent = nullptr);
	~RegisterPage() override;

	// By e-mail when email is given, else by SMS to the phone number of that calling code.
	Q_INVOKABLE void registerNewAccount(const QString &username, const QString &password,
	                                    const QString &email = QString(), const QString &countryCallingCode = QString(),
	                                    const QString &phoneNumber = QString());
	Q_INVOKABLE void linkNewAccountUsingCode(const QString &code, bool registerWithEmail,
	                                         const QString &sipIdentityAddress);

signals:
	void newAccountCreationSucceed(bool withEmail, QString address, QString sipIdentityAddress);
	void registerNewAccountFailed(QString error);
	void errorInField(QString field, QString error);
	void phoneNumberValidationNotAvailable();
	void tokenConversionSucceed();
	void linkingNewAccountWithCodeSucceed();
	void linkingNewAccountWithCodeFailed(QString error);

private:
	void forgetToken();

	QString mLastRegisterAddress;
	QString mLastConvertedToken;
	DECLARE_ABSTRACT_OBJECT
};
