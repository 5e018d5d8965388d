#include "sim_media.h"
#include "kestrova/sim.h"

#include <mutex>

namespace kestrova::sim {
namespace {
const std::vector<std::string> DefaultCameras{"sim:camera"};

struct Cameras {
	std::mutex mutex;
	std::vector<std::string> ids = DefaultCameras;
};

Cameras &cameras() {
	static Cameras instance;
	return instance;
}
} // namespace

void setVideoDevices(const std::vector<std::string> &ids) {
	std::lock_guard<std::mutex> guard(cameras().mutex);
	cameras().ids = ids;
}

std::vector<std::string> detail::videoDeviceIds() {
	std::lock_guard<std::mutex> guard(cameras().mutex);
	return cameras().ids;
}

void detail::resetMediaDevices() {
	std::lock_guard<std::mutex> guard(cameras().mutex);
	cameras().ids = DefaultCameras;
}

} // namespace kestrova::sim
