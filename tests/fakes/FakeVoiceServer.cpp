/*
 * Plays the service's end of voice sessions: an upgrade on the path is either refused or wrapped
 * in a FakeWebSocket, whose signals feed the counters and lists a test reads. A socket's first
 * text message has to authenticate it, and the outcome kept for that socket decides how its later
 * messages are treated. The sending methods go to the open sockets whether or not they have
 * authenticated.
 */
#include "FakeVoiceServer.h"

#include "FakeWebSocket.h"

#include <QJsonDocument>
#include <QSslSocket>

namespace orvelle::test {

FakeVoiceServer::FakeVoiceServer(FakeTovik7Server &server, FakeAssistant &assistant) : mAssistant(assistant) {
	server.onUpgrade(Path, [this](QSslSocket *socket, const FakeRequest &request) { accept(socket, request); });
}

FakeVoiceServer::~FakeVoiceServer() = default;

void FakeVoiceServer::accept(QSslSocket *socket, const FakeRequest &request) {
	++handshakes;
	// A refused handshake is counted too, but it gets no FakeWebSocket and emits no socketOpened.
	if (request.bearer() != mAssistant.account().accessToken() ||
	    request.host != QUrl(FakeTovik7Account::CrmBase).host()) {
		FakeWebSocket::refuse(socket, "401 Unauthorized");
		return;
	}
	FakeWebSocket::accept(socket, request);
	auto *webSocket = new FakeWebSocket(socket, this);
	connect(webSocket, &FakeWebSocket::message, this,
	        [this, webSocket](const QByteArray &payload, bool binary) { onMessage(webSocket, payload, binary); });
	connect(webSocket, &FakeWebSocket::closed, this, [this, webSocket](int code) {
		closeCodes << code;
		if (mAuthenticated.value(webSocket)) emit sessionEnded();
		emit received();
	});
	mSockets << webSocket;
	emit socketOpened();
}

void FakeVoiceServer::onMessage(FakeWebSocket *socket, const QByteArray &payload, bool binary) {
	if (binary) {
		// Frames are counted before authentication is looked at, so one sent too early shows in
		// the counters although audioReceived stays silent.
		if (payload.size() == 640)
			++audioFrames;
		else
			++otherBinary;
		lastFrame = payload;
		if (mAuthenticated.value(socket)) emit audioReceived(payload);
		emit received();
		return;
	}
	const QJsonObject message = QJsonDocument::fromJson(payload).object();
	messages << message;
	const QString type = message.value("type").toString();
	if (type == u"authenticate") {
		++authenticates;
		// Asks whether an entry exists, not whether it is true: a second "authenticate" on a
		// socket takes no ticket, turns its entry to false and gets the socket closed.
		const bool first = !mAuthenticated.contains(socket);
		QString conversation;
		const bool taken = first && mAssistant.takeVoiceTicket(message.value("ticket").toString(), &conversation);
		mAuthenticated.insert(socket, taken);
		if (!taken) {
			socket->close(1008);
		} else {
			conversationId = conversation;
			// Sent before sessionStarted, so whatever a slot of that signal sends reaches the
			// client after "ready".
			if (readyOnAuthenticate) socket->send(FakeWebSocket::Text, R"({"type":"ready"})");
			emit sessionStarted();
		}
	} else if (!mAuthenticated.value(socket)) {
		socket->close(1008);
	} else if (type == u"flush") {
		++flushes;
	} else if (type == u"interrupt") {
		++interrupts;
	} else if (type == u"stop") {
		++stops;
	}
	emit received();
}

int FakeVoiceServer::openSockets() const {
	int open = 0;
	// Sockets delete themselves once disconnected; their entries stay in the list as null
	// pointers.
	for (const auto &socket : mSockets)
		if (socket && socket->isOpen()) ++open;
	return open;
}

void FakeVoiceServer::send(const QJsonObject &message) {
	sendText(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void FakeVoiceServer::send(const QString &type, QJsonObject members) {
	members.insert("type", type);
	send(members);
}

void FakeVoiceServer::sendText(const QByteArray &text) {
	for (const auto &socket : std::as_const(mSockets))
		if (socket) socket->send(FakeWebSocket::Text, text);
}

void FakeVoiceServer::sendBinary(const QByteArray &bytes) {
	for (const auto &socket : std::as_const(mSockets))
		if (socket) socket->send(FakeWebSocket::Binary, bytes);
}

void FakeVoiceServer::audio(const QByteArray &pcm, int rate) {
	send("audio", {{"pcm", QString::fromLatin1(pcm.toBase64())}, {"sampleRate", rate}});
}

void FakeVoiceServer::closeAll(quint16 code) {
	for (const auto &socket : std::as_const(mSockets))
		if (socket) socket->close(code);
}

void FakeVoiceServer::drop() {
	// The QSslSocket is a child of the deleted object and goes with it, which cuts the connection.
	for (const auto &socket : std::as_const(mSockets))
		if (socket) delete socket.data();
}

} // namespace orvelle::test
