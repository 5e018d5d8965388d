#include "sim_media.h"
#include "kestrova/media.h"
#include "kestrova/sim.h"

#include <mutex>

namespace kestrova::sim {
namespace {
constexpr unsigned int Record = unsigned(AudioDevice::Capabilities::CapabilityRecord);
constexpr unsigned int Play = unsigned(AudioDevice::Capabilities::CapabilityPlay);

struct Devices {
	std::mutex mutex;
	std::vector<SoundDevice> sound;
	std::vector<std::string> video;
};

std::vector<SoundDevice> defaultSoundDevices() {
	return {{"sim:mic", "Simulated microphone", Record},
	        {"sim:speaker", "Simulated speaker", Play},
	        {"sim:headset", "Simulated headset", Record | Play}};
}

Devices &devices() {
	static Devices instance{{}, defaultSoundDevices(), {"sim:camera"}};
	return instance;
}
} // namespace

void setSoundDevices(const std::vector<SoundDevice> &list) {
	std::lock_guard<std::mutex> guard(devices().mutex);
	devices().sound = list;
}

std::vector<SoundDevice> soundDevices() {
	std::lock_guard<std::mutex> guard(devices().mutex);
	return devices().sound;
}

void setVideoDevices(const std::vector<std::string> &ids) {
	std::lock_guard<std::mutex> guard(devices().mutex);
	devices().video = ids;
}

std::vector<std::string> videoDevices() {
	std::lock_guard<std::mutex> guard(devices().mutex);
	return devices().video;
}

void detail::resetMediaDevices() {
	std::lock_guard<std::mutex> guard(devices().mutex);
	devices().sound = defaultSoundDevices();
	devices().video = {"sim:camera"};
}

} // namespace kestrova::sim
