/*
 * Requests for made-up https hosts reach the fake because, while it lives, the application proxy
 * points at its port and its authority is among the default CA certificates. Each test therefore
 * constructs the server before anything that depends on those process-wide settings. The waits run
 * the event loop until a reply finishes, and what came back is then compared with the routes set
 * up and the requests recorded.
 */
#include "FakeTovik7Server.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using namespace orvelle::test;

// The fake itself, seen from a plain network manager of the process, as the object-store
// uploads see it.
class FakeTovik7ServerTest : public QObject {
	Q_OBJECT

	static QNetworkReply *get(QNetworkAccessManager &network, const QString &url) {
		return network.get(QNetworkRequest(QUrl(url)));
	}

private slots:
	void routesAnswerInTheirOrder() {
		FakeTovik7Server server;
		server.on("GET", "/files/*", FakeReply::raw(200, "lasting"));
		// Registered second yet used first: a one-time reply goes ahead of the lasting one, then
		// is spent, so /files/a gets 201 and /files/b gets 200.
		server.once("GET", "/files/*", FakeReply::raw(201, "first"));
		QNetworkAccessManager network;
		QStringList seen;
		for (const char *path : {"/files/a?x=1", "/files/b", "/elsewhere"}) {
			std::unique_ptr<QNetworkReply> reply(
			    get(network, QString("https://bucket.s3.test-1.tovik7-storage.example") + path));
			// Each request finishes before the next is sent, which fixes who takes the one-time
			// reply.
			QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitLimit(5000));
			seen << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toString() + ' ' + reply->readAll();
		}
		QCOMPARE(seen.mid(0, 2), QStringList({"201 first", "200 lasting"}));
		QVERIFY(seen[2].startsWith("404 "));
		// The unrouted /elsewhere is recorded too, although it got a 404.
		QCOMPARE(server.requests().size(), 3);
		const FakeRequest first = server.requests().first();
		QCOMPARE(first.host, "bucket.s3.test-1.tovik7-storage.example");
		QCOMPARE(first.path, "/files/a");
		QCOMPARE(first.query.queryItemValue("x"), "1");
		QCOMPARE(server.count("GET", "/files/*"), 2);
	}

	void heldAndDelayedReplies() {
		FakeTovik7Server server;
		server.on("GET", "/held", FakeReply::raw(200, "late").hold());
		server.on("GET", "/delayed", FakeReply::raw(200, "later").after(50));
		QNetworkAccessManager network;
		std::unique_ptr<QNetworkReply> held(get(network, "https://app.tovik7.example/held"));
		// The held request must have arrived before the other is sent; otherwise its being
		// unfinished below would prove nothing about holding.
		QTRY_COMPARE_WITH_TIMEOUT(server.heldCount(), 1, waitLimit(5000));
		QElapsedTimer clock;
		clock.start();
		std::unique_ptr<QNetworkReply> delayed(get(network, "https://app.tovik7.example/delayed"));
		QTRY_VERIFY_WITH_TIMEOUT(delayed->isFinished(), waitLimit(5000));
		// Only a lower bound, so a slow machine cannot fail it.
		QVERIFY(clock.elapsed() >= 50);
		QVERIFY(!held->isFinished());
		server.release();
		QTRY_VERIFY_WITH_TIMEOUT(held->isFinished(), waitLimit(5000));
		QCOMPARE(held->readAll(), "late");
	}

	void processGetsItsNetworkBack() {
		const QNetworkProxy before = QNetworkProxy::applicationProxy();
		const int authorities = QSslConfiguration::defaultConfiguration().caCertificates().size();
		{
			// The inner scope destroys the server before the settings are compared with those
			// saved above.
			FakeTovik7Server server;
			QCOMPARE(QNetworkProxy::applicationProxy().port(), server.serverPort());
			QVERIFY(QSslConfiguration::defaultConfiguration().caCertificates().contains(FakeTovik7Server::authority()));
		}
		QCOMPARE(QNetworkProxy::applicationProxy(), before);
		QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates().size(), authorities);
	}
};

ORVELLE_TEST(FakeTovik7ServerTest)
#include "FakeTovik7ServerTest.moc"
