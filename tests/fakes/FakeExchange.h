// One request the fake server received, and one reply a test scripts for it.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

namespace orvelle::test {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct FakeRequest {
	QByteArray method;
	// The host and port the client asked the proxy for (the service host it believes it talks to).
	QString host;
	quint16 port = 0;
	// Path without the query, as sent (percent-encoded).
	QString path;
	QUrlQuery query;
	HeaderList headers;
	QByteArray body;

	// First value of a header, names compared without regard to case; empty when absent.
	QByteArray header(const QByteArray &name) const;
	bool hasHeader(const QByteArray &name) const;
	// The body's top-level object (empty when it is not one).
	QJsonObject json() const;
	// "Bearer <token>" without its prefix.
	QString bearer() const;
};

struct FakeReply {
	int status = 200;
	QByteArray body;
	HeaderList headers;
	// Sent this long after the request arrived.
	int delayMs = 0;
	// Kept until the test calls FakeTovik7Server::release(); never sent without it.
	bool held = false;
	// The connection is cut instead of answering (the client sees no HTTP status).
	bool dropped = false;
	// Downloads: only the first stallAt bytes of the body are sent (the announced length stays the
	// whole body's) and the connection then stays open; -1 sends it all.
	qsizetype stallAt = -1;
	// The connection closes once the reply is written.
	bool closeAfter = false;
	// No Content-Length: the body ends when the connection closes.
	bool unsized = false;
	// The body goes out in this many pieces, pieceMs apart.
	int pieces = 1;
	int pieceMs = 0;

	static FakeReply json(int status, const QJsonValue &body);
	// The CRM envelope {"success": true, "data": data}.
	static FakeReply envelope(const QJsonValue &data);
	// {"success": false, "error": {"code": code}}.
	static FakeReply failure(int status, const QString &code);
	static FakeReply raw(int status, const QByteArray &body, const QByteArray &contentType = {});
	static FakeReply drop();

	FakeReply &withHeader(const QByteArray &name, const QByteArray &value);
	FakeReply &after(int ms);
	FakeReply &hold();
	FakeReply &stall(qsizetype sent);
	FakeReply &closed();
	// Without a length, closed after the body.
	FakeReply &withoutLength();
	FakeReply &trickle(int count, int intervalMs);
	// A redirect (302) to location.
	static FakeReply redirect(const QByteArray &location);
};

} // namespace orvelle::test
