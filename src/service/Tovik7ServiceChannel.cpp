// The messaging channel: the bootstrap, the websocket and its reconnection, and the JSON-RPC
// requests that travel over it.
#include "Tovik7Service.h"

#include "service/platform/OrvelleMacNotifications.h"

#include <QDebug>
#include <QJsonDocument>
#include <QSettings>
#include <QUuid>
#include <QWebSocketHandshakeOptions>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {
const QString RequestFailed = QStringLiteral("Tovik7 could not complete the request.");
const QString RequestTimedOut =
    QStringLiteral("The message request timed out. Check the conversation before retrying.");

// Whether text can travel as the handshake's subprotocol, a token of HTTP's grammar. The socket
// drops any other with a warning that quotes it, chat token and all, into the log.
bool handshakeToken(const QString &text) {
	static const QString Marks = QStringLiteral("!#$%&'*+-.^_`|~");
	return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
		return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || Marks.contains(c);
	});
}
} // namespace

void Tovik7Service::bootstrap() {
	if (!mSignedIn || isConnected()) return;
	api(
	    "mobile/chat/bootstrap", [this](bool ok, const QJsonValue &data) { onBootstrapReply(ok, data); }, true);
}

void Tovik7Service::onBootstrapReply(bool ok, const QJsonValue &reply) {
	const QJsonObject data = reply.toObject();
	const QUrl url(data.value("websocket_url").toString(), QUrl::TolerantMode);
	const QString token = data.value("token").toString();
	if (!ok || !trusted(url, "wss") || token.isEmpty() || !handshakeToken(token + '#' + mDeviceId)) {
		mError = QStringLiteral("Messaging is unavailable. Retrying…");
		mBusy = false;
		emit changed();
		if (mSignedIn) mReconnectTimer.start(BootstrapRetryMs);
		return;
	}
	mCurrentUserId = jsonText(data.value("user_id"));
	mTeamReply = {}; // the team is filtered by that id
	mChatToken = token;
	const QStringList hidden = QSettings().value(chatSettingsKey() + "hiddenConversations").toStringList();
	mHiddenConversations = QSet<QString>(hidden.cbegin(), hidden.cend());
	countUnread();
	QWebSocketHandshakeOptions options;
	options.setSubprotocols({mChatToken + '#' + mDeviceId});
	socket().open(QNetworkRequest(url), options);
}

void Tovik7Service::onSocketConnected() {
	mReconnectSettleTimer.start();
	if (!mError.isEmpty()) mError.clear();
	mTeamState.clear();
	// Chat notifications show for this identity from now on (the chat user may have changed
	// since the last connection), and a click that launched the program is released.
	OrvelleMacNotifications::instance()->context(notificationScope());
	emit changed();
	directory(false);
	refreshPresence();
	mPresenceTimer.start();
	loadMessages();
}

void Tovik7Service::onSocketDisconnected() {
	// What came before the drop is handled before it: replies still complete their requests.
	for (;;) {
		if (continueFrame()) continue;
		if (mIncomingFrames.isEmpty()) break;
		handleNextFrame();
	}
	mReconnectSettleTimer.stop();
	++mPresenceGeneration;
	mPresenceInFlight = false;
	mPresenceQueue.clear();
	mPresenceTimer.stop();
	// Requests still open fail first, under the send's own generation: a team message waiting
	// for its reply is left as the room's saved message.
	dropPending(true);
	abandonSend();
	if (mSignedIn) {
		// The socket closed the channel itself on a message over the limit.
		mError = mSocket && mSocket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData
		             ? QStringLiteral("Messaging disconnected: Tovik7 sent a message too large to read. Reconnecting…")
		             : QStringLiteral("Messaging disconnected. Reconnecting…");
		mReconnectTimer.start(mReconnectDelay);
		mReconnectDelay = qMin(mReconnectDelay * 2, ReconnectMaxMs);
	}
	emit changed();
}

void Tovik7Service::onSocketError() {
	// The socket's own text is not shown; a disconnection, if any, tells the user.
	if (mSignedIn && !mReconnectTimer.isActive()) mReconnectTimer.start(mReconnectDelay);
}

void Tovik7Service::dropPending(bool call) {
	const QHash<QString, Pending> pending = std::exchange(mPending, {});
	for (const Pending &entry : pending) {
		entry.timer->stop();
		entry.timer->deleteLater();
	}
	if (!call) return;
	for (const Pending &entry : pending)
		entry.callback(false, QJsonValue(QJsonValue::Null));
}

void Tovik7Service::resetMessaging() {
	mReconnectTimer.stop();
	mReconnectSettleTimer.stop();
	// The next session's channel owes nothing to this one's failures.
	mReconnectDelay = ReconnectFirstMs;
	mDirectoryTimer.stop();
	mPresenceTimer.stop();
	if (mSocketHealth) mSocketHealth->reset();
	// Dropped before the socket goes, so that its disconnection calls none of them back.
	dropPending(false);
	// Frames of the closed channel are not handled any more.
	mIncomingFrames.clear();
	mFrameRest = nullptr;
	mFrameAside = {};
	++mFrameRestGeneration;
	mFramesScheduled = false;
	if (mSocket) mSocket->abort();
	++mPresenceGeneration;
	++mDirectoryGeneration;
	++mConversationGeneration;
	abandonSend();
	mPresenceInFlight = false;
	mPresenceQueue.clear();
	mChatToken.clear();
	mHiddenConversations.clear();
	mActiveTarget.clear();
	mActiveTitle.clear();
	mConversationVisible = false;
	mTeammates.clear();
	mTeamReply = {};
	mTeammateNames.clear();
	listTeammates();
	mRoomList.clear();
	mSmsPartyList.clear();
	mListedRooms.clear();
	mListedParties.clear();
	countUnread();
	mSenders.clear();
	mTeamState.clear();
	mSmsState.clear();
	mMessages.clear();
	messagesReplaced();
	mHistoryReady = true;
	mHiddenMessageKeys.clear();
	mLastTypingNotice = 0;
	mTyping.clear();
	mMarkInFlight = false;
	mMarkedKeys.clear();
	++mPendingRecordGeneration;
	mPendingTeamMessage.clear();
	setTeamMessageNeedsRecovery(false);
}

void Tovik7Service::rpc(const QString &method, const QJsonArray &params, RpcDone callback, bool report) {
	if (!isConnected()) {
		if (report) {
			mError = QStringLiteral("Messaging is disconnected.");
			emit changed();
		}
		callback(false, QJsonValue(QJsonValue::Null));
		return;
	}
	const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
	auto *timer = new QTimer(this);
	timer->setSingleShot(true);
	RpcDone wrapper = [this, report, callback = std::move(callback)](bool ok, const QJsonValue &value) {
		if (!ok && report && mError.isEmpty()) {
			mError = RequestFailed;
			emit changed();
		}
		callback(ok, value);
	};
	mPending.insert(id, {std::move(wrapper), timer});
	connect(timer, &QTimer::timeout, this, [this, id, report] {
		const auto it = mPending.constFind(id);
		if (it == mPending.cend()) return;
		const Pending entry = *it;
		mPending.erase(it);
		entry.timer->deleteLater();
		if (report) {
			mError = RequestTimedOut;
			emit changed();
		}
		entry.callback(false, QJsonValue(QJsonValue::Null));
	});
	timer->start(mRpcTimeoutMs);
	const QJsonObject request{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}};
	socket().sendTextMessage(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact)));
}

void Tovik7Service::dropFrame(qsizetype bytes) {
	qWarning().noquote() << log()
	                            .arg(QStringLiteral("A messaging frame of at least %1 bytes is over the limit of %2 "
	                                                "bytes: dropped, the channel stays open."))
	                            .arg(bytes)
	                            .arg(FrameLimit);
}

Tovik7Service::ReadFrame Tovik7Service::readFrame(const QString &text) {
	const QByteArray bytes = text.toUtf8();
	if (bytes.size() > FrameLimit) return {{}, bytes.size()};
	return {QJsonDocument::fromJson(bytes).object(), 0};
}

void Tovik7Service::socketText(const QString &text) {
	handleFrame(readFrame(text));
}

void Tovik7Service::handleFrame(const ReadFrame &frame) {
	if (frame.oversized) {
		dropFrame(frame.oversized);
		return;
	}
	const QJsonObject &message = frame.message;
	const QJsonValue id = message.value("id");
	const auto it = id.isString() ? mPending.constFind(id.toString()) : mPending.cend();
	if (it != mPending.cend()) {
		const Pending entry = *it;
		mPending.erase(it);
		entry.timer->stop();
		entry.timer->deleteLater();
		entry.callback(!message.contains("error"), message.value("result"));
		return;
	}
	serverEvent(message);
}

void Tovik7Service::socketFrame(const QString &text) {
	// Each UTF-16 unit is at least one byte of UTF-8: too large, whatever it holds.
	if (text.size() > FrameLimit) {
		dropFrame(text.size());
		return;
	}
	if (text.size() > ReadAsideChars) {
		QueuedFrame queued{text, QtConcurrent::run(&Tovik7Service::readFrame, text), true};
		// Queued or dropped by then (a closed channel clears the queue): a drain finds out.
		drainAfter(QFuture<void>(queued.reading));
		mIncomingFrames.enqueue(std::move(queued));
		if (!mFramesScheduled) {
			mFramesScheduled = true;
			postDrain();
		}
		return;
	}
	if (!mFramesScheduled) {
		if (!mFrameSlice.isValid()) {
			// The first frame of this turn starts its slice, which ends with the turn.
			mFrameSlice.start();
			QTimer::singleShot(0, this, [this] { mFrameSlice.invalidate(); });
			socketText(text);
			return;
		}
		if (mFrameSlice.elapsed() < mFrameSliceMs) {
			socketText(text);
			return;
		}
		mFramesScheduled = true;
		postDrain();
	}
	mIncomingFrames.enqueue({text, {}, false});
}

void Tovik7Service::postDrain() {
	if (std::exchange(mDrainPosted, true)) return;
	QTimer::singleShot(0, this, [this] {
		mDrainPosted = false;
		drainFrames();
	});
}

bool Tovik7Service::nextFrameReady() const {
	const QueuedFrame &next = mIncomingFrames.head();
	return !next.aside || next.reading.isFinished();
}

void Tovik7Service::handleNextFrame() {
	const QueuedFrame next = mIncomingFrames.dequeue();
	// Waits for a reading still under way only when the channel closes, which handles all at once.
	if (next.aside)
		handleFrame(next.reading.result());
	else
		socketText(next.text);
}

void Tovik7Service::drainFrames() {
	QElapsedTimer slice;
	slice.start();
	// At least one frame, or one slice of the frame in hand, per turn, however short the slice; a
	// frame may sign out and empty the queue. A frame still being read, or the frame in hand's
	// work on a worker thread, stops the drain: the end of either starts the next.
	for (;;) {
		if (frameAside()) return;
		if (!continueFrame()) {
			if (mIncomingFrames.isEmpty()) break;
			if (!nextFrameReady()) return;
			handleNextFrame();
		}
		if ((frameInHand() || !mIncomingFrames.isEmpty()) && slice.elapsed() >= mFrameSliceMs) {
			postDrain();
			return;
		}
	}
	mFramesScheduled = false;
}

void Tovik7Service::refresh() {
	if (!mError.isEmpty()) mError.clear();
	if (isConnected()) {
		mSocketHealth->probe();
		directory(false);
		refreshPresence();
		loadMessages();
	} else {
		bootstrap();
	}
	emit changed();
}
