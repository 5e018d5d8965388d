/*
 * Checks how message files are uploaded: a POST to /api/upload asks for a pair of URLs, a PUT
 * sends the bytes to the first, and the second joins the list handed back. init() starts the
 * fixture, puts a FakeObjectStore on it, signs in and begins to record status and progress.
 * uploadFiles() is then started, through upload() in every test but olderSendStops(), and the
 * callback fills mOutcome. Where the answer takes requests, a test waits on mOutcome.calls; where
 * the service answers before uploadFiles() returns, it is read at once.
 */
#include "ChatServiceFixture.h"
#include "FakeObjectStore.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QtTest>

using namespace orvelle::test;

namespace {
// Filled by the callback of uploadFiles(). The count of calls tells "not called yet" from
// "failed", since ok is false in both cases, and shows a callback that came twice.
struct Outcome {
	int calls = 0;
	bool ok = false;
	QJsonArray urls;
};
} // namespace

// Message files uploaded through a pre-signed request and a PUT to the object store.
class Tovik7ServiceUploadTest : public QObject, ChatServiceFixture {
	Q_OBJECT
	std::unique_ptr<FakeObjectStore> mStore;
	std::unique_ptr<QTemporaryDir> mFolder;
	Outcome mOutcome;
	// Each status once per run of equal ones, so a test can compare the exact sequence of texts
	// however often the signal comes.
	QStringList mStatuses;
	// One entry for every changed() signal, repeats included.
	QList<double> mProgress;

	// The URL holds just the path. The bytes are flushed when the local QFile is destroyed on
	// return, so the service finds a complete file.
	QUrl file(const QString &name, const QByteArray &bytes) {
		QFile file(mFolder->filePath(name));
		if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
		file.write(bytes);
		return QUrl::fromLocalFile(file.fileName());
	}
	// resize() sets the length without writing the bytes, so a file at the size limit needs no
	// buffer in memory.
	QUrl sizedFile(const QString &name, qint64 size) {
		QFile file(mFolder->filePath(name));
		if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) qFatal("cannot size %s", qPrintable(name));
		return QUrl::fromLocalFile(file.fileName());
	}
	// Starts an upload under the service's present send generation, so it counts as belonging to
	// the current send. The uploaded list holds URLs from earlier uploads, which come first in the
	// result.
	void upload(const QVariantList &files, const QJsonArray &uploaded = {}) {
		mService->uploadFiles(files, uploaded, mChat->token, Tovik7ServiceTestAccess::sendGeneration(*mService),
		                      [this](bool ok, const QJsonArray &urls) {
			                      ++mOutcome.calls;
			                      mOutcome.ok = ok;
			                      mOutcome.urls = urls;
		                      });
	}

private slots:
	void init() {
		startFixture();
		// The store is built on the fixture's server and chat, so startFixture() has to come
		// before it.
		mStore = std::make_unique<FakeObjectStore>(*mServer, *mChat);
		mFolder = std::make_unique<QTemporaryDir>();
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mOutcome = {};
		mStatuses.clear();
		mProgress.clear();
		connect(mService.get(), &Tovik7Service::changed, this, [this] {
			const QString status = read("uploadStatus").toString();
			// value(-1) on an empty list gives an empty string, so an empty status before the
			// first file is not recorded and no bounds check is needed.
			if (mStatuses.value(mStatuses.size() - 1) != status) mStatuses << status;
			mProgress << read("uploadProgress").toDouble();
		});
	}
	void cleanup() {
		// The slot reads service properties and writes to this object's lists, so it is
		// disconnected before the fixture is taken down.
		mService->disconnect(this);
		stopFixture();
		mStore.reset();
		mFolder.reset();
	}

	// A file's name is shown as it is written, with the count: its "%2" is no place for a number.
	void namesWithPlaceMarks() {
		// Both names hold marks that QString::arg() would fill: with the name put in by one call
		// and the count by a later one, "invoice %2.pdf" would lose its "%2" to a number.
		upload({file("invoice %2.pdf", "%PDF-1.4 invoice"), file("%1 notes %3.txt", "some notes")});
		QTRY_COMPARE_WITH_TIMEOUT(mOutcome.calls, 1, waitLimit(5000));
		QVERIFY(mOutcome.ok);
		QCOMPARE(mStatuses, (QStringList{"Uploading invoice %2.pdf (1 of 2)", "Uploading %1 notes %3.txt (2 of 2)"}));
	}

	void threeFilesInOrder() {
		const QVariantList files{file("report.pdf", "%PDF-1.4 report"), file("notes.txt", "some notes"),
		                         file("data.csv", QByteArray(70000, 'z'))};
		// One URL is already there, so the count runs over 1 + 3 = 4 and the first new file is
		// shown as "2 of 4".
		upload(files, QJsonArray{"https://files.tovik7.example/earlier.png"});
		QTRY_COMPARE_WITH_TIMEOUT(mOutcome.calls, 1, waitLimit(5000));
		QVERIFY(mOutcome.ok);
		QCOMPARE(mStatuses, (QStringList{"Uploading report.pdf (2 of 4)", "Uploading notes.txt (3 of 4)",
		                                 "Uploading data.csv (4 of 4)"}));
		QCOMPARE(mOutcome.urls.size(), 4);
		QCOMPARE(mOutcome.urls[0].toString(), "https://files.tovik7.example/earlier.png");
		const QList<FakeRequest> posts = mServer->requests("POST", "/api/upload");
		const QList<FakeRequest> puts = mServer->requests("PUT", "/put/*");
		QCOMPARE(posts.size(), 3);
		QCOMPARE(puts.size(), 3);
		// The request carries the name and the extension apart, "report" and "pdf", while the
		// PUT's Content-Disposition joins them again as "report.pdf".
		const QStringList names{"report", "notes", "data"}, exts{"pdf", "txt", "csv"};
		const QStringList types{"application/pdf", "text/plain", "text/csv"};
		for (int i = 0; i < 3; ++i) {
			const QJsonObject body = posts[i].json();
			QCOMPARE(posts[i].bearer(), mChat->token);
			QCOMPARE(body.value("name").toString(), names[i]);
			QCOMPARE(body.value("ext").toString(), exts[i]);
			QCOMPARE(body.value("type").toString(), types[i]);
			QCOMPARE(body.value("size").toInteger(), QFileInfo(files[i].toUrl().toLocalFile()).size());
			QCOMPARE(puts[i].host, FakeObjectStore::Host);
			QCOMPARE(puts[i].header("Content-Type"), types[i].toUtf8());
			QCOMPARE(puts[i].header("Content-Disposition"),
			         "attachment; filename=\"" + (names[i] + '.' + exts[i]).toUtf8() + '"');
			// The session's token belongs to the POST alone; the store must not receive it.
			QVERIFY(!puts[i].hasHeader("Authorization"));
			// The store numbers its objects from 1, so the file at i = 0 is "o1". Its URL is at
			// index 1 of the result, after the earlier one.
			QCOMPARE(mStore->objects.value("o" + QString::number(i + 1)), contents(files[i].toUrl()));
			QCOMPARE(mOutcome.urls[i + 1].toString(), FakeObjectStore::getUrl("o" + QString::number(i + 1), body));
		}
		// The progress covers the files evenly, never falls back and ends full.
		QVERIFY(std::is_sorted(mProgress.begin(), mProgress.end()));
		QCOMPARE(mProgress.last(), 1.0);
	}

	void nothingToUpload() {
		upload({}, QJsonArray{"https://files.tovik7.example/a.png"});
		// No wait here: with no files the callback runs before uploadFiles() returns, and the
		// earlier URLs come back unchanged.
		QCOMPARE(mOutcome.calls, 1);
		QVERIFY(mOutcome.ok);
		QCOMPARE(mOutcome.urls, QJsonArray{"https://files.tovik7.example/a.png"});
	}

	// Each row breaks one thing, and the puts column tells how far the upload gets: 0 when the
	// reply to the POST is refused, 1 when the PUT itself fails.
	void failures_data() {
		QTest::addColumn<QByteArray>("presigned"); // the upload request's reply; empty: the store's own
		QTest::addColumn<int>("presignedStatus");
		QTest::addColumn<int>("putStatus");
		QTest::addColumn<int>("puts");
		// The two valid members. A row replaces or drops one of them, or adds a member, so the
		// refusal can come from nothing else.
		const QByteArray put = R"("putUrl":"https://bucket.s3.test-1.tovik7-storage.example/put/x")";
		const QByteArray get = R"("getUrl":"https://bucket.s3.test-1.tovik7-storage.example/get/x")";
		QTest::newRow("getUrl over http")
		    << "{" + put + R"(,"getUrl":"http://cdn.tovik7.example/get/x"})" << 200 << 200 << 0;
		QTest::newRow("getUrl without host") << "{" + put + R"(,"getUrl":"https:///get/x"})" << 200 << 200 << 0;
		QTest::newRow("getUrl with user information")
		    << "{" + put + R"(,"getUrl":"https://u:p@cdn.tovik7.example/get/x"})" << 200 << 200 << 0;
		QTest::newRow("putUrl over http")
		    << R"({"putUrl":"http://bucket.s3.test-1.tovik7-storage.example/put/x",)" + get + "}" << 200 << 200 << 0;
		QTest::newRow("putUrl missing") << "{" + get + "}" << 200 << 200 << 0;
		QTest::newRow("putUrl on another port")
		    << R"({"putUrl":"https://bucket.s3.test-1.tovik7-storage.example:8443/put/x",)" + get + "}" << 200 << 200
		    << 0;
		QTest::newRow("putUrl with user information")
		    << R"({"putUrl":"https://u:p@bucket.s3.test-1.tovik7-storage.example/put/x",)" + get + "}" << 200 << 200
		    << 0;
		// A line break in the header's value would add headers of the server's choosing to the PUT.
		QTest::newRow("contentDisposition with a line break")
		    << "{" + put + "," + get + R"(,"contentDisposition":"attachment\r\nX-Amz-Acl: public-read"})" << 200 << 200
		    << 0;
		// In a raw string the "\n" stays as two characters. It is a JSON escape, which becomes a
		// real line feed when the service parses the reply.
		QTest::newRow("contentDisposition with a line feed")
		    << "{" + put + "," + get + R"(,"contentDisposition":"attachment\nX-Amz-Acl: public-read"})" << 200 << 200
		    << 0;
		QTest::newRow("not JSON") << QByteArray("<html>") << 200 << 200 << 0;
		// The body is valid here, so the 403 alone has to stop the upload.
		QTest::newRow("upload request refused") << "{" + put + "," + get + "}" << 403 << 200 << 0;
		QTest::newRow("redirect on the PUT") << QByteArray() << 200 << 302 << 1;
		QTest::newRow("PUT refused") << QByteArray() << 200 << 500 << 1;
	}
	void failures() {
		QFETCH(QByteArray, presigned);
		QFETCH(int, presignedStatus);
		QFETCH(int, putStatus);
		// For an empty reply the store's own handler stays in place, so the upload gets as far as
		// the PUT.
		if (!presigned.isEmpty())
			mServer->on("POST", "/api/upload", FakeReply::raw(presignedStatus, presigned, "application/json"));
		mStore->putReply = putStatus == 302
		                       ? FakeReply::redirect("https://bucket.s3.test-1.tovik7-storage.example/put/y")
		                       : FakeReply::raw(putStatus, {});
		upload({file("a.txt", "a"), file("b.txt", "b")});
		QTRY_COMPARE_WITH_TIMEOUT(mOutcome.calls, 1, waitLimit(5000));
		QVERIFY(!mOutcome.ok);
		QVERIFY(mOutcome.urls.isEmpty());
		QTEST(mServer->count("PUT", "/put/*"), "puts");
		// Two files were given but one was asked for: the first failure ends the upload, and b.txt
		// is never requested.
		QCOMPARE(mServer->count("POST", "/api/upload"), 1);
	}

	// The PUT goes to a store that checks its signature: it carries none of the cookies the
	// client holds, and keeps none the store sets.
	void putCarriesNothingOfTheSession() {
		const QUrl store(QString("https://") + FakeObjectStore::Host + "/");
		QNetworkCookieJar *jar = Tovik7ServiceTestAccess::network(*mService).cookieJar();
		// The cookie names no domain or path, so the jar takes both from the store's URL. It would
		// therefore fit the PUT, which makes its absence there meaningful.
		jar->setCookiesFromUrl({QNetworkCookie("session", "client")}, store);
		mStore->putReply = FakeReply::raw(200, {}).withHeader("Set-Cookie", "store=1; Path=/");
		upload({file("a.txt", "a")});
		QTRY_COMPARE_WITH_TIMEOUT(mOutcome.calls, 1, waitLimit(5000));
		QVERIFY(mOutcome.ok);
		const QList<FakeRequest> puts = mServer->requests("PUT", "/put/*");
		QCOMPARE(puts.size(), 1);
		QVERIFY(!puts.first().hasHeader("Cookie"));
		const QList<QNetworkCookie> kept = jar->cookiesForUrl(store);
		// A kept "store" cookie would also match this URL and make the count 2.
		QCOMPARE(kept.size(), 1);
		QCOMPARE(kept.first().name(), "session");
	}

	void sizeLimit_data() {
		QTest::addColumn<qint64>("size");
		QTest::addColumn<int>("requests");
		// The limit is inclusive: 20 * 1024 * 1024 = 20971520 bytes are taken, one more is refused
		// before any request.
		QTest::newRow("20 MiB") << qint64(20971520) << 1;
		QTest::newRow("one byte more") << qint64(20971521) << 0;
	}
	void sizeLimit() {
		QFETCH(qint64, size);
		// The pre-signed request is enough to show the file was taken.
		mServer->on("POST", "/api/upload", FakeReply::failure(500, "stop here"));
		upload({sizedFile("big.bin", size)});
		QTRY_COMPARE_WITH_TIMEOUT(mOutcome.calls, 1, waitLimit(5000));
		QTEST(mServer->count("POST", "/api/upload"), "requests");
		// In the refused row there is no request, and index 0 must not be read.
		if (mServer->count("POST", "/api/upload") == 1)
			QCOMPARE(mServer->requests("POST", "/api/upload")[0].json().value("size").toInteger(), size);
	}

	void missingOrRemoteFile_data() {
		QTest::addColumn<QVariant>("entry");
		QTest::newRow("missing") << QVariant(QUrl::fromLocalFile("/nowhere/a.txt"));
		QTest::newRow("remote link") << QVariant(QUrl("https://files.tovik7.example/a.txt"));
		// The path exists and is local, yet it is no file that can be sent.
		QTest::newRow("folder") << QVariant(QUrl::fromLocalFile(QDir::tempPath()));
	}
	void missingOrRemoteFile() {
		QFETCH(QVariant, entry);
		upload({entry});
		// These entries are refused before uploadFiles() returns, so nothing is waited for.
		QCOMPARE(mOutcome.calls, 1);
		QVERIFY(!mOutcome.ok);
		QCOMPARE(mServer->count("POST", "/api/upload"), 0);
	}

	// A dropped messaging connection ends the send: the running PUT stops and nobody is called.
	void socketDropDuringSecondPut() {
		connectChat();
		// The hold is set when the second POST arrives, between the two PUTs: a.txt goes through,
		// b.txt's PUT is held, and c.txt is never asked for. Holding from the start would stop the
		// first PUT.
		connect(mServer.get(), &FakeTovik7Server::requestReceived, this, [this](const FakeRequest &request) {
			if (request.path == "/api/upload" && mServer->count("POST", "/api/upload") == 2)
				mServer->hold("PUT", "/put/*");
		});
		upload({file("a.txt", "a"), file("b.txt", "b"), file("c.txt", "c")});
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		QCOMPARE(mServer->count("PUT", "/put/*"), 2);
		mChat->closeAll();
		QTRY_VERIFY_WITH_TIMEOUT(!read("connected").toBool(), waitLimit(5000));
		// With no reply left open, nothing can call back later, so the zero below is final.
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::replies(*mService).isEmpty(), waitLimit(5000));
		QCOMPARE(mOutcome.calls, 0);
		QCOMPARE(mServer->count("POST", "/api/upload"), 2);
	}

	// An upload of an older send stops before it asks for anything.
	void olderSendStops() {
		const quint32 generation = Tovik7ServiceTestAccess::sendGeneration(*mService);
		// A generation other than the service's own is enough for the upload to count as belonging
		// to another send. The callback is not called, not even with a failure.
		mService->uploadFiles({file("a.txt", "a")}, {}, mChat->token, generation + 1,
		                      [this](bool, const QJsonArray &) { ++mOutcome.calls; });
		QCOMPARE(mOutcome.calls, 0);
		QCOMPARE(read("uploadStatus").toString(), "");
		QCOMPARE(mServer->count("POST", "/api/upload"), 0);
	}

private:
	static QByteArray contents(const QUrl &url) {
		QFile file(url.toLocalFile());
		return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
	}
};

// The .moc include below is needed because a class with Q_OBJECT is declared in a source file; it
// has to follow the class.
ORVELLE_TEST(Tovik7ServiceUploadTest)
#include "Tovik7ServiceUploadTest.moc"
