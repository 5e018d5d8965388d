/*
 * Runs real transfers of FileDownloader against a local HTTP server and checks the signals, the
 * files left in a temporary folder and the log lines. A test first gives the server its answers by
 * path, then sets the downloader's address and folder, connects its listeners, and only then calls
 * download(). Most waiting is done by macros that turn the event loop until an end signal has
 * come, with a time limit. Shared rules show up throughout: the change to idle comes before the
 * end signal, and a failed transfer leaves no file behind.
 */
#include "LocalHttpServer.h"
#include "TestFiles.h"
#include "TestRegistry.h"

#include "app/App.h"
#include "app/utils/Utils.h"
#include "core/setting/SettingsCore.h"
#include "tool/Paths.h"
#include "tool/file/FileDownloader.h"

#include "WaitLimit.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;
using Answer = LocalHttpServer::Answer;

namespace {
// The downloader's state and end signals, in the order they came.
class Events : public QObject {
public:
	// Signals sent before this constructor runs are missed, so the object has to exist before
	// download(). As the connections have this object as their context, they end with whichever of
	// the two is destroyed first.
	explicit Events(FileDownloader *downloader) {
		connect(downloader, &FileDownloader::downloadingChanged, this,
		        [this](bool on) { mList << (on ? "downloading" : "idle"); });
		connect(downloader, &FileDownloader::downloadFinished, this,
		        [this](const QString &path) { mList << "finished:" + path; });
		connect(downloader, &FileDownloader::downloadFailed, this, [this] { mList << "failed"; });
	}
	bool ended() const {
		return terminals() > 0;
	}
	// Counts both kinds of end: "downloading", "idle", "finished:/tmp/x/codec.bin" gives 1. A
	// second end signal would raise it to 2, which ended() does not tell apart, so the tests also
	// compare list() where the exact sequence matters.
	int terminals() const {
		int n = 0;
		for (const QString &event : mList)
			if (event == "failed" || event.startsWith("finished:")) ++n;
		return n;
	}
	QStringList list() const {
		return mList;
	}

private:
	QStringList mList;
};

// toHex() writes lower-case digits, which is the form the downloader's checksum has to have; see
// the row with the upper-case one.
QByteArray sha256(const QByteArray &data) {
	return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// Hidden files are listed as well, so a partial file with a leading dot would be noticed. Folders
// are not listed.
QStringList filesIn(const QString &folder) {
	return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

class FileDownloaderTest : public QObject {
	Q_OBJECT
private slots:
	void transferOutcomes_data() {
		const QByteArray payload = "codec payload bytes";
		QTest::addColumn<Answer>("answer");
		QTest::addColumn<QString>("checksum");
		QTest::addColumn<bool>("checksumRequired");
		QTest::addColumn<bool>("folderExists");
		QTest::addColumn<QString>("message"); // expected log line (part), empty for success

		QTest::newRow("success") << Answer{200, payload} << QString() << false << true << QString();
		QTest::newRow("matching checksum")
		    << Answer{200, payload} << QString(sha256(payload)) << true << true << QString();
		// The answer has no body, so the test expects an empty codec.bin together with the
		// finished signal.
		QTest::newRow("304 counts as finished") << Answer{304, {}} << QString() << false << true << QString();
		QTest::newRow("404") << Answer{404, "missing"} << QString() << false << true << "failed: ";
		// The server stops partway through the body, and the transfer can then end only through
		// the watchdog.
		QTest::newRow("stall") << Answer{200, payload, {}, 4} << QString() << false << true << "failed: timeout.";
		// The checksum has the right length but the wrong digits. The third column is false here:
		// a checksum that was given is checked even when none is required.
		QTest::newRow("bad checksum") << Answer{200, payload} << QString(64, '0') << false << true
		                              << "Bad checksum  " + QString(sha256(payload));
		// The digest is right and only its case differs, yet the transfer must fail: the
		// comparison is case-sensitive, so callers have to pass lower-case hex.
		QTest::newRow("upper-case checksum")
		    << Answer{200, payload} << QString(sha256(payload).toUpper()) << false << true << "Bad checksum";
		// Guards against loading code that nothing verified.
		QTest::newRow("required checksum missing")
		    << Answer{200, payload} << QString() << true << true << "no checksum to verify it";
		// The download folder is a subfolder that does not exist, and the downloader is expected
		// to fail instead of creating it.
		QTest::newRow("write failure") << Answer{200, payload} << QString() << false << false << "Could not write into";
	}

	void transferOutcomes() {
		QFETCH(Answer, answer);
		QFETCH(QString, checksum);
		QFETCH(bool, checksumRequired);
		QFETCH(bool, folderExists);
		QFETCH(QString, message);
		LocalHttpServer server;
		server.setAnswer("/files/codec.bin", answer);
		QTemporaryDir dir;
		const QString folder = folderExists ? dir.path() : dir.filePath("missing");

		MessageCapture capture;
		FileDownloader downloader;
		// Much shorter than the wait of 5000 below, so the stalled row ends through the watchdog
		// before the test itself gives up.
		downloader.setWatchdogInterval(200);
		downloader.setUrl(server.url("/files/codec.bin"));
		downloader.setDownloadFolder(folder);
		downloader.setChecksum(checksum);
		downloader.setChecksumRequired(checksumRequired);
		Events events(&downloader);
		downloader.download();
		QTRY_VERIFY_WITH_TIMEOUT(events.ended(), waitLimit(5000));
		// One more turn of the event loop lets a late second end signal arrive, which the
		// comparison of the whole list would then catch.
		QCoreApplication::processEvents();

		const QString path = dir.filePath("codec.bin");
		if (message.isEmpty()) {
			QCOMPARE(events.list(), (QStringList{"downloading", "idle", "finished:" + path}));
			QCOMPARE(filesIn(dir.path()), QStringList{"codec.bin"});
			QCOMPARE(contentOf(path), answer.body);
		} else {
			QCOMPARE(events.list(), (QStringList{"downloading", "idle", "failed"}));
			QCOMPARE(filesIn(dir.path()), QStringList());
			// The failures are logged at different levels, so both are counted. The sum must be
			// exactly 1: the reason is logged, and logged once.
			QVERIFY2(capture.count(QtWarningMsg, message) + capture.count(QtCriticalMsg, message) == 1,
			         qPrintable(capture.all().join('\n')));
		}
		QVERIFY(!downloader.getDownloading());
	}

	void addressIsLoggedWithoutItsSecrets_data() {
		QTest::addColumn<Answer>("answer");
		QTest::addColumn<QString>("message");
		QTest::newRow("finished") << Answer{200, "payload"} << "finished to";
		QTest::newRow("failed") << Answer{404, "missing"} << "failed: ";
		QTest::newRow("timed out") << Answer{200, "payload", {}, 2} << "failed: timeout.";
	}
	// Regression: the lines of a download showed its whole address, the user information, the
	// query (where a token travels) and the fragment with it.
	void addressIsLoggedWithoutItsSecrets() {
		QFETCH(Answer, answer);
		QFETCH(QString, message);
		LocalHttpServer server;
		// The server is asked with the query, but a fragment is never part of an HTTP request, so
		// the key has the token and not the fragment.
		server.setAnswer("/files/codec.bin?token=t0k3nvalue", answer);
		QUrl url = server.url("/files/codec.bin");
		// Taken before the user information, query and fragment are added, so it is the part of
		// the address that may appear in the log.
		const QString shown = url.toString();
		url.setUserInfo("alice:s3cr3tpw");
		url.setQuery("token=t0k3nvalue");
		url.setFragment("fr4gment");
		QTemporaryDir dir;
		MessageCapture capture;
		FileDownloader downloader;
		downloader.setWatchdogInterval(200);
		downloader.setUrl(url);
		downloader.setDownloadFolder(dir.path());
		Events events(&downloader);
		downloader.download();
		QTRY_VERIFY_WITH_TIMEOUT(events.ended(), waitLimit(5000));
		QCoreApplication::processEvents();
		const QString all = capture.all().join('\n');
		QVERIFY2(capture.count(QtInfoMsg, message) + capture.count(QtWarningMsg, message) == 1, qPrintable(all));
		// The query is replaced by an ellipsis, not dropped silently: the log still tells that
		// there was one.
		QVERIFY2(all.contains(shown + "?…"), qPrintable(all));
		for (const char *secret : {"alice", "s3cr3tpw", "t0k3nvalue", "fr4gment"})
			QVERIFY2(!all.contains(QLatin1String(secret)), qPrintable(all));
	}

	void destinationNames_data() {
		QTest::addColumn<QString>("urlPath");
		QTest::addColumn<QStringList>("existing");
		QTest::addColumn<QString>("expected");
		QTest::newRow("free name") << "/d/codec.bin" << QStringList{} << "codec.bin";
		QTest::newRow("taken") << "/d/codec.bin" << QStringList{"codec.bin"} << "codec(1).bin";
		QTest::newRow("taken twice") << "/d/codec.bin" << QStringList{"codec.bin", "codec(1).bin"} << "codec(2).bin";
		// The number goes before the last dot only, so a.tar.gz becomes a.tar(1).gz and not
		// a(1).tar.gz.
		QTest::newRow("number before the last dot") << "/d/a.tar.gz" << QStringList{"a.tar.gz"} << "a.tar(1).gz";
		QTest::newRow("no dot") << "/d/data" << QStringList{"data"} << "data(1)";
		// Nothing follows the last slash, so there is no name to take from the address and a fixed
		// one is used.
		QTest::newRow("path ends in slash") << "/d/" << QStringList{} << "download";
		QTest::newRow("encoded name") << "/d/my%20codec.so" << QStringList{} << "my codec.so";
		QTest::newRow("dot-dot stays in the folder") << "/d/.." << QStringList{} << "download";
	}

	void destinationNames() {
		QFETCH(QString, urlPath);
		QFETCH(QStringList, existing);
		QFETCH(QString, expected);
		LocalHttpServer server;
		// The answer is registered under the encoded path, "/d/my%20codec.so", while the file on
		// disk gets the decoded name, "my codec.so".
		server.setAnswer(server.url(urlPath).path(QUrl::FullyEncoded), Answer{200, "new"});
		server.setAnswer("/", Answer{200, "new"}); // where the request for "/d/.." goes
		QTemporaryDir dir;
		for (const QString &name : existing) {
			QFile file(dir.filePath(name));
			QVERIFY(file.open(QIODevice::WriteOnly));
			file.write("old");
		}
		FileDownloader downloader;
		downloader.setUrl(server.url(urlPath));
		downloader.setDownloadFolder(dir.path());
		QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
		downloader.download();
		QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, waitLimit(5000));
		QCOMPARE(finished.at(0).at(0).toString(), dir.filePath(expected));
		QCOMPARE(contentOf(dir.filePath(expected)), QByteArray("new"));
		// Overwriting was not asked for, so files that already had the name must keep their
		// content.
		for (const QString &name : existing)
			QCOMPARE(contentOf(dir.filePath(name)), QByteArray("old"));
	}

	// The manager's own redirect policy applies: Qt follows a redirect to the same or a safer
	// scheme; a redirect it leaves unfollowed reaches the downloader as the final reply.
	void redirects_data() {
		QTest::addColumn<QByteArray>("location"); // empty: none sent
		QTest::addColumn<bool>("followedByTheManager");
		QTest::addColumn<QString>("message"); // expected log line (part), empty for success
		// The file keeps the name of the address that was asked for: the test expects codec.bin,
		// not codec-1.2.bin.
		QTest::newRow("302 to a second path is followed") << QByteArray("/store/codec-1.2.bin") << true << QString();
		QTest::newRow("302 the manager leaves")
		    << QByteArray("/store/codec-1.2.bin") << false << "[FileDownloader]: Request was redirected.";
		// The policy is left as it is, but there is no address to follow, so the transfer has to
		// end as a failure and not hang.
		QTest::newRow("302 without a location") << QByteArray() << true << "failed: ";
	}
	void redirects() {
		QFETCH(QByteArray, location);
		QFETCH(bool, followedByTheManager);
		QFETCH(QString, message);
		LocalHttpServer server;
		Answer moved{302, "moved"};
		if (!location.isEmpty()) moved.headers = {{"Location", location}};
		server.setAnswer("/codec.bin", moved);
		server.setAnswer("/store/codec-1.2.bin", Answer{200, "payload"});
		QTemporaryDir dir;
		FileDownloader downloader;
		if (!followedByTheManager) {
			// The manager is reached as a child object of the downloader. Should it stop being
			// one, the check below fails instead of the row running under the wrong policy. The
			// policy must be set before download() makes its request.
			auto *manager = downloader.findChild<QNetworkAccessManager *>();
			QVERIFY(manager);
			manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
		}
		downloader.setUrl(server.url("/codec.bin"));
		downloader.setDownloadFolder(dir.path());
		Events events(&downloader);
		MessageCapture capture;
		downloader.download();
		QTRY_VERIFY_WITH_TIMEOUT(events.ended(), waitLimit(5000));
		QCoreApplication::processEvents();
		if (message.isEmpty()) {
			QCOMPARE(events.list(), (QStringList{"downloading", "idle", "finished:" + dir.filePath("codec.bin")}));
			QCOMPARE(contentOf(dir.filePath("codec.bin")), QByteArray("payload"));
		} else {
			QCOMPARE(events.list(), (QStringList{"downloading", "idle", "failed"}));
			QCOMPARE(filesIn(dir.path()), QStringList()); // no partial file
			QVERIFY2(capture.count(QtWarningMsg, message) == 1, qPrintable(capture.all().join('\n')));
		}
	}

	void overwriteReplacesExistingFile() {
		LocalHttpServer server;
		server.setAnswer("/codec.bin", Answer{200, "new"});
		QTemporaryDir dir;
		QFile old(dir.filePath("codec.bin"));
		QVERIFY(old.open(QIODevice::WriteOnly));
		old.write("old content");
		old.close();
		FileDownloader downloader;
		downloader.setUrl(server.url("/codec.bin"));
		downloader.setDownloadFolder(dir.path());
		// Without this the result would be codec(1).bin. The new content is shorter than the old,
		// so a file written over but not truncated would also fail the comparison.
		downloader.setOverwriteFile(true);
		QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
		downloader.download();
		QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, waitLimit(5000));
		QCOMPARE(filesIn(dir.path()), QStringList{"codec.bin"});
		QCOMPARE(contentOf(dir.filePath("codec.bin")), QByteArray("new"));
	}

	void emptyFolderTakesTheSettingsFolder_data() {
		QTest::addColumn<bool>("withSettings");
		QTest::newRow("the settings' folder") << true;
		QTest::newRow("no settings yet: the folder they default to") << false;
	}
	void emptyFolderTakesTheSettingsFolder() {
		QFETCH(bool, withSettings);
		LocalHttpServer server;
		server.setAnswer("/default-folder.bin", Answer{200, "x"});
		QTemporaryDir chosen;
		App *app = App::getInstance();
		// The settings belong to the one App object that other tests in the process share, so they
		// are kept here to be put back.
		const QSharedPointer<SettingsCore> before = app->getSettings();
		if (withSettings) {
			auto settings = QSharedPointer<SettingsCore>::create();
			settings->setDownloadFolder(chosen.path());
			app->setSettings(settings);
		} else {
			app->setSettings(nullptr);
		}
		// Both sides are cleaned before they are compared, so that a trailing slash makes no
		// difference.
		const QString folder = QDir::cleanPath(withSettings ? chosen.path() : Paths::getDownloadDirPath());

		FileDownloader downloader;
		downloader.setUrl(server.url("/default-folder.bin"));
		QSignalSpy folderSpy(&downloader, &FileDownloader::downloadFolderChanged);
		QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
		downloader.download();
		// Put back before the first check, because a failed check returns from the function at
		// once. It also shows that the folder is fixed when download() is called: later settings
		// do not move the file.
		app->setSettings(before);
		// Before any data can have arrived.
		QCOMPARE(folderSpy.count(), 1);
		QCOMPARE(QDir::cleanPath(downloader.getDownloadFolder()), folder);
		QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, waitLimit(5000));
		QCOMPARE(finished.at(0).at(0).toString(), folder + "/default-folder.bin");
		// In the row without settings the file lands in the program's own download folder, not in
		// a temporary one, so this is the cleanup as well as a check.
		QVERIFY(downloader.remove());
	}

	void steadyTrickleNeverTimesOut() {
		LocalHttpServer server;
		server.setAnswer("/slow.bin", Answer{200, "0123456789", {}, -1, 40});
		QTemporaryDir dir;
		FileDownloader downloader;
		// The watchdog limits the silence between pieces of data, not the length of the transfer:
		// as long as bytes keep coming it must not fire.
		downloader.setWatchdogInterval(250);
		downloader.setUrl(server.url("/slow.bin"));
		downloader.setDownloadFolder(dir.path());
		Events events(&downloader);
		downloader.download();
		QTRY_VERIFY_WITH_TIMEOUT(events.ended(), waitLimit(5000));
		QCOMPARE(events.list().last(), "finished:" + dir.filePath("slow.bin"));
		QCOMPARE(downloader.getReadBytes(), 10);
		QCOMPARE(downloader.getTotalBytes(), 10);
	}

	void changesRefusedWhileDownloading() {
		LocalHttpServer server;
		server.setAnswer("/codec.bin", Answer{200, "payload"});
		QTemporaryDir dir;
		FileDownloader downloader;
		const QUrl url = server.url("/codec.bin");
		downloader.setUrl(url);
		downloader.setDownloadFolder(dir.path());
		Events events(&downloader);
		MessageCapture capture;
		downloader.download();
		// The event loop does not run between these calls, so the first transfer is still going on
		// for all of them. Each refused call logs one warning and changes nothing.
		downloader.download();
		downloader.setUrl(server.url("/other.bin"));
		downloader.setDownloadFolder(dir.filePath("other"));
		// Accepted while running, and checked at the end of this same transfer.
		downloader.setChecksum(QString(64, 'f'));
		QTRY_VERIFY_WITH_TIMEOUT(events.ended(), waitLimit(5000));
		// The end is a failure only because the checksum set in mid-transfer does not match the
		// payload, which proves that it was used.
		QCOMPARE(events.list(), (QStringList{"downloading", "idle", "failed"}));
		QCOMPARE(server.requests(), QStringList{"/codec.bin"});
		QCOMPARE(downloader.getUrl(), url);
		QCOMPARE(downloader.getDownloadFolder(), dir.path());
		// The whole list of warnings is compared, and the line about the bad checksum is not among
		// them, as it is logged at another level.
		QCOMPARE(capture.messages(QtWarningMsg),
		         (QStringList{"[FileDownloader]: Unable to download file. Already downloading!",
		                      "[FileDownloader]: Unable to set url, a file is downloading.",
		                      "[FileDownloader]: Unable to set download folder, a file is downloading."}));
	}

	void removeAfterSuccess() {
		LocalHttpServer server;
		server.setAnswer("/codec.bin", Answer{200, "payload"});
		QTemporaryDir dir;
		FileDownloader downloader;
		downloader.setUrl(server.url("/codec.bin"));
		downloader.setDownloadFolder(dir.path());
		QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
		downloader.download();
		QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, waitLimit(5000));
		QVERIFY(downloader.remove());
		QVERIFY(!QFile::exists(dir.filePath("codec.bin")));
		QVERIFY(!downloader.remove());
	}

	void destructionCancelsAndCleansUp() {
		LocalHttpServer server;
		server.setAnswer("/codec.bin", Answer{200, "0123456789", {}, 3});
		QTemporaryDir dir;
		auto *downloader = new FileDownloader;
		downloader->setUrl(server.url("/codec.bin"));
		downloader->setDownloadFolder(dir.path());
		Events events(downloader);
		downloader->download();
		// Waits until the partial file is on disk, so that there is something to clean up. The
		// expression is evaluated anew at each try, with a new QFileInfo, so no cached size is
		// read.
		QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(dir.filePath("codec.bin")).size(), 3, waitLimit(5000));
		delete downloader;
		// The downloader's destructor still reports the failure, and the listener, which outlives
		// it here, receives it directly.
		QCOMPARE(events.list(), (QStringList{"downloading", "idle", "failed"}));
		QCOMPARE(filesIn(dir.path()), QStringList());
	}

	void synchronousDownload() {
		LocalHttpServer server;
		server.setAnswer("/codec.bin", Answer{200, "payload"});
		QTemporaryDir dir;
		const QString path = FileDownloader::synchronousDownload(server.url("/codec.bin"), dir.path(), false);
		QCOMPARE(path, dir.filePath("codec.bin"));
		QCOMPARE(contentOf(path), QByteArray("payload"));

		MessageCapture capture;
		QCOMPARE(FileDownloader::synchronousDownload(server.url("/missing"), dir.path(), false), QString());
		QCOMPARE(capture.count(QtWarningMsg, "FileDownloader: Cannot download the specified file"), 1);
		// QUrl counts a relative path as valid, so isValid() alone would not be enough to give
		// this warning.
		QCOMPARE(FileDownloader::synchronousDownload(QUrl("relative/path"), dir.path(), false), QString());
		QCOMPARE(capture.count(QtWarningMsg, "FileDownloader: The specified URL is not valid"), 1);
	}
};

ORVELLE_TEST(FileDownloaderTest)
#include "FileDownloaderTest.moc"
