// The object behind the plain SIP login form ("LoginPageCpp"): each login runs in the core thread
// through a fresh AccountManager, and its registration state, error text and wrong-credentials
// flag come back here as properties. UI thread.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"

#include <QObject>
#include <QString>
#include <kestrova/enums.h>

class LoginPage : public QObject, public AbstractObject {
	Q_OBJECT
	// The core's state, as the enum QML knows (the same numbers).
	Q_PROPERTY(KestrovaEnums::RegistrationState registrationState READ getRegistrationState NOTIFY
	               registrationStateChanged)
	Q_PROPERTY(QString errorMessage READ getErrorMessage NOTIFY errorMessageChanged)
	Q_PROPERTY(bool badIds READ getBadIds WRITE setBadIds NOTIFY reasonChanged)
public:
	explicit LoginPage(QObject *parent = nullptr);
	~LoginPage() override;

	KestrovaEnums::RegistrationState getRegistrationState() const;
	void setRegistrationState(kestrova::RegistrationState state);
	QString getErrorMessage() const;
	void setErrorMessage(const QString &message);
	// The last reason reported was Forbidden: the user name and password do not match.
	bool getBadIds() const;
	void setBadIds(bool badIds);

	// Applies one report of a login's registration; true when it ends the attempt (Ok, Cleared,
	// Failed).
	bool applyReport(kestrova::RegistrationState state, kestrova::Reason reason, const QString &message);

	Q_INVOKABLE void login(const QString &username, const QString &password, QString displayName = QString(),
	                       QString domain = QString(),
	                       KestrovaEnums::TransportType transportType = KestrovaEnums::TransportType::Tls,
	                       QString registrarUri = QString(), QString outboundProxyAddress = QString(),
	                       QString connectionId = QString());

signals:
	void registrationStateChanged();
	void errorMessageChanged(QString error);
	void reasonChanged();

private:
	KestrovaEnums::RegistrationState mRegistrationState = KestrovaEnums::RegistrationState::None;
	QString mErrorMessage;
	bool mBadIds = false;
	DECLARE_ABSTRACT_OBJECT
};
