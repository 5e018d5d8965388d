// UI-side mirror of an account. Stand-in of the accounts subsystem: the identity, the
// registration state and whether it is the default account, read from the core; the presence
// and missed-call count that the application's automatic presence and mouse handling read; the
// requests the application sends to every account.
#pragma once

#include "tool/KestrovaEnums.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

namespace kestrova {
class Account;
}

class AccountCore : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString identityAddress READ getIdentityAddress CONSTANT)
	Q_PROPERTY(int registrationState READ getRegistrationState NOTIFY registrationStateChanged)
	Q_PROPERTY(KestrovaEnums::Presence presence READ getPresence NOTIFY presenceChanged)
	Q_PROPERTY(int unreadCallNotifications READ getUnreadCallNotifications NOTIFY unreadCallNotificationsChanged)
public:
	// What the core says of an account, read in the core thread.
	struct Data {
		QString identityAddress; // URI only
		int registrationState = 0;
		bool isDefault = false;
	};
	static Data read(const std::shared_ptr<kestrova::Account> &account, bool isDefault);

	explicit AccountCore(QObject *parent = nullptr);
	explicit AccountCore(const Data &data, QObject *parent = nullptr);
	// Read from the core's account in the calling thread (the core thread), then moved to the UI
	// thread; released with a deferred deletion.
	static QSharedPointer<AccountCore> create(const std::shared_ptr<kestrova::Account> &account);

	QString getIdentityAddress() const;
	// A kestrova::RegistrationState value (2 registered).
	int getRegistrationState() const;
	void setRegistrationState(int state);
	KestrovaEnums::Presence getPresence() const;
	void setPresence(KestrovaEnums::Presence presence);
	int getUnreadCallNotifications() const;
	void setUnreadCallNotifications(int count);

signals:
	void registrationStateChanged();
	void presenceChanged();
	void unreadCallNotificationsChanged();
	// Asks the account's model to publish that presence; until the model exists the mirror
	// takes the value itself.
	void lSetPresence(KestrovaEnums::Presence presence, bool userInitiated, bool resetToAuto);
	// Asks the account's model to reset its missed-call count.
	void lResetMissedCalls();

private:
	QString mIdentityAddress;
	int mRegistrationState = 0;
	KestrovaEnums::Presence mPresence = KestrovaEnums::Presence::Online;
	int mUnreadCallNotifications = 0;
};
