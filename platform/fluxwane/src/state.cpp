/*
 * Holds the single library state and the helpers that fill, search and log it. Creation and reset
 * share one routine, so both start from the same default cards. Apart from state() itself, the
 * helpers take no lock and rely on the caller for it.
 */
#include "state.h"

namespace fluxwane::detail {

State &state() {
	// Never destroyed: ticker threads may outlive static destruction.
	static State *s = [] {
		auto *created = new State;
		// No lock is needed here: the object is not visible to others until the static is
		// initialised, which C++ lets only one thread do.
		resetLocked(*created);
		return created;
	}();
	return *s;
}

// Live filters and tickers are kept, and so is the factory counter. Filters made earlier go on
// pointing at the retired cards, not at the new ones with the same ids.
void resetLocked(State &s) {
	for (auto &card : s.cards)
		s.retiredCards.push_back(std::move(card));
	s.cards.clear();
	for (const auto &info : sim::defaultCards())
		plugCardLocked(s, info);
	s.calls.clear();
	for (int &counter : s.filterCounters)
		counter = 0;
	s.tickerCounter = 0;
	s.untidyTeardowns = 0;
	s.manualTicking = false;
}

void plugCardLocked(State &s, const sim::Card &info) {
	auto card = std::make_unique<FwSndCard>();
	card->info = info;
	s.cards.push_back(std::move(card));
}

const char *typeName(FilterType type) {
	// Indexed by the enumerator's value, so the order must match FilterType.
	static const char *const kNames[] = {"reader", "writer", "volume", "resampler"};
	return kNames[int(type)];
}

std::string nameOf(const FwFilter *filter) {
	return filter ? filter->name : "null";
}

std::string nameOf(const FwTicker *ticker) {
	return ticker ? ticker->name : "null";
}

std::string nameOf(const FwFactory *factory) {
	return factory ? factory->name : "null";
}

void record(State &s, std::string line) {
	s.calls.push_back(std::move(line));
}

FwFilter *newFilterLocked(State &s, FilterType type, FwSndCard *card) {
	auto *filter = new FwFilter;
	filter->type = type;
	filter->card = card;
	// Each type counts on its own from 1: the first reader on the default microphone is
	// "reader1(sim:mic)", the first filter without a card "volume1" or similar.
	filter->name = typeName(type) + std::to_string(++s.filterCounters[int(type)]);
	if (card) filter->name += "(" + card->info.id + ")";
	s.filters.push_back(filter);
	return filter;
}

FwSndCard *findCardLocked(State &s, const std::string &id) {
	for (const auto &card : s.cards)
		if (card->info.id == id) return card.get();
	return nullptr;
}

} // namespace fluxwane::detail

namespace fluxwane::sim {

std::vector<Card> defaultCards() {
	return {
	    {"sim:mic", "Simulated microphone", FW_SND_CARD_CAP_CAPTURE, 16000, 1},
	    {"sim:speaker", "Simulated speaker", FW_SND_CARD_CAP_PLAYBACK, 48000, 2},
	    {"sim:headset", "Simulated headset", FW_SND_CARD_CAP_CAPTURE | FW_SND_CARD_CAP_PLAYBACK, 44100, 1},
	};
}

} // namespace fluxwane::sim
