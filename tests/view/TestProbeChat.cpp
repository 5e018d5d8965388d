// The chat members of TestProbe: rooms and messages of the runner's core with simulated peers.
#include "TestProbe.h"

#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/timezone/TimeZoneModel.h"
#include "model/core/CoreModel.h"

#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/chat_message.h>
#include <kestrova/chat_room.h>
#include <kestrova/conference_params.h>
#include <kestrova/content.h>
#include <kestrova/core.h>
#include <kestrova/event_log.h>
#include <kestrova/sim.h>

#include <QFileInfo>
#include <QJSEngine>
#include <QMimeDatabase>
#include <QTimeZone>
#include <map>

namespace {
const char *const Me = "sip:me@example.org";

// Core thread only: the messages the tests name, by identifier.
std::map<std::string, std::weak_ptr<kestrova::ChatMessage>> &knownMessages() {
	static std::map<std::string, std::weak_ptr<kestrova::ChatMessage>> messages;
	return messages;
}

std::shared_ptr<kestrova::ChatMessage> knownMessage(const QString &id) {
	const auto found = knownMessages().find(id.toStdString());
	return found == knownMessages().end() ? nullptr : found->second.lock();
}

std::string remember(const std::shared_ptr<kestrova::ChatMessage> &message) {
	if (!message) return {};
	knownMessages()[message->getMessageId()] = message;
	return message->getMessageId();
}

// The user's address: the default account's identity, made when the core has no account.
std::shared_ptr<const kestrova::Address> me(const std::shared_ptr<kestrova::Core> &core) {
	if (!core->getDefaultAccount()) orvelle::test::addDefaultAccount(core, kestrova::Address::parse(Me));
	return core->getDefaultAccount()->getParams()->getIdentityAddress();
}

std::shared_ptr<kestrova::ChatRoom> roomWith(const std::shared_ptr<kestrova::Core> &core, const QString &peer) {
	const auto local = me(core);
	const auto remote = kestrova::Address::parse(peer.toStdString());
	if (!remote) return nullptr;
	kestrova::sim::peer(peer.toStdString());
	auto params = std::make_shared<kestrova::ConferenceParams>();
	params->enableChat(true);
	params->enableGroup(false);
	params->getChatParams()->setBackend(kestrova::ChatParams::Backend::Basic);
	params->getChatParams()->deactivateEphemeral();
	// The room the peer's messages arrive in too.
	for (const auto &room : core->getChatRooms())
		if (!room->hasCapability(kestrova::ChatRoom::Conference) && room->getPeerAddress()->weakEqual(remote) &&
		    room->getLocalAddress()->weakEqual(local))
			return room;
	return core->createChatRoom(params, {remote->clone()});
}

std::shared_ptr<kestrova::Content> fileContent(const std::shared_ptr<kestrova::Core> &core, const QString &path) {
	auto content = core->createContent();
	const QStringList mime = QMimeDatabase().mimeTypeForFile(path).name().split('/');
	content->setType(mime.value(0).toStdString());
	content->setSubtype(mime.value(1).toStdString());
	content->setName(QFileInfo(path).fileName().toStdString());
	content->setFilePath(path.toStdString());
	return content;
}
} // namespace

QObject *TestProbe::chatWith(const QString &peer) {
	QSharedPointer<ChatCore> chat;
	CoreModel::postModelSync([&] {
		const auto core = CoreModel::currentCore();
		if (const auto room = core ? roomWith(core, peer) : nullptr) chat = ChatCore::create(room);
	});
	if (!chat) return nullptr;
	auto *handle = new ChatGui(chat);
	QJSEngine::setObjectOwnership(handle, QJSEngine::JavaScriptOwnership);
	return handle;
}

QString TestProbe::sendOwnMessage(const QString &peer, const QVariantMap &message) {
	std::string id;
	CoreModel::postModelSync([&] {
		const auto core = CoreModel::currentCore();
		const auto room = core ? roomWith(core, peer) : nullptr;
		if (!room) return;
		std::shared_ptr<kestrova::ChatMessage> made;
		if (const auto replied = knownMessage(message.value("replyTo").toString()))
			made = room->createReplyMessage(replied);
		else if (const auto replaced = knownMessage(message.value("replaces").toString()))
			made = room->createReplacesMessage(replaced);
		else if (const auto forwarded = knownMessage(message.value("forward").toString()))
			made = room->createForwardMessage(forwarded);
		else
			made = room->createEmptyMessage();
		const QString voice = message.value("voice").toString();
		if (!voice.isEmpty())
			made->addFileContent(
			    kestrova::Content::createVoiceRecording(voice.toStdString(), message.value("voiceMs", 1000).toInt()));
		for (const auto &path : message.value("files").toStringList())
			made->addFileContent(fileContent(core, path));
		const QString text = message.value("text").toString();
		if (!text.isEmpty()) made->addUtf8TextContent(text.toStdString());
		made->send();
		id = remember(made);
	});
	return QString::fromStdString(id);
}

QString TestProbe::peerSends(const QString &peer, const QString &text) {
	std::string id;
	CoreModel::postModelSync([&] {
		const auto core = CoreModel::currentCore();
		if (!core) return;
		const auto local = me(core);
		if (const auto sender = kestrova::sim::peer(peer.toStdString()))
			id = remember(sender->sendMessage(core, local->asStringUriOnly(), text.toStdString()));
	});
	return QString::fromStdString(id);
}

void TestProbe::peerReacts(const QString &peer, const QString &messageId, const QString &body) {
	CoreModel::postModelSync([&] {
		const auto core = CoreModel::currentCore();
		const auto sender = kestrova::sim::peer(peer.toStdString());
		const auto message = knownMessage(messageId);
		if (!core || !sender || !message) return;
		if (body.isEmpty())
			sender->removeReaction(core, message);
		else
			sender->react(core, message, body.toStdString());
	});
}

void TestProbe::ownReacts(const QString &messageId, const QString &body) {
	CoreModel::postModelSync([&] {
		if (const auto message = knownMessage(messageId))
			if (const auto reaction = message->createReaction(body.toStdString())) reaction->send();
	});
}

QString TestProbe::ownReactionOf(const QString &messageId) const {
	QString body;
	CoreModel::postModelSync([&] {
		const auto message = knownMessage(messageId);
		const auto own = message ? message->getOwnReaction() : nullptr;
		if (own) body = QString::fromStdString(own->getBody());
	});
	return body;
}

void TestProbe::setMessageState(const QString &messageId, int state) {
	CoreModel::postModelSync([&] {
		if (const auto message = knownMessage(messageId)) kestrova::sim::setMessageState(message, state);
	});
}

void TestProbe::peerTyping(const QString &peer, bool composing) {
	CoreModel::postModelSync([&] {
		const auto core = CoreModel::currentCore();
		if (!core) return;
		const auto local = me(core);
		if (const auto sender = kestrova::sim::peer(peer.toStdString()))
			sender->compose(core, local->asStringUriOnly(), composing);
	});
}

void TestProbe::scriptHistory(const QString &peer, const QString &text, int count, int noticeEvery, int noticeType) {
	CoreModel::postModelSync([&] {
		const auto core = CoreModel::currentCore();
		if (!core) return;
		const auto local = me(core);
		kestrova::sim::peer(peer.toStdString());
		kestrova::sim::scriptHistory(core, peer.toStdString(), local->asStringUriOnly(), text.toStdString(), count,
		                             noticeEvery, kestrova::EventLog::Type(noticeType));
	});
}

void TestProbe::clearChats() {
	CoreModel::postModelSync([] {
		knownMessages().clear();
		if (const auto core = CoreModel::currentCore())
			for (const auto &room : core->getChatRooms())
				core->deleteChatRoom(room);
	});
}

QObject *TestProbe::timeZone(const QString &ianaId) {
	return new TimeZoneModel(QTimeZone(ianaId.toUtf8()), this);
}
