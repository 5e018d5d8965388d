/*
 * Stacks a filter by kind between its own content list and the proxy QML reads, so a row number
 * here counts the shown contents only. Binding, adding, removing and clearing go to the list, and
 * the rows follow from there. The list's chatMessageChanged returns as chatChanged, on which QML
 * reads the handle again.
 */
#include "ChatMessageContentProxy.h"

#include "ChatMessageContentCore.h"
#include "ChatMessageContentGui.h"
#include "core/chat/message/ChatMessageGui.h"

DEFINE_ABSTRACT_OBJECT(ChatMessageContentProxy)

ChatMessageContentProxy::SortFilterList::SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list) {
}

bool ChatMessageContentProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	const auto *list = static_cast<const ChatMessageContentList *>(sourceModel());
	const auto content = list->getAt<ChatMessageContentCore>(sourceRow);
	if (!content) return false;
	switch (FilterContentType(getFilterType())) {
	// A content that is both a voice recording and a file is refused here and accepted under
	// Voice, so no recording turns up among the files.
	case FilterContentType::File:
		return !content->isVoiceRecording() && (content->isFile() || content->isFileTransfer());
	case FilterContentType::Text:
		return content->isText();
	case FilterContentType::Voice:
		return content->isVoiceRecording();
	case FilterContentType::Conference:
		return content->isCalendar();
	case FilterContentType::All:
		return true;
	case FilterContentType::Unknown:
		break;
	}
	// Unknown, and any number outside the enum such as 7, shows nothing.
	return false;
}

ChatMessageContentProxy::ChatMessageContentProxy(QObject *parent)
    : LimitProxy(parent), mList(ChatMessageContentList::create()) {
	connect(mList.get(), &ChatMessageContentList::chatMessageChanged, this, &ChatMessageContentProxy::chatChanged);
	auto *layer = new SortFilterList(mList.get());
	layer->setParent(this);
	setSourceModels(layer);
}

ChatMessageContentList *ChatMessageContentProxy::getList() const {
	return mList.get();
}

ChatMessageGui *ChatMessageContentProxy::getChatMessageGui() {
	const auto message = mList->getChatMessageCore();
	if (!message) return nullptr;
	// Reads with message A bound share one handle; once B is bound, the next read replaces it. The
	// old one goes by deleteLater, as QML may still be using it.
	if (!mMessageHandle || mMessageHandle->getCore() != message) {
		if (mMessageHandle) mMessageHandle->deleteLater();
		// Parented: the engine leaves a handle with a parent alone.
		mMessageHandle = new ChatMessageGui(message);
		mMessageHandle->setParent(this);
	}
	return mMessageHandle;
}

void ChatMessageContentProxy::setChatMessageGui(ChatMessageGui *message) {
	mList->setChatMessageGui(message);
}

ChatMessageContentGui *ChatMessageContentProxy::getChatMessageContentAtIndex(int row) const {
	if (row < 0 || row >= rowCount()) return nullptr;
	const auto content = getItemAt<SortFilterList, ChatMessageContentList, ChatMessageContentCore>(row);
	return content ? new ChatMessageContentGui(content) : nullptr;
}

void ChatMessageContentProxy::addFiles(const QStringList &paths) {
	emit mList->lAddFiles(paths);
}

void ChatMessageContentProxy::removeContent(ChatMessageContentGui *content) {
	if (content) mList->remove(content->getCoreRaw());
}

void ChatMessageContentProxy::clear() {
	// Empties the whole list, including contents the filter hides.
	mList->clearData();
}
