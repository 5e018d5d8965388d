// UI-side mirror of an account. Stand-in of the accounts subsystem: only the presence request
// that the incoming-call policy sends to every account.
#pragma once

#include "tool/KestrovaEnums.h"

#include <QObject>

class AccountCore : public QObject {
	Q_OBJECT
public:
	explicit AccountCore(QObject *parent = nullptr) : QObject(parent) {
	}

signals:
	// Asks the account's model to publish that presence.
	void lSetPresence(KestrovaEnums::Presence presence, bool userInitiated, bool resetToAuto);
};
