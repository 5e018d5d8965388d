/*
 * Checks which path a TemporaryFile hands out and which file on disk goes away with it. Most tests
 * call createFile() through the core thread, then look at the path, the signals and the disk. An
 * inner scope ends the object's life early where a test must see what its destructor leaves
 * behind. The source file is written anew before each test, since some of them overwrite or delete
 * it.
 */
#include "CoreThreadHelpers.h"
#include "FullDisk.h"
#include "TestFiles.h"
#include "TestRegistry.h"

#include "tool/file/TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/sim.h>

using namespace orvelle::test;

namespace {
void createInCore(TemporaryFile &file, const QString &path, bool exportPlainFile) {
	runInCoreThread([&] { file.createFile(path, exportPlainFile); });
}

} // namespace

class TemporaryFileTest : public QObject {
	Q_OBJECT
private:
	QTemporaryDir mDir;
	QString mSource;

private slots:
	// The directory is shared by all tests of the class, so the fixed name is opened with
	// WriteOnly, which truncates whatever the previous test left there.
	void init() {
		mSource = mDir.filePath("attachment.txt");
		QFile file(mSource);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write("secret notes");
	}

	// The export failure and the encryption mark are set in the simulator and not in the object,
	// so they must not reach the next test.
	void cleanup() {
		kestrova::sim::reset();
	}

	void exportedCopyLivesWithTheObject() {
		QString copy;
		{
			TemporaryFile file;
			QSignalSpy pathSpy(&file, &TemporaryFile::filePathChanged);
			QSignalSpy readableSpy(&file, &TemporaryFile::isReadableChanged);
			createInCore(file, mSource, true);
			copy = file.getFilePath();
			QVERIFY(!copy.isEmpty());
			QVERIFY(copy != mSource);
			QVERIFY(file.isReadable());
			QCOMPARE(contentOf(copy), QByteArray("secret notes"));
			QCOMPARE(pathSpy.count(), 1);
			QCOMPARE(readableSpy.count(), 1);
		}
		// The object is gone here: its exported copy must have gone with it, while the source it
		// was made from stays.
		QVERIFY(!QFile::exists(copy));
		QVERIFY(QFile::exists(mSource));
	}

	void ownFileIsNeverDeleted_data() {
		QTest::addColumn<bool>("exportPlainFile");
		QTest::addColumn<bool>("exportFails");
		QTest::addColumn<bool>("encrypted");
		QTest::newRow("no export, plain") << false << false << false;
		QTest::newRow("no export, encrypted") << false << false << true;
		QTest::newRow("export fails, plain") << true << true << false;
		QTest::newRow("export fails, encrypted") << true << true << true;
	}

	// In all four rows the source itself is handed out, either because no export was asked for or
	// because it failed. A failed export must not leave the source marked for deletion, and
	// readability then depends on the encryption alone.
	void ownFileIsNeverDeleted() {
		QFETCH(bool, exportPlainFile);
		QFETCH(bool, exportFails);
		QFETCH(bool, encrypted);
		kestrova::sim::setPlainFileExportFails(exportFails);
		kestrova::sim::setFileEncrypted(mSource.toStdString(), encrypted);
		{
			TemporaryFile file;
			createInCore(file, mSource, exportPlainFile);
			QCOMPARE(file.getFilePath(), mSource);
			QCOMPARE(file.isReadable(), !encrypted);
		}
		QVERIFY(QFile::exists(mSource));
	}

	// Regression: a copy the disk took only part of (a write counted only when it failed outright)
	// was handed out as the file.
	void aCopyCutShortIsNoCopy() {
		QFile source(mSource);
		QVERIFY(source.open(QIODevice::WriteOnly));
		source.write(QByteArray(64 * 1024, 'x'));
		source.close();
		// The files already there are listed first, so that leftovers of other runs do not matter:
		// the test only demands that no new one stays behind.
		const QStringList before = QDir::temp().entryList({"kestrova_*"}, QDir::Files);
		TemporaryFile file;
		{
			// The source holds 65536 bytes against the 1024 given here. The inner scope lifts the
			// limit before the results are checked.
			const FullDisk full(1024);
			createInCore(file, mSource, true);
		}
		QCOMPARE(file.getFilePath(), mSource);
		QCOMPARE(QDir::temp().entryList({"kestrova_*"}, QDir::Files), before);
	}

	void secondExportDeletesTheFirstCopy() {
		TemporaryFile file;
		createInCore(file, mSource, true);
		const QString first = file.getFilePath();
		createInCore(file, mSource, true);
		QVERIFY(file.getFilePath() != first);
		QVERIFY(!QFile::exists(first));
		QVERIFY(QFile::exists(file.getFilePath()));
	}

	void samePathIsSilent() {
		TemporaryFile file;
		QSignalSpy spy(&file, &TemporaryFile::filePathChanged);
		file.setFilePath(mSource, false);
		// Only the delete flag differs from the call before, so the path counts as unchanged and
		// the spy stays at one signal.
		file.setFilePath(mSource, true);
		QCOMPARE(spy.count(), 1);
	}

	// Guards the user's own file: its path set again as a copy to delete must not make it one (nor
	// a copy's path set again as the user's file keep the copy).
	void samePathKeepsItsDeleteFlag_data() {
		QTest::addColumn<bool>("owned");
		QTest::addColumn<bool>("replaced");
		QTest::newRow("the user's file, then gone with the object") << false << false;
		QTest::newRow("the user's file, then replaced") << false << true;
		QTest::newRow("a copy, then gone with the object") << true << false;
		QTest::newRow("a copy, then replaced") << true << true;
	}
	void samePathKeepsItsDeleteFlag() {
		QFETCH(bool, owned);
		QFETCH(bool, replaced);
		{
			TemporaryFile file;
			file.setFilePath(mSource, owned);
			// The second call must change nothing. With owned false, the flag stays false and the
			// source survives; with owned true, it is deleted although this call passes false.
			file.setFilePath(mSource, !owned);
			if (replaced) file.setFilePath(mDir.filePath("other.txt"), false);
		}
		QCOMPARE(QFile::exists(mSource), !owned);
	}

	void missingFileChangesNothing() {
		TemporaryFile file;
		QSignalSpy spy(&file, &TemporaryFile::filePathChanged);
		createInCore(file, mDir.filePath("missing"), true);
		QCOMPARE(file.getFilePath(), QString());
		QCOMPARE(spy.count(), 0);
	}

	void wrongThreadIsLogged() {
		MessageCapture capture;
		TemporaryFile file;
		// Called directly from the test's thread, unlike createInCore(). The wrong thread is
		// reported once as critical, but the path is still set.
		file.createFile(mSource, false);
		QCOMPARE(capture.count(QtCriticalMsg, "Not processing in Kestrova thread from [TemporaryFile]: void "
											  "TemporaryFile::createFileFromContent"),
				 1);
		QCOMPARE(file.getFilePath(), mSource);
	}
};

ORVELLE_TEST(TemporaryFileTest)
#include "TemporaryFileTest.moc"
