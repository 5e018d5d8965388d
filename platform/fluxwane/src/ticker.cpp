/*
 * Moves simulated audio through the filter graph: each ticker has a thread that wakes about every
 * 10 ms and sends one signal, a level and a format without samples, from each attached source down
 * its links. Readers take the signal from their card, volumes and resamplers alter it, and writers
 * record on their card what arrives. Passes, attaching and detaching all hold the library mutex,
 * so a ticker's sources cannot change in the middle of a pass.
 */
#include "state.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace fluxwane::detail;

namespace {

constexpr auto kTickPeriod = std::chrono::milliseconds(10);

struct Signal {
	float level;
	int sampleRate;
	int channels;
};

float withGain(float level, float gain) {
	// Written as a negation so that NaN is caught along with zero and negative gains, for which
	// the logarithm has no usable value. Otherwise a gain of 0.5 turns -20 dB into about -26 dB,
	// never going below the silence level.
	if (!(gain > 0)) return FW_SILENCE_DB;
	return std::max(FW_SILENCE_DB, level + 20 * std::log10(gain));
}

// Runs one buffer through filter and everything downstream of it.
void flow(FwFilter *filter, const Signal *input, std::vector<FwFilter *> &visited) {
	// This also means that a filter reached along two branches from one source handles only the
	// first signal to arrive.
	if (std::find(visited.begin(), visited.end(), filter) != visited.end()) return; // a loop
	visited.push_back(filter);
	Signal output{};
	switch (filter->type) {
	case FilterType::Reader: {
		const FwSndCard *card = filter->card;
		output = {withGain(card->level, card->captureGain), card->info.sampleRate, card->info.channels};
		break;
	}
	case FilterType::Writer: {
		// The input is null only for the filter a pass starts from, so a writer attached directly
		// as a source does nothing.
		if (!input) return;
		FwSndCard *card = filter->card;
		card->playedLevel = withGain(input->level, card->playbackGain);
		card->playedSampleRate = input->sampleRate;
		card->playedChannels = input->channels;
		++card->playedTicks;
		// A mismatch is counted but the signal still plays. The default microphone linked straight
		// to the speaker (16000 Hz mono into 48000 Hz stereo) adds one error per pass, not two.
		if (input->sampleRate != card->info.sampleRate || input->channels != card->info.channels) ++card->formatErrors;
		return;
	}
	case FilterType::Volume:
		if (!input) return;
		// The level is measured before the gain is applied.
		filter->level = std::max(FW_SILENCE_DB, input->level);
		output = {withGain(input->level, filter->gain), input->sampleRate, input->channels};
		break;
	case FilterType::Resampler:
		if (!input) return;
		if (input->sampleRate != filter->inputSampleRate || input->channels != filter->inputChannels)
			++filter->formatErrors;
		// The output takes the configured format even after a mismatch, so a wrong input setting
		// is counted here and not further down.
		output = {input->level, filter->outputSampleRate, filter->outputChannels};
		break;
	}
	for (const auto &pin : filter->outputs)
		if (pin.peer) flow(pin.peer, &output, visited);
}

void run(FwTicker *ticker) {
	auto &s = state();
	std::unique_lock<std::mutex> lock(s.mutex);
	while (!ticker->stopping) {
		ticker->wake.wait_for(lock, kTickPeriod);
		// The wait releases the mutex, so stopping may have been set meanwhile and must be checked
		// again before a pass.
		if (!ticker->stopping && !s.manualTicking) tickLocked(ticker);
	}
}

} // namespace

void fluxwane::detail::tickLocked(FwTicker *ticker) {
	for (FwFilter *source : ticker->sources) {
		// Fresh for each source, so a writer fed by two sources plays twice per pass and keeps the
		// later one's level.
		std::vector<FwFilter *> visited;
		flow(source, nullptr, visited);
	}
}

FwTicker *fw_ticker_new(void) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	auto *ticker = new FwTicker;
	ticker->name = "ticker" + std::to_string(++s.tickerCounter);
	s.tickers.push_back(ticker);
	record(s, "fw_ticker_new() -> " + ticker->name);
	// The new thread blocks on the mutex still held here, so its first pass cannot begin before
	// the ticker is fully set up.
	ticker->thread = std::thread(run, ticker);
	return ticker;
}

void fw_ticker_destroy(FwTicker *ticker) {
	auto &s = state();
	{
		std::lock_guard<std::mutex> lock(s.mutex);
		record(s, "fw_ticker_destroy(" + nameOf(ticker) + ")");
		if (!ticker) return;
		// Destroying a ticker that still has sources attached counts as untidy; detach them first.
		if (!ticker->sources.empty()) ++s.untidyTeardowns;
		for (FwFilter *source : ticker->sources)
			source->ticker = nullptr;
		s.tickers.erase(std::remove(s.tickers.begin(), s.tickers.end(), ticker), s.tickers.end());
		ticker->stopping = true;
		ticker->wake.notify_all();
	}
	// Joined with the mutex released, because the thread must lock it again to leave its wait;
	// joining under the lock would hang.
	ticker->thread.join();
	delete ticker;
}

int fw_ticker_attach(FwTicker *ticker, FwFilter *source) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	std::string line = "fw_ticker_attach(" + nameOf(ticker) + ", " + nameOf(source) + ")";
	// A source belongs to one ticker at a time, so attaching it twice fails, even to the same
	// ticker.
	if (!ticker || !source || source->ticker) {
		record(s, line + " -> -1");
		return -1;
	}
	source->ticker = ticker;
	ticker->sources.push_back(source);
	record(s, line);
	return 0;
}

int fw_ticker_detach(FwTicker *ticker, FwFilter *source) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	std::string line = "fw_ticker_detach(" + nameOf(ticker) + ", " + nameOf(source) + ")";
	if (!ticker || !source || source->ticker != ticker) {
		record(s, line + " -> -1");
		return -1;
	}
	source->ticker = nullptr;
	auto &sources = ticker->sources;
	sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
	record(s, line);
	return 0;
}
