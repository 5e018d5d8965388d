// The chat rooms of a core in its data folder: "chats.json", with each room's settings,
// participants and whole history, read at the first start; what changes after is appended to its
// journal as it changes, before anyone is told of it (Core::Chat::writeChanges).
#include "addresses.h"
#include "chat_internal.h"
#include "kestrova/address.h"
#include "kestrova/call.h"
#include "kestrova/conference_params.h"
#include "kestrova/participant.h"
#include "sim_state.h"
#include "stores.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <algorithm>
#include <map>
#include <unistd.h>
#include <unordered_map>
#include <vector>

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

qint64 seconds(time_t time) {
	return qint64(time);
}

// The kinds of object the file is made of, and the keys each is written with (every version wrote
// these or fewer). A key of none is a name damaged in the file: read as absent, one changed byte of
// "events" emptied a room's history, and the next write kept it empty.
enum class Part { Room, Participant, Event, Message, Content, Meeting, Reaction, Report };

const QSet<QString> &keysOf(Part part) {
	static const QSet<QString> room{"local",   "peer",         "group",     "backend",  "security",        "state",
	                                "subject", "muted",        "ephemeral", "lifetime", "notReadLifetime", "created",
	                                "admin",   "participants", "meeting",   "events"};
	static const QSet<QString> participant{"address", "admin"};
	static const QSet<QString> event{"type",     "time",         "participant", "subject", "lifetime",
	                                 "security", "faultyDevice", "callId",      "message"};
	static const QSet<QString> message{"id",      "from",      "to",          "outgoing",  "time",      "read",
	                                   "state",   "retracted", "edited",      "ephemeral", "lifetime",  "expire",
	                                   "replyId", "forward",   "forwardInfo", "contents",  "reactions", "reports"};
	static const QSet<QString> content{"path",   "text",       "name",        "type",    "subtype", "size", "key",
	                                   "isText", "isTransfer", "isMultipart", "voiceMs", "meeting", "parts"};
	static const QSet<QString> meeting{"subject", "uri", "state"};
	static const QSet<QString> reaction{"body", "from"};
	static const QSet<QString> report{"address", "state", "time"};
	switch (part) {
	case Part::Room:
		return room;
	case Part::Participant:
		return participant;
	case Part::Event:
		return event;
	case Part::Message:
		return message;
	case Part::Content:
		return content;
	case Part::Meeting:
		return meeting;
	case Part::Reaction:
		return reaction;
	case Part::Report:
		break;
	}
	return report;
}

// Whether value is that part as it is written: an object of its keys alone, its own parts alike.
bool wellFormed(const QJsonValue &value, Part part) {
	if (!value.isObject()) return false;
	const QJsonObject object = value.toObject();
	const QSet<QString> &keys = keysOf(part);
	for (auto it = object.begin(); it != object.end(); ++it) {
		if (!keys.contains(it.key())) return false;
		const auto each = [&it](Part inner) {
			if (!it.value().isArray()) return false;
			const QJsonArray items = it.value().toArray();
			return std::all_of(items.begin(), items.end(),
			                   [inner](const QJsonValue &item) { return wellFormed(item, inner); });
		};
		const QString &key = it.key();
		bool whole = true;
		if (part == Part::Room && key == "participants")
			whole = each(Part::Participant);
		else if (part == Part::Room && key == "events")
			whole = each(Part::Event);
		else if (part == Part::Event && key == "message")
			whole = wellFormed(it.value(), Part::Message);
		else if (part == Part::Message && key == "contents")
			whole = each(Part::Content);
		else if (part == Part::Message && key == "reactions")
			whole = each(Part::Reaction);
		else if (part == Part::Message && key == "reports")
			whole = each(Part::Report);
		else if (part == Part::Content && key == "parts")
			whole = each(Part::Content);
		else if (part == Part::Content && key == "meeting")
			whole = wellFormed(it.value(), Part::Meeting);
		if (!whole) return false;
	}
	return true;
}

// The same of a line of the journal: what it says and about which room, in the form it is written.
bool wellFormedLine(const QJsonObject &entry) {
	static const QSet<QString> keys{"room", "local", "peer", "event", "message", "removed", "cleared"};
	for (auto it = entry.begin(); it != entry.end(); ++it) {
		if (!keys.contains(it.key())) return false;
		if (it.key() == "room" && !wellFormed(it.value(), Part::Room)) return false;
		if (it.key() == "event" && !wellFormed(it.value(), Part::Event)) return false;
		if (it.key() == "message" && !wellFormed(it.value(), Part::Message)) return false;
	}
	return true;
}
} // namespace

// Contents -------------------------------------------------------------------------------------

QJsonObject ContentAccess::toJson(const std::shared_ptr<const Content> &content, int depth) {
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
	// Never deeper than the reader reads back: past the limit, the parts beneath come up as one
	// level of their leaves.
	QJsonArray parts;
	for (const auto &part : depth < MaxDepth ? content->mParts : leavesOf(content))
		parts.append(toJson(part, depth + 1));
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
		if (content) contents.append(ContentAccess::toJson(content, 1));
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

QJsonObject ChatRoomAccess::eventToJson(const std::shared_ptr<const EventLog> &event) {
	QJsonObject json{{"type", int(event->getType())},
	                 {"time", seconds(event->getCreationTime())},
	                 {"participant", uri(event->getParticipantAddress())},
	                 {"subject", text(event->getSubject())},
	                 {"lifetime", qint64(event->getEphemeralMessageLifetime())},
	                 {"security", int(event->getSecurityEventType())},
	                 {"faultyDevice", uri(event->getSecurityEventFaultyDeviceAddress())}};
	if (const std::string callId = event->getCallId(); !callId.empty()) json["callId"] = text(callId);
	if (const auto message = event->getChatMessage()) json["message"] = ChatMessageAccess::toJson(message);
	return json;
}

std::shared_ptr<CallLog> ChatRoomAccess::CallLogs::find(const std::string &callId) const {
	if (!mTaken) {
		mTaken = true;
		for (const auto &log : mCore->getCallLogs())
			mById.try_emplace(log->getCallId(), log);
	}
	const auto found = mById.find(callId);
	return found == mById.end() ? nullptr : found->second;
}

std::shared_ptr<EventLog> ChatRoomAccess::eventFromJson(const std::shared_ptr<Core> &core,
                                                        const std::shared_ptr<ChatRoom> &room, const QJsonObject &json,
                                                        const CallLogs &logs) {
	EventLog::Details details;
	details.participant = address(json["participant"]);
	details.subject = utf8(json["subject"]);
	details.ephemeralLifetime = long(json["lifetime"].toInteger());
	details.security = EventLog::SecurityEventType(json["security"].toInt());
	details.faultyDevice = address(json["faultyDevice"]);
	if (json.contains("callId")) {
		const std::string callId = utf8(json["callId"]);
		details.callLog = logs.find(callId);
		// The call history not read whole may hold its log: the link stays for a start that reads
		// it. Read whole, a link to no log is dropped.
		if (!details.callLog && !core->storeReadWhole(StoreKind::CallHistory)) details.callId = callId;
	}
	if (json.contains("message")) details.message = ChatMessageAccess::fromJson(room, json["message"].toObject());
	auto event =
	    std::make_shared<EventLog>(EventLog::Type(json["type"].toInt()), time_t(json["time"].toInteger()), details);
	if (details.message) ChatMessageAccess::setEvent(details.message, event);
	return event;
}

QJsonObject ChatRoomAccess::headerToJson(const std::shared_ptr<const ChatRoom> &room) {
	const auto params = room->getCurrentParams();
	const auto chat = params->getChatParams();
	QJsonArray participants;
	for (const auto &participant : room->getParticipants())
		participants.append(
		    QJsonObject{{"address", uri(participant->getAddress())}, {"admin", participant->isAdmin()}});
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
	        {"meeting", room->mConferenceInfo ? QJsonValue(uri(room->mConferenceInfo->getUri())) : QJsonValue()}};
}

QJsonObject ChatRoomAccess::toJson(const std::shared_ptr<const ChatRoom> &room) {
	QJsonArray events;
	for (const auto &event : history(room))
		events.append(eventToJson(event));
	QJsonObject json = headerToJson(room);
	json["events"] = events;
	return json;
}

void ChatRoomAccess::applyHeader(const std::shared_ptr<ChatRoom> &room, const QJsonObject &json) {
	std::list<std::shared_ptr<Participant>> participants;
	for (const auto &value : json["participants"].toArray()) {
		const QJsonObject participant = value.toObject();
		participants.push_back(std::make_shared<Participant>(address(participant["address"])));
		participants.back()->mAdmin = participant["admin"].toBool();
	}
	room->mMe->mAdmin = json["admin"].toBool();
	std::lock_guard<std::mutex> guard(room->mMutex);
	room->mParticipants = std::move(participants);
	room->mState = ChatRoom::State(json["state"].toInt());
	room->mSubject = utf8(json["subject"]);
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
}

std::shared_ptr<ChatRoom> ChatRoomAccess::fromJson(const std::shared_ptr<Core> &core, const QJsonObject &json,
                                                   const CallLogs &logs) {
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
	auto room = std::make_shared<ChatRoom>(core, local, peer, params, std::list<std::shared_ptr<const Address>>());
	applyHeader(room, json);
	for (const auto &value : json["events"].toArray())
		room->mHistory.push_back(eventFromJson(core, room, value.toObject(), logs));
	return room;
}

// A room's history as its journal is replayed: a message is found by its identifier at once, and an
// event removed leaves a hole until the replay ends, so that the replay costs what its lines say
// however long the history. The messages of one identifier are met in the history's order, the
// first first, as a look along the history meets them.
class ChatRoomAccess::HistoryReplay {
public:
	explicit HistoryReplay(std::shared_ptr<ChatRoom> room) : mRoom(std::move(room)) {
		std::lock_guard<std::mutex> guard(mRoom->mMutex);
		for (size_t at = 0; at < mRoom->mHistory.size(); ++at)
			index(at);
	}
	~HistoryReplay() {
		closeHoles();
	}
	HistoryReplay(const HistoryReplay &) = delete;
	HistoryReplay &operator=(const HistoryReplay &) = delete;

	void add(const std::shared_ptr<EventLog> &event) {
		std::lock_guard<std::mutex> guard(mRoom->mMutex);
		mRoom->mHistory.push_back(event);
		index(mRoom->mHistory.size() - 1);
	}
	// The event that holds a message of that identifier takes message instead.
	void replace(const std::shared_ptr<ChatMessage> &message) {
		const auto found = mFirst.find(message->getMessageId());
		if (found == mFirst.end()) return;
		std::lock_guard<std::mutex> guard(mRoom->mMutex);
		auto &event = mRoom->mHistory[found->second.first];
		EventLog::Details details;
		details.message = message;
		event = std::make_shared<EventLog>(event->getType(), event->getCreationTime(), details);
		ChatMessageAccess::setEvent(message, event);
	}
	void remove(const std::string &id) {
		const auto found = mFirst.find(id);
		if (found == mFirst.end()) return;
		const size_t at = found->second.first;
		{
			std::lock_guard<std::mutex> guard(mRoom->mMutex);
			mRoom->mHistory[at] = nullptr;
		}
		mHoles = true;
		if (mNext[at] == None)
			mFirst.erase(found);
		else
			found->second.first = mNext[at];
	}
	void clear() {
		// The history is let go of whole, as the room lets go of it, without its holes.
		closeHoles();
		mRoom->deleteHistory();
		mFirst.clear();
		mNext.clear();
	}

private:
	static constexpr size_t None = size_t(-1);

	// The event at that place of the history, the room's lock held.
	void index(size_t at) {
		mNext.resize(at + 1, None);
		const auto message = mRoom->mHistory[at]->getChatMessage();
		if (!message) return;
		const auto [found, first] = mFirst.try_emplace(message->getMessageId(), at, at);
		if (first) return;
		mNext[found->second.second] = at;
		found->second.second = at;
	}
	void closeHoles() {
		if (!mHoles) return;
		std::lock_guard<std::mutex> guard(mRoom->mMutex);
		auto &history = mRoom->mHistory;
		history.erase(std::remove(history.begin(), history.end(), nullptr), history.end());
		mHoles = false;
	}

	const std::shared_ptr<ChatRoom> mRoom;
	// By identifier: where the first message of it lies in the history, and where the last one.
	std::unordered_map<std::string, std::pair<size_t, size_t>> mFirst;
	// At each place: the next place that holds a message of the same identifier.
	std::vector<size_t> mNext;
	bool mHoles = false;
};

// The journal ------------------------------------------------------------------------------------

namespace {
// The journal outgrows the file by this much before the whole file is written again: each change
// costs what it changed, and the file's writes are paid by the journal's bytes before them.
constexpr qint64 JournalSlackBytes = 256 * 1024;

std::string journalPath(const std::string &path) {
	return path + "-journal";
}

QByteArray line(const QJsonObject &entry) {
	return QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';
}

// Which room a line of the journal is about.
QJsonObject where(const std::shared_ptr<const ChatRoom> &room) {
	return {{"local", uri(room->getLocalAddress())}, {"peer", uri(room->getPeerAddress())}};
}
QString keyOf(const QJsonObject &where) {
	return where["local"].toString() + ' ' + where["peer"].toString();
}

// Appends the lines to the journal (a new one: in place of whatever is there), on the disk when the
// storage is synchronous.
bool append(const std::string &path, const QByteArray &lines, bool fresh, std::string &failure) {
	QFile file(QString::fromStdString(path));
	const QIODevice::OpenMode mode = QIODevice::WriteOnly | (fresh ? QIODevice::Truncate : QIODevice::Append);
	const bool written = file.open(mode) && file.write(lines) == lines.size() && file.flush() &&
	                     (!detail::gSynchronousStorage.load() || ::fdatasync(file.handle()) == 0);
	if (!written) failure = file.errorString().toStdString();
	return written;
}
} // namespace

void Core::Chat::note(const std::shared_ptr<Core> &core, Change change) {
	// A file not read whole is not written: nothing to keep for it.
	if (!core || !core->stores().chatRooms.writable()) return;
	core->chat().journal.changes.push_back(std::move(change));
	core->stores().chatRooms.markChanged();
}

void Core::Chat::roomChanged(const std::shared_ptr<ChatRoom> &room) {
	if (room) note(room->getCore(), {Change::Kind::Room, room, {}, {}, {}});
}

void Core::Chat::messageChanged(const std::shared_ptr<ChatMessage> &message) {
	const auto room = message ? message->getChatRoom() : nullptr;
	if (room) note(room->getCore(), {Change::Kind::Message, room, message, {}, {}});
}

void Core::Chat::eventAdded(const std::shared_ptr<ChatRoom> &room, const std::shared_ptr<EventLog> &event) {
	note(room->getCore(), {Change::Kind::Added, room, {}, event, {}});
}

void Core::Chat::eventRemoved(const std::shared_ptr<ChatRoom> &room, const std::shared_ptr<EventLog> &event) {
	const auto core = room->getCore();
	const auto message = event->getChatMessage();
	// A notice has no identifier for a line to name it by.
	if (!message && core) core->chat().journal.whole = true;
	note(core, {Change::Kind::Removed, room, {}, {}, message ? message->getMessageId() : std::string()});
}

void Core::Chat::historyCleared(const std::shared_ptr<ChatRoom> &room) {
	note(room->getCore(), {Change::Kind::Cleared, room, {}, {}, {}});
}

void recordChange(const std::shared_ptr<ChatRoom> &room) {
	Core::Chat::roomChanged(room);
}

void recordChange(const std::shared_ptr<ChatMessage> &message) {
	Core::Chat::messageChanged(message);
}

void Core::Chat::writeChanges(Core &core) {
	auto &store = core.stores().chatRooms;
	auto &journal = core.chat().journal;
	if (store.path().empty()) {
		journal.changes.clear();
		store.markWritten();
		return;
	}
	if (journal.whole || journal.journalBytes > journal.fileBytes + JournalSlackBytes) {
		core.saveChatRooms();
		return;
	}
	QByteArray lines;
	const bool fresh = journal.journalBytes == 0;
	if (fresh) lines += line({{"journal", journal.generation}});
	// What this write has a line for already: a later line would say the same.
	std::set<const void *> written;
	for (const auto &change : journal.changes) {
		const auto room = change.room.lock();
		// A room deleted: no line says so.
		if (!room || std::find(core.mChatRooms.begin(), core.mChatRooms.end(), room) == core.mChatRooms.end()) {
			core.saveChatRooms();
			return;
		}
		if (journal.rooms.insert(room).second || change.kind == Change::Kind::Room) {
			if (written.insert(room.get()).second) lines += line({{"room", ChatRoomAccess::headerToJson(room)}});
			if (change.kind == Change::Kind::Room) continue;
		}
		QJsonObject entry = where(room);
		switch (change.kind) {
		case Change::Kind::Room:
			break;
		case Change::Kind::Message: {
			const auto message = change.message.lock();
			if (!message || !written.insert(message.get()).second) continue;
			entry["message"] = ChatMessageAccess::toJson(message);
			break;
		}
		case Change::Kind::Added: {
			const auto event = change.event.lock();
			if (!event) continue;
			entry["event"] = ChatRoomAccess::eventToJson(event);
			if (const auto message = event->getChatMessage()) written.insert(message.get());
			break;
		}
		case Change::Kind::Removed:
			entry["removed"] = text(change.messageId);
			break;
		case Change::Kind::Cleared:
			entry["cleared"] = true;
			break;
		}
		lines += line(entry);
	}
	journal.changes.clear();
	store.markWritten();
	std::string failure;
	if (append(journalPath(store.path()), lines, fresh, failure)) {
		journal.journalBytes += lines.size();
	} else {
		store.reportUnwritten(core, failure);
		journal.whole = true; // a line may have been cut: the next write starts again from the whole
	}
}

bool Core::Chat::replayJournal(Core &core, const QByteArray &journal, const ChatRoomAccess::CallLogs &logs,
                               std::string &damage) {
	// A last line without its end was cut short as it was written, before anyone was told of it.
	const QList<QByteArray> lines = journal.left(journal.lastIndexOf('\n') + 1).split('\n');
	QHash<QString, std::shared_ptr<ChatRoom>> rooms;
	for (const auto &room : core.mChatRooms)
		rooms.insert(keyOf(where(room)), room);
	const auto self = core.shared_from_this();
	// The histories the lines change, whole again however the replay ends.
	std::map<const ChatRoom *, ChatRoomAccess::HistoryReplay> replays;
	const auto replayOf = [&replays](const std::shared_ptr<ChatRoom> &room) -> ChatRoomAccess::HistoryReplay & {
		return replays.try_emplace(room.get(), room).first->second;
	};
	for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
		QJsonParseError error;
		const QJsonObject entry = QJsonDocument::fromJson(lines.at(i), &error).object();
		if (error.error != QJsonParseError::NoError || entry.isEmpty()) {
			damage = "a damaged line in its journal";
			return true;
		}
		if (i == 0) {
			// A first line that names no file is damaged (read as another file's, its journal was
			// dropped whole).
			if (entry.size() != 1 || !entry["journal"].isDouble()) {
				damage = "a damaged line in its journal";
				return true;
			}
			const qint64 generation = entry["journal"].toInteger(-1);
			// The journal of an earlier file, left by a stop cut short after the file was written.
			if (generation < core.chat().journal.generation) return false;
			// The journal of a later file: the file is one put back in its place, and what the
			// journal holds is nowhere else.
			if (generation > core.chat().journal.generation) {
				damage = "the journal of a later file";
				return true;
			}
			continue;
		}
		if (!wellFormedLine(entry)) {
			damage = "a damaged line in its journal";
			return true;
		}
		if (entry.contains("room")) {
			const QJsonObject header = entry["room"].toObject();
			if (const auto room = rooms.value(keyOf(header))) {
				ChatRoomAccess::applyHeader(room, header);
			} else if (const auto made = ChatRoomAccess::fromJson(self, header, logs)) {
				core.mChatRooms.push_back(made);
				rooms.insert(keyOf(header), made);
			} else {
				damage = "a room without its addresses in its journal";
			}
			continue;
		}
		const auto room = rooms.value(keyOf(entry));
		if (!room) {
			damage = "a line of its journal about no room";
		} else if (entry.contains("event")) {
			replayOf(room).add(ChatRoomAccess::eventFromJson(self, room, entry["event"].toObject(), logs));
		} else if (entry.contains("message")) {
			replayOf(room).replace(ChatMessageAccess::fromJson(room, entry["message"].toObject()));
		} else if (entry.contains("removed")) {
			replayOf(room).remove(utf8(entry["removed"]));
		} else if (entry.contains("cleared")) {
			replayOf(room).clear();
		} else {
			damage = "a line of its journal of no known kind";
		}
	}
	return true;
}

// The core's side --------------------------------------------------------------------------------

void Core::loadChatRooms() {
	auto &store = stores().chatRooms;
	if (!store.beginRead()) return;
	auto &journal = chat().journal;
	// The file or its journal a link to another file: what it names is not written through.
	for (const std::string &path : {store.path(), journalPath(store.path())})
		if (!store.path().empty() && detail::isLinkAt(path)) {
			store.settle(*this, detail::ReadOutcome::Link, path + " is a link to another file");
			return;
		}
	const detail::FileRead read = detail::readStoreFile(store.path());
	const detail::FileRead lines = detail::readStoreFile(journalPath(store.path()));
	if (read.outcome != detail::ReadOutcome::Whole || lines.outcome != detail::ReadOutcome::Whole) {
		// Neither is damaged: what could not be read of them is left as it is.
		const detail::FileRead &failed = read.outcome != detail::ReadOutcome::Whole ? read : lines;
		store.settle(*this, failed.outcome, failed.reason);
		return;
	}
	std::string damage;
	const ChatRoomAccess::CallLogs logs(shared_from_this());
	if (!read.bytes.trimmed().isEmpty()) {
		QJsonParseError error;
		const QJsonObject document = QJsonDocument::fromJson(read.bytes, &error).object();
		const QJsonValue rooms = document["rooms"];
		if (error.error != QJsonParseError::NoError)
			damage = error.errorString().toStdString();
		else if (!rooms.isArray())
			damage = "no list of rooms";
		else if (const QStringList keys = document.keys(); !std::all_of(
		             keys.begin(), keys.end(), [](const QString &key) { return key == "rooms" || key == "journal"; }))
			damage = "a damaged name";
		for (const auto &value : rooms.toArray()) {
			// What can be read of a damaged room is read: the file itself is set aside whole.
			if (!wellFormed(value, Part::Room) && damage.empty()) damage = "a room with a damaged name";
			if (auto room = ChatRoomAccess::fromJson(shared_from_this(), value.toObject(), logs))
				mChatRooms.push_back(room);
			else if (damage.empty())
				damage = "a room without its addresses";
		}
		journal.generation = document["journal"].toInteger(0);
	}
	if (damage.empty() && !lines.bytes.isEmpty()) Chat::replayJournal(*this, lines.bytes, logs, damage);
	store.settle(*this, damage.empty() ? detail::ReadOutcome::Whole : detail::ReadOutcome::Damaged, damage);
	// A journal goes into the file at once, and what could be read of a damaged file into a new one.
	if (!lines.bytes.isEmpty() || (!damage.empty() && !mChatRooms.empty()))
		saveChatRooms();
	else
		journal.fileBytes = read.bytes.size();
	for (const auto &room : mChatRooms)
		journal.rooms.insert(room);
}

void Core::saveChatRooms() const {
	auto &store = stores().chatRooms;
	auto &journal = chat().journal;
	if (!store.writable() || store.path().empty()) return;
	QJsonArray rooms;
	for (const auto &room : mChatRooms)
		rooms.append(ChatRoomAccess::toJson(room));
	const long long generation = journal.generation + 1;
	const QByteArray bytes =
	    QJsonDocument(QJsonObject{{"rooms", rooms}, {"journal", generation}}).toJson(QJsonDocument::Compact);
	journal.changes.clear();
	store.markWritten();
	std::string failure;
	if (!detail::writeStoreFile(store.path(), bytes, {}, &failure)) {
		store.reportUnwritten(*this, failure);
		journal.whole = true;
		return;
	}
	// The journal of the file before is not this one's.
	QFile::remove(QString::fromStdString(journalPath(store.path())));
	journal.generation = generation;
	journal.fileBytes = bytes.size();
	journal.journalBytes = 0;
	journal.whole = false;
	journal.rooms.clear();
	for (const auto &room : mChatRooms)
		journal.rooms.insert(room);
}

} // namespace kestrova
