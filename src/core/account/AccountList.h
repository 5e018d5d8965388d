// The shared list of SIP accounts.
#pragma once

#include <QObject>

class AccountGui;

class AccountList : public QObject {
	Q_OBJECT
public:
	explicit AccountList(QObject *parent = nullptr) : QObject(parent) {
	}

	// A new handle of the default account, null when there is none (no accounts are loaded yet).
	AccountGui *getDefaultAccount() const {
		return nullptr;
	}
};
