#include "LimitProxy.h"

LimitProxy::LimitProxy(QObject *parent) : QSortFilterProxyModel(parent) {
	connect(this, &LimitProxy::rowsInserted, this, &LimitProxy::countChanged);
	connect(this, &LimitProxy::rowsRemoved, this, &LimitProxy::countChanged);
	connect(this, &LimitProxy::modelReset, this, &LimitProxy::countChanged);
	connect(this, &LimitProxy::countChanged, this, &LimitProxy::haveMoreChanged);
}

LimitProxy::~LimitProxy() = default;

void LimitProxy::setSourceModels(SortFilterProxy *inner) {
	for (const auto &connection : std::as_const(mInnerConnections))
		disconnect(connection);
	mInnerConnections.clear();
	mListChanging = false;
	if (!inner) {
		setSourceModel(nullptr);
		return;
	}
	// The inner proxy connected to the list when it was built, so it (and this view above it)
	// has taken in a list change before these handlers run.
	if (QAbstractItemModel *list = inner->sourceModel()) {
		const auto listChanging = [this] { mListChanging = true; };
		mInnerConnections << connect(list, &QAbstractItemModel::rowsAboutToBeInserted, this, listChanging)
		                  << connect(list, &QAbstractItemModel::rowsAboutToBeRemoved, this, listChanging)
		                  << connect(list, &QAbstractItemModel::rowsInserted, this, &LimitProxy::onAdded)
		                  << connect(list, &QAbstractItemModel::rowsRemoved, this, &LimitProxy::onRemoved)
		                  << connect(list, &QAbstractItemModel::modelReset, this, &LimitProxy::invalidate);
	}
	mInnerConnections << connect(inner, &SortFilterProxy::filterTextChanged, this, &LimitProxy::filterTextChanged)
	                  << connect(inner, &SortFilterProxy::filterTypeChanged, this, &LimitProxy::filterTypeChanged);
	if (SortFilterProxy *previous = getInner()) {
		inner->setFilterType(previous->getFilterType());
		inner->setFilterText(previous->getFilterText());
	}
	setSourceModel(inner);
	// Made after the base's own connections, so the view has followed the inner change first.
	const auto innerChanged = [this] {
		if (!mListChanging) fitWindow();
	};
	mInnerConnections << connect(inner, &QAbstractItemModel::rowsInserted, this, innerChanged)
	                  << connect(inner, &QAbstractItemModel::rowsRemoved, this, innerChanged);
}

bool LimitProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	return mMaxDisplayItems == -1 || sourceRow < mMaxDisplayItems;
}

int LimitProxy::getDisplayCount(int count, int max) {
	return max < 0 ? count : qMin(count, max);
}

int LimitProxy::getDisplayCount(int count) const {
	return getDisplayCount(count, mMaxDisplayItems);
}

// Qt 6.4 has no begin/endFilterChange.
void LimitProxy::invalidateFilter() {
	QSortFilterProxyModel::invalidateFilter();
}

void LimitProxy::displayMore() {
	// An unlimited view already shows everything: growing it would give it a limit.
	if (mMaxDisplayItems < 0) return;
	const int shown = rowCount();
	const int target = int(qMin<qint64>(innerCount(), qint64(mMaxDisplayItems) + mDisplayItemsStep));
	if (target != shown) setMaxDisplayItems(target);
}

int LimitProxy::getCount() const {
	return rowCount();
}

int LimitProxy::getFilterType() const {
	SortFilterProxy *inner = getInner();
	return inner ? inner->getFilterType() : 0;
}

void LimitProxy::setFilterType(int filterType) {
	if (SortFilterProxy *inner = getInner()) inner->setFilterType(filterType);
}

QString LimitProxy::getFilterText() const {
	SortFilterProxy *inner = getInner();
	return inner ? inner->getFilterText() : QString();
}

void LimitProxy::setFilterText(const QString &filterText) {
	if (SortFilterProxy *inner = getInner()) inner->setFilterText(filterText);
}

bool LimitProxy::getHaveMore() const {
	return rowCount() < innerCount();
}

int LimitProxy::getInitialDisplayItems() const {
	return mInitialDisplayItems;
}

void LimitProxy::setInitialDisplayItems(int initialDisplayItems) {
	if (initialDisplayItems == mInitialDisplayItems) return;
	mInitialDisplayItems = initialDisplayItems;
	// Also replaces the "no limit" of a new view.
	if (mMaxDisplayItems <= initialDisplayItems) setMaxDisplayItems(initialDisplayItems);
	emit initialDisplayItemsChanged();
}

int LimitProxy::getMaxDisplayItems() const {
	return mMaxDisplayItems;
}

void LimitProxy::setMaxDisplayItems(int maxDisplayItems) {
	if (maxDisplayItems == mMaxDisplayItems) return;
	const int count = innerCount();
	const int before = getDisplayCount(count);
	mMaxDisplayItems = maxDisplayItems;
	if (mInitialDisplayItems > maxDisplayItems) {
		mInitialDisplayItems = maxDisplayItems;
		emit initialDisplayItemsChanged();
	}
	emit maxDisplayItemsChanged();
	// Re-filter only when the number of shown rows changes.
	const int after = getDisplayCount(count);
	if (getInner() && after != before) refilterBetween(before, after);
}

int LimitProxy::getDisplayItemsStep() const {
	return mDisplayItemsStep;
}

void LimitProxy::setDisplayItemsStep(int displayItemsStep) {
	if (displayItemsStep < 1 || displayItemsStep == mDisplayItemsStep) return;
	mDisplayItemsStep = displayItemsStep;
	emit displayItemsStepChanged();
}

QVariant LimitProxy::getAt(int index) const {
	SortFilterProxy *inner = getInner();
	if (!inner) return QVariant();
	return inner->data(mapToSource(this->index(index, 0)), 0);
}

QVariantList LimitProxy::getAll() const {
	QVariantList items;
	const int count = getCount();
	items.reserve(count);
	for (int row = 0; row < count; ++row)
		items.append(getAt(row));
	return items;
}

void LimitProxy::onAdded() {
	mListChanging = false;
	if (!getInner()) return;
	// Grow with the insertion, so a row inserted inside the window does not push the last
	// shown row out of view.
	if (mMaxDisplayItems >= 1 && innerCount() >= mMaxDisplayItems) setMaxDisplayItems(mMaxDisplayItems + 1);
	fitWindow();
}

void LimitProxy::onRemoved() {
	mListChanging = false;
	if (!getInner()) return;
	// Rows that moved up fill the window again; a re-filter (not a layout change) announces
	// them, so the count follows.
	if (mMaxDisplayItems >= 1 && innerCount() >= mMaxDisplayItems)
		invalidateFilter();
	else
		fitWindow();
}

SortFilterProxy *LimitProxy::getInner() const {
	return qobject_cast<SortFilterProxy *>(sourceModel());
}

int LimitProxy::innerCount() const {
	SortFilterProxy *inner = getInner();
	return inner ? inner->rowCount() : 0;
}

void LimitProxy::refilterBetween(int before, int after) {
	// Only the inner rows between the two ends of the window change sides. A data change of
	// those rows makes the base re-filter them alone, so a step costs the rows it shows and not
	// the whole inner list. That holds while the window shows exactly the inner rows under its
	// old end; anything else (gaps an inner change left, a subclass's own filter) is filtered
	// whole again.
	const int shown = rowCount();
	const bool exact = shown == before && (shown == 0 || mapToSource(index(shown - 1, 0)).row() == shown - 1);
	SortFilterProxy *inner = getInner();
	if (!exact || !dynamicSortFilter()) {
		invalidateFilter();
		return;
	}
	emit inner->dataChanged(inner->index(qMin(before, after), 0), inner->index(qMax(before, after) - 1, 0));
}

void LimitProxy::fitWindow() {
	if (mMaxDisplayItems < 0 || !getInner()) return;
	// The view keeps the inner order, so it shows exactly inner rows 0..shown-1 when the last
	// shown row is inner row shown-1.
	const int shown = rowCount();
	const bool exact =
	    shown == getDisplayCount(innerCount()) && (shown == 0 || mapToSource(index(shown - 1, 0)).row() == shown - 1);
	if (!exact) invalidateFilter();
}
