// Sound and video devices, gains, the microphone test and the call-media defaults.
#include "SettingsModel.h"
#include "SettingsModelEntries.h"
#include "model/core/CoreModel.h"
#include "model/tool/FluxwaneUtils.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <kestrova/call.h>
#include <kestrova/media.h>

using namespace settings;

namespace {
// Choices are pushed into the current core or the configuration and then announced by signal,
// while the getters read the live state back and return a neutral value when there is no core. The
// microphone test uses one capture graph shared through a reference count: opening the device form
// adds a reference and closing it drops one. A graph receives its device ids when it is built, so
// changing the microphone or speaker rebuilds a live one. The first call removes the graph but
// leaves the count alone, and the end of the last call uses that count to decide whether to build
// it again. That hand-over, and the passing of stored gains to calls, work only once
// connectCallEvents has run.
constexpr char PlaybackGainKey[] = "tovik7_playback_volume";
constexpr char CaptureGainKey[] = "tovik7_capture_volume";
constexpr auto Record = kestrova::AudioDevice::CapabilityRecord;
constexpr auto Play = kestrova::AudioDevice::CapabilityPlay;

float clampGain(float gain) {
	return std::clamp(gain, 0.0f, 1.0f);
}

// Gains are announced only when they moved at the third decimal.
bool movedAtThirdDecimal(float before, float after) {
	// The casts truncate, so whole thousandths are compared, not the distance: 0.5001 to 0.5009
	// gives 500 twice and stays silent, while 0.5009 to 0.5011 gives 500 and 501 and is announced.
	return static_cast<int>(before * 1000) != static_cast<int>(after * 1000);
}

// Capabilities are tested one at a time, so a device that can both record and play appears in the
// capture list and in the playback list. Without a core the list is empty.
QVariantList devicesWith(const std::shared_ptr<kestrova::Core> &core, kestrova::AudioDevice::Capabilities capability) {
	QVariantList list;
	if (!core) return list;
	for (const auto &device : core->getExtendedAudioDevices())
		if (device->hasCapability(capability)) list << ToolModel::createVariant(device);
	return list;
}

// Returns null both without a core and without a current call, so callers need a single test.
std::shared_ptr<kestrova::Call> currentCall() {
	const auto core = CoreModel::currentCore();
	return core ? core->getCurrentCall() : nullptr;
}

// Microphone level in dB as a fraction of the range [-20, 0] dB.
float levelFromDb(float dB) {
	if (dB < -20) return 0;
	if (dB > 0) return 1;
	// Maps the range linearly: -20 dB gives 0, -15 dB gives 0.25, -10 dB gives 0.5 and 0 dB gives
	// 1.
	return (dB + 20) / 20;
}
} // namespace

// Devices ---------------------------------------------------------------------------------

QVariantList SettingsModel::getCaptureDevices() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	return devicesWith(CoreModel::currentCore(), Record);
}

QVariantList SettingsModel::getPlaybackDevices() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	return devicesWith(CoreModel::currentCore(), Play);
}

// Ringers are chosen from the same play-capable devices as the speakers; what sets a ringer apart
// is the ringing flag read by getRingerDevice.
QVariantList SettingsModel::getRingerDevices() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	return devicesWith(CoreModel::currentCore(), Play);
}

QStringList SettingsModel::getVideoDevices() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	QStringList list;
	if (const auto core = CoreModel::currentCore())
		for (const auto &id : core->getVideoDevicesList())
			list << UtilsBase::coreStringToAppString(id);
	return list;
}

// Prefers the input device in use and falls back to the core's default input. createCaptureGraph
// takes its microphone id from here, so this order also decides what the test listens to.
QVariantMap SettingsModel::getCaptureDevice() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	auto device = core ? core->getInputAudioDevice() : nullptr;
	if (!device && core) device = core->getDefaultInputAudioDevice();
	return ToolModel::createVariant(device);
}

QVariantMap SettingsModel::getPlaybackDevice() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	auto device = core ? core->getOutputAudioDevice() : nullptr;
	if (!device && core) device = core->getDefaultOutputAudioDevice();
	return ToolModel::createVariant(device);
}

// The ringer is not a single core setting but a flag on each device. The first flagged device
// wins, which is why setRingerDevice clears the flag on the others.
QVariantMap SettingsModel::getRingerDevice() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (const auto core = CoreModel::currentCore())
		for (const auto &device : core->getExtendedAudioDevices())
			if (device->getUseForRinging()) return ToolModel::createVariant(device);
	return ToolModel::createVariant(nullptr);
}

QString SettingsModel::getVideoDevice() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core ? UtilsBase::coreStringToAppString(core->getVideoDevice()) : QString();
}

// Only the "id" entry of the map is used to find the device, and it must match one that can
// record. On failure the core is left untouched and the user gets a message through
// setCaptureDeviceFailed.
void SettingsModel::setCaptureDevice(const QVariantMap &device) {
	const QString id = device.value("id").toString();
	qInfo().noquote() << log().arg("Trying to set capture device with id :") << id;
	const auto found = ToolModel::findAudioDevice(id, Record);
	if (!found) {
		// The identifier must reach the user even without a catalogue.
		QString text = tr("set_capture_device_error");
		// tr() returns its key when no translation is loaded. The key has no %1 for arg() to fill,
		// so the id would be lost without this replacement text.
		if (text == QLatin1String("set_capture_device_error"))
			text = QStringLiteral("Cannot set Capture device. The ID cannot be matched with an existant device : %1");
		const QString message = text.arg(id);
		qWarning().noquote() << log().arg(message) << device;
		emit setCaptureDeviceFailed(message);
		return;
	}
	qInfo().noquote() << log().arg("Set capture device") << id;
	const auto core = CoreModel::currentCore();
	// Both values are set because getCaptureDevice reads the input device first and the default
	// second. They must be in place before resetCaptureGraph, which rebuilds the graph from that
	// getter.
	core->setDefaultInputAudioDevice(found);
	core->setInputAudioDevice(found);
	emit captureDeviceChanged(device);
	resetCaptureGraph();
}

// Follows the same path as setCaptureDevice, except that an unknown id sends no error message: the
// device still in use is announced again instead.
void SettingsModel::setPlaybackDevice(const QVariantMap &device) {
	const QString id = device.value("id").toString();
	qInfo().noquote() << log().arg("Trying to set playback device with id :") << id;
	const auto found = ToolModel::findAudioDevice(id, Play);
	if (!found) {
		qWarning().noquote() << log().arg("Cannot set Playback device. The ID cannot be matched with an existant "
		                                  "device : ")
		                     << device;
		// The chooser (and a later save) would otherwise keep a speaker the core is not using.
		emit playbackDeviceChanged(getPlaybackDevice());
		return;
	}
	qInfo().noquote() << log().arg("Set playback device") << id;
	const auto core = CoreModel::currentCore();
	core->setDefaultOutputAudioDevice(found);
	core->setOutputAudioDevice(found);
	emit playbackDeviceChanged(device);
	resetCaptureGraph();
}

void SettingsModel::setRingerDevice(QVariantMap device) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const std::string id = UtilsBase::appStringToCoreString(device.value("id").toString());
	if (const auto core = CoreModel::currentCore())
		for (const auto &candidate : core->getExtendedAudioDevices())
			candidate->setUseForRinging(candidate->getId() == id);
	emit ringerDeviceChanged(device);
}

// The core has the last word on the device: its value is read back after the call, and that value,
// not the requested id, is stored and announced. An empty answer is announced but does not
// overwrite the stored entry.
void SettingsModel::setVideoDevice(QString id) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	if (!core) return;
	core->setVideoDevice(UtilsBase::appStringToCoreString(id));
	const std::string current = core->getVideoDevice();
	if (!current.empty()) mConfig->setString("video", "device", current);
	emit videoDeviceChanged(UtilsBase::coreStringToAppString(current));
}

QString SettingsModel::getRingtone() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core ? UtilsBase::coreStringToAppString(core->getRing()) : QString();
}

// An empty path, a directory or a missing file is ignored without a signal, so the previous
// ringtone stays.
void SettingsModel::setRingtone(QString path) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	if (!core || path.isEmpty() || !QFileInfo(path).isFile()) return;
	core->setRing(UtilsBase::appStringToCoreString(path));
	emit ringtoneChanged(path);
}

// Gains and level ---------------------------------------------------------------------------

float SettingsModel::getPlaybackGain() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (mConfig->hasEntry(SoundSection, PlaybackGainKey))
		return clampGain(mConfig->getFloat(SoundSection, PlaybackGainKey, 1.0f));
	if (mCaptureGraph && mCaptureGraph->isRunning()) return mCaptureGraph->getPlaybackGain();
	if (const auto call = currentCall()) return call->getSpeakerVolumeGain();
	return 0;
}

float SettingsModel::getCaptureGain() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (mConfig->hasEntry(SoundSection, CaptureGainKey))
		return clampGain(mConfig->getFloat(SoundSection, CaptureGainKey, 1.0f));
	if (mCaptureGraph && mCaptureGraph->isRunning()) return mCaptureGraph->getCaptureGain();
	if (const auto call = currentCall()) return call->getMicrophoneVolumeGain();
	return 0;
}

// The gain needs somewhere to go: an existing entry, a running test or a call. Otherwise it is
// dropped, and no entry is created. Once accepted, it is stored and also applied at once to the
// live graph and call.
void SettingsModel::setPlaybackGain(float gain) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto call = currentCall();
	const bool applies = mConfig->hasEntry(SoundSection, PlaybackGainKey) || getCaptureGraphRunning() || call;
	// The finite check has to come before clampGain, because clamping does not turn NaN into a
	// number within the range. Infinity is refused here as well rather than being clamped to 1.
	if (!applies || !std::isfinite(gain)) return;
	// Must be read before the entry is written. getPlaybackGain prefers the entry, so a later read
	// would return the new value and the change would never be announced.
	const float before = getPlaybackGain();
	const float after = clampGain(gain);
	mConfig->setFloat(SoundSection, PlaybackGainKey, after);
	if (mCaptureGraph && mCaptureGraph->isRunning()) mCaptureGraph->setPlaybackGain(after);
	if (call) call->setSpeakerVolumeGain(after);
	if (movedAtThirdDecimal(before, after)) emit playbackGainChanged(after);
}

// Mirrors setPlaybackGain for the microphone, including the need to read the old gain before
// storing the new one.
void SettingsModel::setCaptureGain(float gain) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto call = currentCall();
	const bool applies = mConfig->hasEntry(SoundSection, CaptureGainKey) || getCaptureGraphRunning() || call;
	if (!applies || !std::isfinite(gain)) return;
	const float before = getCaptureGain();
	const float after = clampGain(gain);
	mConfig->setFloat(SoundSection, CaptureGainKey, after);
	if (mCaptureGraph && mCaptureGraph->isRunning()) mCaptureGraph->setCaptureGain(after);
	if (call) call->setMicrophoneVolumeGain(after);
	if (movedAtThirdDecimal(before, after)) emit captureGainChanged(after);
}

float SettingsModel::getMicVolume() {
	// This start value lies below the -20 dB floor, so with neither a running graph nor a call the
	// level comes out as 0.
	float dB = -120;
	if (mCaptureGraph && mCaptureGraph->isRunning())
		dB = mCaptureGraph->getCaptureVolume();
	else if (const auto call = currentCall())
		dB = call->getRecordVolume();
	const float level = levelFromDb(dB);
	emit micVolumeChanged(level);
	return level;
}

// The device form and the microphone test ----------------------------------------------------

void SettingsModel::accessCallSettings() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	startCaptureGraph();
	const auto core = CoreModel::currentCore();
	if (core) core->reloadSoundDevices();
	announceAudioDevices();
	if (!core) return;
	core->reloadVideoDevices();
	const std::string video = core->getVideoDevice();
	if (!video.empty()) mConfig->setString("video", "device", video);
	emit videoDevicesChanged(getVideoDevices());
}

// Announces the lists as the core holds them now, without reloading devices or touching the
// graph's reference count.
void SettingsModel::updateCallSettings() {
	announceAudioDevices();
	emit videoDevicesChanged(getVideoDevices());
}

// Each device list is sent before the device selected from it, so a chooser already has the
// entries when its selection arrives.
void SettingsModel::announceAudioDevices() {
	emit captureDevicesChanged(getCaptureDevices());
	emit playbackDevicesChanged(getPlaybackDevices());
	emit playbackDeviceChanged(getPlaybackDevice());
	emit ringerDevicesChanged(getRingerDevices());
	emit ringerDeviceChanged(getRingerDevice());
	emit captureDeviceChanged(getCaptureDevice());
	emit playbackGainChanged(getPlaybackGain());
	emit captureGainChanged(getCaptureGain());
}

// The running state is announced here because deleteCaptureGraph emits nothing itself. If another
// holder still has a reference, the graph survives and the signal can still carry true.
void SettingsModel::closeCallSettings() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	stopCaptureGraph();
	emit captureGraphRunningChanged(getCaptureGraphRunning());
}

// Counts the reference even when no graph is built. Opening during a call thus leaves a count of 1
// with no graph, which lets the lastCallEnded handler build it later.
void SettingsModel::startCaptureGraph() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (getIsInCall() || mCaptureGraph) {
		qDebug().noquote() << log().arg("Adding capture graph reference [%1]").arg(mCaptureGraphRefCount);
	} else {
		qDebug().noquote() << log().arg("Starting capture graph [%1]").arg(mCaptureGraphRefCount);
		createCaptureGraph();
	}
	++mCaptureGraphRefCount;
}

void SettingsModel::stopCaptureGraph() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	// An unbalanced close must not leave a debt: the next open would then build a graph that
	// its own close could never release.
	if (mCaptureGraphRefCount <= 0) {
		qCritical().noquote()
		    << log().arg("Removing too much capture graph reference [%1]").arg(mCaptureGraphRefCount - 1);
		mCaptureGraphRefCount = 0;
		deleteCaptureGraph();
		return;
	}
	// With two holders the count goes from 2 to 1 and the graph stays; the second close takes it
	// to 0 and deletes it.
	if (--mCaptureGraphRefCount == 0) {
		qDebug().noquote() << log().arg("Stopping capture graph [%1]").arg(mCaptureGraphRefCount);
		deleteCaptureGraph();
	} else {
		qDebug().noquote() << log().arg("Removing capture graph reference [%1]").arg(mCaptureGraphRefCount);
	}
}

// Drops all references at once, whatever the count. With none held it returns quietly, whereas
// stopCaptureGraph logs a critical message.
void SettingsModel::stopCaptureGraphs() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (mCaptureGraphRefCount <= 0) return;
	mCaptureGraphRefCount = 0;
	deleteCaptureGraph();
}

// Leaves the reference count to its callers, so a rebuild does not add a holder.
void SettingsModel::createCaptureGraph() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const std::string capture = UtilsBase::appStringToCoreString(getCaptureDevice().value("id").toString());
	const std::string playback = UtilsBase::appStringToCoreString(getPlaybackDevice().value("id").toString());
	mCaptureGraph = std::make_unique<FluxwaneUtils::SimpleCaptureGraph>(capture, playback, CoreModel::currentCore());
	mCaptureGraph->start();
	// Gains are applied only when stored. Without an entry, getPlaybackGain would just return the
	// new graph's own gain, so there is nothing to restore.
	if (mConfig->hasEntry(SoundSection, PlaybackGainKey)) mCaptureGraph->setPlaybackGain(getPlaybackGain());
	if (mConfig->hasEntry(SoundSection, CaptureGainKey)) mCaptureGraph->setCaptureGain(getCaptureGain());
	emit captureGraphRunningChanged(getCaptureGraphRunning());
}

void SettingsModel::deleteCaptureGraph() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (!mCaptureGraph) return;
	if (mCaptureGraph->isRunning()) mCaptureGraph->stop();
	mCaptureGraph.reset();
}

// Without a live graph nothing is built, so choosing a device outside a test does not open the
// microphone. The count is unchanged, and existing holders keep their references to the new graph.
void SettingsModel::resetCaptureGraph() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (!mCaptureGraph) return;
	deleteCaptureGraph();
	createCaptureGraph();
}

// Reports false during a call even if a graph is still running, so this is narrower than testing
// the graph itself, as the gain getters do.
bool SettingsModel::getCaptureGraphRunning() const {
	return mCaptureGraph && mCaptureGraph->isRunning() && !getIsInCall();
}

int SettingsModel::getCaptureGraphRefCount() const {
	return mCaptureGraphRefCount;
}

// Call-media defaults ------------------------------------------------------------------------

kestrova::Conference::Layout SettingsModel::getDefaultConferenceLayout() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core ? core->getDefaultConferenceLayout() : kestrova::Conference::Layout::Grid;
}

// The signal carries no value and is sent even without a core, so listeners have to call the
// getter, which then answers Grid.
void SettingsModel::setDefaultConferenceLayout(kestrova::Conference::Layout layout) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (const auto core = CoreModel::currentCore()) core->setDefaultConferenceLayout(layout);
	emit conferenceLayoutChanged();
}

kestrova::MediaEncryption SettingsModel::getDefaultMediaEncryption() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core ? core->getMediaEncryption() : kestrova::MediaEncryption::None;
}

void SettingsModel::setDefaultMediaEncryption(kestrova::MediaEncryption encryption) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (const auto core = CoreModel::currentCore()) core->setMediaEncryption(encryption);
	emit mediaEncryptionChanged();
}

bool SettingsModel::getMediaEncryptionMandatory() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = CoreModel::currentCore();
	return core && core->isMediaEncryptionMandatory();
}

void SettingsModel::setMediaEncryptionMandatory(bool mandatory) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (const auto core = CoreModel::currentCore()) core->setMediaEncryptionMandatory(mandatory);
	emit mediaEncryptionMandatoryChanged();
}

// Core events --------------------------------------------------------------------------------

void SettingsModel::connectCallEvents() {
	const auto coreModel = CoreModel::getInstance();
	// Frees the test's sound devices for the call. The reference count is deliberately not
	// reduced, as the holders have not closed.
	connect(coreModel.get(), &CoreModel::firstCallStarted, this, [this] { deleteCaptureGraph(); });
	// The stored gains reach every call once its media run.
	connect(coreModel.get(), &CoreModel::callStateChanged, this,
	        [this](const std::shared_ptr<kestrova::Core> &, const std::shared_ptr<kestrova::Call> &call,
	               kestrova::Call::State state, const std::string &) {
		        if (state != kestrova::Call::State::StreamsRunning || !call) return;
		        // Without a stored entry the call keeps its own gain.
		        if (mConfig->hasEntry(SoundSection, PlaybackGainKey)) call->setSpeakerVolumeGain(getPlaybackGain());
		        if (mConfig->hasEntry(SoundSection, CaptureGainKey)) call->setMicrophoneVolumeGain(getCaptureGain());
	        });
	connect(coreModel.get(), &CoreModel::lastCallEnded, this, [this] {
		// Builds the graph only if somebody still holds a reference: a form opened before or
		// during the call gets its test back, while one closed meanwhile has brought the count to
		// 0.
		if (mCaptureGraphRefCount > 0 && !mCaptureGraph) createCaptureGraph();
	});
	connect(coreModel.get(), &CoreModel::audioDevicesListUpdated, this, [this] {
		qInfo().noquote() << log().arg("audio device list updated");
		updateCallSettings();
	});
	connect(coreModel.get(), &CoreModel::audioDeviceChanged, this,
	        [this](const std::shared_ptr<kestrova::Core> &, const std::shared_ptr<kestrova::AudioDevice> &device) {
		        qInfo().noquote() << log().arg("audio device changed");
		        if (device)
			        qInfo().noquote() << log().arg("device :")
			                          << UtilsBase::coreStringToAppString(device->getDeviceName());
	        });
}
