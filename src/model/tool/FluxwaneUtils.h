// The microphone test: a chain on the media library that reads a capture card, measures its
// level, converts it to the playback card's format and feeds it, silenced, to that card; and
// the two cards' own gains.
#pragma once

#include <memory>
#include <string>

struct FwFactory;
struct FwFilter;
struct FwSndCard;
struct FwTicker;

namespace kestrova {
class Core;
}

namespace FluxwaneUtils {

// capture card → input volume (measures) → converter → output volume (gain 0) → playback card.
// Built, started, queried and destroyed in the core thread.
class SimpleCaptureGraph {
public:
	// Looks both cards up in the media library of core and builds the chain when both exist;
	// otherwise the graph stays empty (a warning names the missing card). Not running.
	SimpleCaptureGraph(const std::string &captureCardId, const std::string &playbackCardId,
	                   const std::shared_ptr<kestrova::Core> &core);
	~SimpleCaptureGraph();
	SimpleCaptureGraph(const SimpleCaptureGraph &) = delete;
	SimpleCaptureGraph &operator=(const SimpleCaptureGraph &) = delete;

	// Creates and links the chain. Does nothing unless both cards exist, nor on a built chain.
	void init();
	// Detaches, unlinks and frees the chain; the card handles and the factory stay.
	void destroy();

	// Attaches the chain to its ticker; nothing when running or without a capture filter.
	void start();
	void stop();
	bool isRunning() const;

	// The cards' own gains, linear. Only while running: otherwise 0, and setting is ignored.
	float getCaptureGain();
	void setCaptureGain(float gain);
	float getPlaybackGain();
	void setPlaybackGain(float gain);

	// Last input level measured, in dB (running or not); -120 without a chain.
	float getCaptureVolume();

	// Reads both card filters' rates and channel counts and gives them to the converter. Also
	// run when a card filter reports a change of its output format.
	void updateConverterFormats();

private:
	bool running = false;
	std::string captureCardId;
	std::string playbackCardId;
	FwFilter *playbackFilter = nullptr;
	FwFilter *captureFilter = nullptr;
	FwFilter *inputVolume = nullptr;
	FwFilter *outputVolume = nullptr;
	FwFilter *converter = nullptr;
	FwTicker *ticker = nullptr;
	FwSndCard *playbackCard = nullptr;
	FwSndCard *captureCard = nullptr;
	FwFactory *factory = nullptr;
};

} // namespace FluxwaneUtils
