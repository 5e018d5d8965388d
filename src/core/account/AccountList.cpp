#include "AccountList.h"

#include "AccountGui.h"
#include "model/core/CoreModel.h"
#include "tool/thread/ThreadHandoff.h"

#include <QJSEngine>
#include <kestrova/account.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(AccountList)

QSharedPointer<AccountList> AccountList::create() {
	QSharedPointer<AccountList> list(new AccountList(), &ThreadHandoff::deleteLater);
	list->setSelf(list);
	emit list->lUpdate(true);
	return list;
}

AccountList::AccountList(QObject *parent) : ListProxy(parent) {
	connect(this, &AccountList::lResetMissedCalls, this, [this] {
		for (const auto &account : getSharedList<AccountCore>())
			if (account) emit account->lResetMissedCalls();
	});
}

AccountList::~AccountList() {
	if (mModelConnection) mModelConnection->disconnectBoth();
}

void AccountList::setSelf(const QSharedPointer<AccountList> &me) {
	const auto model = CoreModel::getInstance();
	if (!model) return;
	mModelConnection = SafeConnection<AccountList, CoreModel>::create(me, model);
	const QWeakPointer<SafeConnection<AccountList, CoreModel>> bridge = mModelConnection;
	// Core thread: a mirror per account, handed to the list.
	const auto reload = [bridge] {
		const auto connection = bridge.toStrongRef();
		if (!connection) return;
		QList<QSharedPointer<AccountCore>> accounts;
		QSharedPointer<AccountCore> defaultAccount;
		if (const auto core = CoreModel::currentCore()) {
			const auto coreDefault = core->getDefaultAccount();
			for (const auto &account : core->getAccountList()) {
				auto mirror = AccountCore::create(account);
				if (account == coreDefault) defaultAccount = mirror;
				accounts.append(mirror);
			}
		}
		connection->invokeToCore([connection, accounts, defaultAccount] {
			connection->mCore->setAccounts(accounts, defaultAccount);
		});
	};
	connect(this, &AccountList::lUpdate, this, [bridge, reload](bool) {
		if (const auto connection = bridge.toStrongRef()) connection->invokeToModel(reload);
	});
	CoreModel *driver = model.get();
	connect(driver, &CoreModel::accountAdded, this, reload, Qt::DirectConnection);
	connect(driver, &CoreModel::accountRemoved, this, reload, Qt::DirectConnection);
	connect(driver, &CoreModel::defaultAccountChanged, this, reload, Qt::DirectConnection);
}

void AccountList::setAccounts(const QList<QSharedPointer<AccountCore>> &accounts,
                              const QSharedPointer<AccountCore> &defaultAccount) {
	const bool hadAccount = getHaveAccount();
	ListProxy::resetData(accounts);
	if (hadAccount != getHaveAccount()) emit haveAccountChanged();
	if (defaultAccount != mDefaultAccount) {
		mDefaultAccount = defaultAccount;
		emit defaultAccountChanged();
	}
	setInitialized(true);
}

QSharedPointer<AccountCore> AccountList::getDefaultAccountCore() const {
	return mDefaultAccount;
}

AccountGui *AccountList::getDefaultAccount() const {
	if (!mDefaultAccount) return nullptr;
	// Read through a property as well, where QML would otherwise leave it to nobody.
	auto *handle = new AccountGui(mDefaultAccount);
	QJSEngine::setObjectOwnership(handle, QJSEngine::JavaScriptOwnership);
	return handle;
}

void AccountList::resetData() {
	ListProxy::resetData();
	if (!mDefaultAccount) return;
	mDefaultAccount.reset();
	emit defaultAccountChanged();
}

bool AccountList::isInitialized() const {
	return mInitialized;
}

void AccountList::setInitialized(bool initialized) {
	if (mInitialized == initialized) return;
	mInitialized = initialized;
	emit initializedChanged(initialized);
}

bool AccountList::getHaveAccount() const {
	return rowCount() > 0;
}
