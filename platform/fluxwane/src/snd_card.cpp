/*
 * Looks up sound cards by id and creates the capture and playback filters bound to them, logging
 * each lookup and creation under the library mutex. The plain getters only read a card's identity,
 * and answer a null card with an empty string or zero.
 */
#include "state.h"

using namespace fluxwane::detail;

namespace {
std::string cardName(const FwSndCard *card) {
	return card ? card->info.id : "null";
}

FwFilter *createCardFilter(FwSndCard *card, FilterType type, unsigned int capability, const char *function) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	FwFilter *filter = nullptr;
	// A null card, or one without the needed capability, gives no filter, but the attempt is still
	// logged. Asking the default microphone for a writer logs "fw_snd_card_create_writer(sim:mic)
	// -> null".
	if (card && (card->info.capabilities & capability)) filter = newFilterLocked(s, type, card);
	record(s, std::string(function) + "(" + cardName(card) + ") -> " + nameOf(filter));
	return filter;
}
} // namespace

FwSndCard *fw_snd_card_manager_get_card(FwSndCardManager *manager, const char *id) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	// Only plugged cards are searched, so an unplugged id gives null even while old handles to it
	// exist.
	FwSndCard *card = manager && id ? findCardLocked(s, id) : nullptr;
	record(s, "fw_snd_card_manager_get_card(" + std::string(id ? id : "null") + ") -> " + cardName(card));
	return card;
}

// A card's identity never changes: no lock needed to read it.
const char *fw_snd_card_get_string_id(const FwSndCard *card) {
	return card ? card->info.id.c_str() : "";
}

const char *fw_snd_card_get_name(const FwSndCard *card) {
	return card ? card->info.name.c_str() : "";
}

unsigned int fw_snd_card_get_capabilities(const FwSndCard *card) {
	return card ? card->info.capabilities : 0;
}

FwFilter *fw_snd_card_create_reader(FwSndCard *card) {
	return createCardFilter(card, FilterType::Reader, FW_SND_CARD_CAP_CAPTURE, "fw_snd_card_create_reader");
}

FwFilter *fw_snd_card_create_writer(FwSndCard *card) {
	return createCardFilter(card, FilterType::Writer, FW_SND_CARD_CAP_PLAYBACK, "fw_snd_card_create_writer");
}
