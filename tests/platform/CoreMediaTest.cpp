/*
 * Checks which audio and video devices a core lists, chooses and falls back to, and which media
 * settings it stores, against the devices of kestrova::sim. QtTest runs init() before each test,
 * giving a reset simulation, no rc file and a fresh core with a listener. The cores from newCore()
 * share one rc path, so a test checks what is kept by syncing one core, or writing the file by
 * hand, and reading it through another. Device events are gathered as strings and compared after
 * iterate().
 */
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace {
using kestrova::AudioDevice;
constexpr int Record = AudioDevice::CapabilityRecord;
constexpr int Play = AudioDevice::CapabilityPlay;

class DeviceEvents : public kestrova::CoreListener {
public:
	void onAudioDevicesListUpdated(const std::shared_ptr<kestrova::Core> &) override {
		events << "list";
	}
	void onAudioDeviceChanged(const std::shared_ptr<kestrova::Core> &,
	                          const std::shared_ptr<AudioDevice> &device) override {
		// The callback may carry no device, so the pointer is tested before its id is read.
		events << "device " + QString::fromStdString(device ? device->getId() : "");
	}
	QStringList events;
};

using platform_test::ids;
} // namespace

class CoreMediaTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	std::shared_ptr<kestrova::Core> mCore;
	std::shared_ptr<DeviceEvents> mEvents;

	// Builds a new Config from the rc file on each call, so a later core sees what an earlier one
	// synced. The core is not started; the calls tested here work without that.
	std::shared_ptr<kestrova::Core> newCore() {
		return std::make_shared<kestrova::Core>(
		    kestrova::Config::newWithFactory(mDir.filePath("rc").toStdString(), ""));
	}

private slots:
	void init() {
		kestrova::sim::reset();
		// The folder lives as long as the test object, so settings synced by one test would
		// otherwise be read by the next.
		QFile::remove(mDir.filePath("rc"));
		mCore = newCore();
		mEvents = std::make_shared<DeviceEvents>();
		mCore->addListener(mEvents);
	}
	void cleanup() {
		mCore.reset();
	}

	void defaultDevices() {
		QCOMPARE(ids(mCore->getExtendedAudioDevices()), QStringList({"sim:mic", "sim:speaker", "sim:headset"}));
		QCOMPARE(mCore->getDefaultInputAudioDevice()->getId(), "sim:mic");
		QCOMPARE(mCore->getDefaultOutputAudioDevice()->getId(), "sim:speaker");
		QVERIFY(!mCore->getInputAudioDevice());
		QCOMPARE(mCore->getVideoDevice(), "sim:camera");
		QCOMPARE(mCore->getVideoDevicesList(), std::list<std::string>{"sim:camera"});
		// The same objects every time the core lists them.
		QCOMPARE(mCore->getExtendedAudioDevices().front(), mCore->getDefaultInputAudioDevice());
	}

	void choicesAreCheckedAndKept() {
		const auto devices = mCore->getExtendedAudioDevices();
		// The order is mic, speaker, headset: the second entry only plays, the last both plays and
		// records.
		const auto speaker = *std::next(devices.begin());
		const auto headset = devices.back();
		mCore->setInputAudioDevice(speaker); // cannot record: refused
		QVERIFY(!mCore->getInputAudioDevice());
		mCore->setInputAudioDevice(headset);
		// Choosing the same device twice must be reported once, and setting a default not at all,
		// so one event is expected for these calls.
		mCore->setInputAudioDevice(headset);
		mCore->setDefaultOutputAudioDevice(headset);
		mCore->iterate();
		QCOMPARE(mEvents->events, QStringList{"device sim:headset"});

		QCOMPARE(mCore->setVideoDevice("nowhere"), -1);
		QCOMPARE(mCore->getVideoDevice(), "");
		mCore->setRing("/tmp/ring.wav");
		mCore->setDefaultConferenceLayout(kestrova::Conference::Layout::Grid);
		mCore->setMediaEncryption(kestrova::MediaEncryption::ZRTP);
		mCore->setMediaEncryptionMandatory(true);
		// The second core reads the file and not this core's memory, so the changes must be
		// written before it is built.
		mCore->getConfig()->sync();

		// The defaults and the call-media choices are in the file; the device in use is not.
		auto again = newCore();
		QCOMPARE(again->getDefaultOutputAudioDevice()->getId(), "sim:headset");
		QVERIFY(!again->getInputAudioDevice());
		QCOMPARE(again->getRing(), "/tmp/ring.wav");
		QCOMPARE(again->getDefaultConferenceLayout(), kestrova::Conference::Layout::Grid);
		QCOMPARE(again->getMediaEncryption(), kestrova::MediaEncryption::ZRTP);
		QVERIFY(again->isMediaEncryptionMandatory());
	}

	// The encryption the user gave last in the file is the one used, by its number or its name.
	// Regression: of two lines the first was read, and a name read as none.
	void mediaEncryptionAsTheFileGivesIt_data() {
		QTest::addColumn<QByteArray>("lines");
		QTest::addColumn<int>("encryption");
		QTest::newRow("a number") << QByteArray("media_encryption=2\n") << int(kestrova::MediaEncryption::ZRTP);
		QTest::newRow("a number, given again")
		    << QByteArray("media_encryption=0\nmedia_encryption=1\n") << int(kestrova::MediaEncryption::SRTP);
		QTest::newRow("a name, given again")
		    << QByteArray("media_encryption=none\nmedia_encryption=srtp\n") << int(kestrova::MediaEncryption::SRTP);
		QTest::newRow("a name in capitals")
		    << QByteArray("media_encryption=DTLS\n") << int(kestrova::MediaEncryption::DTLS);
		QTest::newRow("a number out of range")
		    << QByteArray("media_encryption=7\n") << int(kestrova::MediaEncryption::None);
		QTest::newRow("a word it does not know")
		    << QByteArray("media_encryption=best\n") << int(kestrova::MediaEncryption::None);
	}
	// init() built mCore before the file existed, so the lines are checked through a fresh core.
	void mediaEncryptionAsTheFileGivesIt() {
		QFETCH(QByteArray, lines);
		QFETCH(int, encryption);
		QFile file(mDir.filePath("rc"));
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write("[sip]\n" + lines);
		// Closing flushes the buffered bytes; newCore() opens the path itself and could otherwise
		// read an incomplete file.
		file.close();
		QCOMPARE(int(newCore()->getMediaEncryption()), encryption);
	}

	void unpluggedDevicesFallBack() {
		const auto headset = mCore->getExtendedAudioDevices().back();
		mCore->setInputAudioDevice(headset);
		mCore->setDefaultInputAudioDevice(headset);
		kestrova::sim::setAudioDevices({{"sim:speaker", "Simulated speaker", Play}, {"usb:1", "USB", Record | Play}});
		kestrova::sim::setVideoDevices({});
		mCore->reloadVideoDevices();
		QCOMPARE(ids(mCore->getExtendedAudioDevices()), QStringList({"sim:speaker", "usb:1"}));
		QVERIFY(!mCore->getInputAudioDevice());
		// The speaker comes first in the new list but cannot record, so the default input falls to
		// usb:1.
		QCOMPARE(mCore->getDefaultInputAudioDevice()->getId(), "usb:1");
		QCOMPARE(mCore->getVideoDevice(), "");
	}
};

ORVELLE_TEST(CoreMediaTest)
#include "CoreMediaTest.moc"
