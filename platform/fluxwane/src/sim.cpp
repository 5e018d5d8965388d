/*
 * Lets a caller steer and inspect the simulated sound library: plug cards, change their format or
 * level, raise filter events, read the call log and advance the tickers by hand. The public
 * functions take the one library mutex themselves and return copies, so a result outlives the lock
 * but may already be out of date. That mutex is not recursive, so code already holding it must use
 * the helpers whose names end in Locked.
 */
#include "state.h"

#include <algorithm>

using namespace fluxwane::detail;

namespace fluxwane::sim {
namespace {

// Names can repeat, since a reset restarts the numbering while live filters stay listed; the first
// match in the list wins.
FwFilter *findFilterLocked(State &s, const std::string &name) {
	for (FwFilter *filter : s.filters)
		if (filter->name == name) return filter;
	return nullptr;
}

// Retires the plugged card of that identifier, if any; the caller holds the mutex.
void unplugCardLocked(State &s, const std::string &id) {
	auto it = std::find_if(s.cards.begin(), s.cards.end(), [&](const auto &card) { return card->info.id == id; });
	if (it == s.cards.end()) return;
	// Moved to the retired list, not destroyed, because filters and callers may still hold the raw
	// card pointer. The erase must come second: it removes the emptied slot and invalidates the
	// iterator.
	s.retiredCards.push_back(std::move(*it));
	s.cards.erase(it);
}

// Raises event on every filter of the card, outside the lock: callbacks call the library.
void raise(const std::string &id, unsigned int event, const std::function<void(FwSndCard *)> &change) {
	struct Pending {
		FwFilter::Notify notify;
		FwFilter *filter;
	};
	// The callbacks are copied out under the lock, so one that alters a filter's notify list does
	// not disturb the loop that calls them.
	std::vector<Pending> pending;
	{
		auto &s = state();
		std::lock_guard<std::mutex> lock(s.mutex);
		FwSndCard *card = findCardLocked(s, id);
		if (!card) return;
		// The change is made before any callback runs and under the same lock as the collection,
		// so callbacks see the new card values. An unknown id has already returned, with nothing
		// changed or raised.
		if (change) change(card);
		// Filters are matched by card pointer, not by id. One created on a card that was later
		// replaced under the same id still points at the retired card and gets no event.
		for (FwFilter *filter : s.filters)
			if (filter->card == card)
				for (const auto &notify : filter->notifies)
					pending.push_back({notify, filter});
	}
	for (const auto &p : pending)
		p.notify.function(p.notify.userData, p.filter, event, nullptr);
}

} // namespace

std::string nameOf(const FwFilter *filter) {
	std::lock_guard<std::mutex> lock(state().mutex);
	// The qualification matters: an unqualified call would pick this same function again and lock
	// the mutex a second time.
	return detail::nameOf(filter);
}

std::string nameOf(const FwTicker *ticker) {
	std::lock_guard<std::mutex> lock(state().mutex);
	return detail::nameOf(ticker);
}

std::string nameOf(const FwFactory *factory) {
	std::lock_guard<std::mutex> lock(state().mutex);
	return detail::nameOf(factory);
}

void reset() {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	resetLocked(s);
}

void addCard(const Card &info) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	// Unplugging first keeps ids unique among the plugged cards. The new card goes to the end, so
	// adding "sim:mic" again to the default set gives speaker, headset, mic.
	unplugCardLocked(s, info.id);
	plugCardLocked(s, info);
}

void removeCard(const std::string &id) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	unplugCardLocked(s, id);
}

std::vector<Card> cards() {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	std::vector<Card> result;
	for (const auto &card : s.cards)
		result.push_back(card->info);
	return result;
}

void setCardFormat(const std::string &id, int sampleRate, int channels) {
	// Only the card's format changes here; the rates stored in its filters stay as they were. The
	// event is raised even when the new format equals the old one.
	raise(id, FW_FILTER_OUTPUT_FMT_CHANGED, [&](FwSndCard *card) {
		card->info.sampleRate = sampleRate;
		card->info.channels = channels;
	});
}

void raiseCardEvent(const std::string &id, unsigned int event) {
	raise(id, event, nullptr);
}

void setCardLevel(const std::string &id, float dB) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	if (FwSndCard *card = findCardLocked(s, id)) card->level = dB;
}

std::optional<CardState> cardState(const std::string &id) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	const FwSndCard *card = findCardLocked(s, id);
	if (!card) return std::nullopt;
	// The values are positional, so their order must follow the fields of CardState.
	return CardState{
	    card->info.sampleRate, card->info.channels,    card->level,          card->captureGain, card->playbackGain,
	    card->playedLevel,     card->playedSampleRate, card->playedChannels, card->playedTicks, card->formatErrors};
}

std::vector<std::string> liveFilters() {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	std::vector<std::string> names;
	for (const FwFilter *filter : s.filters)
		names.push_back(filter->name);
	return names;
}

std::optional<FilterState> filterState(const std::string &name) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	const FwFilter *filter = findFilterLocked(s, name);
	if (!filter) return std::nullopt;
	FilterState state;
	state.name = filter->name;
	state.type = typeName(filter->type);
	state.cardId = filter->card ? filter->card->info.id : std::string();
	state.inputSampleRate = filter->inputSampleRate;
	state.inputChannels = filter->inputChannels;
	state.outputSampleRate = filter->outputSampleRate;
	state.outputChannels = filter->outputChannels;
	state.gain = filter->gain;
	state.level = filter->level;
	// Only pin 0 on each side is reported; links on the other pins do not show up in the snapshot.
	if (filter->outputs[0].peer) state.linkedTo = filter->outputs[0].peer->name;
	if (filter->inputs[0].peer) state.linkedFrom = filter->inputs[0].peer->name;
	if (filter->ticker) state.ticker = filter->ticker->name;
	state.notifyCallbacks = int(filter->notifies.size());
	state.formatErrors = filter->formatErrors;
	return state;
}

std::vector<std::string> liveTickers() {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	std::vector<std::string> names;
	for (const FwTicker *ticker : s.tickers)
		names.push_back(ticker->name);
	return names;
}

int untidyTeardowns() {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	return s.untidyTeardowns;
}

std::vector<std::string> calls() {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	return s.calls;
}

void clearCalls() {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	s.calls.clear();
}

void setManualTicking(bool manual) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	// Ticker threads read this flag under the same mutex before each pass, so once a call with
	// true has returned they start no further pass until it is cleared.
	s.manualTicking = manual;
}

// Runs one pass of each ticker whatever the manual flag says. With the flag off the ticker threads
// add passes of their own, so counts such as playedTicks are predictable only in manual mode.
void tick() {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	for (FwTicker *ticker : s.tickers)
		tickLocked(ticker);
}

} // namespace fluxwane::sim
