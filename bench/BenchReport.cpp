/*
 * Formats figures and prints one line per comparison, ending in a verdict or "(no target)". The
 * print functions write the columns first, then leave the end of the line to verdict, whose result
 * they return.
 */
#include "BenchReport.h"

#include <cstdio>

namespace orvelle::bench {
namespace {
// A minimum width: a longer title is printed whole and shifts the columns after it.
constexpr int TitleWidth = 68;

bool verdict(bool ok) {
	std::printf("  %s\n", ok ? "ok" : "over");
	return ok;
}
} // namespace

// The unit is chosen before rounding: 1,500 gives "1.50 us", while 999.6 is still below 1e3 and
// gives "1000 ns".
std::string humanTime(double ns) {
	char text[32];
	if (ns >= 1e6)
		std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
	else if (ns >= 1e3)
		std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
	else
		std::snprintf(text, sizeof text, "%.0f ns", ns);
	return text;
}

std::string humanMegabytes(double kb) {
	char text[32];
	std::snprintf(text, sizeof text, "%.1f MB", kb / 1024);
	return text;
}

bool printRatio(const std::string &title, const std::string &ours, const std::string &bare, double ratio,
                double target) {
	std::printf("  %-*s ours %10s  bare %10s  ratio %6.2f", TitleWidth, title.c_str(), ours.c_str(), bare.c_str(),
	            ratio);
	if (target <= 0) {
		std::printf("  (no target)\n");
		return true;
	}
	std::printf("  target <= %-6.1f", target);
	return verdict(ratio <= target);
}

bool printExcess(const std::string &title, double oursKb, double bareKb, double maxExtraMb) {
	// From kB to MB: 30,720 against 20,480 gives +10.0 MB, which still meets a limit of 10.
	const double extraMb = (oursKb - bareKb) / 1024;
	std::printf("  %-*s ours %10s  bare %10s  ratio %6.2f  %+.1f MB", TitleWidth, title.c_str(),
	            humanMegabytes(oursKb).c_str(), humanMegabytes(bareKb).c_str(), oursKb / bareKb, extraMb);
	if (maxExtraMb <= 0) {
		std::printf("  (no target)\n");
		return true;
	}
	std::printf(", target <= +%.0f MB", maxExtraMb);
	return verdict(extraMb <= maxExtraMb);
}

bool printCeiling(const std::string &title, const std::string &value, double measured, double ceiling,
                  const std::string &target) {
	// The empty padded string fills the space that bare and ratio take in the other lines.
	std::printf("  %-*s ours %10s  %34s target %s", TitleWidth, title.c_str(), value.c_str(), "", target.c_str());
	// Strict, unlike the ratio and excess checks: a figure equal to its ceiling is "over".
	return verdict(measured < ceiling);
}

} // namespace orvelle::bench
