// An LDAP server for the tests that see what a client sends first: it takes connections and
// answers nothing, keeping the bytes each client sent first (a simple bind carries its DN and its
// password in the clear, a StartTLS request its extension's name), the connection closed after them.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

class BindListener : public QObject {
public:
	BindListener() {
		mServer.listen(QHostAddress::LocalHost);
		connect(&mServer, &QTcpServer::newConnection, this, [this] {
			while (QTcpSocket *socket = mServer.nextPendingConnection())
				connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
					mReceived += socket->readAll();
					socket->abort();
				});
		});
	}
	QString url() const {
		return QString("ldap://127.0.0.1:%1/").arg(mServer.serverPort());
	}
	QByteArray received() const {
		return mReceived;
	}

private:
	QTcpServer mServer;
	QByteArray mReceived;
};

// What a StartTLS request carries: the client asked for TLS before it sent anything else.
inline const QByteArray StartTlsRequest = QByteArrayLiteral("1.3.6.1.4.1.1466.20037");
