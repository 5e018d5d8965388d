// The players and recorders a core makes, and the ends of file it reports.
#include "kestrova/core.h"
#include "kestrova/media.h"
#include "kestrova/player.h"
#include "kestrova/recorder.h"

namespace kestrova {

std::shared_ptr<Player> Core::createLocalPlayer(const std::string &soundCardName, const std::string &, void *) {
	// An empty name means the default playback device. Any other must be the id of a listed device
	// that can play; there is no fallback, and the result is null.
	std::shared_ptr<AudioDevice> card;
	if (soundCardName.empty())
		card = getDefaultOutputAudioDevice();
	else
		for (const auto &device : getExtendedAudioDevices())
			if (device->getId() == soundCardName && device->hasCapability(AudioDevice::CapabilityPlay)) card = device;
	if (!card) return nullptr;
	auto player = std::make_shared<Player>(card->getId());
	// Players are held weakly and belong to the caller, so the entries of released ones are swept
	// out whenever a new one is made.
	mPlayers.remove_if([](const std::weak_ptr<Player> &known) { return known.expired(); });
	mPlayers.push_back(player);
	return player;
}

std::shared_ptr<RecorderParams> Core::createRecorderParams() const {
	return std::make_shared<RecorderParams>();
}

std::shared_ptr<Recorder> Core::createRecorder(const std::shared_ptr<const RecorderParams> &params) {
	if (!params || !getDefaultInputAudioDevice()) return nullptr;
	// The recorder gets its own copy, so later changes to the caller's parameters do not reach it.
	return std::make_shared<Recorder>(params->clone());
}

void Core::processPlayers() {
	// Walks a copy, so changes to mPlayers cannot upset the loop.
	for (const auto &weak : std::list<std::weak_ptr<Player>>(mPlayers)) {
		const auto player = weak.lock();
		if (!player || !player->takeEndOfFile()) continue;
		// The captured pointer keeps the player alive until the posted call has run.
		post([player] {
			for (const auto &listener : player->getListeners())
				listener->onEofReached(player);
		});
	}
}

} // namespace kestrova
