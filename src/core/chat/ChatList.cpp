#include "ChatList.h"

#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"
#include "tool/thread/ThreadHandoff.h"

#include <kestrova/address.h>
#include <kestrova/chat_room.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(ChatList)

namespace {
// Core thread.
QList<ChatCore::Data> readChats() {
	QList<ChatCore::Data> chats;
	const auto core = CoreModel::currentCore();
	if (!core) return chats;
	for (const auto &room : core->getChatRooms()) {
		if (!room) continue;
		ChatCore::Data data;
		data.identifier = Utils::coreStringToAppString(room->getIdentifier());
		const auto peer = room->getPeerAddress();
		data.title = ToolModel::getDisplayName(peer);
		if (peer) data.chatRoomAddress = Utils::coreStringToAppString(peer->asStringUriOnly());
		data.isGroupChat = room->getParticipants().size() > 1;
		chats.append(data);
	}
	return chats;
}
} // namespace

QSharedPointer<ChatList> ChatList::create() {
	QSharedPointer<ChatList> list(new ChatList(), &ThreadHandoff::deleteLater);
	list->setSelf(list);
	emit list->lUpdate();
	return list;
}

ChatList::ChatList(QObject *parent) : ListProxy(parent) {
}

ChatList::~ChatList() {
	if (mModelConnection) mModelConnection->disconnectBoth();
}

void ChatList::setSelf(const QSharedPointer<ChatList> &me) {
	const auto model = CoreModel::getInstance();
	if (!model) return;
	mModelConnection = SafeConnection<ChatList, CoreModel>::create(me, model);
	const QWeakPointer<SafeConnection<ChatList, CoreModel>> bridge = mModelConnection;
	const auto reload = [bridge] {
		const auto connection = bridge.toStrongRef();
		if (!connection) return;
		const QList<ChatCore::Data> chats = readChats();
		connection->invokeToCore([connection, chats] { connection->mCore->setChats(chats); });
	};
	connect(this, &ChatList::lUpdate, this, [bridge, reload] {
		if (const auto connection = bridge.toStrongRef()) connection->invokeToModel(reload);
	});
	connect(model.get(), &CoreModel::messageReceived, this, reload, Qt::DirectConnection);
	connect(model.get(), &CoreModel::messagesReceived, this, reload, Qt::DirectConnection);
}

void ChatList::setChats(const QList<ChatCore::Data> &chats) {
	QList<QSharedPointer<ChatCore>> next;
	for (const ChatCore::Data &data : chats) {
		QSharedPointer<ChatCore> chat = findChatById(data.identifier);
		if (!chat) chat = QSharedPointer<ChatCore>(new ChatCore(data), &ThreadHandoff::deleteLater);
		next.append(chat);
	}
	if (next != getSharedList<ChatCore>()) resetData(next);
}

QSharedPointer<ChatCore> ChatList::findChatById(const QString &identifier) const {
	for (const auto &chat : getSharedList<ChatCore>())
		if (chat && chat->getIdentifier() == identifier) return chat;
	return {};
}
