// The sound player mirror and its handle against a started driver: builds and rebuilds of the
// player, requests reaching it, its reports reaching the mirror, and lifetimes.
#include "../model/DriverFixture.h"

#include "core/player/SoundPlayerGui.h"
#include "model/player/SoundPlayerModel.h"

#include "WaitLimit.h"
#include <QQmlEngine>
#include <QSignalSpy>
#include <fluxwane/media_file.h>

using namespace orvelle::test;
using PlaybackState = KestrovaEnums::PlaybackState;

// Drives each player from the UI thread through request signals, while the model and its player
// work on the core thread. Answers come back queued, so the tests wait for a signal or value, or
// call settle() before asserting that nothing more arrived. Media time moves only by explicit
// advances of a manual clock, which makes exact positions comparable. init() starts a fresh driver
// and takes a baseline of live players. cleanup() requires the count to return to that baseline,
// so every test also checks that its players are freed.
class SoundPlayerCoreTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	QTemporaryDir mDir;
	int mPlayersBefore = 0;

	QString file(const QString &name) const {
		return mDir.filePath(name);
	}
	// Lets every hand-over between the threads run, both ways, a few times.
	void settle() {
		// One round is not enough: a request can cause a report, and the report can cause another
		// request. Checks that something did not happen rely on these rounds having drained the
		// queues.
		for (int i = 0; i < 3; ++i)
			syncCoreThread();
	}
	// A handle whose first build is done.
	std::unique_ptr<SoundPlayerGui> built(bool ringer = false) {
		auto gui = std::make_unique<SoundPlayerGui>();
		// Set before the event loop runs, so the first build already sees the flag. A later change
		// would wait for another build.
		gui->getCore()->setIsRinger(ringer);
		QSignalSpy rebuilt(gui->getCore(), &SoundPlayerCore::modelRebuilt);
		// The spy can be attached after construction because the signal reaches this thread only
		// once wait() runs the event loop. A build that misses the limit gives a null handle.
		if (!rebuilt.wait(waitLimit(10000))) return nullptr;
		return gui;
	}
	QString cardOf(SoundPlayerCore *core) {
		const auto model = core->getModel();
		// The lambda holds its own strong reference, so the model outlives the call even if the
		// mirror swaps it meanwhile. The card is read on the core thread, where the player is
		// used.
		return inCore<QString>([model] { return QString::fromStdString(model->mMonitor->getCardId()); });
	}
	// Players of this test still alive in the stand-in.
	int livePlayers() const {
		return kestrova::sim::livePlayers() - mPlayersBefore;
	}

private slots:
	void initTestCase() {
		// a.wav has length 1000 and no video. b.mkv has length 2000 and video, so changing from
		// one to the other changes both properties.
		QVERIFY(
		    fluxwane::media::write(file("a.wav").toStdString(), fluxwane::media::Container::Wav, {1000, {}, 0, false}));
		QVERIFY(fluxwane::media::write(file("b.mkv").toStdString(), fluxwane::media::Container::Matroska,
		                               {2000, {}, 0, true}));
	}
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		// Playback must not depend on how fast the machine runs: 900 advanced is exactly 900
		// played.
		kestrova::sim::useManualClock();
		// Taken after the driver has started, so that a player already alive by then is not
		// counted as the test's own.
		mPlayersBefore = kestrova::sim::livePlayers();
	}
	void cleanup() {
		// The handles are gone by now, but their players are freed through the core thread, hence
		// a wait and not a plain compare. The driver must still be running for that, so it is
		// reset afterwards.
		QTRY_COMPARE_WITH_TIMEOUT(livePlayers(), 0, waitLimit(5000));
		mFixture.reset();
	}

	void requestsBeforeTheFirstBuildDoNothing() {
		std::unique_ptr<SoundPlayerGui> gui;
		{
			// Holds the core thread back so that the first build cannot finish while the requests
			// below are made.
			CoreBlocker blocker;
			gui = std::make_unique<SoundPlayerGui>();
			SoundPlayerCore *core = gui->getCore();
			core->setSource(file("a.wav"));
			QVERIFY(!core->getModel());
			// The result does not tell a dropped request from an accepted one: lPlay and lOpen
			// also return false when they work. The proof is the state, duration and position
			// checked after the build.
			QCOMPARE(emit core->lPlay(), false);
			QCOMPARE(emit core->lOpen(), false);
			emit core->lSeek(300);
		}
		QSignalSpy rebuilt(gui->getCore(), &SoundPlayerCore::modelRebuilt);
		QVERIFY(rebuilt.wait(waitLimit(10000)));
		settle();
		// The source set before the first build adds no second build.
		QCOMPARE(rebuilt.count(), 1);
		QCOMPARE(gui->getCore()->getPlaybackState(), PlaybackState::StoppedState);
		// Still 0 because the early open was dropped, not kept and replayed once a model existed.
		// The same goes for the seek to 300 below.
		QCOMPARE(gui->getCore()->getDuration(), 0);
		QCOMPARE(gui->getCore()->getPosition(), 0);
	}

	void playPauseResumeRestartAndStop() {
		auto gui = built();
		SoundPlayerCore *core = gui->getCore();
		QSignalSpy states(core, &SoundPlayerCore::playbackStateChanged);
		QSignalSpy rebuilt(core, &SoundPlayerCore::modelRebuilt);
		core->setSource(file("b.mkv"));
		// A new source replaces the model, so the open has to wait for the new one.
		QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 1, waitLimit(5000));
		QCOMPARE(emit core->lOpen(), false);
		settle();
		QCOMPARE(core->getDuration(), 2000);
		QVERIFY(core->hasVideo());
		QCOMPARE(core->getPlaybackState(), PlaybackState::StoppedState);

		QCOMPARE(emit core->lPlay(), false);
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), PlaybackState::PlayingState, waitLimit(5000));
		kestrova::sim::advance(500);
		emit core->lPause();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), PlaybackState::PausedState, waitLimit(5000));
		// Time spent paused must not count: 500 before the pause and 100 after resuming give 600,
		// where a position that ran on would give 1300.
		kestrova::sim::advance(700);
		emit core->lPlay();
		settle();
		kestrova::sim::advance(100);
		emit core->lRefreshPosition();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPosition(), 600, waitLimit(5000)); // resumed where it paused
		QCOMPARE(emit core->lRestart(), false);
		settle();
		emit core->lRefreshPosition();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPosition(), 0, waitLimit(5000));
		QCOMPARE(core->getPlaybackState(), PlaybackState::PlayingState);
		emit core->lSeek(1500);
		// No refresh is requested here: a seek reports its new position by itself.
		QTRY_COMPARE_WITH_TIMEOUT(core->getPosition(), 1500, waitLimit(5000));
		emit core->lStop();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), PlaybackState::StoppedState, waitLimit(5000));
		settle();
		QCOMPARE(rebuilt.count(), 1); // a plain stop keeps the player
		QTRY_COMPARE_WITH_TIMEOUT(livePlayers(), 1, waitLimit(5000));

		QList<int> seen;
		for (const auto &args : states)
			seen << args.at(0).toInt();
		// 0 is playing, 1 paused and 2 stopped. The entries are play, pause, resume, then 2 and 0
		// from the restart, then the final stop. Setting the source and opening the file add none,
		// since the mirror was already stopped.
		QCOMPARE(seen, (QList<int>{0, 1, 0, 2, 0, 2})); // restart passes through Stopped
	}

	void newSourceStopsRebuildsAndResets() {
		auto gui = built();
		SoundPlayerCore *core = gui->getCore();
		core->setSource(file("b.mkv"));
		emit core->lPlay();
		settle();
		kestrova::sim::advance(300);
		emit core->lRefreshPosition();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPosition(), 300, waitLimit(5000));
		// Drains the late reports of the first source, so the spies below record only what the
		// next changes cause.
		settle();
		// A raw pointer, kept only to compare addresses. A shared one would keep the first model
		// alive, and its player would still be counted at the end.
		const SoundPlayerModel *firstModel = core->getModel().get();

		QSignalSpy rebuilt(core, &SoundPlayerCore::modelRebuilt);
		QSignalSpy stops(core, &SoundPlayerCore::lStop);
		QSignalSpy sources(core, &SoundPlayerCore::sourceChanged);
		QSignalSpy durations(core, &SoundPlayerCore::durationChanged);
		QSignalSpy videos(core, &SoundPlayerCore::hasVideoChanged);
		QSignalSpy positions(core, &SoundPlayerCore::positionChanged);
		core->setSource(core->getSource()); // the same: nothing at all
		settle();
		// The sum is 0 only if each of the three counts is 0.
		QCOMPARE(stops.count() + sources.count() + rebuilt.count(), 0);

		core->setSource(file("a.wav"));
		// From here to the duration and video checks no event is processed, so the forced stop and
		// the resets happen inside setSource() itself, before the core thread answers. A page
		// never shows the old file's values beside the new source.
		QCOMPARE(stops.count(), 1);
		QCOMPARE(stops.at(0).at(0).toBool(), true);
		QCOMPARE(sources.count(), 1);
		QCOMPARE(sources.at(0).at(0).toString(), file("a.wav"));
		QCOMPARE(durations.count(), 1);
		QCOMPARE(videos.count(), 1);
		QCOMPARE(positions.count(), 1);
		QCOMPARE(core->getDuration(), 0);
		QVERIFY(!core->hasVideo());
		QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 1, waitLimit(5000));
		settle();
		// Counted again after settling, to catch a second build that the wait above would miss.
		QCOMPARE(rebuilt.count(), 1);
		QCOMPARE(core->getPlaybackState(), PlaybackState::StoppedState);
		QVERIFY(core->getModel().get() != firstModel);
		QTRY_COMPARE_WITH_TIMEOUT(livePlayers(), 1, waitLimit(5000)); // the first player went with its model

		// An empty source is a source change like any other.
		core->setSource(QString());
		QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 2, waitLimit(5000));
		QCOMPARE(sources.last().at(0).toString(), QString());
	}

	void stopInStoppedStateOnlyWhenForced() {
		auto gui = built();
		SoundPlayerCore *core = gui->getCore();
		QSignalSpy rebuilt(core, &SoundPlayerCore::modelRebuilt);
		QSignalSpy states(core, &SoundPlayerCore::playbackStateChanged);
		// This reference keeps the old model alive through the forced stop that replaces it, so
		// its recorded signals stay readable.
		const auto model = core->getModel();
		const auto modelSignals = SignalRecorder::inThreadOf(model.get());
		emit core->lStop();
		emit core->lStop(false);
		settle();
		QCOMPARE(modelSignals->take(), QStringList{}); // nothing sent to the model
		emit core->lStop(true);
		QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 1, waitLimit(5000));
		// The forced stop does reach the model, which reports its state first and the stop second.
		// The rebuild follows from it.
		QCOMPARE(modelSignals->take(), (QStringList{"playbackStateChanged", "stopped"}));
		// The model did report a state, but the mirror signals only a change of value.
		QCOMPARE(states.count(), 0); // already Stopped
	}

	void endOfFileStopsAndKeepsThePosition() {
		auto gui = built();
		SoundPlayerCore *core = gui->getCore();
		QSignalSpy guiEof(gui.get(), &SoundPlayerGui::eofReached);
		QSignalSpy rebuilt(core, &SoundPlayerCore::modelRebuilt);
		core->setSource(file("a.wav"));
		QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 1, waitLimit(5000));
		emit core->lPlay();
		settle();
		kestrova::sim::advance(900);
		emit core->lRefreshPosition();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPosition(), 900, waitLimit(5000));
		// 900 + 200 = 1100, past the length of 1000, so the end is reached.
		kestrova::sim::advance(200);
		QTRY_COMPARE_WITH_TIMEOUT(guiEof.count(), 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), PlaybackState::StoppedState, waitLimit(5000));
		// The mirror keeps the last position it was given; the end writes neither 0 nor 1000 into
		// it.
		QCOMPARE(core->getPosition(), 900);
		settle();
		QCOMPARE(rebuilt.count(), 1); // the end of a file keeps the player
		// The model is kept, but its player no longer holds the file open.
		QCOMPARE(inCore<int>([model = core->getModel()] { return int(model->mMonitor->getState()); }),
		         int(kestrova::Player::State::Closed));
	}

	void positionReadBeforeAStopIsDropped_data() {
		QTest::addColumn<QString>("interruption");
		QTest::addColumn<int>("position");
		// 900 is the last position applied before the interruption. A new source expects 0 because
		// setSource() resets the mirror.
		QTest::newRow("end of file") << "end" << 900;
		QTest::newRow("stop") << "stop" << 900;
		QTest::newRow("forced stop") << "forced stop" << 900;
		QTest::newRow("new source") << "source" << 0;
	}
	// Regression: a position read asked for before a stop or the end of the file reached the mirror
	// after it, so the recordings page's bar, emptied at the end or on a new selection, filled again.
	void positionReadBeforeAStopIsDropped() {
		QFETCH(QString, interruption);
		QFETCH(int, position);
		auto gui = built();
		SoundPlayerCore *core = gui->getCore();
		QSignalSpy rebuilt(core, &SoundPlayerCore::modelRebuilt);
		core->setSource(file("a.wav"));
		QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 1, waitLimit(5000));
		emit core->lPlay();
		settle();
		kestrova::sim::advance(900);
		emit core->lRefreshPosition();
		QTRY_COMPARE_WITH_TIMEOUT(core->getPosition(), 900, waitLimit(5000));
		// The UI thread takes no event from here until settle(): the order of what is queued to it
		// is the one the threads produced.
		if (interruption == "end") {
			kestrova::sim::advance(200);
			// The core reports the end before it reads the position asked for next.
			runInCoreThread([] { CoreModel::getInstance()->getCore()->iterate(); });
			// The mirror has not yet handled the queued end report, so it still believes it is
			// playing when it asks.
			emit core->lRefreshPosition();
			runInCoreThread([] {});
		} else {
			// Makes the late answer recognisable: the read gives 950, while the mirror must stay
			// at 900, or at 0 after a new source.
			kestrova::sim::advance(50);
			emit core->lRefreshPosition();
			runInCoreThread([] {}); // read, its answer queued to the UI thread
			if (interruption == "source")
				core->setSource(file("b.mkv"));
			else
				emit core->lStop(interruption == "forced stop");
		}
		// Only now does the UI thread handle the queued answer, after the stop has already taken
		// effect.
		settle();
		QCOMPARE(core->getPosition(), position);
		// A read asked for after the stop is applied: the stopped player is closed, at 0.
		emit core->lRefreshPosition();
		settle();
		// Shows that only outdated answers are dropped; a mirror that ignored every read after a
		// stop would stay at 900.
		QCOMPARE(core->getPosition(), 0);
	}

	void errorsReachMirrorAndHandle() {
		auto gui = built();
		SoundPlayerCore *core = gui->getCore();
		QSignalSpy guiErrors(gui.get(), &SoundPlayerGui::errorChanged);
		QSignalSpy states(core, &SoundPlayerCore::playbackStateChanged);
		core->setSource(file("missing.wav"));
		// Each call accounts for one warning, and an expected warning that never comes fails the
		// test. The failed open therefore has to log at least three.
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to open"));
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to open"));
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to open: "));
		emit core->lPlay();
		// However many warnings are logged, the handle reports the failure once.
		QTRY_COMPARE_WITH_TIMEOUT(guiErrors.count(), 1, waitLimit(5000));
		QCOMPARE(guiErrors.at(0).at(0).toString(), "Unable to open: `" + file("missing.wav") + "`");
		QCOMPARE(states.count(), 0); // an open failure reports no state
		// The inner quotes belong to the text, since qWarning() prints a QString in quotes.
		QTest::ignoreMessage(QtWarningMsg, "\"Unable to pause\"");
		emit core->lPause();
		// Unlike the failed open, a failed pause does move the mirror to the error state.
		QTRY_COMPARE_WITH_TIMEOUT(core->getPlaybackState(), PlaybackState::ErrorState, waitLimit(5000));
	}

	void noPlaybackDevice() {
		// The only device left can record but not play. It is set before the handle exists,
		// because construction already starts a build.
		kestrova::sim::setAudioDevices({{"sim:mic", "Microphone", kestrova::AudioDevice::CapabilityRecord}});
		QTest::ignoreMessage(QtWarningMsg, "\"No audio output is available. Check your speakers.\"");
		SoundPlayerGui gui;
		QSignalSpy errors(&gui, &SoundPlayerGui::errorChanged);
		// built() would not do here: it waits for a finished build, and this one ends in an error
		// without a model.
		QVERIFY(errors.wait(waitLimit(10000)));
		QCOMPARE(errors.at(0).at(0).toString(), "No audio output is available. Check your speakers.");
		QVERIFY(!gui.getCore()->getModel());
	}

	// Writes from QML change the mirror's copy only; the ringer flag is read at the next build.
	void mirrorOnlyWritesAndRingerFlag() {
		runInCoreThread([] { SettingsModel::getInstance()->setRingerDevice({{"id", "sim:headset"}}); });
		auto gui = built();
		SoundPlayerCore *core = gui->getCore();
		const auto model = core->getModel();
		QSignalSpy positions(core, &SoundPlayerCore::positionChanged);
		core->setPosition(700);
		core->setPlaybackState(PlaybackState::PausedState);
		QCOMPARE(positions.count(), 1);
		settle();
		QCOMPARE(core->getModel(), model);
		// The 700 written above stayed in the mirror and was not sent on as a seek.
		QCOMPARE(inCore<int>([model] { return model->getPosition(); }), 0);

		QCOMPARE(cardOf(core), "sim:speaker");
		core->setIsRinger(true);
		QCOMPARE(cardOf(core), "sim:speaker"); // until the next build
		QSignalSpy rebuilt(core, &SoundPlayerCore::modelRebuilt);
		// The mirror is already stopped, so the stop must be forced; it serves here only to obtain
		// a rebuild.
		emit core->lStop(true);
		QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 1, waitLimit(5000));
		QCOMPARE(cardOf(core), "sim:headset");
	}

	void ringerDeviceChangeRebuildsEveryPlayerOnce() {
		auto playback = built(false);
		auto ringer = built(true);
		QSignalSpy playbackRebuilt(playback->getCore(), &SoundPlayerCore::modelRebuilt);
		QSignalSpy ringerRebuilt(ringer->getCore(), &SoundPlayerCore::modelRebuilt);
		runInCoreThread([] { SettingsModel::getInstance()->setRingerDevice({{"id", "sim:headset"}}); });
		// The plain player is rebuilt too, although its card stays the speaker.
		QTRY_COMPARE_WITH_TIMEOUT(playbackRebuilt.count(), 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(ringerRebuilt.count(), 1, waitLimit(5000));
		settle();
		QCOMPARE(playbackRebuilt.count(), 1);
		QCOMPARE(ringerRebuilt.count(), 1);
		QCOMPARE(cardOf(ringer->getCore()), "sim:headset");
		QCOMPARE(cardOf(playback->getCore()), "sim:speaker");
		// Two handles, two players: the replaced ones have been freed.
		QTRY_COMPARE_WITH_TIMEOUT(livePlayers(), 2, waitLimit(5000));
	}

	// Regression: the handlers held their mirror strongly, so every handle dropped left an open
	// player behind.
	void droppedHandlesFreeTheirPlayers() {
		std::vector<std::unique_ptr<SoundPlayerGui>> guis;
		for (int i = 0; i < 100; ++i)
			guis.push_back(std::make_unique<SoundPlayerGui>());
		QTRY_COMPARE_WITH_TIMEOUT(livePlayers(), 100, waitLimit(5000));
		settle();
		// Every second handle, 50 of 100, gets a source and plays, so both idle and playing
		// players are dropped below.
		for (size_t i = 0; i < guis.size(); i += 2) {
			guis[i]->getCore()->setSource(file("a.wav"));
			emit guis[i]->getCore()->lPlay();
		}
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(livePlayers(), 100, waitLimit(5000));
		// Does not own the mirror and turns null when it is destroyed. The front handle is one of
		// those playing.
		QPointer<SoundPlayerCore> anyMirror = guis.front()->getCore();
		guis.clear();
		QTRY_VERIFY_WITH_TIMEOUT(!anyMirror, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(livePlayers(), 0, waitLimit(5000));
	}

	void handleOverAMirror() {
		auto gui = built();
		// The typed null selects the constructor that takes a mirror; the default one would create
		// its own.
		SoundPlayerGui wrapper(QSharedPointer<SoundPlayerCore>(nullptr));
		QCOMPARE(wrapper.getSource(), QString());
		wrapper.setSource("ignored"); // no mirror: nothing
		// The QML engine may delete such a handle once no script refers to it.
		QCOMPARE(QQmlEngine::objectOwnership(&wrapper), QQmlEngine::JavaScriptOwnership);
		gui->setSource(file("a.wav"));
		QCOMPARE(gui->getCore()->getSource(), file("a.wav"));
		QCOMPARE(gui->getCore()->getBaseName(), "a");
	}
};

ORVELLE_TEST(SoundPlayerCoreTest)
#include "SoundPlayerCoreTest.moc"
