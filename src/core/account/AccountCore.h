// UI-side mirror of an account. Stand-in of the accounts subsystem: the identity it mirrors and
// the presence request that the incoming-call policy sends to every account.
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
public:
	explicit AccountCore(QObject *parent = nullptr) : QObject(parent) {
	}

	// Read from the core's account in the calling thread (the core thread), then moved to the UI
	// thread; released with a deferred deletion.
	static QSharedPointer<AccountCore> create(const std::shared_ptr<kestrova::Account> &account);

	// The URI of the account's identity.
	QString getIdentityAddress() const {
		return mIdentityAddress;
	}

signals:
	// Asks the account's model to publish that presence.
	void lSetPresence(KestrovaEnums::Presence presence, bool userInitiated, bool resetToAuto);

private:
	QString mIdentityAddress;
};
