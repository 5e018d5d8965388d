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
#include <string>
#include <vector>

namespace kestrova {

// Queues fn(listener, object) for every listener the object has when the callback is delivered.
template <typename Object, typename Fn> void notifyListeners(const std::shared_ptr<Object> &object, Fn fn) {
	const auto core = object ? object->getCore() : nullptr;
	if (!core) return;
	core->post([object, fn] {
		for (const auto &listener : object->getListeners())
			fn(listener, object);
	});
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
	static std::shared_ptr<ChatRoom> fromJson(const std::shared_ptr<Core> &core, const QJsonObject &json);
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
	static QJsonObject toJson(const std::shared_ptr<const Content> &content);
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
	bool loaded = false; // the rooms of the data folder were read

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
