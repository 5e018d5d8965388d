/*
 * Drives the settings model's device choices, call media defaults, gains and microphone test
 * against simulated sound cards and a running core. Calls go in through inSettings() and
 * readSettings(), and results are checked in the model's signals, the core's configuration and the
 * simulator's list of live filters. The microphone test is a capture graph held by a reference
 * count: opening the call settings adds a reference, closing removes one, and a call suspends the
 * graph without touching the count. The simulator's state is global, so init() resets it before
 * the core starts, and cleanup() checks that no filter outlives the fixture. Reports from the core
 * arrive only once the fixture is pumped, so tests pump before they compare or attach a spy.
 */
#include "BusTestSupport.h"

#include "model/setting/SettingsModel.h"

#include <QTemporaryFile>
#include <cmath>
#include <fluxwane/sim.h>

using namespace orvelle::test;

namespace {
using ModelFn = std::function<void(SettingsModel &)>;

// Tests compare whole maps, so the model's entries must hold exactly these two keys.
QVariantMap device(const QString &id, const QString &name) {
	return {{"id", id}, {"display_name", name}};
}
const QVariantMap Mic = device("sim:mic", "Simulated microphone");
const QVariantMap Speaker = device("sim:speaker", "Simulated speaker");
const QVariantMap Headset = device("sim:headset", "Simulated headset");

// Needs the exact name, such as "reader1(sim:mic)", which includes the card the filter works on.
bool hasFilterOf(const std::string &name) {
	for (const auto &filter : fluxwane::sim::liveFilters())
		if (filter == name) return true;
	return false;
}
} // namespace

Q_DECLARE_METATYPE(ModelFn)

class SettingsModelDevicesTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	static std::shared_ptr<SettingsModel> model() {
		return SettingsModel::getInstance();
	}
	// Independent of the reference count: during a call this is false while references() stays
	// above zero.
	static bool graphRunning() {
		return readSettings<bool>([](SettingsModel &m) { return m.getCaptureGraphRunning(); });
	}
	static int references() {
		return readSettings<int>([](SettingsModel &m) { return m.getCaptureGraphRefCount(); });
	}
	// Opens the device form (once per count) as the UI does, and lets the core's next pass
	// deliver the sound-device reload that opening queues: its callback announces the device
	// lists, devices and gains once more, and would otherwise come under a later spy.
	void openCallSettings(int count = 1) {
		inSettings([count](SettingsModel &m) {
			for (int i = 0; i < count; ++i)
				m.accessCallSettings();
		});
		fixture().pump();
	}
	// Imitates the start or end of calls without making one, by emitting the core model's own
	// signal in the core thread.
	static void emitFromDriver(void (CoreModel::*signal)()) {
		runInCoreThread([signal] { emit(CoreModel::getInstance().get()->*signal)(); });
	}

private slots:
	void init() {
		// Cards, levels and filters of the previous test would otherwise carry over; this must
		// come before the core starts and reads the devices.
		fluxwane::sim::reset();
		// Audio is processed only when a test calls tick(), which keeps measured levels
		// repeatable.
		fluxwane::sim::setManualTicking(true);
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mFixture->pump(); // what the start announced
	}
	void cleanup() {
		// The fixture must be gone before the checks below, which look at what its shutdown left
		// behind.
		mFixture.reset();
		// The model's graph went with it.
		QCOMPARE(fluxwane::sim::liveFilters(), std::vector<std::string>());
		QCOMPARE(fluxwane::sim::untidyTeardowns(), 0);
	}

	void deviceLists() {
		// The headset both records and plays, so it is in every sound list; the microphone is
		// offered for capture only and the speaker for playback and ringing only.
		QCOMPARE(readSettings<QVariantList>([](SettingsModel &m) { return m.getCaptureDevices(); }),
		         QVariantList({Mic, Headset}));
		QCOMPARE(readSettings<QVariantList>([](SettingsModel &m) { return m.getPlaybackDevices(); }),
		         QVariantList({Speaker, Headset}));
		QCOMPARE(readSettings<QVariantList>([](SettingsModel &m) { return m.getRingerDevices(); }),
		         QVariantList({Speaker, Headset}));
		QCOMPARE(readSettings<QVariantMap>([](SettingsModel &m) { return m.getCaptureDevice(); }), Mic);
		QCOMPARE(readSettings<QVariantMap>([](SettingsModel &m) { return m.getPlaybackDevice(); }), Speaker);
		QCOMPARE(readSettings<QStringList>([](SettingsModel &m) { return m.getVideoDevices(); }),
		         QStringList{"sim:camera"});
	}

	void choosingDevices() {
		QSignalSpy changed(model().get(), &SettingsModel::captureDeviceChanged);
		QSignalSpy failed(model().get(), &SettingsModel::setCaptureDeviceFailed);
		QSignalSpy playback(model().get(), &SettingsModel::playbackDeviceChanged);
		inSettings([](SettingsModel &m) { m.setCaptureDevice(Headset); });
		QCOMPARE(changed.size(), 1);
		QCOMPARE(changed.first().first().toMap(), Headset);
		// The choice has to reach both the running core and the configuration.
		QCOMPARE(fixture().core()->getInputAudioDevice()->getId(), "sim:headset");
		QCOMPARE(fixture().config()->getString("sound", "capture_dev_id", ""), "sim:headset");

		// A device that is gone, or that cannot record: refused, nothing changes.
		inSettings([](SettingsModel &m) { m.setCaptureDevice(device("usb:gone", "Gone")); });
		// The speaker exists but cannot record, so it is refused just like the missing device.
		inSettings([](SettingsModel &m) { m.setCaptureDevice(Speaker); });
		QCOMPARE(changed.size(), 1);
		QCOMPARE(failed.size(), 2);
		// The failure signal names the refused device.
		QVERIFY(failed.first().first().toString().contains("usb:gone"));
		QCOMPARE(readSettings<QVariantMap>([](SettingsModel &m) { return m.getCaptureDevice(); }), Headset);

		// An unknown playback device is refused and the device in use announced again.
		const QVariantMap inUse = readSettings<QVariantMap>([](SettingsModel &m) { return m.getPlaybackDevice(); });
		// The microphone exists but cannot play. Unlike a refused capture device, which has a
		// failure signal of its own, this emits playbackDeviceChanged with the old device, so the
		// spy counts one although nothing changed.
		inSettings([](SettingsModel &m) { m.setPlaybackDevice(Mic); });
		QCOMPARE(playback.size(), 1);
		QCOMPARE(playback.first().first().toMap(), inUse);
		inSettings([](SettingsModel &m) { m.setPlaybackDevice(Headset); });
		QCOMPARE(playback.size(), 2);
		QCOMPARE(playback.last().first().toMap(), Headset);
		QCOMPARE(readSettings<QVariantMap>([](SettingsModel &m) { return m.getPlaybackDevice(); }), Headset);
	}

	void oneRingerAtATime() {
		inSettings([](SettingsModel &m) { m.setRingerDevice(Speaker); });
		QCOMPARE(readSettings<QVariantMap>([](SettingsModel &m) { return m.getRingerDevice(); }), Speaker);
		inSettings([](SettingsModel &m) { m.setRingerDevice(Headset); });
		QCOMPARE(readSettings<QVariantMap>([](SettingsModel &m) { return m.getRingerDevice(); }), Headset);
		// Counted on the core's own devices, since the model's getter returns one device and would
		// hide a second. Choosing the headset must have cleared the flag on the speaker.
		int ringing = 0;
		for (const auto &candidate : fixture().core()->getExtendedAudioDevices())
			ringing += candidate->getUseForRinging() ? 1 : 0;
		QCOMPARE(ringing, 1);

		QSignalSpy spy(model().get(), &SettingsModel::ringerDeviceChanged);
		const QVariantMap unknown = device("usb:none", "None");
		inSettings([unknown](SettingsModel &m) { m.setRingerDevice(unknown); });
		// The signal carries the map as requested, even though no such device exists.
		QCOMPARE(spy.first().first().toMap(), unknown);
		const QVariantMap none = readSettings<QVariantMap>([](SettingsModel &m) { return m.getRingerDevice(); });
		// The headset no longer rings either: the getter now returns an entry with an empty id and
		// a display name that is still filled, so a list has something to show.
		QCOMPARE(none.value("id").toString(), QString());
		QVERIFY(!none.value("display_name").toString().isEmpty());
	}

	void videoDevice() {
		QSignalSpy spy(model().get(), &SettingsModel::videoDeviceChanged);
		inSettings([](SettingsModel &m) { m.setVideoDevice("sim:camera"); });
		QCOMPARE(fixture().config()->getString("video", "device", ""), "sim:camera");
		// Read back empty: the key keeps the last camera, the announcement is made anyway.
		inSettings([](SettingsModel &m) { m.setVideoDevice("usb:gone"); });
		// The unknown camera is not written to the configuration, yet the signal reports an empty
		// name.
		QCOMPARE(fixture().config()->getString("video", "device", ""), "sim:camera");
		QCOMPARE(spy.size(), 2);
		QCOMPARE(spy.last().first().toString(), QString());
	}

	void ringtone() {
		QTemporaryFile file;
		// A temporary file has a name only once it is open, and the model accepts only a path that
		// exists.
		QVERIFY(file.open());
		QSignalSpy spy(model().get(), &SettingsModel::ringtoneChanged);
		inSettings([](SettingsModel &m) { m.setRingtone(""); });
		inSettings([](SettingsModel &m) { m.setRingtone("/nowhere/ring.wav"); });
		// Neither the empty path nor the missing file is announced.
		QCOMPARE(spy.size(), 0);
		const QString path = file.fileName();
		inSettings([path](SettingsModel &m) { m.setRingtone(path); });
		QCOMPARE(spy.size(), 1);
		QCOMPARE(readSettings<QString>([](SettingsModel &m) { return m.getRingtone(); }), path);
	}

	void callMediaDefaults() {
		QSignalSpy layout(model().get(), &SettingsModel::conferenceLayoutChanged);
		QSignalSpy encryption(model().get(), &SettingsModel::mediaEncryptionChanged);
		QSignalSpy endToEnd(model().get(), &SettingsModel::createEndToEndEncryptedMeetingsAndGroupCallsChanged);
		inSettings([](SettingsModel &m) {
			m.setDefaultConferenceLayout(kestrova::Conference::Layout::Grid);
			m.setDefaultConferenceLayout(kestrova::Conference::Layout::Grid);
			m.setDefaultMediaEncryption(kestrova::MediaEncryption::ZRTP);
			m.setMediaEncryptionMandatory(true);
			m.setCreateEndToEndEncryptedMeetingsAndGroupCalls(true);
		});
		QCOMPARE(layout.size(), 2); // announced on every call
		// The encryption is announced once for its single change; making it mandatory afterwards
		// adds no second signal.
		QCOMPARE(encryption.size(), 1);
		QCOMPARE(endToEnd.first().first().toBool(), true);
		QCOMPARE(
		    readSettings<kestrova::Conference::Layout>([](SettingsModel &m) { return m.getDefaultConferenceLayout(); }),
		    kestrova::Conference::Layout::Grid);
		QCOMPARE(
		    readSettings<kestrova::MediaEncryption>([](SettingsModel &m) { return m.getDefaultMediaEncryption(); }),
		    kestrova::MediaEncryption::ZRTP);
		QVERIFY(readSettings<bool>([](SettingsModel &m) { return m.getMediaEncryptionMandatory(); }));
		// This setting is kept in the configuration, so it is checked there and not only in its
		// signal.
		QVERIFY(fixture().config()->getBool("app", "create_e2e_encrypted_conferences", false));
	}

	// Microphone test -------------------------------------------------------------------------

	void openTwiceCloseOnce() {
		// Two openings share one graph and hold two references.
		openCallSettings(2);
		QVERIFY(graphRunning());
		QCOMPARE(references(), 2);
		QVERIFY(hasFilterOf("reader1(sim:mic)"));
		inSettings([](SettingsModel &m) { m.closeCallSettings(); });
		// The first close takes the count from 2 to 1 and must leave the graph running for the
		// other user.
		QVERIFY(graphRunning());
		QCOMPARE(references(), 1);
		inSettings([](SettingsModel &m) { m.closeCallSettings(); });
		QVERIFY(!graphRunning());
		QCOMPARE(references(), 0);
		// The last reference frees the filters at once, not at shutdown.
		QCOMPARE(fluxwane::sim::liveFilters(), std::vector<std::string>());
	}

	void pausedDuringCalls() {
		QSignalSpy running(model().get(), &SettingsModel::captureGraphRunningChanged);
		openCallSettings();
		QCOMPARE(running.size(), 1);
		// The call takes the filters down but keeps the reference, which is what tells the model
		// to rebuild when the call ends.
		emitFromDriver(&CoreModel::firstCallStarted);
		QVERIFY(!graphRunning());
		QCOMPARE(fluxwane::sim::liveFilters(), std::vector<std::string>());
		QCOMPARE(references(), 1);
		emitFromDriver(&CoreModel::lastCallEnded);
		QVERIFY(graphRunning());
		QCOMPARE(running.last().first().toBool(), true);

		// Closed during a call: nothing is built when it ends.
		emitFromDriver(&CoreModel::firstCallStarted);
		// The close takes the count from 1 to 0 while no graph exists, so lastCallEnded finds
		// nobody waiting for one.
		inSettings([](SettingsModel &m) { m.closeCallSettings(); });
		emitFromDriver(&CoreModel::lastCallEnded);
		QVERIFY(!graphRunning());
		QCOMPARE(fluxwane::sim::liveFilters(), std::vector<std::string>());
	}

	// Regression: an unbalanced close left a debt, and the next open built a graph its own
	// close never released.
	void unbalancedCloseLeavesItClosed() {
		MessageCapture messages;
		inSettings([](SettingsModel &m) { m.closeCallSettings(); });
		// The extra close is logged as critical and the count stays at 0, not -1. The opening
		// below then makes it 1, and one close brings it back to 0.
		QCOMPARE(messages.count(QtCriticalMsg, "Removing too much capture graph reference"), 1);
		QCOMPARE(references(), 0);
		openCallSettings();
		QVERIFY(graphRunning());
		inSettings([](SettingsModel &m) { m.closeCallSettings(); });
		QVERIFY(!graphRunning());
		QCOMPARE(fluxwane::sim::liveFilters(), std::vector<std::string>());
	}

	void stopAllAndDeviceChange() {
		// Two references, to show that a rebuild keeps the graph running and that
		// stopCaptureGraphs() drops both at once.
		openCallSettings(2);
		// A new capture device rebuilds the test on it.
		inSettings([](SettingsModel &m) { m.setCaptureDevice(Headset); });
		QVERIFY(graphRunning());
		// The old reader must be gone, not merely joined by a new one, or the test would hold two
		// cards.
		QVERIFY(!hasFilterOf("reader1(sim:mic)"));
		QVERIFY(hasFilterOf("reader2(sim:headset)"));
		inSettings([](SettingsModel &m) { m.stopCaptureGraphs(); });
		QCOMPARE(references(), 0);
		QVERIFY(!graphRunning());
	}

	void openingAnnouncesTheDevices() {
		const auto recorder = SignalRecorder::inThreadOf(model().get()); // the core's reports reach it there
		openCallSettings();
		const QStringList expected{"captureGraphRunningChanged", "captureDevicesChanged", "playbackDevicesChanged",
		                           "playbackDeviceChanged",      "ringerDevicesChanged",  "ringerDeviceChanged",
		                           "captureDeviceChanged",       "playbackGainChanged",   "captureGainChanged",
		                           "videoDevicesChanged"};
		// Then the reload that opening asked of the core announces the lists, devices and gains again.
		QCOMPARE(recorder->take(), expected + expected.mid(1));
		// Opening alone settles on a camera and stores it; no step here chose one.
		QCOMPARE(fixture().config()->getString("video", "device", ""), "sim:camera");

		// A device plugged in: the core reports the new list, the model announces it.
		kestrova::sim::setAudioDevices(
		    {{"sim:mic", "Simulated microphone", 1}, {"sim:speaker", "Simulated speaker", 2}, {"usb:1", "USB", 3}});
		// The simulator's new list reaches the model only after the core is told to reload and the
		// pump delivers its report.
		runInCoreThread([] { CoreModel::getInstance()->getCore()->reloadSoundDevices(); });
		fixture().pump();
		const QStringList updated = recorder->take();
		// The eight signals from captureDevicesChanged to captureGainChanged must come first and
		// in order, with videoDevicesChanged last; anything between them is left open.
		QCOMPARE(updated.mid(0, 8), expected.mid(1, 8));
		QCOMPARE(updated.last(), "videoDevicesChanged");
	}

	void openDuringACall() {
		// The account gives the core the address that the simulated peer calls.
		addAccount(fixture(), "sip:ann@example.org");
		const auto core = fixture().core();
		std::shared_ptr<kestrova::Call> call;
		runInCoreThread([&] {
			call = kestrova::sim::peer("sip:bob@remote.org")->call(core, "sip:ann@example.org");
			call->accept();
		});
		// Lets the core carry the accepted call forward, so the model knows of it before the
		// settings open.
		fixture().pump();
		openCallSettings();
		// The opening is counted although no graph may be built during the call; the count is what
		// gets it built later.
		QCOMPARE(references(), 1);
		QVERIFY(!graphRunning());
		QCOMPARE(fluxwane::sim::liveFilters(), std::vector<std::string>());
		runInCoreThread([&] { kestrova::sim::peer("sip:bob@remote.org")->hangUp(call); });
		fixture().pump();
		QVERIFY(graphRunning()); // built when the last call ended
	}

	void gainsFollowCalls() {
		// Stored before the call exists, because the test is whether a starting call picks it up.
		// The capture gain is left unstored on purpose.
		fixture().config()->setFloat("sound", "tovik7_playback_volume", 0.3f);
		addAccount(fixture(), "sip:ann@example.org");
		const auto core = fixture().core();
		std::shared_ptr<kestrova::Call> call;
		runInCoreThread([&] {
			call = kestrova::sim::peer("sip:bob@remote.org")->call(core, "sip:ann@example.org");
			call->accept();
		});
		fixture().pump();
		QCOMPARE(call->getState(), kestrova::Call::State::StreamsRunning);
		// The stored gain reached the call; the one never stored is the call's own.
		QCOMPARE(call->getSpeakerVolumeGain(), 0.3f);
		QCOMPARE(call->getMicrophoneVolumeGain(), 1.0f);
		// With no stored value the getter asks the running call, hence 1.0; without a call it
		// would return 0.0, as in gainsNeedAKeyOrTheTest.
		QCOMPARE(readSettings<float>([](SettingsModel &m) { return m.getCaptureGain(); }), 1.0f);

		// During a call a gain applies to it, and is stored.
		inSettings([](SettingsModel &m) { m.setCaptureGain(0.6f); });
		// Applied to the live call at once, not from the next call on.
		QCOMPARE(call->getMicrophoneVolumeGain(), 0.6f);
		QCOMPARE(fixture().config()->getFloat("sound", "tovik7_capture_volume", -1), 0.6f);

		// The level is what the call's microphone hears.
		fluxwane::sim::setCardLevel("sim:mic", -10);
		// There is no capture graph here, so the level can come only from the call; -10 dB gives
		// the same 0.5 as in microphoneLevel.
		QCOMPARE(readSettings<float>([](SettingsModel &m) { return m.getMicVolume(); }), 0.5f);
		// Ends the call and lets the core finish with it before cleanup() checks for leftover
		// filters.
		runInCoreThread([&] { call->terminate(); });
		fixture().pump();
	}

	// Gains ------------------------------------------------------------------------------------

	void gainsNeedAKeyOrTheTest() {
		QSignalSpy spy(model().get(), &SettingsModel::captureGainChanged);
		// With no stored key, no call and no microphone test, the gain has nowhere to go: it is
		// dropped without a signal and reads back as 0.0.
		inSettings([](SettingsModel &m) { m.setCaptureGain(0.8f); });
		QVERIFY(!fixture().config()->hasEntry("sound", "tovik7_capture_volume"));
		QCOMPARE(spy.size(), 0);
		QCOMPARE(readSettings<float>([](SettingsModel &m) { return m.getCaptureGain(); }), 0.0f);

		// While the test runs, the gain reaches its card and is stored.
		openCallSettings();
		// Opening announces the gains as well; without this the count below would include those
		// signals.
		spy.clear();
		inSettings([](SettingsModel &m) { m.setCaptureGain(0.4f); });
		QCOMPARE(fluxwane::sim::cardState("sim:mic")->captureGain, 0.4f);
		QCOMPARE(fixture().config()->getFloat("sound", "tovik7_capture_volume", -1), 0.4f);
		QCOMPARE(spy.size(), 1);
		// Values that are not finite are ignored entirely. Infinity is not clamped to 1.0 the way
		// 1.5 is.
		inSettings([](SettingsModel &m) { m.setCaptureGain(NAN); });
		inSettings([](SettingsModel &m) { m.setCaptureGain(INFINITY); });
		QCOMPARE(fixture().config()->getFloat("sound", "tovik7_capture_volume", -1), 0.4f);
		inSettings([](SettingsModel &m) { m.closeCallSettings(); });

		// A stored gain is given to the next test.
		openCallSettings();
		// The graph was closed and built anew, so 0.4 can only have come from the configuration.
		QCOMPARE(fluxwane::sim::cardState("sim:mic")->captureGain, 0.4f);
	}

	// A gain is clamped to 0..1 and always kept, but announced only if it differs enough from the
	// old one as read. From 0.25 to 0.2509 is a step of 0.0009, which is stored silently.
	void gainClampingAndThirdDecimal_data() {
		QTest::addColumn<float>("stored");
		QTest::addColumn<float>("requested");
		QTest::addColumn<float>("kept");
		QTest::addColumn<bool>("announced");
		QTest::newRow("above one") << 0.5f << 1.5f << 1.0f << true;
		QTest::newRow("below zero") << 0.5f << -0.2f << 0.0f << true;
		QTest::newRow("fourth decimal") << 0.25f << 0.2509f << 0.2509f << false;
		QTest::newRow("tenth") << 0.5f << 0.6f << 0.6f << true;
		QTest::newRow("same") << 0.7f << 0.7f << 0.7f << false;
		// The stored 1.7 already reads as 1.0, so asking for 1.0 changes nothing a listener could
		// see.
		QTest::newRow("stored out of range") << 1.7f << 1.0f << 1.0f << false;
	}
	void gainClampingAndThirdDecimal() {
		QFETCH(float, stored);
		QFETCH(float, requested);
		QFETCH(float, kept);
		QFETCH(bool, announced);
		// The key must exist beforehand: with no call and no microphone test, a gain without one
		// would be dropped.
		fixture().config()->setFloat("sound", "tovik7_playback_volume", stored);
		QSignalSpy spy(model().get(), &SettingsModel::playbackGainChanged);
		inSettings([requested](SettingsModel &m) { m.setPlaybackGain(requested); });
		QCOMPARE(readSettings<float>([](SettingsModel &m) { return m.getPlaybackGain(); }), kept);
		QCOMPARE(spy.size(), announced ? 1 : 0);
		// The signal carries the clamped value, so a request for 1.5 announces 1.0.
		if (announced) QCOMPARE(spy.first().first().toFloat(), kept);
	}

	void storedGainReadsClamped() {
		// Written straight to the configuration, past the setter's clamping, so the getter has to
		// clamp for itself.
		fixture().config()->setFloat("sound", "tovik7_capture_volume", -0.3f);
		QCOMPARE(readSettings<float>([](SettingsModel &m) { return m.getCaptureGain(); }), 0.0f);
	}

	// The level is a share from 0 to 1: -10 dB lies halfway, while the quiet and loud rows reach
	// the two ends.
	void microphoneLevel_data() {
		QTest::addColumn<float>("dB");
		QTest::addColumn<float>("level");
		QTest::newRow("quiet") << -25.0f << 0.0f;
		QTest::newRow("middle") << -10.0f << 0.5f;
		QTest::newRow("loud") << 3.0f << 1.0f;
	}
	void microphoneLevel() {
		QFETCH(float, dB);
		QFETCH(float, level);
		QCOMPARE(readSettings<float>([](SettingsModel &m) { return m.getMicVolume(); }), 0.0f); // no test, no call
		openCallSettings();
		fluxwane::sim::setCardLevel("sim:mic", dB);
		// Ticking is manual, so without this the graph would not yet have measured the new level.
		fluxwane::sim::tick();
		QSignalSpy spy(model().get(), &SettingsModel::micVolumeChanged);
		QCOMPARE(readSettings<float>([](SettingsModel &m) { return m.getMicVolume(); }), level);
		// Reading the level is itself what announces it: the spy is attached after the tick, and
		// the single read yields the single signal.
		QCOMPARE(spy.size(), 1);
	}

private:
	// Valid only between init() and cleanup(), as the pointer is null outside them.
	DriverFixture &fixture() {
		return *mFixture;
	}
};

ORVELLE_TEST(SettingsModelDevicesTest)
#include "SettingsModelDevicesTest.moc"
