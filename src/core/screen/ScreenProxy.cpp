/*
 * Puts a sorting layer over one ScreenList for display. Mode reads, mode writes and refreshes go
 * straight to that list, and its modeChanged comes back out as the proxy's own signal.
 */
#include "ScreenProxy.h"

DEFINE_ABSTRACT_OBJECT(ScreenProxy)

ScreenProxy::SortFilterList::SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list, Qt::AscendingOrder) {
}

bool ScreenProxy::SortFilterList::filterAcceptsRow(int, const QModelIndex &) const {
	return true;
}

bool ScreenProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	// Unchecked cast: the source must be a ScreenList. Two windows compare 0 < 0, false both ways,
	// so neither goes first.
	const auto *list = static_cast<const ScreenList *>(sourceModel());
	return list->getAt(left.row()).value("screenIndex").toInt() < list->getAt(right.row()).value("screenIndex").toInt();
}

ScreenProxy::ScreenProxy(QObject *parent) : LimitProxy(parent), mList(new ScreenList(this)) {
	connect(mList, &ScreenList::modeChanged, this, &ScreenProxy::modeChanged);
	setSourceModels(new SortFilterList(mList));
}

ScreenList::Mode ScreenProxy::getMode() const {
	return mList->getMode();
}

void ScreenProxy::setMode(ScreenList::Mode mode) {
	mList->setMode(mode);
}

void ScreenProxy::update() {
	mList->update();
}
