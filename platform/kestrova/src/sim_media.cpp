#include "sim_media.h"
#include "kestrova/sim.h"

#include <atomic>
#include <mutex>

namespace kestrova::sim {
namespace {
const std::vector<std::string> DefaultCameras{"sim:camera"};

// Everything a reset brings back to its start.
struct MediaState {
	std::vector<std::string> ids = DefaultCameras;
	CaptureSignal capture;
	bool videoRenderer = true;
};

struct Media : MediaState {
	std::mutex mutex;
};

Media &media() {
	static Media instance;
	return instance;
}

std::atomic<int> gLivePlayers{0};
std::atomic<int> gLiveRecorders{0};
} // namespace

void setVideoDevices(const std::vector<std::string> &ids) {
	std::lock_guard<std::mutex> guard(media().mutex);
	media().ids = ids;
}

std::vector<std::string> detail::videoDeviceIds() {
	std::lock_guard<std::mutex> guard(media().mutex);
	return media().ids;
}

void detail::resetMediaDevices() {
	std::lock_guard<std::mutex> guard(media().mutex);
	static_cast<MediaState &>(media()) = MediaState{};
}

void setCaptureSignal(const CaptureSignal &signal) {
	std::lock_guard<std::mutex> guard(media().mutex);
	media().capture = signal;
}

CaptureSignal detail::captureSignal() {
	std::lock_guard<std::mutex> guard(media().mutex);
	return media().capture;
}

void setVideoRendererAvailable(bool available) {
	std::lock_guard<std::mutex> guard(media().mutex);
	media().videoRenderer = available;
}

bool detail::videoRendererAvailable() {
	std::lock_guard<std::mutex> guard(media().mutex);
	return media().videoRenderer;
}

int livePlayers() {
	return gLivePlayers;
}

int liveRecorders() {
	return gLiveRecorders;
}

void detail::countPlayer(int change) {
	gLivePlayers += change;
}

void detail::countRecorder(int change) {
	gLiveRecorders += change;
}

} // namespace kestrova::sim
