// The codecs of a core: listed from the simulated media, plug-in codecs after a plug-in reload.
#include "kestrova/call.h"
#include "kestrova/core.h"
#include "sim_media.h"
#include "sim_state.h"

namespace kestrova {
namespace {
// Indexed by the numeric value of sim::PayloadKind, so the order here must follow that enumeration
// and kind must stay within 0 to 2.
const char *const Sections[] = {"audio_codecs", "video_codecs", "text_codecs"};

std::shared_ptr<PayloadType> codecOf(const sim::PayloadTypeOffer &offer, const std::shared_ptr<Config> &config,
                                     int kind) {
	auto codec =
	    std::make_shared<PayloadType>(offer.mimeType, offer.clockRate, offer.recvFmtp, offer.encoderDescription);
	codec->attachTo(config, Sections[kind], offer.enabled);
	return codec;
}
} // namespace

// Builds the list of a kind on first use and keeps it, so later calls give the same codec objects.
// It returns the stored list itself, which lets reloadFwPlugins add to it; the public getters
// return copies.
std::list<std::shared_ptr<PayloadType>> &Core::payloadTypes(int kind) const {
	auto found = mPayloadTypes.find(kind);
	if (found != mPayloadTypes.end()) return found->second;
	// This creates the entry even when nothing is offered, so an empty kind is not looked up
	// again.
	auto &list = mPayloadTypes[kind];
	for (const auto &offer : sim::detail::payloadTypes(sim::PayloadKind(kind)))
		list.push_back(codecOf(offer, mConfig, kind));
	return list;
}

std::list<std::shared_ptr<PayloadType>> Core::getAudioPayloadTypes() const {
	return payloadTypes(int(sim::PayloadKind::Audio));
}

std::list<std::shared_ptr<PayloadType>> Core::getVideoPayloadTypes() const {
	return payloadTypes(int(sim::PayloadKind::Video));
}

std::list<std::shared_ptr<PayloadType>> Core::getTextPayloadTypes() const {
	return payloadTypes(int(sim::PayloadKind::Text));
}

// Only adds: codecs already listed keep their objects and their place, and a second reload with
// the same offers changes nothing.
void Core::reloadFwPlugins(const std::string &path) {
	sim::detail::recordOperation("Core::reloadFwPlugins " + path);
	auto &video = payloadTypes(int(sim::PayloadKind::Video));
	for (const auto &offer : sim::detail::pluginPayloadTypes()) {
		bool listed = false;
		// A codec counts as listed when both type and clock rate match; the same type at another
		// rate is added as a further codec.
		for (const auto &codec : video)
			listed = listed || (codec->getMimeType() == offer.mimeType && codec->getClockRate() == offer.clockRate);
		if (!listed) video.push_back(codecOf(offer, mConfig, int(sim::PayloadKind::Video)));
	}
}

} // namespace kestrova
