/*
 * Hands every non-null core the same FwFactory, created on first request.
 */
#include "kestrova/fluxwane.h"

FwFactory *kestrova_core_get_fw_factory(kestrova::Core *core) {
	if (!core) return nullptr;
	static FwFactory *const factory = fw_factory_new();
	return factory;
}
