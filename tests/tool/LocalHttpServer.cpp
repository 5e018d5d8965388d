/*
 * Answers each request from a table filled by setAnswer() and records its path. Every connection
 * keeps its own input buffer. Once a blank line ends the request head, serve() passes the path to
 * reply(), which writes the header and then the body whole, cut short or byte by byte.
 */
#include "LocalHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace orvelle::test {

LocalHttpServer::LocalHttpServer(QObject *parent) : QObject(parent) {
	connect(&mServer, &QTcpServer::newConnection, this, [this] {
		while (QTcpSocket *socket = mServer.nextPendingConnection())
			serve(socket);
	});
	// Port 0 lets the system pick a free port, which url() reads back.
	mServer.listen(QHostAddress::LocalHost, 0);
}

void LocalHttpServer::setAnswer(const QString &path, const Answer &answer) {
	mAnswers.insert(path, answer);
}

QUrl LocalHttpServer::url(const QString &path) const {
	return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(mServer.serverPort()).arg(path));
}

void LocalHttpServer::serve(QTcpSocket *socket) {
	connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
	// A request head may arrive in several pieces, so the handler keeps the bytes between its
	// calls.
	auto buffer = std::make_shared<QByteArray>();
	connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
		buffer->append(socket->readAll());
		const qsizetype end = buffer->indexOf("\r\n\r\n");
		if (end < 0) return;
		// "GET /path HTTP/1.1"
		const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
		buffer->remove(0, end + 4);
		const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine.at(1)) : QString();
		mRequests << path;
		reply(socket, path);
	});
}

void LocalHttpServer::reply(QTcpSocket *socket, const QString &path) {
	const Answer answer = mAnswers.value(path, Answer{404, "not found", {}, -1, 0});
	QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
	// The full body size is announced even when stallAfter cuts the body, so the client goes on
	// waiting for the rest.
	head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
	for (const auto &header : answer.headers)
		head += header.first + ": " + header.second + "\r\n";
	head += "\r\n";
	socket->write(head);

	const QByteArray body = answer.stallAfter >= 0 ? answer.body.left(answer.stallAfter) : answer.body;
	if (answer.trickleMs <= 0) {
		socket->write(body);
		return;
	}
	// As a child of the socket, the timer ends with the connection.
	auto *timer = new QTimer(socket);
	auto sent = std::make_shared<qsizetype>(0);
	connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
		if (*sent >= body.size()) return timer->stop();
		socket->write(body.mid((*sent)++, 1));
	});
	timer->start(answer.trickleMs);
}

} // namespace orvelle::test
