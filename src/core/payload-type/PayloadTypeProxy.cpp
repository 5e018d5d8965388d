/*
 * Feeds a codec list of its own through a filter layer into the limiting proxy that QML reads.
 * Filter and sort both fetch a row's codec through one helper, which yields null when the source
 * model is not a codec list.
 */
#include "PayloadTypeProxy.h"

#include "PayloadTypeCore.h"

DEFINE_ABSTRACT_OBJECT(PayloadTypeProxy)

namespace {
QSharedPointer<PayloadTypeCore> rowOf(const QAbstractItemModel *model, int row) {
	const auto *list = qobject_cast<const PayloadTypeList *>(model);
	return list ? list->getAt<PayloadTypeCore>(row) : nullptr;
}
} // namespace

PayloadTypeProxy::SortFilterList::SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list) {
}

bool PayloadTypeProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	const auto codec = rowOf(sourceModel(), sourceRow);
	if (!codec) return false;
	static const int Families[] = {Audio, Video, Text};
	// Family 0, 1 or 2 picks the family bit: a downloadable video codec gives 16 | 4 = 20, so only
	// filter type 20 shows it.
	const int value = (codec->isDownloadable() ? Downloadable : NotDownloadable) | Families[codec->getFamily()];
	return getFilterType() == value;
}

bool PayloadTypeProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	const auto a = rowOf(sourceModel(), left.row());
	const auto b = rowOf(sourceModel(), right.row());
	return a && b && a->getMimeType() < b->getMimeType();
}

PayloadTypeProxy::PayloadTypeProxy(QObject *parent) : LimitProxy(parent) {
	mList = PayloadTypeList::create();
	auto *layer = new SortFilterList(mList.get());
	layer->setParent(this);
	setSourceModels(layer);
}

PayloadTypeProxy::~PayloadTypeProxy() = default;

// The request goes to the list through its own signal; the filter layer and its settings stay in
// place.
void PayloadTypeProxy::reload() {
	emit mList->lUpdate();
}
