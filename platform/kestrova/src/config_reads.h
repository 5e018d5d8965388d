// The reads of a core's configuration, told to the test side's watcher (sim::watchConfigReads).
#pragma once

#include <string>

namespace kestrova {
class Config;
}

namespace kestrova::detail {

// A core's configuration is watched while the core lives (a configuration of two cores, while
// either does); any other one (a document, a scratch copy, a test's own) is not.
void watchReadsOf(const Config *config, bool watched);
// Tells a read of an entry of config, when it is watched and a watcher is set.
void tellRead(const Config &config, const std::string &section, const std::string &key);

// While one lives in a thread, that thread's reads are not told: a listing of every entry a file
// holds is no read of an entry the program chose.
class UntoldReads {
public:
	UntoldReads();
	~UntoldReads();
	UntoldReads(const UntoldReads &) = delete;
	UntoldReads &operator=(const UntoldReads &) = delete;
};

} // namespace kestrova::detail
