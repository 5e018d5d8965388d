/*
 * Runs voiceRecordingFile and discardVoiceRecording of a fresh Tovik7Service against real files
 * under the application's data folder. Some tests look at the address handed out for a new
 * recording, the others at which files are still on disk after a discard. Setup and teardown both
 * clear the draft folder, so a run that broke off leaves nothing there for the next one.
 */
#include "ServiceTestSupport.h"
#include "TestRegistry.h"
#include "tool/Paths.h"

#include <QDir>
#include <QtTest>

namespace {
QString drafts() {
	// Built by plain joining, so the data path has to end in a separator. Callers add "/sub" or a
	// file name to the result themselves.
	return Paths::getAppLocalDirPath() + "voice-drafts";
}
void touch(const QString &path) {
	QDir().mkpath(QFileInfo(path).path());
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

// Where voice messages are recorded, and which files their discarding may delete.
class Tovik7ServiceVoiceTest : public QObject {
	Q_OBJECT
	std::unique_ptr<Tovik7Service> mService;

private slots:
	void init() {
		QDir(drafts()).removeRecursively();
		// removeRecursively clears a folder, but folderCannotBeMade leaves a plain file at the
		// same path, which needs its own removal.
		QFile::remove(drafts());
		mService = std::make_unique<Tovik7Service>();
	}
	void cleanup() {
		mService.reset();
		QDir(drafts()).removeRecursively();
		QFile::remove(drafts());
	}

	void freshNames() {
		const QUrl first = mService->voiceRecordingFile();
		const QUrl second = mService->voiceRecordingFile();
		QVERIFY(first != second);
		const QRegularExpression draft("^Voice-[0-9a-f-]{36}\\.m4a$");
		for (const QUrl &url : {first, second}) {
			const QFileInfo info(url.toLocalFile());
			// Canonical paths are compared so that a symbolic link within the data path cannot
			// make the same folder look like two.
			QCOMPARE(QFileInfo(info.path()).canonicalFilePath(), QFileInfo(drafts()).canonicalFilePath());
			QVERIFY2(draft.match(info.fileName()).hasMatch(), qPrintable(info.fileName()));
			// Only a name is handed out; the file itself does not exist yet.
			QVERIFY(!info.exists());
		}
	}

	void folderCannotBeMade() {
		touch(drafts()); // a file where the folder should be
		QVERIFY(mService->voiceRecordingFile().isEmpty());
		QCOMPARE(mService->property("error").toString(), "A voice recording could not be prepared.");
	}

	void discard_data() {
		QTest::addColumn<QString>("path");  // relative to the data folder
		QTest::addColumn<QString>("asked"); // the path handed over, when not path itself
		QTest::addColumn<bool>("deleted");
		QTest::newRow("draft") << "voice-drafts/Voice-1.m4a"
		                       << "" << true;
		QTest::newRow("draft reached through ..") << "voice-drafts/Voice-2.m4a"
		                                          << "voice-drafts/sub/../Voice-2.m4a" << true;
		QTest::newRow("other name in the folder") << "voice-drafts/Memo.m4a"
		                                          << "" << false;
		QTest::newRow("prefix in another case") << "voice-drafts/voice-3.m4a"
		                                        << "" << false;
		QTest::newRow("draft name in a sub-folder") << "voice-drafts/sub/Voice-4.m4a"
		                                            << "" << false;
		QTest::newRow("draft name elsewhere") << "documents/Voice-5.m4a"
		                                      << "" << false;
		// As text this path starts with the draft folder, yet it ends in documents. A comparison
		// of the unresolved prefix would delete the file.
		QTest::newRow("leading out of the folder") << "documents/Voice-6.m4a"
		                                           << "voice-drafts/../documents/Voice-6.m4a" << false;
	}
	void discard() {
		QFETCH(QString, path);
		QFETCH(QString, asked);
		QFETCH(bool, deleted);
		// The sub-folder has to exist for the path through sub/.. to be resolved on disk.
		QDir().mkpath(drafts() + "/sub");
		const QString root = Paths::getAppLocalDirPath();
		touch(root + path);
		mService->discardVoiceRecording(QUrl::fromLocalFile(root + (asked.isEmpty() ? path : asked)));
		QCOMPARE(QFileInfo::exists(root + path), !deleted);
		// The rows under documents lie outside the folder that cleanup empties, so each row
		// removes its own file.
		QFile::remove(root + path);
	}

	// A link into the folder does not make an outside file a draft.
	void linkedFileStays() {
		QDir().mkpath(drafts());
		const QString outside = Paths::getAppLocalDirPath() + "Voice-outside.m4a";
		touch(outside);
		QVERIFY(QFile::link(outside, drafts() + "/Voice-link.m4a"));
		mService->discardVoiceRecording(QUrl::fromLocalFile(drafts() + "/Voice-link.m4a"));
		QVERIFY(QFileInfo::exists(outside));
		mService->discardVoiceRecording(QUrl("https://files.tovik7.example/voice-drafts/Voice-1.m4a"));
		QFile::remove(outside);
	}
};

ORVELLE_TEST(Tovik7ServiceVoiceTest)
#include "Tovik7ServiceVoiceTest.moc"
