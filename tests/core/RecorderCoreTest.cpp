// The voice recorder mirror and its handle against a started driver: the set-up and ready(), the
// requests, the refreshed values, and what a dropped handle leaves behind.
#include "../model/DriverFixture.h"

#include "core/recorder/RecorderGui.h"
#include "model/recorder/RecorderModel.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <fluxwane/media_file.h>

using namespace orvelle::test;
using RecorderState = KestrovaEnums::RecorderState;

// The requests, signals whose names begin with l, are carried out on the core thread, and their
// results come back later as signals. A test therefore waits for an expected signal, and calls
// settle() before it asserts that nothing happened.
class RecorderCoreTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	std::unique_ptr<QTemporaryDir> mFolder;
	int mRecordersBefore = 0;

	// One round trip may only bring a follow-up into the queue, so several are made before an
	// absence is checked.
	void settle() {
		for (int i = 0; i < 3; ++i)
			syncCoreThread();
	}
	void useFolder(const QString &path) {
		const auto config = mFixture->config();
		// The lambda captures locals by reference, which relies on runInCoreThread returning only
		// once it has run.
		runInCoreThread([&] { config->setString("ui", "saved_calls_folder", path.toStdString()); });
	}
	// Returns a handle whose recorder exists, or null when ready did not come in time. The signal
	// arrives through the event loop, so a spy attached after construction still catches it.
	std::unique_ptr<RecorderGui> ready() {
		auto gui = std::make_unique<RecorderGui>();
		QSignalSpy ready(gui.get(), &RecorderGui::ready);
		if (!ready.wait(waitLimit(10000))) return nullptr;
		return gui;
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		// Time moves only through advance(), which is why the tests can compare durations to the
		// millisecond.
		kestrova::sim::useManualClock();
		mFolder = std::make_unique<QTemporaryDir>();
		useFolder(mFolder->path());
		mRecordersBefore = kestrova::sim::liveRecorders();
	}
	void cleanup() {
		// Recorders are released asynchronously, so this waits for the count to return to its
		// starting value. It has to come before the reset, while the driver still runs.
		QTRY_COMPARE_WITH_TIMEOUT(kestrova::sim::liveRecorders(), mRecordersBefore, waitLimit(5000));
		mFixture.reset();
	}

	void readyOnlyWithARecorder() {
		auto gui = ready();
		QVERIFY(gui);
		QVERIFY(gui->getCore()->getModel());
		QCOMPARE(gui->getState(), RecorderState::Closed);

		// Leaves a device that can only play, so the next handle finds nothing to record with.
		kestrova::sim::setAudioDevices({{"sim:speaker", "Speaker", kestrova::AudioDevice::CapabilityPlay}});
		RecorderGui without;
		QSignalSpy neverReady(&without, &RecorderGui::ready);
		QSignalSpy states(without.getCore(), &RecorderCore::stateChanged);
		settle(); // the set-up has run and found no recorder
		QCOMPARE(neverReady.count(), 0);
		QVERIFY(!without.getCore()->getModel());
		emit without.getCore()->lStart();
		settle();
		QCOMPARE(states.count(), 0);

		// A handle without a mirror answers Closed instead of reading through null.
		QCOMPARE(RecorderGui(QSharedPointer<RecorderCore>(nullptr)).getState(), RecorderState::Closed);
	}

	void startBeforeReadyDoesNothing() {
		std::unique_ptr<RecorderGui> gui;
		{
			// Holds the core thread while the handle is made and the start is asked for, so the
			// request surely comes before the set-up has run.
			CoreBlocker blocker;
			gui = std::make_unique<RecorderGui>();
			emit gui->getCore()->lStart();
		}
		// No event has been processed here since the handle was made, so ready cannot have been
		// missed.
		QSignalSpy ready(gui.get(), &RecorderGui::ready);
		QVERIFY(ready.wait(waitLimit(10000)));
		settle();
		QCOMPARE(gui->getState(), RecorderState::Closed);
		QCOMPARE(gui->getCore()->getFile(), QString());
	}

	void runningPausedClosed() {
		auto gui = ready();
		RecorderCore *core = gui->getCore();
		QSignalSpy guiStates(gui.get(), &RecorderGui::stateChanged);
		QSignalSpy files(core, &RecorderCore::fileChanged);
		emit core->lStart();
		QTRY_COMPARE_WITH_TIMEOUT(core->getState(), RecorderState::Running, waitLimit(5000));
		QCOMPARE(files.count(), 1);
		QVERIFY(core->getFile().startsWith(mFolder->path() + "/vocal_"));
		QVERIFY(core->getFile().endsWith(".mka"));
		kestrova::sim::advance(1200);
		emit core->lPause();
		QTRY_COMPARE_WITH_TIMEOUT(core->getState(), RecorderState::Paused, waitLimit(5000));
		emit core->lStop();
		QTRY_COMPARE_WITH_TIMEOUT(core->getState(), RecorderState::Closed, waitLimit(5000));
		// Running, Paused and Closed reach the handle once each.
		QCOMPARE(guiStates.count(), 3);
		// The name is announced at the start only; pausing and stopping keep it.
		QCOMPARE(files.count(), 1);
		// The clock moved 1200 ms while running and not at all afterwards, so that is the length
		// of the finished file.
		QCOMPARE(fluxwane::media::probe(core->getFile().toStdString())->durationMs, 1200LL);
	}

	// The level is kept as an integer but compared as a float: a fraction always announces.
	void refreshedDurationAndLevel_data() {
		QTest::addColumn<float>("level");
		QTest::addColumn<int>("stored");
		QTest::addColumn<int>("levelSignals");
		QTest::newRow("0.4 stores 0 and announces") << 0.4f << 0 << 1;
		QTest::newRow("3.9 stores 3") << 3.9f << 3 << 1;
		QTest::newRow("0 is no change") << 0.f << 0 << 0;
	}
	void refreshedDurationAndLevel() {
		QFETCH(float, level);
		QFETCH(int, stored);
		QFETCH(int, levelSignals);
		auto gui = ready();
		RecorderCore *core = gui->getCore();
		emit core->lStart();
		QTRY_COMPARE_WITH_TIMEOUT(core->getState(), RecorderState::Running, waitLimit(5000));
		kestrova::sim::setCaptureSignal({level, 0});
		kestrova::sim::advance(250);
		QSignalSpy durations(core, &RecorderCore::durationChanged);
		QSignalSpy levels(core, &RecorderCore::captureVolumeChanged);
		emit core->lRefresh();
		QTRY_COMPARE_WITH_TIMEOUT(durations.count(), 1, waitLimit(5000));
		QCOMPARE(core->getDuration(), 250);
		QCOMPARE(levels.count(), levelSignals);
		QCOMPARE(core->property("captureVolume").toInt(), stored);
		emit core->lRefresh(); // the same values again
		settle();
		QCOMPARE(durations.count(), 1);
		// The second refresh compares the new float with the stored integer. 0.4 against 0 and 3.9
		// against 3 still differ, so each announces again and the count goes from 1 to 2; 0 equals
		// 0 and stays silent.
		QCOMPARE(levels.count(), level == float(stored) ? levelSignals : levelSignals + 1);
	}

	void setterRules() {
		RecorderCore core;
		QSignalSpy files(&core, &RecorderCore::fileChanged);
		QSignalSpy states(&core, &RecorderCore::stateChanged);
		core.setFile("a.mka");
		core.setFile("a.mka");
		// Closed is the state a new mirror starts in, so setting it is no change.
		core.setState(RecorderState::Closed);
		QCOMPARE(files.count(), 1);
		QCOMPARE(states.count(), 0);
	}

	// A start that cannot open its file reports the error and leaves the state as it was.
	void startErrorsReachMirrorAndHandle() {
		// The subfolder is never created, so opening a file in it fails.
		useFolder(mFolder->filePath("missing"));
		auto gui = ready();
		QSignalSpy errors(gui.get(), &RecorderGui::errorChanged);
		QSignalSpy states(gui.get(), &RecorderGui::stateChanged);
		QSignalSpy files(gui->getCore(), &RecorderCore::fileChanged);
		// The log and the signal word the error differently: the signal has a space before the
		// colon, the log has none.
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to open safe file path for: vocal_"));
		emit gui->getCore()->lStart();
		QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, waitLimit(5000));
		QVERIFY(errors.at(0).at(0).toString().startsWith("Unable to open safe file path for : vocal_"));
		settle();
		QCOMPARE(states.count(), 0);
		QCOMPARE(files.count(), 0);
	}

	// Regression: a handle dropped while recording left the microphone open and the file
	// unreadable.
	void droppedHandleWhileRecordingFinishesTheFile() {
		auto gui = ready();
		// Keeps the recorder alive beyond its mirror, so that its final state can still be read.
		std::shared_ptr<kestrova::Recorder> recorder = gui->getCore()->getModel()->getRecorder();
		emit gui->getCore()->lStart();
		QTRY_COMPARE_WITH_TIMEOUT(gui->getState(), RecorderState::Running, waitLimit(5000));
		const QString file = gui->getCore()->getFile();
		kestrova::sim::advance(900);
		// A QPointer turns null when the mirror is destroyed, and does not keep it alive.
		QPointer<RecorderCore> mirror = gui->getCore();
		gui.reset();
		QTRY_VERIFY_WITH_TIMEOUT(!mirror, waitLimit(5000));
		// The state is read on the core thread, and polled because the recorder is closed some
		// time after the handle is gone.
		QTRY_COMPARE_WITH_TIMEOUT(inCore<int>([recorder] { return int(recorder->getState()); }),
		                          int(kestrova::Recorder::State::Closed), waitLimit(5000));
		const auto info = fluxwane::media::probe(file.toStdString());
		QVERIFY(info && info->container == fluxwane::media::Container::Matroska);
		QCOMPARE(info->durationMs, 900LL);
		// Gives up the last reference on the core thread. Until then cleanup() would count one
		// recorder too many.
		runInCoreThread([&] { recorder.reset(); });
	}
};

ORVELLE_TEST(RecorderCoreTest)
#include "RecorderCoreTest.moc"
