// Chat messages of the telephony core stand-in.
#pragma once

#include <ctime>
#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;
class ChatRoom;
class Content;

class ChatMessage {
public:
	enum class State {
		Idle = 0,
		InProgress = 1,
		Delivered = 2,
		NotDelivered = 3,
		FileTransferError = 4,
		FileTransferDone = 5,
		DeliveredToUser = 6,
		Displayed = 7,
		FileTransferInProgress = 8,
		PendingDelivery = 9,
		FileTransferCancelling = 10
	};

	ChatMessage(std::weak_ptr<ChatRoom> room, std::string messageId, std::shared_ptr<const Address> from,
	            std::shared_ptr<const Address> to, bool outgoing, std::list<std::shared_ptr<Content>> contents);

	std::shared_ptr<ChatRoom> getChatRoom() const;
	std::string getMessageId() const;
	std::shared_ptr<const Address> getFromAddress() const;
	std::shared_ptr<const Address> getToAddress() const;
	// The local side of the message: the recipient of an incoming one, the sender of an outgoing one.
	std::shared_ptr<const Address> getLocalAddress() const;
	bool isOutgoing() const;
	bool isRead() const;
	State getState() const;
	time_t getTime() const;
	std::list<std::shared_ptr<Content>> getContents() const;
	// The text contents joined; empty when there is none.
	std::string getUtf8Text() const;
	bool hasTextContent() const;
	bool hasFileContent() const;
	// Deleted for everyone by its sender: the contents stay, the message reads as deleted.
	bool isRetracted() const;
	void retract();

private:
	friend class ChatRoom;

	const std::weak_ptr<ChatRoom> mRoom;
	const std::string mMessageId;
	const std::shared_ptr<const Address> mFrom;
	const std::shared_ptr<const Address> mTo;
	const bool mOutgoing;
	const std::list<std::shared_ptr<Content>> mContents;
	const time_t mTime;
	mutable std::mutex mMutex;
	bool mRead;
	State mState;
	bool mRetracted = false;
};

// A reaction (an emoji) of a participant to a message. Immutable.
class ChatMessageReaction {
public:
	ChatMessageReaction(std::string body, std::shared_ptr<const Address> from);
	std::string getBody() const;
	std::shared_ptr<const Address> getFromAddress() const;

private:
	const std::string mBody;
	const std::shared_ptr<const Address> mFrom;
};

} // namespace kestrova
