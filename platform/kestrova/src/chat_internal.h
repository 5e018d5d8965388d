// What the chat sources of the stand-in share: the private side of rooms, messages and contents,
// the core's chat state (deliveries, transfers) and the payload that travels between cores.
#pragma once

#include "kestrova/chat_message.h"
#include "kestrova/chat_room.h"
#include "kestrova/content.h"
#include "kestrova/core.h"

#include <QJsonObject>
#include <ctime>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace kestrova {

// What a room or a message reports changed in it: kept in the data folder before the report reaches
// a listener (Core::Chat::roomChanged, messageChanged).
void recordChange(const std::shared_ptr<ChatRoom> &room);
void recordChange(const std::shared_ptr<ChatMessage> &message);

// Queues fn(listener, object) for every listener the object has when the callback is delivered,
// for what changes nothing the data folder keeps: a typing notice, a transfer's progress.
template <typename Object, typename Fn> void notifyListenersOfProgress(const std::shared_ptr<Object> &object, Fn fn) {
	const auto core = object ? object->getCore() : nullptr;
	if (!core) return;
	core->post([object, fn] {
		for (const auto &listener : object->getListeners())
			fn(listener, object);
	});
}

// The same for a room or a message that reports what changed in it: what it reports is kept.
template <typename Object, typename Fn> void notifyListeners(const std::shared_ptr<Object> &object, Fn fn) {
	if (object) recordChange(object);
	notifyListenersOfProgress(object, fn);
}

// A message as it travels from its sender's core to a recipient's.
struct ChatPayload {
	std::string messageId;
	std::shared_ptr<const Address> from;
	std::shared_ptr<const Address> to;                  // the recipient
	std::shared_ptr<const Address> roomPeer;            // a hosted room's conference address; null for a basic room
	std::shared_ptr<const ConferenceParams> roomParams; // a hosted room's parameters
	std::list<std::shared_ptr<const Address>> members;  // a hosted room's participants, sender included
	std::list<std::shared_ptr<Content>> contents;       // the recipient's own copies
	long ephemeralLifetime = 0;                         // 0: not ephemeral
	std::string replyId;
	bool forward = false;
	std::string forwardInfo;
	std::string replacesId;
	bool outgoing = false; // sent by the user from another device
};

struct ChatRoomAccess {
	// Appends an event to the history and reports it: the kind's own callback (when given), then
	// onNewEvent for the notices.
	static std::shared_ptr<EventLog>
	addEvent(const std::shared_ptr<ChatRoom> &room, EventLog::Type type, EventLog::Details details,
	         std::function<void(const std::shared_ptr<ChatRoomListener> &, const std::shared_ptr<ChatRoom> &,
	                            const std::shared_ptr<const EventLog> &)>
	             own = nullptr);
	// Sets the state and reports it to the room's listeners, then the core's.
	static void setState(const std::shared_ptr<ChatRoom> &room, ChatRoom::State state);
	// False when the event was not in the history.
	static bool removeEvent(const std::shared_ptr<ChatRoom> &room, const std::shared_ptr<EventLog> &event);
	static std::vector<std::shared_ptr<EventLog>> history(const std::shared_ptr<const ChatRoom> &room);
	// The message of that identifier in the history (outgoing ones only when asked).
	static std::shared_ptr<ChatMessage> findMessage(const std::shared_ptr<ChatRoom> &room, const std::string &id);
	static void setCreationTime(const std::shared_ptr<ChatRoom> &room, time_t time);
	static void setConferenceInfo(const std::shared_ptr<ChatRoom> &room, const std::shared_ptr<ConferenceInfo> &info);
	// Whether the room is hosted by a conference factory (group or end-to-end).
	static bool hosted(const std::shared_ptr<const ChatRoom> &room);
	static void setMeAdmin(const std::shared_ptr<ChatRoom> &room, bool admin);
	// The subject changes (a ConferenceSubjectChanged event, onSubjectChanged); nothing when equal.
	static void applySubject(const std::shared_ptr<ChatRoom> &room, const std::string &subject);
	static std::shared_ptr<Participant> participantAt(const std::shared_ptr<const ChatRoom> &room,
	                                                  const std::shared_ptr<const Address> &address);
	// The stored form of a room with its history (chat_storage.cpp); null for a stored room that
	// cannot be read.
	static QJsonObject toJson(const std::shared_ptr<const ChatRoom> &room);
	// The core's call logs by call identifier, taken once for a whole read at its first call event:
	// each stored call event finds its log at once, where a look along every log for each event made
	// a start over a long history take seconds.
	class CallLogs {
	public:
		explicit CallLogs(std::shared_ptr<Core> core) : mCore(std::move(core)) {
		}
		// The log of that call, the first of the history's order; null when the core keeps none.
		std::shared_ptr<CallLog> find(const std::string &callId) const;

	private:
		const std::shared_ptr<Core> mCore;
		mutable bool mTaken = false;
		mutable std::unordered_map<std::string, std::shared_ptr<CallLog>> mById;
	};
	static std::shared_ptr<ChatRoom> fromJson(const std::shared_ptr<Core> &core, const QJsonObject &json,
	                                          const CallLogs &logs);
	// The room as stored without its history, and that form taken back by a room read already; an
	// event of the history as stored, and back.
	static QJsonObject headerToJson(const std::shared_ptr<const ChatRoom> &room);
	static void applyHeader(const std::shared_ptr<ChatRoom> &room, const QJsonObject &json);
	static QJsonObject eventToJson(const std::shared_ptr<const EventLog> &event);
	static std::shared_ptr<EventLog> eventFromJson(const std::shared_ptr<Core> &core,
	                                               const std::shared_ptr<ChatRoom> &room, const QJsonObject &json,
	                                               const CallLogs &logs);
	// A room's history as the lines of its journal change it (chat_storage.cpp).
	class HistoryReplay;
};

struct ChatMessageAccess {
	// A message of the user in room, not sent yet.
	static std::shared_ptr<ChatMessage> create(const std::shared_ptr<ChatRoom> &room);
	// Sets the state and reports it at once; to be called while the core delivers callbacks.
	static void applyState(const std::shared_ptr<ChatMessage> &message, ChatMessage::State state);
	// Sets the state now and reports it in the next iterate().
	static void setState(const std::shared_ptr<ChatMessage> &message, ChatMessage::State state);
	static void setEvent(const std::shared_ptr<ChatMessage> &message, const std::shared_ptr<EventLog> &event);
	// Starts the ephemeral countdown once (onEphemeralMessageTimerStarted).
	static void startCountdown(const std::shared_ptr<ChatMessage> &message);
	// The recipient's report: the state is kept per recipient and the message's own state is the
	// least advanced of them.
	static void applyImdn(const std::shared_ptr<ChatMessage> &message, const std::shared_ptr<const Address> &recipient,
	                      ChatMessage::State state);
	static void applyReaction(const std::shared_ptr<ChatMessage> &message,
	                          const std::shared_ptr<const ChatMessageReaction> &reaction, bool notifyRoom);
	// Whether author, as the network names who sent a change, is the message's own sender;
	// logged when not: the change is dropped.
	static bool bySender(const std::shared_ptr<const ChatMessage> &message,
	                     const std::shared_ptr<const Address> &author, const std::string &change);
	// A retraction or an edit takes only by the message's sender (bySender).
	static void applyRetraction(const std::shared_ptr<ChatMessage> &message,
	                            const std::shared_ptr<const Address> &author);
	static bool applyEdit(const std::shared_ptr<ChatMessage> &message, const std::shared_ptr<const Address> &editor,
	                      std::list<std::shared_ptr<Content>> contents);
	// The recipient's message of a payload, in room.
	static std::shared_ptr<ChatMessage> received(const std::shared_ptr<ChatRoom> &room, const ChatPayload &payload);
	static ChatPayload payload(const std::shared_ptr<ChatMessage> &message,
	                           const std::shared_ptr<const Address> &recipient);
	static std::string replacesId(const std::shared_ptr<const ChatMessage> &message);
	// When the message leaves the history on the simulated clock; 0 for never.
	static long long deadline(const std::shared_ptr<const ChatMessage> &message);
	// Sets that deadline and has the message's core watch it.
	static void setDeadline(const std::shared_ptr<ChatMessage> &message, long long deadlineMs);
	static QJsonObject toJson(const std::shared_ptr<const ChatMessage> &message);
	static std::shared_ptr<ChatMessage> fromJson(const std::shared_ptr<ChatRoom> &room, const QJsonObject &json);
};

struct ContentAccess {
	// The recipient's copy of a content: text and invitations alike, a file becomes a file
	// offered for download from the file server (under key).
	static std::shared_ptr<Content> offered(const std::shared_ptr<Content> &content, const std::string &key);
	static std::string serverKey(const std::shared_ptr<const Content> &content);
	// The downloaded file is on disk at the content's path: it is a file from now on.
	static void downloaded(const std::shared_ptr<Content> &content);
	static void setServerKey(const std::shared_ptr<Content> &content, const std::string &key);
	static void setVoiceDuration(const std::shared_ptr<Content> &content, int durationMs);
	static bool isMedia(const std::shared_ptr<const Content> &content);

	// What the contents of one message may be, so that the history always reads back: multiparts
	// nested at most MaxDepth deep (the JSON reader refuses a file nested past 1024 levels, and a
	// content takes two), and at most MaxStoredBytes as stored.
	static constexpr int MaxDepth = 16;
	static constexpr size_t MaxStoredBytes = 256 * 1024;
	// Contents from the network within those limits: parts nested deeper come up as the leaves
	// beneath them (nothing is lost), and a message larger than MaxStoredBytes is taken as one text
	// file beside the history, with its texts and the names of its files, that the user opens as
	// any file received.
	static std::list<std::shared_ptr<Content>> taken(std::list<std::shared_ptr<Content>> contents);
	// The contents beneath content that have no parts, in order.
	static std::list<std::shared_ptr<Content>> leavesOf(const std::shared_ptr<const Content> &content);
	// depth: 1 for a message's own contents; past MaxDepth, a multipart is written as its leaves.
	static QJsonObject toJson(const std::shared_ptr<const Content> &content, int depth);
	static std::shared_ptr<Content> fromJson(const QJsonObject &json);
};

// The chat side of one core.
struct Core::Chat {
	struct Transfer {
		std::shared_ptr<ChatMessage> message;
		std::shared_ptr<Content> content;
		bool upload = false;
		size_t offset = 0;
		std::string bytes; // what is sent or received
		int step = 0;
	};
	// How long a typing notice lasts without a new one (simulated milliseconds): a remote user
	// typing in a room of this core stops being reported as typing once it passes.
	static constexpr long long ComposingPauseMs = 5000;
	struct Composer {
		std::weak_ptr<ChatRoom> room;
		std::shared_ptr<const Address> from;
		long long deadline = 0;
	};
	std::list<Transfer> transfers;
	std::list<std::weak_ptr<ChatMessage>> countdowns; // ephemeral messages with a deadline
	std::vector<ChatPayload> inbox;                   // arrived during this turn, reported together
	std::list<Composer> composers;

	// What changed in the rooms since their file was last written, in order (chat_journal.cpp).
	// Written as lines appended to the file's journal ("chats.json-journal"), each with what its
	// room or message holds when it is written, so that a change costs what it changed, not the
	// whole history; the whole file is written again at a stop, once the journal outgrows it, and
	// for a change the journal has no line for (a room deleted, a notice removed).
	struct Change {
		enum class Kind { Room, Message, Added, Removed, Cleared };
		Kind kind;
		std::weak_ptr<ChatRoom> room;
		std::weak_ptr<ChatMessage> message;
		std::weak_ptr<EventLog> event;
		std::string messageId; // of a message removed
	};
	struct Journal {
		std::vector<Change> changes;
		bool whole = false; // the next write is the whole file
		std::set<std::weak_ptr<ChatRoom>, std::owner_less<std::weak_ptr<ChatRoom>>> rooms; // rooms the file has
		long long generation = 0; // the journal that goes with the file carries it
		qint64 fileBytes = 0;
		qint64 journalBytes = 0;
	};
	Journal journal;
	// A room's settings or participants, a message's state or contents, the history's events.
	static void roomChanged(const std::shared_ptr<ChatRoom> &room);
	static void messageChanged(const std::shared_ptr<ChatMessage> &message);
	static void eventAdded(const std::shared_ptr<ChatRoom> &room, const std::shared_ptr<EventLog> &event);
	static void eventRemoved(const std::shared_ptr<ChatRoom> &room, const std::shared_ptr<EventLog> &event);
	static void historyCleared(const std::shared_ptr<ChatRoom> &room);
	static void note(const std::shared_ptr<Core> &core, Change change);
	// Writes what changed since the last write: lines appended to the journal, or the whole file.
	static void writeChanges(Core &core);
	// Applies the journal's lines to the rooms read from the file: whether it was the file's own
	// journal; damage tells what of it could not be read.
	static bool replayJournal(Core &core, const QByteArray &journal, const ChatRoomAccess::CallLogs &logs,
	                          std::string &damage);

	// The message leaves: uploads its files, then reaches its recipients (chat_delivery.cpp).
	static void transmit(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatMessage> &message);
	// The message reaches its recipients, files already on the server.
	static void deliver(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatMessage> &message);
	// Messages from the network reach this core: one message, or a batch of one room as the
	// core's aggregation delivers it (list callbacks only). The messages made, in order.
	static std::list<std::shared_ptr<ChatMessage>> receive(const std::shared_ptr<Core> &core,
	                                                       const std::vector<ChatPayload> &payloads, bool batch);
	// `from` starts or stops typing in room.
	static void compose(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatRoom> &room,
	                    const std::shared_ptr<const Address> &from, bool composing);
	// The chat server behind factory creates a hosted room made on this core: Instantiated,
	// CreationPending, then Created (and its members' cores join it) or CreationFailed.
	static void create(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatRoom> &room,
	                   const std::shared_ptr<const Address> &factory);
	// The copy of a hosted room that `local` has on core, made (joined) when missing.
	static std::shared_ptr<ChatRoom> join(const std::shared_ptr<Core> &core,
	                                      const std::shared_ptr<const Address> &local,
	                                      const std::shared_ptr<const Address> &conference,
	                                      const std::shared_ptr<const ConferenceParams> &params,
	                                      const std::list<std::shared_ptr<const Address>> &members);
	// Tells the other side of room that the user is typing.
	static void composeTo(const std::shared_ptr<ChatRoom> &room);
	// A message from another core reaches this one. What arrives in one turn is reported room by
	// room in one report each (the list callbacks carry every message of the room).
	static void accept(const std::shared_ptr<Core> &core, const ChatPayload &payload);
	// Another member of a hosted room renamed it: this core's copy takes the subject.
	static void subjectTo(const std::shared_ptr<ChatRoom> &room, const std::string &subject);
	// Runs the reactions, retractions and reports that travel to the other side of a message.
	// fn runs in the next iterate() of every core that has the recipients' (or sender's) room.
	static void toOtherSide(const std::shared_ptr<ChatMessage> &message,
	                        const std::function<void(const std::shared_ptr<ChatMessage> &)> &fn);
	// One step of each transfer, and the ephemeral messages whose time is up (each iterate()).
	static void process(const std::shared_ptr<Core> &core);
};

} // namespace kestrova
