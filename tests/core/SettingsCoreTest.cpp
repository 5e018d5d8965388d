#include "../model/DriverFixture.h"

#include "core/setting/SettingsCore.h"
#include "model/setting/SettingsModel.h"
#include "tool/KestrovaEnums.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <kestrova/account.h>

using namespace orvelle::test;

namespace {
// A window with the toast functions of the program's windows, recording their calls: the passing
// toast, and the notice that lasts until the user closes it.
const QByteArray PopupWindow = R"(
import QtQuick
Window {
	property var popups: []
	function showInformationPopup(title, description, isSuccess) {
		popups.push({"title": title, "description": description, "success": isSuccess, "lasting": false})
	}
	function showLastingInformationPopup(title, description, isSuccess) {
		popups.push({"title": title, "description": description, "success": isSuccess, "lasting": true})
	}
})";

using Edit = std::function<void(SettingsCore &)>;

QVariantMap device(const QString &id, const QString &name) {
	return {{"id", id}, {"display_name", name}};
}
const QVariantMap Mic = device("sim:mic", "Simulated microphone");
const QVariantMap Headset = device("sim:headset", "Simulated headset");

// Every log file of that folder.
QString logText(const QString &folder) {
	QString text;
	const QDir dir(folder);
	for (const QString &name : dir.entryList({"orvelle*.log"}, QDir::Files, QDir::Name)) {
		QFile file(dir.filePath(name));
		if (file.open(QIODevice::ReadOnly)) text += QString::fromUtf8(file.readAll());
	}
	return text;
}

void logLine(const std::string &text) {
	kestrova::sim::writeLibraryLog("kestrova", kestrova::LogLevel::Message, text);
}

QByteArray wave() {
	QByteArray bytes("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
	bytes.append(QByteArray(28, '\0'));
	return bytes;
}
} // namespace

Q_DECLARE_METATYPE(Edit)

class SettingsCoreTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	QSharedPointer<SettingsCore> mSettings;
	QQmlEngine mEngine;
	std::unique_ptr<QQuickWindow> mWindow;

	DriverFixture &fixture() {
		return *mFixture;
	}
	SettingsCore &settings() {
		return *mSettings;
	}
	static std::shared_ptr<SettingsModel> model() {
		return SettingsModel::getInstance();
	}
	static void inSettings(const std::function<void(SettingsModel &)> &fn) {
		runInCoreThread([fn] { fn(*model()); });
	}
	// Starts the driver with that configuration, then the mirror as the start-up makes it.
	void start(const QByteArray &config = "[ui]\nrc_version=7\n") {
		fixture().writeConfig(config);
		startOverTheFile();
	}
	// The same over the configuration file as it is.
	void startOverTheFile() {
		fixture().start();
		fixture().pump();
		mSettings = inCore<QSharedPointer<SettingsCore>>([] { return SettingsCore::create(); });
		QCOMPARE(mSettings->thread(), QThread::currentThread());
	}
	// The program's next start, over what the last one saved.
	void restart() {
		mSettings.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		fixture().release();
		startOverTheFile();
	}
	// Round trips: what the mirror sent to the model ran, and what came back was applied.
	static void settle() {
		syncCoreThread();
		syncCoreThread();
	}
	QVariantList popups() const {
		return mWindow->property("popups").toList();
	}
	std::string configFile() const {
		QFile file(fixture().configPath());
		return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
	}
	const DriverFixture &fixture() const {
		return *mFixture;
	}

private slots:
	void initTestCase() {
		QQmlComponent component(&mEngine);
		component.setData(PopupWindow, QUrl("qrc:/tests/PopupWindow.qml"));
		mWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
		QVERIFY(mWindow);
	}
	void init() {
		mWindow->setProperty("popups", QVariantList());
		App::getInstance()->setLastActiveWindow(mWindow.get());
		mFixture = std::make_unique<DriverFixture>();
	}
	void cleanup() {
		App::getInstance()->setLastActiveWindow(nullptr);
		mSettings.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mFixture.reset();
	}

	void builtFromTheModel() {
		start("[ui]\nrc_version=7\nhide_fps=0\nauto_answer=1\nkeep_calls_window_in_background=1\nexit_on_close=1\n"
		      "theme_main_color=blue\n[app]\ndefault_domain=example.org\n");
		QVERIFY(settings().isSaved());
		QVERIFY(!settings().getHideFps());
		QVERIFY(settings().getAutoAnswerEnabled());
		QVERIFY(settings().getAutoAnswerActive());
		QVERIFY(settings().getKeepCallViewInBackground());
		QVERIFY(settings().getKeepCallViewInBackgroundInForce());
		QVERIFY(settings().getExitOnClose());
		QCOMPARE(settings().getThemeMainColor(), "blue");
		QCOMPARE(settings().getCaptureDevice(), Mic);
		QCOMPARE(settings().getCaptureDevices().size(), 2);
		QCOMPARE(settings().getVideoDevices(), QStringList{"sim:camera"});
		QCOMPARE(settings().getConferenceLayouts().size(), 2);
		QCOMPARE(settings().getMediaEncryptions().size(), 4);
		QCOMPARE(settings().getConferenceLayout().value("id").toInt(),
		         int(KestrovaEnums::ConferenceLayout::ActiveSpeaker));
		// No default account: the model's flag as it is.
		QVERIFY(!settings().showAccountDevices());
		QVERIFY(!settings().getDisableMeetingsFeature());

		SettingsCore copy(settings());
		QVERIFY(copy.getExitOnClose());
		QCOMPARE(copy.getCaptureDevice(), Mic);
		QVERIFY(copy.isSaved());
		QVERIFY(!copy.parent());
	}

	// Edits ---------------------------------------------------------------------------------

	void editsMarkUnsavedOnce_data() {
		QTest::addColumn<Edit>("edit");
		QTest::addColumn<Edit>("same");
		QTest::addColumn<QByteArray>("notify");
		QTest::newRow("flag") << Edit([](SettingsCore &s) { s.setHideFps(false); })
		                      << Edit([](SettingsCore &s) { s.setHideFps(s.getHideFps()); })
		                      << QByteArray(SIGNAL(hideFpsChanged()));
		QTest::newRow("text") << Edit([](SettingsCore &s) { s.setCallForwardToAddress("voicemail"); })
		                      << Edit([](SettingsCore &s) { s.setCallForwardToAddress(s.getCallForwardToAddress()); })
		                      << QByteArray(SIGNAL(callForwardToAddressChanged()));
		QTest::newRow("gain") << Edit([](SettingsCore &s) { s.setCaptureGain(0.3f); })
		                      << Edit([](SettingsCore &s) { s.setCaptureGain(s.getCaptureGain()); })
		                      << QByteArray(SIGNAL(captureGainChanged(float)));
		QTest::newRow("device, same id other name")
		    << Edit([](SettingsCore &s) { s.setCaptureDevice(Headset); }) << Edit([](SettingsCore &s) {
			       s.setCaptureDevice(device(s.getCaptureDevice().value("id").toString(), "Renamed"));
		       })
		    << QByteArray(SIGNAL(captureDeviceChanged(QVariantMap)));
		QTest::newRow("layout by id") << Edit([](SettingsCore &s) {
			s.setConferenceLayout(KestrovaEnums::toVariant(KestrovaEnums::ConferenceLayout::Grid));
		}) << Edit([](SettingsCore &s) { s.setConferenceLayout(s.getConferenceLayout()); })
		                              << QByteArray(SIGNAL(conferenceLayoutChanged()));
		QTest::newRow("download folder") << Edit([](SettingsCore &s) { s.setDownloadFolder("/data/in"); })
		                                 << Edit([](SettingsCore &s) { s.setDownloadFolder(s.getDownloadFolder()); })
		                                 << QByteArray(SIGNAL(downloadFolderChanged()));
		QTest::newRow("ringtone") << Edit([](SettingsCore &s) { s.setRingtone("/missing/bell.wav"); })
		                          << Edit([](SettingsCore &s) { s.setRingtone(s.getRingtonePath()); })
		                          << QByteArray(SIGNAL(ringtoneChanged()));
	}
	void editsMarkUnsavedOnce() {
		QFETCH(Edit, edit);
		QFETCH(Edit, same);
		QFETCH(QByteArray, notify);
		// A folder of its own, so the mirror shows the folder it holds (not the default).
		start("[ui]\nrc_version=7\ndownload_folder=/data/start/\n");
		QSignalSpy saved(mSettings.get(), &SettingsCore::isSavedChanged);
		QSignalSpy changed(mSettings.get(), notify.constData());
		same(settings());
		QCOMPARE(changed.size(), 0);
		QCOMPARE(saved.size(), 0);
		edit(settings());
		// The edit itself marks the mirror unsaved (the user's change could be lost otherwise).
		QCOMPARE(saved.size(), 1);
		QCOMPARE(saved.first().first().toBool(), false);
		QVERIFY(!settings().isSaved());
		settings().setVfsEnabled(!settings().getVfsEnabled()); // a second edit in the run
		same(settings());
		QCOMPARE(changed.size(), 1);
		QCOMPARE(saved.size(), 1);
		QVERIFY(!settings().isSaved());
	}

	void editedValuesDerived() {
		start();
		QCOMPARE(settings().getDownloadFolder(), Paths::getDownloadDirPath()); // none set
		settings().setDownloadFolder("/data/in");
		QCOMPARE(settings().getDownloadFolder(), "/data/in/");
		QSignalSpy folder(mSettings.get(), &SettingsCore::downloadFolderChanged);
		settings().setDownloadFolder("/data/in"); // compared before the slash is added
		QCOMPARE(folder.size(), 1);

		settings().setRingtone("/missing/bell.wav");
		QCOMPARE(settings().getRingtoneFileName(), "bell.wav");
		QCOMPARE(settings().getRingtoneFolderUrl(), QUrl::fromLocalFile("/missing"));

		settings().setVideoDevice("usb:none");
		QCOMPARE(settings().getVideoDeviceIndex(), -1);
		settings().setVideoDevice("sim:camera");
		QCOMPARE(settings().getVideoDeviceIndex(), 0);
	}

	void autoStartIsAnnouncedBySave() {
		start();
		QSignalSpy announced(mSettings.get(), &SettingsCore::autoStartChanged);
		settings().setAutoStart(true);
		QVERIFY(!settings().isSaved());
		QCOMPARE(announced.size(), 0);
		settings().save();
		settle();
		// Once by save, once more by the model's announcement (the mirror held the value already).
		QCOMPARE(announced.size(), 2);
		QVERIFY(settings().isSaved());
		QVERIFY(readSettings<bool>([](SettingsModel &m) { return m.getAutoStart(); }));
	}

	// Save and undo ------------------------------------------------------------------------------

	void saveWritesEverythingAndSyncs() {
		start("[ui]\nrc_version=7\n[sound]\ntovik7_playback_volume=1\n");
		settings().setHideFps(false);
		settings().setCallForwardToAddress("voicemail");
		settings().setCaptureDevice(Headset);
		settings().setPlaybackGain(0.25f);
		settings().setMediaEncryption(KestrovaEnums::toVariant(KestrovaEnums::MediaEncryption::Zrtp));
		settings().setLogsEnabled(false);
		settings().setCrashReporterEnabled(true);
		QSignalSpy saved(mSettings.get(), &SettingsCore::isSavedChanged);
		QSignalSpy finished(mSettings.get(), &SettingsCore::saveFinished);
		settings().save();
		settle();
		QCOMPARE(saved.size(), 1);
		QVERIFY(settings().isSaved());
		QCOMPARE(finished.size(), 1);
		QCOMPARE(finished.first().value(0).toBool(), true);
		QCOMPARE(popups().size(), 0);

		const std::string file = configFile();
		QVERIFY(file.find("hide_fps=0") != std::string::npos);
		QVERIFY(file.find("call_forward_to_address=voicemail") != std::string::npos);
		QVERIFY(file.find("capture_dev_id=sim:headset") != std::string::npos);
		QVERIFY(file.find("media_encryption=2") != std::string::npos);
		QVERIFY(file.find("tovik7_playback_volume=0.25") != std::string::npos);
		// The crash reporter keeps its own setting: it does not follow the logs switch.
		QVERIFY(readSettings<bool>([](SettingsModel &m) { return m.getCrashReporterEnabled(); }));
		QVERIFY(!readSettings<bool>([](SettingsModel &m) { return m.getLogsEnabled(); }));
		QVERIFY(settings().getCrashReporterEnabled());

		// Saving again with nothing changed still writes and syncs, but announces nothing; its
		// outcome is still reported (the "Saved" toast follows it).
		settings().save();
		settle();
		QCOMPARE(saved.size(), 1);
		QCOMPARE(finished.size(), 2);
	}

	// Regression: a save writes every setting back, the logs switch among them, which read Off
	// on a fresh profile: the first save of any page stopped the log files, and a start turned
	// them on again whatever the user had chosen.
	void aSaveLeavesTheLogsAsTheSwitchShows() {
		const QString folder = fixture().path("logs");
		start("[ui]\nrc_version=7\nlogs_folder=" + folder.toUtf8() + "\n");
		QVERIFY(settings().getLogsEnabled()); // a fresh profile collects, and the switch says so
		settings().setHideFps(!settings().getHideFps());
		settings().save();
		settle();
		QVERIFY(settings().isSaved());
		logLine("after a save");
		QVERIFY(logText(folder).contains("after a save"));
		QVERIFY(settings().getLogsEnabled());

		settings().setLogsEnabled(false);
		settings().save();
		settle();
		logLine("switched off");
		QVERIFY(!logText(folder).contains("switched off"));

		// Off lasts: the next start writes no line, and the switch reads Off.
		const QString before = logText(folder);
		restart();
		logLine("after the restart");
		QCOMPARE(logText(folder), before);
		QVERIFY(!settings().getLogsEnabled());
		settings().setHideFps(!settings().getHideFps());
		settings().save();
		settle();
		logLine("saved while off");
		QCOMPARE(logText(folder), before);

		settings().setLogsEnabled(true);
		settings().save();
		settle();
		logLine("on again");
		QVERIFY(logText(folder).contains("on again"));
		restart();
		QVERIFY(settings().getLogsEnabled());
		logLine("on after the restart");
		QVERIFY(logText(folder).contains("on after the restart"));
	}

	// The settings not kept are said until the user closes the notice, as every notice about what
	// the user keeps. Regression: it was a toast gone after a few seconds.
	void failedSyncShowsThePopup() {
		start();
		settings().setHideFps(false);
		fixture().config()->simulateSyncFailure(true);
		QSignalSpy finished(mSettings.get(), &SettingsCore::saveFinished);
		settings().save();
		settle();
		QVERIFY(!settings().isSaved());
		QCOMPARE(finished.size(), 1);
		QCOMPARE(finished.first().value(0).toBool(), false);
		QTRY_COMPARE_WITH_TIMEOUT(popups().size(), 1, waitLimit(5000));
		const QVariantMap popup = popups().first().toMap();
		QCOMPARE(popup.value("lasting").toBool(), true);
		QCOMPARE(popup.value("success").toBool(), false);
		QCOMPARE(popup.value("description").toString(),
		         "Could not save settings. Check the storage location and try again.");
		// The values reached the model all the same.
		QVERIFY(!readSettings<bool>([](SettingsModel &m) { return m.getHideFps(); }));
		fixture().config()->simulateSyncFailure(false);
	}

	// Regression: without a ring of its own the core had none, an unreadable path that refused
	// every save of every page.
	void freshProfileSavesWithTheShippedRing() {
		start();
		const QFileInfo ring(settings().getRingtonePath());
		QVERIFY2(ring.isFile() && ring.isReadable(), qPrintable(ring.filePath()));
		QCOMPARE(ring.fileName(), "ring.wav");
		settings().setHideFps(true);
		settings().save();
		settle();
		QVERIFY(settings().isSaved());
		QCOMPARE(popups().size(), 0);
	}

	void unreadableRingtoneBlocksTheSave_data() {
		QTest::addColumn<QString>("ringtone");
		QTest::newRow("missing") << "/missing/bell.wav";
		QTest::newRow("a folder") << QDir::tempPath();
	}
	void unreadableRingtoneBlocksTheSave() {
		QFETCH(QString, ringtone);
		start();
		settings().setRingtone(ringtone);
		settings().setHideFps(false);
		const size_t writes = fixture().config()->getWriteCount();
		QSignalSpy finished(mSettings.get(), &SettingsCore::saveFinished);
		settings().save();
		settle();
		QVERIFY(!settings().isSaved());
		QCOMPARE(finished.size(), 1);
		QCOMPARE(finished.first().value(0).toBool(), false);
		QCOMPARE(fixture().config()->getWriteCount(), writes);
		QVERIFY(readSettings<bool>([](SettingsModel &m) { return m.getHideFps(); }));
		QCOMPARE(popups().size(), 1);
		QCOMPARE(popups().first().toMap().value("description").toString(),
		         "The selected ringtone is unavailable. Choose another audio file before saving.");
	}

	void undoRestoresTheModelsValues() {
		start();
		settings().setHideFps(false);
		settings().setCaptureDevice(Headset);
		settings().setRingerDevice(Mic);
		settings().setIpv6Enabled(true);
		SignalRecorder recorder(mSettings.get());
		settings().undo();
		settle();
		QVERIFY(settings().getHideFps());
		QCOMPARE(settings().getCaptureDevice(), Mic);
		QCOMPARE(settings().getRingerDevice().value("id").toString(), QString()); // none rang
		QVERIFY(!settings().getIpv6Enabled());
		const QStringList emitted = recorder.take();
		for (const char *notify :
		     {"hideFpsChanged", "captureDeviceChanged", "ringerDeviceChanged", "ipv6EnabledChanged"})
			QCOMPARE(emitted.count(notify), 1);
		QVERIFY(!emitted.contains("isSavedChanged")); // it was unsaved already and stays so
		QVERIFY(!settings().isSaved());
		QCOMPARE(fixture().config()->getInt("ui", "hide_fps", -1), -1); // nothing was written
	}

	void reloadTakesTheModelsValues() {
		start();
		inSettings([](SettingsModel &m) { m.setVfsEnabled(true); }); // the mirror follows this one…
		settle();
		QVERIFY(settings().getVfsEnabled());
		settings().setIsSaved(true);
		// …not a value written behind its back, until it reloads.
		fixture().config()->setInt("ui", "hide_fps", 0);
		QVERIFY(settings().getHideFps());
		runInCoreThread([this] { mSettings->reloadSettings(); }); // as the application does
		settle();
		QVERIFY(!settings().getHideFps());
		QVERIFY(!settings().isSaved());
	}

	// Live requests --------------------------------------------------------------------------------

	void liveCaptureDevice() {
		start();
		QSignalSpy changed(mSettings.get(), &SettingsCore::captureDeviceChanged);
		QSignalSpy saved(mSettings.get(), &SettingsCore::isSavedChanged);
		emit settings().lSetCaptureDevice(Headset);
		settle();
		QCOMPARE(changed.size(), 1);
		QCOMPARE(changed.first().first().toMap(), Headset);
		QCOMPARE(saved.size(), 0);
		QCOMPARE(fixture().core()->getInputAudioDevice()->getId(), "sim:headset");
		QCOMPARE(popups().size(), 0);
	}

	void liveCaptureDeviceRefused() {
		start();
		QSignalSpy changed(mSettings.get(), &SettingsCore::captureDeviceChanged);
		QSignalSpy saved(mSettings.get(), &SettingsCore::isSavedChanged);
		emit settings().lSetCaptureDevice(device("usb:gone", "Gone"));
		settle();
		// Applied again, the same id though it is: the form shows the device in use.
		QCOMPARE(changed.size(), 1);
		QCOMPARE(settings().getCaptureDevice(), Mic);
		QCOMPARE(saved.size(), 0);
		QCOMPARE(popups().size(), 1);
		const QVariantMap popup = popups().first().toMap();
		QCOMPARE(popup.value("title").toString(), "Error");
		QVERIFY(popup.value("description").toString().contains("usb:gone"));
		QCOMPARE(popup.value("success").toBool(), false);
	}

	// Regression: a device the core cannot match left the chooser (and a later save) on a speaker
	// the core was not using.
	void livePlaybackDeviceRefused() {
		start();
		const QVariantMap inUse = settings().getPlaybackDevice();
		QVERIFY(!inUse.value("id").toString().isEmpty());
		const QVariantMap gone = device("usb:gone", "Gone");
		settings().setPlaybackDevice(gone); // the chooser writes the draft first
		emit settings().lSetPlaybackDevice(gone);
		settle();
		QCOMPARE(settings().getPlaybackDevice(), inUse);
		QCOMPARE(popups().size(), 0);
	}

	void liveLayoutGetsTheGrid_data() {
		QTest::addColumn<QVariantMap>("layout");
		QTest::newRow("audio only") << QVariantMap{{"id", int(KestrovaEnums::ConferenceLayout::AudioOnly)}};
		QTest::newRow("no id") << QVariantMap{};
	}
	void liveLayoutGetsTheGrid() {
		QFETCH(QVariantMap, layout);
		start();
		emit settings().lSetConferenceLayout(layout);
		settle();
		QCOMPARE(fixture().core()->getDefaultConferenceLayout(), kestrova::Conference::Layout::Grid);
		QCOMPARE(settings().getConferenceLayout().value("id").toInt(), int(KestrovaEnums::ConferenceLayout::Grid));
		QVERIFY(settings().isSaved());
	}

	// Regression: the answer to a live gain request left a flag that hid the next edit of a
	// device, gain, camera or layout from isSaved, so leaving the settings lost that edit.
	void editAfterLiveRequestIsNotLost() {
		start("[ui]\nrc_version=7\n[sound]\ntovik7_capture_volume=0.5\n");
		emit settings().lSetCaptureGain(0.8f);
		settle();
		QCOMPARE(settings().getCaptureGain(), 0.8f);
		QVERIFY(settings().isSaved());
		// A live device request whose answer changes nothing leaves nothing behind either.
		emit settings().lSetCaptureDevice(Mic);
		settle();

		QSignalSpy saved(mSettings.get(), &SettingsCore::isSavedChanged);
		settings().setCaptureDevice(Headset);
		QCOMPARE(saved.size(), 1);
		QVERIFY(!settings().isSaved());
		settings().save();
		settle();
		QCOMPARE(fixture().core()->getDefaultInputAudioDevice()->getId(), "sim:headset");
	}

	// Direct values and model announcements ----------------------------------------------------

	void directPropertyCycle() {
		start();
		QSignalSpy notify(mSettings.get(), &SettingsCore::disableChatFeatureChanged);
		QSignalSpy saved(mSettings.get(), &SettingsCore::isSavedChanged);
		const size_t writes = fixture().config()->getWriteCount();
		QVERIFY(mSettings->setProperty("disableChatFeature", false)); // as stored: nothing happens
		settle();
		QCOMPARE(fixture().config()->getWriteCount(), writes);
		QCOMPARE(notify.size(), 0);

		QVERIFY(mSettings->setProperty("disableChatFeature", true));
		QVERIFY(!settings().getDisableChatFeature()); // until the model has it
		settle();
		QVERIFY(fixture().config()->getBool("ui", "disable_chat_feature", false));
		QVERIFY(settings().getDisableChatFeature());
		QCOMPARE(notify.size(), 1);
		QCOMPARE(saved.size(), 0);
	}

	void doNotDisturbOrder() {
		start();
		QVERIFY(settings().getCallToneIndicationsEnabled());
		SignalRecorder recorder(mSettings.get());
		QVERIFY(mSettings->setProperty("dnd", true));
		settle();
		QVERIFY(settings().dndEnabled());
		QVERIFY(!settings().getCallToneIndicationsEnabled());
		const QStringList emitted = recorder.take();
		QCOMPARE(emitted.filter(QRegularExpression("^(callToneIndicationsEnabledChanged|dndChanged)$")),
		         QStringList({"callToneIndicationsEnabledChanged", "dndChanged"}));
	}

	void modelAnnouncements() {
		start("[ui]\nrc_version=7\nlogs_enabled=1\n");
		SignalRecorder recorder(mSettings.get());
		// A logs switch no longer drags the crash reporter along.
		inSettings([](SettingsModel &m) { m.setLogsEnabled(false); });
		settle();
		QVERIFY(!settings().getLogsEnabled());
		QVERIFY(settings().getCrashReporterEnabled());
		QCOMPARE(recorder.take(), QStringList({"logsEnabledChanged", "isSavedChanged"}));
		inSettings([](SettingsModel &m) { m.setCrashReporterEnabled(false); });
		settle();
		QVERIFY(!settings().getCrashReporterEnabled());

		// Announced with a value already shown: compared rows stay quiet, overwrites notify.
		inSettings([](SettingsModel &m) { m.notifyConfigReady(); });
		settle();
		const QStringList again = recorder.take();
		QVERIFY(!again.contains("hideFpsChanged"));
		QVERIFY(!again.contains("exitOnCloseChanged"));
		QCOMPARE(again.count("shortcutsChanged"), 1);
		QCOMPARE(again.count("shortcutCountChanged"), 1);
		QCOMPARE(again.count("downloadFolderChanged"), 1);
		QCOMPARE(again.count("autoStartChanged"), 1);

		// The microphone test and its level.
		settings().accessCallSettings();
		QSignalSpy level(mSettings.get(), &SettingsCore::micVolumeChanged);
		settings().updateMicVolume();
		settle();
		QVERIFY(settings().getCaptureGraphRunning());
		QCOMPARE(level.size(), 1);
		settings().closeCallSettings();
		settle();
		QVERIFY(!settings().getCaptureGraphRunning());
	}

	void logUploadOutcome() {
		start("[ui]\nrc_version=7\nlogs_enabled=1\nlogs_folder=" + fixture().path("logs").toUtf8() + "\n");
		QSignalSpy terminated(mSettings.get(), &SettingsCore::logsUploadTerminated);
		settings().sendLogs(); // nowhere to send them
		settle();
		fixture().pump();
		QCoreApplication::processEvents();
		QCOMPARE(terminated.size(), 1);
		QCOMPARE(terminated.first().at(0).toBool(), false);
		QVERIFY(!terminated.first().at(1).toString().isEmpty());

		kestrova::sim::writeLibraryLog("kestrova", kestrova::LogLevel::Message, "a line for the collection");
		kestrova::sim::setLogUploadServer("https://logs.test/upload", "https://logs.test/view/7");
		inSettings([](SettingsModel &m) { m.setLogsUploadUrl("https://logs.test/upload"); });
		settings().sendLogs();
		settle();
		fixture().pump();
		QCoreApplication::processEvents();
		QCOMPARE(terminated.size(), 2);
		QCOMPARE(terminated.last().at(0).toBool(), true);
		QCOMPARE(terminated.last().at(1).toString(), "https://logs.test/view/7");
	}

	void defaultAccount_data() {
		QTest::addColumn<QString>("defaultDomain");
		QTest::addColumn<QString>("account"); // empty: none
		QTest::addColumn<bool>("withMeetings");
		QTest::addColumn<bool>("show");
		QTest::addColumn<bool>("meetingsDisabled");
		QTest::newRow("same domain") << "example.org"
		                             << "sip:me@example.org" << true << true << false;
		QTest::newRow("other case") << "example.org"
		                            << "sip:me@Example.ORG" << true << true << false;
		QTest::newRow("other domain") << "example.org"
		                              << "sip:me@other.org" << true << false << false;
		QTest::newRow("no meetings server") << "example.org"
		                                    << "sip:me@example.org" << false << true << true;
		QTest::newRow("none, a default domain") << "example.org"
		                                        << "" << false << false << true;
		QTest::newRow("none, no default domain") << ""
		                                         << "" << false << true << true;
	}
	void defaultAccount() {
		QFETCH(QString, defaultDomain);
		QFETCH(QString, account);
		QFETCH(bool, withMeetings);
		QFETCH(bool, show);
		QFETCH(bool, meetingsDisabled);
		start("[ui]\nrc_version=7\n[app]\ndefault_domain=" + defaultDomain.toUtf8() + "\n");
		const auto core = fixture().core();
		runInCoreThread([&] {
			std::shared_ptr<kestrova::Account> created;
			if (!account.isEmpty()) {
				auto params = core->createAccountParams();
				params->setIdentityAddress(kestrova::Factory::get()->createAddress(account.toStdString()));
				if (withMeetings)
					params->setAudioVideoConferenceFactoryAddress(
					    kestrova::Factory::get()->createAddress("sip:meet@example.org"));
				created = core->createAccount(params);
				core->addAccount(created);
			} else {
				// A change to no account: one first, then none.
				created = core->createAccount(core->createAccountParams());
				core->addAccount(created);
				core->setDefaultAccount(created);
				core->iterate();
				created.reset();
			}
			core->setDefaultAccount(created);
		});
		fixture().pump();
		QCoreApplication::processEvents();
		QCOMPARE(settings().showAccountDevices(), show);
		QCOMPARE(settings().getDisableMeetingsFeature(), meetingsDisabled);
		QVERIFY(settings().isSaved());
	}

	// The rule "no meetings server, no meetings" where the values are read from the model, not only
	// on a change of default account: building the mirror, undo, and the reload once an account is
	// added. The mirror is given the other answer first, so each road has to bring its own.
	void meetingsNeedAServerWhereverTheValuesAreRead_data() {
		QTest::addColumn<QString>("road");
		QTest::addColumn<bool>("withMeetings");
		for (const char *road : {"construction", "undo", "reload"}) {
			QTest::newRow(qPrintable(QString("%1, no meetings server").arg(road))) << road << false;
			QTest::newRow(qPrintable(QString("%1, a meetings server").arg(road))) << road << true;
		}
	}
	void meetingsNeedAServerWhereverTheValuesAreRead() {
		QFETCH(QString, road);
		QFETCH(bool, withMeetings);
		fixture().writeConfig("[ui]\nrc_version=7\n");
		fixture().start();
		fixture().pump();
		const auto core = fixture().core();
		runInCoreThread([&] {
			auto params = core->createAccountParams();
			params->setIdentityAddress(kestrova::Factory::get()->createAddress("sip:me@example.org"));
			if (withMeetings)
				params->setAudioVideoConferenceFactoryAddress(
				    kestrova::Factory::get()->createAddress("sip:meet@example.org"));
			const auto account = core->createAccount(params);
			core->addAccount(account);
			core->setDefaultAccount(account);
		});
		fixture().pump();
		mSettings = inCore<QSharedPointer<SettingsCore>>([] { return SettingsCore::create(); });
		if (road == "undo") {
			settings().setDisableMeetingsFeature(withMeetings);
			settings().undo();
		} else if (road == "reload") {
			settings().setDisableMeetingsFeature(withMeetings);
			runInCoreThread([this] { mSettings->reloadSettings(); }); // as the application does
		}
		settle();
		QCOMPARE(settings().getDisableMeetingsFeature(), !withMeetings);
	}

	// Interface state and ringtones -----------------------------------------------------------------

	void interfaceState() {
		start();
		QSettings().clear();
		QVERIFY(settings().getFirstLaunch());
		QCOMPARE(settings().getLastActiveTabIndex(), 1);
		QVERIFY(settings().getDisplayDeviceCheckConfirmation());
		QSignalSpy first(mSettings.get(), &SettingsCore::firstLaunchChanged);
		QSignalSpy tab(mSettings.get(), &SettingsCore::lastActiveTabIndexChanged);
		settings().setFirstLaunch(false);
		settings().setFirstLaunch(false);
		settings().setLastActiveTabIndex(3);
		settings().setDisplayDeviceCheckConfirmation(false);
		QCOMPARE(first.size(), 1);
		QCOMPARE(first.first().first().toBool(), false);
		QCOMPARE(tab.size(), 1);
		QCOMPARE(QSettings().value("firstLaunch").toInt(), 0);
		QCOMPARE(settings().getLastActiveTabIndex(), 3);
		QVERIFY(!settings().getDisplayDeviceCheckConfirmation());
		QVERIFY(settings().isSaved());
	}

	void importRingtone() {
		start();
		QTemporaryDir dir;
		QFile good(dir.filePath("bell.WAV"));
		QVERIFY(good.open(QIODevice::WriteOnly));
		good.write(wave());
		good.close();
		QFile bad(dir.filePath("noise.wav"));
		QVERIFY(bad.open(QIODevice::WriteOnly));
		bad.write("not a wave file at all");
		bad.close();

		QSignalSpy ringtone(mSettings.get(), &SettingsCore::ringtoneChanged);
		QCOMPARE(settings().importRingtone(QUrl::fromLocalFile(bad.fileName())),
		         "This is not a valid WAV or MKV file. Choose another audio file.");
		QCOMPARE(settings().importRingtone(QUrl("https://example.org/bell.wav")),
		         "Choose an audio file from your computer.");
		QCOMPARE(ringtone.size(), 0);
		QVERIFY(settings().isSaved());

		QCOMPARE(settings().importRingtone(QUrl::fromLocalFile(good.fileName())), QString());
		QCOMPARE(ringtone.size(), 1);
		QVERIFY(settings().getRingtonePath().startsWith(Paths::getAppLocalDirPath()));
		QCOMPARE(settings().getRingtoneFileName(), "bell.WAV");
		QVERIFY(!settings().isSaved());
		// The imported file first and alone selected, before the ringtones the build ships.
		const QVariantList presets = settings().getRingtonePresets();
		QCOMPARE(presets.first().toMap().value("name").toString(), "bell.WAV (custom)");
		QVERIFY(presets.first().toMap().value("selected").toBool());
		for (const QVariant &preset : presets.mid(1))
			QVERIFY(!preset.toMap().value("selected").toBool());

		// The stored copy is readable: the save goes through and the core rings with it.
		settings().save();
		settle();
		QVERIFY(settings().isSaved());
		QCOMPARE(QString::fromStdString(fixture().core()->getRing()), settings().getRingtonePath());
	}
};

ORVELLE_TEST(SettingsCoreTest)
#include "SettingsCoreTest.moc"
