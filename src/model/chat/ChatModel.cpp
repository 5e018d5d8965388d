/*
 * Drives one kestrova chat room: queries and operations are handed to the room in mMonitor with
 * text, time and address values converted on the way, and the room's callbacks are turned into
 * signals at the end by a relay macro. Some operations emit their own signal straight after the
 * call, while others stay silent and leave the news to a callback or to CoreModel. The ephemeral
 * lifetimes combine the application's settings with the room's own values, and setting the
 * participants compares the wanted addresses with those present. The constructor subscribes to
 * CoreModel for room reads and may adjust the ephemeral mode, so both have to exist beforehand to
 * take effect.
 */
#include "ChatModel.h"

#include "ChatMessageContentModel.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <kestrova/address.h>
#include <kestrova/chat_message.h>
#include <kestrova/core.h>
#include <kestrova/factory.h>
#include <kestrova/participant.h>
#include <set>

DEFINE_ABSTRACT_OBJECT(ChatModel)

ChatModel::ChatModel(const std::shared_ptr<kestrova::ChatRoom> &chatRoom, QObject *parent)
    : ::Listener<kestrova::ChatRoom, kestrova::ChatRoomListener>(chatRoom, parent) {
	Thread::mustBeInKestrovaThread(getClassName());
	// Without a CoreModel at this moment the connection is never made, and the model then emits no
	// messagesRead() for its whole life.
	if (const auto driver = CoreModel::getInstance()) {
		connect(driver.get(), &CoreModel::chatRoomRead, this,
		        [this](const auto &, const std::shared_ptr<kestrova::ChatRoom> &room) {
			        // CoreModel reports rooms other than this one too; comparing the shared
			        // pointers keeps only this model's room.
			        if (room == mMonitor) emit messagesRead();
		        });
	}
	// Leaves the constructor for a room without ephemeral messages. Set-up that concerns all rooms
	// has to stand above this line.
	if (!mMonitor->ephemeralEnabled()) return;
	const auto settings = SettingsModel::getInstance();
	// -1 (nothing configured) leaves the room's ephemeral mode as it is: the core takes unsigned
	// seconds, so -1 would go out as a lifetime of decades.
	const int notReadLifetime = settings ? settings->getEphemeralNotReadLifetime() : -1;
	// Both values must be set. With a room lifetime of 86400 and a setting of 3600 the room is
	// activated with (86400, 3600); with a setting of 0 or -1, or a room lifetime of 0, it keeps
	// what it has.
	if (notReadLifetime > 0 && mMonitor->getEphemeralLifetime() != 0) {
		mMonitor->activateEphemeral(mMonitor->getEphemeralLifetime(), notReadLifetime);
		emit ephemeralNotReadLifetimeChanged(notReadLifetime);
	}
}

ChatModel::~ChatModel() {
	// Keeps destruction on the same thread as the constructor and the room's callbacks.
	Thread::mustBeInKestrovaThread("~" + getClassName());
}

// History ------------------------------------------------------------------------------------

ChatModel::EventList ChatModel::getHistory() const {
	return mMonitor->getHistoryEvents(0);
}

ChatModel::EventList ChatModel::getHistoryRange(int begin, int end) {
	return mMonitor->getHistoryRangeEvents(begin, end);
}

ChatModel::EventList ChatModel::getHistoryRangeBetween(std::shared_ptr<const kestrova::EventLog> first,
                                                       std::shared_ptr<const kestrova::EventLog> last, int filters) {
	return mMonitor->getHistoryRangeBetween(first, last, filters);
}

ChatModel::EventList ChatModel::getHistoryRangeNear(int before, int after,
                                                    std::shared_ptr<const kestrova::EventLog> event, int filters) {
	return mMonitor->getHistoryRangeNear(before, after, event, filters);
}

int ChatModel::getHistorySizeEvents() const {
	return mMonitor->getHistoryEventsSize();
}

std::list<ChatModel::MessagePtr> ChatModel::getChatMessageHistory() const {
	std::list<MessagePtr> messages;
	// The filter asks the core for message events alone, and the null test then drops an event
	// that yields no message, so the list never holds a null pointer.
	for (const auto &event : mMonitor->getHistory(0, kestrova::ChatRoom::FilterChatMessage))
		if (auto message = event->getChatMessage()) messages.push_back(message);
	return messages;
}

std::list<std::shared_ptr<kestrova::Content>> ChatModel::getSharedMedias() const {
	return mMonitor->getMediaContents();
}

std::list<std::shared_ptr<kestrova::Content>> ChatModel::getSharedDocuments() const {
	return mMonitor->getDocumentContents();
}

ChatModel::MessagePtr ChatModel::getLastChatMessage() {
	return mMonitor->getLastMessageInHistory();
}

std::shared_ptr<kestrova::EventLog>
ChatModel::searchMessageByText(QString text, std::shared_ptr<const kestrova::EventLog> from, bool forward) {
	// The search starts from the given event, and the direction is chosen by forward: true
	// searches down, towards newer events, false up.
	return mMonitor->searchChatMessageByText(UtilsBase::appStringToCoreString(text), from,
	                                         forward ? kestrova::ChatRoom::SearchDown : kestrova::ChatRoom::SearchUp);
}

// Room information ------------------------------------------------------------------------------

QString ChatModel::getTitle() {
	// The order of the tests decides for a room with several capabilities: one that is both Basic
	// and OneToOne is titled by its peer address, and its participants are not looked at.
	if (mMonitor->hasCapability(kestrova::ChatRoom::Basic))
		return ToolModel::getDisplayName(mMonitor->getPeerAddress());
	if (mMonitor->hasCapability(kestrova::ChatRoom::OneToOne)) {
		const auto participants = mMonitor->getParticipants();
		// The participant list can be empty or start with a null entry. The title is then an empty
		// text, whereas a room that matches none of the tests gives a null one.
		if (participants.empty() || !participants.front()) return QString("");
		// Only the first participant counts, since a one-to-one room is named after the other
		// side.
		return ToolModel::getDisplayName(participants.front()->getAddress());
	}
	if (mMonitor->hasCapability(kestrova::ChatRoom::Conference))
		return UtilsBase::coreStringToAppString(mMonitor->getSubject());
	return QString();
}

QString ChatModel::getPeerAddress() const {
	return ToolModel::uriOnly(mMonitor->getPeerAddress());
}

QString ChatModel::getIdentifier() const {
	return UtilsBase::coreStringToAppString(mMonitor->getIdentifier());
}

QDateTime ChatModel::getLastUpdateTime() {
	// Converted from seconds since the epoch; a value of 0 gives the start of 1970.
	return QDateTime::fromSecsSinceEpoch(qint64(mMonitor->getLastUpdateTime()));
}

int ChatModel::getCapabilities() const {
	return mMonitor->getCapabilities();
}

bool ChatModel::hasCapability(int capability) const {
	return mMonitor->hasCapability(capability);
}

int ChatModel::getUnreadMessagesCount() const {
	return mMonitor->getUnreadMessagesCount();
}

kestrova::ChatRoom::State ChatModel::getState() const {
	return mMonitor->getState();
}

int ChatModel::getEphemeralLifetime() {
	return int(mMonitor->getEphemeralLifetime());
}

int ChatModel::getEphemeralNotReadLifetime() {
	return int(mMonitor->getEphemeralNotReadLifetime());
}

// Actions ---------------------------------------------------------------------------------------

// The core reports every room marked read, this model's own requests included: messagesRead()
// comes from that report (constructor), once.
void ChatModel::markAsRead() {
	mMonitor->markAsRead();
}

void ChatModel::setMuted(bool muted) {
	// The signal repeats the requested value without reading it back, and goes out even when the
	// room was already in that state.
	mMonitor->setMuted(muted);
	emit mutedChanged(muted);
}

void ChatModel::setEphemeralLifetime(int lifetime) {
	if (lifetime != 0) {
		const auto settings = SettingsModel::getInstance();
		long notReadLifetime = settings ? settings->getEphemeralNotReadLifetime() : -1;
		// Only -1 falls back to the room's value. With lifetime 60, a setting of -1 and 300 in the
		// room, the room is activated with (60, 300); a setting of 120 gives (60, 120).
		if (notReadLifetime == -1) notReadLifetime = mMonitor->getEphemeralNotReadLifetime();
		mMonitor->activateEphemeral(lifetime, notReadLifetime);
	} else {
		// Taken for 0 alone, and the settings are not consulted on this path.
		mMonitor->deactivateEphemeral();
	}
	// Both signals go out on each call, lifetime first. A call with 0 gives
	// ephemeralLifetimeChanged(0) and then ephemeralEnableChanged(false); a call with 60 gives 60
	// and then true.
	emit ephemeralLifetimeChanged(lifetime);
	emit ephemeralEnableChanged(lifetime != 0);
}

void ChatModel::setEphemeralNotReadLifetime(int lifetime) {
	// Activating needs a message lifetime next to the not-read one, so a room whose lifetime is 0
	// has nothing to pair it with and is left alone, without a signal.
	if (lifetime == 0 || mMonitor->getEphemeralLifetime() == 0) return;
	// activateEphemeral() takes both lifetimes at once, so the room's current one is passed back
	// to stay unchanged.
	mMonitor->activateEphemeral(mMonitor->getEphemeralLifetime(), lifetime);
	emit ephemeralNotReadLifetimeChanged(lifetime);
}

void ChatModel::deleteHistory() {
	mMonitor->deleteHistory();
	// Emitted after the room has been asked, so receivers that reload the history do not do so
	// ahead of the deletion.
	emit historyDeleted();
}

void ChatModel::deleteMessage(std::shared_ptr<kestrova::ChatMessage> message) {
	mMonitor->deleteMessage(message);
}

void ChatModel::leave() {
	mMonitor->leave();
}

void ChatModel::deleteChatRoom() {
	const auto driver = CoreModel::getInstance();
	// Does nothing when there is no CoreModel or it has no core, as the deletion goes through the
	// core and not through the room.
	if (const auto core = driver ? driver->getCore() : nullptr) core->deleteChatRoom(mMonitor);
}

void ChatModel::compose() {
	mMonitor->composeTextMessage();
}

void ChatModel::setSubject(QString subject) const {
	mMonitor->setSubject(UtilsBase::appStringToCoreString(subject));
}

std::shared_ptr<kestrova::Participant> ChatModel::findParticipant(const QString &address) const {
	// Also covers removeParticipant() and toggleParticipantAdminStatus(): they touch the room only
	// after a participant was found, so a null room ends quietly here.
	if (!mMonitor) return nullptr;
	// Converted once, before the loop. The text is not parsed or normalised, so an address with a
	// display name or in different letter case matches nobody.
	const std::string wanted = UtilsBase::appStringToCoreString(address);
	for (const auto &participant : mMonitor->getParticipants()) {
		const auto participantAddress = participant ? participant->getAddress() : nullptr;
		if (participantAddress && participantAddress->asStringUriOnly() == wanted) return participant;
	}
	return nullptr;
}

void ChatModel::removeParticipant(const QString &address) const {
	// An address that is not in the room is ignored without any signal or error.
	if (const auto participant = findParticipant(address)) mMonitor->removeParticipant(participant);
}

void ChatModel::toggleParticipantAdminStatus(const QString &address) const {
	// The new status is the opposite of the one read at this moment, so calling it again asks for
	// the old status back.
	if (const auto participant = findParticipant(address))
		mMonitor->setParticipantAdminStatus(participant, !participant->isAdmin());
}

void ChatModel::setParticipantAddresses(const QList<QString> &addresses) {
	// Ordered, so the additions go in a stable order.
	std::set<QString> wanted(addresses.begin(), addresses.end());
	// Set as soon as a removal or an addition has been asked for; it decides whether a signal goes
	// out at all.
	bool changed = false;
	// First pass: whoever is wanted stays, the others go, and wanted shrinks to those still to
	// add. With A, B and C wanted and B and D in the room, B is struck off and kept, D is removed,
	// and A and C remain.
	for (const auto &participant : mMonitor->getParticipants()) {
		const auto address = participant ? participant->getAddress() : nullptr;
		// A participant without an address cannot be compared, so it stays in the room.
		if (!address) continue;
		// erase() returns how many entries went, so one call both tests for the address and
		// strikes it off. A second participant at the same URI finds it gone and is removed.
		if (wanted.erase(ToolModel::uriOnly(address)) > 0) continue;
		mMonitor->removeParticipants({participant});
		changed = true;
	}
	const auto me = mMonitor->getMe();
	// Has to come before the additions: a list that includes the user's own address would
	// otherwise ask the room to add them.
	if (me && me->getAddress()) wanted.erase(ToolModel::uriOnly(me->getAddress()));
	bool success = true;
	for (const QString &text : wanted) {
		const auto address = kestrova::Factory::get()->createAddress(UtilsBase::appStringToCoreString(text));
		// A text the factory cannot turn into an address is passed over. It counts neither as a
		// change nor as a failure.
		if (!address) continue;
		// addParticipants() stands on the left so that it always runs. With the operands swapped,
		// the first failure would short-circuit the remaining additions.
		success = mMonitor->addParticipants({address}) && success;
		changed = true;
	}
	// Sent once for the whole call, after the last request. When participants were only removed,
	// success is true, since it follows the additions alone.
	if (changed) emit participantAddressesChanged(mMonitor, success);
}

// Messages --------------------------------------------------------------------------------------

ChatModel::MessagePtr ChatModel::createTextMessageFromText(QString text) {
	// The text goes to the core as UTF-8 and, unlike in createMessage(), is not checked for being
	// empty.
	return mMonitor->createMessageFromUtf8(UtilsBase::appStringToCoreString(text));
}

ChatModel::MessagePtr ChatModel::createMessage(QString text, QList<std::shared_ptr<ChatMessageContentModel>> contents) {
	// Starts without any content; files and text are then added one by one, so the order of the
	// calls below is the order of the parts.
	auto message = mMonitor->createEmptyMessage();
	for (const auto &content : contents)
		if (content) message->addFileContent(content->getContent());
	// Without this test a message that carries only files would get an empty text part as well.
	if (!text.isEmpty()) message->addUtf8TextContent(UtilsBase::appStringToCoreString(text));
	return message;
}

ChatModel::MessagePtr ChatModel::createVoiceRecordingMessage(const std::shared_ptr<kestrova::Recorder> &recorder) {
	// Like the other create methods this only builds the message. Sending it is a separate step on
	// the returned object, for which ChatMessageModel has send().
	return mMonitor->createVoiceRecordingMessage(recorder);
}

ChatModel::MessagePtr ChatModel::createReplyMessage(const std::shared_ptr<kestrova::ChatMessage> &message) {
	return mMonitor->createReplyMessage(message);
}

ChatModel::MessagePtr ChatModel::createReplacesMessage(const std::shared_ptr<kestrova::ChatMessage> &message) {
	return mMonitor->createReplacesMessage(message);
}

ChatModel::MessagePtr ChatModel::createForwardMessage(const std::shared_ptr<kestrova::ChatMessage> &message) {
	return mMonitor->createForwardMessage(message);
}

// The room's callbacks, each emitted as the signal of its name, arguments unchanged --------------

#define CHAT_MODEL_RELAY(Callback, Signal, Parameters, Arguments)                                                      \
	void ChatModel::Callback Parameters {                                                                              \
		emit Signal Arguments;                                                                                         \
	}
using Address = std::shared_ptr<const kestrova::Address>;
using Imdn = std::shared_ptr<const kestrova::ParticipantImdnState>;
using Reaction = std::shared_ptr<const kestrova::ChatMessageReaction>;
using DeviceState = kestrova::ParticipantDevice::State;

// clang-format off
CHAT_MODEL_RELAY(onIsComposingReceived, isComposingReceived, (const RoomPtr &r, const Address &a, bool c), (r, a, c))
CHAT_MODEL_RELAY(onMessageReceived, messageReceived, (const RoomPtr &r, const MessagePtr &m), (r, m))
CHAT_MODEL_RELAY(onMessagesReceived, messagesReceived, (const RoomPtr &r, const std::list<MessagePtr> &m), (r, m))
CHAT_MODEL_RELAY(onNewEvent, newEvent, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onNewEvents, newEvents, (const RoomPtr &r, const EventList &e), (r, e))
CHAT_MODEL_RELAY(onChatMessageReceived, chatMessageReceived, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onChatMessagesReceived, chatMessagesReceived, (const RoomPtr &r, const EventList &e), (r, e))
CHAT_MODEL_RELAY(onChatMessageSending, chatMessageSending, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onChatMessageSent, chatMessageSent, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onParticipantAdded, participantAdded, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onParticipantRemoved, participantRemoved, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onParticipantAdminStatusChanged, participantAdminStatusChanged, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onStateChanged, stateChanged, (const RoomPtr &r, kestrova::ChatRoom::State s), (r, s))
CHAT_MODEL_RELAY(onSecurityEvent, securityEvent, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onSubjectChanged, subjectChanged, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onUndecryptableMessageReceived, undecryptableMessageReceived, (const RoomPtr &r, const MessagePtr &m), (r, m))
CHAT_MODEL_RELAY(onParticipantDeviceAdded, participantDeviceAdded, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onParticipantDeviceRemoved, participantDeviceRemoved, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onParticipantDeviceStateChanged, participantDeviceStateChanged, (const RoomPtr &r, const EventPtr &e, DeviceState s), (r, e, s))
CHAT_MODEL_RELAY(onParticipantDeviceMediaAvailabilityChanged, participantDeviceMediaAvailabilityChanged, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onConferenceJoined, conferenceJoined, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onConferenceLeft, conferenceLeft, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onEphemeralEvent, ephemeralEvent, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onEphemeralMessageTimerStarted, ephemeralMessageTimerStarted, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onEphemeralMessageDeleted, ephemeralMessageDeleted, (const RoomPtr &r, const EventPtr &e), (r, e))
CHAT_MODEL_RELAY(onConferenceAddressGeneration, conferenceAddressGeneration, (const RoomPtr &r), (r))
CHAT_MODEL_RELAY(onParticipantRegistrationSubscriptionRequested, participantRegistrationSubscriptionRequested, (const RoomPtr &r, const Address &a), (r, a))
CHAT_MODEL_RELAY(onParticipantRegistrationUnsubscriptionRequested, participantRegistrationUnsubscriptionRequested, (const RoomPtr &r, const Address &a), (r, a))
CHAT_MODEL_RELAY(onChatMessageShouldBeStored, chatMessageShouldBeStored, (const RoomPtr &r, const MessagePtr &m), (r, m))
CHAT_MODEL_RELAY(onChatMessageParticipantImdnStateChanged, chatMessageParticipantImdnStateChanged, (const RoomPtr &r, const MessagePtr &m, const Imdn &s), (r, m, s))
CHAT_MODEL_RELAY(onChatRoomRead, chatRoomRead, (const RoomPtr &r), (r))
CHAT_MODEL_RELAY(onNewMessageReaction, newMessageReaction, (const RoomPtr &r, const MessagePtr &m, const Reaction &a), (r, m, a))
// clang-format on
#undef CHAT_MODEL_RELAY
