/*
 * Runs tables of links, names and redirects through the static functions of Tovik7Media and
 * compares what comes back. Qt Test calls each slot once per row of the _data slot that shares its
 * name, so the column names in QFETCH and QTEST have to match those given to addColumn. Most
 * checks are plain calls without a server. The cookie test at the end sends one request to a
 * FakeTovik7Server, because what a request sends and what the cookie jar keeps show only in a real
 * exchange.
 */
#include "service/Tovik7Media.h"
#include "TestRegistry.h"

#include "FakeTovik7Server.h"
#include "ReceivedFileNames.h"

#include "WaitLimit.h"
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;

namespace {
// The path has neither an extension nor a telling name, so in the rows that append a query the
// name, type and size can come only from the query.
const QString Link = "https://files.tovik7.example/path/file";
} // namespace

// Attachment descriptions, safe names, previewable types and the redirect rule.
class Tovik7MediaTest : public QObject {
	Q_OBJECT

private slots:
	// The last two columns differ on purpose: "url" is the link after describe() has taken its own
	// parameters out, "originalUrl" is the link exactly as it came in.
	void describe_data() {
		QTest::addColumn<QString>("link");
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("kind");
		QTest::addColumn<QString>("mimeType");
		QTest::addColumn<QString>("sizeText");
		QTest::addColumn<QString>("url");
		QTest::addColumn<QString>("originalUrl");
		// The size works out to 1048576 * 5 / 2 = 2621440 bytes, shown as "2.5 MB" with 1048576
		// bytes to the megabyte. "%20" in the name becomes a space, and ".pdf" is added because
		// the name lacks it.
		const QString report =
		    Link + "?ffName=Q3%20report&ffExt=pdf&ffType=application%2Fpdf&ffSize=" + QString::number(1048576 * 5 / 2);
		QTest::newRow("server metadata") << report << "Q3 report.pdf"
		                                 << "file"
		                                 << "application/pdf"
		                                 << "2.5 MB" << Link << report;
		// X-Sig is not one of the ff parameters and has to stay in "url" byte for byte: with "%2B"
		// decoded to "+", the server would see another signature. The name already ends in ".PDF",
		// which counts as the extension "pdf", so no second one is added. A size of 1 byte shows
		// as "1 KB", not as 0.
		const QString signature = Link + "?X-Sig=a%2Bb&ffName=Scan.PDF&ffExt=pdf&ffSize=1";
		QTest::newRow("extension already there, other case; signature kept")
		    << signature << "Scan.PDF"
		    << "file"
		    << "application/pdf"
		    << "1 KB" << Link + "?X-Sig=a%2Bb" << signature;
		// With nothing to go by, the description still has a name, a kind and a type. An unknown
		// size gives an empty text.
		QTest::newRow("no metadata, no path") << "https://files.tovik7.example"
		                                      << "Attachment"
		                                      << "file"
		                                      << "application/octet-stream"
		                                      << ""
		                                      << "https://files.tovik7.example"
		                                      << "https://files.tovik7.example";
		// The size is one byte short of a megabyte: 1048575 / 1024 is 1023.999, which rounds to
		// "1024 KB" and does not step up to "1 MB". This link has no ffName, and its ffSize stays
		// in "url", unlike in the rows whose link gives a name.
		QTest::newRow("name from the path, type by extension")
		    << "https://files.tovik7.example/a/holiday%20photo.JPG?ffSize=1048575"
		    << "holiday photo.JPG"
		    << "image"
		    << "image/jpeg"
		    << "1024 KB"
		    << "https://files.tovik7.example/a/holiday%20photo.JPG?ffSize=1048575"
		    << "https://files.tovik7.example/a/holiday%20photo.JPG?ffSize=1048575";
		// "12x" has to count as no size at all, not as the 12 it begins with. No ffType is given,
		// so the type follows from the extension m4a.
		QTest::newRow("extension added, size not a number") << Link + "?ffName=memo&ffExt=m4a&ffSize=12x"
		                                                    << "memo.m4a"
		                                                    << "audio"
		                                                    << "audio/mp4"
		                                                    << "" << Link << Link + "?ffName=memo&ffExt=m4a&ffSize=12x";
		// The suffix "bin" says nothing about video. The kind comes from ffType, while the name
		// keeps its own suffix.
		QTest::newRow("server type wins") << Link + "?ffName=clip.bin&ffType=video%2Fmp4"
		                                  << "clip.bin"
		                                  << "video"
		                                  << "video/mp4"
		                                  << "" << Link << Link + "?ffName=clip.bin&ffType=video%2Fmp4";
	}
	void describe() {
		QFETCH(QString, link);
		// The false means that local files are not accepted. refused() relies on the same value
		// for its file link, and localFiles() passes true.
		const QVariantMap description = Tovik7Media::describe(QUrl(link), false);
		QTEST(description.value("name").toString(), "name");
		QTEST(description.value("kind").toString(), "kind");
		QTEST(description.value("mimeType").toString(), "mimeType");
		QTEST(description.value("sizeText").toString(), "sizeText");
		QTEST(description.value("url").toString(), "url");
		QTEST(description.value("originalUrl").toString(), "originalUrl");
		QCOMPARE(description.value("local").toBool(), false);
	}

	void refused_data() {
		QTest::addColumn<QString>("link");
		QTest::newRow("http") << "http://files.tovik7.example/a.pdf";
		QTest::newRow("user information") << "https://ada:pw@files.tovik7.example/a.pdf";
		// Three slashes leave the host empty although the scheme is right, so a check of the
		// scheme alone would let this link through.
		QTest::newRow("no host") << "https:///a.pdf";
		QTest::newRow("local file") << "file:///tmp/a.pdf";
		QTest::newRow("other scheme") << "ftp://files.tovik7.example/a.pdf";
		QTest::newRow("nothing") << "";
	}
	// A refusal is an empty map, not an error, so callers have to test for emptiness before they
	// use a description.
	void refused() {
		QFETCH(QString, link);
		QVERIFY(Tovik7Media::describe(QUrl(link), false).isEmpty());
	}

	void localFiles() {
		QTemporaryDir folder;
		QFile file(folder.filePath("notes.txt"));
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write(QByteArray(2048, 'x'));
		// QFile buffers its writes. Closing puts all 2048 bytes on disk before describe() looks at
		// the file, or the size could read as less than "2 KB".
		file.close();
		const QUrl url = QUrl::fromLocalFile(file.fileName());
		const QVariantMap description = Tovik7Media::describe(url, true);
		QCOMPARE(description.value("name").toString(), "notes.txt");
		QCOMPARE(description.value("mimeType").toString(), "text/plain");
		QCOMPARE(description.value("sizeText").toString(), "2 KB");
		QCOMPARE(description.value("local").toBool(), true);
		// A local description gives the file's URL in its fully encoded form, so it can be
		// compared as text.
		QCOMPARE(description.value("url").toString(), url.toString(QUrl::FullyEncoded));
	}

	// The count is the number of links that survive. A refused link is left out without spoiling
	// the ones around it.
	void parse_data() {
		QTest::addColumn<QVariant>("files");
		QTest::addColumn<int>("count");
		const QString a = Link + "?ffName=a&ffExt=pdf", b = "https://files.tovik7.example/b.png";
		// The quotes and commas inside this text close and reopen JSON strings. Set between the
		// quotes of the next row it becomes three elements: an http link, one with user
		// information and a local file.
		const QString refused = "http://files.tovik7.example/c.pdf\",\"https://u@files.tovik7.example/d\",\"file:///e";
		// The array has five elements, a, three refused ones and b, of which two remain. The
		// blanks around the brackets must not hide that the text is JSON.
		QTest::newRow("JSON array text") << QVariant(" [\"" + a + "\",\"" + refused + "\",\"" + b + "\"] ") << 2;
		// Split at the commas this gives four pieces: a, a blank one, an http link and b. The
		// blank and the http link drop out, and the spaces around a and b are trimmed.
		QTest::newRow("comma text") << QVariant(a + " , ,http://files.tovik7.example/c.pdf, " + b) << 2;
		QTest::newRow("list") << QVariant(QStringList{a, "file:///e", b}) << 2;
		QTest::newRow("variant list") << QVariant(QVariantList{a, b}) << 2;
		// Split at the comma, this text would still give b.png. The count of 0 shows that a
		// leading bracket commits the text to JSON, with no second try as comma text.
		QTest::newRow("bracket but not JSON") << QVariant("[" + a + ", " + b) << 0;
		QTest::newRow("blank") << QVariant("  ") << 0;
		QTest::newRow("not a list") << QVariant(42) << 0;
	}
	// Every accepted form gives the same descriptions, in order.
	void parse() {
		QFETCH(QVariant, files);
		QFETCH(int, count);
		const QVariantList descriptions = Tovik7Media::parse(files);
		QCOMPARE(descriptions.size(), count);
		// The checks below index the list, which must not happen when it is empty.
		if (count == 0) return;
		// The name is put together from ffName=a and ffExt=pdf, while b.png comes from the path of
		// its link. Each row that gets here lists a before b, so the indexes also check the order.
		QCOMPARE(descriptions[0].toMap().value("name").toString(), "a.pdf");
		QCOMPARE(descriptions[1].toMap().value("name").toString(), "b.png");
		QCOMPARE(descriptions[1].toMap().value("kind").toString(), "image");
	}

	// The attachments' safe name is the one rule of every received name.
	void safeName_data() {
		// The shared table has to supply the columns "name", "safe" and "extension" that
		// safeName() reads. The service tests of received names run on the same rows.
		receivedFileNames();
	}
	void safeName() {
		QFETCH(QString, name);
		QFETCH(QString, extension);
		QTEST(Tovik7Media::safeName(name), "safe");
		verifyReceivedName(Tovik7Media::safeName(name), extension);
	}

	// The last suffix alone decides, in either case: "a.png.sh" is a script and not a picture, and
	// "png" without a dot has no suffix.
	void openable_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<bool>("previewable");
		QTest::newRow("png upper case") << "photo.PNG" << true;
		QTest::newRow("pdf") << "a.pdf" << true;
		QTest::newRow("log") << "server.log" << true;
		QTest::newRow("docx") << "letter.docx" << false;
		QTest::newRow("executable") << "setup.exe" << false;
		QTest::newRow("no suffix") << "png" << false;
		QTest::newRow("suffix in the middle") << "a.png.sh" << false;
	}
	void openable() {
		QFETCH(QString, name);
		QTEST(Tovik7Media::openable(name), "previewable");
	}

	void allowRedirect_data() {
		QTest::addColumn<QString>("start");
		QTest::addColumn<QString>("next");
		QTest::addColumn<bool>("allowed");
		// Two kinds of redirect pass. One stays on the same host, over https and the default port
		// at both ends. The other leads from the service's domain to a store host of the form
		// [bucket.]s3.region.storage-domain. Each refused row breaks one part of these conditions.
		const QString service = "https://chat.tovik7.example/files/a";
		QTest::newRow("service to bucket")
		    << service << "https://bucket.s3.region-1.tovik7-storage.example/o?x=1" << true;
		QTest::newRow("service to store without bucket")
		    << service << "https://s3.region-1.tovik7-storage.example/o" << true;
		// A bucket may itself contain dots: here it is "my.bucket-2", and "s3" is found by
		// counting labels from the storage domain, not from the front.
		QTest::newRow("service to dotted bucket")
		    << service << "https://my.bucket-2.s3.eu-west-1.tovik7-storage.example/o" << true;
		QTest::newRow("service domain itself") << "https://tovik7.example/a"
		                                       << "https://S3.Region.TOVIK7-storage.example/o" << true;
		QTest::newRow("store host with an explicit 443")
		    << service << "https://b.s3.r.tovik7-storage.example:443/o" << true;
		// The region is exactly one label. With "r.x" the label in the place of "s3" is "r", so
		// the host does not match.
		QTest::newRow("two region labels") << service << "https://b.s3.r.x.tovik7-storage.example/o" << false;
		// The storage domain has to end the host name. Here it merely appears in the middle of a
		// name under another domain.
		QTest::newRow("store domain as a prefix")
		    << service << "https://b.s3.r.tovik7-storage.example.evil.example/o" << false;
		QTest::newRow("no s3 label") << service << "https://b.r.tovik7-storage.example/o" << false;
		QTest::newRow("bucket starting with a dot") << service << "https://.b.s3.r.tovik7-storage.example/o" << false;
		QTest::newRow("another domain") << service << "https://cdn.elsewhere.example/o" << false;
		QTest::newRow("http") << service << "http://bucket.s3.r.tovik7-storage.example/o" << false;
		QTest::newRow("port 8443") << service << "https://bucket.s3.r.tovik7-storage.example:8443/o" << false;
		QTest::newRow("user information") << service << "https://u:p@bucket.s3.r.tovik7-storage.example/o" << false;
		// "nottovik7.example" ends in the same letters as the service's domain, so a comparison of
		// endings has to include the dot before it.
		QTest::newRow("look-alike service host") << "https://chat.nottovik7.example/a"
		                                         << "https://bucket.s3.r.tovik7-storage.example/o" << false;
		QTest::newRow("same host, other case") << "https://files.elsewhere.example/a"
		                                       << "https://FILES.Elsewhere.example/b" << true;
		// An explicit 443 and no port mean the same for https, so the two ends count as equal.
		QTest::newRow("same host, same explicit port") << "https://files.elsewhere.example:443/a"
		                                               << "https://files.elsewhere.example/b" << true;
		// The starting link is held to the default port as well: a host on 8443 may not even
		// redirect to itself on 443.
		QTest::newRow("same host from another port") << "https://files.elsewhere.example:8443/a"
		                                             << "https://files.elsewhere.example/b" << false;
		QTest::newRow("same host, to port 8443") << service << "https://chat.tovik7.example:8443/b" << false;
		QTest::newRow("same host from http") << "http://files.elsewhere.example/a"
		                                     << "https://files.elsewhere.example/b" << false;
		// The store can be reached from the service's domain alone. Any other link that points to
		// it is refused, although the target by itself would pass.
		QTest::newRow("other link to the store") << "https://files.elsewhere.example/a"
		                                         << "https://bucket.s3.r.tovik7-storage.example/o" << false;
	}
	void allowRedirect() {
		QFETCH(QString, start);
		QFETCH(QString, next);
		// Endpoints made without arguments have to carry the two domains used in the table, or the
		// rows from the service to the store could not pass.
		Tovik7Endpoints endpoints;
		QTEST(Tovik7Media::allowRedirect(QUrl(start), QUrl(next), endpoints), "allowed");
	}

	// The two domains are deployment values.
	void redirectDomainsFromSettings() {
		Tovik7Endpoints endpoints;
		endpoints.domain = "corp.example";
		endpoints.storageDomain = "blobs.example";
		QVERIFY(Tovik7Media::allowRedirect(QUrl("https://chat.corp.example/a"), QUrl("https://b.s3.r.blobs.example/o"),
		                                   endpoints));
		// Once other domains are set, the pair that passes by default has to fail. Otherwise the
		// default names would still be accepted beside the configured ones.
		QVERIFY(!Tovik7Media::allowRedirect(QUrl("https://chat.tovik7.example/a"),
		                                    QUrl("https://b.s3.r.tovik7-storage.example/o"), endpoints));
	}

	// An attachment's host answers with a redirect that sets a cookie: an isolated request sends
	// none of the client's cookies and keeps none of its answer's. The plain request shows that
	// the fixture would see both.
	void isolatedRequestKeepsNoCookie_data() {
		QTest::addColumn<bool>("isolated");
		QTest::newRow("isolated") << true;
		QTest::newRow("plain") << false;
	}
	void isolatedRequestKeepsNoCookie() {
		QFETCH(bool, isolated);
		orvelle::test::FakeTovik7Server server;
		server.on("GET", "/moved",
		          orvelle::test::FakeReply::redirect(Link.toUtf8()).withHeader("Set-Cookie", "tracker=1; Path=/"));
		const QUrl url("https://files.tovik7.example/moved");
		QNetworkAccessManager network;
		// The jar has to hold a cookie for this host beforehand, or a request without a Cookie
		// header would prove nothing.
		network.cookieJar()->setCookiesFromUrl({QNetworkCookie("session", "client")}, url);
		QNetworkRequest request = Tovik7Media::isolatedRequest(url, 20000);
		// The plain request also stops at the redirect. Qt would otherwise follow it, and the
		// status and the single request checked below would no longer describe the same exchange
		// in both rows.
		if (!isolated) {
			request = QNetworkRequest(url);
			request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
		}
		std::unique_ptr<QNetworkReply> reply(network.get(request));
		QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitLimit(5000));
		QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 302);
		QCOMPARE(server.requests().size(), 1);
		QCOMPARE(server.requests().first().hasHeader("Cookie"), !isolated);
		QStringList kept;
		// cookiesForUrl() promises no order by name, so the names are sorted before the
		// comparison.
		for (const QNetworkCookie &cookie : network.cookieJar()->cookiesForUrl(url))
			kept << QString::fromUtf8(cookie.name());
		kept.sort();
		// The client's own cookie stays in the jar in both rows: isolation neither uses nor
		// removes it. The parentheses around the two-element list keep its comma from being read
		// as another macro argument.
		QCOMPARE(kept, isolated ? QStringList{"session"} : QStringList({"session", "tracker"}));
	}
};

// The Q_OBJECT class is defined in a .cpp file, so the .moc include below has to come after the
// class.
ORVELLE_TEST(Tovik7MediaTest)
#include "Tovik7MediaTest.moc"
