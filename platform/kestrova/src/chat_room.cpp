#include "kestrova/chat_room.h"
#include "kestrova/address.h"
#include "kestrova/chat_message.h"
#include "kestrova/conference_params.h"
#include "kestrova/content.h"
#include "kestrova/core.h"
#include "kestrova/participant.h"

namespace kestrova {

Participant::Participant(std::shared_ptr<const Address> address) : mAddress(std::move(address)) {
}

std::shared_ptr<const Address> Participant::getAddress() const {
	return mAddress;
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
} // namespace

ChatRoom::ChatRoom(std::weak_ptr<Core> core, std::shared_ptr<const Address> local, std::shared_ptr<const Address> peer)
    : mCore(std::move(core)), mLocal(std::move(local)), mPeer(std::move(peer)), mParams(basicRoomParams()) {
	if (mPeer) mParticipants.push_back(std::make_shared<Participant>(mPeer));
}

ChatRoom::ChatRoom(std::weak_ptr<Core> core, std::shared_ptr<const Address> local, std::shared_ptr<const Address> peer,
                   std::shared_ptr<const ConferenceParams> params,
                   const std::list<std::shared_ptr<const Address>> &participants)
    : mCore(std::move(core)), mLocal(std::move(local)), mPeer(std::move(peer)),
      mParams(params ? params->clone() : basicRoomParams()) {
	for (const auto &address : participants)
		mParticipants.push_back(std::make_shared<Participant>(address));
}

std::shared_ptr<Core> ChatRoom::getCore() const {
	return mCore.lock();
}

std::string ChatRoom::getIdentifier() const {
	if (!mLocal || !mPeer) return {};
	return mLocal->asStringUriOnly() + "~" + mPeer->asStringUriOnly();
}

std::shared_ptr<const Address> ChatRoom::getLocalAddress() const {
	return mLocal;
}

std::shared_ptr<const Address> ChatRoom::getPeerAddress() const {
	return mPeer;
}

ChatRoom::State ChatRoom::getState() const {
	return mLocal && mPeer ? State::Created : State::Instantiated;
}

bool ChatRoom::getMuted() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mMuted;
}

void ChatRoom::setMuted(bool muted) {
	std::lock_guard<std::mutex> guard(mMutex);
	mMuted = muted;
}

std::shared_ptr<const ConferenceParams> ChatRoom::getCurrentParams() const {
	return mParams;
}

std::string ChatRoom::getSubject() const {
	return mParams->getSubject();
}

std::list<std::shared_ptr<Participant>> ChatRoom::getParticipants() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mParticipants;
}

void ChatRoom::addParticipant(const std::shared_ptr<const Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParticipants.push_back(std::make_shared<Participant>(address));
}

std::list<std::shared_ptr<ChatMessage>> ChatRoom::getHistory() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mHistory;
}

int ChatRoom::getUnreadMessagesCount() const {
	int unread = 0;
	for (const auto &message : getHistory())
		if (!message->isRead()) ++unread;
	return unread;
}

void ChatRoom::markAsRead() {
	for (const auto &message : getHistory()) {
		std::lock_guard<std::mutex> guard(message->mMutex);
		message->mRead = true;
		if (!message->mOutgoing) message->mState = ChatMessage::State::Displayed;
	}
	if (auto core = getCore()) core->notifyChatRoomRead(shared_from_this());
}

void ChatRoom::append(const std::shared_ptr<ChatMessage> &message) {
	std::lock_guard<std::mutex> guard(mMutex);
	mHistory.push_back(message);
}

ChatMessage::ChatMessage(std::weak_ptr<ChatRoom> room, std::string messageId, std::shared_ptr<const Address> from,
                         std::shared_ptr<const Address> to, bool outgoing, std::list<std::shared_ptr<Content>> contents)
    : mRoom(std::move(room)), mMessageId(std::move(messageId)), mFrom(std::move(from)), mTo(std::move(to)),
      mOutgoing(outgoing), mContents(std::move(contents)), mTime(std::time(nullptr)), mRead(outgoing),
      mState(State::Delivered) {
}

std::shared_ptr<ChatRoom> ChatMessage::getChatRoom() const {
	return mRoom.lock();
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
	return mOutgoing ? mFrom : mTo;
}

bool ChatMessage::isOutgoing() const {
	return mOutgoing;
}

bool ChatMessage::isRead() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mRead;
}

ChatMessage::State ChatMessage::getState() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mState;
}

time_t ChatMessage::getTime() const {
	return mTime;
}

std::list<std::shared_ptr<Content>> ChatMessage::getContents() const {
	return mContents;
}

std::string ChatMessage::getUtf8Text() const {
	std::string text;
	for (const auto &content : mContents)
		if (content->isText()) text += content->getUtf8Text();
	return text;
}

bool ChatMessage::hasTextContent() const {
	for (const auto &content : mContents)
		if (content->isText()) return true;
	return false;
}

bool ChatMessage::hasFileContent() const {
	for (const auto &content : mContents)
		if (content->isFile()) return true;
	return false;
}

bool ChatMessage::isRetracted() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mRetracted;
}

void ChatMessage::retract() {
	std::lock_guard<std::mutex> guard(mMutex);
	mRetracted = true;
}

ChatMessageReaction::ChatMessageReaction(std::string body, std::shared_ptr<const Address> from)
    : mBody(std::move(body)), mFrom(std::move(from)) {
}

std::string ChatMessageReaction::getBody() const {
	return mBody;
}

std::shared_ptr<const Address> ChatMessageReaction::getFromAddress() const {
	return mFrom;
}

} // namespace kestrova
