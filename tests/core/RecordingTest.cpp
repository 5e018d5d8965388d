// Saved recordings: what a file name tells (date, other party), the duration texts, deleting and
// exporting a file; and the list of the recordings folder with its rescans, filter and order.
#include "../model/DriverFixture.h"
#include "SaveTargets.h"

#include "app/utils/Utils.h"
#include "core/recording/RecordingCore.h"
#include "core/recording/RecordingGui.h"
#include "core/recording/RecordingProxy.h"

#include "WaitLimit.h"
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimeZone>
#include <QTimer>
#include <fluxwane/media_file.h>

using namespace orvelle::test;
namespace media = fluxwane::media;

namespace {
// QVERIFY needs a function returning void, and on failure it leaves only this helper; the test is
// still marked as failed.
void writeFile(const QString &path, const QByteArray &content) {
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
	file.write(content);
}

// A file that cannot be opened reads as empty, so a comparison with the expected text fails
// plainly.
QByteArray contents(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The container follows from the file's extension, and the given length is what a later scan
// should read back.
void writeMedia(const QString &path, long long lengthMs, bool video = false) {
	media::Recording recording;
	recording.lengthMs = lengthMs;
	recording.videoTrack = video;
	QVERIFY(media::write(path.toStdString(), media::containerFor(path.toStdString()), recording));
}
} // namespace

// Half of these tests work on a single RecordingCore and need no waiting. The others use the
// folder's list, which scans in the background: loadingChanged marks the start and the end of a
// scan, so its count tells how many scans have run.
class RecordingTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::unique_ptr<QTemporaryDir> mFolder;

	QString file(const QString &name) const {
		return mFolder->filePath(name);
	}
	static QAbstractItemModel *listOf(const RecordingProxy &proxy) {
		return proxy.getList();
	}
	// Display names of the proxy's rows, as QML sees them.
	static QStringList shown(const QAbstractItemModel &model) {
		QStringList names;
		for (int row = 0; row < model.rowCount(); ++row) {
			// data() makes a new handle for each call, which is deleted here once the name is
			// read. The name is the full file name with its extension.
			auto *gui = model.data(model.index(row, 0), RecordingList::ModelDataRole).value<RecordingGui *>();
			names << gui->getCore()->getFileName();
			delete gui;
		}
		return names;
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mFolder = std::make_unique<QTemporaryDir>();
		const auto config = mFixture->config();
		// Set before a test makes a list, because the first scan starts with the list and reads
		// this folder.
		runInCoreThread([&] { config->setString("ui", "saved_calls_folder", mFolder->path().toStdString()); });
	}
	void cleanup() {
		mFixture.reset();
	}

	void parseFileName_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QDateTime>("date"); // invalid: the file's own time
		QTest::addColumn<QString>("namePart");
		QTest::addColumn<QString>("displayName");
		// The time in a file name is local time, so the expected value uses the system's zone.
		const QDateTime may(QDate(2024, 5, 1), QTime(10, 11, 12), QTimeZone::systemTimeZone());
		QTest::newRow("name then _") << "2024-05-01_10-11-12_alice_.mkv" << may << "alice"
		                             << "alice";
		// The name is what stands between the time and the last underscore, so "alice_bob" gives
		// alice and bob is dropped.
		QTest::newRow("before the last _") << "2024-05-01_10-11-12_alice_bob.mkv" << may << "alice"
		                                   << "alice";
		// With nothing before the last underscore, the part after it is taken instead.
		QTest::newRow("empty before the last _") << "2024-05-01_10-11-12__bob.mkv" << may << "bob"
		                                         << "bob";
		// " (1)" follows the last underscore and is dropped with it, while the dot inside the name
		// is kept.
		QTest::newRow("numbered, a dot in the name") << "2024-05-01_10-11-12_john.doe_ (1).mkv" << may << "john.doe"
		                                             << "john.doe";
		// The trailing 345 is not taken into the date. There is no other party, so the display
		// name is the file name without its extension.
		QTest::newRow("voice message") << "vocal_2024-05-01_10-11-12-345.mka" << may << ""
		                               << "vocal_2024-05-01_10-11-12-345";
		// Month 13 spoils the date but not the pattern: the name is still found, and the date
		// falls back to the file's own time.
		QTest::newRow("impossible date") << "2024-13-40_10-11-12_alice_.mkv" << QDateTime() << "alice"
		                                 << "alice";
		// Only the last extension is cut off, so "meeting.notes" keeps its dot.
		QTest::newRow("no pattern") << "meeting.notes.wav" << QDateTime() << ""
		                            << "meeting.notes";
	}
	void parseFileName() {
		QFETCH(QString, name);
		QFETCH(QDateTime, date);
		QFETCH(QString, namePart);
		QFETCH(QString, displayName);
		// The file has to exist, since without a usable date in the name its own times are read.
		writeFile(file(name), "x");
		const QFileInfo info(file(name));
		const RecordingCore recording(info);
		QCOMPARE(recording.getNamePart(), namePart);
		QCOMPARE(recording.getDisplayName(), displayName);
		QCOMPARE(recording.getFilePath(), info.absoluteFilePath());
		QCOMPARE(recording.getFileName(), name);
		// The fallback is the creation time where the file system records one, and otherwise the
		// last modification.
		if (date.isValid())
			QCOMPARE(recording.getDateTime(), date);
		else
			QCOMPARE(recording.getDateTime(), info.fileTime(QFileDevice::FileBirthTime).isValid()
			                                      ? info.fileTime(QFileDevice::FileBirthTime)
			                                      : info.lastModified());
	}

	void durationString_data() {
		QTest::addColumn<int>("ms");
		QTest::addColumn<QString>("text");
		QTest::newRow("0") << 0 << "00:00";
		// Milliseconds are cut off, not rounded: 999 gives no second, and 3599999 below stays at
		// 59:59.
		QTest::newRow("999 ms") << 999 << "00:00";
		QTest::newRow("65 s") << 65000 << "01:05";
		QTest::newRow("just under an hour") << 3599999 << "59:59";
		// The hour appears only from 3600000 ms on and has no leading zero, unlike the minutes.
		QTest::newRow("an hour") << 3600000 << "1:00:00";
		// 10 * 3600 + 61 is 36061 seconds: ten hours, one minute and one second.
		QTest::newRow("10:01:01") << (10 * 3600 + 61) * 1000 << "10:01:01";
		// Hours are not turned into days. The 360000000 ms still fit in an int.
		QTest::newRow("100 hours") << 100 * 3600000 << "100:00:00";
	}
	void durationString() {
		QFETCH(int, ms);
		QFETCH(QString, text);
		QCOMPARE(RecordingCore::buildDurationString(ms), text);
	}

	void settersAnnounceChangesOnly() {
		writeFile(file("a.wav"), "x");
		RecordingCore recording{QFileInfo(file("a.wav"))};
		QSignalSpy names(&recording, &RecordingCore::displayNameChanged);
		QSignalSpy media(&recording, &RecordingCore::mediaInfoChanged);
		recording.setDisplayName("");
		// These are the values a fresh recording already holds, so nothing is announced.
		recording.setMediaInfo(0, false, true);
		QCOMPARE(names.count() + media.count(), 0);
		recording.setMediaInfo(65000, true, true);
		QCOMPARE(media.count(), 1);
		QCOMPARE(recording.getDurationString(), "01:05");
	}

	void removeFile() {
		writeFile(file("gone.wav"), "x");
		RecordingCore recording{QFileInfo(file("gone.wav"))};
		QSignalSpy removed(&recording, &RecordingCore::removed);
		QVERIFY(recording.removeFile());
		QVERIFY(!QFile::exists(file("gone.wav")));
		// A file that no longer exists counts as removed: the call succeeds and announces it
		// again, which makes two signals.
		QVERIFY(recording.removeFile()); // already gone
		QCOMPARE(removed.count(), 2);
	}

	void exportTo_data() {
		QTest::addColumn<QString>("destination"); // relative to a second folder; "=" the recording itself
		QTest::addColumn<QString>("target");
		QTest::addColumn<bool>("replace"); // the file dialog asked, and the user agreed
		// An empty name stands for the second folder itself; the copy then takes the recording's
		// own file name.
		QTest::newRow("into a folder") << ""
		                               << "rec.wav" << false;
		// The empty target skips the look into the second folder. What matters here is that the
		// recording survives being its own destination.
		QTest::newRow("onto itself") << "="
		                             << "" << true;
		QTest::newRow("over a file") << "old.wav"
		                             << "old.wav" << true;
		QTest::newRow("new name") << "copy.wav"
		                          << "copy.wav" << false;
	}
	void exportTo() {
		QFETCH(QString, destination);
		QFETCH(QString, target);
		QFETCH(bool, replace);
		QTemporaryDir other;
		writeFile(file("rec.wav"), "recording");
		writeFile(other.filePath("old.wav"), "old");
		RecordingCore recording{QFileInfo(file("rec.wav"))};
		QSignalSpy failed(&recording, &RecordingCore::exportFailed);
		const QString path = destination == "=" ? file("rec.wav") : other.filePath(destination);
		QVERIFY(recording.exportTo(path, replace));
		if (!target.isEmpty()) QCOMPARE(contents(other.filePath(target)), QByteArray("recording"));
		// Exporting copies, so the source must be unchanged in each row, also where it is the
		// destination.
		QCOMPARE(contents(file("rec.wav")), QByteArray("recording"));
		QCOMPARE(failed.count(), 0);
		// An empty path is refused. This comes after the signal count, which therefore says
		// nothing about this call.
		QVERIFY(!recording.exportTo(""));
	}

	// Regression: the target was deleted before the copy, so a failing copy lost the user's file.
	void failingExportKeepsTheOldTarget() {
		QTemporaryDir other;
		writeFile(file("rec.wav"), "recording");
		writeFile(other.filePath("old.wav"), "old");
		RecordingCore recording{QFileInfo(file("rec.wav"))};
		// The source is removed only after the recording was built from it, so the export fails at
		// the copy while the target itself could be written.
		QVERIFY(QFile::remove(file("rec.wav"))); // nothing left to copy
		QSignalSpy failed(&recording, &RecordingCore::exportFailed);
		// The target the user chose is told by its length, never by its name.
		QTest::ignoreMessage(QtWarningMsg,
		                     QRegularExpression("Unable to export [^ ]*rec\\.wav to a text of \\d+ characters$"));
		QVERIFY(!recording.exportTo(other.filePath("old.wav"), true));
		QCOMPARE(failed.count(), 1);
		// The signal carries the path of the recording, not that of the target.
		QCOMPARE(failed.at(0).at(0).toString(), file("rec.wav"));
		QCOMPARE(contents(other.filePath("old.wav")), QByteArray("old"));
	}

	// Where the user chose: never through a link, and over what is there only when agreed.
	void exportWhereChosen_data() {
		saveTargetRows();
	}
	void exportWhereChosen() {
		const SaveRow row = saveTargetRow();
		if (row.at == AtName::Folder) QSKIP("A folder is exported into (exportTo, exportIntoAFolderKeepsItsFile).");
		writeFile(file("rec.wav"), "recording");
		RecordingCore recording{QFileInfo(file("rec.wav"))};
		const SaveTarget target(row.at);
		// Announced only for the rows that are refused, because Qt Test fails a test whose
		// expected message never comes.
		if (!row.saved) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to export "));
		QCOMPARE(recording.exportTo(target.path(), row.replace), row.saved);
		target.verify(row.saved, "recording");
	}

	// Into a folder that holds a file of the recording's name: nobody was asked about it.
	void exportIntoAFolderKeepsItsFile() {
		QTemporaryDir other;
		writeFile(file("rec.wav"), "recording");
		writeFile(other.filePath("rec.wav"), "theirs");
		RecordingCore recording{QFileInfo(file("rec.wav"))};
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to export "));
		// Refused even with replace set: the agreement was for the chosen path, a folder, and does
		// not extend to a file inside it.
		QVERIFY(!recording.exportTo(other.path(), true));
		QCOMPARE(contents(other.filePath("rec.wav")), QByteArray("theirs"));
	}

	void folderScan() {
		// The upper-case extension must be recognised too.
		writeMedia(file("a.WAV"), 1500);
		writeMedia(file("b.mka"), 2500);
		writeMedia(file("c.mkv"), 700, true);
		// This and the next three entries must stay out of the list: two other extensions, a
		// hidden file and a folder named like a recording.
		writeFile(file("d.mp3"), "x");
		writeFile(file("e.txt"), "x");
		writeMedia(file(".f.wav"), 100);
		QVERIFY(QDir(mFolder->path()).mkdir("sub.wav"));
		RecordingProxy proxy;
		QTRY_VERIFY_WITH_TIMEOUT(!proxy.getLoading(), waitLimit(5000));
		// A map keyed by file name makes the comparison independent of the order of the scan.
		QMap<QString, QPair<int, bool>> facts;
		for (const auto &recording : proxy.getList()->getSharedList<RecordingCore>()) {
			QVERIFY(recording->isValid());
			facts.insert(recording->getFileName(), {recording->getDuration(), recording->isVideo()});
		}
		QCOMPARE(facts, (QMap<QString, QPair<int, bool>>{
		                    {"a.WAV", {1500, false}}, {"b.mka", {2500, false}}, {"c.mkv", {700, true}}}));
		QCOMPARE(proxy.getList()->getWatchedFolder(), mFolder->path() + '/');
	}

	// A file still being written is listed without media facts and rescanned three times at most.
	void unreadableFilesAreRetriedThreeTimes() {
		QVERIFY(media::writeUnfinished(file("writing.mka").toStdString(), media::Container::Matroska));
		auto list = RecordingList::create();
		// The second interval is the delay before a retry, kept short here. The first delays
		// rescans after outside changes; a minute keeps those from adding to the count.
		list->setIntervals(60000, 10);
		QSignalSpy loading(list.get(), &RecordingList::loadingChanged);
		// The first scan's false (its true came before the spy), then three retries, each a true
		// then a false.
		QTRY_COMPARE_WITH_TIMEOUT(loading.count(), 7, waitLimit(5000));
		const auto recording = list->getAt<RecordingCore>(0);
		QVERIFY(!recording->isValid());
		QCOMPARE(recording->getDuration(), 0);
		QVERIFY(!list->findChild<QTimer *>("retryTimer")->isActive()); // no fourth retry

		// Once the file reads back, the count starts again.
		writeMedia(file("writing.mka"), 900);
		// Asks for a scan directly instead of waiting out the long interval. The file is readable
		// now, so no retry follows and the count grows by one true and one false, from 7 to 9.
		emit list->lUpdate();
		QTRY_COMPARE_WITH_TIMEOUT(loading.count(), 9, waitLimit(5000));
		QVERIFY(list->getAt<RecordingCore>(0)->isValid());
		QCOMPARE(list->getAt<RecordingCore>(0)->getDuration(), 900);
	}

	void releasedCallRescansOnce() {
		auto list = RecordingList::create();
		// The reverse of the retry test: a short delay before rescans, and retries too late to
		// matter.
		list->setIntervals(20, 60000);
		QSignalSpy loading(list.get(), &RecordingList::loadingChanged);
		QTRY_COMPARE_WITH_TIMEOUT(loading.count(), 1, waitLimit(5000)); // the first scan's end
		const auto core = mFixture->core();
		// All three states are emitted in one go, so both releases fall within the same 20 ms
		// delay and share one scan. The running call asks for none.
		runInCoreThread([core] {
			auto *model = CoreModel::getInstance().get();
			emit model->callStateChanged(core, nullptr, kestrova::Call::State::StreamsRunning, "");
			emit model->callStateChanged(core, nullptr, kestrova::Call::State::Released, "");
			emit model->callStateChanged(core, nullptr, kestrova::Call::State::Released, "");
		});
		// The first scan's end, then the true and false of a single rescan.
		QTRY_COMPARE_WITH_TIMEOUT(loading.count(), 3, waitLimit(5000));
	}

	void filterOrderAndSections() {
		// "This year" is the pinned clock's, not the machine's.
		Utils::setDateClock([] { return QDateTime(QDate(2030, 6, 15), QTime(12, 0)); });
		// The clock is shared by the whole program. The guard restores it even when a failed
		// comparison leaves the test early.
		const auto unpin = qScopeGuard([] { Utils::setDateClock(nullptr); });
		const QString thisYear = "2030-03-02_10-00-00";
		writeMedia(file(thisYear + "_alice_.wav"), 100);
		writeMedia(file(thisYear + "_bob_.wav"), 100);
		writeMedia(file("2001-07-04_10-00-00_a.b_.wav"), 100);
		writeMedia(file("2001-07-04_09-00-00_axb_.wav"), 100);
		RecordingProxy proxy;
		QTRY_VERIFY_WITH_TIMEOUT(!proxy.getLoading(), waitLimit(5000));
		// Newest first; equal times: the higher file name first.
		QCOMPARE(shown(proxy), (QStringList{thisYear + "_bob_.wav", thisYear + "_alice_.wav",
		                                    "2001-07-04_10-00-00_a.b_.wav", "2001-07-04_09-00-00_axb_.wav"}));
		proxy.setFilterText("ALI");
		QCOMPARE(shown(proxy), QStringList{thisYear + "_alice_.wav"});
		// The dot is taken literally; as a wildcard it would also have found "axb".
		proxy.setFilterText("a.b");
		QCOMPARE(shown(proxy), QStringList{"2001-07-04_10-00-00_a.b_.wav"});
		proxy.setFilterText("*");
		QCOMPARE(proxy.rowCount(), 4);

		QAbstractItemModel *list = listOf(proxy);
		QCOMPARE(list->roleNames().value(RecordingList::SectionMonthRole), QByteArray("$sectionMonth"));
		QStringList sections;
		// Read from the list and not from the sorted proxy, so the sections are counted below
		// without relying on their order.
		for (int row = 0; row < list->rowCount(); ++row)
			sections << list->data(list->index(row, 0), RecordingList::SectionMonthRole).toString();
		// Months of the pinned year 2030 stand alone, while older ones carry their year, as in
		// July 2001.
		const QString march = QLocale().monthName(3);
		const QString july = QLocale().monthName(7) + " 2001";
		QCOMPARE(sections.count(march), 2);
		QCOMPARE(sections.count(july), 2);
	}

	void removeAllKeepsWhatCannotBeDeleted() {
		writeMedia(file("a.wav"), 100);
		auto list = RecordingList::create();
		QSignalSpy loading(list.get(), &RecordingList::loadingChanged);
		QTRY_COMPARE_WITH_TIMEOUT(loading.count(), 1, waitLimit(5000)); // the first scan's end
		// A recording whose path cannot be unlinked, whatever the rights: a folder.
		QVERIFY(QDir(mFolder->path()).mkdir("stuck.wav"));
		// Built by hand, because a scan passes over folders.
		auto stuck = RecordingCore::create(QFileInfo(file("stuck.wav")), 0, false, true, "");
		// This recording did not come from a scan, so it is connected to the list here, before it
		// is added.
		list->toConnect(stuck.get());
		list->add(stuck);
		QCOMPARE(list->rowCount(), 2);
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to delete .*stuck.wav"));
		// The file is deleted and its row goes; the folder cannot be removed as a file, so its row
		// stays and the count falls from 2 to 1.
		list->removeAll();
		QCOMPARE(list->rowCount(), 1);
		QCOMPARE(list->getAt<RecordingCore>(0)->getFileName(), "stuck.wav");
		QVERIFY(!QFile::exists(file("a.wav")));
	}
};

ORVELLE_TEST(RecordingTest)
#include "RecordingTest.moc"
