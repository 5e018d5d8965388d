#include "TestRegistry.h"

#include "service/OrvelleSupervisorTransfer.h"
#include "service/OrvelleWebHostCheck.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// Which hosts a web link may be fetched from, and the request that goes to the judged address.
class OrvelleWebHostCheckTest : public QObject {
	Q_OBJECT
private slots:
	void addresses_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<bool>("isPublic");
		for (const char *address :
		     {"0.0.0.0", "0.1.2.3", "10.0.0.5", "100.64.0.1", "100.127.255.254", "127.0.0.1", "127.8.9.10",
		      "169.254.169.254", "172.16.0.1", "172.31.255.255", "192.0.0.8", "192.88.99.1", "192.168.1.1",
		      "198.18.0.1", "198.19.255.254", "224.0.0.1", "239.255.255.250", "240.0.0.1", "255.255.255.255",
		      // IPv6 forms of local hosts: unspecified, loopback, IPv4-compatible and -mapped
		      "::", "::1", "::127.0.0.1", "::ffff:127.0.0.1", "::ffff:10.0.0.1", "::ffff:169.254.169.254",
		      // NAT64 of a local IPv4 address, and the local-use NAT64 prefix
		      "64:ff9b::7f00:1", "64:ff9b::a00:1", "64:ff9b::c0a8:101", "64:ff9b:1::808:808",
		      // discard, unique-local, link-local, site-local, multicast
		      "100::1", "fc00::1", "fd12:3456::1", "fe80::1", "fe80::1%1", "fec0::1", "ff02::1",
		      // 6to4 of a local IPv4 address, Teredo, benchmarking, and space outside global unicast
		      "2002:7f00:1::", "2002:c0a8:101::1", "2001::1", "2001:0:4136:e378:8000:63bf:3fff:fdd2", "2001:2::1",
		      "4000::1", "1::1"})
			QTest::newRow(address) << address << false;
		for (const char *address :
		     {"1.1.1.1", "8.8.8.8", "100.63.255.255", "100.128.0.1", "172.15.255.255", "172.32.0.1", "192.169.0.1",
		      "198.17.255.255", "198.20.0.1", "223.255.255.255", "203.0.113.7", "::ffff:8.8.8.8", "64:ff9b::808:808",
		      "2002:808:808::1", "2606:4700:4700::1111", "2a00:1450:4001::200e", "2001:4860::8888", "2001:db8::1"})
			QTest::newRow(address) << address << true;
	}
	void addresses() {
		QFETCH(QString, address);
		QFETCH(bool, isPublic);
		const QHostAddress parsed(address);
		QVERIFY(!parsed.isNull());
		QCOMPARE(OrvelleWebHostCheck::publicAddress(parsed), isPublic);
	}

	// One address that is not public spoils the answer: a name is judged by all it resolves to.
	void judge() {
		const QHostAddress outside("203.0.113.7"), other("2606:4700:4700::1111"), loopback("127.0.0.1");
		QCOMPARE(OrvelleWebHostCheck::judge({outside, other}), outside);
		QCOMPARE(OrvelleWebHostCheck::judge({other, outside}), other);
		QVERIFY(OrvelleWebHostCheck::judge({outside, loopback}).isNull());
		QVERIFY(OrvelleWebHostCheck::judge({loopback, outside}).isNull());
		QVERIFY(OrvelleWebHostCheck::judge({}).isNull());
		QVERIFY(OrvelleWebHostCheck::judge({QHostAddress()}).isNull());
		// A public address of this machine's own, in any of its forms, reaches its own services.
		const QList<QHostAddress> own{QHostAddress("192.0.2.2"), QHostAddress("2001:db8::2")};
		QCOMPARE(OrvelleWebHostCheck::judge({outside, other}, own), outside);
		QVERIFY(OrvelleWebHostCheck::judge({outside, QHostAddress("192.0.2.2")}, own).isNull());
		QVERIFY(OrvelleWebHostCheck::judge({QHostAddress("::ffff:192.0.2.2")}, own).isNull());
		QVERIFY(OrvelleWebHostCheck::judge({QHostAddress("2001:db8::2%3")}, own).isNull());
	}

	// A link to this machine at a public address of its own, by name or as a literal, is refused
	// after the click as a local one is: the services the machine runs would have answered it.
	void ownAddress() {
		QHostAddress own;
		for (const QHostAddress &address : QNetworkInterface::allAddresses())
			if (OrvelleWebHostCheck::publicAddress(address)) own = address;
		if (own.isNull()) QSKIP("No address of this machine lies outside the local ranges");
		QTcpServer service;
		QVERIFY(service.listen(own));
		QTemporaryDir dir;
		OrvelleSupervisorTransfer transfer;
		transfer.context("key", QUrl("https://app.tovik7.example"), "6e1c1a2b-3c4d-4e5f-8a6b-7c8d9e0f1a2b",
		                 dir.filePath("media"), [](const QString &, const QJsonObject &, bool, auto) {}, {}, {});
		transfer.setResolver(
		    [own](const QString &, const std::function<void(const QList<QHostAddress> &)> &done) { done({own}); });
		QUrl literal("https://host/a.png");
		literal.setHost(own.toString());
		literal.setPort(service.serverPort());
		for (const QUrl &url :
		     {QUrl(QString("https://desk.elsewhere.example:%1/a.png").arg(service.serverPort())), literal}) {
			transfer.previewFile({{"url", url.toString()}, {"kind", "image"}}, true);
			QCOMPARE(transfer.property("mediaError").toString(), "This media address cannot be previewed.");
			QCOMPARE(transfer.property("downloading").toString(), QString());
		}
		QVERIFY(!service.hasPendingConnections());
	}

	void names_data() {
		QTest::addColumn<QString>("host");
		QTest::addColumn<bool>("local");
		for (const char *host : {"", "localhost", "LOCALHOST", "localhost.", "foo.localhost", "a.b.localhost.",
		                         "printer.local", "nas.LOCAL.", "box.localdomain", "router.lan", "nas.home.arpa",
		                         "db.internal", "intranet", "intranet.", "local"})
			QTest::newRow(host) << host << true;
		// These are judged by what they resolve to.
		for (const char *host : {"127.0.0.1.nip.io", "router.lan.example", "localhost.example", "example.com",
		                         "127.0.0.1", "::1", "64:ff9b::7f00:1", "xn--bcher-kva.example"})
			QTest::newRow(host) << host << false;
	}
	void names() {
		QFETCH(QString, host);
		QFETCH(bool, local);
		QCOMPARE(OrvelleWebHostCheck::localName(host), local);
	}

	void literal_data() {
		QTest::addColumn<QString>("url");
		QTest::addColumn<QString>("address");
		QTest::newRow("IPv4") << "https://203.0.113.7/a.png"
		                      << "203.0.113.7";
		QTest::newRow("IPv6") << "https://[64:ff9b::7f00:1]/a.png"
		                      << "64:ff9b::7f00:1";
		QTest::newRow("trailing dot") << "https://127.0.0.1./a.png"
		                              << "127.0.0.1";
		QTest::newRow("hexadecimal") << "https://0x7f000001/a.png"
		                             << "127.0.0.1";
		QTest::newRow("name") << "https://media.example.com/a.png"
		                      << "";
		QTest::newRow("name of digits") << "https://127.0.0.1.nip.io/a.png"
		                                << "";
	}
	void literal() {
		QFETCH(QString, url);
		QFETCH(QString, address);
		const QHostAddress found = OrvelleWebHostCheck::literal(QUrl(url));
		QCOMPARE(found.isNull() ? QString() : found.toString(), address);
	}

	void pinned_data() {
		QTest::addColumn<QString>("url");
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("pinnedUrl");
		QTest::addColumn<QByteArray>("host");
		QTest::addColumn<QString>("peerName");
		QTest::newRow("IPv4") << "https://cdn.example.com/c.png?owner=a%40b.example"
		                      << "203.0.113.7"
		                      << "https://203.0.113.7/c.png?owner=a%40b.example" << QByteArray("cdn.example.com")
		                      << "cdn.example.com";
		QTest::newRow("IPv6 and a port") << "https://cdn.example.com:8443/v/clip.mp4"
		                                 << "2001:db8::7"
		                                 << "https://[2001:db8::7]:8443/v/clip.mp4"
		                                 << QByteArray("cdn.example.com:8443") << "cdn.example.com";
		QTest::newRow("international name")
		    << "https://bücher.example/a.png"
		    << "203.0.113.8"
		    << "https://203.0.113.8/a.png" << QByteArray("xn--bcher-kva.example") << "xn--bcher-kva.example";
	}
	// The connection goes to the judged address; the server and its certificate still answer
	// for the link's name, and HTTP/2 (whose authority is the URL's) stays off.
	void pinned() {
		QFETCH(QString, url);
		QFETCH(QString, address);
		QFETCH(QString, pinnedUrl);
		QFETCH(QByteArray, host);
		QFETCH(QString, peerName);
		QNetworkRequest request(QUrl(url, QUrl::StrictMode));
		request.setTransferTimeout(1234);
		const QNetworkRequest pinned = OrvelleWebHostCheck::pinned(request, QHostAddress(address));
		QCOMPARE(pinned.url().toString(), pinnedUrl);
		QCOMPARE(pinned.rawHeader("Host"), host);
		QCOMPARE(pinned.peerVerifyName(), peerName);
		QCOMPARE(pinned.attribute(QNetworkRequest::Http2AllowedAttribute).toBool(), false);
		QCOMPARE(pinned.transferTimeout(), 1234);
	}
};

ORVELLE_TEST(OrvelleWebHostCheckTest)
#include "OrvelleWebHostCheckTest.moc"
