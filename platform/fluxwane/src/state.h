// Inner state of the media library stand-in. Every object is guarded by the one library mutex;
// notification callbacks run with it released.
#pragma once

#include "fluxwane/fluxwane.h"
#include "fluxwane/sim.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct FwSndCard {
	fluxwane::sim::Card info;
	float level = -40;
	float captureGain = 1;
	float playbackGain = 1;
	float playedLevel = FW_SILENCE_DB;
	int playedSampleRate = 0;
	int playedChannels = 0;
	int playedTicks = 0;
	int formatErrors = 0;
};

struct FwSndCardManager {};

struct FwFactory {
	std::string name;
	FwSndCardManager manager;
};

enum class FilterType { Reader, Writer, Volume, Resampler };

struct FwFilter {
	static constexpr int kPins = 4;
	struct Pin {
		FwFilter *peer = nullptr;
		int peerPin = 0;
	};
	struct Notify {
		FwFilterNotifyFunc function;
		void *userData;
	};

	FilterType type;
	std::string name;
	FwSndCard *card = nullptr; // reader and writer
	int inputSampleRate = 8000;
	int inputChannels = 1;
	int outputSampleRate = 8000;
	int outputChannels = 1;
	float gain = 1;
	float level = FW_SILENCE_DB;
	int formatErrors = 0;
	Pin inputs[kPins];
	Pin outputs[kPins];
	std::vector<Notify> notifies;
	FwTicker *ticker = nullptr;
};

struct FwTicker {
	std::string name;
	std::vector<FwFilter *> sources;
	bool stopping = false;
	std::condition_variable wake;
	std::thread thread;
};

namespace fluxwane::detail {

struct State {
	std::mutex mutex;
	// Plugged cards, and those unplugged or replaced: card handles stay valid for the process.
	std::vector<std::unique_ptr<FwSndCard>> cards;
	std::vector<std::unique_ptr<FwSndCard>> retiredCards;
	std::vector<FwFilter *> filters;
	std::vector<FwTicker *> tickers;
	std::vector<std::string> calls;
	int filterCounters[4] = {};
	int tickerCounter = 0;
	int factoryCounter = 0;
	int untidyTeardowns = 0;
	bool manualTicking = false;
};

State &state();
// Restores the default cards and counters; the caller holds the mutex.
void resetLocked(State &s);

// Names used in the call log.
std::string nameOf(const FwFilter *filter);
std::string nameOf(const FwTicker *ticker);
std::string nameOf(const FwFactory *factory);

// Appends a line to the call log; the caller holds the mutex.
void record(State &s, std::string line);

// "reader", "writer", "volume" or "resampler".
const char *typeName(FilterType type);
// Plugs a new card in, after those already plugged; the caller holds the mutex.
void plugCardLocked(State &s, const sim::Card &info);
FwFilter *newFilterLocked(State &s, FilterType type, FwSndCard *card);
FwSndCard *findCardLocked(State &s, const std::string &id);
// One pass of the ticker over its sources' chains; the caller holds the mutex.
void tickLocked(FwTicker *ticker);

} // namespace fluxwane::detail
