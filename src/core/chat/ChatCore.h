// The UI-thread mirror of one chat room: title, avatar name, addresses, state, unread count, last
// message, who is typing, the composer's draft, group and security flags, ephemeral settings,
// mute, administrator right and participants. Built in the core thread from the room with its
// ChatModel, joined to it there by setSelf (ChatCoreWiring.cpp), then moved to the UI thread.
// QML's requests are the l… signals, posted to the model; the room's reports come back through
// the model's signals, read in the core thread and applied here in the UI thread.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/SafeConnection.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

class ChatMessageContentCore;
class ChatMessageCore;
class ChatMessageGui;
class ChatModel;
class CoreModel;
class EventLogCore;
class ParticipantCore;

namespace kestrova {
class ChatRoom;
class Friend;
} // namespace kestrova

class ChatCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/chat/event/EventLogCore.h")
	Q_MOC_INCLUDE("core/chat/message/ChatMessageGui.h")
	Q_MOC_INCLUDE("core/chat/message/content/ChatMessageContentCore.h")
	Q_PROPERTY(QString title READ getTitle WRITE setTitle NOTIFY titleChanged)
	Q_PROPERTY(QString identifier READ getIdentifier CONSTANT)
	Q_PROPERTY(QString peerAddress READ getParticipantAddress CONSTANT)
	Q_PROPERTY(QString chatRoomAddress READ getChatRoomAddress CONSTANT)
	Q_PROPERTY(QString avatarUri READ getAvatarUri WRITE setAvatarUri NOTIFY avatarUriChanged)
	Q_PROPERTY(QDateTime lastUpdatedTime READ getLastUpdatedTime WRITE setLastUpdatedTime NOTIFY lastUpdatedTimeChanged)
	Q_PROPERTY(QString lastMessageText READ getLastMessageText NOTIFY lastMessageChanged)
	Q_PROPERTY(ChatMessageGui *lastMessage READ getLastMessage NOTIFY lastMessageChanged)
	Q_PROPERTY(KestrovaEnums::ChatMessageState lastMessageState READ getLastMessageState NOTIFY lastMessageChanged)
	Q_PROPERTY(KestrovaEnums::ChatRoomState state READ getChatRoomState NOTIFY chatRoomStateChanged)
	Q_PROPERTY(int unreadMessagesCount READ getUnreadMessagesCount WRITE setUnreadMessagesCount NOTIFY
	               unreadMessagesCountChanged)
	Q_PROPERTY(QString composingName READ getComposingName WRITE setComposingName NOTIFY composingUserChanged)
	Q_PROPERTY(QString composingAddress READ getComposingAddress WRITE setComposingAddress NOTIFY composingUserChanged)
	Q_PROPERTY(bool isGroupChat READ isGroupChat CONSTANT)
	Q_PROPERTY(bool isEncrypted READ isEncrypted CONSTANT)
	Q_PROPERTY(bool isReadOnly READ getIsReadOnly WRITE setIsReadOnly NOTIFY readOnlyChanged)
	Q_PROPERTY(bool isSecured READ isSecured WRITE setIsSecured NOTIFY isSecuredChanged)
	Q_PROPERTY(bool isBasic MEMBER mIsBasic CONSTANT)
	Q_PROPERTY(QString sendingText READ getSendingText WRITE setSendingText NOTIFY sendingTextChanged)
	Q_PROPERTY(bool ephemeralEnabled READ isEphemeralEnabled NOTIFY ephemeralEnabledChanged)
	Q_PROPERTY(
	    int ephemeralLifetime READ getEphemeralLifetime WRITE lSetEphemeralLifetime NOTIFY ephemeralLifetimeChanged)
	Q_PROPERTY(bool muted READ isMuted WRITE lSetMuted NOTIFY mutedChanged)
	Q_PROPERTY(bool meAdmin READ getMeAdmin WRITE setMeAdmin NOTIFY meAdminChanged)
	Q_PROPERTY(QVariantList participants READ getParticipantsGui NOTIFY participantsChanged)
	Q_PROPERTY(QStringList participantsAddresses READ getParticipantsAddresses WRITE lSetParticipantsAddresses NOTIFY
	               participantsChanged)
	Q_PROPERTY(QList<QSharedPointer<ChatMessageContentCore>> fileList READ getFileList NOTIFY fileListChanged)
public:
	using Bridge = SafeConnection<ChatCore, ChatModel>;
	using CoreBridge = SafeConnection<ChatCore, CoreModel>;
	using RoomPtr = std::shared_ptr<kestrova::ChatRoom>;

	// Core thread: the mirror of the room with its model, joined to it, then moved to the UI thread.
	static QSharedPointer<ChatCore> create(const RoomPtr &chatRoom);
	~ChatCore() override;

	QString getTitle() const;
	void setTitle(const QString &title);
	QString getIdentifier() const;
	// The remote party of a two-party room; empty for a group.
	QString getParticipantAddress() const;
	QString getChatRoomAddress() const;
	QString getAvatarUri() const;
	void setAvatarUri(const QString &avatarUri);
	QDateTime getLastUpdatedTime() const;
	void setLastUpdatedTime(const QDateTime &time);
	QString getLastMessageText() const;
	// A new handle at each read, owned by the QML engine; null without a last message.
	ChatMessageGui *getLastMessage() const;
	QSharedPointer<ChatMessageCore> getLastMessageCore() const;
	KestrovaEnums::ChatMessageState getLastMessageState() const;
	// Follows the new message's state changes (and no longer the previous one's).
	void setLastMessage(QSharedPointer<ChatMessageCore> lastMessage);
	KestrovaEnums::ChatRoomState getChatRoomState() const;
	void setChatRoomState(KestrovaEnums::ChatRoomState state);
	int getUnreadMessagesCount() const;
	void setUnreadMessagesCount(int count);
	QString getComposingName() const;
	void setComposingName(const QString &name);
	QString getComposingAddress() const;
	void setComposingAddress(const QString &address);
	bool isGroupChat() const;
	bool isEncrypted() const;
	bool isBasic() const;
	bool getIsReadOnly() const;
	void setIsReadOnly(bool readOnly);
	bool isSecured() const;
	void setIsSecured(bool secured);
	QString getSendingText() const;
	void setSendingText(const QString &text);
	bool isEphemeralEnabled() const;
	int getEphemeralLifetime() const;
	bool isMuted() const;
	bool getMeAdmin() const;
	void setMeAdmin(bool admin);
	QString getLocalAddress() const;

	QList<QSharedPointer<ParticipantCore>> getParticipants() const;
	// Always emits participantsChanged(). UI thread.
	void setParticipants(QList<QSharedPointer<ParticipantCore>> participants);
	// New handles at each read, owned by the QML engine.
	QVariantList getParticipantsGui() const;
	QStringList getParticipantsAddresses() const;
	// Every remote participant is end-to-end encrypted and verified. The user's own entry does
	// not count: its level comes from the address book, where the user is not.
	bool computeSecuredStatus() const;

	QList<QSharedPointer<ChatMessageContentCore>> getFileList() const;
	// Always emits fileListChanged().
	void resetFileList(QList<QSharedPointer<ChatMessageContentCore>> list);

	std::shared_ptr<ChatModel> getModel() const;

	// Core thread: one mirror per remote participant in the room's order, then the user's own.
	static QList<QSharedPointer<ParticipantCore>> buildParticipants(const RoomPtr &chatRoom);

signals:
	void messageOpen();
	void lastUpdatedTimeChanged(QDateTime time);
	void lastMessageChanged();
	void titleChanged(QString title);
	void unreadMessagesCountChanged(int count);
	void eventListCleared();
	void eventsInserted(QList<QSharedPointer<EventLogCore>> list);
	void avatarUriChanged();
	// Emitted in the core thread: listeners receive it queued.
	void deleted();
	void composingUserChanged();
	void chatRoomStateChanged();
	void readOnlyChanged();
	void sendingTextChanged(QString text);
	void mutedChanged();
	void ephemeralEnabledChanged();
	void ephemeralLifetimeChanged();
	void meAdminChanged();
	void participantsChanged();
	void fileListChanged();
	void isSecuredChanged();
	void conferenceJoined();
	void participantAddressesChanged(bool success);

	void lDeleteMessage(ChatMessageGui *message);
	void lDelete();
	void lDeleteHistory();
	void lMarkAsRead();
	void lUpdateLastMessage();
	void lUpdateUnreadCount();
	void lUpdateLastUpdatedTime();
	void lSendTextMessage(QString message);
	void lSendMessage(QString message, QVariantList files);
	void lSendVoiceMessage();
	void lCompose();
	void lLeave();
	void lSetMuted(bool muted);
	void lSetEphemeralLifetime(int time);
	void lSetSubject(QString subject);
	void lRemoveParticipant(QString sipAddress);
	void lSetParticipantsAddresses(QStringList addresses);
	void lToggleParticipantAdminStatus(QString sipAddress);

private:
	explicit ChatCore(const RoomPtr &chatRoom);
	// Core thread, before the move: the bridges and every request and reaction handler.
	void setSelf(const QSharedPointer<ChatCore> &me);
	void connectRequests();
	void connectReactions();
	void connectContacts(const QSharedPointer<ChatCore> &me);
	// UI thread: marks the room read now when the last active window is active, else once it is.
	void markAsReadWhenActive();

	// Core thread. The title rule by the room's kind; the avatar name follows it everywhere but
	// on a subject change.
	static QString computeTitle(const RoomPtr &chatRoom);
	// Nothing can be written: the room says so, or the account requires encrypted messaging and
	// the room is not encrypted.
	static bool computeReadOnly(const RoomPtr &chatRoom);
	// A contact of peerAddress was created, updated or removed: the title and avatar name read
	// again. Works on the values the handler carries (peerAddress is a core-side copy), never on
	// the mirror.
	static void updateInfo(const QWeakPointer<Bridge> &bridge, const std::weak_ptr<kestrova::ChatRoom> &chatRoom,
	                       const QString &peerAddress, const std::shared_ptr<kestrova::Friend> &contact, bool removed);

	QString mTitle;
	QString mIdentifier;
	QString mParticipantAddress;
	QString mChatRoomAddress;
	QString mAvatarUri;
	QString mLocalAddress;
	QDateTime mLastUpdatedTime;
	KestrovaEnums::ChatRoomState mChatRoomState = KestrovaEnums::ChatRoomState::None;
	int mUnreadMessagesCount = 0;
	QString mComposingName;
	QString mComposingAddress;
	bool mIsGroupChat = false;
	bool mIsEncrypted = false;
	bool mIsReadOnly = false;
	bool mIsSecured = false;
	bool mIsBasic = false;
	QString mSendingText;
	bool mEphemeralEnabled = false;
	int mEphemeralLifetime = 0;
	bool mMuted = false;
	bool mMeAdmin = false;
	QList<QSharedPointer<ParticipantCore>> mParticipants;
	QList<QSharedPointer<ChatMessageContentCore>> mFileList;
	QSharedPointer<ChatMessageCore> mLastMessage;
	QMetaObject::Connection mLastMessageConnection;
	QMetaObject::Connection mPendingMarkAsRead; // waits for the last active window to activate
	std::shared_ptr<ChatModel> mChatModel;
	QSharedPointer<Bridge> mBridge;
	QSharedPointer<CoreBridge> mCoreModelBridge;
	DECLARE_ABSTRACT_OBJECT
};
