/*
 * Holds the UI thread's copy of the settings in mValues and decides, for each value, whether a
 * change is stored, announced and counted as unsaved. Edits compare, store, notify and clear
 * isSaved; values taken over from the model are stored and announced, and several of them then
 * pass through modelChanged() to decide about isSaved. The macro tables generate the plain
 * accessors, while values with their own comparison or side effects are written out by hand.
 * create() fixes the start order: build from the model, wire the connections, then hand the object
 * to the application's thread.
 */
#include "SettingsCore.h"

#include "model/setting/SettingsModel.h"
#include "tool/Paths.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

DEFINE_ABSTRACT_OBJECT(SettingsCore)

QSharedPointer<SettingsCore> SettingsCore::create() {
	// The deleter replaces a plain delete because the last reference may be dropped in a thread
	// other than the one the object lives in, and Qt does not allow deleting a QObject there while
	// events may be on their way to it.
	QSharedPointer<SettingsCore> settings(new SettingsCore(), &ThreadHandoff::deleteLater);
	settings->setSelf(settings);
	// Qt lets an object be pushed away only from the thread it currently lives in, so this has to
	// run in the creating thread. It also refuses to move an object that has a parent, which is
	// why none is given above.
	settings->moveToThread(QCoreApplication::instance()->thread());
	return settings;
}

SettingsCore::SettingsCore(QObject *parent) : QObject(parent) {
	if (const auto model = SettingsModel::getInstance()) {
		// The thread check applies only when a model exists, since reading it is what ties
		// construction to the core thread.
		Thread::mustBeInKestrovaThread(getClassName());
		mValues = SettingsValues::read(*model);
	} else {
		mValues = SettingsValues::empty(); // no settings running: nothing to mirror
	}
}

// QObject cannot be copied, so the base is built fresh and the remaining members take their
// defaults. mModelConnection is therefore null, and reloadSettings() and undo() return at once on
// such a copy.
SettingsCore::SettingsCore(const SettingsCore &other) : QObject(nullptr), AbstractObject(), mValues(other.mValues) {
}

SettingsCore::~SettingsCore() = default;

// Rules ------------------------------------------------------------------------------------

void SettingsCore::markUnsaved() {
	setIsSaved(false);
}

// Each live request owns one bit, cleared by the first change it explains. With mLiveRequests at 5
// (capture device 1, video device 4), a video change clears bit 4 and leaves 1; a second video
// change then finds no bit and marks the mirror unsaved.
void SettingsCore::modelChanged(LiveRequest request) {
	if (mLiveRequests & request)
		mLiveRequests &= ~unsigned(request);
	else
		markUnsaved();
}

// Staged and direct values of the tables ---------------------------------------------------

#define SETTINGS_CORE_DEFINE_STAGED(Type, name, Name, Reader, Params)                                                  \
	Type SettingsCore::Reader() const {                                                                                \
		return mValues.name;                                                                                           \
	}                                                                                                                  \
	void SettingsCore::set##Name(Type value) {                                                                         \
		stage(mValues.name, value, &SettingsCore::name##Changed);                                                      \
	}
// Only the reader is defined for a direct value: its set##Name is declared under signals in the
// header, so moc supplies the body and a definition here would clash with it.
#define SETTINGS_CORE_DEFINE_DIRECT(Type, name, Name, Restored)                                                        \
	Type SettingsCore::get##Name() const {                                                                             \
		return mValues.name;                                                                                           \
	}
SETTINGS_CORE_STAGED(SETTINGS_CORE_DEFINE_STAGED)
SETTINGS_CORE_DIRECT(SETTINGS_CORE_DEFINE_DIRECT)
#undef SETTINGS_CORE_DEFINE_STAGED
#undef SETTINGS_CORE_DEFINE_DIRECT

// Other values ------------------------------------------------------------------------------

bool SettingsCore::getDisableMeetingsFeature() const {
	return mValues.disableMeetingsFeature;
}

// Uses mirror() and not stage(), so a change here is announced but leaves isSaved alone.
void SettingsCore::setDisableMeetingsFeature(bool disable) {
	mirror(mValues.disableMeetingsFeature, disable, &SettingsCore::disableMeetingsFeatureChanged);
}

// mValues keeps the folder as it was set, and the model's helper resolves it on each read, so the
// stored text and the one returned here can differ.
QString SettingsCore::getDownloadFolder() const {
	return SettingsModel::effectiveDownloadFolder(mValues.downloadFolder);
}

void SettingsCore::setDownloadFolder(QString folder) {
	// Compared before the slash is added, as the model announces it.
	if (folder == mValues.downloadFolder) return;
	// Readers can append a file name directly: "/data/in" is stored as "/data/in/". The steps of
	// stage() are spelled out here because the text compared and the text stored are not the same.
	if (!folder.endsWith('/')) folder += '/';
	mValues.downloadFolder = folder;
	emit downloadFolderChanged();
	markUnsaved();
}

int SettingsCore::getEchoCancellationCalibration() const {
	return 0;
}

bool SettingsCore::getAutoAnswerActive() const {
	return mValues.autoAnswerActive;
}

void SettingsCore::setAutoAnswerActive(bool active) {
	mirror(mValues.autoAnswerActive, active, &SettingsCore::autoAnswerActiveChanged);
}

bool SettingsCore::getKeepCallViewInBackgroundInForce() const {
	return mValues.keepCallViewInBackgroundInForce;
}

bool SettingsCore::getCaptureGraphRunning() const {
	return mCaptureGraphRunning;
}

QVariantList SettingsCore::getCaptureDevices() const {
	return mValues.captureDevices;
}

// The device lists are choices to offer and not edits, so they are stored and announced without
// comparison and do not touch isSaved. An equal list is announced again too.
void SettingsCore::setCaptureDevices(QVariantList devices) {
	overwrite(mValues.captureDevices, devices, &SettingsCore::captureDevicesChanged);
}

QVariantList SettingsCore::getPlaybackDevices() const {
	return mValues.playbackDevices;
}

void SettingsCore::setPlaybackDevices(QVariantList devices) {
	overwrite(mValues.playbackDevices, devices, &SettingsCore::playbackDevicesChanged);
}

QVariantList SettingsCore::getRingerDevices() const {
	return mValues.ringerDevices;
}

void SettingsCore::setRingerDevices(QVariantList devices) {
	overwrite(mValues.ringerDevices, devices, &SettingsCore::ringerDevicesChanged);
}

QVariantList SettingsCore::getConferenceLayouts() const {
	return mValues.conferenceLayouts;
}

void SettingsCore::setConferenceLayouts(QVariantList layouts) {
	overwrite(mValues.conferenceLayouts, layouts, &SettingsCore::conferenceLayoutsChanged);
}

QVariantList SettingsCore::getMediaEncryptions() const {
	return mValues.mediaEncryptions;
}

void SettingsCore::setMediaEncryptions(QVariantList encryptions) {
	overwrite(mValues.mediaEncryptions, encryptions, &SettingsCore::mediaEncryptionsChanged);
}

namespace {
// Ids compare by number when both are numbers: a layout chosen in QML carries its enumeration id
// back as a plain number, whose text ("1") is not the enumeration's ("ActiveSpeaker").
bool sameId(const QVariantMap &a, const QVariantMap &b) {
	// A map without "id" gives an invalid value, which is no number and has empty text, so two
	// maps without an id count as the same. A number against a non-numeric text falls through to
	// the text comparison.
	const QVariant left = a.value(QStringLiteral("id"));
	const QVariant right = b.value(QStringLiteral("id"));
	bool leftIsNumber = false;
	bool rightIsNumber = false;
	const qlonglong leftNumber = left.toLongLong(&leftIsNumber);
	const qlonglong rightNumber = right.toLongLong(&rightIsNumber);
	if (leftIsNumber && rightIsNumber) return leftNumber == rightNumber;
	return left.toString() == right.toString();
}
} // namespace

QVariantMap SettingsCore::getCaptureDevice() const {
	return mValues.captureDevice;
}

void SettingsCore::setCaptureDevice(QVariantMap device, bool force) {
	// Only the ids are compared: a device with the same id but another display name is dropped,
	// and the stored map stays as it was. With force, even an equal device is stored, announced
	// and marked unsaved.
	if (!force && sameId(device, mValues.captureDevice)) return;
	overwrite(mValues.captureDevice, device, &SettingsCore::captureDeviceChanged);
	markUnsaved();
}

// The counterpart of setCaptureDevice() for values coming from the model. It ends in
// modelChanged(), so a change that answers a live request does not look like an edit by the user.
void SettingsCore::applyCaptureDeviceFromModel(const QVariantMap &device, bool force) {
	if (!force && sameId(device, mValues.captureDevice)) return;
	overwrite(mValues.captureDevice, device, &SettingsCore::captureDeviceChanged);
	modelChanged(CaptureDeviceRequest);
}

QVariantMap SettingsCore::getPlaybackDevice() const {
	return mValues.playbackDevice;
}

void SettingsCore::setPlaybackDevice(QVariantMap device) {
	if (sameId(device, mValues.playbackDevice)) return;
	overwrite(mValues.playbackDevice, device, &SettingsCore::playbackDeviceChanged);
	markUnsaved();
}

void SettingsCore::applyPlaybackDeviceFromModel(const QVariantMap &device) {
	if (sameId(device, mValues.playbackDevice)) return;
	overwrite(mValues.playbackDevice, device, &SettingsCore::playbackDeviceChanged);
	modelChanged(PlaybackDeviceRequest);
}

QVariantMap SettingsCore::getRingerDevice() const {
	return mValues.ringerDevice;
}

// This is also the path applyModelValues() takes for the ringer, so a differing ringer from the
// model marks the mirror unsaved just as an edit does.
void SettingsCore::setRingerDevice(QVariantMap device) {
	if (sameId(device, mValues.ringerDevice)) return;
	overwrite(mValues.ringerDevice, device, &SettingsCore::ringerDeviceChanged);
	markUnsaved();
}

float SettingsCore::getPlaybackGain() const {
	return mValues.playbackGain;
}

// The comparison is exact: the smallest difference between two floats counts as an edit.
void SettingsCore::setPlaybackGain(float gain) {
	stage(mValues.playbackGain, gain, &SettingsCore::playbackGainChanged);
}

// Same signal as the edit above, but isSaved stays as it is. Swapping the two would turn a gain
// announced by the model into an unsaved change.
void SettingsCore::setPlaybackGainFromModel(float gain) {
	mirror(mValues.playbackGain, gain, &SettingsCore::playbackGainChanged);
}

float SettingsCore::getCaptureGain() const {
	return mValues.captureGain;
}

void SettingsCore::setCaptureGain(float gain) {
	stage(mValues.captureGain, gain, &SettingsCore::captureGainChanged);
}

void SettingsCore::setCaptureGainFromModel(float gain) {
	mirror(mValues.captureGain, gain, &SettingsCore::captureGainChanged);
}

QStringList SettingsCore::getVideoDevices() const {
	return mValues.videoDevices;
}

void SettingsCore::setVideoDevices(QStringList devices) {
	mirror(mValues.videoDevices, devices, &SettingsCore::videoDevicesChanged);
}

QString SettingsCore::getVideoDevice() const {
	return mValues.videoDevice;
}

void SettingsCore::setVideoDevice(QString id) {
	stage(mValues.videoDevice, id, &SettingsCore::videoDeviceChanged);
}

void SettingsCore::applyVideoDeviceFromModel(const QString &id) {
	// mirror() returns false for an equal id, so modelChanged() is reached only when the shown
	// device really changed.
	if (mirror(mValues.videoDevice, id, &SettingsCore::videoDeviceChanged)) modelChanged(VideoDeviceRequest);
}

int SettingsCore::getVideoDeviceIndex() const {
	// Looked up on each read and not stored, so it cannot drift from the list: with {"front",
	// "usb"} and "usb" chosen it gives 1.
	return mValues.videoDevices.indexOf(mValues.videoDevice);
}

bool SettingsCore::getAutoStart() const {
	return mValues.autoStart;
}

void SettingsCore::setAutoStart(bool start) {
	// Announced by save() only: the application applies the login item on each announcement.
	if (mValues.autoStart == start) return;
	// stage() would emit autoStartChanged at once, so the value is stored by hand and only the
	// unsaved mark is announced.
	mValues.autoStart = start;
	markUnsaved();
}

QVariantMap SettingsCore::getConferenceLayout() const {
	return mValues.conferenceLayout;
}

void SettingsCore::setConferenceLayout(QVariantMap layout) {
	if (sameId(layout, mValues.conferenceLayout)) return;
	overwrite(mValues.conferenceLayout, layout, &SettingsCore::conferenceLayoutChanged);
	markUnsaved();
}

void SettingsCore::applyConferenceLayoutFromModel(const QVariantMap &layout) {
	if (sameId(layout, mValues.conferenceLayout)) return;
	overwrite(mValues.conferenceLayout, layout, &SettingsCore::conferenceLayoutChanged);
	modelChanged(ConferenceLayoutRequest);
}

QVariantMap SettingsCore::getMediaEncryption() const {
	return mValues.mediaEncryption;
}

void SettingsCore::setMediaEncryption(QVariantMap encryption) {
	// The whole map is compared, unlike for devices and layouts: the same id with another display
	// name is a change.
	stage(mValues.mediaEncryption, encryption, &SettingsCore::mediaEncryptionChanged);
}

float SettingsCore::getMicVolume() const {
	return mMicVolume;
}

// The level lives outside mValues, so the snapshot of save() and the values of a reload or undo do
// not carry it.
void SettingsCore::setMicVolume(float volume) {
	mirror(mMicVolume, volume, &SettingsCore::micVolumeChanged);
}

QString SettingsCore::getLogsEmail() const {
	return mValues.logsEmail;
}

QString SettingsCore::getLogsFolder() const {
	return mValues.logsFolder;
}

QString SettingsCore::getRingtoneFileName() const {
	return QFileInfo(mValues.ringtonePath).fileName();
}

QString SettingsCore::getRingtonePath() const {
	return mValues.ringtonePath;
}

QUrl SettingsCore::getRingtoneFolderUrl() const {
	// The folder is made absolute first: "/data/rings/bell.wav" gives the local URL of
	// "/data/rings", and a relative path is resolved against the working directory.
	return QUrl::fromLocalFile(QFileInfo(mValues.ringtonePath).absolutePath());
}

void SettingsCore::setRingtone(QString path) {
	// One signal serves the name, path, folder and preset properties, which all derive from this
	// path.
	stage(mValues.ringtonePath, path, &SettingsCore::ringtoneChanged);
}

bool SettingsCore::dndEnabled() const {
	return mValues.dnd;
}

// The dnd property writes through the lEnableDnd signal and not through this method, so a write
// from QML is a request and the stored value changes here.
void SettingsCore::setDndEnabled(bool enabled) {
	mirror(mValues.dnd, enabled, &SettingsCore::dndChanged);
}

bool SettingsCore::isSaved() const {
	return mIsSaved;
}

void SettingsCore::setIsSaved(bool saved) {
	// This must stay mirror(): stage() would call markUnsaved() right after storing true and so
	// undo it.
	mirror(mIsSaved, saved, &SettingsCore::isSavedChanged);
}

bool SettingsCore::showAccountDevices() const {
	return mValues.showAccountDevices;
}

void SettingsCore::setShowAccountDevices(bool show) {
	mirror(mValues.showAccountDevices, show, &SettingsCore::showAccountDevicesChanged);
}

int SettingsCore::getShortcutCount() const {
	return mValues.shortcutCount;
}

void SettingsCore::setShortcutCount(int count) {
	// shortcutCountChanged() takes no argument; emitNotify() sees this at compile time and drops
	// the count, while a signal such as micVolumeChanged receives its value.
	mirror(mValues.shortcutCount, count, &SettingsCore::shortcutCountChanged);
}

QVariantList SettingsCore::getShortcuts() const {
	return mValues.shortcuts;
}

void SettingsCore::setShortcuts(QVariantList shortcuts) {
	mirror(mValues.shortcuts, shortcuts, &SettingsCore::shortcutsChanged);
}

// The property is CONSTANT, so a font replaced by applyReload() is not announced and shows where
// the getter is called again.
QFont SettingsCore::getEmojiFont() const {
	return mValues.emojiFont;
}

QFont SettingsCore::getTextMessageFont() const {
	return mValues.textMessageFont;
}

int SettingsCore::getCardDAVMinCharForResearch() const {
	return mValues.cardDAVMinCharForResearch;
}

void SettingsCore::setCardDAVMinCharForResearch(int min) {
	mirror(mValues.cardDAVMinCharForResearch, min, &SettingsCore::cardDAVMinCharForResearchChanged);
}

bool SettingsCore::isCheckForUpdateAvailable() const {
	return mValues.checkForUpdateAvailable;
}

bool SettingsCore::autoCheckForUpdateOnStart() const {
	return mValues.autoCheckForUpdateOnStart;
}
