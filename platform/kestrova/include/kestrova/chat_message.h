// Chat messages of the telephony core stand-in: what a message carries, its delivery between the
// cores of the process, its reactions, edits, retraction, ephemeral countdown and file transfers.
// A room hands out one object per message; every change of a message is reported to its own
// listeners in Core::iterate(), in the order it happened.
#pragma once

#include "kestrova/base.h"

#include <cstddef>
#include <ctime>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;
class ChatMessageListener;
class ChatMessageReaction;
class ChatRoom;
class Content;
class Core;
class EventLog;
class Participant;
class ParticipantImdnState;

class ChatMessage;
namespace sim {
void setMessageState(const std::shared_ptr<ChatMessage> &message, int state);
void setEphemeralExpireTime(const std::shared_ptr<ChatMessage> &message, time_t expireTime);
} // namespace sim

class ChatMessage : public Listenable<ChatMessageListener>, public std::enable_shared_from_this<ChatMessage> {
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

	// A message of room as the network brings it (outgoing: sent from another device of the
	// user); state Delivered, read when outgoing. Rooms make the messages the user writes.
	ChatMessage(std::weak_ptr<ChatRoom> room, std::string messageId, std::shared_ptr<const Address> from,
	            std::shared_ptr<const Address> to, bool outgoing, std::list<std::shared_ptr<Content>> contents);

	std::shared_ptr<ChatRoom> getChatRoom() const;
	std::shared_ptr<Core> getCore() const;
	// The same on the sender's and the recipients' side.
	std::string getMessageId() const;
	std::shared_ptr<const Address> getFromAddress() const;
	std::shared_ptr<const Address> getToAddress() const;
	// The local side of the message: the recipient of an incoming one, the sender of an outgoing one.
	std::shared_ptr<const Address> getLocalAddress() const;
	// The room's peer address (its conference address for a hosted room).
	std::shared_ptr<const Address> getPeerAddress() const;
	bool isOutgoing() const;
	// Seconds since the epoch: when it was sent or received.
	time_t getTime() const;

	// Contents, in the order they were added. Only a message not sent yet takes new ones.
	std::list<std::shared_ptr<Content>> getContents() const;
	void addFileContent(const std::shared_ptr<Content> &content);
	void addUtf8TextContent(const std::string &text);
	// The text contents joined; empty when there is none.
	std::string getUtf8Text() const;
	bool hasTextContent() const;
	bool hasFileContent() const;

	State getState() const;
	bool isRead() const;
	// Marks this message read (Displayed), tells its sender and starts its ephemeral countdown.
	void markAsRead();

	// Sends a message made by a room (Idle): it goes InProgress at once and its history event
	// exists when send() returns; its file contents are uploaded to the file server first
	// (FileTransferInProgress, progress, FileTransferDone). It is then Delivered when a core of the
	// process or a simulated peer has the recipient's address (NotDelivered otherwise),
	// DeliveredToUser when the recipient's core took it and Displayed once the recipient read it.
	// A replacing message (ChatRoom::createReplacesMessage) changes the contents of the message it
	// edits, on both sides, and gets no history event of its own.
	void send();
	// The message's history event; null before send() and once the message left the history.
	std::shared_ptr<EventLog> getEventLog() const;

	// Delivery reports, one per recipient: those whose report is in that state.
	std::list<std::shared_ptr<ParticipantImdnState>> getParticipantsByImdnState(State state) const;

	// Reactions: one per participant, the latest wins. The user's own reaction is null when none.
	std::shared_ptr<ChatMessageReaction> createReaction(const std::string &utf8Reaction);
	std::shared_ptr<const ChatMessageReaction> getOwnReaction() const;
	std::list<std::shared_ptr<const ChatMessageReaction>> getReactions() const;

	// Ephemeral messages: sent in a room with ephemeral messages on. The countdown of lifetime
	// seconds starts when the message is read (by the user for an incoming one, by the recipient
	// for an outgoing one); at its end the message leaves the history
	// (onEphemeralMessageDeleted). The expire time is 0 until the countdown starts.
	bool isEphemeral() const;
	long getEphemeralLifetime() const;
	time_t getEphemeralExpireTime() const;

	// Retraction (deleted for everyone) and edits, allowed on sent messages of the user.
	bool isRetractable() const;
	bool isRetracted() const;
	// Marks the message retracted on this side only (test side; see ChatRoom::retractMessage).
	void retract();
	bool isEditable() const;
	bool isEdited() const;

	// Replies and forwards.
	bool isReply() const;
	std::string getReplyMessageId() const;
	// The message replied to when it is still in the room's history; null otherwise.
	std::shared_ptr<ChatMessage> getReplyMessage() const;
	bool isForward() const;
	// The URI of the original message's sender; empty for a message that is no forward.
	std::string getForwardInfo() const;

	// File transfers. downloadContent fetches a content offered for download (Content::isFileTransfer)
	// from the file server into the content's file path: FileTransferInProgress, progress
	// indications, then the file is written, the content becomes a file on disk
	// (onFileTransferTerminated) and the message FileTransferDone. False for a content that is not
	// this message's, not offered for download, without a file path, or already downloading.
	bool downloadContent(const std::shared_ptr<Content> &content);
	// Stops the transfers of this message (FileTransferCancelling); nothing is written.
	void cancelFileTransfer();
	bool isFileTransferInProgress() const;

private:
	friend class ChatRoom;
	friend class Core;
	friend class ChatMessageReaction;
	friend struct ChatMessageAccess;
	friend void sim::setMessageState(const std::shared_ptr<ChatMessage> &message, int state);
	friend void sim::setEphemeralExpireTime(const std::shared_ptr<ChatMessage> &message, time_t expireTime);

	const std::weak_ptr<ChatRoom> mRoom;
	const std::string mMessageId;
	const std::shared_ptr<const Address> mFrom;
	const std::shared_ptr<const Address> mTo;
	const bool mOutgoing;
	mutable std::mutex mMutex;
	std::list<std::shared_ptr<Content>> mContents;
	time_t mTime;
	bool mRead;
	State mState;
	bool mRetracted = false;
	bool mEdited = false;
	bool mEphemeral = false;
	long mEphemeralLifetime = 0;
	time_t mEphemeralExpireTime = 0;
	long long mEphemeralDeadlineMs = 0; // on the simulated clock; 0 while no countdown runs
	std::string mReplyId;
	bool mForward = false;
	std::string mForwardInfo;
	std::string mReplacesId;
	std::list<std::shared_ptr<const ChatMessageReaction>> mReactions;
	std::map<std::string, std::shared_ptr<ParticipantImdnState>> mImdn; // by recipient URI
	std::weak_ptr<EventLog> mEvent;
};

// A reaction (an emoji) of a participant to a message. An empty body removes the sender's reaction.
class ChatMessageReaction {
public:
	ChatMessageReaction(std::string body, std::shared_ptr<const Address> from);
	std::string getBody() const;
	std::shared_ptr<const Address> getFromAddress() const;
	// Sends a reaction made by ChatMessage::createReaction: the user's own message and the other
	// side both take it (onNewMessageReaction, or onReactionRemoved for an empty body).
	void send();

private:
	friend class ChatMessage;
	const std::string mBody;
	const std::shared_ptr<const Address> mFrom;
	std::weak_ptr<ChatMessage> mMessage;
};

// The delivery report of one recipient of a message.
class ParticipantImdnState {
public:
	ParticipantImdnState(std::shared_ptr<Participant> participant, ChatMessage::State state, time_t changeTime);
	std::shared_ptr<Participant> getParticipant() const;
	ChatMessage::State getState() const;
	// Seconds since the epoch.
	time_t getStateChangeTime() const;

private:
	const std::shared_ptr<Participant> mParticipant;
	const ChatMessage::State mState;
	const time_t mChangeTime;
};

// Bytes of a file transfer.
class Buffer {
public:
	explicit Buffer(std::string content = {});
	const std::string &getContent() const;
	size_t getSize() const;

private:
	const std::string mContent;
};

// Callbacks of one message, delivered in Core::iterate(). Every callback does nothing by default.
class ChatMessageListener : public Listener {
public:
	using MessagePtr = std::shared_ptr<ChatMessage>;

	virtual void onMsgStateChanged(const MessagePtr &message, ChatMessage::State state) {
		(void)message, (void)state;
	}
	virtual void onNewMessageReaction(const MessagePtr &message,
	                                  const std::shared_ptr<const ChatMessageReaction> &reaction) {
		(void)message, (void)reaction;
	}
	virtual void onReactionRemoved(const MessagePtr &message, const std::shared_ptr<const Address> &address) {
		(void)message, (void)address;
	}
	virtual void onFileTransferTerminated(const MessagePtr &message, const std::shared_ptr<Content> &content) {
		(void)message, (void)content;
	}
	virtual void onFileTransferRecv(const MessagePtr &message, const std::shared_ptr<Content> &content,
	                                const std::shared_ptr<const Buffer> &buffer) {
		(void)message, (void)content, (void)buffer;
	}
	// Asks for the bytes of an upload; null lets the core read the content's file itself.
	virtual std::shared_ptr<Buffer>
	onFileTransferSend(const MessagePtr &message, const std::shared_ptr<Content> &content, size_t offset, size_t size) {
		(void)message, (void)content, (void)offset, (void)size;
		return nullptr;
	}
	virtual void onFileTransferSendChunk(const MessagePtr &message, const std::shared_ptr<Content> &content,
	                                     size_t offset, size_t size, const std::shared_ptr<Buffer> &buffer) {
		(void)message, (void)content, (void)offset, (void)size, (void)buffer;
	}
	virtual void onFileTransferProgressIndication(const MessagePtr &message, const std::shared_ptr<Content> &content,
	                                              size_t offset, size_t total) {
		(void)message, (void)content, (void)offset, (void)total;
	}
	virtual void onParticipantImdnStateChanged(const MessagePtr &message,
	                                           const std::shared_ptr<const ParticipantImdnState> &state) {
		(void)message, (void)state;
	}
	virtual void onEphemeralMessageTimerStarted(const MessagePtr &message) {
		(void)message;
	}
	virtual void onEphemeralMessageDeleted(const MessagePtr &message) {
		(void)message;
	}
	virtual void onRetracted(const MessagePtr &message) {
		(void)message;
	}
	virtual void onContentEdited(const MessagePtr &message) {
		(void)message;
	}
};

} // namespace kestrova
