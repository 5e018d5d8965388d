// A tiny HTTP/1.1 server on 127.0.0.1 for tests: canned answers per path, with options to
// trickle the body or to stop sending in the middle of it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

namespace orvelle::test {

class LocalHttpServer : public QObject {
	Q_OBJECT
public:
	struct Answer {
		int status = 200;
		QByteArray body;
		QList<QPair<QByteArray, QByteArray>> headers;
		// Bytes of the body sent before the server goes silent (the connection stays open); -1 sends all.
		qint64 stallAfter = -1;
		// When above 0, the body goes out one byte per interval.
		int trickleMs = 0;
	};

	explicit LocalHttpServer(QObject *parent = nullptr);

	void setAnswer(const QString &path, const Answer &answer);
	// http://127.0.0.1:<port><path>
	QUrl url(const QString &path) const;
	// Paths requested so far, in order.
	QStringList requests() const {
		return mRequests;
	}

private:
	void serve(QTcpSocket *socket);
	void reply(QTcpSocket *socket, const QString &path);

	QTcpServer mServer;
	QHash<QString, Answer> mAnswers;
	QStringList mRequests;
};

} // namespace orvelle::test

Q_DECLARE_METATYPE(orvelle::test::LocalHttpServer::Answer)
