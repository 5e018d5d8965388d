/*
 * Fills the list in two steps: load() reads the accounts in the core thread and makes their
 * mirrors, then setAccounts() puts them in as rows in the UI thread. Each load starts with
 * lUpdate, which setSelf() connects and which the driver's events raise too. Its flag tells an
 * initialization load, which ends by marking the list initialized, from a plain reload, which
 * leaves that mark alone. A list made without create() stays unconnected until setSelf() is
 * called.
 */
#include "AccountList.h"

#include "AccountGui.h"
#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(AccountList)

QSharedPointer<AccountList> AccountList::create() {
	auto list = ThreadHandoff::shareInThreadOf(new AccountList(), QCoreApplication::instance());
	// The bridge needs a shared pointer to the list, and none exists yet while the constructor
	// runs; hence this second step.
	list->setSelf(list);
	return list;
}

AccountList::AccountList(QObject *parent) : ListProxy(parent) {
	Thread::mustBeInMainThread(getClassName());
	// The shared pointer owns the list; without this the QML engine could take a parentless object
	// for its own and collect it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

AccountList::~AccountList() {
	Thread::mustBeInMainThread("~" + getClassName());
	if (mModelConnection) mModelConnection->disconnectBoth();
}

void AccountList::setSelf(QSharedPointer<AccountList> me) {
	const auto driver = CoreModel::getInstance();
	if (driver) {
		mModelConnection = DriverConnection::create(me, driver);
		const QWeakPointer<DriverConnection> weak = mModelConnection;
		// Direct, so the request runs in whichever thread raised it and the bridge carries the
		// work to the core thread. The lambda holds the bridge weakly so that the connection does
		// not keep it alive; once it is gone, a request does nothing.
		connect(
		    this, &AccountList::lUpdate, this,
		    [weak](bool isInitialization) {
			    if (const auto bridge = weak.toStrongRef())
				    bridge->invokeToModel(
				        [list = bridge->getCore(), isInitialization] { list->load(isInitialization); });
		    },
		    Qt::DirectConnection);
		using Core = std::shared_ptr<kestrova::Core>;
		using Account = std::shared_ptr<kestrova::Account>;
		CoreModel *model = driver.get();
		connect(
		    model, &CoreModel::defaultAccountChanged, this,
		    [weak](const Core &, const Account &account) {
			    const auto bridge = weak.toStrongRef();
			    if (!bridge) return;
			    const auto params = account ? account->getParams() : nullptr;
			    const auto identity = params ? params->getIdentityAddress() : nullptr;
			    const QString address =
			        identity ? UtilsBase::coreStringToAppString(identity->asStringUriOnly()) : QString();
			    // The flag known keeps a missing identity apart from an empty address, which
			    // findAccountByAddress() would match with a row whose identity is empty. An
			    // address without a row also gives null, until a load or a later change sets the
			    // default account.
			    bridge->invokeToCore([list = bridge->getCore(), address, known = bool(identity)] {
				    list->setDefaultAccount(known ? list->findAccountByAddress(address) : nullptr);
			    });
		    },
		    Qt::DirectConnection);
		connect(
		    model, &CoreModel::accountRemoved, this, [this] { emit lUpdate(false); }, Qt::DirectConnection);
		connect(
		    model, &CoreModel::accountAdded, this, [this] { emit lUpdate(true); }, Qt::DirectConnection);
		// The flag belongs to the UI thread: cleared there, then the load is asked from there.
		connect(
		    model, &CoreModel::bearerAccountAdded, this,
		    [weak] {
			    if (const auto bridge = weak.toStrongRef())
				    bridge->invokeToCore([list = bridge->getCore()] {
					    // Cleared first because setInitialized(true) at the end of the load is
					    // silent on a list already initialized; this way listeners hear false,
					    // then true.
					    list->setInitialized(false);
					    emit list->lUpdate(true);
				    });
		    },
		    Qt::DirectConnection);
		connect(
		    model, &CoreModel::globalStateChanged, this,
		    [this](const Core &, kestrova::GlobalState state, const std::string &) {
			    Thread::mustBeInKestrovaThread(log().arg("globalStateChanged"));
			    if (state == kestrova::GlobalState::On) emit lUpdate(false);
		    },
		    Qt::DirectConnection);
	}
	// Comes last, as an emission before the connections above would be lost. Without a driver
	// nothing is connected and no load starts.
	emit lUpdate(true);
}

void AccountList::load(bool isInitialization) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	QList<QSharedPointer<AccountCore>> accounts;
	QSharedPointer<AccountCore> defaultAccount;
	if (const auto core = CoreModel::currentCore()) {
		const auto coreDefault = core->getDefaultAccount();
		for (const auto &account : core->getAccountList()) {
			const auto mirror = AccountCore::create(account);
			if (account == coreDefault) defaultAccount = mirror;
			accounts.append(mirror);
			connect(mirror.get(), &AccountCore::unreadNotificationsChanged, this,
			        &AccountList::unreadNotificationsChanged);
			// A removed account's counts no longer count; its row goes with the next load.
			connect(mirror.get(), &AccountCore::removed, this, [this, mirror = mirror.get()] {
				// The mirror is captured as a raw pointer: a shared one, stored in the mirror's
				// own connection, would keep the mirror alive.
				disconnect(mirror, &AccountCore::unreadNotificationsChanged, this, nullptr);
			});
		}
	}
	mModelConnection->invokeToCore([this, accounts, defaultAccount, isInitialization] {
		setAccounts(accounts, defaultAccount, isInitialization);
	});
	// Queued to the UI thread, so it arrives after the rows.
	if (isInitialization) emit unreadNotificationsChanged();
}

void AccountList::setAccounts(const QList<QSharedPointer<AccountCore>> &accounts,
                              const QSharedPointer<AccountCore> &defaultAccount, bool isInitialization) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	ListProxy::resetData(accounts);
	setHaveAccount(!accounts.isEmpty());
	setDefaultAccount(defaultAccount);
	// Comes after the rows, haveAccount and the default account, so a listener to
	// initializedChanged finds all three up to date.
	if (isInitialization) setInitialized(true);
	for (const auto &account : accounts)
		if (account->getExplicitPresence() != KestrovaEnums::Presence::Undefined)
			emit account->lSetPresence(account->getExplicitPresence(), true, false);
}

void AccountList::resetData() {
	ListProxy::resetData();
	setDefaultAccount(nullptr);
}

QVariant AccountList::data(const QModelIndex &index, int role) const {
	if (role != 0 || !index.isValid() || index.row() < 0 || index.row() >= rowCount()) return QVariant();
	const auto account = getAt<AccountCore>(index.row());
	return account ? QVariant::fromValue(new AccountGui(account)) : QVariant();
}

QSharedPointer<AccountCore> AccountList::getDefaultAccountCore() const {
	return mDefaultAccount;
}

AccountGui *AccountList::getDefaultAccount() const {
	return mDefaultAccount ? new AccountGui(mDefaultAccount) : nullptr;
}

void AccountList::setDefaultAccount(QSharedPointer<AccountCore> account) {
	// Compares mirrors, not addresses: each load makes new ones, so a reload with the same default
	// account still reports a change, while null after null stays silent.
	if (account == mDefaultAccount) return;
	mDefaultAccount = std::move(account);
	emit defaultAccountChanged();
}

QSharedPointer<AccountCore> AccountList::findAccountByAddress(const QString &address) const {
	for (const auto &account : getSharedList<AccountCore>())
		if (account && account->getIdentityAddress() == address) return account;
	return nullptr;
}

AccountGui *AccountList::firstAccount() const {
	for (const auto &account : getSharedList<AccountCore>())
		if (account) return new AccountGui(account);
	return nullptr;
}

bool AccountList::getHaveAccount() const {
	return mHaveAccount;
}

void AccountList::setHaveAccount(bool haveAccount) {
	if (mHaveAccount == haveAccount) return;
	mHaveAccount = haveAccount;
	emit haveAccountChanged();
}

bool AccountList::isInitialized() const {
	return mInitialized;
}

void AccountList::setInitialized(bool initialized) {
	if (mInitialized == initialized) return;
	mInitialized = initialized;
	emit initializedChanged(initialized);
}

void AccountList::lResetMissedCalls() {
	// The reset itself is left to whatever listens to each mirror's signal; nothing is counted
	// here.
	for (const auto &account : getSharedList<AccountCore>())
		if (account) emit account->lResetMissedCalls();
}

void AccountList::lResetUnreadMessages() {
	for (const auto &account : getSharedList<AccountCore>())
		if (account) emit account->lResetUnreadMessages();
}
