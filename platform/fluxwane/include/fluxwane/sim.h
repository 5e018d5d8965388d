// Test-control side of the media library stand-in: the fake sound cards, what the filters and
// cards hold, the calls made, and ticking on demand.
#pragma once

#include "fluxwane/fluxwane.h"

#include <optional>
#include <string>
#include <vector>

namespace fluxwane::sim {

struct Card {
	std::string id;
	std::string name;
	unsigned int capabilities = 0; // FW_SND_CARD_CAP_* flags
	int sampleRate = 48000;
	int channels = 1;
};

// Back to the start: the default cards "sim:mic" (capture, 16 kHz mono), "sim:speaker"
// (playback, 48 kHz stereo) and "sim:headset" (both, 44.1 kHz mono) at level -40 dB and gain 1,
// no recorded calls, fresh filter names, tickers running on their own threads. Filters and
// tickers still alive are left alone.
void reset();
// Those default cards, as a reset plugs them in (the telephony stand-in lists the same hardware).
std::vector<Card> defaultCards();

// Plugs a card in (replacing one of that identifier) or unplugs one: lookups see the change at
// once; filters made earlier keep the card they were made from.
void addCard(const Card &card);
void removeCard(const std::string &id);
std::vector<Card> cards();

// Changes a card's format and raises FW_FILTER_OUTPUT_FMT_CHANGED on each of its filters.
void setCardFormat(const std::string &id, int sampleRate, int channels);
// Raises any event on each filter of the card (callbacks run in the calling thread).
void raiseCardEvent(const std::string &id, unsigned int event);
// The level in dB of what the card's microphone hears.
void setCardLevel(const std::string &id, float dB);

struct CardState {
	int sampleRate = 0;
	int channels = 0;
	float level = 0;
	float captureGain = 1;
	float playbackGain = 1;
	// What reached the card's writers: the last level and format, how many ticks, and how many
	// of those came in another format than the card's.
	float playedLevel = -120;
	int playedSampleRate = 0;
	int playedChannels = 0;
	int playedTicks = 0;
	int formatErrors = 0;
};
// State of a plugged card; nothing for an unknown identifier.
std::optional<CardState> cardState(const std::string &id);

struct FilterState {
	std::string name; // "reader1(sim:mic)", "writer1(sim:speaker)", "volume1", "resampler1"...
	std::string type; // "reader", "writer", "volume" or "resampler"
	std::string cardId;
	// The resampler's settings.
	int inputSampleRate = 0;
	int inputChannels = 0;
	int outputSampleRate = 0;
	int outputChannels = 0;
	float gain = 1;         // volume: linear gain applied
	float level = -120;     // volume: last level measured, in dB
	std::string linkedTo;   // the filter on output pin 0, "" when none
	std::string linkedFrom; // the filter on input pin 0, "" when none
	std::string ticker;     // the ticker the filter is attached to as a source, "" when none
	int notifyCallbacks = 0;
	int formatErrors = 0; // resampler: ticks whose input did not match its input settings
};
// The names the call log uses for an object ("null" for none).
std::string nameOf(const FwFilter *filter);
std::string nameOf(const FwTicker *ticker);
std::string nameOf(const FwFactory *factory);

// Names of the filters alive, in order of creation.
std::vector<std::string> liveFilters();
std::optional<FilterState> filterState(const std::string &name);
// Names of the tickers alive.
std::vector<std::string> liveTickers();
// Filters destroyed while still linked or attached, and tickers destroyed with sources
// attached, since the last reset: the library cleans up after them, a test wants none.
int untidyTeardowns();

// Every library call since the last reset or clear, one line each, in order, e.g.
// "fw_filter_link(volume1, 0, resampler1, 0)" or "fw_filter_call_method(reader1(sim:mic), 2/1/4) -> 16000".
std::vector<std::string> calls();
void clearCalls();

// In manual mode the tickers' threads stay idle and tick() runs one pass of every ticker in the
// calling thread.
void setManualTicking(bool manual);
void tick();

} // namespace fluxwane::sim
