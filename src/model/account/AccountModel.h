// The core-thread model of one SIP account. Only the per-account settings that the incoming-call
// and notification rules read exist so far; the account subsystem completes it (listening to the
// account, its registration, presence and the rest of its settings).
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QString>
#include <memory>
#include <string>

namespace kestrova {
class Account;
}

class AccountModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit AccountModel(const std::shared_ptr<kestrova::Account> &account, QObject *parent = nullptr);

	std::shared_ptr<kestrova::Account> getAccount() const;
	// "ui_" and the URI of the account's identity: the program's own keys of the account.
	std::string getConfigAccountUiSection() const;
	// "notifications_allowed" of that section, true when absent.
	bool getNotificationsAllowed() const;
	// "forward_to_voicemail_in_dnd_presence" of the account's own section, false when absent.
	bool forwardToVoiceMailInDndPresence() const;
	// URI only; empty without one.
	QString getVoicemailAddress() const;

private:
	std::shared_ptr<kestrova::Account> mAccount;
	DECLARE_ABSTRACT_OBJECT
};
