// The UI-thread mirror of one chat message: every value a bubble shows, read once in the core
// thread when the mirror is built (texts, addresses, flags, reactions, delivery reports, content
// mirrors), then kept up to date by the message's events, and the requests QML sends about it
// (delete, retract, mark read, react, send). Built in the core thread with its ChatMessageModel,
// joined to it by setSelf (ChatMessageCoreWiring.cpp), then moved to the UI thread; QML holds it
// through ChatMessageGui. Reactions and delivery reports: ChatMessageReactions.cpp.
#pragma once

#include "core/chat/message/ImdnStatus.h"
#include "core/chat/message/Reaction.h"
#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/SafeConnection.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class ChatMessageContentCore;
class ChatMessageContentGui;
class ChatMessageModel;

namespace kestrova {
class Address;
class ChatMessage;
class Content;
} // namespace kestrova

class ChatMessageCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/chat/message/content/ChatMessageContentGui.h")
	Q_PROPERTY(QDateTime timestamp READ getTimestamp WRITE setTimestamp NOTIFY timestampChanged)
	Q_PROPERTY(QString text READ getText WRITE setText NOTIFY textChanged)
	Q_PROPERTY(QString utf8Text MEMBER mUtf8Text CONSTANT)
	Q_PROPERTY(bool hasTextContent MEMBER mHasTextContent CONSTANT)
	Q_PROPERTY(QString peerAddress READ getPeerAddress CONSTANT)
	Q_PROPERTY(QString fromAddress READ getFromAddress CONSTANT)
	Q_PROPERTY(QString toAddress READ getToAddress CONSTANT)
	Q_PROPERTY(QString peerName READ getPeerName CONSTANT)
	Q_PROPERTY(QString fromName READ getFromName CONSTANT)
	Q_PROPERTY(QString totalReactionsLabel READ getTotalReactionsLabel CONSTANT)
	Q_PROPERTY(KestrovaEnums::ChatMessageState messageState READ getMessageState WRITE setMessageState NOTIFY
	               messageStateChanged)
	Q_PROPERTY(bool isRemoteMessage READ isRemoteMessage CONSTANT)
	Q_PROPERTY(bool isFromChatGroup READ isFromChatGroup CONSTANT)
	Q_PROPERTY(bool isEphemeral READ isEphemeral CONSTANT)
	Q_PROPERTY(
	    int ephemeralDuration READ getEphemeralDuration WRITE setEphemeralDuration NOTIFY ephemeralDurationChanged)
	Q_PROPERTY(bool isRead READ isRead WRITE setIsRead NOTIFY isReadChanged)
	Q_PROPERTY(QString ownReaction READ getOwnReaction WRITE setOwnReaction NOTIFY messageReactionChanged)
	Q_PROPERTY(QStringList imdnStatusListAsString READ getImdnStatusListLabels NOTIFY imdnStatusListChanged)
	Q_PROPERTY(QList<ImdnStatus> imdnStatusList READ getImdnStatusList NOTIFY imdnStatusListChanged)
	Q_PROPERTY(QVariantList imdnStatusAsSingletons READ getImdnStatusAsSingletons NOTIFY imdnStatusListChanged)
	Q_PROPERTY(QList<Reaction> reactions READ getReactions WRITE setReactions NOTIFY messageReactionChanged)
	Q_PROPERTY(QList<QVariant> reactionsSingleton READ getReactionsSingleton NOTIFY singletonReactionMapChanged)
	Q_PROPERTY(
	    QStringList reactionsSingletonAsStrings READ getReactionsSingletonAsStrings NOTIFY singletonReactionMapChanged)
	Q_PROPERTY(bool isForward MEMBER mIsForward CONSTANT)
	Q_PROPERTY(bool isReply MEMBER mIsReply CONSTANT)
	Q_PROPERTY(QString replyText MEMBER mReplyText CONSTANT)
	Q_PROPERTY(QString replyMessageId MEMBER mReplyMessageId CONSTANT)
	Q_PROPERTY(QString repliedToName MEMBER mRepliedToName CONSTANT)
	Q_PROPERTY(bool hasFileContent READ hasFileContent CONSTANT)
	Q_PROPERTY(bool isVoiceRecording MEMBER mIsVoiceRecording CONSTANT)
	Q_PROPERTY(bool isCalendarInvite MEMBER mIsCalendarInvite CONSTANT)
	Q_PROPERTY(bool isOutgoing MEMBER mIsOutgoing CONSTANT)
	Q_PROPERTY(bool isRetractable MEMBER mIsRetractable CONSTANT)
	Q_PROPERTY(bool isRetracted READ isRetracted NOTIFY isRetractedChanged)
	Q_PROPERTY(bool isEditable MEMBER mIsEditable CONSTANT)
	Q_PROPERTY(bool isEdited READ isEdited NOTIFY edited)
public:
	// Core thread: the mirror with its model, joined to it, then moved to the UI thread. A null
	// message gives a mirror of nothing that never changes.
	static QSharedPointer<ChatMessageCore> create(const std::shared_ptr<kestrova::ChatMessage> &chatMessage);
	~ChatMessageCore() override;

	QDateTime getTimestamp() const;
	void setTimestamp(const QDateTime &timestamp);
	QString getText() const;
	void setText(const QString &text);
	QString getUtf8Text() const;
	bool hasTextContent() const;
	QString getPeerAddress() const;
	QString getPeerName() const;
	QString getFromAddress() const;
	QString getFromName() const;
	QString getToAddress() const;
	QString getMessageId() const;
	QString getTotalReactionsLabel() const;
	KestrovaEnums::ChatMessageState getMessageState() const;
	void setMessageState(KestrovaEnums::ChatMessageState state);
	int getEphemeralDuration() const;
	void setEphemeralDuration(int seconds);
	bool isRemoteMessage() const;
	bool isFromChatGroup() const;
	bool isEphemeral() const;
	bool hasFileContent() const;
	bool isVoiceRecording() const;
	bool isCalendarInvite() const;
	bool isOutgoing() const;
	bool isRetractable() const;
	bool isEditable() const;
	bool isForward() const;
	bool isReply() const;
	QString getReplyText() const;
	QString getReplyMessageId() const;
	QString getRepliedToName() const;
	bool isRead() const;
	void setIsRead(bool read);
	bool isRetracted() const;
	// Once: isRetractedChanged(), then messageStateChanged().
	void setRetracted();
	bool isEdited() const;

	// Reactions (ChatMessageReactions.cpp). Every emission of messageReactionChanged() rebuilds
	// the groups from the reaction list.
	QString getOwnReaction() const;
	void setOwnReaction(const QString &reaction);
	QList<Reaction> getReactions() const;
	// Always emits, also for an equal list.
	void setReactions(const QList<Reaction> &reactions);
	// {"body", "count"} maps, in the order of the last reaction of each body.
	QList<QVariant> getReactionsSingleton() const;
	// "Reactions <total>", then "<body> <count>" per group.
	QStringList getReactionsSingletonAsStrings() const;
	void resetReactionsSingleton();
	// Every reaction of that address (exact text).
	void removeReaction(const QString &address);
	void removeOneReactionFromSingletonMap(const QString &body);

	// Delivery reports (ChatMessageReactions.cpp). Core thread: the reports of the message,
	// read, received, sent and error in that order.
	static QList<ImdnStatus> computeDeliveryStatus(const std::shared_ptr<kestrova::ChatMessage> &message);
	QList<ImdnStatus> getImdnStatusList() const;
	// Always emits.
	void setImdnStatusList(const QList<ImdnStatus> &statuses);
	// {"state", "count"} maps: the four fixed states first, computed at each read.
	QVariantList getImdnStatusAsSingletons() const;
	// "<state text> <count>" per group.
	QStringList getImdnStatusListLabels() const;

	std::shared_ptr<ChatMessageModel> getModel() const;
	QList<QSharedPointer<ChatMessageContentCore>> getChatMessageContentList() const;
	// A new handle at every call, owned by the QML engine; a handle on no content when the
	// message has no voice recording.
	Q_INVOKABLE ChatMessageContentGui *getVoiceRecordingContent() const;

signals:
	void textChanged(QString text);
	void isReadChanged(bool read);
	void messageStateChanged();
	void imdnStatusListChanged();
	void timestampChanged();
	void messageReactionChanged();
	void singletonReactionMapChanged();
	void ephemeralDurationChanged(int duration);
	void isRetractedChanged();
	void edited();
	void lDelete();
	void deleted();
	void lRetract();
	void lMarkAsRead();
	void lSendReaction(const QString &reaction);
	void lRemoveReaction();
	void lSend(bool firstTime = true);

private:
	using Bridge = SafeConnection<ChatMessageCore, ChatMessageModel>;

	explicit ChatMessageCore(const std::shared_ptr<kestrova::ChatMessage> &chatMessage);
	// Core thread, before the mirror moves: the bridge and every request and event handler.
	void setSelf(const QSharedPointer<ChatMessageCore> &me);
	void connectRequests();
	void connectEvents();
	// UI thread: marks the message read now when the main window is active, else once it is.
	void markAsReadWhenActive();
	// Core thread: what the message says of its reactions (empty entries skipped; addresses
	// cleaned, URI only), and the mirror's first values from it.
	static QString readOwnReaction(const std::shared_ptr<kestrova::ChatMessage> &message);
	static QList<Reaction> readReactions(const std::shared_ptr<kestrova::ChatMessage> &message);
	static QString reactionAddress(const std::shared_ptr<const kestrova::Address> &address);
	void setInitialReactions(const std::shared_ptr<kestrova::ChatMessage> &message);
	// UI thread: the mirror of the content behind that core object; null when it is not one of ours.
	QSharedPointer<ChatMessageContentCore> findContent(const kestrova::Content *content) const;

	QString mText;
	QString mUtf8Text;
	bool mHasTextContent = false;
	QString mPeerAddress;
	QString mFromAddress;
	QString mToAddress;
	QString mFromName;
	QString mPeerName;
	QString mMessageId;
	QString mOwnReaction;
	QList<Reaction> mReactions;
	QList<ImdnStatus> mImdnStatusList;
	QList<QVariant> mReactionsSingletonMap;
	QDateTime mTimestamp;
	bool mIsRemoteMessage = false;
	bool mIsFromChatGroup = false;
	bool mIsRead = false;
	bool mIsForward = false;
	bool mIsReply = false;
	QString mReplyText;
	QString mReplyMessageId;
	QString mRepliedToName;
	bool mHasFileContent = false;
	bool mIsCalendarInvite = false;
	bool mIsVoiceRecording = false;
	bool mIsEphemeral = false;
	int mEphemeralDuration = 0;
	bool mIsRetractable = false;
	bool mIsRetracted = false;
	bool mIsEditable = false;
	bool mIsEdited = false;
	bool mIsOutgoing = false;
	QString mTotalReactionsLabel;
	KestrovaEnums::ChatMessageState mMessageState = KestrovaEnums::ChatMessageState::StateIdle;
	QList<QSharedPointer<ChatMessageContentCore>> mChatMessageContentList;
	QSharedPointer<ChatMessageContentCore> mVoiceRecordingContent;
	std::shared_ptr<ChatMessageModel> mChatMessageModel;
	QSharedPointer<Bridge> mBridge;
	DECLARE_ABSTRACT_OBJECT
};
