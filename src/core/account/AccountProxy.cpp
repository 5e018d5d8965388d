/*
 * Puts a sorting and filtering layer between the shared account list and QML. The constructor
 * finds or makes the list and passes it to setSourceModel(), which wraps it in a SortFilterList
 * and follows its signals. The default account is cached at the first read that finds one, and the
 * cache is dropped when the list's count, default account or initialized flag changes.
 */
#include "AccountProxy.h"

#include "AccountGui.h"
#include "AccountList.h"
#include "core/host/CoreHost.h"

#include <QDebug>
#include <QRegularExpression>

AccountProxy::SortFilterList::SortFilterList(QAbstractItemModel *list, Qt::SortOrder order)
    : SortFilterProxy(list, order) {
}

QString AccountProxy::SortFilterList::identityAt(int row) const {
	const auto *accounts = qobject_cast<const AccountList *>(sourceModel());
	const auto account = accounts ? accounts->getAt<AccountCore>(row) : nullptr;
	return account ? account->getIdentityAddress() : QString();
}

bool AccountProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	const QString filter = getFilterText();
	if (filter.isEmpty() || filter == QLatin1String("*")) return true;
	const QRegularExpression search(QRegularExpression::escape(filter),
	                                QRegularExpression::CaseInsensitiveOption |
	                                    QRegularExpression::UseUnicodePropertiesOption);
	return identityAt(sourceRow).contains(search);
}

bool AccountProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	// Compares code units: "sip:Zoe" comes before "sip:adam", since Z is 0x5A and a is 0x61.
	return identityAt(left.row()) < identityAt(right.row());
}

AccountProxy::AccountProxy(QObject *parent) : LimitProxy(parent) {
	CoreHost *app = CoreHost::get();
	if (app && !app->getAccountList()) app->setAccountList(AccountList::create());
	mList = app ? app->getAccountList() : AccountList::create();
	// Connected before setSourceModel(), which raises initializedChanged at once when the list has
	// already loaded.
	connect(this, &AccountProxy::initializedChanged, this, &AccountProxy::resetDefaultAccount);
	connect(this, &AccountProxy::initializedChanged, this, &AccountProxy::haveAccountChanged);
	setSourceModel(mList.get());
}

AccountList *AccountProxy::list() const {
	const SortFilterProxy *inner = getInner();
	return inner ? qobject_cast<AccountList *>(inner->sourceModel()) : nullptr;
}

void AccountProxy::setSourceModel(QAbstractItemModel *model) {
	// LimitProxy installs the inner layer through here too.
	if (!model || qobject_cast<SortFilterProxy *>(model)) {
		// Without this branch the filter layer made below would itself be wrapped in another one,
		// without end.
		LimitProxy::setSourceModel(model);
		return;
	}
	// Otherwise the former list would go on resetting this proxy, and setting the same list twice
	// would double each connection.
	if (AccountList *current = list()) disconnect(current, nullptr, this, nullptr);
	auto *accounts = qobject_cast<AccountList *>(model);
	if (accounts) {
		connect(accounts, &AccountList::initializedChanged, this, [this](bool initialized) {
			qDebug() << "AccountProxy initialized";
			setInitialized(initialized);
		});
		// Queued: the cache is dropped once the list's own update is through.
		connect(accounts, &AccountList::countChanged, this, &AccountProxy::resetDefaultAccount, Qt::QueuedConnection);
		connect(accounts, &AccountList::defaultAccountChanged, this, &AccountProxy::resetDefaultAccount,
		        Qt::QueuedConnection);
		connect(accounts, &AccountList::haveAccountChanged, this, &AccountProxy::haveAccountChanged,
		        Qt::QueuedConnection);
	}
	// Fetched before setSourceModels() replaces it, and deleted only once the new layer is in
	// place.
	SortFilterProxy *previous = getInner();
	auto *inner = new SortFilterList(model, Qt::AscendingOrder);
	inner->setParent(this); // not the list's: the list outlives its views
	setSourceModels(inner);
	if (previous) previous->deleteLater();
	// A list that loaded earlier will not signal it again, so its present flag is copied.
	if (accounts) setInitialized(accounts->isInitialized());
}

AccountGui *AccountProxy::getDefaultAccount() {
	// Only a found account is cached; while there is none, each read asks the list again.
	if (!mDefaultAccount)
		if (AccountList *accounts = list()) mDefaultAccount = accounts->getDefaultAccountCore();
	return new AccountGui(mDefaultAccount);
}

void AccountProxy::resetDefaultAccount() {
	// Emptied before the signal, so a binding that reads again at once gets the list's present
	// default account.
	mDefaultAccount.reset();
	emit defaultAccountChanged();
}

bool AccountProxy::getHaveAccount() const {
	const AccountList *accounts = list();
	return accounts && accounts->getHaveAccount();
}

bool AccountProxy::isInitialized() const {
	return mInitialized;
}

void AccountProxy::setInitialized(bool initialized) {
	if (mInitialized == initialized) return;
	mInitialized = initialized;
	emit initializedChanged();
}

AccountGui *AccountProxy::firstAccount() {
	const AccountList *accounts = list();
	return accounts ? accounts->firstAccount() : nullptr;
}
