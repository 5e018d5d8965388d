// Every entry of a core's configuration that the program reads has its row in the provisioning
// table, however its name reached the read (a literal, a constant, a helper's parameter, a name
// put together at run time): the shared main watches every read of the suite, and a read of an
// entry of no row fails the class that made it, naming the entry.
#pragma once

#include <kestrova/sim.h>

namespace orvelle::test {

class ConfigReadCheck {
public:
	// Watches the reads from now on, and fails each class after which an entry of no row was read.
	static void install();
	// The suite's watcher, for a test that watches the reads itself for a while and hands them on.
	static kestrova::sim::ConfigReadWatcher watcher();
	// Whether the table has a row for the entry, "<key>/readonly" following its key.
	static bool hasRow(const std::string &section, const std::string &key);
};

} // namespace orvelle::test
