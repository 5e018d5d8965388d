/*
 * Mirrors a room's shared files in two hops: reload() posts a step to the core thread, which
 * builds the mirrors, and the result comes back to the UI thread, where setFiles() swaps all rows
 * at once. A change of room starts this through lUpdate. The list must have gone through setSelf
 * first, as create() does, because the bridge and the lUpdate connection are made there.
 */
#include "ChatMessageFileList.h"

#include "core/chat/ChatCore.h"
#include "core/chat/message/content/ChatMessageContentCore.h"
#include "core/chat/message/content/ChatMessageContentGui.h"
#include "model/chat/ChatModel.h"
#include "model/core/CoreModel.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <kestrova/content.h>

DEFINE_ABSTRACT_OBJECT(ChatMessageFileList)

QSharedPointer<ChatMessageFileList> ChatMessageFileList::create() {
	auto list = ThreadHandoff::shareInThreadOf(new ChatMessageFileList(), QCoreApplication::instance());
	list->setSelf(list);
	return list;
}

ChatMessageFileList::ChatMessageFileList() : ListProxy(nullptr) {
	// Shared pointers own the list; without this the QML engine could take it over and delete it
	// while they still hold it.
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

ChatMessageFileList::~ChatMessageFileList() {
	Thread::mustBeInMainThread("~" + getClassName());
	mRows.clear();
}

void ChatMessageFileList::setSelf(QSharedPointer<ChatMessageFileList> me) {
	if (mBridge) mBridge->disconnectBoth();
	mBridge = Bridge::create(me, CoreModel::getInstance());
	connect(this, &ChatMessageFileList::lUpdate, this, &ChatMessageFileList::reload, Qt::DirectConnection);
}

QSharedPointer<ChatCore> ChatMessageFileList::getChatCore() const {
	return mChat;
}

void ChatMessageFileList::setChatCore(QSharedPointer<ChatCore> chat) {
	if (mChat == chat) return;
	// Set before lUpdate, because the direct connection runs reload() inside the emit and it reads
	// mChat.
	mChat = std::move(chat);
	emit lUpdate();
	emit chatChanged();
}

// Media are known by the address of their mirror. The rows keep those mirrors alive, so an address
// in the set cannot be reused by another content.
bool ChatMessageFileList::isMedia(int row) const {
	const auto content = getAt<ChatMessageContentCore>(row);
	return content && mMedia.contains(content.get());
}

ChatMessageFileList::Files ChatMessageFileList::buildFiles(const Contents &medias, const Contents &documents) {
	Thread::mustBeInKestrovaThread(QStringLiteral("[ChatMessageFileList]: buildFiles"));
	Files files;
	for (const Contents *group : {&medias, &documents}) {
		for (const auto &content : *group) {
			if (!content || content->isVoiceRecording()) continue;
			auto mirror = ChatMessageContentCore::create(content, nullptr);
			// Tells the groups apart by address: only contents of the first list enter the set,
			// while both go into the rows.
			if (group == &medias) files.media.insert(mirror.get());
			files.contents << mirror;
		}
	}
	return files;
}

void ChatMessageFileList::reload() {
	Thread::mustBeInMainThread(log().arg("reload"));
	const auto model = mChat ? mChat->getModel() : nullptr;
	// Without a room the rows are emptied at once, with no trip to the core.
	if (!model) return setFiles({});
	const QWeakPointer<Bridge> bridge = mBridge;
	// Kept only to be compared in the UI thread, never dereferenced. If the room changes from A to
	// B while A is being read, the files of A arrive, do not match B and are dropped.
	const ChatCore *shown = mChat.get();
	if (!mBridge) return;
	mBridge->invokeToModel([bridge, shown, model] {
		const Files files = buildFiles(model->getSharedMedias(), model->getSharedDocuments());
		const auto back = bridge.toStrongRef();
		if (!back) return;
		back->invokeToCore([back, shown, files] {
			// Files of a room the list no longer shows are dropped.
			if (back->mCore->mChat.get() == shown) back->mCore->setFiles(files);
		});
	});
}

void ChatMessageFileList::setFiles(const Files &files) {
	beginResetModel();
	// Replaced inside the same reset as the rows, so isMedia() does not judge new rows by the old
	// set.
	mMedia = files.media;
	mRows.clear();
	for (const auto &content : files.contents)
		mRows.append(content);
	endResetModel();
}

QVariant ChatMessageFileList::data(const QModelIndex &index, int role) const {
	// Role 0 is Qt::DisplayRole. Each read makes a new handle around the shared mirror.
	if (!index.isValid() || index.row() >= rowCount() || role != 0) return {};
	return QVariant::fromValue(new ChatMessageContentGui(getAt<ChatMessageContentCore>(index.row())));
}
