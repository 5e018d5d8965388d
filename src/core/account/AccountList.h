// The shared list of SIP accounts: rows of AccountCore. Stand-in of the accounts subsystem.
#pragma once

#include "AccountCore.h"
#include "tool/proxy/ListProxy.h"

class AccountGui;

class AccountList : public ListProxy {
	Q_OBJECT
public:
	explicit AccountList(QObject *parent = nullptr) : ListProxy(parent) {
	}

	// A new handle of the default account, null when there is none (no accounts are loaded yet).
	AccountGui *getDefaultAccount() const {
		return nullptr;
	}
};
