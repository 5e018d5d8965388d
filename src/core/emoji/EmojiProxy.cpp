/*
 * Filters its own list of reactions by text. New reactions reset the list, whose reset signal
 * becomes reactionsChanged; a new filter makes the proxy test its rows again.
 */
#include "EmojiProxy.h"

#include "tool/ValueChange.h"

DEFINE_ABSTRACT_OBJECT(EmojiProxy)

EmojiProxy::EmojiProxy(QObject *parent) : LimitProxy(parent), mList(EmojiList::create()) {
	connect(mList.get(), &EmojiList::modelReset, this, &EmojiProxy::reactionsChanged);
	connect(this, &EmojiProxy::filterChanged, this, &EmojiProxy::invalidate);
	setSourceModel(mList.get());
}

QList<Reaction> EmojiProxy::getReactions() const {
	return mList->getReactions();
}

void EmojiProxy::setReactions(QList<Reaction> reactions) {
	mList->setReactions(std::move(reactions));
}

QString EmojiProxy::getFilter() const {
	return mFilter;
}

void EmojiProxy::setFilter(const QString &filter) {
	setIfChanged(mFilter, filter, [this] { emit filterChanged(); });
}

bool EmojiProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	// An empty filter is contained in every text, so it accepts every row.
	return mList->getAt(sourceRow).body.contains(mFilter);
}
