#include "SortFilterProxy.h"

SortFilterProxy::SortFilterProxy() : QSortFilterProxyModel(nullptr) {
}

SortFilterProxy::SortFilterProxy(QAbstractItemModel *list) : QSortFilterProxyModel(list) {
	connect(this, &SortFilterProxy::rowsInserted, this, &SortFilterProxy::countChanged);
	connect(this, &SortFilterProxy::rowsRemoved, this, &SortFilterProxy::countChanged);
	setSourceModel(list);
}

SortFilterProxy::SortFilterProxy(QAbstractItemModel *list, Qt::SortOrder order) : SortFilterProxy(list) {
	// Sorting maps the rows at once, while the subclass's filter and comparison do not exist yet.
	// Let no row pass for that mapping (so it costs nothing), then drop it: the first use maps the
	// rows with the subclass's rules.
	mBuilding = true;
	sort(0, order);
	mBuilding = false;
	invalidate();
}

SortFilterProxy::~SortFilterProxy() {
	if (deleteSourceOnDestruction) deleteSourceModel();
}

void SortFilterProxy::deleteSourceModel() {
	QAbstractItemModel *source = sourceModel();
	if (!source) return;
	source->deleteLater();
	setSourceModel(nullptr);
}

int SortFilterProxy::getCount() const {
	return rowCount();
}

int SortFilterProxy::getFilterType() const {
	return mFilterType;
}

// Qt 6.4 has no begin/endFilterChange: store, re-filter, then announce.
void SortFilterProxy::setFilterType(int filterType) {
	if (filterType == getFilterType()) return;
	mFilterType = filterType;
	invalidateFilter();
	emit filterTypeChanged(filterType);
}

QString SortFilterProxy::getFilterText() const {
	return mFilterText;
}

void SortFilterProxy::setFilterText(const QString &filterText) {
	if (filterText == mFilterText) return;
	mFilterText = filterText;
	invalidateFilter();
	emit filterTextChanged();
}

void SortFilterProxy::setSourceModel(QAbstractItemModel *source) {
	if (QAbstractItemModel *previous = sourceModel()) disconnect(this, nullptr, previous, nullptr);
	QSortFilterProxyModel::setSourceModel(source);
}

QVariant SortFilterProxy::getAt(int index) const {
	QAbstractItemModel *source = sourceModel();
	if (!source) return QVariant();
	return source->data(mapToSource(this->index(index, 0)), 0);
}

void SortFilterProxy::setSortOrder(Qt::SortOrder order) {
	sort(0, order);
}

void SortFilterProxy::remove(int index, int count) {
	removeRows(index, count, QModelIndex());
}

bool SortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
	return !mBuilding && QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

void SortFilterProxy::invalidateFilter() {
	QSortFilterProxyModel::invalidateFilter();
}
