// The core-thread model of one chat message: what the UI reads of it, the actions it asks for,
// the message's callbacks re-emitted as signals of the same name without "on", the once-a-second
// countdown of an ephemeral message and its removal at expiry, and the read state when the whole
// room was read elsewhere. Core thread only.
//
// The owner registers the model on the message by handing it its own shared pointer (setSelf)
// and detaches it with removeListener() before letting it go.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/thread/Listener.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <kestrova/chat_message.h>
#include <memory>

namespace kestrova {
class Address;
class ChatRoom;
class Content;
} // namespace kestrova

class ChatMessageModel : public ::Listener<kestrova::ChatMessage, kestrova::ChatMessageListener>,
                         public kestrova::ChatMessageListener,
                         public AbstractObject {
	Q_OBJECT
public:
	explicit ChatMessageModel(const std::shared_ptr<kestrova::ChatMessage> &chatMessage, QObject *parent = nullptr);
	~ChatMessageModel() override;

	// The text shown for the message (ToolModel::getMessageFromMessage).
	QString getText() const;
	QString getUtf8Text() const;
	bool getHasTextContent() const;
	// URIs alone.
	QString getPeerAddress() const;
	QString getFromAddress() const;
	QString getToAddress() const;
	QString getMessageId() const;
	// Local time.
	QDateTime getTimestamp() const;
	bool isRead() const;
	kestrova::ChatMessage::State getState() const;
	// A null text when the user has not reacted.
	QString getOwnReaction() const;
	// Test side: whether the ephemeral countdown ticks.
	bool isEphemeralTimerActive() const;

	// Marks the message read, then announces it (also when it was read already).
	void markAsRead();
	// Nothing for a message without a room.
	void deleteMessageFromChatRoom(bool deletedByUser);
	void retractMessageFromChatRoom();
	void sendReaction(const QString &text);
	// Sends an empty reaction, which removes the user's.
	void removeReaction();
	void send();

	void onMsgStateChanged(const MessagePtr &message, kestrova::ChatMessage::State state) override;
	void onNewMessageReaction(const MessagePtr &message,
	                          const std::shared_ptr<const kestrova::ChatMessageReaction> &reaction) override;
	void onReactionRemoved(const MessagePtr &message, const std::shared_ptr<const kestrova::Address> &address) override;
	void onFileTransferTerminated(const MessagePtr &message,
	                              const std::shared_ptr<kestrova::Content> &content) override;
	void onFileTransferRecv(const MessagePtr &message, const std::shared_ptr<kestrova::Content> &content,
	                        const std::shared_ptr<const kestrova::Buffer> &buffer) override;
	// The model never supplies the bytes of an upload: null.
	std::shared_ptr<kestrova::Buffer> onFileTransferSend(const MessagePtr &message,
	                                                     const std::shared_ptr<kestrova::Content> &content,
	                                                     size_t offset, size_t size) override;
	void onFileTransferSendChunk(const MessagePtr &message, const std::shared_ptr<kestrova::Content> &content,
	                             size_t offset, size_t size, const std::shared_ptr<kestrova::Buffer> &buffer) override;
	void onFileTransferProgressIndication(const MessagePtr &message, const std::shared_ptr<kestrova::Content> &content,
	                                      size_t offset, size_t total) override;
	void onParticipantImdnStateChanged(const MessagePtr &message,
	                                   const std::shared_ptr<const kestrova::ParticipantImdnState> &state) override;
	void onEphemeralMessageTimerStarted(const MessagePtr &message) override;
	void onEphemeralMessageDeleted(const MessagePtr &message) override;
	void onRetracted(const MessagePtr &message) override;
	void onContentEdited(const MessagePtr &message) override;

signals:
	void messageDeleted(bool deletedByUser);
	void messageRead(const std::shared_ptr<kestrova::ChatMessage> &chatMessage);
	void msgStateChanged(const std::shared_ptr<kestrova::ChatMessage> &message, kestrova::ChatMessage::State state);
	void newMessageReaction(const std::shared_ptr<kestrova::ChatMessage> &message,
	                        const std::shared_ptr<const kestrova::ChatMessageReaction> &reaction);
	void reactionRemoved(const std::shared_ptr<kestrova::ChatMessage> &message,
	                     const std::shared_ptr<const kestrova::Address> &address);
	void fileTransferTerminated(const std::shared_ptr<kestrova::ChatMessage> &message,
	                            const std::shared_ptr<kestrova::Content> &content);
	void fileTransferRecv(const std::shared_ptr<kestrova::ChatMessage> &message,
	                      const std::shared_ptr<kestrova::Content> &content,
	                      const std::shared_ptr<const kestrova::Buffer> &buffer);
	void fileTransferSend(const std::shared_ptr<kestrova::ChatMessage> &message,
	                      const std::shared_ptr<kestrova::Content> &content, size_t offset, size_t size);
	void fileTransferSendChunk(const std::shared_ptr<kestrova::ChatMessage> &message,
	                           const std::shared_ptr<kestrova::Content> &content, size_t offset, size_t size,
	                           const std::shared_ptr<kestrova::Buffer> &buffer);
	void fileTransferProgressIndication(const std::shared_ptr<kestrova::ChatMessage> &message,
	                                    const std::shared_ptr<kestrova::Content> &content, size_t offset, size_t total);
	void participantImdnStateChanged(const std::shared_ptr<kestrova::ChatMessage> &message,
	                                 const std::shared_ptr<const kestrova::ParticipantImdnState> &state);
	void ephemeralMessageTimerStarted(const std::shared_ptr<kestrova::ChatMessage> &message);
	void ephemeralMessageDeleted(const std::shared_ptr<kestrova::ChatMessage> &message);
	void ephemeralMessageTimeUpdated(const std::shared_ptr<kestrova::ChatMessage> &message, int expireTime);
	void retracted(const std::shared_ptr<kestrova::ChatMessage> &message);
	void contentEdited(const std::shared_ptr<kestrova::ChatMessage> &message);

private:
	// The whole room was read elsewhere: announces the message read when it now is.
	void onChatRoomRead(const std::shared_ptr<kestrova::ChatRoom> &chatRoom);

	QTimer mEphemeralTimer;
	std::weak_ptr<kestrova::ChatRoom> mChatRoom;
	DECLARE_ABSTRACT_OBJECT
};
