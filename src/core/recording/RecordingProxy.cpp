/*
 * Gives QML its own recording list behind a sorting and searching layer, on top of which the base
 * class limits the rows. Reload and removal requests pass straight down to the list, and its
 * loading signals come back up, reduced to real changes.
 */
#include "RecordingProxy.h"

#include "RecordingCore.h"

#include <QRegularExpression>

DEFINE_ABSTRACT_OBJECT(RecordingProxy)

RecordingProxy::SortFilterList::SortFilterList(QAbstractItemModel *list, Qt::SortOrder order)
    : SortFilterProxy(list, order) {
}

// The text is escaped, so the dot in "a.b" matches only a dot. A row without a recording is
// hidden.
bool RecordingProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	const auto *list = qobject_cast<const RecordingList *>(sourceModel());
	const auto recording = list ? list->getAt<RecordingCore>(sourceRow) : nullptr;
	if (!recording) return false;
	const QString text = getFilterText();
	if (text.isEmpty() || text == QLatin1String("*")) return true;
	const QRegularExpression search(QRegularExpression::escape(text),
	                                QRegularExpression::CaseInsensitiveOption |
	                                    QRegularExpression::UseUnicodePropertiesOption);
	return recording->getDisplayName().contains(search) || recording->getFileName().contains(search);
}

bool RecordingProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	const auto *list = qobject_cast<const RecordingList *>(sourceModel());
	const auto a = list ? list->getAt<RecordingCore>(left.row()) : nullptr;
	const auto b = list ? list->getAt<RecordingCore>(right.row()) : nullptr;
	if (!a || !b) return false;
	// Recordings of the same moment need a second key to keep a definite order. The comparison is
	// ascending; the descending order given to the layer puts the newest first.
	if (a->getDateTime() == b->getDateTime()) return a->getFileName() < b->getFileName();
	return a->getDateTime() < b->getDateTime();
}

RecordingProxy::RecordingProxy(QObject *parent) : LimitProxy(parent) {
	mList = RecordingList::create();
	connect(mList.get(), &RecordingList::listAboutToBeReset, this, &RecordingProxy::listAboutToBeReset);
	// The list has already announced its first scan inside create(), before this connection
	// exists, which is why mLoading starts as true.
	connect(mList.get(), &RecordingList::loadingChanged, this, [this](bool loading) {
		if (loading == mLoading) return;
		mLoading = loading;
		emit loadingChanged();
	});
	auto *layer = new SortFilterList(mList.get(), Qt::DescendingOrder);
	layer->setParent(this);
	setSourceModels(layer);
}

RecordingProxy::~RecordingProxy() = default;

bool RecordingProxy::getLoading() const {
	return mLoading;
}

void RecordingProxy::reload() {
	emit mList->lUpdate();
}

void RecordingProxy::removeAll() {
	mList->removeAll();
}

RecordingList *RecordingProxy::getList() const {
	return mList.get();
}
