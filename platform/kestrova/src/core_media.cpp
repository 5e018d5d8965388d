// Sound and video devices, the ring file and the call-media defaults of a core.
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/media.h"
#include "sim_media.h"

#include <algorithm>
#include <map>
#include <vector>

namespace kestrova {

struct Core::MediaDevices {
	// Every device listed so far by identifier: a device listed again is the same object.
	std::map<std::string, std::shared_ptr<AudioDevice>> known;
	std::vector<std::shared_ptr<AudioDevice>> audio;
	std::shared_ptr<AudioDevice> input;
	std::shared_ptr<AudioDevice> output;
	std::shared_ptr<AudioDevice> defaultInput;
	std::shared_ptr<AudioDevice> defaultOutput;
	std::vector<std::string> video;
	std::string videoDevice;

	bool listed(const std::shared_ptr<AudioDevice> &device) const {
		return device && std::find(audio.begin(), audio.end(), device) != audio.end();
	}
	std::shared_ptr<AudioDevice> find(const std::string &id, AudioDevice::Capabilities capability) const {
		for (const auto &device : audio)
			if (device->getId() == id && device->hasCapability(capability)) return device;
		return nullptr;
	}
	std::shared_ptr<AudioDevice> first(AudioDevice::Capabilities capability) const {
		for (const auto &device : audio)
			if (device->hasCapability(capability)) return device;
		return nullptr;
	}
	// True when the list changed.
	bool readSoundDevices() {
		std::vector<std::shared_ptr<AudioDevice>> list;
		for (const auto &spec : sim::detail::audioDeviceSpecs()) {
			auto &device = known[spec.id];
			if (!device || device->getDeviceName() != spec.name || device->getCapabilities() != spec.capabilities)
				device = std::make_shared<AudioDevice>(spec.id, spec.name, spec.capabilities);
			list.push_back(device);
		}
		const bool changed = list != audio;
		audio = std::move(list);
		if (!listed(input)) input.reset();
		if (!listed(output)) output.reset();
		return changed;
	}
};

namespace {
constexpr auto Record = AudioDevice::CapabilityRecord;
constexpr auto Play = AudioDevice::CapabilityPlay;
} // namespace

Core::MediaDevices &Core::media() const {
	if (mMedia) return *mMedia;
	mMedia = std::make_shared<MediaDevices>();
	MediaDevices &media = *mMedia;
	media.readSoundDevices();
	media.defaultInput = media.find(mConfig->getString("sound", "capture_dev_id", ""), Record);
	if (!media.defaultInput) media.defaultInput = media.first(Record);
	media.defaultOutput = media.find(mConfig->getString("sound", "playback_dev_id", ""), Play);
	if (!media.defaultOutput) media.defaultOutput = media.first(Play);
	if (media.defaultOutput && !std::any_of(media.audio.begin(), media.audio.end(),
	                                        [](const auto &device) { return device->getUseForRinging(); }))
		media.defaultOutput->setUseForRinging(true);
	const auto video = sim::detail::videoDeviceIds();
	media.video.assign(video.begin(), video.end());
	const std::string stored = mConfig->getString("video", "device", "");
	media.videoDevice = std::find(media.video.begin(), media.video.end(), stored) != media.video.end()
	                        ? stored
	                        : (media.video.empty() ? std::string() : media.video.front());
	return media;
}

std::list<std::shared_ptr<AudioDevice>> Core::getExtendedAudioDevices() const {
	const auto &audio = media().audio;
	return {audio.begin(), audio.end()};
}

void Core::reloadSoundDevices() {
	MediaDevices &devices = media();
	if (!devices.readSoundDevices()) return;
	if (!devices.listed(devices.defaultInput)) devices.defaultInput = devices.first(Record);
	if (!devices.listed(devices.defaultOutput)) devices.defaultOutput = devices.first(Play);
	notify([](const auto &listener, const auto &core) { listener->onAudioDevicesListUpdated(core); });
}

std::shared_ptr<AudioDevice> Core::getInputAudioDevice() const {
	return media().input;
}

void Core::setInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	MediaDevices &devices = media();
	if (!devices.listed(device) || !device->hasCapability(Record) || devices.input == device) return;
	devices.input = device;
	notify([device](const auto &listener, const auto &core) { listener->onAudioDeviceChanged(core, device); });
}

std::shared_ptr<AudioDevice> Core::getDefaultInputAudioDevice() const {
	return media().defaultInput;
}

void Core::setDefaultInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	MediaDevices &devices = media();
	if (!devices.listed(device) || !device->hasCapability(Record)) return;
	devices.defaultInput = device;
	mConfig->setString("sound", "capture_dev_id", device->getId());
}

std::shared_ptr<AudioDevice> Core::getOutputAudioDevice() const {
	return media().output;
}

void Core::setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	MediaDevices &devices = media();
	if (!devices.listed(device) || !device->hasCapability(Play) || devices.output == device) return;
	devices.output = device;
	notify([device](const auto &listener, const auto &core) { listener->onAudioDeviceChanged(core, device); });
}

std::shared_ptr<AudioDevice> Core::getDefaultOutputAudioDevice() const {
	return media().defaultOutput;
}

void Core::setDefaultOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	MediaDevices &devices = media();
	if (!devices.listed(device) || !device->hasCapability(Play)) return;
	devices.defaultOutput = device;
	mConfig->setString("sound", "playback_dev_id", device->getId());
}

std::list<std::string> Core::getVideoDevicesList() const {
	const auto &video = media().video;
	return {video.begin(), video.end()};
}

void Core::reloadVideoDevices() {
	MediaDevices &devices = media();
	const auto video = sim::detail::videoDeviceIds();
	devices.video.assign(video.begin(), video.end());
	if (std::find(devices.video.begin(), devices.video.end(), devices.videoDevice) == devices.video.end())
		devices.videoDevice = devices.video.empty() ? std::string() : devices.video.front();
}

int Core::setVideoDevice(const std::string &id) {
	MediaDevices &devices = media();
	const bool known = std::find(devices.video.begin(), devices.video.end(), id) != devices.video.end();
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
	return mConfig->getString("sound", "local_ring", "");
}

void Core::setDefaultConferenceLayout(Conference::Layout layout) {
	mConfig->setInt("misc", "conference_layout", int(layout));
}

Conference::Layout Core::getDefaultConferenceLayout() const {
	const int layout = mConfig->getInt("misc", "conference_layout", int(Conference::Layout::ActiveSpeaker));
	return layout == int(Conference::Layout::Grid) ? Conference::Layout::Grid : Conference::Layout::ActiveSpeaker;
}

int Core::setMediaEncryption(MediaEncryption encryption) {
	mConfig->setInt("sip", "media_encryption", int(encryption));
	return 0;
}

MediaEncryption Core::getMediaEncryption() const {
	const int value = mConfig->getInt("sip", "media_encryption", int(MediaEncryption::None));
	return value >= int(MediaEncryption::None) && value <= int(MediaEncryption::DTLS) ? MediaEncryption(value)
	                                                                                  : MediaEncryption::None;
}

void Core::setMediaEncryptionMandatory(bool mandatory) {
	mConfig->setInt("sip", "media_encryption_mandatory", mandatory ? 1 : 0);
}

bool Core::isMediaEncryptionMandatory() const {
	return mConfig->getInt("sip", "media_encryption_mandatory", 0) != 0;
}

} // namespace kestrova
