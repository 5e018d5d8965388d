/*
 * Runs the simulated players and recorders of kestrova on a manual clock, so positions and
 * durations are exact numbers and no test waits in real time. init() resets the simulator,
 * switches it to that clock and makes a new core; each test then creates its objects from mCore,
 * moves time with sim::advance() and compares return codes, states and times. advance() alone
 * reports nothing to listeners: the end of a file arrives in mCore->iterate(). Media files are
 * written to and read back from one temporary folder that the tests share.
 */
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cstdint>
#include <fluxwane/media_file.h>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace {
namespace media = fluxwane::media;
using kestrova::Player;
using kestrova::Recorder;
using Device = kestrova::sim::AudioDeviceSpec;
constexpr int Record = kestrova::AudioDevice::CapabilityRecord;
constexpr int Play = kestrova::AudioDevice::CapabilityPlay;

// Keeps who reported, not the player itself: the player holds its listener.
class EndOfFile : public kestrova::PlayerListener {
public:
	void onEofReached(const std::shared_ptr<Player> &player) override {
		// The raw pointer is kept only to compare identity, so it must not be followed once the
		// player may be gone.
		players.push_back(player.get());
	}
	std::vector<const Player *> players;
};
} // namespace

class CorePlayerTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	std::shared_ptr<kestrova::Core> mCore;

	std::string file(const QString &name) const {
		return mDir.filePath(name).toStdString();
	}
	std::string writeWav(const QString &name, long long lengthMs) const {
		const std::string path = file(name);
		// The last value marks a file with video: off here, on for the clip in
		// onlyWholeMediaFilesOpen().
		media::write(path, media::Container::Wav, {lengthMs, {}, 0, false});
		return path;
	}

private slots:
	void init() {
		kestrova::sim::reset();
		kestrova::sim::useManualClock();
		mCore = std::make_shared<kestrova::Core>();
	}
	void cleanup() {
		// Players and recorders are locals of the tests and are gone by now; the core is let go
		// before the simulator's state is reset.
		mCore.reset();
		kestrova::sim::reset();
	}

	// Which card a local player gets: an empty name is the default output; a name must be a
	// playback device.
	void playersPlayOnPlaybackDevices_data() {
		QTest::addColumn<QString>("card");
		QTest::addColumn<bool>("onlyMicrophone");
		QTest::addColumn<QString>("expected");
		QTest::newRow("default output") << "" << false << "sim:speaker";
		QTest::newRow("named headset") << "sim:headset" << false << "sim:headset";
		QTest::newRow("microphone cannot play") << "sim:mic" << false << "";
		QTest::newRow("unknown card") << "alsa:nothing" << false << "";
		QTest::newRow("no playback device at all") << "" << true << "";
	}
	void playersPlayOnPlaybackDevices() {
		QFETCH(QString, card);
		QFETCH(bool, onlyMicrophone);
		QFETCH(QString, expected);
		// The device list is replaced before the player is created, because the card is chosen at
		// creation. The other rows use the devices that sim::reset() leaves.
		if (onlyMicrophone) kestrova::sim::setAudioDevices({Device{"sim:mic", "Microphone", Record}});
		const auto player = mCore->createLocalPlayer(card.toStdString(), "", nullptr);
		// A refused card gives a null player, which becomes an empty string here and so matches
		// the rows that expect "".
		QCOMPARE(player ? QString::fromStdString(player->getCardId()) : QString(), expected);
	}

	void playbackFollowsTheSimulatedClock() {
		const auto player = mCore->createLocalPlayer("", "", nullptr);
		auto eof = std::make_shared<EndOfFile>();
		player->addListener(eof);
		QCOMPARE(player->start(), -1); // nothing open
		QCOMPARE(player->open(writeWav("one.wav", 1000)), 0);
		QCOMPARE(player->getState(), Player::State::Paused);
		QCOMPARE(player->getDuration(), 1000);
		// A second open() is refused and changes nothing: the later seek is still limited by the
		// 1000 ms of the first file, not by 500.
		QCOMPARE(player->open(writeWav("two.wav", 500)), -1); // already open

		QCOMPARE(player->start(), 0);
		kestrova::sim::advance(400);
		QCOMPARE(player->getCurrentPosition(), 400);
		QCOMPARE(player->pause(), 0);
		// Time that passes while paused does not count: the position stays at 400, not 900.
		kestrova::sim::advance(500);
		QCOMPARE(player->getCurrentPosition(), 400);
		QCOMPARE(player->seek(5000), 0); // kept within the file
		QCOMPARE(player->getCurrentPosition(), 1000);
		QCOMPARE(player->seek(900), 0);
		QCOMPARE(player->start(), 0);
		// From 900 this reaches 950, short of the end, so iterate() has nothing to report. The
		// next 200 ms would lead to 1150, and the position stops at 1000.
		kestrova::sim::advance(50);
		mCore->iterate();
		QVERIFY(eof->players.empty());
		kestrova::sim::advance(200);
		QVERIFY(eof->players.empty()); // reported in iterate() only
		mCore->iterate();
		QCOMPARE(eof->players.size(), size_t(1));
		QCOMPARE(eof->players.front(), player.get());
		// Reaching the end pauses the player and leaves the file open; only the close() below
		// brings it to Closed.
		QCOMPARE(player->getState(), Player::State::Paused);
		QCOMPARE(player->getCurrentPosition(), 1000);
		kestrova::sim::advance(100);
		mCore->iterate();
		QCOMPARE(eof->players.size(), size_t(1)); // once per end reached

		player->close();
		QCOMPARE(player->getState(), Player::State::Closed);
		QCOMPARE(player->getDuration(), 0);
		QCOMPARE(player->pause(), -1);
		QCOMPARE(player->seek(0), -1);
	}

	void onlyWholeMediaFilesOpen() {
		const auto player = mCore->createLocalPlayer("", "", nullptr);
		const std::string video = file("clip.mkv");
		media::write(video, media::Container::Matroska, {300, {}, 0, true});
		QCOMPARE(player->open(video), 0);
		QVERIFY(player->getIsVideoAvailable());
		QCOMPARE(player->getDuration(), 300);
		player->close();
		const std::string unfinished = file("unfinished.mka");
		media::writeUnfinished(unfinished, media::Container::Matroska);
		for (const std::string &path : {unfinished, file("missing.wav"), std::string()}) {
			// Each path must fail on the same player: a file cut short, one that does not exist
			// and an empty name.
			QCOMPARE(player->open(path), -1);
			// open() also returns -1 on a player that is already open, so this shows that no
			// failed attempt left it open and spoiled the next one.
			QCOMPARE(player->getState(), Player::State::Closed);
		}
	}

	void windowIdsNeedARenderer() {
		// Static, so the factory's lambda needs no capture and stays valid if it is called after
		// this test returns. Starting at 0x10000 in steps of 0x10, the handles are not null and
		// differ from each other.
		static std::atomic<std::uintptr_t> next{0x10000}; // distinct handles that point nowhere
		kestrova::sim::setVideoRendererFactory([] { return reinterpret_cast<void *>(next.fetch_add(0x10)); });
		const auto player = mCore->createLocalPlayer("", "", nullptr);
		void *first = player->createWindowId();
		void *second = player->createWindowId();
		QVERIFY(first && second && first != second);
		player->setWindowId(second);
		QCOMPARE(player->getWindowId(), second);
		// The factory is still installed here; without an available renderer no window is created
		// all the same.
		kestrova::sim::setVideoRendererAvailable(false);
		QVERIFY(!player->createWindowId());
	}

	void liveObjectsAreCounted() {
		// Counts are compared with those at the start, so objects alive elsewhere do not disturb
		// the result.
		const int players = kestrova::sim::livePlayers(), recorders = kestrova::sim::liveRecorders();
		{
			const auto player = mCore->createLocalPlayer("", "", nullptr);
			const auto recorder = mCore->createRecorder(mCore->createRecorderParams());
			QCOMPARE(kestrova::sim::livePlayers(), players + 1);
			QCOMPARE(kestrova::sim::liveRecorders(), recorders + 1);
			mCore->iterate(); // the core follows its players without keeping them
		}
		// The block's end dropped the test's own references. Had iterate() left the core holding
		// the player, the count would still be one higher.
		QCOMPARE(kestrova::sim::livePlayers(), players);
		QCOMPARE(kestrova::sim::liveRecorders(), recorders);
	}

	void recordersNeedACaptureDevice() {
		QVERIFY(!mCore->createRecorder(nullptr));
		QVERIFY(mCore->createRecorder(mCore->createRecorderParams()));
		// With a playback device alone, the same parameters that worked a line earlier give no
		// recorder.
		kestrova::sim::setAudioDevices({Device{"sim:speaker", "Speaker", Play}});
		QVERIFY(!mCore->createRecorder(mCore->createRecorderParams()));
	}

	// Recording runs on the simulated clock and ends as a file that reads back.
	void recordingsReadBackWithTheirRunningTime_data() {
		QTest::addColumn<int>("format");
		QTest::addColumn<QString>("videoCodec");
		QTest::addColumn<QString>("name");
		// The format travels as int, a type QTest columns take without a metatype declaration, and
		// is cast back in the test. An empty codec means a recording without video.
		QTest::newRow("matroska audio") << int(kestrova::MediaFileFormat::Matroska) << ""
		                                << "voice.mka";
		QTest::newRow("matroska with video") << int(kestrova::MediaFileFormat::Matroska) << "VP8"
		                                     << "call.mkv";
		QTest::newRow("wav") << int(kestrova::MediaFileFormat::Wav) << ""
		                     << "voice.wav";
	}
	void recordingsReadBackWithTheirRunningTime() {
		QFETCH(int, format);
		QFETCH(QString, videoCodec);
		QFETCH(QString, name);
		auto params = mCore->createRecorderParams();
		QCOMPARE(params->getFileFormat(), kestrova::MediaFileFormat::Matroska);
		params->setFileFormat(kestrova::MediaFileFormat(format));
		params->setVideoCodec(videoCodec.toStdString());
		const auto recorder = mCore->createRecorder(params);
		// Changing the parameters after creation must not reach the recorder; otherwise it would
		// work with Unknown instead of the row's format.
		params->setFileFormat(kestrova::MediaFileFormat::Unknown); // the recorder took a copy
		kestrova::sim::setCaptureSignal({0.4f, 440});

		QCOMPARE(recorder->start(), -1);
		// The folder "missing" is never created, so the file cannot be made, and the recorder
		// stays closed and usable for the next open().
		QCOMPARE(recorder->open(file("missing/" + name)), -1);
		QCOMPARE(recorder->getState(), Recorder::State::Closed);
		const std::string path = file(name);
		QCOMPARE(recorder->open(path), 0);
		QCOMPARE(recorder->open(path), -1); // already open
		QCOMPARE(recorder->getState(), Recorder::State::Paused);
		QVERIFY(QFile::exists(QString::fromStdString(path)));
		QVERIFY(!media::probe(path)); // not readable while recording

		// The signal is already set, but a paused recorder hears nothing; the level shows once it
		// runs.
		QCOMPARE(recorder->getCaptureVolume(), 0.f);
		QCOMPARE(recorder->start(), 0);
		QCOMPARE(recorder->getCaptureVolume(), 0.4f);
		kestrova::sim::advance(1200);
		QCOMPARE(recorder->pause(), 0);
		kestrova::sim::advance(500);
		QCOMPARE(recorder->getDuration(), 1200);
		QCOMPARE(recorder->start(), 0);
		kestrova::sim::advance(300);
		// Only running time counts: 1200 ms, then a pause of 500 that adds nothing, then 300,
		// which makes 1500. The 300 ms after close() add nothing either.
		QCOMPARE(recorder->getDuration(), 1500);
		recorder->close();
		kestrova::sim::advance(300);

		QCOMPARE(recorder->getState(), Recorder::State::Closed);
		QCOMPARE(recorder->getDuration(), 1500);
		QCOMPARE(recorder->getFile(), path);
		// Closing is what makes the file readable: the same probe failed while the recorder was
		// open.
		const auto info = media::probe(path);
		QVERIFY(info);
		QCOMPARE(info->durationMs, 1500LL);
		QCOMPARE(info->hasVideo, !videoCodec.isEmpty());
		QCOMPARE(info->container, media::containerFor(path));
	}
};

ORVELLE_TEST(CorePlayerTest)
#include "CorePlayerTest.moc"
