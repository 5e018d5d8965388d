// The chat rooms of a core in its data folder: "chats.json", read at the first start and written
// at every stop, with each room's settings, participants and whole history.
#include "addresses.h"
#include "chat_internal.h"
#include "kestrova/address.h"
#include "kestrova/call.h"
#include "kestrova/conference_params.h"
#include "kestrova/participant.h"
#include "sim_state.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <filesystem>

namespace kestrova {
namespace {
QString text(const std::string &value) {
	return QString::fromStdString(value);
}

std::string utf8(const QJsonValue &value) {
	return value.toString().toStdString();
}

QString uri(const std::shared_ptr<const Address> &address) {
	return address ? text(address->asStringUriOnly()) : QString();
}

std::shared_ptr<const Address> address(const QJsonValue &value) {
	return value.toString().isEmpty() ? nullptr : Address::parse(utf8(value));
}

// The core's call log of that call; null when the core keeps none.
std::shared_ptr<CallLog> callLogOf(const std::shared_ptr<Core> &core, const std::string &callId) {
	for (const auto &log : core->getCallLogs())
		if (log->getCallId() == callId) return log;
	return nullptr;
}

qint64 seconds(time_t time) {
	return qint64(time);
}
} // namespace

// Contents -------------------------------------------------------------------------------------

QJsonObject ContentAccess::toJson(const std::shared_ptr<const Content> &content) {
	QJsonObject json{{"path", text(content->mFilePath)},       {"text", text(content->mText)},
	                 {"name", text(content->mName)},           {"type", text(content->mType)},
	                 {"subtype", text(content->mSubtype)},     {"size", qint64(content->mSize)},
	                 {"key", text(content->mServerKey)},       {"isText", content->mIsText},
	                 {"isTransfer", content->mIsFileTransfer}, {"isMultipart", content->mIsMultipart},
	                 {"voiceMs", content->mVoiceDurationMs}};
	if (content->mIsIcalendar) {
		QJsonObject meeting;
		if (const auto &info = content->mMeeting) {
			meeting = {
			    {"subject", text(info->getSubject())}, {"uri", uri(info->getUri())}, {"state", int(info->getState())}};
		}
		json["meeting"] = meeting;
	}
	QJsonArray parts;
	for (const auto &part : content->mParts)
		if (part) parts.append(toJson(part));
	json["parts"] = parts;
	return json;
}

std::shared_ptr<Content> ContentAccess::fromJson(const QJsonObject &json) {
	auto content = std::make_shared<Content>(utf8(json["path"]));
	content->mText = utf8(json["text"]);
	content->mName = utf8(json["name"]);
	content->mType = utf8(json["type"]);
	content->mSubtype = utf8(json["subtype"]);
	content->mSize = size_t(json["size"].toInteger());
	content->mServerKey = utf8(json["key"]);
	content->mIsText = json["isText"].toBool();
	content->mIsFileTransfer = json["isTransfer"].toBool();
	content->mIsMultipart = json["isMultipart"].toBool();
	content->mVoiceDurationMs = json["voiceMs"].toInt(-1);
	if (json.contains("meeting")) {
		content->mIsIcalendar = true;
		const QJsonObject meeting = json["meeting"].toObject();
		if (!meeting.isEmpty()) {
			content->mMeeting = std::make_shared<ConferenceInfo>();
			content->mMeeting->setSubject(utf8(meeting["subject"]));
			content->mMeeting->setUri(address(meeting["uri"]));
			content->mMeeting->setState(ConferenceInfo::State(meeting["state"].toInt()));
		}
	}
	for (const auto &part : json["parts"].toArray())
		content->mParts.push_back(fromJson(part.toObject()));
	return content;
}

// Messages -------------------------------------------------------------------------------------

QJsonObject ChatMessageAccess::toJson(const std::shared_ptr<const ChatMessage> &message) {
	QJsonArray contents;
	for (const auto &content : message->getContents())
		if (content) contents.append(ContentAccess::toJson(content));
	QJsonArray reactions;
	for (const auto &reaction : message->getReactions())
		reactions.append(QJsonObject{{"body", text(reaction->getBody())}, {"from", uri(reaction->getFromAddress())}});
	std::lock_guard<std::mutex> guard(message->mMutex);
	QJsonArray reports;
	for (const auto &[recipient, imdn] : message->mImdn)
		reports.append(QJsonObject{{"address", text(recipient)},
		                           {"state", int(imdn->getState())},
		                           {"time", seconds(imdn->getStateChangeTime())}});
	return {{"id", text(message->mMessageId)},
	        {"from", uri(message->mFrom)},
	        {"to", uri(message->mTo)},
	        {"outgoing", message->mOutgoing},
	        {"time", seconds(message->mTime)},
	        {"read", message->mRead},
	        {"state", int(message->mState)},
	        {"retracted", message->mRetracted},
	        {"edited", message->mEdited},
	        {"ephemeral", message->mEphemeral},
	        {"lifetime", qint64(message->mEphemeralLifetime)},
	        {"expire", seconds(message->mEphemeralExpireTime)},
	        {"replyId", text(message->mReplyId)},
	        {"forward", message->mForward},
	        {"forwardInfo", text(message->mForwardInfo)},
	        {"contents", contents},
	        {"reactions", reactions},
	        {"reports", reports}};
}

std::shared_ptr<ChatMessage> ChatMessageAccess::fromJson(const std::shared_ptr<ChatRoom> &room,
                                                         const QJsonObject &json) {
	std::list<std::shared_ptr<Content>> contents;
	for (const auto &content : json["contents"].toArray())
		contents.push_back(ContentAccess::fromJson(content.toObject()));
	auto message = std::make_shared<ChatMessage>(room, utf8(json["id"]), address(json["from"]), address(json["to"]),
	                                             json["outgoing"].toBool(), contents);
	message->mTime = time_t(json["time"].toInteger());
	message->mRead = json["read"].toBool();
	message->mState = ChatMessage::State(json["state"].toInt());
	message->mRetracted = json["retracted"].toBool();
	message->mEdited = json["edited"].toBool();
	message->mEphemeral = json["ephemeral"].toBool();
	message->mEphemeralLifetime = long(json["lifetime"].toInteger());
	message->mEphemeralExpireTime = time_t(json["expire"].toInteger());
	if (message->mEphemeralExpireTime != 0) {
		// The countdown goes on where it was, on this run's clock.
		const long long left = std::max<long long>(0, message->mEphemeralExpireTime - std::time(nullptr));
		ChatMessageAccess::setDeadline(message, sim::detail::nowMs() + left * 1000);
	}
	message->mReplyId = utf8(json["replyId"]);
	message->mForward = json["forward"].toBool();
	message->mForwardInfo = utf8(json["forwardInfo"]);
	for (const auto &value : json["reactions"].toArray()) {
		const QJsonObject reaction = value.toObject();
		message->mReactions.push_back(
		    std::make_shared<const ChatMessageReaction>(utf8(reaction["body"]), address(reaction["from"])));
	}
	for (const auto &value : json["reports"].toArray()) {
		const QJsonObject report = value.toObject();
		const auto recipient = address(report["address"]);
		if (!recipient) continue;
		auto participant = ChatRoomAccess::participantAt(room, recipient);
		if (!participant) participant = std::make_shared<Participant>(recipient);
		message->mImdn[recipient->asStringUriOnly()] = std::make_shared<ParticipantImdnState>(
		    participant, ChatMessage::State(report["state"].toInt()), time_t(report["time"].toInteger()));
	}
	return message;
}

// Rooms ----------------------------------------------------------------------------------------

QJsonObject ChatRoomAccess::toJson(const std::shared_ptr<const ChatRoom> &room) {
	const auto params = room->getCurrentParams();
	const auto chat = params->getChatParams();
	QJsonArray participants;
	for (const auto &participant : room->getParticipants())
		participants.append(
		    QJsonObject{{"address", uri(participant->getAddress())}, {"admin", participant->isAdmin()}});
	QJsonArray events;
	for (const auto &event : history(room)) {
		QJsonObject json{{"type", int(event->getType())},
		                 {"time", seconds(event->getCreationTime())},
		                 {"participant", uri(event->getParticipantAddress())},
		                 {"subject", text(event->getSubject())},
		                 {"lifetime", qint64(event->getEphemeralMessageLifetime())},
		                 {"security", int(event->getSecurityEventType())},
		                 {"faultyDevice", uri(event->getSecurityEventFaultyDeviceAddress())}};
		if (const auto log = event->getCallLog()) json["callId"] = text(log->getCallId());
		if (const auto message = event->getChatMessage()) json["message"] = ChatMessageAccess::toJson(message);
		events.append(json);
	}
	std::lock_guard<std::mutex> guard(room->mMutex);
	return {{"local", uri(room->mLocal)},
	        {"peer", uri(room->mPeer)},
	        {"group", params->isGroupEnabled()},
	        {"backend", int(chat ? chat->getBackend() : ChatParams::Backend::Basic)},
	        {"security", int(params->getSecurityLevel())},
	        {"state", int(room->mState)},
	        {"subject", text(room->mSubject)},
	        {"muted", room->mMuted},
	        {"ephemeral", room->mEphemeral},
	        {"lifetime", qint64(room->mEphemeralLifetime)},
	        {"notReadLifetime", qint64(room->mEphemeralNotReadLifetime)},
	        {"created", seconds(room->mCreationTime)},
	        {"admin", room->mMe->isAdmin()},
	        {"participants", participants},
	        {"meeting", room->mConferenceInfo ? QJsonValue(uri(room->mConferenceInfo->getUri())) : QJsonValue()},
	        {"events", events}};
}

std::shared_ptr<ChatRoom> ChatRoomAccess::fromJson(const std::shared_ptr<Core> &core, const QJsonObject &json) {
	const auto local = address(json["local"]);
	const auto peer = address(json["peer"]);
	if (!local || !peer) return nullptr;
	auto params = std::make_shared<ConferenceParams>();
	params->enableChat(true);
	params->enableAudio(false);
	params->enableGroup(json["group"].toBool());
	params->setSecurityLevel(Conference::SecurityLevel(json["security"].toInt()));
	params->setSubject(utf8(json["subject"]));
	params->getChatParams()->setBackend(ChatParams::Backend(json["backend"].toInt(int(ChatParams::Backend::Basic))));
	std::list<std::shared_ptr<const Address>> addresses;
	const QJsonArray participants = json["participants"].toArray();
	for (const auto &participant : participants)
		addresses.push_back(address(participant.toObject()["address"]));
	auto room = std::make_shared<ChatRoom>(core, local, peer, params, addresses);
	auto it = room->mParticipants.begin();
	for (const auto &participant : participants)
		(*it++)->mAdmin = participant.toObject()["admin"].toBool();
	room->mMe->mAdmin = json["admin"].toBool();
	room->mState = ChatRoom::State(json["state"].toInt());
	room->mMuted = json["muted"].toBool();
	room->mEphemeral = json["ephemeral"].toBool();
	room->mEphemeralLifetime = long(json["lifetime"].toInteger());
	room->mEphemeralNotReadLifetime = long(json["notReadLifetime"].toInteger());
	room->mCreationTime = time_t(json["created"].toInteger());
	if (json["meeting"].isString()) {
		room->mConferenceInfo = std::make_shared<ConferenceInfo>();
		room->mConferenceInfo->setSubject(utf8(json["subject"]));
		room->mConferenceInfo->setUri(address(json["meeting"]));
	}
	for (const auto &value : json["events"].toArray()) {
		const QJsonObject event = value.toObject();
		EventLog::Details details;
		details.participant = address(event["participant"]);
		details.subject = utf8(event["subject"]);
		details.ephemeralLifetime = long(event["lifetime"].toInteger());
		details.security = EventLog::SecurityEventType(event["security"].toInt());
		details.faultyDevice = address(event["faultyDevice"]);
		if (event.contains("callId")) details.callLog = callLogOf(core, utf8(event["callId"]));
		if (event.contains("message")) details.message = ChatMessageAccess::fromJson(room, event["message"].toObject());
		auto restored = std::make_shared<EventLog>(EventLog::Type(event["type"].toInt()),
		                                           time_t(event["time"].toInteger()), details);
		if (details.message) ChatMessageAccess::setEvent(details.message, restored);
		room->mHistory.push_back(restored);
	}
	return room;
}

// The core's side --------------------------------------------------------------------------------

std::string Core::chatDatabasePath() const {
	return mDataDir.empty() ? std::string() : (std::filesystem::path(mDataDir) / "chats.json").string();
}

void Core::loadChatRooms() {
	auto &chat = this->chat();
	if (chat.loaded) return;
	chat.loaded = true;
	const std::string path = chatDatabasePath();
	QFile file(QString::fromStdString(path));
	if (path.empty() || !file.open(QIODevice::ReadOnly)) return;
	const QJsonArray rooms = QJsonDocument::fromJson(file.readAll()).object()["rooms"].toArray();
	for (const auto &value : rooms)
		if (auto room = ChatRoomAccess::fromJson(shared_from_this(), value.toObject())) mChatRooms.push_back(room);
}

void Core::saveChatRooms() const {
	// Rooms never read from the file cannot have changed it.
	const std::string path = chatDatabasePath();
	if (!chat().loaded || path.empty()) return;
	QJsonArray rooms;
	for (const auto &room : mChatRooms)
		rooms.append(ChatRoomAccess::toJson(room));
	QSaveFile file(QString::fromStdString(path));
	if (!file.open(QIODevice::WriteOnly)) return;
	file.write(QJsonDocument(QJsonObject{{"rooms", rooms}}).toJson(QJsonDocument::Compact));
	file.commit();
}

} // namespace kestrova
