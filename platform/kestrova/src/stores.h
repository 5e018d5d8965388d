// The files of a core's data folder, each with how its read went (store_file.h).
#pragma once

#include "kestrova/core.h"
#include "store_file.h"

namespace kestrova {

struct Core::Stores {
	explicit Stores(const std::string &dataDir);
	detail::StoreFile &of(StoreKind kind);

	detail::StoreFile contacts;
	detail::StoreFile callHistory;
	detail::StoreFile chatRooms;
	detail::StoreFile meetings;
};

} // namespace kestrova
