// Sound and video devices in use, the ring file and the call-media defaults of a core.
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/media.h"
#include "sim_media.h"

#include <algorithm>
#include <vector>

namespace kestrova {

struct Core::MediaDevices {
	std::shared_ptr<AudioDevice> input;
	std::shared_ptr<AudioDevice> output;
	std::shared_ptr<AudioDevice> defaultInput;
	std::shared_ptr<AudioDevice> defaultOutput;
	std::vector<std::string> video;
	std::string videoDevice;
};

namespace {
constexpr auto Record = AudioDevice::CapabilityRecord;
constexpr auto Play = AudioDevice::CapabilityPlay;

bool listed(const std::list<std::shared_ptr<AudioDevice>> &devices, const std::shared_ptr<AudioDevice> &device) {
	return device && std::find(devices.begin(), devices.end(), device) != devices.end();
}

std::shared_ptr<AudioDevice> find(const std::list<std::shared_ptr<AudioDevice>> &devices, const std::string &id,
                                  AudioDevice::Capabilities capability) {
	for (const auto &device : devices)
		if (device->hasCapability(capability) && (id.empty() || device->getId() == id)) return device;
	return nullptr;
}

// The chosen device while it is plugged in, else the first that can do the same.
std::shared_ptr<AudioDevice> chosenOrFirst(const std::list<std::shared_ptr<AudioDevice>> &devices,
                                           const std::shared_ptr<AudioDevice> &chosen,
                                           AudioDevice::Capabilities capability) {
	return listed(devices, chosen) ? chosen : find(devices, "", capability);
}
} // namespace

Core::MediaDevices &Core::media() const {
	if (mMedia) return *mMedia;
	mMedia = std::make_shared<MediaDevices>();
	MediaDevices &media = *mMedia;
	const auto devices = getExtendedAudioDevices();
	media.defaultInput = find(devices, mConfig->getString("sound", "capture_dev_id", ""), Record);
	media.defaultOutput = find(devices, mConfig->getString("sound", "playback_dev_id", ""), Play);
	if (!media.defaultInput) media.defaultInput = find(devices, "", Record);
	if (!media.defaultOutput) media.defaultOutput = find(devices, "", Play);
	media.video = sim::detail::videoDeviceIds();
	const std::string stored = mConfig->getString("video", "device", "");
	const bool known = std::find(media.video.begin(), media.video.end(), stored) != media.video.end();
	media.videoDevice = known ? stored : (media.video.empty() ? std::string() : media.video.front());
	return media;
}

std::shared_ptr<AudioDevice> Core::getInputAudioDevice() const {
	const auto &input = media().input;
	return listed(getExtendedAudioDevices(), input) ? input : nullptr;
}

void Core::setInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	MediaDevices &devices = media();
	if (!listed(getExtendedAudioDevices(), device) || !device->hasCapability(Record) || devices.input == device) return;
	devices.input = device;
	notify([device](const auto &listener, const auto &core) { listener->onAudioDeviceChanged(core, device); });
}

std::shared_ptr<AudioDevice> Core::getDefaultInputAudioDevice() const {
	return chosenOrFirst(getExtendedAudioDevices(), media().defaultInput, Record);
}

void Core::setDefaultInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	if (!listed(getExtendedAudioDevices(), device) || !device->hasCapability(Record)) return;
	media().defaultInput = device;
	mConfig->setString("sound", "capture_dev_id", device->getId());
}

std::shared_ptr<AudioDevice> Core::getOutputAudioDevice() const {
	const auto &output = media().output;
	return listed(getExtendedAudioDevices(), output) ? output : nullptr;
}

void Core::setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	MediaDevices &devices = media();
	if (!listed(getExtendedAudioDevices(), device) || !device->hasCapability(Play) || devices.output == device) return;
	devices.output = device;
	notify([device](const auto &listener, const auto &core) { listener->onAudioDeviceChanged(core, device); });
}

std::shared_ptr<AudioDevice> Core::getDefaultOutputAudioDevice() const {
	return chosenOrFirst(getExtendedAudioDevices(), media().defaultOutput, Play);
}

void Core::setDefaultOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	if (!listed(getExtendedAudioDevices(), device) || !device->hasCapability(Play)) return;
	media().defaultOutput = device;
	mConfig->setString("sound", "playback_dev_id", device->getId());
}

std::list<std::string> Core::getVideoDevicesList() const {
	const auto &video = media().video;
	return {video.begin(), video.end()};
}

void Core::reloadVideoDevices() {
	MediaDevices &devices = media();
	devices.video = sim::detail::videoDeviceIds();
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

} // namespace kestrova
