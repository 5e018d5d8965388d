// The shared list of SIP accounts: rows of AccountCore, made from the telephony core's accounts.
// It reloads on request and whenever the core reports an account added, removed or made default,
// and follows the default account; each mirror follows its own account's state.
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

	// The mirrors made in the core thread replace the rows.
	void setAccounts(const QList<QSharedPointer<AccountCore>> &accounts, const QSharedPointer<AccountCore> &defaultAccount);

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
