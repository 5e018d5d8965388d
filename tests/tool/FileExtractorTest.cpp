/*
 * Unpacks small bzip2 files with FileExtractor and checks the order of its signals, what is left
 * in the output folder and what is logged. The inputs are packed once by the system's bzip2 before
 * the first test and shared by all of them; most tests unpack into a temporary folder of their
 * own. The tests also cover the working copy that the extractor puts beside its output: it must be
 * gone afterwards, whether unpacking succeeded or failed.
 */
#include "TestFiles.h"
#include "TestRegistry.h"

#include "tool/file/FileExtractor.h"

#include "WaitLimit.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvelle::test;

namespace {
// The extractor's state and end signals, in the order they came.
class Events : public QObject {
public:
	// Has to be connected before extract(), because some failures are reported before that call
	// returns.
	explicit Events(FileExtractor *extractor) {
		connect(extractor, &FileExtractor::extractingChanged, this,
		        [this](bool on) { mList << (on ? "extracting" : "idle"); });
		connect(extractor, &FileExtractor::extractFinished, this, [this] { mList << "finished"; });
		connect(extractor, &FileExtractor::extractFailed, this, [this] { mList << "failed"; });
	}
	bool ended() const {
		return mList.contains("finished") || mList.contains("failed");
	}
	QStringList list() const {
		return mList;
	}

private:
	QStringList mList;
};

// Compresses `content` with the system's bzip2 into `path`.
void writeBzip2(const QString &path, const QByteArray &content) {
	QProcess bzip2;
	// Takes effect only for a process started afterwards, so it comes before start().
	bzip2.setStandardOutputFile(path);
	bzip2.start("bzip2", {"-c"});
	QVERIFY(bzip2.waitForStarted(waitLimit(30000)));
	bzip2.write(content);
	// Tells bzip2 that its input has ended. Without it bzip2 would wait for more data and the wait
	// below would run into its limit.
	bzip2.closeWriteChannel();
	QVERIFY(bzip2.waitForFinished(waitLimit(30000)));
	QCOMPARE(bzip2.exitCode(), 0);
}

// Lists folders and hidden entries too, so anything the extractor leaves behind makes a comparison
// fail.
QStringList filesIn(const QString &folder) {
	return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

class FileExtractorTest : public QObject {
	Q_OBJECT
private:
	QTemporaryDir mInputs;
	// 14 bytes repeated 200 times, 2800 in all.
	const QByteArray mLibrary = QByteArray("library bytes ").repeated(200);

	QString input(const QString &name) const {
		return mInputs.filePath(name);
	}

	// Runs one extraction to its end; the events seen.
	QStringList run(FileExtractor &extractor) {
		Events events(&extractor);
		extractor.extract();
		// On a timeout the macro does a plain return, which a function returning a list cannot
		// have; the lambda gives it a void function to leave. The run then goes on, and the caller
		// sees the incomplete list of events.
		[&] { QTRY_VERIFY_WITH_TIMEOUT(events.ended(), waitLimit(5000)); }();
		QCoreApplication::processEvents();
		return events.list();
	}

private slots:
	void initTestCase() {
		writeBzip2(input("libcodec.so.bz2"), mLibrary);
		writeBzip2(input("stale.bz2"), "stale content");
		// bzip2 data under a suffix bzip2 does not know.
		QFile::copy(input("libcodec.so.bz2"), input("codec.download"));
		writeFile(input("garbage.bz2"), "this is not bzip2 data");
	}

	void extractsToTheWantedName_data() {
		QTest::addColumn<QString>("file");
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("expected");
		// With no name given, the output is called like the input without its .bz2 suffix.
		QTest::newRow("name from the input") << "libcodec.so.bz2" << QString() << "libcodec.so";
		QTest::newRow("name given") << "libcodec.so.bz2"
		                            << "libcodec.so.in"
		                            << "libcodec.so.in";
		// Guards against bzip2 naming the output after an unknown suffix (and success being reported).
		QTest::newRow("unknown input suffix") << "codec.download"
		                                      << "libcodec.so"
		                                      << "libcodec.so";
	}

	void extractsToTheWantedName() {
		QFETCH(QString, file);
		QFETCH(QString, name);
		QFETCH(QString, expected);
		QTemporaryDir out;
		FileExtractor extractor;
		extractor.setFile(input(file));
		extractor.setExtractFolder(out.path());
		extractor.setExtractName(name);
		QCOMPARE(run(extractor), (QStringList{"extracting", "idle", "finished"}));
		QCOMPARE(filesIn(out.path()), QStringList{expected});
		QCOMPARE(contentOf(out.filePath(expected)), mLibrary);
		// bzip2 by default deletes the file it has unpacked, so the caller's archive survives only
		// because the extractor works on a copy.
		QVERIFY(QFile::exists(input(file)));
	}

	// Regression: an archive downloaded next to its destination is where the working copy goes,
	// and was deleted as a stale copy before unpacking (a fresh codec install failed).
	void archiveNextToItsDestination() {
		QTemporaryDir out;
		QVERIFY(QFile::copy(input("libcodec.so.bz2"), out.filePath("libcodec.so.bz2")));
		FileExtractor extractor;
		extractor.setFile(out.filePath("libcodec.so.bz2"));
		extractor.setExtractFolder(out.path());
		QCOMPARE(run(extractor), (QStringList{"extracting", "idle", "finished"}));
		QCOMPARE(contentOf(out.filePath("libcodec.so")), mLibrary);
		QVERIFY(QFile::exists(out.filePath("libcodec.so.bz2"))); // its owner removes it
	}

	void replacesExistingOutputAndStaleCopy() {
		QTemporaryDir out;
		// bzip2 does not overwrite an existing output unless forced to, so the old file must be
		// out of the way before it can write the new one.
		writeFile(out.filePath("libcodec.so"), "previous version");
		// A working copy left behind by an interrupted run, holding other data.
		QVERIFY(QFile::copy(input("stale.bz2"), out.filePath("libcodec.so.bz2")));
		FileExtractor extractor;
		extractor.setFile(input("libcodec.so.bz2"));
		extractor.setExtractFolder(out.path());
		extractor.setTotalBytes(42);
		QCOMPARE(run(extractor), (QStringList{"extracting", "idle", "finished"}));
		QCOMPARE(filesIn(out.path()), QStringList{"libcodec.so"});
		QCOMPARE(contentOf(out.filePath("libcodec.so")), mLibrary);
		// On success the bytes read are set to the total that was given, here 42, and not measured
		// from the 2800 bytes of the output.
		QCOMPARE(extractor.getReadBytes(), 42);

		QVERIFY(extractor.remove());
		QVERIFY(!QFile::exists(out.filePath("libcodec.so")));
		QVERIFY(!extractor.remove());
	}

	void failures_data() {
		QTest::addColumn<QString>("file");
		QTest::addColumn<bool>("withoutBzip2");
		QTest::addColumn<QString>("pattern");
		QTest::newRow("bad data") << "garbage.bz2" << false
		                          << "^Unable to extract file with bzip2: `.*garbage.bz2` \\(code: [1-9]\\d*\\)\\.$";
		// The code of -1 is not an exit code of bzip2, unlike the positive one expected for bad
		// data; missingInputFailsAtOnce shows that this failure comes without waiting.
		QTest::newRow("missing input") << "missing.bz2" << false
		                               << "^Unable to extract file with bzip2: `.*missing.bz2` \\(code: -1\\)\\.$";
		QTest::newRow("bzip2 missing") << "libcodec.so.bz2" << true
		                               << "^Unable to extract file `.*libcodec.so.bz2`. bzip2 is unavailable, please "
		                                  "install it\\.$";
	}

	void failures() {
		QFETCH(QString, file);
		QFETCH(bool, withoutBzip2);
		QFETCH(QString, pattern);
		QTemporaryDir out;
		QTemporaryDir emptyBin;
		const QByteArray path = qgetenv("PATH");
		// PATH counts for the whole process. Pointing it to an empty folder keeps bzip2 from being
		// found.
		if (withoutBzip2) qputenv("PATH", emptyBin.path().toUtf8());

		MessageCapture capture;
		FileExtractor extractor;
		extractor.setFile(input(file));
		extractor.setExtractFolder(out.path());
		const QStringList events = run(extractor);
		// Restored before the first check, since a failed check returns at once and would leave
		// the later tests without bzip2.
		qputenv("PATH", path);

		QCOMPARE(events, (QStringList{"extracting", "idle", "failed"}));
		// Exactly one warning is allowed, and a list of another size ends the test here, so
		// constFirst() below has an element to take.
		QCOMPARE(capture.messages(QtWarningMsg).size(), 1);
		const QString warning = capture.messages(QtWarningMsg).constFirst();
		QVERIFY2(QRegularExpression(pattern).match(warning).hasMatch(), qPrintable(warning));
		QCOMPARE(filesIn(out.path()), QStringList());
		QVERIFY(!extractor.getExtracting());
	}

	void missingInputFailsAtOnce() {
		FileExtractor extractor;
		extractor.setFile(input("missing.bz2"));
		Events events(&extractor);
		extractor.extract();
		// No event loop has run since extract(), so all three signals must have been sent from
		// within that call.
		QCOMPARE(events.list(), (QStringList{"extracting", "idle", "failed"}));
	}

	void undeletableDestinationFailsAtOnce() {
		QTemporaryDir out;
		// A folder that is not empty stands where the output should go; neither deleting a file
		// nor removing an empty folder gets rid of it.
		QVERIFY(QDir(out.path()).mkpath("libcodec.so/inside"));
		MessageCapture capture;
		FileExtractor extractor;
		extractor.setFile(input("libcodec.so.bz2"));
		extractor.setExtractFolder(out.path());
		Events events(&extractor);
		extractor.extract();
		QCOMPARE(events.list(), (QStringList{"extracting", "idle", "failed"}));
		QCOMPARE(capture.messages(QtWarningMsg),
		         QStringList{QString("Could not write into `%1`.").arg(out.filePath("libcodec.so"))});
	}

	void changesRefusedWhileExtracting() {
		QTemporaryDir out;
		FileExtractor extractor;
		extractor.setFile(input("libcodec.so.bz2"));
		extractor.setExtractFolder(out.path());
		Events events(&extractor);
		MessageCapture capture;
		extractor.extract();
		// The first extraction cannot report its end before the event loop runs again, so this
		// call and the setters below all meet a busy extractor.
		extractor.extract();
		extractor.setFile(input("garbage.bz2"));
		extractor.setExtractFolder(mInputs.path());
		extractor.setExtractName("other");
		QTRY_VERIFY_WITH_TIMEOUT(events.ended(), waitLimit(5000));
		QCOMPARE(events.list(), (QStringList{"extracting", "idle", "finished"}));
		QCOMPARE(capture.messages(QtWarningMsg),
		         (QStringList{"[FileExtractor]: Unable to extract file. Already extracting!",
		                      "[FileExtractor]: Unable to set file, a file is extracting.",
		                      "[FileExtractor]: Unable to set extract folder, a file is extracting.",
		                      "Unable to set extract name, a file is extracting."}));
		// The refused name and folder had no effect: the output is in the first folder, under the
		// name taken from the first input.
		QCOMPARE(filesIn(out.path()), QStringList{"libcodec.so"});
	}
};

ORVELLE_TEST_STARTING_PROCESSES(FileExtractorTest)
#include "FileExtractorTest.moc"
