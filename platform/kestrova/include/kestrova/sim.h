// Test-control side of the telephony core stand-in.
#pragma once

#include "kestrova/enums.h"

#include <string>
#include <vector>

namespace kestrova::sim {

// Brings the process-wide simulation back to its initial state between tests: also the
// logging service's domain and level and the log collection settings (not its listeners).
void reset();

// A message of the library itself (any domain), written from the calling thread.
void writeLibraryLog(const std::string &domain, LogLevel level, const std::string &message);

struct ListenerCall {
	bool added;			  // addListener when true, removeListener otherwise
	const void *object;	  // the library object (its Listenable part)
	const void *listener; // the listener object
};

// Every addListener/removeListener made since the last reset, in order.
std::vector<ListenerCall> listenerCalls();
void clearListenerCalls();

// Contents: which files the core keeps encrypted, and whether plain-file exports fail.
void setFileEncrypted(const std::string &filePath, bool encrypted);
void setPlainFileExportFails(bool fails);

} // namespace kestrova::sim
