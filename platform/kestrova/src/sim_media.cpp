#include "sim_media.h"
#include "kestrova/media.h"
#include "kestrova/sim.h"

#include <mutex>

namespace kestrova::sim {
namespace {
constexpr int Record = AudioDevice::CapabilityRecord;
constexpr int Play = AudioDevice::CapabilityPlay;

struct Devices {
	std::mutex mutex;
	std::vector<AudioDeviceSpec> sound;
	std::vector<std::string> video;
};

std::vector<AudioDeviceSpec> defaultSoundDevices() {
	return {{"sim:mic", "Simulated microphone", Record},
	        {"sim:speaker", "Simulated speaker", Play},
	        {"sim:headset", "Simulated headset", Record | Play}};
}

Devices &devices() {
	static Devices instance{{}, defaultSoundDevices(), {"sim:camera"}};
	return instance;
}
} // namespace

void setAudioDevices(const std::vector<AudioDeviceSpec> &list) {
	std::lock_guard<std::mutex> guard(devices().mutex);
	devices().sound = list;
}

std::vector<AudioDeviceSpec> detail::audioDeviceSpecs() {
	std::lock_guard<std::mutex> guard(devices().mutex);
	return devices().sound;
}

void setVideoDevices(const std::vector<std::string> &ids) {
	std::lock_guard<std::mutex> guard(devices().mutex);
	devices().video = ids;
}

std::vector<std::string> detail::videoDeviceIds() {
	std::lock_guard<std::mutex> guard(devices().mutex);
	return devices().video;
}

void detail::resetMediaDevices() {
	std::lock_guard<std::mutex> guard(devices().mutex);
	devices().sound = defaultSoundDevices();
	devices().video = {"sim:camera"};
}

} // namespace kestrova::sim
