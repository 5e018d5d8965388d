// The Tovik7 service on loopback, for tests. While it lives, the process's connections to any
// host that is not local go through it: it is the application's HTTP proxy, and each CONNECT
// tunnel ends in the fake itself, which speaks TLS with a certificate of the test authority
// (certs/) under the service's own host names, and HTTP/1.1 inside. The authority is added to
// the default TLS configuration, so the program's clients keep their usual checks (https, port
// 443, the service's hosts, the peer's name) and meet the fake where they expect the service.
//
// Routes are scripted per test (status, body, headers, delay, held until released, or computed
// from the request); every request is recorded. An unrouted request gets 404.
#pragma once

#include "FakeExchange.h"

#include <QHash>
#include <QNetworkProxy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <deque>
#include <functional>
#include <memory>

class QSslSocket;

namespace orvelle::test {

class FakeTovik7Server : public QTcpServer {
	Q_OBJECT
public:
	using Handler = std::function<FakeReply(const FakeRequest &request)>;
	// Takes over a connection whose request asks for a websocket (the request is recorded first).
	using Upgrade = std::function<void(QSslSocket *socket, const FakeRequest &request)>;

	explicit FakeTovik7Server(QObject *parent = nullptr);
	// Gives the process its previous proxy and TLS configuration back.
	~FakeTovik7Server() override;

	static QSslCertificate authority();

	// method "*" matches any method; a path ending in "*" matches every path starting with the
	// rest. The latest route registered for a request wins.
	void on(const QByteArray &method, const QString &path, const FakeReply &reply);
	void on(const QByteArray &method, const QString &path, Handler handler);
	// Answers the next matching request only, before any lasting route; several queue up.
	void once(const QByteArray &method, const QString &path, const FakeReply &reply);
	// Websocket requests to path (a "*" ending as above) go to upgrade, which then owns the socket.
	void onUpgrade(const QString &path, Upgrade upgrade);

	const QList<FakeRequest> &requests() const {
		return mRequests;
	}
	QList<FakeRequest> requests(const QByteArray &method, const QString &path) const;
	// The "host:port" of every tunnel asked of the proxy, in order: each connection the process
	// made to a host that is not local, whether or not a request followed.
	const QStringList &tunnels() const {
		return mTunnels;
	}
	int count(const QByteArray &method, const QString &path) const;
	void clearRequests();

	// Holds back the reply to the next matching request, whichever route answers it.
	void hold(const QByteArray &method, const QString &path);
	// Replies held back (FakeReply::hold or hold()), and their sending, in the order the requests came.
	int heldCount() const;
	void release();

signals:
	void requestReceived(const orvelle::test::FakeRequest &request);

protected:
	void incomingConnection(qintptr descriptor) override;

private:
	struct Connection;
	struct Route {
		QByteArray method;
		QString path;
		Handler handler;
	};
	struct Once {
		QByteArray method;
		QString path;
		FakeReply reply;
	};
	struct Held {
		std::weak_ptr<Connection> connection;
		FakeReply reply;
	};

	static bool matches(const QByteArray &method, const QString &path, const FakeRequest &request);
	void readFrom(const std::shared_ptr<Connection> &connection);
	bool openTunnel(Connection &connection);
	bool takeRequest(Connection &connection, FakeRequest &request);
	FakeReply answer(const FakeRequest &request);
	bool upgrade(const std::shared_ptr<Connection> &connection, const FakeRequest &request);
	void deliver(const std::shared_ptr<Connection> &connection, const FakeReply &reply);
	void write(const std::shared_ptr<Connection> &connection, const FakeReply &reply);

	QList<Route> mRoutes;
	QList<QPair<QString, Upgrade>> mUpgrades;
	std::deque<Once> mOnce;
	QList<QPair<QByteArray, QString>> mHolds;
	QList<FakeRequest> mRequests;
	QStringList mTunnels;
	std::deque<Held> mHeld;
	QHash<QSslSocket *, std::shared_ptr<Connection>> mConnections;
	QNetworkProxy mPreviousProxy;
	QSslConfiguration mPreviousSsl;
};

} // namespace orvelle::test
