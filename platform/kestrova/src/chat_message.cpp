// Chat messages, their reactions and delivery reports, and history events.
#include "addresses.h"
#include "chat_internal.h"
#include "kestrova/address.h"
#include "kestrova/call.h"
#include "kestrova/logging.h"
#include "kestrova/participant.h"
#include "kestrova/sim.h"
#include "locked.h"
#include "sim_chat.h"
#include "sim_state.h"

#include <algorithm>

namespace kestrova {

// Delegates with empty Details, so getters such as getChatMessage and getCallLog return null on an
// event made this way.
EventLog::EventLog(Type type, time_t creationTime) : EventLog(type, creationTime, Details()) {
}

// The details are moved in and no method here changes them afterwards, which is why the getters
// read them without a lock. Which fields carry a value depends on who filled the Details; the
// others keep their defaults.
EventLog::EventLog(Type type, time_t creationTime, Details details)
    : mType(type), mCreationTime(creationTime), mDetails(std::move(details)) {
}

EventLog::Type EventLog::getType() const {
	return mType;
}

time_t EventLog::getCreationTime() const {
	return mCreationTime;
}

std::shared_ptr<ChatMessage> EventLog::getChatMessage() const {
	return mDetails.message;
}

std::shared_ptr<CallLog> EventLog::getCallLog() const {
	return mDetails.callLog;
}

std::string EventLog::getCallId() const {
	// A call log, when present, wins over the separately stored callId, so an event made with both
	// reports the log's identifier.
	return mDetails.callLog ? mDetails.callLog->getCallId() : mDetails.callId;
}

std::shared_ptr<const Address> EventLog::getSecurityEventFaultyDeviceAddress() const {
	return mDetails.faultyDevice;
}

std::shared_ptr<const Address> EventLog::getParticipantAddress() const {
	return mDetails.participant;
}

std::string EventLog::getSubject() const {
	return mDetails.subject;
}

long EventLog::getEphemeralMessageLifetime() const {
	return mDetails.ephemeralLifetime;
}

EventLog::SecurityEventType EventLog::getSecurityEventType() const {
	return mDetails.security;
}

// The defaults suit a message that has come in: state Delivered, and unread unless outgoing, since
// users have by definition seen their own words. ChatMessageAccess::create puts a message being
// written back to Idle. The room is held weakly, so a message does not keep its room alive.
ChatMessage::ChatMessage(std::weak_ptr<ChatRoom> room, std::string messageId, std::shared_ptr<const Address> from,
                         std::shared_ptr<const Address> to, bool outgoing, std::list<std::shared_ptr<Content>> contents)
    : mRoom(std::move(room)), mMessageId(std::move(messageId)), mFrom(std::move(from)), mTo(std::move(to)),
      mOutgoing(outgoing), mContents(std::move(contents)), mTime(std::time(nullptr)), mRead(outgoing),
      mState(State::Delivered) {
}

std::shared_ptr<ChatRoom> ChatMessage::getChatRoom() const {
	// Null once the room is gone. Callers must test the result, and should keep the returned
	// pointer for as long as they use the room.
	return mRoom.lock();
}

std::shared_ptr<Core> ChatMessage::getCore() const {
	const auto room = getChatRoom();
	return room ? room->getCore() : nullptr;
}

std::string ChatMessage::getMessageId() const {
	return mMessageId;
}

std::shared_ptr<const Address> ChatMessage::getFromAddress() const {
	return mFrom;
}

std::shared_ptr<const Address> ChatMessage::getToAddress() const {
	return mTo;
}

std::shared_ptr<const Address> ChatMessage::getLocalAddress() const {
	// The user's own side of the exchange: the sender of an outgoing message, the recipient of an
	// incoming one. Reactions and read reports are signed with this address.
	return mOutgoing ? mFrom : mTo;
}

std::shared_ptr<const Address> ChatMessage::getPeerAddress() const {
	const auto room = getChatRoom();
	// The room's peer comes first because in a group it names the room, while from and to name
	// single people. The message's own addresses serve only when the room is gone or has no peer.
	if (room && room->getPeerAddress()) return room->getPeerAddress();
	return mOutgoing ? mTo : mFrom;
}

bool ChatMessage::isOutgoing() const {
	return mOutgoing;
}

KESTROVA_LOCKED_GETTER(ChatMessage, time_t, getTime, mTime)
KESTROVA_LOCKED_GETTER(ChatMessage, std::list<std::shared_ptr<Content>>, getContents, mContents)
void ChatMessage::addFileContent(const std::shared_ptr<Content> &content) {
	std::lock_guard<std::mutex> guard(mMutex);
	// Contents can be added only while the message is Idle. Once send() has moved it on, a late
	// addition is dropped silently, as is a null content.
	if (content && mState == State::Idle) mContents.push_back(content);
}

void ChatMessage::addUtf8TextContent(const std::string &text) {
	// Goes through addFileContent, so the same Idle rule and lock apply to text. The lock must not
	// be taken here as well, since std::mutex is not recursive.
	addFileContent(Content::createText(text));
}

std::string ChatMessage::getUtf8Text() const {
	std::string text;
	// Joins the text parts in order with nothing between them: parts "ab" and "cd" give "abcd". A
	// message without text gives an empty string.
	for (const auto &content : getContents())
		if (content && content->isText()) text += content->getUtf8Text();
	return text;
}

bool ChatMessage::hasTextContent() const {
	// Works on a copy of the list, so the mutex is not held while the contents are asked about
	// themselves.
	const auto contents = getContents();
	return std::any_of(contents.begin(), contents.end(),
	                   [](const auto &content) { return content && content->isText(); });
}

bool ChatMessage::hasFileContent() const {
	const auto contents = getContents();
	return std::any_of(contents.begin(), contents.end(),
	                   [](const auto &content) { return content && (content->isFile() || content->isFileTransfer()); });
}

KESTROVA_LOCKED_GETTER(ChatMessage, ChatMessage::State, getState, mState)
KESTROVA_LOCKED_GETTER(ChatMessage, bool, isRead, mRead)
void ChatMessage::markAsRead() {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// Outgoing and already read messages stop here, so listeners and the sender hear of a
		// reading once, however often the room is marked as read.
		if (mOutgoing || mRead) return;
		mRead = true;
	}
	// The lock is released by now. setState and startCountdown both take it again and call
	// listeners, and would deadlock if it were still held.
	const auto self = shared_from_this();
	ChatMessageAccess::setState(self, State::Displayed);
	ChatMessageAccess::startCountdown(self);
	const auto me = getLocalAddress();
	// The sender's copy gets a Displayed report in the name of this side's address; applyImdn
	// works out there whether the whole message counts as displayed.
	Core::Chat::toOtherSide(self,
	                        [me](const auto &theirs) { ChatMessageAccess::applyImdn(theirs, me, State::Displayed); });
}

void ChatMessage::send() {
	const auto room = getChatRoom();
	const auto core = room ? room->getCore() : nullptr;
	// Only an Idle message can be sent. Every path below leaves Idle, so a second send() does
	// nothing, even after a refusal by a read-only room.
	if (!core || getState() != State::Idle) return;
	const auto self = shared_from_this();
	if (room->isReadOnly()) {
		ChatMessageAccess::setState(self, State::NotDelivered);
		return;
	}
	{
		// Holds the message's lock while the room's getters are called. applyImdn nests in the
		// same order, message first and then room, so code holding a room's lock must not lock a
		// message.
		std::lock_guard<std::mutex> guard(mMutex);
		mTime = std::time(nullptr);
		// The room's ephemeral settings are copied at the moment of sending. Changing them later
		// leaves this message's lifetime alone. An edit is not ephemeral itself.
		mEphemeral = mReplacesId.empty() && room->ephemeralEnabled();
		if (mEphemeral) mEphemeralLifetime = room->getEphemeralLifetime();
	}
	// An edit changes the message it replaces and has no place of its own in the history.
	if (mReplacesId.empty()) {
		EventLog::Details details;
		details.message = self;
		const auto event = ChatRoomAccess::addEvent(room, EventLog::Type::ConferenceChatMessage, details,
		                                            [](const auto &listener, const auto &current, const auto &event) {
			                                            listener->onChatMessageSending(current, event);
		                                            });
		// The event must be linked before the message is transmitted: startCountdown ignores a
		// message without an event, so an early Displayed report would otherwise start no timer.
		ChatMessageAccess::setEvent(self, event);
	}
	ChatMessageAccess::setState(self, State::InProgress);
	// Transmission is posted to the core instead of run here, and the lambda holds the message
	// itself, so it survives even if the caller drops it at once.
	core->postWithCore([self](const std::shared_ptr<Core> &core) { Core::Chat::transmit(core, self); });
}

std::shared_ptr<EventLog> ChatMessage::getEventLog() const {
	std::lock_guard<std::mutex> guard(mMutex);
	// The event owns the message through its details, so the message refers back only weakly; two
	// strong pointers would keep both alive for good. Null before sending, for an edit, and after
	// removal from the history.
	return mEvent.lock();
}

std::list<std::shared_ptr<ParticipantImdnState>> ChatMessage::getParticipantsByImdnState(State state) const {
	std::lock_guard<std::mutex> guard(mMutex);
	std::list<std::shared_ptr<ParticipantImdnState>> states;
	// Matches the exact state, not "at least": a participant who has reached Displayed is no
	// longer listed under DeliveredToUser.
	for (const auto &[uri, imdn] : mImdn)
		if (imdn->getState() == state) states.push_back(imdn);
	return states;
}

std::shared_ptr<ChatMessageReaction> ChatMessage::createReaction(const std::string &utf8Reaction) {
	// The reaction only exists as an object until its own send() is called. It points weakly at
	// the message, so keeping a reaction does not keep the message.
	auto reaction = std::make_shared<ChatMessageReaction>(utf8Reaction, getLocalAddress());
	reaction->mMessage = weak_from_this();
	return reaction;
}

std::shared_ptr<const ChatMessageReaction> ChatMessage::getOwnReaction() const {
	const auto me = getLocalAddress();
	std::lock_guard<std::mutex> guard(mMutex);
	for (const auto &reaction : mReactions)
		if (me && me->weakEqual(reaction->getFromAddress())) return reaction;
	return nullptr;
}

KESTROVA_LOCKED_GETTER(ChatMessage, std::list<std::shared_ptr<const ChatMessageReaction>>, getReactions, mReactions)
KESTROVA_LOCKED_GETTER(ChatMessage, bool, isEphemeral, mEphemeral)
KESTROVA_LOCKED_GETTER(ChatMessage, long, getEphemeralLifetime, mEphemeralLifetime)
KESTROVA_LOCKED_GETTER(ChatMessage, time_t, getEphemeralExpireTime, mEphemeralExpireTime)
bool ChatMessage::isRetractable() const {
	std::lock_guard<std::mutex> guard(mMutex);
	// Idle and NotDelivered are excluded because nothing has reached anybody yet. An edit message
	// cannot be retracted either; that is done to the message it replaces.
	return mOutgoing && !mRetracted && mReplacesId.empty() && mState != State::Idle && mState != State::NotDelivered;
}

KESTROVA_LOCKED_GETTER(ChatMessage, bool, isRetracted, mRetracted)
void ChatMessage::retract() {
	std::lock_guard<std::mutex> guard(mMutex);
	mRetracted = true;
}

bool ChatMessage::isEditable() const {
	// The two checks lock one after the other, so this must be called without holding mMutex.
	return isRetractable() && hasTextContent();
}

KESTROVA_LOCKED_GETTER(ChatMessage, bool, isEdited, mEdited)
bool ChatMessage::isReply() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return !mReplyId.empty();
}

KESTROVA_LOCKED_GETTER(ChatMessage, std::string, getReplyMessageId, mReplyId)
std::shared_ptr<ChatMessage> ChatMessage::getReplyMessage() const {
	// Only the identifier is stored, and the lookup runs at each call. The result is null when
	// this is no reply, when the room is gone, or when the original is not in this room's history.
	return ChatRoomAccess::findMessage(getChatRoom(), getReplyMessageId());
}

KESTROVA_LOCKED_GETTER(ChatMessage, bool, isForward, mForward)
KESTROVA_LOCKED_GETTER(ChatMessage, std::string, getForwardInfo, mForwardInfo)
ChatMessageReaction::ChatMessageReaction(std::string body, std::shared_ptr<const Address> from)
    : mBody(std::move(body)), mFrom(std::move(from)) {
}

std::string ChatMessageReaction::getBody() const {
	return mBody;
}

std::shared_ptr<const Address> ChatMessageReaction::getFromAddress() const {
	return mFrom;
}

void ChatMessageReaction::send() {
	const auto message = mMessage.lock();
	// Without its message the reaction has nowhere to go, so sending is silently dropped.
	if (!message) return;
	// Both sides share this constant copy, so the object the caller holds stays out of the
	// messages' lists. The copy carries no link to a message, because applyReaction is handed the
	// message directly.
	const auto sent = std::make_shared<const ChatMessageReaction>(mBody, mFrom);
	// False: the user's own reaction is reported to the message's listeners alone. The other side
	// passes true, so its room and core listeners hear of it too.
	ChatMessageAccess::applyReaction(message, sent, false);
	Core::Chat::toOtherSide(message,
	                        [sent](const auto &theirs) { ChatMessageAccess::applyReaction(theirs, sent, true); });
}

// Never changed after construction. applyImdn puts a new object in the map for each step, so one
// already handed to a listener keeps the state it reported.
ParticipantImdnState::ParticipantImdnState(std::shared_ptr<Participant> participant, ChatMessage::State state,
                                           time_t changeTime)
    : mParticipant(std::move(participant)), mState(state), mChangeTime(changeTime) {
}

std::shared_ptr<Participant> ParticipantImdnState::getParticipant() const {
	return mParticipant;
}

ChatMessage::State ParticipantImdnState::getState() const {
	return mState;
}

time_t ParticipantImdnState::getStateChangeTime() const {
	return mChangeTime;
}

Buffer::Buffer(std::string content) : mContent(std::move(content)) {
}

const std::string &Buffer::getContent() const {
	// A reference into the buffer, valid only while the buffer lives.
	return mContent;
}

size_t Buffer::getSize() const {
	return mContent.size();
}

// Library side ----------------------------------------------------------------------------------

namespace {
// How far a delivery report went; 0 for states that are no report.
int reportRank(ChatMessage::State state) {
	// Reports are compared by this rank and not by the enumerators' values, whose order then does
	// not matter.
	switch (state) {
	case ChatMessage::State::Delivered:
		return 1;
	case ChatMessage::State::DeliveredToUser:
		return 2;
	case ChatMessage::State::Displayed:
		return 3;
	default:
		// Idle, InProgress and NotDelivered end up here, so a first Delivered report moves such a
		// message forward.
		return 0;
	}
}
} // namespace

std::shared_ptr<ChatMessage> ChatMessageAccess::create(const std::shared_ptr<ChatRoom> &room) {
	// Made as outgoing from the room's local address to its peer, with a fresh identifier that
	// later replies and edits refer to. It joins the history only when sent.
	auto message = std::make_shared<ChatMessage>(room, sim::detail::uniqueId("msg-"), room->getLocalAddress(),
	                                             room->getPeerAddress(), true, std::list<std::shared_ptr<Content>>());
	// The constructor leaves Delivered; without Idle here the message would accept no content and
	// send() would return at once.
	message->mState = ChatMessage::State::Idle;
	return message;
}

void ChatMessageAccess::setState(const std::shared_ptr<ChatMessage> &message, ChatMessage::State state) {
	{
		// The lock covers the assignment only. Listeners run after it is released, because they
		// may call getState() or other methods that take the same mutex.
		std::lock_guard<std::mutex> guard(message->mMutex);
		message->mState = state;
	}
	notifyListeners(
	    message, [state](const auto &listener, const auto &current) { listener->onMsgStateChanged(current, state); });
}

void ChatMessageAccess::setEvent(const std::shared_ptr<ChatMessage> &message, const std::shared_ptr<EventLog> &event) {
	// Called with an event when the message enters the history and with null when it leaves; the
	// link and the countdown change under one lock.
	std::lock_guard<std::mutex> guard(message->mMutex);
	message->mEvent = event;
	// A message out of the history has no countdown any more.
	if (!event) message->mEphemeralDeadlineMs = 0;
}

void ChatMessageAccess::startCountdown(const std::shared_ptr<ChatMessage> &message) {
	{
		std::lock_guard<std::mutex> guard(message->mMutex);
		// A non-zero expiry time marks a countdown that is already running, so a second Displayed
		// does not extend it. A message outside the history gets none.
		if (!message->mEphemeral || message->mEphemeralExpireTime != 0 || message->mEvent.expired()) return;
		// The expiry time is in seconds for display, while the deadline set below is in
		// milliseconds.
		message->mEphemeralExpireTime = std::time(nullptr) + message->mEphemeralLifetime;
	}
	// A lifetime of 60 gives a deadline 60000 ms from now. It overwrites the not-read deadline
	// that received() may have set, so once read the message follows its own lifetime.
	setDeadline(message, sim::detail::nowMs() + message->getEphemeralLifetime() * 1000LL);
	notifyListeners(
	    message, [](const auto &listener, const auto &current) { listener->onEphemeralMessageTimerStarted(current); });
	const auto room = message->getChatRoom();
	if (!room) return;
	notifyListeners(room, [event = message->getEventLog()](const auto &listener, const auto &current) {
		listener->onEphemeralMessageTimerStarted(current, event);
	});
}

void ChatMessageAccess::applyImdn(const std::shared_ptr<ChatMessage> &message,
                                  const std::shared_ptr<const Address> &recipient, ChatMessage::State state) {
	const auto room = message->getChatRoom();
	// Reports concern outgoing messages only; those for incoming ones, or without a recipient or a
	// room, are ignored.
	if (!room || !recipient || !message->isOutgoing()) return;
	auto participant = ChatRoomAccess::participantAt(room, recipient);
	// A recipient who is not among the participants still gets a report, under a Participant made
	// for it. It does not count towards the message's state, which is taken from the room's
	// members.
	if (!participant) participant = std::make_shared<Participant>(detail::bareAddress(recipient));
	const std::string key = recipient->asStringUriOnly();
	std::shared_ptr<const ParticipantImdnState> report;
	// Starts at the highest rank and is lowered by each member who is behind.
	ChatMessage::State reached = ChatMessage::State::Displayed;
	{
		std::lock_guard<std::mutex> guard(message->mMutex);
		const auto it = message->mImdn.find(key);
		// A repeated or late report is dropped here: DeliveredToUser arriving after Displayed
		// changes nothing and notifies nobody.
		if (it != message->mImdn.end() && reportRank(it->second->getState()) >= reportRank(state)) return;
		auto imdn = std::make_shared<ParticipantImdnState>(participant, state, std::time(nullptr));
		message->mImdn[key] = imdn;
		report = imdn;
		// The message is as far as its least advanced recipient (Delivered for those silent yet).
		for (const auto &member : room->getParticipants()) {
			const auto address = member->getAddress();
			const auto found = address ? message->mImdn.find(address->asStringUriOnly()) : message->mImdn.end();
			const auto memberState =
			    found == message->mImdn.end() ? ChatMessage::State::Delivered : found->second->getState();
			// With two members, one Displayed and one silent, the result is Delivered. When the
			// second reaches DeliveredToUser it becomes DeliveredToUser, and only when both have
			// displayed it is it Displayed.
			if (reportRank(memberState) < reportRank(reached)) reached = memberState;
		}
		// The message never moves back. If a member joins after it was Displayed, that silent
		// member counts as Delivered, which ranks lower, and the state stays.
		if (reportRank(reached) <= reportRank(message->mState)) reached = message->mState;
	}
	notifyListeners(message, [report](const auto &listener, const auto &current) {
		listener->onParticipantImdnStateChanged(current, report);
	});
	notifyListeners(room, [message, report](const auto &listener, const auto &current) {
		listener->onChatMessageParticipantImdnStateChanged(current, message, report);
	});
	if (reached != message->getState()) {
		setState(message, reached);
		// For an outgoing ephemeral message the countdown begins when the last member has
		// displayed it, not the first.
		if (reached == ChatMessage::State::Displayed) startCountdown(message);
	}
}

void ChatMessageAccess::applyReaction(const std::shared_ptr<ChatMessage> &message,
                                      const std::shared_ptr<const ChatMessageReaction> &reaction, bool notifyRoom) {
	const auto from = reaction->getFromAddress();
	// An empty body is how a reaction is taken back; there is no separate call for it.
	const bool removal = reaction->getBody().empty();
	{
		std::lock_guard<std::mutex> guard(message->mMutex);
		// One reaction per sender: the earlier one goes before the new one is added, so a thumb
		// followed by a heart leaves only the heart.
		message->mReactions.remove_if(
		    [&](const auto &existing) { return from && from->weakEqual(existing->getFromAddress()); });
		if (!removal) message->mReactions.push_back(reaction);
	}
	notifyListeners(message, [reaction, removal, from](const auto &listener, const auto &current) {
		if (removal)
			listener->onReactionRemoved(current, from);
		else
			listener->onNewMessageReaction(current, reaction);
	});
	const auto room = message->getChatRoom();
	const auto core = room ? room->getCore() : nullptr;
	if (!notifyRoom || !core) return;
	// Room listeners hear of new reactions only; a removal goes to the message's and the core's
	// listeners.
	if (!removal) {
		notifyListeners(room, [message, reaction](const auto &listener, const auto &current) {
			listener->onNewMessageReaction(current, message, reaction);
		});
	}
	core->notify([room, message, reaction, removal, from](const auto &listener, const auto &current) {
		if (removal)
			listener->onReactionRemoved(current, room, message, from);
		else
			listener->onNewMessageReaction(current, room, message, reaction);
	});
}

bool ChatMessageAccess::bySender(const std::shared_ptr<const ChatMessage> &message,
                                 const std::shared_ptr<const Address> &author, const std::string &change) {
	// The words are their sender's: nobody else's change takes.
	if (author && author->weakEqual(message->getFromAddress())) return true;
	// The refusal is logged with the kind of change, the message and the author, and the caller is
	// told by the false result. A null author is refused too.
	LoggingService::get()->write("kestrova", LogLevel::Warning,
	                             change + " of message " + message->getMessageId() + " from " +
	                                 (author ? author->asStringUriOnly() : std::string("nobody")) +
	                                 " dropped: only its sender changes a message");
	return false;
}

void ChatMessageAccess::applyRetraction(const std::shared_ptr<ChatMessage> &message,
                                        const std::shared_ptr<const Address> &author) {
	if (!bySender(message, author, "Retraction")) return;
	{
		std::lock_guard<std::mutex> guard(message->mMutex);
		// A second retraction returns before the listeners are called. The contents stay in the
		// message; only the flag tells that it was retracted.
		if (message->mRetracted) return;
		message->mRetracted = true;
	}
	notifyListeners(message, [](const auto &listener, const auto &current) { listener->onRetracted(current); });
}

bool ChatMessageAccess::applyEdit(const std::shared_ptr<ChatMessage> &message,
                                  const std::shared_ptr<const Address> &editor,
                                  std::list<std::shared_ptr<Content>> contents) {
	if (!bySender(message, editor, "Edit")) return false;
	// Done before locking, so the mutex is held only to swap the new contents in. The old contents
	// are replaced whole, not merged.
	contents = ContentAccess::taken(std::move(contents));
	{
		std::lock_guard<std::mutex> guard(message->mMutex);
		message->mContents = std::move(contents);
		message->mEdited = true;
	}
	notifyListeners(message, [](const auto &listener, const auto &current) { listener->onContentEdited(current); });
	return true;
}

std::shared_ptr<ChatMessage> ChatMessageAccess::received(const std::shared_ptr<ChatRoom> &room,
                                                         const ChatPayload &payload) {
	// Taken only as far as the history reads it back.
	auto message = std::make_shared<ChatMessage>(room, payload.messageId, payload.from, payload.to, payload.outgoing,
	                                             ContentAccess::taken(payload.contents));
	// The fields are set without the lock because nobody else has the message yet. That must stay
	// so until setDeadline hands it to the core.
	message->mEphemeral = payload.ephemeralLifetime > 0;
	message->mEphemeralLifetime = payload.ephemeralLifetime;
	message->mReplyId = payload.replyId;
	message->mForward = payload.forward;
	message->mForwardInfo = payload.forwardInfo;
	// An incoming ephemeral message left unread goes once the room's not-read lifetime is over.
	const long notRead = room->getEphemeralNotReadLifetime();
	if (message->mEphemeral && !payload.outgoing && notRead > 0)
		setDeadline(message, sim::detail::nowMs() + notRead * 1000LL);
	return message;
}

ChatPayload ChatMessageAccess::payload(const std::shared_ptr<ChatMessage> &message,
                                       const std::shared_ptr<const Address> &recipient) {
	ChatPayload payload;
	payload.messageId = message->getMessageId();
	payload.from = message->getFromAddress();
	payload.to = recipient;
	const auto room = message->getChatRoom();
	if (room && ChatRoomAccess::hosted(room)) {
		// Only hosted rooms send their identity, params and members along; a basic room is
		// described by the from and to addresses alone.
		payload.roomPeer = room->getPeerAddress();
		payload.roomParams = room->getCurrentParams();
		for (const auto &participant : room->getParticipants())
			if (participant->getAddress()) payload.members.push_back(participant->getAddress());
		// The user is kept apart from the participants, as the room's own member, and is added
		// here so that the list covers this side too.
		payload.members.push_back(room->getLocalAddress());
	}
	for (const auto &content : message->getContents())
		if (content) payload.contents.push_back(ContentAccess::offered(content, ContentAccess::serverKey(content)));
	// Locked only now, because getContents() and the other calls above take locks of their own.
	std::lock_guard<std::mutex> guard(message->mMutex);
	// The lifetime is left at its default for ordinary messages; received() reads any value above
	// 0 as ephemeral.
	if (message->mEphemeral) payload.ephemeralLifetime = message->mEphemeralLifetime;
	payload.replyId = message->mReplyId;
	payload.forward = message->mForward;
	payload.forwardInfo = message->mForwardInfo;
	payload.replacesId = message->mReplacesId;
	return payload;
}

long long ChatMessageAccess::deadline(const std::shared_ptr<const ChatMessage> &message) {
	std::lock_guard<std::mutex> guard(message->mMutex);
	// Zero stands for no deadline, which is what setEvent leaves when the message is out of the
	// history.
	return message->mEphemeralDeadlineMs;
}

void ChatMessageAccess::setDeadline(const std::shared_ptr<ChatMessage> &message, long long deadlineMs) {
	{
		std::lock_guard<std::mutex> guard(message->mMutex);
		message->mEphemeralDeadlineMs = deadlineMs;
	}
	// Each new deadline adds the message again, so it can stand in the list more than once. The
	// message itself holds the current deadline, which an entry must be checked against.
	if (const auto core = message->getCore()) core->chat().countdowns.push_back(message);
}

std::string ChatMessageAccess::replacesId(const std::shared_ptr<const ChatMessage> &message) {
	std::lock_guard<std::mutex> guard(message->mMutex);
	return message->mReplacesId;
}

void sim::setMessageState(const std::shared_ptr<ChatMessage> &message, int state) {
	if (!message) return;
	std::lock_guard<std::mutex> guard(message->mMutex);
	// Sets the state alone: no listener is called and no countdown starts. The number is cast as
	// it is, so it must be the value of an enumerator.
	message->mState = ChatMessage::State(state);
}

void sim::setEphemeralExpireTime(const std::shared_ptr<ChatMessage> &message, time_t expireTime) {
	if (!message) return;
	std::lock_guard<std::mutex> guard(message->mMutex);
	// Leaves the deadline untouched. A non-zero time also keeps startCountdown from starting,
	// since it takes the countdown as already running.
	message->mEphemeralExpireTime = expireTime;
}

} // namespace kestrova
