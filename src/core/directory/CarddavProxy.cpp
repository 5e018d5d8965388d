/*
 * Sorts a CarddavList of its own by display name for QML and passes removals and refreshes on to
 * it.
 */
#include "CarddavProxy.h"

#include "CarddavList.h"

DEFINE_ABSTRACT_OBJECT(CarddavProxy)

CarddavProxy::SortFilterList::SortFilterList(QAbstractItemModel *list, Qt::SortOrder order)
    : SortFilterProxy(list, order) {
}

bool CarddavProxy::SortFilterList::filterAcceptsRow(int, const QModelIndex &) const {
	return true;
}

bool CarddavProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	const auto *list = qobject_cast<const CarddavList *>(sourceModel());
	const auto a = list ? list->getAt<CarddavCore>(left.row()) : nullptr;
	const auto b = list ? list->getAt<CarddavCore>(right.row()) : nullptr;
	// If either mirror is missing the answer is false both ways, so the two rows count as equal.
	return a && b && a->getDisplayName() < b->getDisplayName();
}

CarddavProxy::CarddavProxy(QObject *parent) : LimitProxy(parent), mList(CarddavList::create()) {
	setSourceModels(new SortFilterList(mList.get(), Qt::AscendingOrder));
}

CarddavProxy::~CarddavProxy() {
	setSourceModels(nullptr);
}

void CarddavProxy::removeAllEntries() {
	mList->removeAllEntries();
}

void CarddavProxy::removeEntriesWithFilter() {
	QList<QSharedPointer<CarddavCore>> shown;
	for (int row = 0; row < rowCount(); ++row)
		if (const auto book = getItemAt<SortFilterList, CarddavList, CarddavCore>(row)) shown.append(book);
	// Runs over a copy because each removal shifts the view: with row 0 gone, the old row 1
	// becomes row 0 and a loop over rows would skip it. The copy also keeps the book alive for the
	// second call.
	for (const auto &book : shown) {
		mList->ListProxy::remove(book.get());
		book->remove();
	}
}

void CarddavProxy::updateView() {
	emit mList->lUpdate();
}
