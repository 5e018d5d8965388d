// What the QML engine's network may reach: the service's own hosts and the servers of the address
// books whose contact photos are shown; any other request is answered at once with an error,
// never sent.
#include "TestRegistry.h"
#include "WaitLimit.h"

#include "app/QmlNetworkAccess.h"
#include "tool/providers/ContactPhoto.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

class QmlNetworkAccessTest : public QObject {
	Q_OBJECT
	QmlNetworkAccess mAccess{Tovik7Endpoints()};

private slots:
	void addressesItMayFetch_data() {
		QTest::addColumn<QString>("url");
		QTest::addColumn<bool>("allowed");
		QTest::newRow("the service's host") << "https://app.tovik7.example/demo/avatars/1.png" << true;
		QTest::newRow("the service's domain") << "https://tovik7.example/a.png" << true;
		QTest::newRow("the service's host, its port") << "https://app.tovik7.example:443/a.png" << true;
		QTest::newRow("the service's host in capitals") << "https://APP.Tovik7.Example/a.png" << true;
		QTest::newRow("the service's host, plain http") << "http://app.tovik7.example/a.png" << false;
		QTest::newRow("the service's host, another port") << "https://app.tovik7.example:8443/a.png" << false;
		QTest::newRow("the service's host, a user") << "https://eve@app.tovik7.example/a.png" << false;
		QTest::newRow("a host ending like it") << "https://eviltovik7.example/a.png" << false;
		QTest::newRow("the domain under another") << "https://tovik7.example.evil.org/a.png" << false;
		QTest::newRow("another host") << "https://photos.example/p.jpg" << false;
		QTest::newRow("a host of letters that look alike") << "https://app.tоvik7.example/a.png" << false;
		QTest::newRow("loopback") << "http://127.0.0.1:47124/avatar.png?who=Nina" << false;
		QTest::newRow("another scheme") << "ftp://app.tovik7.example/a.png" << false;
		QTest::newRow("the resources") << "qrc:/data/image/orvelle-mark.png" << true;
		QTest::newRow("a local file") << "file:///tmp/a.png" << true;
		QTest::newRow("a picture's own data") << "data:image/png;base64,iVBO" << true;
	}
	void addressesItMayFetch() {
		QFETCH(QString, url);
		QFETCH(bool, allowed);
		QCOMPARE(mAccess.allowed(QUrl(url)), allowed);
	}

	// A book's origin is allowed once one of its photos was shown, and that origin only.
	void aBooksOriginOnceItsPhotoIsShown() {
		const QString book = "http://books.example:8008/dav/ann/";
		QVERIFY(!mAccess.allowed(QUrl("http://books.example:8008/photos/ann.png")));
		QCOMPARE(ContactPhoto::shown("http://books.example:8008/photos/ann.png", book),
		         QString("http://books.example:8008/photos/ann.png"));
		QVERIFY(mAccess.allowed(QUrl("http://BOOKS.example:8008/other.png")));
		QVERIFY(!mAccess.allowed(QUrl("http://books.example:8009/photos/ann.png")));
		QVERIFY(!mAccess.allowed(QUrl("https://books.example:8008/photos/ann.png")));
		QVERIFY(!mAccess.allowed(QUrl("http://photos.books.example:8008/photos/ann.png")));
		// A photo elsewhere allows nothing.
		QCOMPARE(ContactPhoto::shown("http://elsewhere.example/p.png", book), QString());
		QVERIFY(!mAccess.allowed(QUrl("http://elsewhere.example/p.png")));
	}

	// Regression: the engine fetched any address a page named; a refused one is now answered at
	// once with an error and never reaches its host, while an allowed one does.
	void aRefusedRequestIsNeverSent() {
		QTcpServer listener;
		QVERIFY(listener.listen(QHostAddress::LocalHost));
		QSignalSpy connections(&listener, &QTcpServer::newConnection);
		const std::unique_ptr<QNetworkAccessManager> manager(mAccess.create(nullptr));
		const QString origin = QString("http://127.0.0.1:%1").arg(listener.serverPort());

		QNetworkReply *refused = manager->get(QNetworkRequest(QUrl(origin + "/avatar.png?who=Nina")));
		QSignalSpy ended(refused, &QNetworkReply::finished);
		QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, orvelle::test::waitLimit(5000));
		QCOMPARE(refused->error(), QNetworkReply::ContentAccessDenied);
		QVERIFY(refused->readAll().isEmpty());

		// Once its origin is a book's whose photo is shown, the same server is reached: the first
		// connection it hears of is this one.
		QVERIFY(!ContactPhoto::shown(origin + "/dav/book/nina.png", origin + "/dav/book/").isEmpty());
		QNetworkReply *sent = manager->get(QNetworkRequest(QUrl(origin + "/dav/book/nina.png")));
		QTRY_COMPARE_WITH_TIMEOUT(connections.count(), 1, orvelle::test::waitLimit(5000));
		QTcpSocket *socket = listener.nextPendingConnection();
		QTRY_VERIFY_WITH_TIMEOUT(socket->canReadLine(), orvelle::test::waitLimit(5000));
		QCOMPARE(socket->readLine(), QByteArray("GET /dav/book/nina.png HTTP/1.1\r\n"));
		sent->abort();
		delete refused;
		delete sent;
	}

	// Regression: a book's server that answered a photo's request with a redirect to another host
	// sent the engine there, as the manager follows a redirect on its own. A redirect is followed
	// only to an address the engine may fetch: within the book's origin, the photo is read.
	void aRedirectReachesOnlyAnAllowedHost() {
		QTcpServer book;
		QTcpServer other;
		QVERIFY(book.listen(QHostAddress::LocalHost) && other.listen(QHostAddress::LocalHost));
		QSignalSpy reached(&other, &QTcpServer::newConnection);
		const QString origin = QString("http://127.0.0.1:%1").arg(book.serverPort());
		const QString elsewhere = QString("http://127.0.0.1:%1").arg(other.serverPort());
		QVERIFY(!ContactPhoto::shown(origin + "/dav/book/ann.png", origin + "/dav/book/").isEmpty());
		// The book's server: each request for /away is sent elsewhere, one for /moved to /here
		// on the same origin, and /here is the photo.
		connect(&book, &QTcpServer::newConnection, this, [&book, elsewhere] {
			while (QTcpSocket *socket = book.nextPendingConnection()) {
				connect(socket, &QTcpSocket::readyRead, socket, [socket, elsewhere] {
					const QByteArray request = socket->readAll();
					QByteArray answer;
					if (request.startsWith("GET /away "))
						answer = "HTTP/1.1 302 Found\r\nLocation: " + elsewhere.toLatin1() +
						         "/stolen.png\r\nContent-Length: 0\r\n\r\n";
					else if (request.startsWith("GET /moved "))
						answer = "HTTP/1.1 302 Found\r\nLocation: /here\r\nContent-Length: 0\r\n\r\n";
					else
						answer = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 5\r\n\r\nphoto";
					socket->write(answer);
				});
			}
		});
		// The other host answers at once, so that a reply sent there ends too.
		connect(&other, &QTcpServer::newConnection, this, [&other] {
			while (QTcpSocket *socket = other.nextPendingConnection())
				connect(socket, &QTcpSocket::readyRead, socket, [socket] {
					socket->readAll();
					socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 6\r\n\r\nstolen");
				});
		});
		const std::unique_ptr<QNetworkAccessManager> manager(mAccess.create(nullptr));

		const std::unique_ptr<QNetworkReply> away(manager->get(QNetworkRequest(QUrl(origin + "/away"))));
		QSignalSpy awayEnded(away.get(), &QNetworkReply::finished);
		QTRY_COMPARE_WITH_TIMEOUT(awayEnded.count(), 1, orvelle::test::waitLimit(5000));
		QCOMPARE(reached.count(), 0);
		QVERIFY(away->error() != QNetworkReply::NoError);
		QVERIFY(away->readAll().isEmpty());

		const std::unique_ptr<QNetworkReply> moved(manager->get(QNetworkRequest(QUrl(origin + "/moved"))));
		QSignalSpy movedEnded(moved.get(), &QNetworkReply::finished);
		QTRY_COMPARE_WITH_TIMEOUT(movedEnded.count(), 1, orvelle::test::waitLimit(5000));
		QCOMPARE(moved->error(), QNetworkReply::NoError);
		QCOMPARE(moved->readAll(), QByteArray("photo"));
		// The other host heard nothing, not even late.
		QCoreApplication::processEvents();
		QCOMPARE(reached.count(), 0);
	}
};

ORVELLE_TEST(QmlNetworkAccessTest)
#include "QmlNetworkAccessTest.moc"
