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
#include <kestrova/config.h>
#include <kestrova/content.h>
#include <kestrova/core.h>
#include <kestrova/event_log.h>
#include <kestrova/sim.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QMimeDatabase>
#include <QTimeZone>
#include <map>

namespace {
// Only a fallback: me() uses it when the core has no default account, so compare against me() and
// not against this constant.
const char *const Me = "sip:me@example.org";

// Core thread only: the messages the tests name, by identifier.
std::map<std::string, std::weak_ptr<kestrova::ChatMessage>> &knownMessages() {
	// Weak pointers, so naming a message does not keep it alive. The entry of a destroyed message
	// stays in the map until clearChats(), and its lock() then gives null.
	static std::map<std::string, std::weak_ptr<kestrova::ChatMessage>> messages;
	return messages;
}

// Null stands both for an identifier that was never remembered and for a message that has since
// been destroyed; callers cannot tell the two apart.
std::shared_ptr<kestrova::ChatMessage> knownMessage(const QString &id) {
	const auto found = knownMessages().find(id.toStdString());
	return found == knownMessages().end() ? nullptr : found->second.lock();
}

// Stores the message under the identifier it has at this moment and returns that identifier for
// the test to pass back later. A null message gives an empty string and stores nothing.
std::string remember(const std::shared_ptr<kestrova::ChatMessage> &message) {
	if (!message) return {};
	knownMessages()[message->getMessageId()] = message;
	return message->getMessageId();
}

// The user's address: the default account's identity, made when the core has no account.
std::shared_ptr<const kestrova::Address> me(const std::shared_ptr<kestrova::Core> &core) {
	// The next line dereferences the default account unchecked, so it relies on this call having
	// set one.
	if (!core->getDefaultAccount()) orvelle::test::addDefaultAccount(core, kestrova::Address::parse(Me));
	return core->getDefaultAccount()->getParams()->getIdentityAddress();
}

// Finds or makes the one-to-one room between the user and peer, so repeated calls for one peer
// share a room. Null when peer does not parse as an address.
std::shared_ptr<kestrova::ChatRoom> roomWith(const std::shared_ptr<kestrova::Core> &core, const QString &peer) {
	const auto local = me(core);
	const auto remote = kestrova::Address::parse(peer.toStdString());
	if (!remote) return nullptr;
	kestrova::sim::peer(peer.toStdString());
	// These parameters count only when a room has to be created; a room found by the loop below is
	// returned with the settings it already has.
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
	// Splits a name such as "image/png" into "image" and "png". value() gives an empty string for
	// a missing part, where an index would run out of range.
	const QStringList mime = QMimeDatabase().mimeTypeForFile(path).name().split('/');
	content->setType(mime.value(0).toStdString());
	content->setSubtype(mime.value(1).toStdString());
	content->setName(QFileInfo(path).fileName().toStdString());
	content->setFilePath(path.toStdString());
	return content;
}
} // namespace

// Null when there is no core or the address does not parse. Each call makes a new handle, even
// when the room behind it already existed.
QObject *TestProbe::chatWith(const QString &peer) {
	QSharedPointer<ChatCore> chat;
	// The lambda fills the local variable by reference and it is read right after the call, so
	// this has to run to its end before returning. The other members pass their results out the
	// same way.
	CoreModel::postModelSync([&] {
		const auto core = CoreModel::currentCore();
		if (const auto room = core ? roomWith(core, peer) : nullptr) chat = ChatCore::create(room);
	});
	if (!chat) return nullptr;
	auto *handle = new ChatGui(chat);
	// The handle has no parent, so the JavaScript engine's garbage collector is what deletes it. A
	// caller in C++ would have to delete it itself.
	QJSEngine::setObjectOwnership(handle, QJSEngine::JavaScriptOwnership);
	return handle;
}

// Builds one message from the keys replyTo, replaces, forward, voice, voiceMs, files and text,
// sends it and returns its identifier, or an empty string when nothing was sent.
QString TestProbe::sendOwnMessage(const QString &peer, const QVariantMap &message) {
	std::string id;
	CoreModel::postModelSync([&] {
		const auto core = CoreModel::currentCore();
		const auto room = core ? roomWith(core, peer) : nullptr;
		if (!room) return;
		std::shared_ptr<kestrova::ChatMessage> made;
		// The first key that leads to a living message decides the kind, in the order replyTo,
		// replaces, forward. An identifier that finds nothing falls through: an unknown replyTo
		// with the text "hi" is sent as a plain "hi".
		if (const auto replied = knownMessage(message.value("replyTo").toString()))
			made = room->createReplyMessage(replied);
		else if (const auto replaced = knownMessage(message.value("replaces").toString()))
			made = room->createReplacesMessage(replaced);
		else if (const auto forwarded = knownMessage(message.value("forward").toString()))
			made = room->createForwardMessage(forwarded);
		else
			made = room->createEmptyMessage();
		if (!made) return; // the core builds no such message (an edit of one that is not editable)
		// Voice, files and text are not exclusive. They are added to the same message in this
		// order, so a voice recording, two files and a text make four added contents.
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

// The returned identifier is remembered, so it can serve as replyTo or forward in sendOwnMessage()
// and as the target of the reaction members.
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

// An empty body takes back the peer's reaction. Without a core, a peer or a living message the
// call does nothing.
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

// Empty both when the user has not reacted and when the message is unknown.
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

// The scripted messages do not pass through remember(), so no identifiers come back for the other
// members to use. noticeType is cast unchecked and has to be a value of kestrova::EventLog::Type.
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
		// Done before the core is looked up, so the identifiers are forgotten even when there is
		// no core.
		knownMessages().clear();
		if (const auto core = CoreModel::currentCore())
			for (const auto &room : core->getChatRooms())
				core->deleteChatRoom(room);
	});
}

QObject *TestProbe::timeZone(const QString &ianaId) {
	// The probe is the parent, so the model lives as long as the probe and each call adds another
	// one.
	return new TimeZoneModel(QTimeZone(ianaId.toUtf8()), this);
}

namespace {
// The chat server behind the user's group rooms.
const char *const GroupFactory = "sip:factory@conference.example.org";

// Core thread only: the cores of the group members, by URI.
std::map<std::string, std::shared_ptr<kestrova::Core>> &memberCores() {
	// Strong references, unlike those of knownMessages(): a member's core lives until
	// clearGroupMembers() drops it.
	static std::map<std::string, std::shared_ptr<kestrova::Core>> cores;
	return cores;
}

// A started core over a folder of its own with one account at address, which messages and the
// rooms made with that address reach.
std::shared_ptr<kestrova::Core> memberCore(const QString &folder,
                                           const std::shared_ptr<const kestrova::Address> &address) {
	// Counts on for the whole process and is not reset by clearGroupMembers(), so a later core
	// does not reopen an earlier one's folder. Two members get "1" and "2"; after a clearing, the
	// next gets "3".
	static int made = 0;
	auto &cores = memberCores();
	const auto found = cores.find(address->asStringUriOnly());
	// A member already known keeps its core, so it can be in several groups; folder is then
	// ignored.
	if (found != cores.end()) return found->second;
	const QString own = QDir(folder).filePath(QString::number(++made));
	QDir().mkpath(own);
	auto core = std::make_shared<kestrova::Core>(kestrova::Config::newWithFactory((own + "/rc").toStdString(), ""),
	                                             own.toStdString());
	core->start();
	auto params = core->createAccountParams();
	params->setIdentityAddress(address);
	params->enableRegister(false);
	const auto account = core->createAccount(params);
	core->addAccount(account);
	core->setDefaultAccount(account);
	core->iterate();
	cores[address->asStringUriOnly()] = core;
	return core;
}

// Takes the first group room whose subject matches exactly, so tests need distinct subjects to
// tell rooms apart. One-to-one rooms are skipped even when they are conferences.
std::shared_ptr<kestrova::ChatRoom> groupRoom(const std::shared_ptr<kestrova::Core> &core, const QString &subject) {
	for (const auto &room : core->getChatRooms())
		if (room->hasCapability(kestrova::ChatRoom::Conference) && !room->hasCapability(kestrova::ChatRoom::OneToOne) &&
		    room->getSubject() == subject.toStdString())
			return room;
	return nullptr;
}
} // namespace

QObject *TestProbe::groupChatWith(const QString &subject, const QStringList &members) {
	const QString folder = mFiles.filePath("group-members");
	QSharedPointer<ChatCore> chat;
	CoreModel::postModelSync([&] {
		const auto core = CoreModel::currentCore();
		if (!core) return;
		// Called for its side effect: the default account has to exist before its parameters are
		// cloned below.
		me(core);
		std::list<std::shared_ptr<kestrova::Address>> addresses;
		for (const QString &member : members) {
			const auto address = kestrova::Address::parse(member.toStdString());
			// One bad address gives up the whole group and the caller gets null, but the cores
			// made for the members before it stay in memberCores().
			if (!address) return;
			memberCore(folder, address);
			addresses.push_back(address->clone());
		}
		// The room goes through a factory of an account object of its own: the default account
		// keeps its parameters (a factory there would make the one-to-one rooms hosted ones).
		auto accountParams = core->getDefaultAccount()->getParams()->clone();
		accountParams->setConferenceFactoryUri(GroupFactory);
		auto params = std::make_shared<kestrova::ConferenceParams>();
		params->enableChat(true);
		params->enableGroup(true);
		params->setSubject(subject.toStdString());
		params->setAccount(core->createAccount(accountParams));
		params->getChatParams()->setBackend(kestrova::ChatParams::Backend::Hosted);
		params->getChatParams()->deactivateEphemeral();
		const auto room = core->createChatRoom(params, addresses);
		if (!room) return;
		// The chat server answers in the core's next turns, then the members join in theirs.
		for (int turn = 0; turn < 8 && room->getState() != kestrova::ChatRoom::State::Created; ++turn)
			core->iterate();
		// Runs every known member core, those of earlier groups included. The second round gives
		// cores early in the map a turn after the later ones have acted.
		for (int turn = 0; turn < 2; ++turn)
			for (const auto &member : memberCores())
				member.second->iterate();
		// The wait above ends after 8 turns at most, and the room is wrapped whatever state it has
		// reached by then.
		chat = ChatCore::create(room);
	});
	if (!chat) return nullptr;
	auto *handle = new ChatGui(chat);
	QJSEngine::setObjectOwnership(handle, QJSEngine::JavaScriptOwnership);
	return handle;
}

// Sends from the member's own core, so the member must have been named in an earlier
// groupChatWith(). The result is empty when the member or its room is not found.
QString TestProbe::memberSends(const QString &subject, const QString &member, const QString &text) {
	std::string id;
	CoreModel::postModelSync([&] {
		const auto address = kestrova::Address::parse(member.toStdString());
		// An address that does not parse also yields end(), so the single check below covers both
		// cases.
		const auto found = address ? memberCores().find(address->asStringUriOnly()) : memberCores().end();
		if (found == memberCores().end()) return;
		const auto core = found->second;
		if (const auto room = groupRoom(core, subject)) {
			const auto message = room->createMessageFromUtf8(text.toStdString());
			message->send();
			// Returned without remember(), so knownMessage() does not find the message through
			// this call.
			id = message->getMessageId();
		}
		for (int turn = 0; turn < 2; ++turn)
			core->iterate();
	});
	return QString::fromStdString(id);
}

void TestProbe::leaveGroupChat(const QString &subject) {
	CoreModel::postModelSync([&] {
		const auto core = CoreModel::currentCore();
		if (const auto room = core ? groupRoom(core, subject) : nullptr) room->leave();
	});
}

void TestProbe::clearGroupMembers() {
	CoreModel::postModelSync([] {
		// Each core is stopped while the map still holds it; clearing first could destroy it
		// before stop() is reached.
		for (const auto &member : memberCores())
			member.second->stop();
		memberCores().clear();
	});
}

// Makes a file of the given size without writing data: opening with WriteOnly empties an existing
// file, then resize() extends it with zero bytes. Returns the full path, or an empty string when
// opening or resizing fails.
QString TestProbe::writeSizedFile(const QString &path, qint64 bytes) {
	const QString target = QDir(mFiles.path()).filePath(path);
	// Opening a file does not create folders, so a path such as "a/b.bin" needs "a" made first.
	QDir().mkpath(QFileInfo(target).absolutePath());
	QFile file(target);
	if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes)) return {};
	return target;
}
