/*
 * Makes and destroys factories, and hands out a factory's card manager and its volume and
 * resampler filters. Each function holds the lock of the shared state for its whole run, so log
 * lines stand in the order in which the calls took effect.
 */
#include "state.h"

using namespace fluxwane::detail;

FwFactory *fw_factory_new(void) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	auto *factory = new FwFactory;
	factory->name = "factory" + std::to_string(++s.factoryCounter);
	record(s, "fw_factory_new() -> " + factory->name);
	return factory;
}

void fw_factory_destroy(FwFactory *factory) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	// Logged before the delete, since the line names the factory.
	record(s, "fw_factory_destroy(" + nameOf(factory) + ")");
	delete factory;
}

FwSndCardManager *fw_factory_get_snd_card_manager(FwFactory *factory) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	record(s, "fw_factory_get_snd_card_manager(" + nameOf(factory) + ")");
	return factory ? &factory->manager : nullptr;
}

FwFilter *fw_factory_create_filter(FwFactory *factory, int kind) {
	auto &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	FwFilter *filter = nullptr;
	// A NULL factory or an unknown kind leaves filter null.
	if (factory && kind == FW_VOLUME_ID)
		filter = newFilterLocked(s, FilterType::Volume, nullptr);
	else if (factory && kind == FW_RESAMPLE_ID)
		filter = newFilterLocked(s, FilterType::Resampler, nullptr);
	record(s, "fw_factory_create_filter(" + nameOf(factory) + ", " + std::to_string(kind) + ") -> " + nameOf(filter));
	return filter;
}
