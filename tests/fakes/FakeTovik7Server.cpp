/*
 * Plays the part of remote hosts by making itself the application's HTTP proxy on the local
 * machine: it accepts the tunnel a client asks for, ends the TLS inside it and answers the
 * requests from registered routes. Data goes from incomingConnection() to readFrom(), which opens
 * the tunnel first and then takes whole requests, finds a reply and passes it to deliver() and
 * write(). While a reply is held, delayed or trickling, the connection's waiting flag stops
 * further reading, and whoever finishes the reply calls readFrom() again. The proxy and the
 * default TLS configuration are process-wide, so the server must exist before the connections it
 * should receive.
 */
#include "FakeTovik7Server.h"

#include <QFile>
#include <QPointer>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <utility>

namespace orvelle::test {

namespace {
QByteArray resource(const QString &name) {
	QFile file(":/fakes/certs/" + name);
	// qFatal() ends the process: without its certificates no test could connect.
	if (!file.open(QIODevice::ReadOnly)) qFatal("The fake server's %s is missing from the resources", qPrintable(name));
	return file.readAll();
}

QByteArray reason(int status) {
	switch (status) {
	case 200:
		return "OK";
	case 201:
		return "Created";
	case 204:
		return "No Content";
	case 301:
		return "Moved Permanently";
	case 302:
		return "Found";
	case 400:
		return "Bad Request";
	case 401:
		return "Unauthorized";
	case 403:
		return "Forbidden";
	case 404:
		return "Not Found";
	case 409:
		return "Conflict";
	case 429:
		return "Too Many Requests";
	default:
		// Statuses without a text of their own still get one: 206 reads "Other", 500 reads
		// "Error".
		return status < 400 ? "Other" : "Error";
	}
}

// Headers end at the first empty line; -1 while they are incomplete.
qsizetype headerEnd(const QByteArray &data) {
	// The result is the length of the head including the empty line, so it is also where the body
	// starts: a break found at 96 gives 100.
	const qsizetype end = data.indexOf("\r\n\r\n");
	return end < 0 ? -1 : end + 4;
}
} // namespace

// State of one accepted socket. mConnections owns it; timers and held replies keep weak pointers,
// so what is still pending for a closed connection lapses.
struct FakeTovik7Server::Connection {
	// Becomes null by itself when the socket is deleted.
	QPointer<QSslSocket> socket;
	bool tunnelled = false;
	// Taken from the CONNECT line and copied into the requests that follow, whose own target gives
	// the path.
	QString host;
	quint16 port = 0;
	// A reply is delayed or held: later requests on this connection wait for it.
	bool waiting = false;
};

FakeTovik7Server::FakeTovik7Server(QObject *parent) : QTcpServer(parent) {
	// Port 0 lets the system choose a free one, so several test processes can run side by side.
	if (!listen(QHostAddress::LocalHost, 0))
		qFatal("The fake Tovik7 server cannot listen: %s", qPrintable(errorString()));
	mPreviousProxy = QNetworkProxy::applicationProxy();
	QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", serverPort()));
	mPreviousSsl = QSslConfiguration::defaultConfiguration();
	QSslConfiguration ssl = mPreviousSsl;
	// Clients that use the default configuration then accept certificates issued by the fake's
	// authority.
	ssl.addCaCertificate(authority());
	QSslConfiguration::setDefaultConfiguration(ssl);
}

FakeTovik7Server::~FakeTovik7Server() {
	// Puts back what the constructor found. Two servers alive at once must therefore be destroyed
	// in the reverse order of their creation, or the settings of a destroyed one return.
	QNetworkProxy::setApplicationProxy(mPreviousProxy);
	QSslConfiguration::setDefaultConfiguration(mPreviousSsl);
	for (const auto &connection : std::as_const(mConnections))
		if (connection->socket) connection->socket->abort();
}

QSslCertificate FakeTovik7Server::authority() {
	// Static, so the file is read once per process.
	static const QSslCertificate certificate(resource("ca.pem"));
	return certificate;
}

void FakeTovik7Server::on(const QByteArray &method, const QString &path, const FakeReply &reply) {
	on(method, path, [reply](const FakeRequest &) { return reply; });
}

void FakeTovik7Server::on(const QByteArray &method, const QString &path, Handler handler) {
	// Appended, while answer() searches from the end: a later route covers an earlier one for the
	// same path without removing it.
	mRoutes.append({method, path, std::move(handler)});
}

void FakeTovik7Server::once(const QByteArray &method, const QString &path, const FakeReply &reply) {
	// Used before any route, each entry for one request and in the order they were added.
	mOnce.push_back({method, path, reply});
}

void FakeTovik7Server::onUpgrade(const QString &path, Upgrade upgrade) {
	mUpgrades.append({path, std::move(upgrade)});
}

QList<FakeRequest> FakeTovik7Server::requests(const QByteArray &method, const QString &path) const {
	QList<FakeRequest> result;
	// Takes the same patterns as the routes, "*" included.
	for (const FakeRequest &request : mRequests)
		if (matches(method, path, request)) result << request;
	return result;
}

int FakeTovik7Server::count(const QByteArray &method, const QString &path) const {
	return int(requests(method, path).size());
}

void FakeTovik7Server::clearRequests() {
	mRequests.clear();
}

void FakeTovik7Server::hold(const QByteArray &method, const QString &path) {
	// Good for one request: readFrom() removes the entry when it matches. Two requests need two
	// calls, made before the requests arrive.
	mHolds.append({method, path});
}

int FakeTovik7Server::heldCount() const {
	return int(mHeld.size());
}

void FakeTovik7Server::release() {
	// The list is emptied first because readFrom() below may take a request that is held in turn.
	// Its entry lands in the new list and waits for the next release().
	std::deque<Held> held = std::exchange(mHeld, {});
	for (Held &entry : held) {
		const std::shared_ptr<Connection> connection = entry.connection.lock();
		if (!connection) continue;
		write(connection, entry.reply);
		connection->waiting = false;
		// Requests that arrived during the wait are already in the socket's buffer and may cause
		// no further readyRead, so they are fetched here.
		readFrom(connection);
	}
}

bool FakeTovik7Server::matches(const QByteArray &method, const QString &path, const FakeRequest &request) {
	if (method != "*" && method != request.method) return false;
	if (path.endsWith('*')) return request.path.startsWith(path.chopped(1));
	return request.path == path;
}

void FakeTovik7Server::incomingConnection(qintptr descriptor) {
	auto *socket = new QSslSocket(this);
	if (!socket->setSocketDescriptor(descriptor)) {
		delete socket;
		return;
	}
	auto connection = std::make_shared<Connection>();
	connection->socket = socket;
	mConnections.insert(socket, connection);
	// A weak pointer, so that the signal connection does not keep the entry alive after its
	// removal from mConnections.
	const std::weak_ptr<Connection> weak = connection;
	connect(socket, &QSslSocket::readyRead, this, [this, weak] {
		if (const auto connection = weak.lock()) readFrom(connection);
	});
	connect(socket, &QSslSocket::disconnected, this, [this, socket] {
		mConnections.remove(socket);
		// The signal comes from the socket itself, so it cannot be deleted on the spot.
		socket->deleteLater();
	});
	// The context is the socket, not the server, so this connection survives the disconnect() in
	// upgrade().
	connect(socket, &QSslSocket::sslErrors, socket, [socket] { socket->ignoreSslErrors(); });
}

void FakeTovik7Server::readFrom(const std::shared_ptr<Connection> &connection) {
	if (!connection->socket || !connection->socket->isOpen()) return;
	// After the tunnel is open the TLS handshake follows; decrypted bytes announce themselves with
	// a later readyRead.
	if (!connection->tunnelled) {
		openTunnel(*connection);
		return;
	}
	FakeRequest request;
	// One signal may stand for several requests, hence the loop. Its conditions are checked again
	// each time round, because a reply may have closed the socket or begun a wait.
	while (!connection->waiting && connection->socket && connection->socket->isOpen() &&
	       takeRequest(*connection, request)) {
		// Recorded and announced before the reply is looked up, so a directly connected slot can
		// still register a route for this very request.
		mRequests.append(request);
		emit requestReceived(request);
		if (request.header("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
			// Once upgraded, the socket belongs to someone else and must not be read here. Without
			// a matching upgrade the request is answered like any other.
			if (upgrade(connection, request)) return;
		}
		// The handler runs on arrival even if the reply is then held: a hold delays the delivery,
		// not the effects.
		FakeReply reply = answer(request);
		for (qsizetype i = 0; i < mHolds.size(); ++i) {
			if (!matches(mHolds[i].first, mHolds[i].second, request)) continue;
			mHolds.removeAt(i);
			reply.held = true;
			break;
		}
		deliver(connection, reply);
	}
}

// The proxy's part: "CONNECT host:port", then TLS on the same connection.
bool FakeTovik7Server::openTunnel(Connection &connection) {
	QSslSocket *socket = connection.socket;
	// Only peeked, so an incomplete head stays in the buffer until the next call. The read() after
	// it takes exactly the head and leaves the first TLS bytes for the handshake.
	const QByteArray data = socket->peek(socket->bytesAvailable());
	const qsizetype end = headerEnd(data);
	if (end < 0) return false;
	socket->read(end);
	const QList<QByteArray> words = data.left(data.indexOf("\r\n")).split(' ');
	// value() gives an empty word where the line is too short. The last colon is used, so an IPv6
	// host with colons of its own still splits before the port.
	const qsizetype colon = words.value(1).lastIndexOf(':');
	if (words.value(0) != "CONNECT" || colon < 0) {
		socket->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
		socket->disconnectFromHost();
		return false;
	}
	connection.host = QString::fromUtf8(words[1].left(colon));
	connection.port = words[1].mid(colon + 1).toUShort();
	mTunnels << QString::fromUtf8(words[1]);
	// Has to be written before startServerEncryption(): the client expects this answer in plain
	// text and begins TLS after it.
	socket->write("HTTP/1.1 200 Connection established\r\n\r\n");
	connection.tunnelled = true;
	static const QSslCertificate certificate(resource("server.pem"));
	static const QSslKey key(resource("server.key"), QSsl::Rsa);
	socket->setLocalCertificate(certificate);
	socket->setPrivateKey(key);
	socket->setPeerVerifyMode(QSslSocket::VerifyNone);
	socket->startServerEncryption();
	return true;
}

// One whole request off the connection, or false while it has not all arrived.
bool FakeTovik7Server::takeRequest(Connection &connection, FakeRequest &request) {
	QSslSocket *socket = connection.socket;
	// Only the head is looked at until the body is all there: peeking all that arrived at every
	// read made a large upload's parts cost the square of their size.
	constexpr qint64 HeadBytes = 65536;
	QByteArray data = socket->peek(qMin(socket->bytesAvailable(), HeadBytes));
	qsizetype end = headerEnd(data);
	// A head longer than the first look is rare; for it everything that arrived is peeked.
	if (end < 0 && socket->bytesAvailable() > HeadBytes) {
		data = socket->peek(socket->bytesAvailable());
		end = headerEnd(data);
	}
	if (end < 0) return false;
	QList<QByteArray> lines = data.left(end - 4).split('\n');
	// The lines were split at the line feed, so trimming takes off the carriage return.
	for (QByteArray &line : lines)
		line = line.trimmed();
	const QList<QByteArray> words = lines.takeFirst().split(' ');
	// readFrom() reuses one object for its whole loop; without the reset, headers of the previous
	// request would pile up.
	request = {};
	request.method = words.value(0);
	const QByteArray target = words.value(1);
	const qsizetype question = target.indexOf('?');
	// "/a?b=1" gives the path "/a" and the query "b=1". Routes therefore match without regard to
	// the query.
	request.path = QString::fromUtf8(question < 0 ? target : target.left(question));
	if (question >= 0) request.query = QUrlQuery(QString::fromUtf8(target.mid(question + 1)));
	qsizetype length = 0;
	for (const QByteArray &line : std::as_const(lines)) {
		// The first colon separates, so a value may contain more of them.
		const qsizetype colon = line.indexOf(':');
		if (colon < 0) continue;
		const QByteArray name = line.left(colon).trimmed();
		const QByteArray value = line.mid(colon + 1).trimmed();
		request.headers.append({name, value});
		if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) length = value.toLongLong();
	}
	// Nothing has been consumed so far, so returning here lets the next call start over. A head of
	// 120 bytes and a length of 500 wait until 620 are there; without a Content-Length the body is
	// empty.
	if (socket->bytesAvailable() < end + length) return false;
	socket->read(end);
	request.body = socket->read(length);
	request.host = connection.host;
	request.port = connection.port;
	return true;
}

bool FakeTovik7Server::upgrade(const std::shared_ptr<Connection> &connection, const FakeRequest &request) {
	// Searched from the newest, like the routes.
	for (auto it = mUpgrades.crbegin(); it != mUpgrades.crend(); ++it) {
		if (!matches("GET", it->first, request)) continue;
		QSslSocket *socket = connection->socket;
		// The connection is no longer the HTTP server's.
		disconnect(socket, nullptr, this, nullptr);
		mConnections.remove(socket);
		// Without a parent the socket outlives this server; from here on it is the upgrade
		// handler's to delete.
		socket->setParent(nullptr);
		it->second(socket, request);
		return true;
	}
	return false;
}

FakeReply FakeTovik7Server::answer(const FakeRequest &request) {
	for (auto it = mOnce.begin(); it != mOnce.end(); ++it) {
		if (!matches(it->method, it->path, request)) continue;
		// Copied before erase(), which invalidates the iterator and what it points to.
		const FakeReply reply = it->reply;
		mOnce.erase(it);
		return reply;
	}
	for (auto it = mRoutes.crbegin(); it != mRoutes.crend(); ++it)
		if (matches(it->method, it->path, request)) return it->handler(request);
	return FakeReply::failure(404, "not_found");
}

void FakeTovik7Server::deliver(const std::shared_ptr<Connection> &connection, const FakeReply &reply) {
	// Held takes precedence over a delay: release() writes the reply at once, whatever delayMs
	// says.
	if (reply.held) {
		connection->waiting = true;
		mHeld.push_back({connection, reply});
	} else if (reply.delayMs > 0) {
		connection->waiting = true;
		const std::weak_ptr<Connection> weak = connection;
		QTimer::singleShot(reply.delayMs, this, [this, weak, reply] {
			const auto connection = weak.lock();
			if (!connection) return;
			write(connection, reply);
			connection->waiting = false;
			readFrom(connection);
		});
	} else {
		write(connection, reply);
	}
}

void FakeTovik7Server::write(const std::shared_ptr<Connection> &connection, const FakeReply &reply) {
	if (!connection->socket) return;
	// The connection breaks without a byte of a reply, so the client sees a network error and no
	// status.
	if (reply.dropped) {
		connection->socket->abort();
		return;
	}
	QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
	bool hasLength = false;
	for (const auto &[name, value] : reply.headers) {
		head += name + ": " + value + "\r\n";
		// A Content-Length the reply brings itself is left as it is and no second one is added.
		hasLength = hasLength || name.compare("Content-Length", Qt::CaseInsensitive) == 0;
	}
	if (reply.unsized)
		head += "Connection: close\r\n";
	else if (!hasLength)
		head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
	// The length above still counts the whole body: with 100 bytes and stallAt 40 the client is
	// told 100, gets 40 and waits for the rest.
	const QByteArray body = reply.stallAt < 0 ? reply.body : reply.body.left(reply.stallAt);
	if (reply.pieces <= 1) {
		connection->socket->write(head + "\r\n" + body);
		if (reply.closeAfter) connection->socket->disconnectFromHost();
		return;
	}
	// A trickle: later requests on the connection wait for its last piece.
	connection->socket->write(head + "\r\n");
	connection->waiting = true;
	// Rounded up so that the pieces cover the whole body: 10 bytes in 3 pieces give 4, 4 and 2.
	// With more pieces than bytes the last ones are empty, as mid() past the end returns nothing.
	const qsizetype size = (body.size() + reply.pieces - 1) / reply.pieces;
	const std::weak_ptr<Connection> weak = connection;
	for (int i = 0; i < reply.pieces; ++i) {
		QTimer::singleShot((i + 1) * reply.pieceMs, this, [this, weak, i, size, body, reply] {
			const auto connection = weak.lock();
			if (!connection || !connection->socket) return;
			connection->socket->write(body.mid(i * size, size));
			// Only the last piece goes on to end the wait and read the next request.
			if (i + 1 < reply.pieces) return;
			if (reply.closeAfter) connection->socket->disconnectFromHost();
			connection->waiting = false;
			readFrom(connection);
		});
	}
}

} // namespace orvelle::test
