#include "FakeTovik7Server.h"
#include "PlainPng.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

#include "service/Tovik7AttachmentImageProvider.h"
#include "service/Tovik7AttachmentImageResponse.h"
#include "service/Tovik7Media.h"

#include "WaitLimit.h"
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QtTest>

using namespace orvelle::test;

namespace {
const QString Files = QStringLiteral("https://files.tovik7.example");
const QString Store = QStringLiteral("https://bucket.s3.test-1.tovik7-storage.example");

// What a response ended with: its picture's size, or its error.
struct Outcome {
	QSize size;
	QString error;
};
} // namespace

// The pictures of team and SMS attachments: fetched apart from the engine's own network access,
// as attachments are downloaded, and decoded to the size the engine asks.
class Tovik7AttachmentImageProviderTest : public QObject {
	Q_OBJECT
	std::unique_ptr<FakeTovik7Server> mServer;

	Outcome load(const QUrl &link, const QSize &requested = {}) {
		Tovik7AttachmentImageProvider provider;
		const QString source = Tovik7AttachmentImageProvider::source(link);
		const QString prefix = QStringLiteral("image://tovik7attachment/");
		std::unique_ptr<QQuickImageResponse> response(
		    provider.requestImageResponse(source.startsWith(prefix) ? source.mid(prefix.size()) : "x", requested));
		QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
		if (!finished.wait(waitLimit(20000))) return {{}, "no end"};
		std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
		return {texture ? texture->image().size() : QSize(), response->errorString()};
	}

private slots:
	void init() {
		mServer = std::make_unique<FakeTovik7Server>();
	}
	void cleanup() {
		mServer.reset();
	}

	// The link goes to the provider and back unchanged, whatever it holds.
	void sources() {
		const QUrl link("https://files.tovik7.example/a%20b/c.png?ffName=c%2Fd&sig=a+b#x");
		const QString source = Tovik7AttachmentImageProvider::source(link);
		QVERIFY(source.startsWith("image://tovik7attachment/"));
		QCOMPARE(Tovik7AttachmentImageProvider::link(source.section('/', 3)), link);
		QCOMPARE(QUrl(source).toString().section('/', 3), source.section('/', 3)); // nothing to decode
		for (const char *refused : {"http://files.tovik7.example/a.png", "file:///tmp/a.png", "https://u@h.example/a"})
			QCOMPARE(Tovik7AttachmentImageProvider::source(QUrl(refused)), QString());
		QVERIFY(!Tovik7AttachmentImageProvider::link("not base64!").isValid());
		QVERIFY(
		    !Tovik7AttachmentImageProvider::link(QString::fromLatin1(QByteArray("http://a/b").toBase64())).isValid());
	}

	void pictures_data() {
		QTest::addColumn<QSize>("served");
		QTest::addColumn<QSize>("requested");
		QTest::addColumn<QSize>("shown");
		QTest::newRow("smaller than asked") << QSize(100, 50) << QSize(560, 360) << QSize(100, 50);
		QTest::newRow("no size asked") << QSize(900, 300) << QSize() << QSize(900, 300);
		QTest::newRow("wider than asked") << QSize(1000, 500) << QSize(200, 200) << QSize(200, 100);
		QTest::newRow("taller than asked") << QSize(300, 1200) << QSize(560, 360) << QSize(90, 360);
	}
	void pictures() {
		QFETCH(QSize, served);
		QFETCH(QSize, requested);
		mServer->on("GET", "/pic.png", FakeReply::raw(200, plainPng(served), "image/png"));
		const Outcome outcome = load(QUrl(Files + "/pic.png"), requested);
		QCOMPARE(outcome.error, QString());
		QTEST(outcome.size, "shown");
		const FakeRequest request = mServer->requests().value(0);
		QVERIFY(!request.hasHeader("Cookie") && !request.hasHeader("Authorization"));
	}

	// Redirects as attachment downloads follow them: from the service to its object store, or on
	// the same host; three at most; nowhere else.
	void redirects_data() {
		QTest::addColumn<QStringList>("hops"); // where each answer sends the next request
		QTest::addColumn<bool>("shown");
		QTest::addColumn<int>("requests");
		QTest::newRow("to the object store") << QStringList{Store + "/pic.png"} << true << 2;
		QTest::newRow("on the same host") << QStringList{Files + "/other/pic.png"} << true << 2;
		QTest::newRow("three on the same host")
		    << QStringList{Files + "/1", Files + "/2", Files + "/3/pic.png"} << true << 4;
		QTest::newRow("a fourth") << QStringList{Files + "/1", Files + "/2", Files + "/3", Files + "/4/pic.png"}
		                          << false << 4;
		QTest::newRow("to another domain") << QStringList{"https://files.elsewhere.example/pic.png"} << false << 1;
		QTest::newRow("to plain http") << QStringList{"http://files.tovik7.example/pic.png"} << false << 1;
		QTest::newRow("to another port") << QStringList{"https://files.tovik7.example:8443/pic.png"} << false << 1;
	}
	void redirects() {
		QFETCH(QStringList, hops);
		QFETCH(bool, shown);
		mServer->on("GET", "*", FakeReply::raw(200, plainPng({40, 30}), "image/png"));
		QString from = "/start";
		for (const QString &hop : hops) {
			mServer->on("GET", from, FakeReply::redirect(hop.toUtf8()).withHeader("Set-Cookie", "tracker=1; Path=/"));
			from = QUrl(hop).path();
		}
		const Outcome outcome = load(QUrl(Files + "/start"));
		QCOMPARE(outcome.size.isValid(), shown);
		QCOMPARE(outcome.error.isEmpty(), shown);
		QTEST(int(mServer->requests().size()), "requests");
		for (const FakeRequest &request : mServer->requests())
			QVERIFY2(!request.hasHeader("Cookie"), qPrintable(request.path)); // none kept from a hop
	}

	void failures_data() {
		QTest::addColumn<QByteArray>("body");
		QTest::addColumn<int>("status");
		QTest::newRow("not found") << plainPng({10, 10}) << 404;
		QTest::newRow("not a picture") << QByteArray("<html>hi</html>") << 200;
		QTest::newRow("empty") << QByteArray() << 200;
		QTest::newRow("over the limit") << QByteArray(Tovik7AttachmentImageResponse::ImageLimit + 1, 'x') << 200;
	}
	void failures() {
		QFETCH(QByteArray, body);
		QFETCH(int, status);
		mServer->on("GET", "/pic.png", FakeReply::raw(status, body, "image/png"));
		const Outcome outcome = load(QUrl(Files + "/pic.png"));
		QVERIFY(!outcome.size.isValid());
		QVERIFY(!outcome.error.isEmpty());
	}

	// A picture a message links on a host that is not the service's own is not fetched to draw
	// its thumbnail: the sender's link would choose whom the desktop asks, and when it was read.
	// The service's domain, its sub-domains and its object store draw as before.
	void hosts_data() {
		QTest::addColumn<QString>("link");
		QTest::addColumn<bool>("drawn");
		QTest::newRow("the service's domain") << "https://tovik7.example/pic.png" << true;
		QTest::newRow("a sub-domain") << Files + "/pic.png" << true;
		QTest::newRow("the object store") << Store + "/pic.png" << true;
		QTest::newRow("the object store without a bucket")
		    << "https://s3.test-1.tovik7-storage.example/pic.png" << true;
		QTest::newRow("its port said") << "https://files.tovik7.example:443/pic.png" << true;
		QTest::newRow("another domain") << "https://x.example.com/pic.png" << false;
		QTest::newRow("a name ending like the domain") << "https://eviltovik7.example/pic.png" << false;
		QTest::newRow("the domain as a sub-domain elsewhere") << "https://tovik7.example.evil.example/pic.png" << false;
		QTest::newRow("the store as a sub-domain elsewhere")
		    << "https://s3.eu-1.tovik7-storage.example.evil.example/pic.png" << false;
		QTest::newRow("another port of the service") << "https://files.tovik7.example:8443/pic.png" << false;
		QTest::newRow("an address") << "https://127.0.0.1/pic.png" << false;
	}
	void hosts() {
		QFETCH(QString, link);
		QFETCH(bool, drawn);
		mServer->on("GET", "*", FakeReply::raw(200, plainPng({40, 30}), "image/png"));
		const QUrl url(link);
		const QString source = Tovik7AttachmentImageProvider::source(url);
		QCOMPARE(!source.isEmpty(), drawn);
		// Nor through an id made by hand for it.
		const QString id = QString::fromLatin1(
		    url.toEncoded().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
		Tovik7AttachmentImageProvider provider;
		std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, {}));
		QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
		QVERIFY(finished.wait(waitLimit(5000)));
		std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
		QCOMPARE(texture && !texture->image().isNull(), drawn);
		QCOMPARE(mServer->requests().size(), drawn ? 1 : 0);
		// The attachment itself still shows, to be opened or saved with a click.
		const QVariantMap description = Tovik7Media::describe(url, false);
		QCOMPARE(description.value("kind"), "image");
		QCOMPARE(description.value("image").toString().isEmpty(), !drawn);
	}

	void invalidId() {
		const Outcome outcome = load(QUrl("http://files.tovik7.example/pic.png"));
		QVERIFY(!outcome.error.isEmpty());
		QVERIFY(mServer->requests().isEmpty());
	}

	// As the pages use it: an Image whose source is an attachment's description loads through the
	// engine's loading thread.
	void throughTheEngine() {
		mServer->on("GET", "/pic.png", FakeReply::raw(200, plainPng({640, 480}), "image/png"));
		const QVariantMap description = Tovik7Media::describe(QUrl(Files + "/pic.png?ffName=pic&ffExt=png"), false);
		QCOMPARE(description.value("kind"), "image");
		QQmlEngine engine;
		engine.addImageProvider(Tovik7AttachmentImageProvider::ProviderId, new Tovik7AttachmentImageProvider());
		QQmlComponent component(&engine);
		component.setData("import QtQuick\nImage { asynchronous: true; sourceSize.width: 320; sourceSize.height: 320 }",
		                  QUrl());
		std::unique_ptr<QObject> image(component.create());
		QVERIFY2(image, qPrintable(component.errorString()));
		image->setProperty("source", description.value("image"));
		QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1, waitLimit(20000)); // Image.Ready
		QCOMPARE(image->property("implicitWidth").toInt(), 320);
		QCOMPARE(image->property("implicitHeight").toInt(), 240);
		QCOMPARE(mServer->requests().size(), 1);
		QCOMPARE(mServer->requests().first().path, "/pic.png"); // the name and type are the link's, not asked
	}
};

ORVELLE_TEST(Tovik7AttachmentImageProviderTest)
#include "Tovik7AttachmentImageProviderTest.moc"
