/*
 * Drives the opening, saving and playing of attachments through the whole service, with a fake
 * server in place of the network and a fake launcher in place of the desktop. A test sets up the
 * server's answers, calls the service, waits until it is no longer busy, and then checks the
 * status text, the files on disk and the requests that arrived. init() signs in and clears old
 * previews before each row, and cleanup() ends the service before the folder and launcher it uses.
 * Refusals are checked without waiting, as they have to show when the call returns.
 */
#include "ChatServiceFixture.h"
#include "FakeDesktopLauncher.h"
#include "ReceivedFileNames.h"
#include "SaveTargets.h"
#include "TestRegistry.h"
#include "WaitLimit.h"
#include "service/Tovik7Media.h"
#include "tool/Paths.h"
#include "tool/file/ChosenFileWriter.h"

#include "WaitLimit.h"
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrlQuery>
#include <QtTest>

using namespace orvelle::test;

namespace {
using Routes = std::function<void(FakeTovik7Server &)>;
const QString Start = "https://chat.tovik7.example/files/report.bin";
// The server matches on the path alone, so this has to stay equal to the path in Start.
const QString StartPath = "/files/report.bin";
// A failed download tells the user this one sentence, whatever the cause: a refused redirect, a
// bad status, a size over the limit or a timeout.
const QString Unfinished = "The download did not finish. Try again.";
const QByteArray Body = "attachment bytes";

FakeReply ok(const QByteArray &body) {
	return FakeReply::raw(200, body, "application/octet-stream");
}
// A chain of redirects from StartPath through /hop1…/hopN to /end, which serves Body.
Routes hops(int count) {
	// The count is captured by value because the function runs long after hops() has returned.
	// With a count of 2, StartPath leads to /hop1, /hop1 to /hop2, and /hop2 answers with Body, so
	// count is the number of redirects to follow.
	return [count](FakeTovik7Server &server) {
		QString from = StartPath;
		for (int i = 1; i <= count; ++i) {
			const QString to = "/hop" + QString::number(i);
			server.on("GET", from, FakeReply::redirect(to.toUtf8()));
			from = to;
		}
		server.on("GET", from, ok(Body));
	};
}
Routes redirectTo(const QByteArray &location) {
	return [location](FakeTovik7Server &server) {
		server.on("GET", StartPath, FakeReply::redirect(location));
		// The target is served as well, so a row that expects a failure does not pass merely
		// because nothing was found there.
		server.on("GET", "/stored/*", ok(Body));
	};
}
Routes serve(const FakeReply &reply) {
	return [reply](FakeTovik7Server &server) { server.on("GET", StartPath, reply); };
}
bool ownerOnly(const QString &path) {
	const QFile::Permissions others =
	    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
	const QFile::Permissions permissions = QFile::permissions(path);
	// No bit may be set for the group or others, and the owner needs at least one of read and
	// write. A missing file has no bits at all and fails the second half, so it does not pass as
	// private.
	return (permissions & others) == 0 && (permissions & (QFile::ReadOwner | QFile::WriteOwner));
}
QByteArray contents(const QString &path) {
	QFile file(path);
	// The marker keeps a missing file apart from an empty one, which would both read as no bytes.
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
void writeFile(const QString &path, const QByteArray &bytes) {
	QFile file(path);
	// A failing QVERIFY returns from this helper alone. The test is marked as failed, but its
	// caller runs on.
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write(bytes);
}
} // namespace

// QTest columns need a type known to QMetaType. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Routes)

// Opening and saving attachments: previews, local copies and the bounded download.
class Tovik7ServiceAttachmentsTest : public QObject, ChatServiceFixture {
	Q_OBJECT
	std::unique_ptr<FakeDesktopLauncher> mDesktop;
	QStringList mOpened;
	std::unique_ptr<QTemporaryDir> mFolder;

	// What the desktop's launcher was handed since the test began.
	QStringList opened() {
		// The results of take() are collected here, so opened() can be polled repeatedly and an
		// index keeps its meaning: opened()[0] is still the first file after a second one arrives.
		mOpened += mDesktop->take();
		return mOpened;
	}
	QString status() const {
		return read("attachmentStatus").toString();
	}
	QString previews() const {
		return Paths::getAppLocalDirPath() + "attachment-previews";
	}
	// The destination of a Save as, with earlier contents the user may not lose.
	QString existingDestination() {
		const QString path = mFolder->filePath("out.bin");
		writeFile(path, "old");
		// The old file can be read by the group and others, so a later ownerOnly() check proves
		// that the save tightened the permissions and did not merely inherit them.
		QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
		return path;
	}
	void waitIdle(int timeout = 10000) {
		// This relies on the busy flag being set before the service's call returns. If it were set
		// later, the wait would end at once and the checks after it would see the old state.
		QTRY_VERIFY_WITH_TIMEOUT(!read("attachmentBusy").toBool(), waitLimit(timeout));
	}

private slots:
	void init() {
		startFixture();
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mOpened.clear();
		mDesktop = std::make_unique<FakeDesktopLauncher>();
		mFolder = std::make_unique<QTemporaryDir>();
		QDir(previews()).removeRecursively();
		// previewRefusals() leaves a plain file where the folder belongs. removeRecursively()
		// handles folders only, so the file needs its own removal, or later previews could not be
		// made.
		QFile::remove(previews());
	}
	void cleanup() {
		// The service goes first, since a transfer under way could still use the launcher and the
		// folder released below.
		stopFixture();
		mDesktop.reset();
		mFolder.reset();
	}

	void download_data() {
		QTest::addColumn<Routes>("routes");
		QTest::addColumn<QByteArray>("saved"); // empty: the download fails
		QTest::newRow("plain") << serve(ok(Body)) << Body;
		// The redirect rule itself is tested with Tovik7Media. These rows show that the download
		// applies it to each answer and fetches nothing from a refused target.
		QTest::newRow("service to bucket")
		    << redirectTo("https://bucket.s3.test-1.tovik7-storage.example/stored/a?X-Signature=1") << Body;
		QTest::newRow("service to the store's own host")
		    << redirectTo("https://s3.test-1.tovik7-storage.example/stored/a") << Body;
		// Taken from /files/report.bin, "../stored/a" leads to /stored/a on the same host.
		QTest::newRow("relative location, resolved on the current URL") << redirectTo("../stored/a") << Body;
		QTest::newRow("three hops") << hops(3) << Body;
		// Three redirects are the most a download follows. hops(3) still gets its bytes, and
		// hops(4) differs by a single step.
		QTest::newRow("fourth hop") << hops(4) << QByteArray();
		QTest::newRow("another domain") << redirectTo("https://cdn.elsewhere.example/stored/a") << QByteArray();
		QTest::newRow("http") << redirectTo("http://chat.tovik7.example/stored/a") << QByteArray();
		QTest::newRow("port 8443") << redirectTo("https://chat.tovik7.example:8443/stored/a") << QByteArray();
		QTest::newRow("user information") << redirectTo("https://u:p@chat.tovik7.example/stored/a") << QByteArray();
		// The announced size is 50 * 1024 * 1024 + 1 bytes, but just 4 bytes are sent. The refusal
		// has to come from the header, before the body could show that it is too long.
		QTest::newRow("announced over the limit")
		    << serve(ok(Body).withHeader("Content-Length", "52428801").stall(4)) << QByteArray();
		// A connection that closes one byte early must not pass for a finished download, or the
		// user would keep a damaged file as "Saved."
		QTest::newRow("announced 100, sent 99") << serve(ok(QByteArray(100, 'x')).stall(99).closed()) << QByteArray();
		// Without a length the end of the connection is the end of the file. The missing header
		// alone is no reason to refuse.
		QTest::newRow("no length, one byte") << serve(ok("x").withoutLength()) << QByteArray("x");
		QTest::newRow("empty body") << serve(ok({})) << QByteArray();
		QTest::newRow("not found") << serve(FakeReply::raw(404, Body)) << QByteArray();
		// A 206 is a success for HTTP but carries part of a file, so 200 is the one status whose
		// body is saved.
		QTest::newRow("partial content") << serve(FakeReply::raw(206, Body)) << QByteArray();
		QTest::newRow("in pieces") << serve(ok(QByteArray(300000, 'p')).trickle(3, 20)) << QByteArray(300000, 'p');
		// The limit is inclusive: 52428800 bytes are saved. In the next row nothing is announced,
		// so the byte too many is found only by counting what arrives.
		QTest::newRow("exactly the limit") << serve(ok(QByteArray(52428800, 'l'))) << QByteArray(52428800, 'l');
		QTest::newRow("one byte over, not announced")
		    << serve(ok(QByteArray(52428801, 'l')).withoutLength()) << QByteArray();
	}
	// Saves what arrived, owner-only; any failure leaves the destination as it was.
	void download() {
		QFETCH(Routes, routes);
		QFETCH(QByteArray, saved);
		routes(*mServer);
		// The other host gets different bytes on purpose. If the service fetched them, the
		// comparison of the contents below would show it.
		mServer->on("GET", "/stored/*", [](const FakeRequest &request) {
			// Only the store and the service's host may be reached.
			const bool allowed = request.host == "chat.tovik7.example" || request.host.contains(".tovik7-storage.");
			return allowed ? ok(Body) : ok("wrong host");
		});
		const QString destination = existingDestination();
		// The 50 MB rows take a sanitized run minutes through TLS: the download's own one-minute
		// limit (stalledDownloadEndsAtTheLimit) must not end them first.
		Tovik7ServiceTestAccess::setDownloadLimit(*mService, 240000);
		// The file dialog asked about the file there.
		mService->saveAttachment(QUrl(Start), QUrl::fromLocalFile(destination), true);
		// Busy and its text are set before the call returns, which is what makes waitIdle()
		// reliable.
		QVERIFY(read("attachmentBusy").toBool());
		QCOMPARE(status(), "Downloading…");
		waitIdle(240000);
		QCOMPARE(status(), saved.isEmpty() ? Unfinished : QString("Saved."));
		QCOMPARE(contents(destination), saved.isEmpty() ? QByteArray("old") : saved);
		if (!saved.isEmpty()) QVERIFY(ownerOnly(destination));
		// Hidden files are listed too, so a temporary file left beside the destination would be
		// found, after a failure as well as after a success.
		QCOMPARE(QDir(mFolder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.bin"});
		const FakeRequest first = mServer->requests("GET", StartPath).value(0);
		// Left to itself, Qt asks for compressed answers and unpacks them, and then Content-Length
		// would no longer match the bytes that are counted and saved.
		QCOMPARE(first.header("Accept-Encoding"), "identity");
		// The client is signed in at this point, yet an attachment request must carry none of its
		// credentials, not even to the service's own host.
		QVERIFY(!first.hasHeader("Cookie"));
		QVERIFY(!first.hasHeader("Authorization"));
	}

	// Guards a long non-Latin name that passed the name check and then failed the save, reported
	// as "The download did not finish": the local name is cut to what the file system holds.
	void longNamesAreCutToFit_data() {
		// File systems limit a name in bytes and not in characters. The 170 Chinese characters
		// take 3 bytes each, 510 in all, and the 179 Greek ones take 358, so both exceed 255 bytes
		// while staying below 255 characters.
		QTest::addColumn<QString>("stem");
		QTest::addColumn<QString>("extension");
		QTest::newRow("Chinese, 170 characters") << QString::fromUtf8("\xe5\xa0\xb1\xe5\x91\x8a").repeated(85) << "pdf";
		QTest::newRow("Greek, 179 characters") << QString(179, QChar(0x3b1)) << "png";
		// Each emoji takes 4 bytes. With ".png" there are 251 bytes left for the stem, which is
		// not a multiple of 4, so a cut made exactly at the limit would split one.
		QTest::newRow("emoji, never split") << QString::fromUtf8("\xf0\x9f\x98\x80").repeated(80) << "png";
		// With its extension this name has 254 bytes and fits a normal save. Only the preview,
		// with less room, forces it to be shortened.
		QTest::newRow("Latin, 250 characters") << QString(250, 'n') << "pdf";
		QTest::newRow("Chinese, no extension") << QString::fromUtf8("\xe5\xa0\xb1").repeated(170) << "";
	}
	void longNamesAreCutToFit() {
		QFETCH(QString, stem);
		QFETCH(QString, extension);
		// The row without an extension still needs a path for the server, but its link has no
		// ffExt, so the saved name must not gain an ending.
		const QString path = "/files/long." + (extension.isEmpty() ? QString("bin") : extension);
		QUrl link("https://chat.tovik7.example" + path);
		QUrlQuery query;
		query.addQueryItem("ffName", stem);
		if (!extension.isEmpty()) query.addQueryItem("ffExt", extension);
		link.setQuery(query);
		mServer->on("GET", path, ok(Body));
		const auto checkName = [&](const QString &name, qsizetype bytes) {
			QVERIFY2(name.toUtf8().size() <= bytes, qPrintable(name));
			// A character cut in two would not survive the way to UTF-8 and back unchanged.
			QVERIFY(QString::fromUtf8(name.toUtf8()) == name); // whole characters only
			if (!extension.isEmpty()) QVERIFY2(name.endsWith("." + extension), qPrintable(name));
			// What precedes the extension has to be the beginning of the stem: the name is
			// shortened at its end, with nothing replaced or inserted. The + 1 drops the dot as
			// well.
			QVERIFY(stem.startsWith(extension.isEmpty() ? name : name.chopped(extension.size() + 1)));
		};

		// Save as: the suggested name fits, and the save succeeds under it.
		QSignalSpy suggestions(mService.get(), &Tovik7Service::attachmentSaveReady);
		mService->requestAttachmentSave(link);
		// The signal arrives before the call returns, so there is no wait. Its first argument is
		// the link and its second the proposed destination.
		QCOMPARE(suggestions.count(), 1);
		const QString suggested = suggestions[0][1].toUrl().toLocalFile();
		checkName(QFileInfo(suggested).fileName(), 255);
		const QString destination = mFolder->filePath(QFileInfo(suggested).fileName());
		mService->saveAttachment(link, QUrl::fromLocalFile(destination));
		waitIdle();
		QCOMPARE(status(), "Saved.");
		QCOMPARE(contents(destination), Body);

		// A preview (for the types a preview opens): the UUID and "-" before the name still fit.
		if (!Tovik7Media::openable(suggested)) return;
		mService->openAttachment(link);
		QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 1, waitLimit(5000));
		const QString copy = QFileInfo(opened()[0]).fileName();
		QVERIFY(copy.toUtf8().size() <= 255);
		// A UUID has 36 characters and the "-" after it makes 37, so the name starts at index 37
		// and has 255 - 37 = 218 bytes left.
		checkName(copy.mid(37), 255 - 37);
		QCOMPARE(contents(opened()[0]), Body);
	}

	// The name a team or SMS attachment's link gives is offered, saved and previewed under the
	// one rule of received names.
	void receivedNames_data() {
		// These are the rows of the safeName() test, so the rule is checked both by itself and
		// along the whole way through the service.
		receivedFileNames();
	}
	void receivedNames() {
		QFETCH(QString, name);
		QFETCH(QString, safe);
		QFETCH(QString, extension);
		// No name of the link's own path: the link's name is all there is.
		QUrl link("https://chat.tovik7.example/files/");
		QUrlQuery query;
		// The name is encoded before it goes in, so characters such as "&" or "%" stay part of
		// this one value and cannot start another parameter.
		query.addQueryItem("ffName", QString::fromLatin1(QUrl::toPercentEncoding(name)));
		link.setQuery(query);
		mServer->on("GET", "/files/", ok(Body));
		QSignalSpy suggestions(mService.get(), &Tovik7Service::attachmentSaveReady);
		mService->requestAttachmentSave(link);
		QCOMPARE(suggestions.count(), 1);
		const QString suggested = suggestions[0][1].toUrl().toLocalFile();
		// The expected name is the table's "safe" column, directly below the fixed folder: no part
		// of a received name may lead into another one.
		QCOMPARE(suggested, Paths::getAppLocalDirPath() + "Saved attachments/" + safe);
		verifyReceivedName(QFileInfo(suggested).fileName(), extension);
		const QString destination = mFolder->filePath(safe);
		mService->saveAttachment(link, QUrl::fromLocalFile(destination));
		waitIdle();
		QCOMPARE(status(), "Saved.");
		QCOMPARE(contents(destination), Body);
		// Names whose type has no preview end here, as openAttachment() would refuse them.
		if (!Tovik7Media::openable(safe)) return;
		mService->openAttachment(link);
		QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 1, waitLimit(5000));
		const QString copy = QFileInfo(opened()[0]).fileName();
		QVERIFY(copy.toUtf8().size() <= 255);
		verifyReceivedName(copy.mid(37), extension);
	}

	void stalledDownloadEndsAtTheLimit() {
		// The limit is cut to 200 ms to keep the test short. The server sends 3 of the 16 bytes
		// and then nothing, so nothing but the limit can end the download.
		Tovik7ServiceTestAccess::setDownloadLimit(*mService, 200);
		mServer->on("GET", StartPath, ok(Body).stall(3));
		const QString destination = existingDestination();
		mService->saveAttachment(QUrl(Start), QUrl::fromLocalFile(destination), true);
		waitIdle();
		QCOMPARE(status(), Unfinished);
		QCOMPARE(contents(destination), "old");
	}

	// One download at a time: open, save and clearing the status wait for it.
	void busyRefusesAnotherTransfer() {
		mServer->on("GET", StartPath, ok(Body).stall(3));
		mService->saveAttachment(QUrl(Start), QUrl::fromLocalFile(mFolder->filePath("a.bin")));
		// The test goes on once the request has reached the server, so the calls below meet a
		// transfer that is really under way.
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("GET", StartPath), 1, waitLimit(5000));
		QSignalSpy suggestions(mService.get(), &Tovik7Service::attachmentSaveReady);
		mService->requestAttachmentSave(QUrl(Start));
		mService->saveAttachment(QUrl(Start), QUrl::fromLocalFile(mFolder->filePath("b.bin")));
		// A png is a type that can be previewed, so the refusal has to come from the busy state
		// and not from the type.
		mService->openAttachment(QUrl("https://chat.tovik7.example/files/photo.png"));
		mService->clearAttachmentStatus();
		QCOMPARE(suggestions.count(), 0);
		QCOMPARE(status(), "Downloading…");
		// The one transfer under way (the sign-in's own requests aside).
		const auto transfers = Tovik7ServiceTestAccess::replies(*mService);
		QCOMPARE(std::count_if(transfers.begin(), transfers.end(),
		                       [](QNetworkReply *reply) { return reply->url().path() == StartPath; }),
		         1);
		QVERIFY(!QFile::exists(mFolder->filePath("b.bin")));
	}

	void preview() {
		mServer->on("GET", "/files/photo.png", ok("png bytes"));
		mService->openAttachment(QUrl("https://chat.tovik7.example/files/photo.png?ffName=Photo&ffExt=PNG"));
		QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 1, waitLimit(5000));
		const QString copy = opened()[0];
		// A copy lies in a folder of the session, under a UUID and the name from the link. The
		// extension keeps its upper case from ffExt.
		QVERIFY2(
		    QRegularExpression("/attachment-previews/session-\\w{6}/[0-9a-f-]{36}-Photo\\.PNG$").match(copy).hasMatch(),
		    qPrintable(copy));
		QCOMPARE(contents(copy), "png bytes");
		QVERIFY(ownerOnly(copy));
		QCOMPARE(status(), "");
		QVERIFY(!read("attachmentBusy").toBool());
		// A second preview lands beside the first.
		mService->openAttachment(QUrl("https://chat.tovik7.example/files/photo.png?ffName=Photo&ffExt=PNG"));
		QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 2, waitLimit(5000));
		// Both previews share the session's folder, and the UUID keeps the second from overwriting
		// the first, which an application may still have open.
		QCOMPARE(QFileInfo(opened()[1]).path(), QFileInfo(copy).path());
		QVERIFY(opened()[1] != opened()[0]);

		mService->signOut();
		// Signing out removes the whole folder of the session, not just the files in it.
		QVERIFY(!QFileInfo::exists(QFileInfo(copy).path()));
	}

	void previewRefusals_data() {
		QTest::addColumn<QString>("source");
		QTest::addColumn<QString>("sentence");
		QTest::newRow("type outside the list") << "https://chat.tovik7.example/files/letter.docx"
		                                       << "Use Save as to save this type of file.";
		QTest::newRow("missing local file") << "file:///nowhere/notes.txt"
		                                    << "The file could not be opened.";
		QTest::newRow("preview folder cannot be made") << "https://chat.tovik7.example/files/photo.png"
		                                               << "The preview folder could not be created.";
	}
	void previewRefusals() {
		QFETCH(QString, source);
		// The text has to equal the name of the row above. The plain file takes the place of the
		// folder, so creating the folder must fail.
		if (QString(QTest::currentDataTag()) == "preview folder cannot be made") writeFile(previews(), "in the way");
		mServer->on("GET", "/files/*", ok(Body));
		mService->openAttachment(QUrl(source));
		QTEST(status(), "sentence");
		QVERIFY(!read("attachmentBusy").toBool());
		// The refusals come before any request: there is no point in fetching a file that cannot
		// be shown.
		QCOMPARE(mServer->count("GET", "/files/*"), 0);
		QVERIFY(opened().isEmpty());
	}

	// The desktop's launcher answers whether an application took the file: Qt's opener only says
	// that the launcher started, and the user would think it opened.
	void previewWithoutApplication_data() {
		QTest::addColumn<bool>("local");
		QTest::addColumn<QString>("sentence");
		QTest::newRow("a downloaded copy") << false << "The file downloaded, but no app could open it. Use Save as.";
		QTest::newRow("a local file") << true << "The file could not be opened.";
	}
	void previewWithoutApplication() {
		QFETCH(bool, local);
		QFETCH(QString, sentence);
		// The launcher takes the request but reports that no application accepted the file, which
		// is the case that must not look like success.
		mDesktop->setAnswers(FakeDesktopLauncher::Refuses, FakeDesktopLauncher::Refuses);
		mServer->on("GET", "/files/photo.png", ok("png bytes"));
		const QString source = mFolder->filePath("photo.png");
		writeFile(source, "png bytes");
		mService->openAttachment(local ? QUrl::fromLocalFile(source)
		                               : QUrl("https://chat.tovik7.example/files/photo.png"));
		QTRY_COMPARE_WITH_TIMEOUT(status(), sentence, waitLimit(5000));
		// The file is handed over once, with no second attempt after the refusal. The sentence
		// depends on the source: a downloaded copy can still be kept with Save as, while a local
		// file is already there.
		QCOMPARE(opened().size(), 1);
		QVERIFY(!read("attachmentBusy").toBool());
	}

	void localFiles() {
		const QString source = mFolder->filePath("notes.txt");
		writeFile(source, "local notes");
		mService->openAttachment(QUrl::fromLocalFile(source));
		// A local file is opened in its own place. No preview copy is made, so the path handed
		// over equals the source.
		QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{source}, waitLimit(5000));
		QCOMPARE(status(), "");

		const QString copy = mFolder->filePath("copy.txt");
		mService->saveAttachment(QUrl::fromLocalFile(source), QUrl::fromLocalFile(copy));
		// A local copy is finished when the call returns, so the status is read without a wait.
		QCOMPARE(status(), "Saved.");
		QCOMPARE(contents(copy), "local notes");
		QVERIFY(ownerOnly(copy));
		QVERIFY(!read("attachmentBusy").toBool());

		// Missing parent folders are not created. The save fails and points the user to the
		// folder.
		mService->saveAttachment(QUrl::fromLocalFile(source), QUrl::fromLocalFile(mFolder->filePath("no/such/a.txt")));
		QCOMPARE(status(), "Could not save the file. Check the selected folder.");

		// Replacing was agreed, but the source is gone. The copy from before has to survive, so
		// the destination may not be emptied before the source has been read.
		mService->saveAttachment(QUrl::fromLocalFile(mFolder->filePath("gone.txt")), QUrl::fromLocalFile(copy), true);
		QCOMPARE(status(), "The file could not be saved.");
		QCOMPARE(contents(copy), "local notes");
		mService->clearAttachmentStatus();
		QCOMPARE(status(), "");
	}

	// Where the user chose, a copy and a download alike: never through a link, and over what is
	// there only when agreed (the file dialog asked).
	void saveWhereChosen_data() {
		saveTargetRows();
	}
	void saveWhereChosen() {
		const SaveRow row = saveTargetRow();
		mServer->on("GET", StartPath, ok(Body));
		const QString source = mFolder->filePath("notes.txt");
		writeFile(source, Body);
		// The source file and the download hold the same bytes, so one expectation per row covers
		// both ways of saving.
		for (const QUrl &from : {QUrl::fromLocalFile(source), QUrl(Start)}) {
			// Each round needs a new target, because the first save may have changed what was at
			// the name.
			const SaveTarget target(row.at);
			mService->saveAttachment(from, target.url(), row.replace);
			waitIdle();
			target.verify(row.saved, Body);
			QCOMPARE(status(), row.told("Saved.", "Could not save the file. Check the selected folder."));
		}
	}

	// A file written at the chosen name while the download runs is kept, and the save says so.
	void nameTakenWhileDownloading() {
		mServer->on("GET", StartPath, ok(Body).hold());
		const SaveTarget target(AtName::Nothing);
		mService->saveAttachment(QUrl(Start), target.url(), false);
		// The name is still free when the save begins. Once the server holds the request, the file
		// below appears in the middle of the transfer, after any check made at the start.
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		SaveTarget::write(target.path(), "theirs");
		// The answer completes only now, with the name already taken. The service has to look
		// again when it puts the file in place, since replacing was not agreed.
		mServer->release();
		waitIdle();
		QCOMPARE(status(), QString(ChosenFileWriter::TakenText));
		QCOMPARE(SaveTarget::read(target.path()), QByteArray("theirs"));
	}

	void localCopyOverTheLimit() {
		const QString source = mFolder->filePath("big.bin");
		QFile big(source);
		// resize() gives the file its size of one byte over 50 MB without writing it. The limit of
		// the download holds for local copies too.
		QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(52428801));
		big.close();
		const QString destination = existingDestination();
		mService->saveAttachment(QUrl::fromLocalFile(source), QUrl::fromLocalFile(destination), true);
		QCOMPARE(status(), "The file could not be saved.");
		QCOMPARE(contents(destination), "old");
	}

	void saveSuggestion() {
		QSignalSpy suggestions(mService.get(), &Tovik7Service::attachmentSaveReady);
		// The name decodes to "../q3:report". The part that leads to another folder is dropped,
		// ":" becomes "_" and the extension is added, which gives "q3_report.pdf".
		const QUrl link("https://chat.tovik7.example/files/x?ffName=..%2Fq3%3Areport&ffExt=pdf");
		mService->requestAttachmentSave(link);
		QCOMPARE(suggestions.count(), 1);
		QCOMPARE(suggestions[0][0].toUrl(), link);
		QCOMPARE(suggestions[0][1].toUrl(),
		         QUrl::fromLocalFile(Paths::getAppLocalDirPath() + "Saved attachments/q3_report.pdf"));
		QVERIFY(QFileInfo(Paths::getAppLocalDirPath() + "Saved attachments").isDir());
		// An http link is refused without a suggestion, so the count stays at 1.
		mService->requestAttachmentSave(QUrl("http://chat.tovik7.example/files/x.pdf"));
		QCOMPARE(suggestions.count(), 1);
		// A file of that name saved before is not offered for replacing: the next free name is.
		QFile saved(Paths::getAppLocalDirPath() + "Saved attachments/q3_report.pdf");
		QVERIFY(saved.open(QIODevice::WriteOnly));
		saved.close();
		// This file lies in the application's own folder and not in the temporary one, so
		// cleanup() does not remove it. Left behind, it would turn later suggestions into "(1)"
		// names, and the guard removes it even when a check fails.
		const auto tidy = qScopeGuard([&saved] { saved.remove(); });
		mService->requestAttachmentSave(link);
		QCOMPARE(suggestions.count(), 2);
		QCOMPARE(suggestions[1][1].toUrl(),
		         QUrl::fromLocalFile(Paths::getAppLocalDirPath() + "Saved attachments/q3_report (1).pdf"));
	}

	// The viewer's player gets a sound or video of a message as a private copy the bounded
	// download fetched, once it begins as the container its name says; a playlist or a manifest
	// under such a name, a redirect elsewhere or a file of another kind never reaches it.
	void playerCopies_data() {
		QTest::addColumn<QString>("link");
		QTest::addColumn<Routes>("routes");
		QTest::addColumn<QString>("outcome"); // "copy", "refused", "unfinished" or "nothing"
		// The length is given because the bytes begin with a zero, where a plain C string would
		// already end.
		const QByteArray m4a = QByteArray("\0\0\0\x18", 4) + "ftypM4A " + QByteArray(64, 'a');
		const QByteArray wav = "RIFF" + QByteArray(4, '\0') + "WAVEfmt " + QByteArray(64, 'w');
		// The playlist holds an address that a player would go on to fetch by itself, past the
		// rules of the download. The content therefore has to be checked before the player sees
		// it.
		const QByteArray playlist = "#EXTM3U\n#EXTINF:1,\nhttp://127.0.0.1:1/private\n";
		const auto at = [](const QString &path, const QByteArray &body) {
			return Routes([path, body](FakeTovik7Server &server) { server.on("GET", path, ok(body)); });
		};
		QTest::newRow("a voice note") << "https://chat.tovik7.example/v/Voice-1.m4a" << at("/v/Voice-1.m4a", m4a)
		                              << "copy";
		// The path "/v/o1" has no extension, so the container to expect follows from ffExt in the
		// query.
		QTest::newRow("named by the link's query")
		    << "https://chat.tovik7.example/v/o1?ffName=Call&ffExt=wav" << at("/v/o1", wav) << "copy";
		QTest::newRow("a playlist named as a sound")
		    << "https://chat.tovik7.example/v/Voice-2.m4a" << at("/v/Voice-2.m4a", playlist) << "refused";
		QTest::newRow("a web page named as a video")
		    << "https://chat.tovik7.example/v/clip.mp4" << at("/v/clip.mp4", "<html>hi</html>") << "refused";
		QTest::newRow("a redirect elsewhere")
		    << "https://chat.tovik7.example/v/Voice-3.m4a" << Routes([m4a](FakeTovik7Server &server) {
			       server.on("GET", "/v/Voice-3.m4a", FakeReply::redirect("https://cdn.elsewhere.example/v.m4a"));
			       // The target would serve a proper sound, so this row can fail only because the
			       // redirect is refused.
			       server.on("GET", "/v.m4a", ok(m4a));
		       })
		    << "unfinished";
		// A type that is neither sound nor video is passed over without a word: no request is
		// made, and neither a failure nor a status appears.
		QTest::newRow("not a sound") << "https://chat.tovik7.example/v/report.pdf" << at("/v/report.pdf", "%PDF")
		                             << "nothing";
	}
	void playerCopies() {
		QFETCH(QString, link);
		QFETCH(Routes, routes);
		QFETCH(QString, outcome);
		routes(*mServer);
		const QUrl url(link);
		// The media map names its link in this encoded form, which lets the viewer tell which
		// attachment a copy belongs to.
		const QString asked = url.toString(QUrl::FullyEncoded);
		mService->loadAttachmentMedia(url);
		if (outcome != "nothing") {
			// Not being busy is not enough as an end. Either the map has more than one entry, or a
			// status tells of the failure. The "nothing" row skips the wait, because neither would
			// ever happen.
			QTRY_VERIFY_WITH_TIMEOUT(!read("attachmentBusy").toBool() &&
			                             (read("attachmentMedia").toMap().size() > 1 || !status().isEmpty()),
			                         waitLimit(10000));
		}
		const QVariantMap media = read("attachmentMedia").toMap();
		const QString copy = QUrl(media.value("file").toString()).toLocalFile();
		QCOMPARE(!copy.isEmpty(), outcome == "copy");
		// Two failures are kept apart: content of the wrong kind marks the media as failed and
		// leaves the status empty, while a broken download uses the status.
		QCOMPARE(media.value("failed").toBool(), outcome == "refused");
		QCOMPARE(status(), outcome == "unfinished" ? Unfinished : QString());
		if (outcome == "copy") {
			QCOMPARE(media.value("url").toString(), asked);
			QVERIFY2(copy.contains("/attachment-previews/session-"), qPrintable(copy));
			QVERIFY(ownerOnly(copy));
		}
		// Only the copy of a sound that is one stays; nothing is handed to the desktop.
		const QStringList files =
		    QDir(previews()).entryList({"*"}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name) + [this] {
			    QStringList inside;
			    for (const QFileInfo &session : QDir(previews()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
				    inside << QDir(session.filePath()).entryList(QDir::Files);
			    return inside;
		    }();
		QCOMPARE(files.size(), outcome == "copy" ? 1 : 0);
		QVERIFY(opened().isEmpty());
		for (const FakeRequest &request : mServer->requests())
			QVERIFY2(request.host.endsWith("tovik7.example"), qPrintable(request.host));
		// Asked again, the copy there is kept and nothing is fetched twice.
		const qsizetype requests = mServer->requests().size();
		mService->loadAttachmentMedia(url);
		// A refusal is remembered like a copy, so the same file is not fetched again just to be
		// refused again. The unfinished row is left out of this check, as its message asks the
		// user to try again.
		if (outcome == "copy" || outcome == "refused") QCOMPARE(mServer->requests().size(), requests);
		mService->signOut();
		QVERIFY(read("attachmentMedia").toMap().isEmpty());
	}

	// Sign-out stops the download, shows nothing and removes the previews.
	void signOutDuringDownload() {
		mServer->on("GET", "/files/photo.png", ok(Body).stall(3));
		mService->openAttachment(QUrl("https://chat.tovik7.example/files/photo.png"));
		// The request has to be at the server before the sign-out, or there would be no download
		// to stop.
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("GET", "/files/photo.png"), 1, waitLimit(5000));
		// The session's folder already exists while the download runs. If there were none,
		// value(0) would give an empty entry and the next check would fail.
		const QString folder = QDir(previews()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot).value(0).filePath();
		QVERIFY(folder.contains("session-"));
		QSignalSpy changed(mService.get(), &Tovik7Service::changed);
		mService->signOut();
		// All of this has to hold as soon as signOut() returns, without waiting for the network.
		QVERIFY(!read("attachmentBusy").toBool());
		QCOMPARE(status(), "");
		QVERIFY(!QFileInfo::exists(folder));
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::replies(*mService).isEmpty(), waitLimit(5000));
		// The status is checked again after the replies are gone, since the end of a stopped
		// transfer could otherwise still report a failure to a user who has signed out.
		QCOMPARE(status(), "");
		QVERIFY(opened().isEmpty());
		// Nothing moves while signed out.
		mService->openAttachment(QUrl("https://chat.tovik7.example/files/photo.png"));
		// The count stays at the one request from before the sign-out.
		QCOMPARE(mServer->count("GET", "/files/photo.png"), 1);
	}
};

ORVELLE_TEST_STARTING_PROCESSES(Tovik7ServiceAttachmentsTest)
#include "Tovik7ServiceAttachmentsTest.moc"
