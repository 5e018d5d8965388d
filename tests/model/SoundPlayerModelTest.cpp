// The sound player model over a stand-in player of the running core: what each operation reports,
// in order, on fixture files, with the simulated clock pinned.
#include "DriverFixture.h"
#include "EventRecord.h"

#include "app/utils/Utils.h"
#include "model/player/SoundPlayerModel.h"

#include "WaitLimit.h"
#include <fluxwane/media_file.h>

using namespace orvelle::test;
namespace media = fluxwane::media;
using PlaybackState = KestrovaEnums::PlaybackState;

namespace {
// What a model emits, one line per signal with its argument; recorded in the core thread.
class ModelEvents : public QObject, public EventRecord {
public:
	// The direct connection records in the emitting thread at the moment of the signal, so lines
	// keep the order of emission and need no event loop.
	explicit ModelEvents(SoundPlayerModel *model) {
		auto on = [this, model](auto signal, auto text) {
			connect(
			    model, signal, this, [this, text](auto... args) { add(text(args...)); }, Qt::DirectConnection);
		};
		on(&SoundPlayerModel::paused, [] { return QString("paused"); });
		// qOverload<>() picks the open() without parameters; the model also has one that takes a
		// source, which makes the bare name ambiguous.
		on(qOverload<>(&SoundPlayerModel::open), [] { return QString("open"); });
		on(&SoundPlayerModel::playing, [] { return QString("playing"); });
		// A bool prints as 0 or 1, so a forced stop reads "stopped 1".
		on(&SoundPlayerModel::stopped, [](bool force) { return QString("stopped %1").arg(force); });
		on(&SoundPlayerModel::positionChanged, [](int position) { return QString("position %1").arg(position); });
		on(&SoundPlayerModel::durationChanged, [](int duration) { return QString("duration %1").arg(duration); });
		on(&SoundPlayerModel::videoAvailabilityChanged, [](bool video) { return QString("video %1").arg(video); });
		on(&SoundPlayerModel::errorChanged, [](const QString &error) { return "error " + error; });
		// Recorded by number: in the tables below 0 goes with playing, 1 with paused, 2 with
		// stopped and 3 with a failed play or pause.
		on(&SoundPlayerModel::playbackStateChanged,
		   [](PlaybackState state) { return QString("state %1").arg(int(state)); });
		on(&SoundPlayerModel::eofReached, [](const std::shared_ptr<kestrova::Player> &) { return QString("eof"); });
	}
};
} // namespace

class SoundPlayerModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	// Lives as long as the test object, so the files written once in initTestCase() serve every
	// test.
	QTemporaryDir mDir;
	// Shared with the model, which lets a test read the player's state after the model is gone.
	std::shared_ptr<kestrova::Player> mPlayer;
	std::shared_ptr<SoundPlayerModel> mModel;
	std::unique_ptr<ModelEvents> mEvents;

	// The fixture files: a, 1 s of WAV; b, 2 s of Matroska with video; broken, a text file.
	QString file(const QString &name) const {
		// An empty name stays empty and does not turn into a path in the directory; the step
		// "play" without a file relies on this.
		return name.isEmpty() ? QString() : mDir.filePath(name);
	}
	std::shared_ptr<SoundPlayerModel> newModel(const std::shared_ptr<kestrova::Player> &player) {
		return inCore<std::shared_ptr<SoundPlayerModel>>([&] {
			auto model = Utils::makeQObject_ptr<SoundPlayerModel>(player);
			// This shared_ptr points to the model as a listener but shares ownership with the
			// model itself, so holding it keeps the model alive.
			model->setSelf(std::shared_ptr<kestrova::PlayerListener>(model, model.get()));
			return model;
		});
	}
	std::shared_ptr<kestrova::Player> newPlayer() const {
		const auto core = mFixture->core();
		return inCore<std::shared_ptr<kestrova::Player>>([core] { return core->createLocalPlayer("", "", nullptr); });
	}
	void release(std::shared_ptr<SoundPlayerModel> &model) {
		runInCoreThread([&] {
			// Comes before the reset because a listener pointer from setSelf() that is still held
			// would keep the model from being destroyed.
			model->onRemoveListener();
			model.reset();
		});
		syncCoreThread();
	}

	// One step of a script: "play a", "restart a", "open a", "seek a 300", "pause", "stop 1",
	// "advance 300", "unplug".
	void run(const QString &step) {
		// value() gives an empty string for a missing word, so "pause" needs no argument. The
		// source is worked out for every step, even "stop 1", where it is simply not used.
		const QStringList words = step.split(' ');
		const QString op = words.value(0), source = file(words.value(1));
		// This step and "unplug" act on the simulation, not on the model, and return before the
		// part that runs in the core thread.
		if (op == "advance") {
			kestrova::sim::advance(words.value(1).toInt());
			return;
		}
		if (op == "unplug") { // the player's sound card goes; a microphone stays
			kestrova::sim::setAudioDevices({{"sim:mic", "Microphone", kestrova::AudioDevice::CapabilityRecord}});
			return;
		}
		// Model operations run in the core thread, where the signals are recorded too. "seek b.mkv
		// 1500" becomes seek() with the full path of b.mkv and 1500.
		runInCoreThread([&] {
			SoundPlayerModel &m = *mModel;
			if (op == "play")
				m.play(source, false);
			else if (op == "restart")
				m.play(source, true);
			else if (op == "open")
				m.open(source);
			else if (op == "seek")
				m.seek(source, words.value(2).toInt());
			else if (op == "pause")
				m.pause();
			else if (op == "stop")
				m.stop(words.value(1) == "1");
			else
				QFAIL(qPrintable("unknown step " + step));
		});
	}

private slots:
	void initTestCase() {
		// The lengths are in milliseconds and the last flag adds video, which the model later
		// reports as "duration 1000" and "video 0" for a.wav, "duration 2000" and "video 1" for
		// b.mkv.
		QVERIFY(media::write(file("a.wav").toStdString(), media::Container::Wav, {1000, {}, 0, false}));
		QVERIFY(media::write(file("b.mkv").toStdString(), media::Container::Matroska, {2000, {}, 0, true}));
		// The file exists and is named like a sound, so opening it fails because of its content.
		// Leaving the function closes it, which writes the text out before a test reads it.
		QFile broken(file("broken.wav"));
		QVERIFY(broken.open(QIODevice::WriteOnly));
		broken.write("not a sound");
	}
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		// Set before the player exists: playback then moves only by "advance" steps, and positions
		// such as 300 are exact.
		kestrova::sim::useManualClock();
		mPlayer = newPlayer();
		QVERIFY(mPlayer);
		mModel = newModel(mPlayer);
		mEvents = std::make_unique<ModelEvents>(mModel.get());
	}
	void cleanup() {
		// Null when the test released the model itself, as destructionClosesThePlayer() does. The
		// model goes before the recorder, so signals sent during its destruction still have a
		// receiver, and the fixture with the core goes last.
		if (mModel) release(mModel);
		mEvents.reset();
		mPlayer.reset();
		mFixture.reset();
	}

	// Each operation's signals, in order; %a, %b and %broken stand for the fixture paths.
	void reportsEachOperation_data() {
		QTest::addColumn<QStringList>("steps");
		QTest::addColumn<QStringList>("expected");
		QTest::addColumn<int>("position"); // where the player stands afterwards
		const QStringList openA{"duration 1000", "video 0", "open"}, openB{"duration 2000", "video 1", "open"};
		const QStringList played{"playing", "state 0"};
		QTest::newRow("open") << QStringList{"open a.wav"} << openA << 0;
		// Opening the same file again emits nothing, so the three opening lines appear once.
		QTest::newRow("open the open file again") << QStringList{"open a.wav", "open a.wav"} << openA << 0;
		QTest::newRow("play") << QStringList{"play a.wav", "advance 300"} << openA + played << 300;
		// 300 played, 500 paused and 100 played give 400: paused time does not count. Resuming
		// repeats neither duration nor open.
		QTest::newRow("play after pause resumes")
		    << QStringList{"play a.wav", "advance 300", "pause", "advance 500", "play a.wav", "advance 100"}
		    << openA + played + QStringList{"paused", "state 1"} + played << 400;
		// A restart reports "stopped 0" before "state 2", while the stop operation reports them
		// the other way round. The file is then opened anew and stands at 0.
		QTest::newRow("restart while playing")
		    << QStringList{"play a.wav", "advance 300", "restart a.wav"}
		    << openA + played + QStringList{"stopped 0", "state 2"} + openA + played << 0;
		// Changing files emits no stop of its own; the second file's opening lines follow
		// directly.
		QTest::newRow("another file closes the first")
		    << QStringList{"play a.wav", "advance 300", "open b.mkv"} << openA + played + openB << 0;
		QTest::newRow("seek opens first")
		    << QStringList{"seek b.mkv 500"} << openB + QStringList{"position 500"} << 500;
		QTest::newRow("seek on the open file")
		    << QStringList{"open b.mkv", "seek b.mkv 1500"} << openB + QStringList{"position 1500"} << 1500;
		QTest::newRow("stop with nothing open") << QStringList{"stop 1"} << QStringList{"state 2", "stopped 1"} << 0;
		QTest::newRow("stop playing") << QStringList{"play a.wav", "stop 0"}
		                              << openA + played + QStringList{"state 2", "stopped 0"} << 0;
		QTest::newRow("play without source") << QStringList{"play"} << QStringList{} << 0;
		QTest::newRow("play a broken file")
		    << QStringList{"play broken.wav"} << QStringList{"error Unable to open: `%broken`"} << 0;
		// Unlike a plain play, a restart reports a stop first, even though nothing was open.
		QTest::newRow("restart a broken file")
		    << QStringList{"restart broken.wav"}
		    << QStringList{"stopped 0", "state 2", "error Unable to open: `%broken`"} << 0;
		QTest::newRow("seek a broken file")
		    << QStringList{"seek broken.wav 10"} << QStringList{"error Unable to open: `%broken`"} << 0;
		// open() alone emits no signal when it fails; the error signal comes only with play and
		// seek.
		QTest::newRow("open a broken file") << QStringList{"open broken.wav"} << QStringList{} << 0;
		// Opening needs no sound card, so the file is reported as open and only starting it fails.
		QTest::newRow("play when the sound card is gone")
		    << QStringList{"unplug", "play a.wav"} << openA + QStringList{"error Unable to play %a", "state 3"} << 0;
		QTest::newRow("pause with nothing open")
		    << QStringList{"pause"} << QStringList{"error Unable to pause", "state 3"} << 0;
	}
	void reportsEachOperation() {
		QFETCH(QStringList, steps);
		QFETCH(QStringList, expected);
		QFETCH(int, position);
		const QString broken = file("broken.wav");
		for (const QString &step : steps) {
			const QString op = step.section(' ', 0, 0);
			// A warning must be announced before it is logged, so this comes ahead of run(). An
			// announced warning that never appears fails the test, which makes these lines checks
			// as well.
			if (step.contains("broken"))
				QTest::ignoreMessage(
				    QtWarningMsg,
				    qPrintable(QString("[SoundPlayerModel] Unable to open `%1` (status -1)").arg(broken)));
			// play and seek log a second warning naming themselves, so they need two announcements
			// where open needs one.
			if (step.contains("broken") && (op == "play" || op == "restart"))
				QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("[SoundPlayerModel] bool SoundPlayerModel::play("
				                                                      "QString, bool) Unable to open: `%1`")
				                                                  .arg(broken)));
			if (step.contains("broken") && op == "seek")
				QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("[SoundPlayerModel] void SoundPlayerModel::seek("
				                                                      "QString, int) Unable to open: `%1`")
				                                                  .arg(broken)));
			run(step);
		}
		// The temporary directory differs from run to run, so the tables hold marks that become
		// real paths only here.
		expected.replaceInStrings("%broken", file("broken.wav"));
		expected.replaceInStrings("%a", file("a.wav"));
		QCOMPARE(mEvents->take(), expected);
		QCOMPARE(inCore<int>([this] { return mModel->getPosition(); }), position);
	}

	void resultsOfPlay() {
		QVERIFY(!inCore<bool>([this] { return mModel->play(QString(), false); }));
		QVERIFY(inCore<bool>([this] { return mModel->play(file("a.wav"), false); }));
		// The file is already open from the line before, and opening it again still counts as
		// success.
		QVERIFY(inCore<bool>([this] { return mModel->open(file("a.wav")); }));
		// One announcement covers one message, and a failed play logs two: that of opening and its
		// own.
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to open"));
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to open"));
		QVERIFY(!inCore<bool>([this] { return mModel->play(file("broken.wav"), false); }));
	}

	// The end of the file is reported for the model's own player only, and stops nothing.
	void endOfFileOfItsOwnPlayer() {
		auto other = newModel(newPlayer());
		ModelEvents otherEvents(other.get());
		run("play a.wav");
		// Drops the signals of opening and playing, so only what the end of the file causes is
		// left to compare.
		mEvents->take();
		// Exactly the length of a.wav, so the clock lands on its end.
		kestrova::sim::advance(1000);
		QStringList seen; // take() empties: QTRY_COMPARE would read it twice
		QTRY_VERIFY_WITH_TIMEOUT(!(seen += mEvents->take()).isEmpty(), waitLimit(5000));
		QCOMPARE(seen, QStringList{"eof"});
		QCOMPARE(otherEvents.take(), QStringList{});
		runInCoreThread([&] { other->onEofReached(mPlayer); }); // another player's end
		QCOMPARE(otherEvents.take(), QStringList{});
		// The position stays at the end, 1000, and the player is not closed.
		QCOMPARE(inCore<int>([this] { return mModel->getPosition(); }), 1000);
		QVERIFY(inCore<bool>([this] { return mPlayer->getState() != kestrova::Player::State::Closed; }));
		// cleanup() knows only mModel, so a second model has to be released here, while the core
		// still runs.
		release(other);
	}

	void windowIdsNeedAPlayer() {
		// A made-up address: the test only checks that it is not null and that the player gets the
		// same value back.
		kestrova::sim::setVideoRendererFactory([] { return reinterpret_cast<void *>(0x10000); });
		auto without = newModel(nullptr);
		runInCoreThread([&] {
			QVERIFY(!without->createWindowId());
			without->setWindowId(reinterpret_cast<void *>(0x40)); // does nothing
			void *window = mModel->createWindowId();
			QVERIFY(window);
			mModel->setWindowId(window);
			QCOMPARE(mPlayer->getWindowId(), window);
		});
		release(without);
	}

	void destructionClosesThePlayer() {
		run("play a.wav");
		release(mModel);
		// mPlayer still owns the player, so its state can be read although the model is destroyed.
		QCOMPARE(inCore<int>([this] { return int(mPlayer->getState()); }), int(kestrova::Player::State::Closed));
	}
};

ORVELLE_TEST(SoundPlayerModelTest)
#include "SoundPlayerModelTest.moc"
