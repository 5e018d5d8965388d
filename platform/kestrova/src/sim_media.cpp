/*
 * Holds what the simulated devices offer: cameras, the captured signal, the video renderer and the
 * codecs of each kind. Tests replace these values and the library reads copies, all under one
 * mutex. The counts of live players and recorders stand outside that state as atomics and are not
 * reset.
 */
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
	std::vector<PayloadTypeOffer> audioCodecs{{"opus", 48000, "useinbandfec=1", "Opus"},
	                                          {"PCMU", 8000, "", "G.711 mu-law"},
	                                          {"PCMA", 8000, "", "G.711 A-law"}};
	std::vector<PayloadTypeOffer> videoCodecs{{"VP8", 90000, "", "VP8 video"},
	                                          {"H264", 90000, "packetization-mode=1", "H.264 video"}};
	std::vector<PayloadTypeOffer> textCodecs{{"t140", 1000, "", "Real-time text"}};
	// Empty until a test offers one. Kept apart from the lists above, so setPayloadTypes() does
	// not remove it.
	std::vector<PayloadTypeOffer> pluginCodecs;
};

// The mutex is left out of the base, which a reset overwrites while the mutex is locked.
struct Media : MediaState {
	std::mutex mutex;
};

Media &media() {
	static Media instance;
	return instance;
}

// Not part of MediaState: objects that live through a reset still lower their count when
// destroyed, and a count set back to 0 would then go negative.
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
	// Builds the defaults again and assigns only the base part; the plugin codecs go too.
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

namespace {
// Under the media lock.
std::vector<PayloadTypeOffer> &codecsOf(PayloadKind kind) {
	Media &state = media();
	// Any kind but Audio and Video gets the text codecs. The reference points into the shared
	// state, so it has to be used or copied before the caller lets the lock go.
	return kind == PayloadKind::Audio   ? state.audioCodecs
	       : kind == PayloadKind::Video ? state.videoCodecs
	                                    : state.textCodecs;
}
} // namespace

void setPayloadTypes(PayloadKind kind, const std::vector<PayloadTypeOffer> &codecs) {
	std::lock_guard<std::mutex> guard(media().mutex);
	// Replaces the whole list of that kind; an empty one leaves the kind without codecs.
	codecsOf(kind) = codecs;
}

void offerPluginPayloadType(const PayloadTypeOffer &codec) {
	std::lock_guard<std::mutex> guard(media().mutex);
	// Adds to the list, where setPayloadTypes() replaces: offering the same codec twice lists it
	// twice.
	media().pluginCodecs.push_back(codec);
}

std::vector<PayloadTypeOffer> detail::payloadTypes(PayloadKind kind) {
	std::lock_guard<std::mutex> guard(media().mutex);
	// The return type makes this a copy, taken while the lock is still held.
	return codecsOf(kind);
}

std::vector<PayloadTypeOffer> detail::pluginPayloadTypes() {
	std::lock_guard<std::mutex> guard(media().mutex);
	return media().pluginCodecs;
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
