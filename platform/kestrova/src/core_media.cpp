// Sound and video devices in use, the ring file and the call-media defaults of a core.
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/factory.h"
#include "kestrova/media.h"
#include "sim_media.h"
#include "text.h"

#include <algorithm>
#include <vector>

namespace kestrova {

namespace {
constexpr auto Record = AudioDevice::CapabilityRecord;
constexpr auto Play = AudioDevice::CapabilityPlay;
using Devices = std::list<std::shared_ptr<AudioDevice>>;

// One direction of sound (capture or playback): the device a call uses now and the default.
struct SoundSlots {
	// Stays set when the device is unplugged; readers check it against the current list, so the
	// device counts again once it is back.
	std::shared_ptr<AudioDevice> inUse;
	std::shared_ptr<AudioDevice> byDefault;
};

// Compares pointers, not ids, so a device is found only if the list holds the very same object.
// Null is never listed.
bool listed(const Devices &devices, const std::shared_ptr<AudioDevice> &device) {
	return device && std::find(devices.begin(), devices.end(), device) != devices.end();
}

// A plugged device that can do capability.
bool usable(const Devices &devices, const std::shared_ptr<AudioDevice> &device, AudioDevice::Capabilities capability) {
	return listed(devices, device) && device->hasCapability(capability);
}

// An empty id matches any device, which makes this return the first one with the capability. The
// order of the list therefore decides the fallback.
std::shared_ptr<AudioDevice> find(const Devices &devices, const std::string &id, AudioDevice::Capabilities capability) {
	for (const auto &device : devices)
		if (device->hasCapability(capability) && (id.empty() || device->getId() == id)) return device;
	return nullptr;
}

// The chosen device while it is plugged in, else the first that can do the same.
std::shared_ptr<AudioDevice> chosenOrFirst(const Devices &devices, const std::shared_ptr<AudioDevice> &chosen,
                                           AudioDevice::Capabilities capability) {
	// The fallback is only returned, not stored, so the chosen device takes over again as soon as
	// it is plugged back in.
	return listed(devices, chosen) ? chosen : find(devices, "", capability);
}

// The device stored under key, else the first that can do capability.
std::shared_ptr<AudioDevice> storedOrFirst(const Devices &devices, const Config &config, const char *key,
                                           AudioDevice::Capabilities capability) {
	// The capability is checked for the stored id too: an id saved for capture is not accepted if
	// that device can no longer record.
	const auto stored = find(devices, config.getString("sound", key, ""), capability);
	return stored ? stored : find(devices, "", capability);
}

// The first camera; none when there is no camera.
std::string firstOf(const std::vector<std::string> &cameras) {
	return cameras.empty() ? std::string() : cameras.front();
}

// The "sound" keys of the default devices.
constexpr char CaptureKey[] = "capture_dev_id";
constexpr char PlaybackKey[] = "playback_dev_id";
} // namespace

// The media state of one core, built by media() on first use. Sound devices are held only as
// choices and checked against a fresh list on each call, whereas the camera list is a copy that
// changes only in reloadVideoDevices.
struct Core::MediaDevices {
	SoundSlots input;
	SoundSlots output;
	std::vector<std::string> video;
	std::string videoDevice;
};

namespace {
// Returns null for an unplugged device without clearing the slot.
std::shared_ptr<AudioDevice> inUse(const Devices &devices, const SoundSlots &slots) {
	return listed(devices, slots.inUse) ? slots.inUse : nullptr;
}

// Switches what a call uses now; reports the change.
void use(Core &core, const Devices &devices, SoundSlots &slots, const std::shared_ptr<AudioDevice> &device,
         AudioDevice::Capabilities capability) {
	// Choosing the device already in use is ignored, so listeners hear only of real changes. Null,
	// unplugged or incapable devices are ignored as well, which means null cannot be used to clear
	// the slot.
	if (!usable(devices, device, capability) || slots.inUse == device) return;
	// Set before the listeners are told, so that one asking the core for its device gets the new
	// one.
	slots.inUse = device;
	core.notify(
	    [device](const auto &listener, const auto &current) { listener->onAudioDeviceChanged(current, device); });
}

// Makes the device the default and stores it under key.
void makeDefault(Config &config, const Devices &devices, SoundSlots &slots, const std::shared_ptr<AudioDevice> &device,
                 AudioDevice::Capabilities capability, const char *key) {
	// A device that is refused leaves both the slot and the stored id as they were.
	if (!usable(devices, device, capability)) return;
	slots.byDefault = device;
	// The id is stored because the pointer means nothing in a later run; storedOrFirst turns it
	// back into a device.
	config.setString("sound", key, device->getId());
}
} // namespace

// Builds the state on the first call and returns the same object afterwards, so the
// configuration's device keys are read only once. Setters must therefore update this state as well
// as the configuration.
Core::MediaDevices &Core::media() const {
	if (mMedia) return *mMedia;
	mMedia = std::make_shared<MediaDevices>();
	MediaDevices &media = *mMedia;
	const auto devices = getExtendedAudioDevices();
	media.input.byDefault = storedOrFirst(devices, *mConfig, CaptureKey, Record);
	media.output.byDefault = storedOrFirst(devices, *mConfig, PlaybackKey, Play);
	media.video = sim::detail::videoDeviceIds();
	const std::string stored = mConfig->getString("video", "device", "");
	// A stored camera that is no longer there is replaced by the first one, or by an empty id when
	// there are no cameras. The configuration keeps the old id.
	const bool known = std::find(media.video.begin(), media.video.end(), stored) != media.video.end();
	media.videoDevice = known ? stored : firstOf(media.video);
	return media;
}

std::shared_ptr<AudioDevice> Core::getInputAudioDevice() const {
	return inUse(getExtendedAudioDevices(), media().input);
}

void Core::setInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	use(*this, getExtendedAudioDevices(), media().input, device, Record);
}

std::shared_ptr<AudioDevice> Core::getDefaultInputAudioDevice() const {
	// Unlike the device in use, the default falls back to another capable device, so it is null
	// only when no listed device can record.
	return chosenOrFirst(getExtendedAudioDevices(), media().input.byDefault, Record);
}

void Core::setDefaultInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	makeDefault(*mConfig, getExtendedAudioDevices(), media().input, device, Record, CaptureKey);
}

std::shared_ptr<AudioDevice> Core::getOutputAudioDevice() const {
	return inUse(getExtendedAudioDevices(), media().output);
}

void Core::setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	use(*this, getExtendedAudioDevices(), media().output, device, Play);
}

std::shared_ptr<AudioDevice> Core::getDefaultOutputAudioDevice() const {
	return chosenOrFirst(getExtendedAudioDevices(), media().output.byDefault, Play);
}

void Core::setDefaultOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	makeDefault(*mConfig, getExtendedAudioDevices(), media().output, device, Play, PlaybackKey);
}

std::list<std::string> Core::getVideoDevicesList() const {
	const auto &video = media().video;
	// Copies the ids, so the caller's list is unaffected by a later reload.
	return {video.begin(), video.end()};
}

void Core::reloadVideoDevices() {
	MediaDevices &devices = media();
	devices.video = sim::detail::videoDeviceIds();
	// The current camera is kept if it is still present. An empty choice, as left by
	// setVideoDevice for an unknown id, is not in the list either and so becomes the first camera.
	if (std::find(devices.video.begin(), devices.video.end(), devices.videoDevice) == devices.video.end())
		devices.videoDevice = firstOf(devices.video);
}

int Core::setVideoDevice(const std::string &id) {
	MediaDevices &devices = media();
	const bool known = std::find(devices.video.begin(), devices.video.end(), id) != devices.video.end();
	// An unknown id is not merely refused with -1: it also clears the camera chosen before.
	devices.videoDevice = known ? id : std::string();
	return known ? 0 : -1;
}

std::string Core::getVideoDevice() const {
	return media().videoDevice;
}

void Core::setRing(const std::string &path) {
	mConfig->setString("sound", "local_ring", path);
}

std::string Core::getRing() const {
	const std::string ring = mConfig->getString("sound", "local_ring", "");
	// Without a choice of its own the core rings with the package's sound.
	return ring.empty() ? Factory::get()->getSoundResourcesDir() + "/ring.wav" : ring;
}

void Core::setDefaultConferenceLayout(Conference::Layout layout) {
	mConfig->setInt("misc", "conference_layout", int(layout));
}

Conference::Layout Core::getDefaultConferenceLayout() const {
	const int layout = mConfig->getInt("misc", "conference_layout", int(Conference::Layout::ActiveSpeaker));
	// Any number other than Grid's reads as ActiveSpeaker, so a stray value in the file never
	// becomes an invalid layout.
	return layout == int(Conference::Layout::Grid) ? Conference::Layout::Grid : Conference::Layout::ActiveSpeaker;
}

int Core::setMediaEncryption(MediaEncryption encryption) {
	mConfig->setInt("sip", "media_encryption", int(encryption));
	return 0;
}

MediaEncryption Core::getMediaEncryption() const {
	// Written as its number; a user's file may name it instead.
	static const std::pair<const char *, MediaEncryption> Names[] = {{"none", MediaEncryption::None},
	                                                                 {"srtp", MediaEncryption::SRTP},
	                                                                 {"zrtp", MediaEncryption::ZRTP},
	                                                                 {"dtls", MediaEncryption::DTLS}};
	// Names are tried first and in any case, so "SRTP" gives SRTP. A number matches no name and is
	// read as an integer below.
	const std::string name = text::lower(mConfig->getString("sip", "media_encryption", ""));
	for (const auto &[written, encryption] : Names)
		if (name == written) return encryption;
	const int value = mConfig->getInt("sip", "media_encryption", int(MediaEncryption::None));
	// The range check needs None and DTLS to be the lowest and highest values of the enum; a value
	// added after DTLS would be read back as None.
	return value >= int(MediaEncryption::None) && value <= int(MediaEncryption::DTLS) ? MediaEncryption(value)
	                                                                                  : MediaEncryption::None;
}

} // namespace kestrova
