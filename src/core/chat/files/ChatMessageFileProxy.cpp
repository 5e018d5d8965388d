/*
 * Stacks two proxies over one file list: an inner layer picks rows by kind, and this outer one
 * limits how many are shown. The room is kept by the list alone, so reading or setting it here
 * goes through to the list.
 */
#include "ChatMessageFileProxy.h"

#include "core/chat/ChatGui.h"

#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(ChatMessageFileProxy)

ChatMessageFileProxy::SortFilterList::SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list) {
}

bool ChatMessageFileProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	const auto filter = FilterContentType(getFilterType());
	if (filter == FilterContentType::All) return true;
	const auto *list = static_cast<const ChatMessageFileList *>(sourceModel());
	if (!list->getAt(sourceRow)) return false;
	// For Documents the right side is false, so rows that are not media pass; for Medias it is
	// true and the media rows pass.
	return list->isMedia(sourceRow) == (filter == FilterContentType::Medias);
}

ChatMessageFileProxy::ChatMessageFileProxy(QObject *parent) : LimitProxy(parent), mList(ChatMessageFileList::create()) {
	connect(mList.get(), &ChatMessageFileList::chatChanged, this, &ChatMessageFileProxy::chatGuiChanged);
	auto *layer = new SortFilterList(mList.get());
	// The parent deletes the layer together with this proxy.
	layer->setParent(this);
	setSourceModels(layer);
}

ChatMessageFileList *ChatMessageFileProxy::getList() const {
	return mList.get();
}

ChatGui *ChatMessageFileProxy::getChatGui() const {
	const auto chat = mList->getChatCore();
	if (!chat) return nullptr;
	return new ChatGui(chat);
}

void ChatMessageFileProxy::setChatGui(ChatGui *chat) {
	mList->setChatCore(chat ? chat->getCore() : nullptr);
}
