/*
 * Puts a sorting layer over the participant list to turn its order round, and passes a change of
 * room to the list before telling QML.
 */
#include "ParticipantInfoProxy.h"

#include "core/chat/ChatGui.h"

#include <QDebug>

DEFINE_ABSTRACT_OBJECT(ParticipantInfoProxy)

ParticipantInfoProxy::SortFilterList::SortFilterList(QAbstractItemModel *list)
    : SortFilterProxy(list, Qt::AscendingOrder) {
}

bool ParticipantInfoProxy::SortFilterList::filterAcceptsRow(int, const QModelIndex &) const {
	return true;
}

// The participant listed last comes first.
bool ParticipantInfoProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	// The sort is ascending, so the row called less comes first: source rows 0, 1, 2 are shown as
	// 2, 1, 0.
	return left.row() > right.row();
}

ParticipantInfoProxy::ParticipantInfoProxy(QObject *parent) : LimitProxy(parent), mList(ParticipantInfoList::create()) {
	auto *inner = new SortFilterList(mList.get());
	inner->setParent(this);
	setSourceModels(inner);
}

ParticipantInfoProxy::~ParticipantInfoProxy() = default;

ChatGui *ParticipantInfoProxy::getChat() const {
	return mChatCore ? new ChatGui(mChatCore) : nullptr;
}

void ParticipantInfoProxy::setChat(ChatGui *chatGui) {
	const auto chatCore = chatGui ? chatGui->getCore() : nullptr;
	qDebug().noquote() << "[ParticipantInfoProxy] set current chat" << chatGui
	                   << (chatCore ? chatCore->getTitle() : QStringLiteral("NULL"));
	// Handles are made anew at each read: rooms, not handles, tell whether it changed.
	if (chatCore == mChatCore) return;
	// Both the member and the list hold the new room before the signal, so a handler that reads
	// getChat or the rows finds no trace of the old one.
	mChatCore = chatCore;
	mList->setChatCore(chatCore);
	emit chatChanged();
}

ParticipantInfoList *ParticipantInfoProxy::getList() const {
	return mList.get();
}
