// Test-control side of the telephony core stand-in.
#pragma once

#include <string>
#include <vector>

namespace kestrova::sim {

// Brings the process-wide simulation back to its initial state between tests.
void reset();

struct ListenerCall {
	bool added;           // addListener when true, removeListener otherwise
	const void *object;   // the library object (its Listenable part)
	const void *listener; // the listener object
};

// Every addListener/removeListener made since the last reset, in order.
std::vector<ListenerCall> listenerCalls();
void clearListenerCalls();

// Contents: which files the core keeps encrypted, and whether plain-file exports fail.
void setFileEncrypted(const std::string &filePath, bool encrypted);
void setPlainFileExportFails(bool fails);

} // namespace kestrova::sim
