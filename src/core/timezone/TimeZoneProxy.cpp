#include "TimeZoneProxy.h"

namespace {
TimeZoneModel *modelAt(const QAbstractItemModel *list, int row) {
	return list ? qobject_cast<TimeZoneModel *>(list->data(list->index(row, 0), 1).value<TimeZoneModel *>()) : nullptr;
}
} // namespace

TimeZoneProxy::SortFilterList::SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list) {
}

bool TimeZoneProxy::SortFilterList::filterAcceptsRow(int, const QModelIndex &) const {
	return true;
}

bool TimeZoneProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	const auto *a = modelAt(sourceModel(), left.row());
	const auto *b = modelAt(sourceModel(), right.row());
	return a && b && TimeZoneList::lessThan(*a, *b);
}

TimeZoneProxy::TimeZoneProxy(QObject *parent) : LimitProxy(parent), mList(TimeZoneList::create()) {
	setSourceModels(new SortFilterList(mList.get()));
}

TimeZoneProxy::~TimeZoneProxy() {
	// The inner layer is a child of the list, which goes by a deferred deletion.
	setSourceModels(nullptr);
}

int TimeZoneProxy::getIndex(TimeZoneModel *model) const {
	auto *inner = getInner();
	if (!inner || mList->rowCount() == 0) return -1;
	const QTimeZone zone = model ? model->getTimeZone() : QTimeZone::systemTimeZone();
	return inner->mapFromSource(mList->index(mList->get(zone), 0)).row();
}

int TimeZoneProxy::getDefaultIndex() const {
	return getIndex();
}
