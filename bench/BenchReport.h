// One line per figure, the same in every benchmark: ours beside its bare counterpart, the ratio,
// the target and whether it is met ("ok" or "over").
#pragma once

#include <string>

namespace orvelle::bench {

// "12.34 ms", "5.67 us", "89 ns".
std::string humanTime(double ns);
// "123.4 MB".
std::string humanMegabytes(double kb);

// ours / bare against the highest acceptable ratio; a target <= 0 shows the ratio for
// information only. Returns whether the target is met.
bool printRatio(const std::string &title, const std::string &ours, const std::string &bare, double ratio,
                double target);
// Memory: ours may exceed bare by at most maxExtraMb (<= 0: shown for information only). Returns
// whether it does not.
bool printExcess(const std::string &title, double oursKb, double bareKb, double maxExtraMb);
// A figure without a bare counterpart, against its ceiling (same unit as value).
bool printCeiling(const std::string &title, const std::string &value, double measured, double ceiling,
                  const std::string &target);

} // namespace orvelle::bench
