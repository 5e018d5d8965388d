// Chat rooms of the telephony core stand-in. A basic room joins the local address and one peer;
// the core keeps one room object per pair and hands it out again (see Core::getChatRooms). A room
// made with parameters (Core::createChatRoom) keeps a copy of them; a hosted one (a group, or an
// end-to-end room) has an address of the account's conference factory as peer and is created by
// the simulated chat server behind that factory (Instantiated, CreationPending, then Created).
//
// The history is a list of events, oldest first, each one object for its whole life. Positions in
// history ranges count from the newest event (0). Every change is reported to the room's
// listeners in Core::iterate(), in the order it happened.
#pragma once

#include "kestrova/base.h"
#include "kestrova/conference.h"
#include "kestrova/event_log.h"

#include <ctime>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kestrova {

class Account;
class Address;
class ChatMessage;
class ConferenceInfo;
class ChatMessageReaction;
class ChatRoomListener;
class ConferenceParams;
class Content;
class Core;
class Participant;
class ParticipantImdnState;
class Recorder;

class ChatRoom : public Listenable<ChatRoomListener>, public std::enable_shared_from_this<ChatRoom> {
public:
	enum class State {
		None = 0,
		Instantiated = 1,
		CreationPending = 2,
		Created = 3,
		CreationFailed = 4,
		TerminationPending = 5,
		Terminated = 6,
		TerminationFailed = 7,
		Deleted = 8
	};
	// Capability bits (getCapabilities). A basic room is Basic | OneToOne; a hosted one-to-one
	// room Conference | OneToOne; a group room Conference; hosted rooms with end-to-end security
	// add Encrypted. A room made with parameters that do not enable chat has none.
	enum Capabilities { Basic = 1, Conference = 4, OneToOne = 32, Encrypted = 64 };
	// Bits of the history filters; 0 keeps every event.
	enum HistoryFilter {
		FilterCall = 1,        // call events
		FilterChatMessage = 2, // messages
		FilterSecurity = 4,    // security events
		FilterDevice = 8,      // participant device events
		FilterInfo = 16        // every other notice: participants, admins, subject, ephemeral, creation
	};
	// Directions of searchChatMessageByText.
	enum SearchDirection {
		SearchUp = 0,  // towards older events; from the newest when no start is given
		SearchDown = 1 // towards newer events; from the oldest when no start is given
	};

	ChatRoom();
	ChatRoom(std::weak_ptr<Core> core, std::shared_ptr<const Address> local, std::shared_ptr<const Address> peer);
	ChatRoom(std::weak_ptr<Core> core, std::shared_ptr<const Address> local, std::shared_ptr<const Address> peer,
	         std::shared_ptr<const ConferenceParams> params,
	         const std::list<std::shared_ptr<const Address>> &participants);

	std::shared_ptr<Core> getCore() const;
	// "<local URI>~<peer URI>"; empty for a room not made by a core.
	std::string getIdentifier() const;
	std::shared_ptr<const Address> getLocalAddress() const;
	std::shared_ptr<const Address> getPeerAddress() const;
	// The core's account whose identity is the local address; null when none.
	std::shared_ptr<Account> getAccount() const;
	State getState() const;
	int getCapabilities() const;
	bool hasCapability(int capability) const;
	// Nothing can be sent any more: the room was left, ended, deleted or never created.
	bool isReadOnly() const;
	// Seconds since the epoch: the time of the newest event, else of the room's creation.
	time_t getLastUpdateTime() const;
	// What the room was made with: a basic one-to-one room's when it came from the network.
	std::shared_ptr<const ConferenceParams> getCurrentParams() const;
	// The meeting a conference's chat room belongs to (its subject and address); null for every
	// other room.
	std::shared_ptr<ConferenceInfo> getConferenceInfo() const;

	std::string getSubject() const;
	// Group rooms only, by an administrator: the subject changes (onSubjectChanged).
	void setSubject(const std::string &subject);
	bool getMuted() const;
	void setMuted(bool muted);

	// Ephemeral messages: messages sent while they are on disappear lifetime seconds after they
	// were read; notReadLifetime (0: never) removes an incoming one that stays unread that long.
	// Changes are history events (onEphemeralEvent). Lifetimes are unsigned seconds.
	bool ephemeralEnabled() const;
	long getEphemeralLifetime() const;
	long getEphemeralNotReadLifetime() const;
	void activateEphemeral(unsigned long lifetime, unsigned long notReadLifetime);
	void deactivateEphemeral();

	// The user in the room; an administrator of the group rooms they created.
	std::shared_ptr<Participant> getMe() const;
	// The remote participants (the local user is not among them), in the order they joined.
	std::list<std::shared_ptr<Participant>> getParticipants() const;
	// Test side: a remote participant joining by other means; null stands for one whose address
	// is unknown. No event.
	void addParticipant(const std::shared_ptr<const Address> &address);
	// Group rooms only, by an administrator; each change is a history event with its callback
	// (onParticipantAdded, onParticipantRemoved, onParticipantAdminStatusChanged). addParticipants
	// is false when nothing may be added or an address is null; addresses already in the room are
	// skipped.
	bool addParticipants(const std::list<std::shared_ptr<Address>> &addresses);
	void removeParticipant(const std::shared_ptr<Participant> &participant);
	void removeParticipants(const std::list<std::shared_ptr<Participant>> &participants);
	void setParticipantAdminStatus(const std::shared_ptr<Participant> &participant, bool admin);

	// History. Lists run oldest first. count 0 means every event.
	std::list<std::shared_ptr<EventLog>> getHistoryEvents(int count) const;
	// The newest count events that pass the filter mask (HistoryFilter bits, 0: all).
	std::list<std::shared_ptr<EventLog>> getHistory(int count, int filters) const;
	int getHistoryEventsSize() const;
	// The events at positions begin … end − 1, position 0 being the newest; out-of-range bounds
	// are clamped and a negative end means "to the oldest".
	std::list<std::shared_ptr<EventLog>> getHistoryRangeEvents(int begin, int end) const;
	// event itself and, among the events that pass the filters, up to before older and after
	// newer ones. Empty when event is not in this history.
	std::list<std::shared_ptr<EventLog>>
	getHistoryRangeNear(int before, int after, const std::shared_ptr<const EventLog> &event, int filters) const;
	// The events strictly between first and last (either order) that pass the filters; a null or
	// unknown first stands for the start of the history (before the oldest event), a null or
	// unknown last for its end (after the newest).
	std::list<std::shared_ptr<EventLog>> getHistoryRangeBetween(const std::shared_ptr<const EventLog> &first,
	                                                            const std::shared_ptr<const EventLog> &last,
	                                                            int filters) const;
	std::shared_ptr<ChatMessage> getLastMessageInHistory() const;
	// The next message event, from `from` (excluded) in the SearchDirection given, whose text
	// contains text without regard to case; null when none does or the text is empty.
	std::shared_ptr<EventLog> searchChatMessageByText(const std::string &text,
	                                                  const std::shared_ptr<const EventLog> &from, int direction) const;
	// File contents of the history, newest first: pictures and videos, and every other file
	// (voice recordings are in neither).
	std::list<std::shared_ptr<Content>> getMediaContents() const;
	std::list<std::shared_ptr<Content>> getDocumentContents() const;

	int getUnreadMessagesCount() const;
	// Marks every message read (Displayed, reported to the senders) and reports onChatRoomRead
	// to the room's and the core's listeners.
	void markAsRead();

	// Messages of the user, not sent yet (ChatMessage::send).
	std::shared_ptr<ChatMessage> createEmptyMessage();
	std::shared_ptr<ChatMessage> createMessageFromUtf8(const std::string &text);
	std::shared_ptr<ChatMessage> createReplyMessage(const std::shared_ptr<ChatMessage> &message);
	// An edit of a message of the user's in this room; null for a message that is not editable
	// (ChatMessage::isEditable: a received one among them) or of another room.
	std::shared_ptr<ChatMessage> createReplacesMessage(const std::shared_ptr<ChatMessage> &message);
	// Copies of the original's contents; null for a null message.
	std::shared_ptr<ChatMessage> createForwardMessage(const std::shared_ptr<ChatMessage> &message);
	// A voice recording of the recorder's file; null without a recorder or a file.
	std::shared_ptr<ChatMessage> createVoiceRecordingMessage(const std::shared_ptr<Recorder> &recorder);
	// Tells the other side the user is typing (onIsComposingReceived there).
	void composeTextMessage();

	// Removes the message from this side's history; no callback.
	void deleteMessage(const std::shared_ptr<ChatMessage> &message);
	// Deletes one of the user's sent messages for everyone: both sides keep it marked retracted
	// (onRetracted). Nothing for other messages.
	void retractMessage(const std::shared_ptr<ChatMessage> &message);
	// Removes every event; no callback.
	void deleteHistory();
	// Group rooms: the user leaves (TerminationPending, Terminated, a ConferenceTerminated event);
	// the room becomes read-only. Nothing for one-to-one rooms.
	void leave();

private:
	friend class Core;
	friend class ChatMessage;
	friend struct ChatRoomAccess;

	const std::weak_ptr<Core> mCore;
	const std::shared_ptr<const Address> mLocal;
	const std::shared_ptr<const Address> mPeer;
	const std::shared_ptr<const ConferenceParams> mParams;
	const std::shared_ptr<Participant> mMe;
	mutable std::mutex mMutex;
	State mState = State::Instantiated;
	std::string mSubject;
	bool mMuted = false;
	bool mEphemeral = false;
	long mEphemeralLifetime = 86400;
	long mEphemeralNotReadLifetime = 0;
	time_t mCreationTime = 0;
	std::shared_ptr<ConferenceInfo> mConferenceInfo;
	std::list<std::shared_ptr<Participant>> mParticipants;
	std::vector<std::shared_ptr<EventLog>> mHistory; // oldest first
};

// Callbacks of one chat room, delivered in Core::iterate(), room first. Every callback does
// nothing by default. A received message is reported as onMessageReceived and
// onChatMessageReceived, then in the list forms onMessagesReceived and onChatMessagesReceived.
class ChatRoomListener : public Listener {
public:
	using RoomPtr = std::shared_ptr<ChatRoom>;
	using EventPtr = std::shared_ptr<const EventLog>;
	using MessagePtr = std::shared_ptr<ChatMessage>;

	virtual void onIsComposingReceived(const RoomPtr &room, const std::shared_ptr<const Address> &remoteAddress,
	                                   bool isComposing) {
		(void)room, (void)remoteAddress, (void)isComposing;
	}
	virtual void onMessageReceived(const RoomPtr &room, const MessagePtr &message) {
		(void)room, (void)message;
	}
	virtual void onMessagesReceived(const RoomPtr &room, const std::list<MessagePtr> &messages) {
		(void)room, (void)messages;
	}
	// A history event that is no message (participants, subject, ephemeral, creation...).
	virtual void onNewEvent(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onNewEvents(const RoomPtr &room, const std::list<std::shared_ptr<EventLog>> &eventLogs) {
		(void)room, (void)eventLogs;
	}
	virtual void onChatMessageReceived(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onChatMessagesReceived(const RoomPtr &room, const std::list<std::shared_ptr<EventLog>> &eventLogs) {
		(void)room, (void)eventLogs;
	}
	virtual void onChatMessageSending(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onChatMessageSent(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onParticipantAdded(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onParticipantRemoved(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onParticipantAdminStatusChanged(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onStateChanged(const RoomPtr &room, ChatRoom::State newState) {
		(void)room, (void)newState;
	}
	virtual void onSecurityEvent(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onSubjectChanged(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onUndecryptableMessageReceived(const RoomPtr &room, const MessagePtr &message) {
		(void)room, (void)message;
	}
	virtual void onParticipantDeviceAdded(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onParticipantDeviceRemoved(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onParticipantDeviceStateChanged(const RoomPtr &room, const EventPtr &eventLog,
	                                             ParticipantDevice::State state) {
		(void)room, (void)eventLog, (void)state;
	}
	virtual void onParticipantDeviceMediaAvailabilityChanged(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	// A hosted room reached Created (with its ConferenceCreated event).
	virtual void onConferenceJoined(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onConferenceLeft(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onEphemeralEvent(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	// Carry the message's history event.
	virtual void onEphemeralMessageTimerStarted(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onEphemeralMessageDeleted(const RoomPtr &room, const EventPtr &eventLog) {
		(void)room, (void)eventLog;
	}
	virtual void onConferenceAddressGeneration(const RoomPtr &room) {
		(void)room;
	}
	virtual void
	onParticipantRegistrationSubscriptionRequested(const RoomPtr &room,
	                                               const std::shared_ptr<const Address> &participantAddress) {
		(void)room, (void)participantAddress;
	}
	virtual void
	onParticipantRegistrationUnsubscriptionRequested(const RoomPtr &room,
	                                                 const std::shared_ptr<const Address> &participantAddress) {
		(void)room, (void)participantAddress;
	}
	virtual void onChatMessageShouldBeStored(const RoomPtr &room, const MessagePtr &message) {
		(void)room, (void)message;
	}
	virtual void onChatMessageParticipantImdnStateChanged(const RoomPtr &room, const MessagePtr &message,
	                                                      const std::shared_ptr<const ParticipantImdnState> &state) {
		(void)room, (void)message, (void)state;
	}
	virtual void onChatRoomRead(const RoomPtr &room) {
		(void)room;
	}
	virtual void onNewMessageReaction(const RoomPtr &room, const MessagePtr &message,
	                                  const std::shared_ptr<const ChatMessageReaction> &reaction) {
		(void)room, (void)message, (void)reaction;
	}
};

} // namespace kestrova
