// The voice recorder model over a stand-in recorder of the running core, with its clock pinned
// and the saved-calls folder in a temporary folder; and its two name functions.
#include "DriverFixture.h"

#include "app/utils/Utils.h"
#include "model/recorder/RecorderModel.h"

#include <fluxwane/media_file.h>

using namespace orvelle::test;

namespace {
// The 42 milliseconds are deliberate: the file name pads them to three digits, so this moment ends
// in 042 and not 42.
const QDateTime Start(QDate(2026, 3, 7), QTime(14, 5, 9, 42));
// What the model must derive from Start. The two constants have to change together, since the
// tests compare this text with the real path on disk.
const QString Name = "vocal_2026-03-07_14-05-09-042.mka";
} // namespace

// Each test gets a new fixture, folder, recorder and model from init(). The recorder and model are
// touched through the core-thread helpers, and results are then compared in the test's own thread.
class RecorderModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::unique_ptr<QTemporaryDir> mFolder;
	// A second reference beside the model's own, so a test can still question the recorder after
	// the model is gone.
	std::shared_ptr<kestrova::Recorder> mRecorder;
	std::shared_ptr<RecorderModel> mModel;
	std::unique_ptr<SignalRecorder> mSignals;
	QStringList mErrors;

	// Ends in a slash so that a file name can be appended directly.
	QString folder() const {
		return mFolder->path() + '/';
	}
	// The model looks the folder up when it starts, not when it is built:
	// unopenableFolderFailsBeforeTheSignals changes it afterwards and start() fails.
	void useFolder(const QString &path) {
		const auto config = mFixture->config();
		runInCoreThread([&] { config->setString("ui", "saved_calls_folder", path.toStdString()); });
	}
	// Leaves an empty file, enough to make the name count as taken. A failed QVERIFY here returns
	// from this helper only; the calling test is marked failed but runs on.
	void touch(const QString &name) {
		QFile file(folder() + name);
		QVERIFY(file.open(QIODevice::WriteOnly));
	}
	void act(void (RecorderModel::*operation)()) {
		runInCoreThread([&] { (mModel.get()->*operation)(); });
	}
	kestrova::Recorder::State state() {
		return inCore<kestrova::Recorder::State>([this] { return mModel->getState(); });
	}
	QString file() {
		return inCore<QString>([this] { return mModel->getFile(); });
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		// Recorded time now moves only through advance(), so durations can be compared to the
		// exact millisecond.
		kestrova::sim::useManualClock();
		mFolder = std::make_unique<QTemporaryDir>();
		useFolder(mFolder->path());
		const auto core = mFixture->core();
		mRecorder = inCore<std::shared_ptr<kestrova::Recorder>>(
		    [core] { return core->createRecorder(core->createRecorderParams()); });
		mModel = inCore<std::shared_ptr<RecorderModel>>([this] {
			auto model = Utils::makeQObject_ptr<RecorderModel>(mRecorder);
			// Every start() in a test sees the same moment, which is how two recordings come to
			// want the same name.
			model->setClock([] { return Start; });
			return model;
		});
		mSignals = std::make_unique<SignalRecorder>(mModel.get());
		mErrors.clear();
		// The signal comes from the core thread. A queued connection would wait for this thread's
		// event loop, and mErrors would still be empty when the test compares it right after
		// act().
		connect(
		    mModel.get(), &RecorderModel::errorChanged, this, [this](const QString &error) { mErrors << error; },
		    Qt::DirectConnection);
	}
	void cleanup() {
		// The model goes first and in the core thread, while recorder and core still exist. The
		// sync lets work it queued there finish before they are released. After
		// releasedWhileRecordingClosesTheFile the pointer is already null and the reset does
		// nothing.
		runInCoreThread([this] { mModel.reset(); });
		syncCoreThread();
		mSignals.reset();
		mRecorder.reset();
		mFixture.reset();
	}

	void startRecordsIntoAFileNamedAfterItsStart() {
		act(&RecorderModel::start);
		// take() also empties the list, so each later comparison holds just the signals of the
		// step before it.
		QCOMPARE(mSignals->take(), (QStringList{"stateChanged", "fileChanged"}));
		QCOMPARE(file(), folder() + Name);
		QCOMPARE(state(), kestrova::Recorder::State::Running);
		kestrova::sim::advance(1300);
		act(&RecorderModel::pause);
		QCOMPARE(mSignals->take(), QStringList{"stateChanged"});
		QCOMPARE(state(), kestrova::Recorder::State::Paused);
		act(&RecorderModel::stop);
		QCOMPARE(mSignals->take(), QStringList{"stateChanged"});
		QCOMPARE(state(), kestrova::Recorder::State::Closed);
		// The duration is still readable after the recorder has closed, and equals the 1300 ms
		// advanced before the pause.
		QCOMPARE(inCore<int>([this] { return mModel->getDuration(); }), 1300);
		const auto info = fluxwane::media::probe((folder() + Name).toStdString());
		QVERIFY(info && info->container == fluxwane::media::Container::Matroska);
		QCOMPARE(info->durationMs, 1300LL);
		QVERIFY(mErrors.isEmpty());
	}

	// A name that is taken gets its first free numbered variant; messages quote the plain name.
	void takenNamesGetANumberedVariant() {
		// The plain name exists, so the model moves on to "(1)".
		touch(Name);
		act(&RecorderModel::start);
		QCOMPARE(file(), folder() + "vocal_2026-03-07_14-05-09-042 (1).mka");
		act(&RecorderModel::pause);
		mSignals->take();
		// A second start at the same moment: (2) is free, but the recorder is still open.
		QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("\"[RecorderModel]: Unable to open safe file path for: "
		                                                      "%1.\"")
		                                                  .arg(Name)));
		// The plain name and "(1)" both exist now, so the candidate is "(2)"; opening it fails.
		// The expected warning had to be registered before this call, and the test also fails if
		// it never arrives.
		act(&RecorderModel::start);
		// The signal's text has a space before the colon, the logged one has not; both are
		// compared exactly.
		QCOMPARE(mErrors, QStringList{"Unable to open safe file path for : " + Name + "."});
		// A failed start still announces state and file, after the error.
		QCOMPARE(mSignals->take(), (QStringList{"errorChanged", "stateChanged", "fileChanged"}));
		QCOMPARE(state(), kestrova::Recorder::State::Paused); // the failure leaves the recorder as it was
		QVERIFY(!QFile::exists(folder() + "vocal_2026-03-07_14-05-09-042 (2).mka"));
	}

	void noFreeNameOpensNothing() {
		touch(Name);
		// With the plain name this makes 100 taken names. The model gives up after (99) instead of
		// trying (100).
		for (int i = 1; i <= 99; ++i)
			touch(QString("vocal_2026-03-07_14-05-09-042 (%1).mka").arg(i));
		QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("\"[RecorderModel]: Unable to create safe file path for: "
		                                                      "%1.\"")
		                                                  .arg(Name)));
		act(&RecorderModel::start);
		QCOMPARE(mErrors, QStringList{"Unable to create safe file path for : " + Name + "."});
		QCOMPARE(mSignals->take(), (QStringList{"errorChanged", "stateChanged", "fileChanged"}));
		QCOMPARE(state(), kestrova::Recorder::State::Closed);
		QCOMPARE(file(), QString());
	}

	void unopenableFolderFailsBeforeTheSignals() {
		// filePath() only composes the path; the folder is not created, so the name is free but
		// the file cannot be opened.
		useFolder(mFolder->filePath("missing"));
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to open safe file path for: "));
		act(&RecorderModel::start);
		QCOMPARE(mErrors, QStringList{"Unable to open safe file path for : " + Name + "."});
		QCOMPARE(mSignals->take(), (QStringList{"errorChanged", "stateChanged", "fileChanged"}));
		QCOMPARE(state(), kestrova::Recorder::State::Closed);
	}

	// Regression: a model dropped while recording left the microphone open and the file unfinished.
	void releasedWhileRecordingClosesTheFile() {
		act(&RecorderModel::start);
		kestrova::sim::advance(800);
		runInCoreThread([this] { mModel.reset(); });
		syncCoreThread();
		// The test's own reference keeps the recorder alive, so Closed here is the work of the
		// model's destruction, not of the recorder's.
		QCOMPARE(inCore<int>([this] { return int(mRecorder->getState()); }), int(kestrova::Recorder::State::Closed));
		QCOMPARE(fluxwane::media::probe((folder() + Name).toStdString())->durationMs, 800LL);
	}

	// A match gives three parts, with any extension left on the last. Any other name comes back
	// whole as a list of one, so callers can tell the cases by the size.
	void splitSavedFilename_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QStringList>("parts");
		QTest::newRow("recording") << "vocal_2026-03-07_14-05-09-042.mka"
		                           << QStringList{"vocal", "2026-03-07", "14-05-09-042.mka"};
		QTest::newRow("contents not verified") << "vocal_a-b-c_d-e-f-g" << QStringList{"vocal", "a-b-c", "d-e-f-g"};
		QTest::newRow("capital V") << "Vocal_2026-03-07_14-05-09-042.mka"
		                           << QStringList{"Vocal_2026-03-07_14-05-09-042.mka"};
		QTest::newRow("no milliseconds") << "vocal_2026-03-07_14-05-09.mka"
		                                 << QStringList{"vocal_2026-03-07_14-05-09.mka"};
		QTest::newRow("extra underscore")
		    << "vocal_2026-03-07_14-05-09-042_.mka" << QStringList{"vocal_2026-03-07_14-05-09-042_.mka"};
		// Even empty input gives one element, an empty string, not an empty list.
		QTest::newRow("empty") << "" << QStringList{""};
	}
	void splitSavedFilename() {
		QFETCH(QString, name);
		QFETCH(QStringList, parts);
		QCOMPARE(RecorderModel::splitSavedFilename(name), parts);
	}

	void getDateTimeSavedFilename_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QDateTime>("expected");
		QTest::newRow("without extension") << "vocal_2026-03-07_14-05-09-042" << Start;
		// The split would accept this name, but its last part "14-05-09-042.mka" does not read as
		// a time, so callers must strip the extension first.
		QTest::newRow("with extension") << "vocal_2026-03-07_14-05-09-042.mka" << QDateTime();
		QTest::newRow("accepted but not a date") << "vocal_a-b-c_d-e-f-g" << QDateTime();
		QTest::newRow("not a recording name") << "call_2026-03-07_14-05-09-042" << QDateTime();
	}
	void getDateTimeSavedFilename() {
		QFETCH(QString, name);
		QFETCH(QDateTime, expected);
		const QDateTime read = RecorderModel::getDateTimeSavedFilename(name);
		// Rows without a date end here, as both sides are invalid; the value and time zone are
		// compared only for a real date.
		QCOMPARE(read.isValid(), expected.isValid());
		if (expected.isValid()) {
			QCOMPARE(read, expected);
			QCOMPARE(read.timeSpec(), Qt::LocalTime);
		}
	}
};

ORVELLE_TEST(RecorderModelTest)
#include "RecorderModelTest.moc"
