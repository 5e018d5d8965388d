// The files of a core's data folder, each with how its read went (store_file.h).
#pragma once

#include "kestrova/core.h"
#include "store_file.h"

#include <chrono>
#include <optional>

namespace kestrova {

struct Core::Stores {
	explicit Stores(const std::string &dataDir);
	detail::StoreFile &of(StoreKind kind);
	// Until when a read of a database another program holds waits: the deadline the start set for
	// all of its reads, or one of the read's own.
	std::chrono::steady_clock::time_point readDeadline() const;

	// Set by a start while it reads its stores.
	std::optional<std::chrono::steady_clock::time_point> startReadsUntil;

	detail::StoreFile contacts;
	detail::StoreFile callHistory;
	detail::StoreFile chatRooms;
	detail::StoreFile meetings;
};

} // namespace kestrova
