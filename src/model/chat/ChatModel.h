// The core-thread model of one chat room: its history, information and operations, and the
// room's callbacks re-emitted as signals of the same name without "on". Core thread only; the
// UI side reaches it through posted calls.
//
// The owner registers the model on the room by handing it its own shared pointer (setSelf) and
// detaches it with removeListener() before letting it go.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/thread/Listener.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <kestrova/chat_room.h>
#include <list>
#include <memory>

// A declaration is enough here, as the type only appears inside shared pointers in a signature.
// The full definition is included where createMessage() calls into it.
class ChatMessageContentModel;

namespace kestrova {
// These types are used only through shared pointers, so naming them suffices. ParticipantDevice is
// different: its nested State appears below, which needs the complete class, and that comes with
// chat_room.h.
class Address;
class ChatMessage;
class ChatMessageReaction;
class Content;
class EventLog;
class ParticipantImdnState;
class Recorder;
} // namespace kestrova

// The Listener base receives the room and gives the methods mMonitor to work through;
// ChatRoomListener declares the callbacks overridden below. Qt's moc requires the QObject-derived
// base to be first in the list, so the bases cannot be reordered freely.
class ChatModel : public ::Listener<kestrova::ChatRoom, kestrova::ChatRoomListener>,
                  public kestrova::ChatRoomListener,
                  public AbstractObject {
	Q_OBJECT
public:
	using RoomPtr = std::shared_ptr<kestrova::ChatRoom>;
	using EventPtr = std::shared_ptr<const kestrova::EventLog>;
	using EventList = std::list<std::shared_ptr<kestrova::EventLog>>;
	using MessagePtr = std::shared_ptr<kestrova::ChatMessage>;

	// parent is not used: the model has no QObject parent.
	explicit ChatModel(const std::shared_ptr<kestrova::ChatRoom> &chatRoom, QObject *parent = nullptr);
	// Must run on the kestrova thread, like the constructor, so the last shared pointer has to be
	// released there.
	~ChatModel() override;

	// History, oldest first; filter masks and search directions are the core's.
	EventList getHistory() const;
	// The bounds go to the core unchecked and unchanged; their meaning is the core's.
	EventList getHistoryRange(int begin, int end);
	// Bounded by two events instead of positions, for a caller that holds events and does not know
	// where they stand in the history.
	EventList getHistoryRangeBetween(std::shared_ptr<const kestrova::EventLog> first,
	                                 std::shared_ptr<const kestrova::EventLog> last, int filters);
	// before and after are handed on in this order. Both are plain ints, so swapping them compiles
	// without complaint.
	EventList getHistoryRangeNear(int before, int after, std::shared_ptr<const kestrova::EventLog> event, int filters);
	// Counts events and not messages, so it need not equal the size of getChatMessageHistory(),
	// which keeps message events alone.
	int getHistorySizeEvents() const;
	// The messages of the history, in order.
	std::list<MessagePtr> getChatMessageHistory() const;
	// This list and the next are asked from the core on each call. The model caches nothing, so a
	// caller that needs them repeatedly should keep its copy.
	std::list<std::shared_ptr<kestrova::Content>> getSharedMedias() const;
	std::list<std::shared_ptr<kestrova::Content>> getSharedDocuments() const;
	// Null in an empty room.
	MessagePtr getLastChatMessage();
	// forward: towards newer events.
	std::shared_ptr<kestrova::EventLog>
	searchMessageByText(QString text, std::shared_ptr<const kestrova::EventLog> from, bool forward);

	// Basic room: the peer's display name; else one-to-one: the first participant's; else
	// conference: the subject; else a null text.
	QString getTitle();
	// The URI without a display name; getTitle() gives the text meant for people.
	QString getPeerAddress() const;
	// The core's own identifier for the room, only converted to a Qt string.
	QString getIdentifier() const;
	// Whole seconds, so two updates within the same second cannot be told apart by this value.
	QDateTime getLastUpdateTime();
	// A mask that can hold several capabilities at once. Test it with hasCapability() rather than
	// comparing it for equality.
	int getCapabilities() const;
	bool hasCapability(int capability) const;
	// Read from the room at each call, so it can already have changed by the time a signal about
	// new messages is handled.
	int getUnreadMessagesCount() const;
	// Asked from the room; the model keeps no state of its own that stateChanged would have to
	// update.
	kestrova::ChatRoom::State getState() const;
	// In seconds, narrowed to int from the core's type. 0 makes setEphemeralNotReadLifetime() do
	// nothing.
	int getEphemeralLifetime();
	int getEphemeralNotReadLifetime();

	// Returns without a signal. It concerns the whole room, where ChatMessageModel::markAsRead()
	// handles one message and announces it at once.
	void markAsRead();
	// Announces mutedChanged on each call, even with the value the room already has.
	void setMuted(bool muted);
	// Seconds; 0 switches ephemeral messages off. An unset not-read lifetime in the settings
	// (-1) takes the room's own.
	void setEphemeralLifetime(int lifetime);
	// Nothing for 0 or in a room whose lifetime is 0.
	void setEphemeralNotReadLifetime(int lifetime);
	// historyDeleted follows directly, on the calling thread, before this returns to the caller.
	void deleteHistory();
	// Emits nothing here. ChatMessageModel::deleteMessageFromChatRoom() is the variant that
	// announces the deletion through messageDeleted.
	void deleteMessage(std::shared_ptr<kestrova::ChatMessage> message);
	// Asks the room and emits nothing itself; the model and its registration on the room are left
	// as they are.
	void leave();
	// Deletes the room in the running core; the model stays until its owner releases it.
	void deleteChatRoom();
	// Nothing is timed or counted here: each call goes through to the room, so the caller decides
	// how often to report typing.
	void compose();
	// const covers only the model's own members: the room behind the pointer does change. The same
	// holds for the two participant methods below. subjectChanged comes from the room's callback
	// and not from this call.
	void setSubject(QString subject) const;
	// The first participant at that URI (exact text), if any.
	void removeParticipant(const QString &address) const;
	// Uses the same exact lookup as removeParticipant() and flips the status found, so a caller
	// that needs a definite status has to check the current one first.
	void toggleParticipantAdminStatus(const QString &address) const;
	// Makes the participants those addresses (the user's own is never added); announces
	// participantAddressesChanged when something changed, success false when an addition failed.
	void setParticipantAddresses(const QList<QString> &addresses);

	// Unsent messages of the room.
	MessagePtr createTextMessageFromText(QString text);
	// The contents' very objects in order, then the text (when not empty).
	MessagePtr createMessage(QString text, QList<std::shared_ptr<ChatMessageContentModel>> contents);
	// The recorder is handed to the core as it is; no check is made here on whether it has
	// recorded anything.
	MessagePtr createVoiceRecordingMessage(const std::shared_ptr<kestrova::Recorder> &recorder);
	// This and the next two take an existing message and differ only in the core call they make:
	// the new message answers it, takes its place or passes it on.
	MessagePtr createReplyMessage(const std::shared_ptr<kestrova::ChatMessage> &message);
	MessagePtr createReplacesMessage(const std::shared_ptr<kestrova::ChatMessage> &message);
	MessagePtr createForwardMessage(const std::shared_ptr<kestrova::ChatMessage> &message);

	// The room's callbacks.
	void onIsComposingReceived(const RoomPtr &chatRoom, const std::shared_ptr<const kestrova::Address> &remoteAddress,
	                           bool isComposing) override;
	// override ties each callback to the core's declaration: if a signature changes there, the
	// build stops instead of the room silently no longer reaching the model.
	void onMessageReceived(const RoomPtr &chatRoom, const MessagePtr &message) override;
	// A batch is relayed as one list and not split into messageReceived signals, so a receiver
	// that wants all messages has to connect to both.
	void onMessagesReceived(const RoomPtr &chatRoom, const std::list<MessagePtr> &chatMessages) override;
	void onNewEvent(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	// The same split as for messages: one signal for the list, none per event. The lists hold
	// non-const events while the single callbacks hand out const ones, hence EventList beside
	// EventPtr.
	void onNewEvents(const RoomPtr &chatRoom, const EventList &eventLogs) override;
	// Carries the history event instead of the bare message; a receiver gets the message from the
	// event, as getChatMessageHistory() does.
	void onChatMessageReceived(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	void onChatMessagesReceived(const RoomPtr &chatRoom, const EventList &eventLogs) override;
	// Relayed separately from onChatMessageSent, so a receiver can show a message while it is
	// still on its way.
	void onChatMessageSending(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	void onChatMessageSent(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	void onParticipantAdded(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	void onParticipantRemoved(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	// Where the result of toggleParticipantAdminStatus() becomes visible, since that method emits
	// nothing.
	void onParticipantAdminStatusChanged(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	// The new state is passed along and not stored; getState() asks the room again.
	void onStateChanged(const RoomPtr &chatRoom, kestrova::ChatRoom::State newState) override;
	void onSecurityEvent(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	void onSubjectChanged(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	void onUndecryptableMessageReceived(const RoomPtr &chatRoom, const MessagePtr &message) override;
	void onParticipantDeviceAdded(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	void onParticipantDeviceRemoved(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	// The only participant device callback with a third argument: the state travels beside the
	// event, so receivers need not dig it out.
	void onParticipantDeviceStateChanged(const RoomPtr &chatRoom, const EventPtr &eventLog,
	                                     kestrova::ParticipantDevice::State state) override;
	void onParticipantDeviceMediaAvailabilityChanged(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	void onConferenceJoined(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	void onConferenceLeft(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	void onEphemeralEvent(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	// Only relayed at room level. The countdown itself is run by the ChatMessageModel of the
	// message concerned.
	void onEphemeralMessageTimerStarted(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	// No deletion happens in this class: ChatMessageModel removes an expired message from the room
	// when its own callback arrives.
	void onEphemeralMessageDeleted(const RoomPtr &chatRoom, const EventPtr &eventLog) override;
	void onConferenceAddressGeneration(const RoomPtr &chatRoom) override;
	// This callback and the next carry the address alone, without an event.
	void onParticipantRegistrationSubscriptionRequested(
	    const RoomPtr &chatRoom, const std::shared_ptr<const kestrova::Address> &participantAddress) override;
	void onParticipantRegistrationUnsubscriptionRequested(
	    const RoomPtr &chatRoom, const std::shared_ptr<const kestrova::Address> &participantAddress) override;
	// The message is passed on as a non-const pointer, so a directly connected receiver can still
	// change it before the callback returns to the core.
	void onChatMessageShouldBeStored(const RoomPtr &chatRoom, const MessagePtr &message) override;
	// Reports the state of one participant for one message, so a message to several participants
	// can cause several of these.
	void onChatMessageParticipantImdnStateChanged(
	    const RoomPtr &chatRoom, const MessagePtr &message,
	    const std::shared_ptr<const kestrova::ParticipantImdnState> &state) override;
	// The room's own callback, relayed as chatRoomRead. messagesRead() does not come from here but
	// from CoreModel's signal of the same name.
	void onChatRoomRead(const RoomPtr &chatRoom) override;
	// Room-level counterpart of the callback in ChatMessageModel, with the message added so that
	// one receiver can serve the whole room.
	void onNewMessageReaction(const RoomPtr &chatRoom, const MessagePtr &message,
	                          const std::shared_ptr<const kestrova::ChatMessageReaction> &reaction) override;

signals:
	// Comes from deleteHistory() alone, so events that vanish in another way do not trigger it.
	void historyDeleted();
	// Emitted whenever CoreModel reports this very room read, and carries no arguments because the
	// receiver already knows the model.
	void messagesRead();
	void deleted();
	void mutedChanged(bool muted);
	// Goes out together with ephemeralLifetimeChanged, right after it, from
	// setEphemeralLifetime(). It repeats even when the mode was already on or off.
	void ephemeralEnableChanged(bool enable);
	void ephemeralLifetimeChanged(int time);
	void ephemeralNotReadLifetimeChanged(int time);
	// At most once per setParticipantAddresses(), however many participants came or went. No
	// signal means that nothing was asked of the room.
	void participantAddressesChanged(const std::shared_ptr<kestrova::ChatRoom> &chatRoom, bool success);
	// From here on the signals mirror the callbacks above. Their types are spelled out in full
	// because moc records parameter types as written, and string-based connections compare that
	// text, where an alias such as RoomPtr would not match.
	void isComposingReceived(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                         const std::shared_ptr<const kestrova::Address> &remoteAddress, bool isComposing);
	// A queued connection copies the arguments, and the shared pointers keep the room and the
	// message alive until a receiver on another thread has run.
	void messageReceived(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                     const std::shared_ptr<kestrova::ChatMessage> &message);
	void messagesReceived(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                      const std::list<std::shared_ptr<kestrova::ChatMessage>> &chatMessages);
	void newEvent(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	              const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void newEvents(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	               const std::list<std::shared_ptr<kestrova::EventLog>> &eventLogs);
	void chatMessageReceived(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                         const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void chatMessagesReceived(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                          const std::list<std::shared_ptr<kestrova::EventLog>> &eventLogs);
	void chatMessageSending(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                        const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void chatMessageSent(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                     const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void participantAdded(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                      const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void participantRemoved(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                        const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void participantAdminStatusChanged(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                                   const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void stateChanged(const std::shared_ptr<kestrova::ChatRoom> &chatRoom, kestrova::ChatRoom::State newState);
	void securityEvent(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                   const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void subjectChanged(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                    const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void undecryptableMessageReceived(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                                  const std::shared_ptr<kestrova::ChatMessage> &message);
	void participantDeviceAdded(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                            const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void participantDeviceRemoved(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                              const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void participantDeviceStateChanged(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                                   const std::shared_ptr<const kestrova::EventLog> &eventLog,
	                                   kestrova::ParticipantDevice::State state);
	void participantDeviceMediaAvailabilityChanged(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                                               const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void conferenceJoined(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                      const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void conferenceLeft(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                    const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void ephemeralEvent(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                    const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void ephemeralMessageTimerStarted(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                                  const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void ephemeralMessageDeleted(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                             const std::shared_ptr<const kestrova::EventLog> &eventLog);
	void conferenceAddressGeneration(const std::shared_ptr<kestrova::ChatRoom> &chatRoom);
	void
	participantRegistrationSubscriptionRequested(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                                             const std::shared_ptr<const kestrova::Address> &participantAddress);
	void
	participantRegistrationUnsubscriptionRequested(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                                               const std::shared_ptr<const kestrova::Address> &participantAddress);
	void chatMessageShouldBeStored(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                               const std::shared_ptr<kestrova::ChatMessage> &message);
	void chatMessageParticipantImdnStateChanged(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                                            const std::shared_ptr<kestrova::ChatMessage> &message,
	                                            const std::shared_ptr<const kestrova::ParticipantImdnState> &state);
	// Not to be confused with messagesRead(): this one relays the room's callback with the room as
	// argument, and one read may lead to both.
	void chatRoomRead(const std::shared_ptr<kestrova::ChatRoom> &chatRoom);
	void newMessageReaction(const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                        const std::shared_ptr<kestrova::ChatMessage> &message,
	                        const std::shared_ptr<const kestrova::ChatMessageReaction> &reaction);

private:
	// The participant whose URI is exactly address, null participants skipped; null when none.
	std::shared_ptr<kestrova::Participant> findParticipant(const QString &address) const;

	// Pairs with DEFINE_ABSTRACT_OBJECT(ChatModel) in ChatModel.cpp; the two have to be kept
	// together.
	DECLARE_ABSTRACT_OBJECT
};
