// The shared list of SIP accounts: rows of AccountCore, read from the telephony core. Stand-in of
// the accounts subsystem: it reloads on request and whenever the core reports an account added,
// removed, registered or made default, and follows the default account.
#pragma once

#include "AccountCore.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

class AccountGui;
class CoreModel;

class AccountList : public ListProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool initialized READ isInitialized NOTIFY initializedChanged)
	Q_PROPERTY(bool haveAccount READ getHaveAccount NOTIFY haveAccountChanged)
public:
	// A list joined to the telephony driver (when it exists) and loaded from the core. UI thread.
	static QSharedPointer<AccountList> create();

	using ListProxy::resetData;

	explicit AccountList(QObject *parent = nullptr);
	~AccountList() override;

	// Empties the list; the default account goes with it.
	void resetData() override;

	QSharedPointer<AccountCore> getDefaultAccountCore() const;
	// A new handle of the default account, null when there is none.
	AccountGui *getDefaultAccount() const;

	bool isInitialized() const;
	void setInitialized(bool initialized);
	bool getHaveAccount() const;

	// The accounts as read in the core thread; existing mirrors of the same identity are kept.
	void setAccounts(const QList<AccountCore::Data> &accounts);

signals:
	// Reloads the accounts from the core.
	void lUpdate(bool isInitialization = false);
	void initializedChanged(bool initialized);
	void haveAccountChanged();
	void defaultAccountChanged();
	void unreadNotificationsChanged();
	// Each account resets that counter (through its model, once the accounts subsystem has one).
	void lResetMissedCalls();
	void lResetUnreadMessages();

private:
	void setSelf(const QSharedPointer<AccountList> &me);

	QSharedPointer<SafeConnection<AccountList, CoreModel>> mModelConnection;
	QSharedPointer<AccountCore> mDefaultAccount;
	bool mInitialized = false;
	DECLARE_ABSTRACT_OBJECT
};
