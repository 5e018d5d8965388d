// Shared main of the benchmark executables: runs every benchmark with the application object
// (and so the core thread) in place, then prints the comparisons registered below on the
// medians of the run.
#pragma once

#include <string>
#include <vector>

namespace orvelle::bench {

// ours / bare on the medians; target is the highest acceptable ratio (0: shown for information).
int registerRatio(const std::string &title, const std::string &ours, const std::string &bare, double target);

// A benchmark that timed ours and the bare primitive alternately in the same run and set the
// counters "ours" and "bare" (seconds per round) and "ratio": compared on their medians.
int registerPaired(const std::string &title, const std::string &benchmark, double target);

// Two counters of one benchmark (seconds per round) compared on their medians.
int registerCounters(const std::string &title, const std::string &benchmark, const std::string &oursCounter,
                     const std::string &bareCounter, double target);

// A counter of a benchmark (milliseconds) that must stay under ceiling.
int registerCeiling(const std::string &title, const std::string &benchmark, const std::string &counter,
                    double ceilingMs);

// A counter of a benchmark (a number of entries) that must stay under ceiling.
int registerCount(const std::string &title, const std::string &benchmark, const std::string &counter, double ceiling);

// Two counters of a benchmark (kB of memory): the first may exceed the second by at most maxExtraMb.
int registerExcess(const std::string &title, const std::string &benchmark, const std::string &oursCounter,
                   const std::string &bareCounter, double maxExtraMb);

// The median real time of a benchmark that must stay under ceilingNs.
int registerTimeCeiling(const std::string &title, const std::string &benchmark, double ceilingNs);

// Figures, in growing order of what they depend on, that should stay flat: the last over the
// first must stay within target.
int registerFlat(const std::string &title, const std::vector<std::string> &names,
                 const std::vector<std::string> &labels, double target);

} // namespace orvelle::bench
