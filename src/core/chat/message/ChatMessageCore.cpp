/*
 * Reads one chat message into plain members while still in the core thread, then hands the
 * finished mirror to the UI thread. create() fixes the order: the constructor takes the snapshot,
 * setSelf() joins mirror and model, and the move to the application's thread comes last. From then
 * on the getters return stored members and do not ask the message again, and the setters are what
 * the model's events reach. Values the events do not touch, such as addresses, reply data and the
 * content list, stay as the constructor left them.
 */
#include "ChatMessageCore.h"

#include "core/chat/message/content/ChatMessageContentCore.h"
#include "core/chat/message/content/ChatMessageContentGui.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/tool/ToolModel.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"
#include "tool/ValueChange.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <kestrova/chat_message.h>
#include <kestrova/chat_room.h>
#include <kestrova/content.h>

DEFINE_ABSTRACT_OBJECT(ChatMessageCore)

namespace {
// Translated when a mirror is built; the mirror keeps that result for its whole life.
const TranslatedText AllReactionsLabel{QT_TRANSLATE_NOOP("ChatMessageCore", "all_reactions_label"), "Reactions",
                                       "ChatMessageCore"};
} // namespace

QSharedPointer<ChatMessageCore> ChatMessageCore::create(const std::shared_ptr<kestrova::ChatMessage> &chatMessage) {
	// The deleter replaces a plain delete because the last reference can be dropped in a thread
	// other than the one the mirror lives in.
	QSharedPointer<ChatMessageCore> me(new ChatMessageCore(chatMessage), &ThreadHandoff::deleteLater);
	// The bridge needs a shared pointer to the mirror, which does not exist inside the
	// constructor, so the joining is a step of its own.
	me->setSelf(me);
	// Last, because Qt lets an object be moved only from the thread it currently lives in. Without
	// an application object the mirror stays where it was made.
	if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

ChatMessageCore::ChatMessageCore(const std::shared_ptr<kestrova::ChatMessage> &chatMessage) {
	Thread::mustBeInKestrovaThread(getClassName());
	// QML may otherwise claim a parentless object it is handed and delete it, while the shared
	// pointer still counts on owning it.
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	// The members keep their defaults from the header, and the null model is what setSelf() tests
	// to skip the joining.
	if (!chatMessage) return;
	mChatMessageModel = UtilsBase::makeQObject_ptr<ChatMessageModel>(chatMessage);
	mChatMessageModel->setSelf(mChatMessageModel);

	mText = ToolModel::getMessageFromMessage(chatMessage);
	mUtf8Text = mChatMessageModel->getUtf8Text();
	mHasTextContent = mChatMessageModel->getHasTextContent();
	mTimestamp = QDateTime::fromSecsSinceEpoch(qint64(chatMessage->getTime()));

	// The room can be null. Each use below tests it first, so a message without a room is neither
	// retractable, editable nor from a group.
	const auto room = chatMessage->getChatRoom();
	mIsOutgoing = chatMessage->isOutgoing();
	// The room is asked only when the message itself allows it.
	mIsRetractable = mIsOutgoing && chatMessage->isRetractable() && room && !room->isReadOnly();
	mIsRetracted = chatMessage->isRetracted();
	mIsEditable = mIsOutgoing && chatMessage->isEditable() && room && !room->isReadOnly();
	mIsEdited = chatMessage->isEdited();
	mIsRemoteMessage = !mIsOutgoing;

	const auto peer = chatMessage->getPeerAddress();
	mPeerAddress = ToolModel::uriOnly(peer);
	mPeerName = ToolModel::getDisplayName(peer);
	const auto from = chatMessage->getFromAddress();
	mFromAddress = ToolModel::uriOnly(from);
	mFromName = ToolModel::getDisplayName(from);
	mToAddress = ToolModel::uriOnly(chatMessage->getToAddress());
	// A conference room made for two people has both capabilities and does not count as a group.
	// Set before the reply is read, which depends on it.
	mIsFromChatGroup = room && room->hasCapability(kestrova::ChatRoom::Conference) &&
	                   !room->hasCapability(kestrova::ChatRoom::OneToOne);

	mIsRead = chatMessage->isRead();
	mMessageState = KestrovaEnums::fromKestrova(chatMessage->getState());
	mIsEphemeral = chatMessage->isEphemeral();
	// Seconds in both cases. Once the countdown runs, the expiry is an absolute time: one lying 90
	// seconds ahead gives 90, one already past gives a negative number. An expiry of 0 means it
	// has not started, so the full lifetime is shown.
	if (mIsEphemeral) {
		const time_t expiry = chatMessage->getEphemeralExpireTime();
		mEphemeralDuration =
		    expiry != 0 ? int(QDateTime::currentDateTime().secsTo(QDateTime::fromSecsSinceEpoch(qint64(expiry))))
		                : int(chatMessage->getEphemeralLifetime());
	}
	mMessageId = UtilsBase::coreStringToAppString(chatMessage->getMessageId());

	for (const auto &content : chatMessage->getContents()) {
		const auto mirror = ChatMessageContentCore::create(content, mChatMessageModel);
		mChatMessageContentList.append(mirror);
		// A voice recording does not count as a file even when it is stored as one: a message with
		// only a recording has no file content, while a recording next to a document sets both
		// flags.
		if ((content->isFile() || content->isFileTransfer()) && !content->isVoiceRecording()) mHasFileContent = true;
		if (content->isIcalendar()) mIsCalendarInvite = true;
		if (content->isVoiceRecording()) {
			mIsVoiceRecording = true;
			mVoiceRecordingContent = mirror; // the last one wins
		}
	}
	mTotalReactionsLabel = AllReactionsLabel.translated();
	setInitialReactions(chatMessage);
	// Connected only after setInitialReactions(), which has already grouped the first list itself.
	// Later emissions regroup from mReactions, so whoever changes that list has to emit
	// messageReactionChanged().
	connect(this, &ChatMessageCore::messageReactionChanged, this, &ChatMessageCore::resetReactionsSingleton);

	mIsForward = chatMessage->isForward();
	mIsReply = chatMessage->isReply();
	mReplyMessageId = UtilsBase::coreStringToAppString(chatMessage->getReplyMessageId());
	// The replied message can be missing although this is a reply. The text and name then stay
	// empty, while mReplyMessageId still holds what the message reported.
	if (const auto replied = mIsReply ? chatMessage->getReplyMessage() : nullptr) {
		mReplyText = ToolModel::getMessageFromMessage(replied);
		if (mIsFromChatGroup) mRepliedToName = ToolModel::getDisplayName(replied->getFromAddress());
	}
	mImdnStatusList = computeDeliveryStatus(chatMessage);
}

ChatMessageCore::~ChatMessageCore() {
	// A mirror of no message has neither bridge nor model, so both are tested.
	if (mBridge) mBridge->disconnectBoth();
	if (mChatMessageModel) emit mChatMessageModel->removeListener();
}

// Values -----------------------------------------------------------------------------------------

QDateTime ChatMessageCore::getTimestamp() const {
	return mTimestamp;
}

void ChatMessageCore::setTimestamp(const QDateTime &timestamp) {
	setIfChanged(mTimestamp, timestamp, [this] { emit timestampChanged(); });
}

QString ChatMessageCore::getText() const {
	return mText;
}

void ChatMessageCore::setText(const QString &text) {
	setIfChanged(mText, text, [this] { emit textChanged(mText); });
}

QString ChatMessageCore::getUtf8Text() const {
	return mUtf8Text;
}

bool ChatMessageCore::hasTextContent() const {
	return mHasTextContent;
}

QString ChatMessageCore::getPeerAddress() const {
	return mPeerAddress;
}

QString ChatMessageCore::getPeerName() const {
	return mPeerName;
}

QString ChatMessageCore::getFromAddress() const {
	return mFromAddress;
}

QString ChatMessageCore::getFromName() const {
	return mFromName;
}

QString ChatMessageCore::getToAddress() const {
	return mToAddress;
}

QString ChatMessageCore::getMessageId() const {
	return mMessageId;
}

QString ChatMessageCore::getTotalReactionsLabel() const {
	return mTotalReactionsLabel;
}

KestrovaEnums::ChatMessageState ChatMessageCore::getMessageState() const {
	return mMessageState;
}

void ChatMessageCore::setMessageState(KestrovaEnums::ChatMessageState state) {
	setIfChanged(mMessageState, state, [this] { emit messageStateChanged(); });
}

int ChatMessageCore::getEphemeralDuration() const {
	return mEphemeralDuration;
}

void ChatMessageCore::setEphemeralDuration(int seconds) {
	setIfChanged(mEphemeralDuration, seconds, [this] { emit ephemeralDurationChanged(mEphemeralDuration); });
}

bool ChatMessageCore::isRemoteMessage() const {
	return mIsRemoteMessage;
}

bool ChatMessageCore::isFromChatGroup() const {
	return mIsFromChatGroup;
}

bool ChatMessageCore::isEphemeral() const {
	return mIsEphemeral;
}

bool ChatMessageCore::hasFileContent() const {
	return mHasFileContent;
}

bool ChatMessageCore::isVoiceRecording() const {
	return mIsVoiceRecording;
}

bool ChatMessageCore::isCalendarInvite() const {
	return mIsCalendarInvite;
}

bool ChatMessageCore::isOutgoing() const {
	return mIsOutgoing;
}

bool ChatMessageCore::isRetractable() const {
	return mIsRetractable;
}

bool ChatMessageCore::isEditable() const {
	return mIsEditable;
}

bool ChatMessageCore::isForward() const {
	return mIsForward;
}

bool ChatMessageCore::isReply() const {
	return mIsReply;
}

QString ChatMessageCore::getReplyText() const {
	return mReplyText;
}

QString ChatMessageCore::getReplyMessageId() const {
	return mReplyMessageId;
}

QString ChatMessageCore::getRepliedToName() const {
	return mRepliedToName;
}

bool ChatMessageCore::isRead() const {
	return mIsRead;
}

void ChatMessageCore::setIsRead(bool read) {
	setIfChanged(mIsRead, read, [this] { emit isReadChanged(mIsRead); });
}

bool ChatMessageCore::isRetracted() const {
	return mIsRetracted;
}

// One way: there is no return to the unretracted state, and a second call emits nothing.
// messageStateChanged() goes out although mMessageState keeps its value, so that bindings on the
// state are evaluated again.
void ChatMessageCore::setRetracted() {
	if (mIsRetracted) return;
	mIsRetracted = true;
	emit isRetractedChanged();
	emit messageStateChanged();
}

bool ChatMessageCore::isEdited() const {
	return mIsEdited;
}

std::shared_ptr<ChatMessageModel> ChatMessageCore::getModel() const {
	return mChatMessageModel;
}

QList<QSharedPointer<ChatMessageContentCore>> ChatMessageCore::getChatMessageContentList() const {
	return mChatMessageContentList;
}

ChatMessageContentGui *ChatMessageCore::getVoiceRecordingContent() const {
	// Made without a parent, so the engine can own it when QML calls; a C++ caller would have to
	// dispose of it itself.
	return new ChatMessageContentGui(mVoiceRecordingContent);
}

// Compares object identity, not names, and uses the pointer only for that comparison without
// reading through it.
QSharedPointer<ChatMessageContentCore> ChatMessageCore::findContent(const kestrova::Content *content) const {
	for (const auto &mirror : mChatMessageContentList) {
		const auto model = mirror ? mirror->getContentModel() : nullptr;
		if (model && model->getContent().get() == content) return mirror;
	}
	return nullptr;
}
