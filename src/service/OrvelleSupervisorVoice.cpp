/*
 * Runs one voice conversation at a time over a WebSocket. start checks the address, token, ticket
 * and microphone permission and opens the socket; once connected, the ticket goes out as the first
 * message, and the server's "ready" starts the audio and moves the phase from "connecting" to
 * "listening". From then on receive handles the server's messages, while mute and interrupt act
 * locally and tell the server. Timeouts, socket errors, invalid messages, loss of the foreground
 * and stop all end in finish, which returns the phase to "idle" and keeps the reason as the error
 * text. start only checks the permission, so permission has to be asked for first.
 */
#include "OrvelleSupervisorVoice.h"

#include "service/Tovik7Endpoints.h"
#include "service/Tovik7Media.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <cmath>

namespace {
constexpr qint64 LargestMessage = 0x80000;
constexpr int ConnectMs = 25000;
constexpr int WatchdogMs = 1000;
// How long a socket closed by a destroyed voice object may take to say goodbye.
constexpr int ClosingMs = 5000;
const char StreamPath[] = "/app/command-center/voice-stream";

const char Disconnected[] = "Voice disconnected. Your saved conversation is kept.";
const char CouldNotConnect[] = "Voice could not connect. Tap the microphone to try again.";
const char Background[] = "Voice stopped while Orvelle was in the background.";
const char Unavailable[] = "Voice is unavailable. Check microphone access and reconnect.";
const char InvalidResponse[] = "Voice received an invalid response.";
const char InvalidAudio[] = "Voice received an invalid audio response.";
const char AudioFailed[] = "The microphone could not start with echo cancellation. Check your audio device.";
const char NoAudioNotice[] = "No microphone audio detected. Check your microphone.";

// A JSON number without a fraction equal to expected.
bool integerIs(const QJsonValue &value, int expected) {
	if (!value.isDouble()) return false;
	const double number = value.toDouble();
	return std::floor(number) == number && number == expected;
}

bool audioFormat(const QJsonValue &value, int rate) {
	const QJsonObject format = value.toObject();
	return value.isObject() && format.value("encoding") == QJsonValue("pcm_s16le") &&
	       integerIs(format.value("sampleRate"), rate) && integerIs(format.value("channels"), 1);
}

void wipe(QString &secret) {
	// The fill comes first because clear only lets go of the buffer and does not overwrite it.
	secret.fill(QChar(0));
	secret.clear();
}
} // namespace

OrvelleSupervisorVoice::OrvelleSupervisorVoice(QObject *parent) : QObject(parent) {
	mConnectTimer.setSingleShot(true);
	mConnectTimer.setInterval(ConnectMs);
	connect(&mConnectTimer, &QTimer::timeout, this, [this] { finish(QString::fromUtf8(CouldNotConnect)); });
	mInputWatchdog.setInterval(WatchdogMs);
	connect(&mInputWatchdog, &QTimer::timeout, this, &OrvelleSupervisorVoice::watchdogTick);
}

// Created on first use and kept for later sessions, so the handlers are connected just once. They
// check active because closing the socket in finish raises signals of its own, which must not
// replace the reason already recorded.
QWebSocket &OrvelleSupervisorVoice::socket() {
	if (mSocket) return *mSocket;
	mSocket = new QWebSocket(QString(), QWebSocketProtocol::Version13, this);
	mSocket->setMaxAllowedIncomingMessageSize(LargestMessage);
	mSocket->setMaxAllowedIncomingFrameSize(LargestMessage);
	connect(mSocket, &QWebSocket::connected, this, &OrvelleSupervisorVoice::connected);
	connect(mSocket, &QWebSocket::textMessageReceived, this, [this](const QString &text) { receive(text.toUtf8()); });
	connect(mSocket, &QWebSocket::binaryMessageReceived, this, &OrvelleSupervisorVoice::receive);
	connect(mSocket, &QWebSocket::disconnected, this, [this] {
		if (active()) finish(QString::fromUtf8(Disconnected));
	});
	// A connection that drops reports an error before it reports the end: once the socket was
	// open, that is a disconnection, not a failure to connect.
	connect(mSocket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, [this] {
		if (active()) finish(QString::fromUtf8(mSocketOpened ? Disconnected : CouldNotConnect));
	});
	return *mSocket;
}

OrvelleSupervisorVoice::~OrvelleSupervisorVoice() {
	finish(QString());
	// The closing socket outlives the voice object, so that "stop" and the close frame still leave.
	if (!mSocket || mSocket->state() == QAbstractSocket::UnconnectedState) return;
	// The handlers use this object, so they are cut before the socket is let go; without the
	// change of parent, the socket would be deleted together with the voice object.
	disconnect(mSocket, nullptr, this, nullptr);
	mSocket->setParent(nullptr);
	connect(mSocket, &QWebSocket::disconnected, mSocket, &QObject::deleteLater);
	// Covers a peer that never answers the close frame. The timer is bound to the socket and does
	// nothing if "disconnected" has already had it deleted.
	QTimer::singleShot(ClosingMs, mSocket, &QObject::deleteLater);
}

void OrvelleSupervisorVoice::setBackend(std::shared_ptr<OrvelleAudioBackend> backend) {
	mBackend = std::move(backend);
}

OrvelleAudioBackend &OrvelleSupervisorVoice::backend() {
	if (!mBackend) mBackend = OrvelleAudioBackend::system();
	return *mBackend;
}

void OrvelleSupervisorVoice::setApplicationState(Qt::ApplicationState state) {
	mApplicationState = state;
	// Any state but active ends the session, the merely inactive one included. The state is also
	// kept, because start refuses to connect outside the foreground.
	if (state != Qt::ApplicationActive && active()) finish(QString::fromUtf8(Background));
}

void OrvelleSupervisorVoice::setTimings(int connectMs, int watchdogMs, int silenceMs) {
	mConnectTimer.setInterval(connectMs);
	mInputWatchdog.setInterval(watchdogMs);
	mSilenceLimitMs = silenceMs;
}

void OrvelleSupervisorVoice::stop() {
	finish(QString());
}

bool OrvelleSupervisorVoice::valid(const QUrl &base, const QString &token, const QJsonObject &ticket) {
	const Tovik7Endpoints endpoints = Tovik7Endpoints::fromSettings();
	const QString host = base.host(QUrl::FullyDecoded);
	const QString path = base.path(QUrl::FullyEncoded);
	// port(443) gives 443 when the address names no port, so a plain https address passes and one
	// with :8443 fails. The path must match exactly: "/api/v2/" with a closing slash is refused.
	if (base.scheme() != u"https" || (host != endpoints.webHost && host != endpoints.secondWebHost) ||
	    (path != u"/app/api/v2" && path != u"/api/v2") || base.port(443) != 443 || !base.userInfo().isEmpty() ||
	    base.hasQuery() || base.hasFragment())
		return false;
	// \z and not $, because $ would also match before a final line break, and the token goes into
	// a header.
	static const QRegularExpression Token(QStringLiteral("^[A-Za-z0-9._~-]{20,8192}\\z"));
	static const QRegularExpression Ticket(QStringLiteral("^[A-Za-z0-9_-]{43}\\z"));
	return Token.match(token).hasMatch() &&
	       ticket.value("authentication") == QJsonValue("bearer_header_and_one_use_ticket") &&
	       ticket.value("websocketPath") == QJsonValue(StreamPath) && ticket.value("ticket").isString() &&
	       Ticket.match(ticket.value("ticket").toString()).hasMatch() &&
	       audioFormat(ticket.value("inputAudio"), 16000) && audioFormat(ticket.value("outputAudio"), 24000);
}

// A settled permission is answered at once, within this call; an undetermined one is answered
// later from the event loop. Callers must cope with both, and get no answer if the voice object is
// gone by then.
void OrvelleSupervisorVoice::permission(std::function<void(bool granted)> answer) {
	const OrvelleAudioBackend::Permission status = backend().permission();
	if (status != OrvelleAudioBackend::Undetermined) {
		answer(status == OrvelleAudioBackend::Granted);
		return;
	}
	const QPointer<OrvelleSupervisorVoice> self(this);
	backend().requestPermission([self, answer = std::move(answer)](bool granted) {
		// Posted to the application object, so the answer runs on its thread whichever thread the
		// backend calls from.
		QMetaObject::invokeMethod(
		    QCoreApplication::instance(),
		    [self, answer, granted] {
			    if (self) answer(granted);
		    },
		    Qt::QueuedConnection);
	});
}

void OrvelleSupervisorVoice::start(QUrl base, QString token, QJsonObject ticket) {
	if (mApplicationState != Qt::ApplicationActive) {
		wipe(token);
		finish(QStringLiteral("Return to Orvelle and tap the microphone to connect."));
		return;
	}
	// A start during a session is dropped without an error, and the running session goes on.
	if (active()) {
		wipe(token);
		return;
	}
	QUrl url = base;
	url.setScheme(QStringLiteral("wss"));
	// Replaces the whole path of the base: "/app/api/v2" and "/api/v2" both lead to the same
	// stream path on their host.
	url.setPath(QString::fromLatin1(StreamPath), QUrl::DecodedMode);
	// The bearer token goes only to where the service's own connections may go.
	if (!valid(base, token, ticket) || backend().permission() != OrvelleAudioBackend::Granted ||
	    !Tovik7Endpoints::fromSettings().trusted(url, QStringLiteral("wss"))) {
		wipe(token);
		finish(QString::fromUtf8(Unavailable));
		return;
	}
	++mSessionGeneration;
	mError.clear();
	mMuted = false;
	mPhase = QStringLiteral("connecting");
	// The socket is reused, so a true left from the last session would report a failed connection
	// as a disconnection.
	mSocketOpened = false;
	mTicket = ticket.value("ticket").toString();
	ticket = {};
	mPendingCapture.clear();

	QNetworkRequest request = Tovik7Media::isolatedRequest(url, 0);
	QByteArray authorization = "Bearer " + token.toUtf8();
	request.setRawHeader("Authorization", authorization);
	authorization.fill('\0');
	socket().open(request);
	wipe(token);
	// Runs until "ready", not just until the socket opens: a server that accepts the connection
	// but stays silent still ends the attempt, after 25 seconds by default.
	mConnectTimer.start();
	emit changed();
}

void OrvelleSupervisorVoice::connected() {
	if (!active()) return;
	mSocketOpened = true;
	QString message = QString::fromUtf8(
	    QJsonDocument(QJsonObject{{"type", "authenticate"}, {"ticket", mTicket}}).toJson(QJsonDocument::Compact));
	socket().sendTextMessage(message);
	wipe(message);
	wipe(mTicket);
}

void OrvelleSupervisorVoice::send(const QJsonObject &message) {
	socket().sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void OrvelleSupervisorVoice::receive(const QByteArray &bytes) {
	if (!active()) return;
	// Bytes that are not a JSON object give an empty object, which has no type and so ends the
	// session as invalid. A type that no branch names is ignored.
	const QJsonObject message = QJsonDocument::fromJson(bytes).object();
	const QJsonValue typeValue = message.value("type");
	const QString type = typeValue.toString();
	if (!typeValue.isString() || type.isEmpty()) {
		finish(QString::fromUtf8(InvalidResponse));
	} else if (type == u"ready") {
		// A repeated "ready" is ignored, so the audio is not begun twice.
		if (mPhase != u"connecting") return;
		if (!beginAudio()) {
			finish(mError.isEmpty() ? QString::fromUtf8(AudioFailed) : mError);
			return;
		}
		mPhase = QStringLiteral("listening");
		mConnectTimer.stop();
		emit changed();
	} else if (type == u"audio") {
		// Missing, malformed or empty audio leaves this empty and fails below, together with a
		// wrong sample rate or a refused play. Strict decoding matters: a lenient one skips bad
		// characters and would shift the samples after them.
		QByteArray pcm;
		const QJsonValue text = message.value("pcm");
		if (text.isString()) {
			const auto decoded =
			    QByteArray::fromBase64Encoding(text.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
			if (decoded) pcm = *decoded;
		}
		if (!integerIs(message.value("sampleRate"), 24000) || pcm.isEmpty() || !play(pcm))
			finish(QString::fromUtf8(InvalidAudio));
	} else if (type == u"interrupted") {
		// Nothing plays before "ready": the phase waits for it.
		if (mPhase == u"connecting") return;
		stopPlayback();
		emit changed();
	} else if (type == u"history_saved" || type == u"task_settled" || type == u"supervisor_result") {
		emit historyChanged();
	} else if (type == u"closed") {
		finish(message.value("code") == QJsonValue("voice_session_complete") ? QString()
		                                                                     : QString::fromUtf8(Disconnected));
	} else if (type == u"notice") {
		// Silence is expected while muted. Otherwise the notice only sets the error text; the
		// session continues.
		if (message.value("code") != QJsonValue("voice_no_audio") || mMuted) return;
		mError = QString::fromUtf8(NoAudioNotice);
		emit changed();
	}
}

void OrvelleSupervisorVoice::mute() {
	if (!active()) return;
	mMuted = !mMuted;
	muteAudio();
	// Capture still waiting is dropped on muting and unmuting alike, but only muting sends
	// "flush".
	mPendingCapture.clear();
	if (mMuted) send({{"type", "flush"}});
	emit changed();
}

void OrvelleSupervisorVoice::interrupt() {
	// Nothing plays before "ready": the phase waits for it.
	if (!active() || mPhase == u"connecting") return;
	// Playback stops here without waiting for the server; an "interrupted" in reply just stops it
	// again.
	stopPlayback();
	send({{"type", "interrupt"}});
	emit changed();
}

void OrvelleSupervisorVoice::finish(const QString &reason) {
	const bool wasActive = active();
	// start raises this too, so a number taken during a session no longer matches once the session
	// has ended.
	++mSessionGeneration;
	// Set before the socket is closed, so signals raised by the close find no session and do not
	// end it a second time.
	mPhase = QStringLiteral("idle");
	mConnectTimer.stop();
	mInputWatchdog.stop();
	mAudio.reset();
	mPendingCapture.clear();
	mMuted = false;
	mLevel = 0;
	mQueuedFrames = 0;
	wipe(mTicket);
	// "stop" needs an open connection and must precede the close. A socket still connecting is
	// closed without it.
	if (mSocket && mSocket->state() == QAbstractSocket::ConnectedState) send({{"type", "stop"}});
	if (mSocket && mSocket->state() != QAbstractSocket::UnconnectedState)
		mSocket->close(QWebSocketProtocol::CloseCodeNormal);
	mError = reason;
	emit changed();
	// Finishing while idle still updates the error text, but the history is announced only when a
	// session really ended.
	if (wasActive) emit historyChanged();
}
