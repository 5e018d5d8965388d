/*
 * Drives the social service's attachment handling from end to end, with its API calls answered by
 * hand through the fixture and its file transfers served by a local fake server. A test puts the
 * service in a known thread, sets the server's reply for a storage path, and then answers the
 * pending API call with that path's address, which sets the transfer going; the reply has to be in
 * place before the answer. Results are read from the fixture's state, its last error, the recorded
 * calls and the files in a temporary folder. Server, folder and service are made anew for each
 * test, so counts of requests and cached files start from nothing.
 */
#include "FakeObjectStore.h"
#include "FakeTovik7Server.h"
#include "ReceivedFileNames.h"
#include "SanitizerSlowdown.h"
#include "SaveTargets.h"
#include "SocialFixture.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;

namespace {
const QString LoadFailed = "Could not load this photo or video. Try again.";
const QString Unavailable = "This attachment is unavailable. Refresh the conversation and try again.";
// The lengths are given because the literals hold zero bytes, at which a plain C string would end.
// Here 16 bytes of header and 48 zeros make a 64-byte body, enough to be told apart by its first
// bytes without being a picture that could be decoded.
const QByteArray Png = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(48, '\0');
const QByteArray Jpeg = QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) + QByteArray(48, '\0');

// The path is joined straight to the host with no slash added, so a caller can begin it with a
// port: ":443/social/put" gives an address with an explicit port, "/social/put" one without.
QString storage(const QString &path) {
	return "https://" + QString(FakeObjectStore::Host) + path;
}

// A photo message of the open thread with one attachment at index 0.
QJsonObject photo(const QString &id, const QString &text = {}, const QString &type = "image/png") {
	return socialMessage(
	    id, "a",
	    {{"text", text},
	     {"attachments", QJsonArray{QJsonObject{{"index", 0}, {"name", "Attachment"}, {"type", type}}}}});
}

// With size left at -1 the file is just the bytes. Any other size sets the length in either
// direction: 0 empties a file that was given 64 bytes, and 40 MiB extends it. A failed check here
// returns from this helper alone, so the calling test runs on with the failure recorded.
void writeFile(const QString &path, const QByteArray &bytes, qint64 size = -1) {
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write(bytes);
	if (size >= 0) QVERIFY(file.resize(size)); // sparse beyond the bytes
}
} // namespace

// The social inbox's attachments: downloads into the cache, preview, copy and save, the reply's
// attachment with its upload, and forwarding.
class Tovik7SocialMediaTest : public QObject {
	Q_OBJECT
	SocialFixture f;
	// Held by pointer so that init() can build a fresh one per test, data rows included; its
	// request log therefore covers a single row.
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<QTemporaryDir> mDir;

	// Lists two threads and opens the first. t2 is there as a destination for the forwarding
	// tests, and detail lets a test choose what the open thread allows, such as its platform.
	void openPhotos(const QJsonArray &messages, const QJsonObject &detail = replyable()) {
		f.list({socialThread("t1", replyable()), socialThread("t2", replyable())});
		f.open(socialThread("t1"), messages, detail);
	}
	// Fetches attachment 0 of message id from the storage path; the file (empty on failure).
	QUrl fetch(const QString &messageId, const QString &url) {
		// Both locals are written by the callback, which may run long after download() returns, so
		// the function waits for called before it reads file. An empty file alone could not tell a
		// refusal from an answer still to come.
		QUrl file;
		bool called = false;
		f.social->download("t1", messageId, 0, [&](const QUrl &result, const QString &) {
			file = result;
			called = true;
		});
		// The service first asks the API where the attachment is kept; answering with url is what
		// lets it go on to the storage host, or refuse the address.
		const SocialCall ask = f.good("inbox-attachment", {{"url", url}});
		// The checks sit in a lambda without a result because QCOMPARE leaves by a plain return,
		// which does not compile in a function that returns a QUrl. A mismatch ends the lambda and
		// is recorded, and the fetch goes on.
		[&] {
			QCOMPARE(ask.item("messageId"), messageId);
			QCOMPARE(ask.item("index"), "0");
		}();
		// The largest case moves 50 MB through the fake server's TLS in this thread.
		if (!QTest::qWaitFor([&] { return called; }, waitLimit(10000))) QTest::qFail("no answer", __FILE__, __LINE__);
		return file;
	}

private slots:
	void init() {
		mServer = std::make_unique<FakeTovik7Server>();
		mDir = std::make_unique<QTemporaryDir>();
		f.start();
		// The cache root moves into the temporary folder before a test can download anything. It
		// needs f.social, so it comes after f.start().
		Tovik7SocialServiceTestAccess::setStorage(*f.social, mDir->path());
	}
	// Taken down in the reverse of the order in init(): the service stops while the server it
	// talks to and the folder it writes in still exist.
	void cleanup() {
		f.stop();
		mServer.reset();
		mDir.reset();
	}

	// A file is stored when its declared type is one of those accepted and its first bytes agree
	// with it. The declared type is compared without regard to case or parameters, and a status of
	// 203 serves as well as 200. The last row fills up to 26214400 bytes, that is 25 times
	// 1048576, by adding 26214400 - 64 zeros to the 64-byte picture, so the limit itself is still
	// allowed.
	void download_data() {
		QTest::addColumn<QByteArray>("type");
		QTest::addColumn<QByteArray>("body");
		QTest::addColumn<int>("status");
		QTest::addColumn<bool>("stored");
		QTest::newRow("png") << QByteArray("image/png") << Png << 200 << true;
		QTest::newRow("type with case and parameter") << QByteArray("Image/PNG; x=y") << Png << 200 << true;
		QTest::newRow("jpeg bytes declared png") << QByteArray("image/png") << Jpeg << 200 << false;
		QTest::newRow("empty") << QByteArray("image/png") << QByteArray() << 200 << false;
		QTest::newRow("gif") << QByteArray("image/gif") << QByteArray("GIF89a") << 200 << false;
		QTest::newRow("status 203") << QByteArray("image/jpeg") << Jpeg << 203 << true;
		QTest::newRow("exactly the limit")
		    << QByteArray("image/png") << Png + QByteArray(26214400 - Png.size(), '\0') << 200 << true;
	}
	void download() {
		QFETCH(QByteArray, type);
		QFETCH(QByteArray, body);
		QFETCH(int, status);
		QFETCH(bool, stored);
		openPhotos({photo("5")});
		mServer->on("GET", "/social/file", FakeReply::raw(status, body, type));
		const QUrl file = fetch("5", storage("/social/file?sig=1"));
		QCOMPARE(!file.isEmpty(), stored);
		QCOMPARE(f.error(), stored ? QString() : LoadFailed);
		// The last request is the one to the storage host. The address it was given is all it may
		// need: the session's own credentials must not travel to another host.
		const FakeRequest request = mServer->requests().last();
		QCOMPARE(request.host, QString(FakeObjectStore::Host));
		QVERIFY(request.header("Authorization").isEmpty());
		QVERIFY(request.header("Cookie").isEmpty());
		if (!stored) return;
		// Cached files lie directly in a folder named after the user's scope, below the cache
		// root. The tests on the end of a session and on leftovers rely on this layout.
		QCOMPARE(QFileInfo(file.toLocalFile()).absolutePath(), mDir->path() + "/" + SocialFixture::Scope);
		QCOMPARE(QFileInfo(file.toLocalFile()).size(), qint64(body.size()));
		// Asked again, the cached copy answers.
		QUrl again;
		f.social->download("t1", "5", 0, [&](const QUrl &result, const QString &) { again = result; });
		// Between the second download() and this line no API call is answered and nothing is
		// waited for, so the callback must already have run inside download() itself.
		QCOMPARE(again, file);
	}

	// Past the limit a transfer ends there, whether its length was announced or not: the rest stays
	// unsent here, so a download read whole before being refused would still wait for it.
	void refusedTransfers_data() {
		QTest::addColumn<QString>("kind");
		QTest::newRow("redirect") << "redirect";
		QTest::newRow("announced above the limit") << "announced";
		QTest::newRow("unannounced, past the limit") << "unannounced";
	}
	void refusedTransfers() {
		QFETCH(QString, kind);
		// The limit is read from the service, so the two oversized bodies stay just above it if it
		// changes. The redirect is the starting reply and the other two kinds replace it.
		const qint64 limit = Tovik7SocialService::TransferLimit;
		FakeReply reply = FakeReply::redirect(storage("/social/other").toLatin1());
		// The body is one byte over the limit, but just 16 bytes are sent before the stall. The
		// refusal can therefore come from the announced length alone.
		if (kind == "announced") reply = FakeReply::raw(200, QByteArray(limit + 1, '\0'), "image/png").stall(16);
		if (kind == "unannounced") {
			// Here no length is announced, so the received bytes have to be counted: the server
			// stops after limit + 1 of them, with 4095 more held back. The body begins as a real
			// PNG would, which keeps the check of the contents from being the reason for the
			// refusal.
			reply =
			    FakeReply::raw(200, Png + QByteArray(limit + 4096 - Png.size(), '\0'), "image/png").stall(limit + 1);
			reply.unsized = true;
		}
		openPhotos({photo("5")});
		mServer->on("GET", "/social/file", reply);
		QCOMPARE(fetch("5", storage("/social/file")), QUrl());
		QCOMPARE(f.error(), LoadFailed);
		// The redirect stays on the same host and is still not followed. In the other two kinds
		// nothing points to this path.
		QCOMPARE(mServer->count("GET", "/social/other"), 0);
	}

	// These addresses name the right host and path but differ in port, user info or scheme. They
	// are turned down before a connection is made, which shows in the empty request log and in the
	// message: the attachment counts as unavailable, not as a failed load.
	void unsafeUrls_data() {
		QTest::addColumn<QString>("url");
		QTest::newRow("port 8443") << "https://" + QString(FakeObjectStore::Host) + ":8443/social/file";
		QTest::newRow("user info") << "https://me@" + QString(FakeObjectStore::Host) + "/social/file";
		QTest::newRow("http") << "http://" + QString(FakeObjectStore::Host) + "/social/file";
	}
	void unsafeUrls() {
		QFETCH(QString, url);
		openPhotos({photo("5")});
		QCOMPARE(fetch("5", url), QUrl());
		QCOMPARE(f.error(), Unavailable);
		QCOMPARE(mServer->requests().size(), 0);
	}

	// An attachment is named by a whole int: one at 2^32, 0.4 or 1e300, which an integer
	// conversion made 0, is not attachment 0 to open, show or forward.
	void attachmentIndex_data() {
		// The index column is raw JSON text, so a row can hold numbers that a C++ int could not,
		// and the quoted "0" stays a string. An empty list means that none of the three ways to an
		// attachment asked for it.
		QTest::addColumn<QByteArray>("index");
		QTest::addColumn<QStringList>("fetched"); // message id / index
		QTest::newRow("0") << QByteArray("0") << QStringList{"5/0", "6/0", "7/0"};
		QTest::newRow("2^32") << QByteArray("4294967296") << QStringList{};
		QTest::newRow("0.4") << QByteArray("0.4") << QStringList{};
		QTest::newRow("1e300") << QByteArray("1e300") << QStringList{};
		QTest::newRow("-1e300") << QByteArray("-1e300") << QStringList{};
		QTest::newRow("0 as text") << QByteArray(R"("0")") << QStringList{};
	}
	void attachmentIndex() {
		QFETCH(QByteArray, index);
		// The text is wrapped in brackets because fromJson() takes a whole document, an array or
		// an object, and not a bare number.
		const QJsonValue value = QJsonDocument::fromJson("[" + index + "]").array().first();
		QJsonArray messages;
		for (const QString id : {"5", "6", "7"})
			messages.append(socialMessage(
			    id, "a",
			    {{"text", "look"},
			     {"attachments",
			      QJsonArray{QJsonObject{{"index", value}, {"name", "Attachment"}, {"type", "image/png"}}}}}));
		openPhotos(messages);
		// Opening, showing and forwarding are tried on three different messages, so a call
		// recorded for one can't stand in for another. With the index 0 the calls come in this
		// order, as "5/0", "6/0" and "7/0".
		f.social->attachment("5", 0, "open");
		f.social->thumbnail("6", 0);
		f.social->forwardTo("t2", {"7"});
		QStringList fetched;
		for (const SocialCall &call : f.calls)
			if (call.op == "inbox-attachment") fetched << call.item("messageId") + "/" + call.item("index");
		QTEST(fetched, "fetched");
		// The forward is still waiting for its file in the accepted row and did nothing in the
		// others, so the open thread stays t1 in all of them, and no row reports an error.
		QCOMPARE(f.social->id(), "t1");
		QCOMPARE(f.error(), QString());
	}

	// Twenty thumbnails asked at once start three downloads; videos get none.
	void thumbnails() {
		QJsonArray messages;
		for (int i = 1; i <= 20; ++i)
			messages.append(photo(QString::number(i)));
		messages.append(photo("30", {}, "video"));
		openPhotos(messages);
		f.social->thumbnail("30", 0);
		for (int i = 1; i <= 20; ++i)
			f.social->thumbnail(QString::number(i), 0);
		// The video was asked for first and twenty pictures after it; three calls are out and the
		// rest wait their turn.
		QCOMPARE(f.count("inbox-attachment"), 3);
		mServer->on("GET", "/social/file", FakeReply::raw(200, Png, "image/png"));
		f.good("inbox-attachment", {{"url", storage("/social/file")}});
		QTRY_COMPARE_WITH_TIMEOUT(f.state().value("media").toMap().size(), 1, waitLimit(5000));
		// The key joins thread, message and attachment index, so "t1/1/0" is attachment 0 of
		// message 1 in t1. It shows that the first picture asked for is the first one served.
		QVERIFY(f.state().value("media").toMap().contains("t1/1/0"));
		f.social->thumbnail("1", 0); // asked once only
		// Number 4 was already asked for in the loop above, as number 1 was, so neither repeat may
		// add a call.
		f.social->thumbnail("4", 0);
		QCOMPARE(f.count("inbox-attachment"), 3);
	}

	// Exactly the bound stays; above it the oldest unprotected files go, the previewed and the
	// composer's stay.
	void cacheBound() {
		openPhotos({photo("5")});
		const qint64 mib = 1048576;
		QStringList paths;
		// The order of this list is the order in which the files are entered into the cache below,
		// and so their age: a.png is the oldest.
		for (const QString name : {"a.png", "b.png", "c.png", "d.png", "e.png"})
			paths << mDir->path() + "/" + name;
		writeFile(paths[0], Png, 40 * mib);
		writeFile(paths[1], Png, 30 * mib);
		writeFile(paths[2], Png, 20 * mib);
		writeFile(paths[3], Png, 10 * mib);
		// The sizes add up to 40 + 30 + 20 + 10 + 0 = 100 MiB, exactly the bound, so the first
		// tidying has nothing to remove.
		writeFile(paths[4], Png, 0);
		for (const QString &path : paths)
			Tovik7SocialServiceTestAccess::cache(*f.social, {}, path);
		Tovik7SocialServiceTestAccess::boundCache(*f.social, paths[4]);
		QCOMPARE(Tovik7SocialServiceTestAccess::mediaOrder(*f.social).size(), 5); // 100 MiB exactly
		// Growing the last file takes the total to 101 MiB and one byte. The oldest file, a.png,
		// is in use through setFile(), so the next oldest goes: without the 30 MiB of b.png the
		// rest is about 71 MiB, and the tidying stops there.
		QVERIFY(QFile(paths[4]).resize(mib + 1));
		Tovik7SocialServiceTestAccess::setFile(*f.social, QUrl::fromLocalFile(paths[0]));
		Tovik7SocialServiceTestAccess::boundCache(*f.social, paths[4]);
		QCOMPARE(Tovik7SocialServiceTestAccess::mediaOrder(*f.social),
		         QStringList({paths[0], paths[2], paths[3], paths[4]}));
		QVERIFY(QFile::exists(paths[0]) && !QFile::exists(paths[1]));
	}

	// The name proposed is a free one: a file the user already has there is not offered for
	// replacing (it was, and the save replaced it).
	void requestSave_data() {
		QTest::addColumn<QString>("file");
		QTest::addColumn<QString>("name");
		QTest::addColumn<QStringList>("saved"); // already in "Saved images"
		QTest::addColumn<QString>("suggestion");
		QTest::newRow("Attachment") << "x.png"
		                            << "Attachment" << QStringList() << "image.png";
		QTest::newRow("empty video") << "x.mp4"
		                             << "" << QStringList() << "video.mp4";
		QTest::newRow("unsafe") << "x.jpg"
		                        << "a/b:c" << QStringList() << "b_c.jpg";
		QTest::newRow("own suffix") << "x.png"
		                            << "report.pdf" << QStringList() << "report.pdf";
		QTest::newRow("taken") << "x.png"
		                       << "Attachment" << QStringList{"image.png"} << "image (1).png";
		QTest::newRow("taken twice") << "x.png"
		                             << "report.pdf" << QStringList{"report.pdf", "report (1).pdf"} << "report (2).pdf";
	}
	void requestSave() {
		QFETCH(QString, file);
		QFETCH(QString, name);
		QFETCH(QStringList, saved);
		QFETCH(QString, suggestion);
		const QString path = mDir->path() + "/" + file;
		writeFile(path, Png);
		QVERIFY(QDir().mkpath(mDir->path() + "/Saved images"));
		for (const QString &existing : saved)
			writeFile(mDir->path() + "/Saved images/" + existing, "kept");
		// Entering the file under a message's key makes it one the service knows; a file outside
		// the cache is refused, as saveFile() below shows.
		Tovik7SocialServiceTestAccess::cache(*f.social, "t1/5/0", path);
		QSignalSpy ready(f.social.get(), &Tovik7SocialService::saveReady);
		f.social->requestSave(QUrl::fromLocalFile(path), name);
		// The signal is counted straight after the call with no wait, so the proposal must be made
		// inside requestSave(). Its second argument is the proposed location.
		QCOMPARE(ready.size(), 1);
		QCOMPARE(ready.first().at(1).toUrl(), QUrl::fromLocalFile(mDir->path() + "/Saved images/" + suggestion));
		QVERIFY(QFileInfo(mDir->path() + "/Saved images").isDir());
	}

	// The name a message gives its attachment is offered for saving under the one rule of received
	// names, with the cached file's extension when the rule leaves none.
	void requestSaveOfReceivedNames_data() {
		// The rows are shared with other users of the naming rule and bring the name, safe and
		// extension columns read below.
		receivedFileNames();
	}
	void requestSaveOfReceivedNames() {
		QFETCH(QString, name);
		QFETCH(QString, safe);
		QFETCH(QString, extension);
		const QString path = mDir->path() + "/x.png";
		writeFile(path, Png);
		Tovik7SocialServiceTestAccess::cache(*f.social, "t1/5/0", path);
		QSignalSpy ready(f.social.get(), &Tovik7SocialService::saveReady);
		f.social->requestSave(QUrl::fromLocalFile(path), name);
		QCOMPARE(ready.size(), 1);
		// Three cases follow from the rule's result: "Attachment" turns into "image.png", a result
		// without a suffix, say "report", gets the cached file's and becomes "report.png", and one
		// with a suffix stays as it is.
		const QString expected = safe == "Attachment"                 ? QString("image.png")
		                         : QFileInfo(safe).suffix().isEmpty() ? safe + ".png"
		                                                              : safe;
		const QString suggested = ready.first().at(1).toUrl().toLocalFile();
		QCOMPARE(suggested, mDir->path() + "/Saved images/" + expected);
		verifyReceivedName(QFileInfo(suggested).fileName(), extension.isEmpty() ? "png" : extension);
	}

	void saveFile() {
		const QString path = mDir->path() + "/x.png";
		writeFile(path, Png);
		const QUrl source = QUrl::fromLocalFile(path);
		// The key ties the file to message 5 of t1. That is how hiding the message further down
		// withdraws the file, though it is still on disk.
		Tovik7SocialServiceTestAccess::cache(*f.social, "t1/5/0", path);
		// Another case is another file here: it is copied.
		f.social->saveFile(source, QUrl::fromLocalFile(mDir->path() + "/X.png"));
		QCOMPARE(QFileInfo(mDir->path() + "/X.png").size(), qint64(Png.size()));
		// A plain file stands where the target's folder would be, so nothing can be created below
		// it and the save has to fail.
		writeFile(mDir->path() + "/folder", "not a folder");
		f.social->saveFile(source, QUrl::fromLocalFile(mDir->path() + "/folder/y.png"));
		QCOMPARE(f.error(), "Could not save the attachment. Check the selected folder.");
		// X.png exists and has the right contents, but it is the user's copy and not a cached
		// file, so it is no source to save from.
		f.social->saveFile(QUrl::fromLocalFile(mDir->path() + "/X.png"), QUrl::fromLocalFile(mDir->path() + "/z.png"));
		QCOMPARE(f.error(), "Choose a local file location for this attachment.");
		// A hidden message's file is no longer anyone's to save.
		Tovik7SocialServiceTestAccess::setHidden(*f.social, "t1", {"5"});
		f.social->requestSave(source, "a.png");
		QCOMPARE(f.error(), "This attachment is no longer available. Open it again.");
		f.social->copyImage(source);
		QCOMPARE(f.error(), "This image is no longer available. Open it again.");
	}

	// Where the user chose: never through a link, and over what is there only when agreed.
	void saveWhereChosen_data() {
		saveTargetRows();
	}
	void saveWhereChosen() {
		const SaveRow row = saveTargetRow();
		const QString path = mDir->path() + "/x.png";
		writeFile(path, Png);
		Tovik7SocialServiceTestAccess::cache(*f.social, "t1/5/0", path);
		const SaveTarget target(row.at);
		// The third argument carries the user's consent to replace what is there. The outcome is
		// checked twice, on disk by the target and in the message shown.
		f.social->saveFile(QUrl::fromLocalFile(path), target.url(), row.replace);
		target.verify(row.saved, Png);
		QCOMPARE(f.error(), row.told({}, "Could not save the attachment. Check the selected folder."));
	}

	// The limits depend on the platform: 3145728 bytes is 3 MiB for TikTok and 26214400 is 25 MiB
	// for Facebook, and one byte more is refused. TikTok also refuses an MP4 of 10 bytes, and an
	// empty file is refused whatever its name.
	void chooseFile_data() {
		QTest::addColumn<QString>("platform");
		QTest::addColumn<QString>("name");
		QTest::addColumn<qint64>("size");
		QTest::addColumn<bool>("accepted");
		QTest::newRow("tiktok png at the limit") << "tiktok"
		                                         << "a.png" << qint64(3145728) << true;
		QTest::newRow("tiktok jpeg above") << "tiktok"
		                                   << "a.JPEG" << qint64(3145729) << false;
		QTest::newRow("tiktok mp4") << "tiktok"
		                            << "a.mp4" << qint64(10) << false;
		QTest::newRow("facebook mp4 at the limit") << "facebook"
		                                           << "a.mp4" << qint64(26214400) << true;
		QTest::newRow("facebook above") << "facebook"
		                                << "a.png" << qint64(26214401) << false;
		QTest::newRow("empty") << "facebook"
		                       << "a.png" << qint64(0) << false;
		QTest::newRow("gif") << "instagram"
		                     << "a.gif" << qint64(10) << false;
	}
	void chooseFile() {
		QFETCH(QString, platform);
		QFETCH(QString, name);
		QFETCH(qint64, size);
		QFETCH(bool, accepted);
		openPhotos({photo("5")}, replyable(platform));
		const QString path = mDir->path() + "/" + name;
		// The files have a length but no real contents, so a row can be accepted on name and size
		// alone. The contents are compared with the type later, on sending.
		writeFile(path, {}, size);
		f.social->chooseFile(QUrl::fromLocalFile(path));
		QCOMPARE(f.state().value("fileName").toString(), accepted ? name : QString());
		QCOMPARE(f.error().isEmpty(), accepted);
	}

	void upload_data() {
		// Each row alters one thing in an otherwise good upload slot or in the server's answer,
		// and an empty error means the message gets sent. The default port may be spelled out. The
		// Content-Type has to match exactly, case included, unlike the type of a download.
		QTest::addColumn<QJsonObject>("slot"); // changes to a good "upload" object
		QTest::addColumn<int>("putStatus");
		QTest::addColumn<QString>("error");
		QTest::newRow("stored") << QJsonObject() << 200 << "";
		QTest::newRow("http") << QJsonObject{{"url", "http://" + QString(FakeObjectStore::Host) + "/social/put"}} << 200
		                      << "The attachment upload could not be verified.";
		QTest::newRow("port 443") << QJsonObject{{"url", storage(":443/social/put")}} << 200 << "";
		QTest::newRow("user info") << QJsonObject{{"url",
		                                           "https://u@" + QString(FakeObjectStore::Host) + "/social/put"}}
		                           << 200 << "The attachment upload could not be verified.";
		QTest::newRow("post") << QJsonObject{{"method", "POST"}} << 200
		                      << "The attachment upload could not be verified.";
		QTest::newRow("type case") << QJsonObject{{"headers", QJsonObject{{"Content-Type", "Image/PNG"}}}} << 200
		                           << "The attachment upload could not be verified.";
		QTest::newRow("307") << QJsonObject() << 307
		                     << "The attachment did not finish uploading. Your draft is still available.";
		QTest::newRow("ready") << QJsonObject{{"ready", true}} << 200 << "";
	}
	void upload() {
		QFETCH(QJsonObject, slot);
		QFETCH(int, putStatus);
		QFETCH(QString, error);
		openPhotos({photo("5")});
		const QString path = mDir->path() + "/photo.png";
		writeFile(path, Png);
		f.social->chooseFile(QUrl::fromLocalFile(path));
		f.social->send();
		// Sending with a file runs in steps: prepare the asset, PUT the bytes to storage, report
		// completion, and then send the message with the asset's id. A later step is not asked for
		// until the one before it has succeeded.
		const SocialCall prepare = f.take("media-prepare");
		// The service makes up the asset's id itself and sends it here; the answers below have to
		// repeat it.
		const QString assetId = prepare.body.value("id").toString();
		QCOMPARE(prepare.body,
		         QJsonObject({{"id", assetId}, {"name", "photo.png"}, {"mime", "image/png"}, {"size", Png.size()}}));
		QJsonObject upload{{"url", storage("/social/put")},
		                   {"method", "PUT"},
		                   {"headers", QJsonObject{{"Content-Type", "image/png"}}}};
		// The row's entries replace the good ones of the same name. The "ready" entry also lands
		// in this object, but it serves as a flag that sets the asset's state in the answer.
		for (auto it = slot.begin(); it != slot.end(); ++it)
			upload.insert(it.key(), it.value());
		const bool ready = slot.contains("ready");
		// The 307 names another storage path, and the upload counts as unfinished instead of being
		// repeated there.
		mServer->on("PUT", "/social/put",
		            putStatus == 307 ? FakeReply::raw(307, {}).withHeader("Location", storage("/social/x").toLatin1())
		                             : FakeReply::raw(putStatus, {}));
		prepare.done(200, envelope({{"asset", QJsonObject{{"id", assetId}, {"state", ready ? "ready" : "pending"}}},
		                            {"upload", upload}}));
		// An asset that is ready at once needs neither the PUT nor the completion call, so that
		// row goes straight on to the message.
		if (error.isEmpty() && !ready) {
			QTRY_COMPARE_WITH_TIMEOUT(f.count("media-complete"), 1, waitLimit(5000));
			f.good("media-complete", {{"id", assetId}, {"state", "ready"}});
			const FakeRequest put = mServer->requests("PUT", "/social/put").first();
			QCOMPARE(put.body, Png);
			QCOMPARE(put.header("Content-Type"), QByteArray("image/png"));
			QVERIFY(put.header("Authorization").isEmpty());
		}
		if (error.isEmpty()) {
			QCOMPARE(f.take("inbox-send").body.value("mediaId").toString(), assetId);
			QCOMPARE(mServer->count("PUT", "/social/put"), ready ? 0 : 1);
			return;
		}
		// After a failure no message goes out, sending ends and the chosen file stays in the
		// composer, so the user can try again without choosing it anew.
		QTRY_COMPARE_WITH_TIMEOUT(f.error(), error, waitLimit(5000));
		QCOMPARE(f.count("inbox-send"), 0);
		QCOMPARE(f.state().value("sending").toBool(), false);
		QCOMPARE(f.state().value("fileName").toString(), "photo.png");
	}

	// The extension says JPEG and the bytes say PNG. Sending stops before the asset is prepared,
	// so nothing about the file leaves the machine.
	void mismatchedContents() {
		openPhotos({photo("5")});
		const QString path = mDir->path() + "/photo.jpg";
		writeFile(path, Png);
		f.social->chooseFile(QUrl::fromLocalFile(path));
		f.social->send();
		QCOMPARE(f.error(), "The attachment’s contents do not match its file type. Choose a JPG, PNG, or MP4.");
		QCOMPARE(f.count("media-prepare"), 0);
	}

	// Destinations: repliable, not hidden, paged and merged by id; a search is trimmed and cut.
	void forwardTargets() {
		f.social->loadForwardTargets("   ");
		SocialCall page = f.good(
		    "inbox", {{"items", QJsonArray{socialThread("b", replyable()), socialThread("a", {{"canReply", true}}),
		                                   socialThread("h", replyable())}},
		              {"next", "p2"}});
		// Three spaces are trimmed to nothing, and an empty search is left out of the query
		// altogether.
		QVERIFY(!page.query.hasQueryItem("search"));
		f.threadsVisible({"h"});
		QVariantList targets = f.state().value("forwardTargets").toList();
		// Of the three threads b is left: h is reported hidden, and a may be replied to but lacks
		// the current connection that a destination needs as well.
		QCOMPARE(targets.size(), 1);
		QCOMPARE(targets.first().toMap().value("title").toString(), "Social conversation");
		QCOMPARE(f.state().value("forwardMore").toBool(), true);
		f.social->loadForwardTargets(" " + QString(250, 's'), true);
		page = f.good(
		    "inbox",
		    {{"items",
		      QJsonArray{socialThread("c", replyable()),
		                 socialThread("b", {{"name", "Bee"}, {"canReply", true}, {"connectionCurrent", true}})}}});
		// The leading space goes first and the rest is cut from 250 to 200 characters. The further
		// page carries the "p2" of the page before it.
		QCOMPARE(page.item("search"), QString(200, 's'));
		QCOMPARE(page.item("before"), "p2");
		f.threadsVisible();
		targets = f.state().value("forwardTargets").toList();
		// The second page repeats b under the name "Bee" and adds c. By id that makes two
		// destinations and not three, and b comes first although the page lists c before it.
		QCOMPARE(targets.size(), 2);
		QCOMPARE(targets.first().toMap().value("id").toString(), "b");
		QCOMPARE(f.state().value("forwardBusy").toBool(), false);
		// A hidden id the service did not clear fails the page.
		f.social->loadForwardTargets("");
		f.good("inbox", {{"items", QJsonArray{socialThread("x", replyable())}}});
		f.good("inbox-conversation-visibility",
		       visibilityAck({{"conversationIds", QJsonArray{"x"}}, {"hiddenConversationIds", QJsonArray{"x"}}}));
		QCOMPARE(f.error(), "Could not connect to Social. Check your connection and try again.");
		// The failed page changes nothing: b and c from before can still be chosen.
		QCOMPARE(f.state().value("forwardTargets").toList().size(), 2);
	}

	// A page without destinations ends the wait without a check of hidden threads: a search that
	// finds none leaves none of the earlier destinations to choose; an empty further page keeps them.
	void emptyForwardPage_data() {
		QTest::addColumn<bool>("more");
		QTest::newRow("search that finds none") << false;
		QTest::newRow("empty further page") << true;
	}
	void emptyForwardPage() {
		QFETCH(bool, more);
		f.social->loadForwardTargets("");
		f.good("inbox",
		       {{"items", QJsonArray{socialThread("b", replyable()), socialThread("c", replyable())}}, {"next", "p2"}});
		f.threadsVisible();
		QCOMPARE(f.state().value("forwardTargets").toList().size(), 2);
		// The flag asks for a further page, which adds to the list; without it the call is a new
		// search, whose result takes the place of the list even when it is empty.
		f.social->loadForwardTargets(more ? "" : "nobody", more);
		QCOMPARE(f.state().value("forwardBusy").toBool(), true);
		f.good("inbox", {{"items", QJsonArray()}});
		QCOMPARE(f.count("inbox-conversation-visibility"), 0);
		QCOMPARE(f.state().value("forwardBusy").toBool(), false);
		QCOMPARE(f.state().value("forwardTargets").toList().size(), more ? 2 : 0);
		// The answer had no "next", so the list ends here in both rows.
		QCOMPARE(f.state().value("forwardMore").toBool(), false);
		QCOMPARE(f.error(), QString());
	}

	void forward_data() {
		// An empty draft marks a row in which nothing is forwarded. The ids 3 and 1 give "third"
		// before "first" although the thread holds them the other way round. An id that is not in
		// the thread stops the whole forward without a message.
		QTest::addColumn<QVariantList>("ids");
		QTest::addColumn<QString>("draft");
		QTest::addColumn<QString>("error");
		QTest::newRow("texts in the order given") << QVariantList{"3", "1"} << "Forwarded message:\nthird\n\nfirst"
		                                          << "";
		QTest::newRow("two attachments") << QVariantList{"5", "6"} << ""
		                                 << "Forward one attachment at a time.";
		QTest::newRow("unknown") << QVariantList{"1", "99"} << ""
		                         << "";
	}
	void forward() {
		QFETCH(QVariantList, ids);
		QFETCH(QString, draft);
		QFETCH(QString, error);
		openPhotos({socialMessage("1", "a", {{"text", "first"}}), socialMessage("3", "c", {{"text", "third"}}),
		            photo("5"), photo("6")});
		f.social->forwardTo("t2", ids);
		QCOMPARE(f.error(), error);
		const bool forwarded = !draft.isEmpty();
		QCOMPARE(f.social->id(), forwarded ? "t2" : "t1");
		if (!forwarded) return;
		QCOMPARE(f.state().value("draft").toString(), draft);
		QCOMPARE(f.state().value("sendNotice").toString(), "Review the forwarded message, then choose Send.");
		// A destination with a draft is refused.
		f.calls.clear();
		f.open(socialThread("t1"), {socialMessage("1", "a", {{"text", "first"}})}, replyable());
		f.social->forwardTo("t2", {"1"});
		QCOMPARE(f.error(), "That conversation already has a draft. Finish it before forwarding.");
	}

	// A photo forwarded to TikTok with text keeps the text with the upload's refusal beside it; a
	// prepared forward keeps its file when the open thread is lost.
	void forwardAttachment() {
		f.list({socialThread("t1", replyable()), socialThread("t2", replyable("tiktok")),
		        socialThread("t3", replyable())});
		f.open(socialThread("t1"), {photo("5", "look"), socialMessage("6", "b", {{"text", "x"}})}, replyable());
		mServer->on("GET", "/social/file", FakeReply::raw(200, Png, "image/png"));
		f.social->forwardTo("t3", {"5"});
		// A forward with an attachment is not done at once: the open thread stays until the file
		// has come, and the switch to t3 is the sign that it has.
		QCOMPARE(f.state().value("actionBusy").toBool(), true);
		f.good("inbox-attachment", {{"url", storage("/social/file")}});
		QTRY_COMPARE_WITH_TIMEOUT(f.social->id(), "t3", waitLimit(5000));
		QCOMPARE(f.state().value("draft").toString(), "Forwarded message:\nlook");
		const QUrl file = f.state().value("file").toUrl();
		QVERIFY(QFile::exists(file.toLocalFile()));
		// Mended: losing the open thread keeps the prepared file.
		f.good("inbox-detail", socialThread("t3", replyable()));
		f.good("inbox-messages", {{"items", QJsonArray()}});
		f.calls.clear();
		f.open(socialThread("t1"), {photo("5", "look")}, replyable());
		// Loading the history again asks for the thread's detail, and the 404 tells the service
		// that t1 is gone. The file waits in t3's draft and must outlast that.
		f.social->history(false);
		f.answer("inbox-detail", 404);
		QVERIFY(QFile::exists(file.toLocalFile()));
		QVERIFY(f.social->allowedFile(file));

		f.calls.clear();
		f.open(socialThread("t3"), {photo("8", "caption")}, replyable()); // the lost thread left the list
		// The literal is split because a hex escape takes in all hex digits after it: written in
		// one piece, the f of "ftyp" would join the 18. The two parts make 12 bytes, zeros
		// included, hence the explicit length.
		mServer->on("GET", "/social/file",
		            FakeReply::raw(200,
		                           QByteArray("\0\0\0\x18"
		                                      "ftypmp42",
		                                      12) +
		                               QByteArray(40, '\0'),
		                           "video/mp4"));
		f.social->forwardTo("t2", {"8"});
		f.good("inbox-attachment", {{"url", storage("/social/file")}});
		// The text arrives as the draft even though t2's platform does not take the MP4; the
		// refusal is shown beside it.
		QTRY_COMPARE_WITH_TIMEOUT(f.social->id(), "t2", waitLimit(5000));
		QCOMPARE(f.state().value("draft").toString(), "Forwarded message:\ncaption");
		QCOMPARE(f.error(), "Choose one JPG or PNG up to 3 MB. TikTok photos cannot include a caption.");
	}

	// Regression: a photo forwarded into another thread's composer was kept by every tidying of the
	// cache, the end of the session's included: it stayed on disk after a sign-out, a change of
	// user and the quit, and the next user's inbox still took it for one of its own.
	void aForwardedPhotoLeavesWithTheSession_data() {
		QTest::addColumn<QString>("end");
		QTest::newRow("sign-out") << "sign-out";
		QTest::newRow("another user") << "another user";
		QTest::newRow("quit") << "quit";
	}
	void aForwardedPhotoLeavesWithTheSession() {
		QFETCH(QString, end);
		f.list({socialThread("t1", replyable()), socialThread("t3", replyable())});
		f.open(socialThread("t1"), {photo("5", "look"), photo("6")}, replyable());
		mServer->on("GET", "/social/file", FakeReply::raw(200, Png, "image/png"));
		// Two files are cached in different ways, this one by a plain download and the next
		// through the composer, so that the end of the session is tested on both.
		const QUrl shown = fetch("6", storage("/social/file"));
		QVERIFY(QFile::exists(shown.toLocalFile()));
		f.social->forwardTo("t3", {"5"});
		f.good("inbox-attachment", {{"url", storage("/social/file")}});
		QTRY_COMPARE_WITH_TIMEOUT(f.social->id(), "t3", waitLimit(5000));
		const QUrl held = f.state().value("file").toUrl();
		QVERIFY(QFile::exists(held.toLocalFile()));
		const QDir cache(mDir->path() + "/" + SocialFixture::Scope);
		if (end == "sign-out") {
			// An empty context stands for signing out. The other ends are a new 64-character scope
			// over the same cache root, and the destruction of the service itself.
			f.social->setContext({}, {}, {});
		} else if (end == "another user") {
			f.social->setContext(QString(64, QChar('b')), mDir->path(), f.transport());
		} else {
			f.social.reset();
		}
		// Hidden files are listed too, so a partly written file under a dotted name would also
		// fail this.
		QCOMPARE(cache.entryList(QDir::Files | QDir::Hidden), QStringList());
		if (!f.social) return;
		// Nor is a file of that name, were it there again, one of this scope's.
		writeFile(held.toLocalFile(), Png);
		// The file is on disk again under its old name, so the refusal must rest on what the
		// service remembers of its own files and not on whether the file exists.
		QVERIFY(!f.social->allowedFile(held));
		QVERIFY(!f.social->allowedFile(shown));
	}

	// What a run that never stopped (a kill, a crash) cached is removed at the next start: the
	// files the cache names in a user's folder, and nothing else of the folder.
	void leftoversOfAKilledRun() {
		// A file counts as a leftover when its folder has a user's 64-character name and its own
		// name is a UUID with .png, .jpg or .mp4. The kept files each miss one part of that: the
		// folder's name, the UUID, the extension, or the folder altogether.
		const QString scope = mDir->path() + "/" + SocialFixture::Scope;
		const QString other = mDir->path() + "/" + QString(64, QChar('c'));
		const QString uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
		const QStringList left{scope + "/" + uuid + ".png", scope + "/" + uuid + ".jpg", other + "/" + uuid + ".mp4"};
		const QStringList kept{mDir->path() + "/Saved images/" + uuid + ".png", scope + "/notes.txt",
		                       scope + "/" + uuid + ".gif", mDir->path() + "/elsewhere/" + uuid + ".png",
		                       mDir->path() + "/" + uuid + ".png"};
		for (const QString &path : left + kept) {
			QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
			writeFile(path, Png);
		}
		// A link in a user's folder's place leads to files of another folder.
		QVERIFY(QFile::link(mDir->path() + "/elsewhere", mDir->path() + "/" + QString(64, QChar('e'))));
		// Called on the class with just the cache root, as at a start when no session exists yet.
		Tovik7SocialService::removeLeftovers(mDir->path());
		for (const QString &path : left)
			QVERIFY2(!QFile::exists(path), qPrintable(path));
		for (const QString &path : kept)
			QVERIFY2(QFile::exists(path), qPrintable(path));
		QVERIFY(!QFileInfo::exists(other)); // emptied, it goes
		// This user's folder still holds notes.txt and the .gif, so it has to stay.
		QVERIFY(QFileInfo::exists(scope));
	}

	// Regression: a destination found only among the forward targets, which a second Forward
	// emptied while the photo came, got nothing; its draft went to the open thread instead.
	void forwardTargetGone() {
		// t2 is left out of the list on purpose: it is known through the forward targets alone,
		// which is the case under test.
		f.list({socialThread("t1", replyable())}); // the list filtered to t1's platform
		f.open(socialThread("t1"), {photo("5", "look")}, replyable());
		f.social->draft("my own words");
		f.social->loadForwardTargets("");
		f.good("inbox", {{"items", QJsonArray{socialThread("t2", replyable("instagram"))}}});
		f.threadsVisible();
		mServer->on("GET", "/social/file", FakeReply::raw(200, Png, "image/png"));
		f.social->forwardTo("t2", {"5"});
		// This second request is left unanswered. It has already emptied the targets when the
		// photo arrives, so t2 can no longer be found at that moment.
		f.social->loadForwardTargets(""); // the second dialog
		f.good("inbox-attachment", {{"url", storage("/social/file")}});
		// The open thread is not going to change here, so the end of the busy state is what shows
		// that the forward has run its course.
		QTRY_VERIFY_WITH_TIMEOUT(!f.state().value("actionBusy").toBool(), waitLimit(5000));
		QCOMPARE(f.social->id(), "t1");
		QCOMPARE(f.state().value("draft").toString(), "my own words");
		QVERIFY(f.state().value("file").toUrl().isEmpty());
		QCOMPARE(f.error(), "Choose an available conversation to forward to.");
		QCOMPARE(f.state().value("sendNotice").toString(), QString());
	}
};

// Registers the class with the shared test runner. The moc file is included below because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
ORVELLE_TEST(Tovik7SocialMediaTest)
#include "Tovik7SocialMediaTest.moc"
