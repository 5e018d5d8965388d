// The application's one list of SIP accounts: an AccountCore per account of the telephony core,
// in the core's order. Every load makes new mirrors in the core thread and replaces all rows at
// once; the core's account additions and removals, a bearer account, the core's start and the
// application's requests load it again. It follows the core's default account, says whether any
// account exists and whether the first load after start-up is through (initialized), and relays
// the accounts' unread changes as one signal. UI thread.
#pragma once

#include "AccountCore.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

class AccountGui;
class CoreModel;

class AccountList : public ListProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(AccountGui *defaultAccount READ getDefaultAccount NOTIFY defaultAccountChanged)
public:
	// Joined to the telephony driver (when it exists) and loading itself (lUpdate(true)).
	static QSharedPointer<AccountList> create();

	using ListProxy::resetData;

	explicit AccountList(QObject *parent = nullptr);
	~AccountList() override;

	// Makes the bridge to the driver and the connections to its events, then loads.
	void setSelf(QSharedPointer<AccountList> me);

	// Empties the list; the default account goes with it.
	void resetData() override;
	// Role 0: a new AccountGui of the row (the QML engine owns it).
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

	QSharedPointer<AccountCore> getDefaultAccountCore() const;
	// A new handle of the default account, null when there is none.
	AccountGui *getDefaultAccount() const;
	void setDefaultAccount(QSharedPointer<AccountCore> account);
	// The first row whose identity is exactly that text (case-sensitive); null when none is.
	QSharedPointer<AccountCore> findAccountByAddress(const QString &address) const;
	// A new handle of the first row; null for an empty list.
	AccountGui *firstAccount() const;

	bool getHaveAccount() const;
	void setHaveAccount(bool haveAccount);
	bool isInitialized() const;
	void setInitialized(bool initialized);

	// Every account resets that count (the dock menu's mark-as-read).
	void lResetMissedCalls();
	void lResetUnreadMessages();

	// The UI-thread step of a load: the mirrors made in the core thread replace the rows; an
	// initialization load marks the list initialized; every explicit presence is published again.
	void setAccounts(const QList<QSharedPointer<AccountCore>> &accounts,
	                 const QSharedPointer<AccountCore> &defaultAccount, bool isInitialization = false);

signals:
	// Loads the accounts again (from any thread).
	void lUpdate(bool isInitialization = false);
	void haveAccountChanged();
	void defaultAccountChanged();
	void initializedChanged(bool init);
	void unreadNotificationsChanged();

private:
	using DriverConnection = SafeConnection<AccountList, CoreModel>;

	// The core-thread step of a load.
	void load(bool isInitialization);

	bool mHaveAccount = false;
	bool mInitialized = false;
	QSharedPointer<AccountCore> mDefaultAccount;
	QSharedPointer<DriverConnection> mModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
