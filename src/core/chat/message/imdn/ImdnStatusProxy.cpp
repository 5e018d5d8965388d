/*
 * Filters its list directly, with no layer between: a model reset is passed on as
 * imdnStatusListChanged, and a new state has the rows tested again.
 */
#include "ImdnStatusProxy.h"

#include "tool/ValueChange.h"

DEFINE_ABSTRACT_OBJECT(ImdnStatusProxy)

ImdnStatusProxy::ImdnStatusProxy(QObject *parent) : LimitProxy(parent), mList(ImdnStatusList::create()) {
	connect(mList.get(), &ImdnStatusList::modelReset, this, &ImdnStatusProxy::imdnStatusListChanged);
	// Without this the rows picked for the previous state would stay on show.
	connect(this, &ImdnStatusProxy::filterChanged, this, &ImdnStatusProxy::invalidate);
	setSourceModel(mList.get());
}

QList<ImdnStatus> ImdnStatusProxy::getImdnStatusList() const {
	return mList->getImdnStatusList();
}

void ImdnStatusProxy::setImdnStatusList(QList<ImdnStatus> statuses) {
	mList->setImdnStatusList(std::move(statuses));
}

KestrovaEnums::ChatMessageState ImdnStatusProxy::getFilter() const {
	return mFilter;
}

void ImdnStatusProxy::setFilter(KestrovaEnums::ChatMessageState filter) {
	setIfChanged(mFilter, filter, [this] { emit filterChanged(); });
}

bool ImdnStatusProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	// For reports in states A, B, A and filter A, source rows 0 and 2 pass.
	return mList->getAt(sourceRow).state == mFilter;
}
