/*
 * Wraps one kestrova chat message for the Qt side: readers convert the message's values to Qt
 * types, actions go to the message or its room, and the core's callbacks leave as signals. The
 * model also listens to itself: the constructor connects its own ephemeral signals to lambdas that
 * start the countdown, or stop it and delete the message. A read of the whole room comes in from
 * CoreModel and goes out as messageRead for this one message. All of it works through mMonitor,
 * the message given at construction, and both construction and destruction are checked to run on
 * the kestrova thread.
 */
#include "ChatMessageModel.h"

#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <exception>
#include <kestrova/address.h>
#include <kestrova/chat_room.h>
#include <kestrova/content.h>

DEFINE_ABSTRACT_OBJECT(ChatMessageModel)

namespace {
// In milliseconds, the unit of QTimer intervals, so 1000 gives one tick a second.
constexpr int EphemeralTickMs = 1000;
}

ChatMessageModel::ChatMessageModel(const std::shared_ptr<kestrova::ChatMessage> &chatMessage, QObject *parent)
    : ::Listener<kestrova::ChatMessage, kestrova::ChatMessageListener>(chatMessage, parent) {
	// A QTimer may only be started and stopped from the thread it lives in. Building the model on
	// the kestrova thread lets the core's callbacks drive mEphemeralTimer directly.
	Thread::mustBeInKestrovaThread(getClassName());
	mEphemeralTimer.setInterval(EphemeralTickMs);
	mEphemeralTimer.setSingleShot(false);
	// A non-zero expire time counts as a countdown already under way, so ticking starts without
	// waiting for ephemeralMessageTimerStarted. Starting before timeout is connected below loses
	// no tick, since the timer fires from the event loop and not from start().
	if (mMonitor->getEphemeralExpireTime() != 0) mEphemeralTimer.start();
	// Held weakly, so the model does not keep the room alive; onChatRoomRead() has to lock it
	// before use.
	mChatRoom = mMonitor->getChatRoom();

	// Each tick reads the expire time again and passes it on as the message gives it, narrowed to
	// int. No remaining time is computed here.
	connect(&mEphemeralTimer, &QTimer::timeout, this,
	        [this] { emit ephemeralMessageTimeUpdated(mMonitor, int(mMonitor->getEphemeralExpireTime())); });
	// start() on a running QTimer restarts it, so a repeated signal does not lead to two
	// countdowns.
	connect(this, &ChatMessageModel::ephemeralMessageTimerStarted, this, [this] { mEphemeralTimer.start(); });
	connect(this, &ChatMessageModel::ephemeralMessageDeleted, this, [this] {
		// Stopped before the room is looked up, so the ticks end even for a message without a
		// room. In that case nothing is deleted and messageDeleted is not emitted.
		mEphemeralTimer.stop();
		if (const auto room = mMonitor->getChatRoom()) {
			room->deleteMessage(mMonitor);
			// false tells receivers that the message expired rather than being deleted by the
			// user.
			emit messageDeleted(false);
		}
	});
	if (const auto driver = CoreModel::getInstance()) {
		// Passing this as the context object ends the connection when the model is destroyed, so
		// the lambda never runs on a dead model.
		connect(driver.get(), &CoreModel::chatRoomRead, this,
		        [this](const auto &, const std::shared_ptr<kestrova::ChatRoom> &room) { onChatRoomRead(room); });
	}
}

ChatMessageModel::~ChatMessageModel() {
	// Destroying mEphemeralTimer stops it, which again has to happen in the timer's own thread.
	Thread::mustBeInKestrovaThread("~" + getClassName());
}

void ChatMessageModel::onChatRoomRead(const std::shared_ptr<kestrova::ChatRoom> &chatRoom) {
	const auto room = mChatRoom.lock();
	// CoreModel reports rooms other than this one too, so the pointers are compared and a foreign
	// room is dropped. A room that no longer exists fails to lock and ends here as well.
	if (!mMonitor || !room || room != chatRoom) return;
	// The message is asked rather than assumed read. One that was read long ago is announced again
	// at each report for its room, so receivers must accept repeats.
	if (mMonitor->isRead()) emit messageRead(mMonitor);
}

// Readers ---------------------------------------------------------------------------------------

QString ChatMessageModel::getText() const {
	return ToolModel::getMessageFromMessage(mMonitor);
}

QString ChatMessageModel::getUtf8Text() const {
	return UtilsBase::coreStringToAppString(mMonitor->getUtf8Text());
}

bool ChatMessageModel::getHasTextContent() const {
	return mMonitor->hasTextContent();
}

QString ChatMessageModel::getPeerAddress() const {
	return ToolModel::uriOnly(mMonitor->getPeerAddress());
}

QString ChatMessageModel::getFromAddress() const {
	return ToolModel::uriOnly(mMonitor->getFromAddress());
}

QString ChatMessageModel::getToAddress() const {
	return ToolModel::uriOnly(mMonitor->getToAddress());
}

QString ChatMessageModel::getMessageId() const {
	return UtilsBase::coreStringToAppString(mMonitor->getMessageId());
}

QDateTime ChatMessageModel::getTimestamp() const {
	// The core's value is taken as seconds since the epoch, so a time of 0 gives the start of 1970
	// and not a null date.
	return QDateTime::fromSecsSinceEpoch(qint64(mMonitor->getTime()));
}

bool ChatMessageModel::isRead() const {
	return mMonitor->isRead();
}

kestrova::ChatMessage::State ChatMessageModel::getState() const {
	return mMonitor->getState();
}

QString ChatMessageModel::getOwnReaction() const {
	const auto reaction = mMonitor->getOwnReaction();
	return reaction ? UtilsBase::coreStringToAppString(reaction->getBody()) : QString();
}

bool ChatMessageModel::isEphemeralTimerActive() const {
	return mEphemeralTimer.isActive();
}

// Actions ---------------------------------------------------------------------------------------

void ChatMessageModel::markAsRead() {
	// Marked before either signal goes out, so a receiver that queries the message does so after
	// the request.
	mMonitor->markAsRead();
	emit messageRead(mMonitor);
	// The same news at room level, sent through CoreModel for those who follow rooms rather than
	// single messages.
	if (const auto driver = CoreModel::getInstance()) emit driver->messageReadInChatRoom(mMonitor->getChatRoom());
}

void ChatMessageModel::deleteMessageFromChatRoom(bool deletedByUser) {
	const auto room = mMonitor->getChatRoom();
	if (!room) return;
	// deletedByUser has no influence on the deletion; it only travels on to messageDeleted.
	room->deleteMessage(mMonitor);
	emit messageDeleted(deletedByUser);
}

void ChatMessageModel::retractMessageFromChatRoom() {
	// Emits nothing itself: retracted goes out from onRetracted(), once the message calls back.
	if (const auto room = mMonitor->getChatRoom()) room->retractMessage(mMonitor);
}

void ChatMessageModel::sendReaction(const QString &text) {
	mMonitor->createReaction(UtilsBase::appStringToCoreString(text))->send();
}

void ChatMessageModel::removeReaction() {
	sendReaction(QString());
}

void ChatMessageModel::send() {
	mMonitor->send();
}

// The message's callbacks -----------------------------------------------------------------------

void ChatMessageModel::onMsgStateChanged(const MessagePtr &message, kestrova::ChatMessage::State state) {
	emit msgStateChanged(message, state);
}

void ChatMessageModel::onNewMessageReaction(const MessagePtr &message,
                                            const std::shared_ptr<const kestrova::ChatMessageReaction> &reaction) {
	emit newMessageReaction(message, reaction);
}

void ChatMessageModel::onReactionRemoved(const MessagePtr &message,
                                         const std::shared_ptr<const kestrova::Address> &address) {
	emit reactionRemoved(message, address);
}

void ChatMessageModel::onFileTransferTerminated(const MessagePtr &message,
                                                const std::shared_ptr<kestrova::Content> &content) {
	emit fileTransferTerminated(message, content);
}

void ChatMessageModel::onFileTransferRecv(const MessagePtr &message, const std::shared_ptr<kestrova::Content> &content,
                                          const std::shared_ptr<const kestrova::Buffer> &buffer) {
	emit fileTransferRecv(message, content, buffer);
}

std::shared_ptr<kestrova::Buffer>
ChatMessageModel::onFileTransferSend(const MessagePtr &message, const std::shared_ptr<kestrova::Content> &content,
                                     size_t offset, size_t size) {
	// A signal brings no bytes back, so receivers learn of the request but cannot answer it.
	emit fileTransferSend(message, content, offset, size);
	return nullptr;
}

void ChatMessageModel::onFileTransferSendChunk(const MessagePtr &message,
                                               const std::shared_ptr<kestrova::Content> &content, size_t offset,
                                               size_t size, const std::shared_ptr<kestrova::Buffer> &buffer) {
	emit fileTransferSendChunk(message, content, offset, size, buffer);
}

void ChatMessageModel::onFileTransferProgressIndication(const MessagePtr &message,
                                                        const std::shared_ptr<kestrova::Content> &content,
                                                        size_t offset, size_t total) {
	// A receiver's failure must not unwind through the core's iteration. Critical rather than
	// fatal: Qt's fatal level would end the program.
	try {
		emit fileTransferProgressIndication(message, content, offset, total);
	} catch (const std::exception &e) {
		// The first arg() inserts a text that itself holds a %1, which the second arg() then
		// fills, so the two calls cannot be swapped.
		qCritical().noquote() << log()
		                             .arg("Exception has been catch in signal fileTransferProgressIndication : %1")
		                             .arg(QString::fromUtf8(e.what()));
	}
}

void ChatMessageModel::onParticipantImdnStateChanged(
    const MessagePtr &message, const std::shared_ptr<const kestrova::ParticipantImdnState> &state) {
	emit participantImdnStateChanged(message, state);
}

void ChatMessageModel::onEphemeralMessageTimerStarted(const MessagePtr &message) {
	// Also starts this model's own countdown, through the constructor's connection.
	emit ephemeralMessageTimerStarted(message);
}

void ChatMessageModel::onEphemeralMessageDeleted(const MessagePtr &message) {
	// The constructor's lambda was connected first and runs first among direct receivers, so those
	// connected later find the message already taken out of its room.
	emit ephemeralMessageDeleted(message);
}

void ChatMessageModel::onRetracted(const MessagePtr &message) {
	emit retracted(message);
}

void ChatMessageModel::onContentEdited(const MessagePtr &message) {
	emit contentEdited(message);
}
