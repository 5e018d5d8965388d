// What moves the whole form between the mirror and the model (reload, save, undo), the
// interface state of the platform settings store, ringtones and the requests of the forms.
#include "SettingsCore.h"

#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "tool/Paths.h"
#include "tool/Tovik7Ringtone.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
// These names are the keys in the stored settings. Renaming one makes its reader miss the value
// already stored and fall back to its default of 1.
const QString FirstLaunchKey = QStringLiteral("firstLaunch");
const QString LastActiveTabIndexKey = QStringLiteral("lastActiveTabIndex");
const QString DisplayDeviceCheckConfirmationKey = QStringLiteral("displayDeviceCheckConfirmation");
} // namespace

void SettingsCore::showError(const QString &message) const {
	UtilsBase::showInformationPopup(tr("info_popup_error_title"), message, false, UtilsBase::getLastActiveWindow());
}

// Reload and undo: the model's values are read in the core thread and applied here. ----------

void SettingsCore::reloadSettings() {
	// Null on a detached copy, and until the connections are made.
	if (!mModelConnection) return;
	mModelConnection->invokeToModel([bridge = mModelConnection.get()] {
		// Two hops keep each side in its own thread: the model is read in the core thread, and the
		// copied values travel to the UI thread, where the mirror is changed.
		const SettingsValues values = SettingsValues::read(*bridge->getModel());
		bridge->invokeToCore([bridge, values] { bridge->getCore()->applyReload(values); });
	});
}

// What reload and undo both take from the model: every staged value, then the others in the
// order the form depends on.
void SettingsCore::applyModelValues(const SettingsValues &values) {
// The staged setters are reused, so each value that differs is announced and marks the mirror
// unsaved. If a switch was edited to true and the model holds false, set##Name(false) stores false
// and leaves isSaved false.
#define SETTINGS_CORE_APPLY_STAGED(Type, name, Name, ...) set##Name(values.name);
	SETTINGS_CORE_STAGED(SETTINGS_CORE_APPLY_STAGED)
#undef SETTINGS_CORE_APPLY_STAGED
	setAutoAnswerActive(values.autoAnswerActive);
	// Stored without a signal, as it has no setter of its own.
	mValues.keepCallViewInBackgroundInForce = values.keepCallViewInBackgroundInForce;
	setRingtone(values.ringtonePath);
	setAutoStart(values.autoStart);

	// The audio lists come before the chosen devices, so whoever reacts to a new device already
	// finds the new lists.
	setCaptureDevices(values.captureDevices);
	setPlaybackDevices(values.playbackDevices);
	setRingerDevices(values.ringerDevices);
	// Without force, a device with the id already shown is skipped. A differing one goes through
	// modelChanged(), so a live request still waiting is used up here.
	applyCaptureDeviceFromModel(values.captureDevice, false);
	applyPlaybackDeviceFromModel(values.playbackDevice);
	setRingerDevice(values.ringerDevice);
	applyConferenceLayoutFromModel(values.conferenceLayout);
	setMediaEncryption(values.mediaEncryption);
	// The edit setters are used for both gains and not the FromModel ones, so a gain that differs
	// marks the mirror unsaved.
	setCaptureGain(values.captureGain);
	setPlaybackGain(values.playbackGain);
	applyVideoDeviceFromModel(values.videoDevice);
	setVideoDevices(values.videoDevices);

	if (mirror(mValues.logsFolder, values.logsFolder, &SettingsCore::logsFolderChanged)) markUnsaved();
	setDndEnabled(values.dnd);
	setDisableMeetingsFeature(values.disableMeetingsFeature);
	setDownloadFolder(values.downloadFolder);
}

void SettingsCore::applyReload(const SettingsValues &values) {
	applyModelValues(values);
	mValues.logsEmail = values.logsEmail;
	mValues.defaultDomain = values.defaultDomain;
	// Without a default account the mirror keeps the value it had.
	if (values.hasDefaultAccount) setShowAccountDevices(values.showAccountDevices);
	mValues.emojiFont = values.emojiFont;
	mValues.textMessageFont = values.textMessageFont;
	mValues.checkForUpdateAvailable = values.checkForUpdateAvailable;
	mValues.autoCheckForUpdateOnStart = values.autoCheckForUpdateOnStart;

	// The model's own values go back to it: they change nothing there. The mirror's direct
	// values follow the model's announcements only.
#define SETTINGS_CORE_RESEND(Type, name, Name, Restored) emit set##Name(values.name);
	// For direct values set##Name is a signal, so this loop sends requests and leaves mValues
	// untouched. Unlike reset(), it sends every direct value, whatever its Restored column says.
	SETTINGS_CORE_DIRECT(SETTINGS_CORE_RESEND)
#undef SETTINGS_CORE_RESEND
}

void SettingsCore::undo() {
	if (!SettingsModel::getInstance() || !mModelConnection) return;
	mModelConnection->invokeToModel([bridge = mModelConnection.get()] {
		const SettingsValues values = SettingsValues::read(*bridge->getModel());
		// Same two hops as a reload, but ending in reset(), which also renews the layout and
		// encryption choices and leaves the fonts, logs address and update flags alone.
		bridge->invokeToCore([bridge, values] { bridge->getCore()->reset(values); });
	});
}

void SettingsCore::writeFromModel(const std::shared_ptr<SettingsModel> &model) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	// Replaces the whole value set in one assignment; with a null model the current values stay.
	if (model) mValues = SettingsValues::read(*model);
}

void SettingsCore::reset(const SettingsCore &other) {
	reset(other.mValues);
}

void SettingsCore::reset(const SettingsValues &values) {
	// The choices first, so that the chosen entries are among them.
	setConferenceLayouts(values.conferenceLayouts);
	setMediaEncryptions(values.mediaEncryptions);
	applyModelValues(values);
#define SETTINGS_CORE_RESTORE(Type, name, Name, Restored)                                                              \
	if (Restored) emit set##Name(values.name);
	// Restored comes from the table, so only the direct values flagged there are requested again;
	// the others keep what is in force.
	SETTINGS_CORE_DIRECT(SETTINGS_CORE_RESTORE)
#undef SETTINGS_CORE_RESTORE
	setCardDAVMinCharForResearch(values.cardDAVMinCharForResearch);
}

// Save ---------------------------------------------------------------------------------------

void SettingsCore::save() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	// An empty path skips the check, so having no ringtone set does not block a save.
	if (!mValues.ringtonePath.isEmpty()) {
		const QFileInfo ringtone(mValues.ringtonePath);
		// isFile() is false for a missing path and for a folder, so both are refused along with a
		// file that cannot be read.
		if (!ringtone.isFile() || !ringtone.isReadable()) {
			markUnsaved();
			showError(tr("The selected ringtone is unavailable. Choose another audio file before saving."));
			emit saveFinished(false);
			return;
		}
	}
	// The copy is what crosses to the core thread, so the write there never reads mValues while
	// the UI thread may be changing it.
	const SettingsValues snapshot = mValues;
	// setAutoStart() stays silent, so this is where the choice is announced. It comes before the
	// model check and thus also happens when no model is running.
	emit autoStartChanged();
	if (!SettingsModel::getInstance() || !mModelConnection) return;
	mModelConnection->invokeToModel([bridge = mModelConnection.get(), snapshot] {
		Thread::mustBeInKestrovaThread(QStringLiteral("[SettingsCore]: save"));
		snapshot.writeInto(*bridge->getModel());
		const auto core = CoreModel::currentCore();
		// sync() returns 0 on success. A missing core counts as a failed save, and the && keeps it
		// from being dereferenced.
		const bool saved = core && core->getConfig()->sync() == 0;
		// Runs after what the model announced while the values were written.
		bridge->invokeToCore([bridge, saved] {
			SettingsCore *settings = bridge->getCore();
			// Setting the flag last matters: announcements made during the write may have marked
			// the mirror unsaved, and this puts the real outcome in place.
			settings->setIsSaved(saved);
			// What the user keeps: said until the user closes it, as the other notices of the kind.
			if (!saved)
				UtilsBase::showLastingInformationPopup(
				    tr("info_popup_error_title"),
				    tr("Could not save settings. Check the storage location and try again."), false,
				    UtilsBase::getLastActiveWindow());
			// Emitted for both outcomes and after isSaved is set, so a listener that reads isSaved
			// sees the result of this save.
			emit settings->saveFinished(saved);
		});
	});
}

void SettingsCore::writeIntoModel(std::shared_ptr<SettingsModel> model) const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (model) mValues.writeInto(*model);
}

// Interface state ----------------------------------------------------------------------------

bool SettingsCore::getFirstLaunch() const {
	// Kept as a number, with 1 as the default: a store without the key reads as a first launch.
	return QSettings().value(FirstLaunchKey, 1).toInt() != 0;
}

void SettingsCore::setFirstLaunch(bool first) {
	// Compared with the effective value, default included: setting true on an empty store writes
	// nothing and emits nothing.
	if (getFirstLaunch() == first) return;
	QSettings settings;
	settings.setValue(FirstLaunchKey, first ? 1 : 0);
	// Writes to permanent storage now and does not wait for Qt to do it later, so the value is
	// handed over before the change is announced.
	settings.sync();
	emit firstLaunchChanged(first);
}

bool SettingsCore::getDisplayDeviceCheckConfirmation() const {
	return QSettings().value(DisplayDeviceCheckConfirmationKey, 1).toInt() != 0;
}

void SettingsCore::setDisplayDeviceCheckConfirmation(bool display) {
	if (getDisplayDeviceCheckConfirmation() == display) return;
	QSettings settings;
	settings.setValue(DisplayDeviceCheckConfirmationKey, display);
	settings.sync();
	emit showVerifyDeviceConfirmationChanged(display);
}

int SettingsCore::getLastActiveTabIndex() {
	// Tab 1, not 0, is given until an index has been stored.
	return QSettings().value(LastActiveTabIndexKey, 1).toInt();
}

void SettingsCore::setLastActiveTabIndex(int index) {
	if (getLastActiveTabIndex() == index) return;
	QSettings settings;
	settings.setValue(LastActiveTabIndexKey, index);
	settings.sync();
	emit lastActiveTabIndexChanged();
}

// Ringtones ------------------------------------------------------------------------------------

QVariantList SettingsCore::getRingtonePresets() const {
	// A relative package path is resolved against the program's own folder, so the working
	// directory does not matter; an absolute one passes through unchanged.
	const QString package =
	    QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(Paths::getPackageTopDirPath());
	return Tovik7Ringtone::presets(package, mValues.ringtonePath);
}

QString SettingsCore::importRingtone(QUrl source) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	const auto result = Tovik7Ringtone::importFile(source, QDir(Paths::getAppLocalDirPath()).filePath("ringtones"));
	// On success the stored copy's path is staged like any edit and takes effect in the model with
	// the next save(). On failure the previous ringtone stays chosen.
	if (result.error.isEmpty()) setRingtone(result.path);
	return result.error;
}

// Requests of the forms --------------------------------------------------------------------------

void SettingsCore::startEchoCancellerCalibration() {
	runOnModel([](SettingsModel &model) { model.startEchoCancellerCalibration(); });
}

void SettingsCore::accessCallSettings() {
	runOnModel([](SettingsModel &model) { model.accessCallSettings(); });
}

void SettingsCore::closeCallSettings() {
	runOnModel([](SettingsModel &model) { model.closeCallSettings(); });
}

void SettingsCore::updateMicVolume() const {
	// The returned level is dropped here; the mirror's own copy is stored by setMicVolume().
	runOnModel([](SettingsModel &model) { model.getMicVolume(); });
}

void SettingsCore::cleanLogs() const {
	runOnModel([](SettingsModel &model) { model.cleanLogs(); });
}

void SettingsCore::sendLogs() const {
	runOnModel([](SettingsModel &model) { model.sendLogs(); });
}
