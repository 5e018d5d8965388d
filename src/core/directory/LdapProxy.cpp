/*
 * Sorts an LdapList of its own by SIP domain for QML and passes removals and refreshes on to it.
 * Servers taken out by removeEntriesWithFilter() are still in the core, so the next updateView()
 * reads them in again.
 */
#include "LdapProxy.h"

#include "LdapList.h"

DEFINE_ABSTRACT_OBJECT(LdapProxy)

LdapProxy::SortFilterList::SortFilterList(QAbstractItemModel *list, Qt::SortOrder order)
    : SortFilterProxy(list, order) {
}

bool LdapProxy::SortFilterList::filterAcceptsRow(int, const QModelIndex &) const {
	return true;
}

bool LdapProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	const auto *list = qobject_cast<const LdapList *>(sourceModel());
	const auto a = list ? list->getAt<LdapCore>(left.row()) : nullptr;
	const auto b = list ? list->getAt<LdapCore>(right.row()) : nullptr;
	return a && b && a->getSipDomain() < b->getSipDomain();
}

LdapProxy::LdapProxy(QObject *parent) : LimitProxy(parent), mList(LdapList::create()) {
	setSourceModels(new SortFilterList(mList.get(), Qt::AscendingOrder));
}

LdapProxy::~LdapProxy() {
	// The inner proxy is a child of the list, which may outlive this proxy by a deferred deletion.
	setSourceModels(nullptr);
}

void LdapProxy::removeAllEntries() {
	mList->removeAllEntries();
}

void LdapProxy::removeEntriesWithFilter() {
	QList<QSharedPointer<LdapCore>> shown;
	// Collected before anything is removed, since a removal shifts the rows. Walking back and
	// prepending keeps the view's order: rows 2, 1, 0 end up as 0, 1, 2.
	for (int row = rowCount() - 1; row >= 0; --row)
		if (const auto server = getItemAt<SortFilterList, LdapList, LdapCore>(row)) shown.prepend(server);
	// The base class's remove() is named on purpose: LdapList::remove(index) would remove the
	// server from the core as well.
	for (const auto &server : shown)
		mList->ListProxy::remove(server.get());
}

void LdapProxy::updateView() {
	emit mList->lUpdate();
}
