// Chat rooms: identity, state, settings, participants and the messages the user makes in them.
// The history queries are in chat_history.cpp, what travels to the other side in chat_delivery.cpp.
#include "addresses.h"
#include "chat_internal.h"
#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/conference_params.h"
#include "kestrova/participant.h"
#include "kestrova/recorder.h"
#include "kestrova/sim.h"
#include "locked.h"

#include <algorithm>

namespace kestrova {

// The address may be null, as for the user's entry in a room built without arguments, so code that
// walks participants tests it first.
Participant::Participant(std::shared_ptr<const Address> address, bool admin)
    : mAddress(std::move(address)), mAdmin(admin) {
}

std::shared_ptr<const Address> Participant::getAddress() const {
	return mAddress;
}

bool Participant::isAdmin() const {
	// Read without a lock: the flag is changed by atomic exchange in setParticipantAdminStatus.
	return mAdmin;
}

namespace {
// What a room that came from the network is: a basic one-to-one room.
std::shared_ptr<const ConferenceParams> basicRoomParams() {
	auto params = std::make_shared<ConferenceParams>();
	params->enableChat(true);
	params->enableAudio(false);
	params->getChatParams()->deactivateEphemeral();
	return params;
}

bool isHosted(const std::shared_ptr<const ConferenceParams> &params) {
	const auto chat = params->getChatParams();
	// A group counts as hosted whatever its backend; a one-to-one room does so only with the
	// Hosted backend.
	return params->isGroupEnabled() || (chat && chat->getBackend() == ChatParams::Backend::Hosted);
}

using OwnCallback = std::function<void(const std::shared_ptr<ChatRoomListener> &, const std::shared_ptr<ChatRoom> &,
                                       const std::shared_ptr<const EventLog> &)>;
} // namespace

// A room without core or addresses: getCore() and getAccount() give null and the identifier is
// empty.
ChatRoom::ChatRoom() : mParams(basicRoomParams()), mMe(std::make_shared<Participant>(nullptr)) {
}

// The peer of a one-to-one room is also its only participant; without a peer the list is empty. It
// is copied instead of moved because a later argument reads it again and the order in which
// arguments are evaluated is not fixed.
ChatRoom::ChatRoom(std::weak_ptr<Core> core, std::shared_ptr<const Address> local, std::shared_ptr<const Address> peer)
    : ChatRoom(std::move(core), local, peer, nullptr,
               peer ? std::list<std::shared_ptr<const Address>>{peer} : std::list<std::shared_ptr<const Address>>{}) {
}

// Members are initialised in the order the class declares them, not as listed here. mLocal must
// therefore be declared before mMe, and mParams before mMe, mSubject and mEphemeral. The room
// begins in state Created without telling any listener.
ChatRoom::ChatRoom(std::weak_ptr<Core> core, std::shared_ptr<const Address> local, std::shared_ptr<const Address> peer,
                   std::shared_ptr<const ConferenceParams> params,
                   const std::list<std::shared_ptr<const Address>> &participants)
    : mCore(std::move(core)), mLocal(std::move(local)), mPeer(std::move(peer)),
      mParams(params ? params->clone() : basicRoomParams()),
      // The user administers the group rooms they create.
      mMe(std::make_shared<Participant>(mLocal, mParams->isGroupEnabled())), mState(State::Created),
      mSubject(mParams->getSubject()),
      mEphemeral(mParams->getChatParams() && mParams->getChatParams()->ephemeralEnabled()),
      mCreationTime(std::time(nullptr)) {
	for (const auto &address : participants)
		mParticipants.push_back(std::make_shared<Participant>(address));
}

std::shared_ptr<Core> ChatRoom::getCore() const {
	// The core is held weakly, so a room may outlive it; callers test for null.
	return mCore.lock();
}

std::string ChatRoom::getIdentifier() const {
	// Both addresses are needed: the result is the local and the peer URI joined by "~", and a
	// half-known room gets an empty identifier.
	if (!mLocal || !mPeer) return {};
	return mLocal->asStringUriOnly() + "~" + mPeer->asStringUriOnly();
}

std::shared_ptr<const Address> ChatRoom::getLocalAddress() const {
	return mLocal;
}

std::shared_ptr<const Address> ChatRoom::getPeerAddress() const {
	return mPeer;
}

std::shared_ptr<Account> ChatRoom::getAccount() const {
	const auto core = getCore();
	// Looked up at each call from the core's present accounts, so the answer follows accounts
	// being added or removed.
	return core ? detail::accountWithIdentity(core->getAccountList(), mLocal) : nullptr;
}

KESTROVA_LOCKED_GETTER(ChatRoom, ChatRoom::State, getState, mState)
int ChatRoom::getCapabilities() const {
	// Chat switched off means no capabilities at all, so every hasCapability test fails.
	if (!mParams->chatEnabled()) return 0;
	// A basic room is always one-to-one and never reports Encrypted, even if its params ask for
	// end-to-end security.
	if (!isHosted(mParams)) return Basic | OneToOne;
	int capabilities = Conference;
	// A hosted room without group is Conference and OneToOne; with group it is Conference alone.
	// That difference is what isGroup below tests. End-to-end security adds Encrypted to either.
	if (!mParams->isGroupEnabled()) capabilities |= OneToOne;
	if (mParams->getSecurityLevel() == Conference::SecurityLevel::EndToEnd) capabilities |= Encrypted;
	return capabilities;
}

bool ChatRoom::hasCapability(int capability) const {
	// True if any bit of the argument is set, so asking for two capabilities at once means
	// "either", not "both".
	return (getCapabilities() & capability) != 0;
}

bool ChatRoom::isReadOnly() const {
	// Every state but Created counts, so a room on its way out refuses messages and changes as
	// soon as leave() begins.
	return getState() != State::Created;
}

time_t ChatRoom::getLastUpdateTime() const {
	std::lock_guard<std::mutex> guard(mMutex);
	// Takes the event added last, not the one with the latest time. Deleting the newest event can
	// therefore move the result back, and an empty history falls back to the room's creation time.
	return mHistory.empty() ? mCreationTime : mHistory.back()->getCreationTime();
}

std::shared_ptr<const ConferenceParams> ChatRoom::getCurrentParams() const {
	return mParams;
}

KESTROVA_LOCKED_GETTER(ChatRoom, std::shared_ptr<ConferenceInfo>, getConferenceInfo, mConferenceInfo)
KESTROVA_LOCKED_GETTER(ChatRoom, std::string, getSubject, mSubject)
namespace {
// Rooms of several participants whose administrators manage them.
bool isGroup(const ChatRoom &room) {
	return room.hasCapability(ChatRoom::Conference) && !room.hasCapability(ChatRoom::OneToOne);
}
} // namespace

void ChatRoom::setSubject(const std::string &subject) {
	// Silently ignored in basic and one-to-one rooms, for users who are no administrators, in
	// read-only rooms, and when the subject stays the same.
	if (!isGroup(*this) || !mMe->isAdmin() || isReadOnly() || getSubject() == subject) return;
	// The change is made and reported on this side first, then passed on. applySubject compares
	// again under its own lock, as the subject may have changed since the check above.
	ChatRoomAccess::applySubject(shared_from_this(), subject);
	Core::Chat::subjectTo(shared_from_this(), subject);
}

KESTROVA_LOCKED_GETTER(ChatRoom, bool, getMuted, mMuted)
void ChatRoom::setMuted(bool muted) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mMuted = muted;
	}
	// Called with the lock released, so that whatever it triggers can read the room.
	Core::Chat::roomChanged(shared_from_this());
}
KESTROVA_LOCKED_GETTER(ChatRoom, bool, ephemeralEnabled, mEphemeral)
KESTROVA_LOCKED_GETTER(ChatRoom, long, getEphemeralLifetime, mEphemeralLifetime)
KESTROVA_LOCKED_GETTER(ChatRoom, long, getEphemeralNotReadLifetime, mEphemeralNotReadLifetime)
namespace {
// Shared by the user's own switches below and by events from the network, so both reach the same
// listener method.
const OwnCallback EphemeralCallback = [](const auto &listener, const auto &room, const auto &event) {
	listener->onEphemeralEvent(room, event);
};
} // namespace

void ChatRoom::activateEphemeral(unsigned long lifetime, unsigned long notReadLifetime) {
	bool wasOn = false;
	long previous = 0;
	{
		// The old values are read and the new ones written under one lock, so two calls at once
		// cannot both see the setting as off and both report Enabled.
		std::lock_guard<std::mutex> guard(mMutex);
		wasOn = mEphemeral;
		previous = mEphemeralLifetime;
		mEphemeral = true;
		mEphemeralLifetime = long(lifetime);
		mEphemeralNotReadLifetime = long(notReadLifetime);
	}
	EventLog::Details details;
	details.ephemeralLifetime = long(lifetime);
	// From off to 60 gives an Enabled event; from 60 to 3600 a LifetimeChanged event. Calling
	// again with 60 gives none, even if the not-read lifetime differs, though that new value is
	// stored.
	if (!wasOn)
		ChatRoomAccess::addEvent(shared_from_this(), EventLog::Type::ConferenceEphemeralMessageEnabled, details,
		                         EphemeralCallback);
	else if (previous != long(lifetime))
		ChatRoomAccess::addEvent(shared_from_this(), EventLog::Type::ConferenceEphemeralMessageLifetimeChanged, details,
		                         EphemeralCallback);
}

void ChatRoom::deactivateEphemeral() {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// No event when it was already off. The lifetimes are kept, and messages already sent keep
		// theirs, since send() copied them.
		if (!mEphemeral) return;
		mEphemeral = false;
	}
	ChatRoomAccess::addEvent(shared_from_this(), EventLog::Type::ConferenceEphemeralMessageDisabled, {},
	                         EphemeralCallback);
}

// Participants ------------------------------------------------------------------------------

std::shared_ptr<Participant> ChatRoom::getMe() const {
	// The user's own entry, kept apart from getParticipants(); only setParticipantAdminStatus and
	// setMeAdmin change its admin flag.
	return mMe;
}

KESTROVA_LOCKED_GETTER(ChatRoom, std::list<std::shared_ptr<Participant>>, getParticipants, mParticipants)
void ChatRoom::addParticipant(const std::shared_ptr<const Address> &address) {
	// The plain form: no check of rights or duplicates, no event and no listener. addParticipants
	// is the one that does all that for the user.
	std::lock_guard<std::mutex> guard(mMutex);
	mParticipants.push_back(std::make_shared<Participant>(address));
}

bool ChatRoom::addParticipants(const std::list<std::shared_ptr<Address>> &addresses) {
	if (!isGroup(*this) || !mMe->isAdmin() || isReadOnly()) return false;
	// One null address refuses the whole list before anybody is added, so a false result means the
	// room is unchanged.
	if (std::any_of(addresses.begin(), addresses.end(), [](const auto &address) { return !address; })) return false;
	const auto self = shared_from_this();
	for (const auto &address : addresses) {
		// Looked up anew for each address, so one that is given twice joins once. People already
		// in the room are skipped and the result is still true.
		if (ChatRoomAccess::participantAt(self, address)) continue;
		const auto bare = detail::bareAddress(address);
		{
			// Locked only for the insertion: participantAt above and addEvent below take the
			// room's lock themselves.
			std::lock_guard<std::mutex> guard(mMutex);
			mParticipants.push_back(std::make_shared<Participant>(bare));
		}
		EventLog::Details details;
		details.participant = bare;
		ChatRoomAccess::addEvent(self, EventLog::Type::ConferenceParticipantAdded, details,
		                         [](const auto &listener, const auto &room, const auto &event) {
			                         listener->onParticipantAdded(room, event);
		                         });
	}
	return true;
}

void ChatRoom::removeParticipant(const std::shared_ptr<Participant> &participant) {
	if (!participant || !isGroup(*this) || !mMe->isAdmin() || isReadOnly()) return;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// Compares pointers, not addresses, so the participant must be an object obtained from
		// this room; an equal one made elsewhere is not found.
		const auto it = std::find(mParticipants.begin(), mParticipants.end(), participant);
		// Somebody already removed ends here, so each removal is recorded and reported once.
		if (it == mParticipants.end()) return;
		mParticipants.erase(it);
	}
	EventLog::Details details;
	details.participant = participant->getAddress();
	ChatRoomAccess::addEvent(
	    shared_from_this(), EventLog::Type::ConferenceParticipantRemoved, details,
	    [](const auto &listener, const auto &room, const auto &event) { listener->onParticipantRemoved(room, event); });
}

void ChatRoom::removeParticipants(const std::list<std::shared_ptr<Participant>> &participants) {
	for (const auto &participant : participants)
		removeParticipant(participant);
}

void ChatRoom::setParticipantAdminStatus(const std::shared_ptr<Participant> &participant, bool admin) {
	if (!participant || !isGroup(*this) || !mMe->isAdmin() || isReadOnly()) return;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// The user's own entry is accepted although it is not in the list. Users can thus give up
		// their own rights, after which the check at the top turns down further changes.
		if (participant != mMe &&
		    std::find(mParticipants.begin(), mParticipants.end(), participant) == mParticipants.end())
			return;
	}
	// Sets the flag and fetches the old value in one step. If nothing changed there is no event,
	// and of two equal calls at the same time only one reports.
	if (participant->mAdmin.exchange(admin) == admin) return;
	EventLog::Details details;
	details.participant = participant->getAddress();
	ChatRoomAccess::addEvent(shared_from_this(),
	                         admin ? EventLog::Type::ConferenceParticipantSetAdmin
	                               : EventLog::Type::ConferenceParticipantUnsetAdmin,
	                         details, [](const auto &listener, const auto &room, const auto &event) {
		                         listener->onParticipantAdminStatusChanged(room, event);
	                         });
}

// Reading ------------------------------------------------------------------------------------

int ChatRoom::getUnreadMessagesCount() const {
	int unread = 0;
	// Counts over a copy of the history, so the room is not locked while each message takes its
	// own lock.
	for (const auto &event : ChatRoomAccess::history(shared_from_this())) {
		const auto message = event->getChatMessage();
		if (message && !message->isOutgoing() && !message->isRead()) ++unread;
	}
	return unread;
}

void ChatRoom::markAsRead() {
	// The copy matters here: reading calls listeners, and one that deletes a message must not
	// disturb the loop. Outgoing and already read messages return early by themselves.
	for (const auto &event : ChatRoomAccess::history(shared_from_this()))
		if (const auto message = event->getChatMessage()) message->markAsRead();
	const auto self = shared_from_this();
	// Reported even if nothing was unread, after all messages are marked, so a listener asking for
	// the unread count sees the result.
	notifyListeners(self, [](const auto &listener, const auto &room) { listener->onChatRoomRead(room); });
	if (auto core = getCore()) core->notifyChatRoomRead(self);
}

// Messages of the user ------------------------------------------------------------------------

std::shared_ptr<ChatMessage> ChatRoom::createEmptyMessage() {
	// The message is Idle and unknown to the history until its send() is called; dropping it
	// leaves no trace in the room.
	return ChatMessageAccess::create(shared_from_this());
}

std::shared_ptr<ChatMessage> ChatRoom::createMessageFromUtf8(const std::string &text) {
	auto message = createEmptyMessage();
	// Works because the new message is still Idle; addUtf8TextContent ignores text after sending.
	message->addUtf8TextContent(text);
	return message;
}

std::shared_ptr<ChatMessage> ChatRoom::createReplyMessage(const std::shared_ptr<ChatMessage> &message) {
	if (!message) return nullptr;
	auto reply = createEmptyMessage();
	// Written without the message's lock, as nobody else has the reply yet. The original is
	// remembered by identifier only, so a reply to a message of another room is made, but its
	// getReplyMessage() finds nothing here.
	reply->mReplyId = message->getMessageId();
	return reply;
}

std::shared_ptr<ChatMessage> ChatRoom::createReplacesMessage(const std::shared_ptr<ChatMessage> &message) {
	// Only the user's own sent words of this room are theirs to edit (isEditable: outgoing, sent,
	// not retracted, with text).
	if (!message || message->getChatRoom().get() != this || !message->isEditable()) return nullptr;
	auto replacing = createEmptyMessage();
	// This identifier marks the message as an edit: send() then adds no history event and does not
	// make it ephemeral. It starts without content, and the caller adds the new text.
	replacing->mReplacesId = message->getMessageId();
	return replacing;
}

std::shared_ptr<ChatMessage> ChatRoom::createForwardMessage(const std::shared_ptr<ChatMessage> &message) {
	if (!message) return nullptr;
	auto forward = createEmptyMessage();
	// isForward() is the reliable test: the flag is set even when the sender is unknown and the
	// forward info stays empty.
	forward->mForward = true;
	const auto from = message->getFromAddress();
	// Names the sender of the message at hand. Forwarding a forward thus gives the last forwarder,
	// not the first author.
	forward->mForwardInfo = from ? from->asStringUriOnly() : std::string();
	for (const auto &content : message->getContents())
		if (content) forward->mContents.push_back(content->clone());
	return forward;
}

std::shared_ptr<ChatMessage> ChatRoom::createVoiceRecordingMessage(const std::shared_ptr<Recorder> &recorder) {
	// A recorder without a file has nothing to send; the caller gets null instead of an empty
	// message.
	if (!recorder || recorder->getFile().empty()) return nullptr;
	auto message = createEmptyMessage();
	message->addFileContent(Content::createVoiceRecording(recorder->getFile(), recorder->getDuration()));
	return message;
}

void ChatRoom::composeTextMessage() {
	Core::Chat::composeTo(shared_from_this());
}

void ChatRoom::deleteMessage(const std::shared_ptr<ChatMessage> &message) {
	// A message that was never sent, is an edit, or was already deleted has no event, and the call
	// does nothing.
	const auto event = message ? message->getEventLog() : nullptr;
	if (!event || message->getChatRoom().get() != this) return;
	ChatRoomAccess::removeEvent(shared_from_this(), event);
}

void ChatRoom::retractMessage(const std::shared_ptr<ChatMessage> &message) {
	// A message whose room is gone gives a null pointer here and is refused like one from another
	// room.
	if (!message || message->getChatRoom().get() != this || !message->isRetractable()) return;
	const auto author = message->getFromAddress();
	// The author is the message's own sender, which is what bySender demands on both sides. This
	// side is marked first, so a second call already fails isRetractable().
	ChatMessageAccess::applyRetraction(message, author);
	Core::Chat::toOtherSide(message,
	                        [author](const auto &theirs) { ChatMessageAccess::applyRetraction(theirs, author); });
}

void ChatRoom::deleteHistory() {
	std::vector<std::shared_ptr<EventLog>> removed;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// The swap empties the history in one step, and the events live on in the local list. The
		// messages are unlinked only after the lock is released, because a room's lock must not be
		// held when a message's is taken.
		removed.swap(mHistory);
	}
	for (const auto &event : removed)
		if (const auto message = event->getChatMessage()) ChatMessageAccess::setEvent(message, nullptr);
	// One notice for the whole history, in place of an eventRemoved for each entry as removeEvent
	// gives.
	Core::Chat::historyCleared(shared_from_this());
}

void ChatRoom::leave() {
	// Only groups can be left, and only once: after the first call the state is no longer Created.
	if (!isGroup(*this) || getState() != State::Created) return;
	const auto self = shared_from_this();
	// Both steps are reported, so listeners see TerminationPending before Terminated, though
	// nothing is waited for in between.
	ChatRoomAccess::setState(self, State::TerminationPending);
	ChatRoomAccess::setState(self, State::Terminated);
	// The closing event comes after the room has become read-only; addEvent does not check for
	// that, so the history still records the leaving.
	ChatRoomAccess::addEvent(
	    self, EventLog::Type::ConferenceTerminated, {},
	    [](const auto &listener, const auto &room, const auto &event) { listener->onConferenceLeft(room, event); });
}

// Library side ----------------------------------------------------------------------------------

std::shared_ptr<EventLog> ChatRoomAccess::addEvent(const std::shared_ptr<ChatRoom> &room, EventLog::Type type,
                                                   EventLog::Details details, OwnCallback own) {
	// The event is stamped with the current time and appended, which keeps the history in the
	// order of arrival that getLastUpdateTime relies on.
	auto event = std::make_shared<EventLog>(type, std::time(nullptr), std::move(details));
	{
		std::lock_guard<std::mutex> guard(room->mMutex);
		room->mHistory.push_back(event);
	}
	// Runs after the event is in the history and before any listener of the room, and outside the
	// lock.
	Core::Chat::eventAdded(room, event);
	// Chat messages are told to listeners by their own callback only, such as
	// onChatMessageSending; onNewEvent is for all other kinds.
	const bool notice = type != EventLog::Type::ConferenceChatMessage;
	if (own || notice) {
		notifyListeners(room, [event, own, notice](const auto &listener, const auto &current) {
			// The specific callback comes before the general one for each listener. An empty own,
			// as addNetworkEvent passes for types without one, is skipped.
			if (own) own(listener, current, event);
			if (notice) listener->onNewEvent(current, event);
		});
	}
	return event;
}

void ChatRoomAccess::applySubject(const std::shared_ptr<ChatRoom> &room, const std::string &subject) {
	{
		std::lock_guard<std::mutex> guard(room->mMutex);
		// An unchanged subject adds no event. Rights are not checked here but in setSubject, so
		// this also serves a change that was decided elsewhere.
		if (room->mSubject == subject) return;
		room->mSubject = subject;
	}
	EventLog::Details details;
	details.subject = subject;
	ChatRoomAccess::addEvent(room, EventLog::Type::ConferenceSubjectChanged, details,
	                         [](const auto &listener, const auto &current, const auto &event) {
		                         listener->onSubjectChanged(current, event);
	                         });
}

void ChatRoomAccess::setState(const std::shared_ptr<ChatRoom> &room, ChatRoom::State state) {
	{
		std::lock_guard<std::mutex> guard(room->mMutex);
		room->mState = state;
	}
	// The room's own listeners hear first, then the core's. The lock is free by then, so either
	// may call getState().
	notifyListeners(room,
	                [state](const auto &listener, const auto &current) { listener->onStateChanged(current, state); });
	if (const auto core = room->getCore()) {
		core->notify([room, state](const auto &listener, const auto &current) {
			listener->onChatRoomStateChanged(current, room, state);
		});
	}
}

bool ChatRoomAccess::removeEvent(const std::shared_ptr<ChatRoom> &room, const std::shared_ptr<EventLog> &event) {
	{
		std::lock_guard<std::mutex> guard(room->mMutex);
		auto &history = room->mHistory;
		const auto it = std::find(history.begin(), history.end(), event);
		// False when the event is not in this room or was already taken out; then nothing is
		// unlinked or reported, so removing twice is harmless.
		if (it == history.end()) return false;
		history.erase(it);
	}
	// Unlinking also clears the message's deadline, so a deleted ephemeral message does not expire
	// later.
	if (const auto message = event->getChatMessage()) ChatMessageAccess::setEvent(message, nullptr);
	Core::Chat::eventRemoved(room, event);
	return true;
}

std::vector<std::shared_ptr<EventLog>> ChatRoomAccess::history(const std::shared_ptr<const ChatRoom> &room) {
	std::lock_guard<std::mutex> guard(room->mMutex);
	// Returns a copy of the list, not of the events. Callers can loop without the lock while
	// others add or remove entries, but do not see those changes.
	return room->mHistory;
}

std::shared_ptr<ChatMessage> ChatRoomAccess::findMessage(const std::shared_ptr<ChatRoom> &room, const std::string &id) {
	// An empty identifier is what a message that is no reply carries, so it must find nothing,
	// even if some message had an empty one.
	if (!room || id.empty()) return nullptr;
	for (const auto &event : history(room)) {
		const auto message = event->getChatMessage();
		if (message && message->getMessageId() == id) return message;
	}
	return nullptr;
}

void ChatRoomAccess::setConferenceInfo(const std::shared_ptr<ChatRoom> &room,
                                       const std::shared_ptr<ConferenceInfo> &info) {
	std::lock_guard<std::mutex> guard(room->mMutex);
	room->mConferenceInfo = info;
}

void ChatRoomAccess::setCreationTime(const std::shared_ptr<ChatRoom> &room, time_t time) {
	std::lock_guard<std::mutex> guard(room->mMutex);
	// Shows through getLastUpdateTime only while the history is empty; after that the last event
	// decides.
	room->mCreationTime = time;
}

bool ChatRoomAccess::hosted(const std::shared_ptr<const ChatRoom> &room) {
	return isHosted(room->mParams);
}

void ChatRoomAccess::setMeAdmin(const std::shared_ptr<ChatRoom> &room, bool admin) {
	// Changes the flag alone, with no event and no check of rights, unlike
	// setParticipantAdminStatus.
	room->mMe->mAdmin = admin;
}

std::shared_ptr<Participant> ChatRoomAccess::participantAt(const std::shared_ptr<const ChatRoom> &room,
                                                           const std::shared_ptr<const Address> &address) {
	if (!address) return nullptr;
	// Searches the participant list, which does not include getMe(). Takes the room's lock inside
	// getParticipants, so it must not be called with that lock held.
	for (const auto &participant : room->getParticipants())
		if (participant->getAddress() && participant->getAddress()->weakEqual(address)) return participant;
	return nullptr;
}

// Test side ------------------------------------------------------------------------------------

namespace {
// The room keeps the event and reports it (in the room's core's thread).
std::shared_ptr<EventLog> addNetworkEvent(const std::shared_ptr<ChatRoom> &room, EventLog::Type type,
                                          EventLog::Details details) {
	using Type = EventLog::Type;
	// Stays empty for types without a callback of their own; listeners then get onNewEvent alone.
	// The function only records and reports: it does not itself change the participants, subject
	// or ephemeral settings the event speaks of.
	OwnCallback own;
	switch (type) {
	case Type::ConferenceParticipantAdded:
		own = [](const auto &listener, const auto &current, const auto &event) {
			listener->onParticipantAdded(current, event);
		};
		break;
	case Type::ConferenceParticipantRemoved:
		own = [](const auto &listener, const auto &current, const auto &event) {
			listener->onParticipantRemoved(current, event);
		};
		break;
	case Type::ConferenceParticipantSetAdmin:
	case Type::ConferenceParticipantUnsetAdmin:
		// Granting and withdrawing share one callback; the listener tells them apart by the
		// event's type.
		own = [](const auto &listener, const auto &current, const auto &event) {
			listener->onParticipantAdminStatusChanged(current, event);
		};
		break;
	case Type::ConferenceSubjectChanged:
		own = [](const auto &listener, const auto &current, const auto &event) {
			listener->onSubjectChanged(current, event);
		};
		break;
	case Type::ConferenceSecurityEvent:
		own = [](const auto &listener, const auto &current, const auto &event) {
			listener->onSecurityEvent(current, event);
		};
		break;
	case Type::ConferenceEphemeralMessageLifetimeChanged:
	case Type::ConferenceEphemeralMessageEnabled:
	case Type::ConferenceEphemeralMessageDisabled:
		own = EphemeralCallback;
		break;
	default:
		break;
	}
	return ChatRoomAccess::addEvent(room, type, std::move(details), own);
}
} // namespace

std::shared_ptr<EventLog> sim::addChatRoomEvent(const std::shared_ptr<ChatRoom> &room, EventLog::Type type,
                                                EventLog::Details details) {
	// Message events are refused because they need a message linked back to them, which send()
	// takes care of and this path does not.
	if (!room || type == EventLog::Type::ConferenceChatMessage) return nullptr;
	// The event comes from the network: the room takes it in its core's thread.
	const auto core = room->getCore();
	// Without a core there is no thread to hand over to, so the event is added in the caller's.
	if (!core) return addNetworkEvent(room, type, std::move(details));
	std::shared_ptr<EventLog> added;
	// The lambda uses this call's local variables by reference and fills in the result, so it must
	// have run before fromNetwork returns. Making that call asynchronous would leave it with
	// dangling references.
	core->fromNetwork([&] { added = addNetworkEvent(room, type, std::move(details)); }, true);
	return added;
}

} // namespace kestrova
