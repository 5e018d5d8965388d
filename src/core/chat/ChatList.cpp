#include "ChatList.h"

#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"
#include "tool/thread/ThreadHandoff.h"

#include <QSet>
#include <kestrova/address.h>
#include <kestrova/chat_room.h>
#include <kestrova/core.h>
#include <optional>

DEFINE_ABSTRACT_OBJECT(ChatList)

namespace {
// Core thread: the rooms of the running core, each with the identifier the list keys it by.
QList<QPair<QString, std::shared_ptr<kestrova::ChatRoom>>> readRooms() {
	QList<QPair<QString, std::shared_ptr<kestrova::ChatRoom>>> rooms;
	const auto core = CoreModel::currentCore();
	if (!core) return rooms;
	for (const auto &room : core->getChatRooms())
		if (room) rooms.append({Utils::coreStringToAppString(room->getIdentifier()), room});
	return rooms;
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
	// Core thread: mirrors only for the rooms not listed yet. A reload the list asks for brings the
	// identifiers it shows (copied in the UI thread); the core thread keeps its own copy for the
	// reloads that arrivals ask for.
	const auto coreKnown = std::make_shared<QSet<QString>>();
	const auto reload = [bridge, coreKnown](const std::optional<QSet<QString>> &known) {
		const auto connection = bridge.toStrongRef();
		if (!connection) return;
		if (known) *coreKnown = *known;
		QStringList order;
		QList<QSharedPointer<ChatCore>> made;
		for (const auto &[identifier, room] : readRooms()) {
			order.append(identifier);
			if (coreKnown->contains(identifier)) continue;
			coreKnown->insert(identifier);
			made.append(ChatCore::create(room));
		}
		connection->invokeToCore([connection, order, made] { connection->mCore->setChats(order, made); });
	};
	connect(this, &ChatList::lUpdate, this, [this, bridge, reload] {
		QSet<QString> known;
		for (const auto &chat : getSharedList<ChatCore>())
			if (chat) known.insert(chat->getIdentifier());
		if (const auto connection = bridge.toStrongRef()) connection->invokeToModel([reload, known] { reload(known); });
	});
	const auto reloadAll = [reload] { reload(std::nullopt); };
	connect(model.get(), &CoreModel::messageReceived, this, reloadAll, Qt::DirectConnection);
	connect(model.get(), &CoreModel::messagesReceived, this, reloadAll, Qt::DirectConnection);
}

void ChatList::setChats(const QStringList &order, const QList<QSharedPointer<ChatCore>> &made) {
	QList<QSharedPointer<ChatCore>> next;
	for (const QString &identifier : order) {
		QSharedPointer<ChatCore> chat = findChatById(identifier);
		for (auto it = made.begin(); !chat && it != made.end(); ++it)
			if (*it && (*it)->getIdentifier() == identifier) chat = *it;
		if (chat) next.append(chat);
	}
	if (next != getSharedList<ChatCore>()) resetData(next);
}

QSharedPointer<ChatCore> ChatList::findChatById(const QString &identifier) const {
	for (const auto &chat : getSharedList<ChatCore>())
		if (chat && chat->getIdentifier() == identifier) return chat;
	return {};
}
