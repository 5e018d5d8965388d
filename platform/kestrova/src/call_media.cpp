// The media side of a call: its gains and what its microphone hears.
#include "kestrova/call.h"
#include "kestrova/core.h"
#include "kestrova/media.h"

#include <algorithm>
#include <fluxwane/sim.h>

namespace kestrova {

float Call::getSpeakerVolumeGain() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mSpeakerGain;
}

void Call::setSpeakerVolumeGain(float gain) {
	std::lock_guard<std::mutex> guard(mMutex);
	mSpeakerGain = gain;
}

float Call::getMicrophoneVolumeGain() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mMicrophoneGain;
}

void Call::setMicrophoneVolumeGain(float gain) {
	std::lock_guard<std::mutex> guard(mMutex);
	mMicrophoneGain = gain;
}

float Call::getRecordVolume() const {
	constexpr float Silence = -120;
	const auto core = getCore();
	const auto params = getCurrentParams();
	if (!core || (params && !params->micEnabled())) return Silence;
	auto device = core->getInputAudioDevice();
	if (!device) device = core->getDefaultInputAudioDevice();
	// The media library's fake cards are the hardware both libraries share.
	const auto card = device ? fluxwane::sim::cardState(device->getId()) : std::nullopt;
	return card ? std::max(card->level, Silence) : Silence;
}

} // namespace kestrova
