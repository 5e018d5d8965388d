/*
 * Condenses the stage marks of many launches into medians and prints them, the program beside the
 * bare window. Times stay in milliseconds here and are multiplied by 1e6 for humanTime.
 */
#include "LaunchReport.h"

#include "BenchReport.h"
#include "StartupProbe.h"

#include <cstdio>

using namespace orvelle::bench;

namespace {
// From signed in to the main page's first frame: a page's first show.
constexpr double SignedInToMainPageMs = 150;
} // namespace

double LaunchReport::median(const Runs &runs, const QByteArray &stage) {
	QList<double> values;
	// A launch without the stage is left out rather than counted as zero, so stages may rest on
	// different numbers of launches.
	for (const auto &run : runs)
		if (run.contains(stage)) values << run.value(stage);
	return StartupProbe::median(values);
}

void LaunchReport::printSplit(const char *name, const Runs &runs, const QList<QByteArray> &stages) {
	std::printf("  split of %s (median ms from launch):", name);
	double before = 0;
	for (const QByteArray &stage : stages) {
		const double at = median(runs, stage);
		// A skipped stage leaves before alone, so the next share spans the gap: 100, none, 250
		// prints +100, then +150.
		if (at < 0) continue;
		std::printf("  %s %.0f (+%.0f)", stage.constData(), at, at - before);
		before = at;
	}
	std::printf("\n");
}

void LaunchReport::printRestored(const Runs &ours, const Runs &bare) {
	std::printf("\nSigned in with the session restored, medians of %lld and %lld launches:\n",
	            static_cast<long long>(ours.size()), static_cast<long long>(bare.size()));
	const double oursMs = median(ours, "first frame"), bareMs = median(bare, "first frame");
	printRatio("Launch to the first frame of the main page (restored session)", humanTime(oursMs * 1e6),
	           humanTime(bareMs * 1e6), oursMs / bareMs, 0);
	printSplit("ours", ours,
	           {"application", "core started", "engine ready", "window loaded", "sign-in page drawn", "session read",
	            "signed in", "first frame"});
	printSplit("bare", bare, {"application", "window loaded", "first frame"});
	// Spans are taken within each launch, since a difference of medians can mislead: signed in at
	// 100, 200, 300 and drawn at 250, 300, 500 gives a median span of 150, not 300 - 200 = 100.
	QList<double> spans;
	for (const auto &run : ours)
		if (run.contains("signed in") && run.contains("first frame"))
			spans << run.value("first frame") - run.value("signed in");
	const double spanMs = StartupProbe::median(spans);
	// The tiny addition keeps a span of exactly 150 ms under the ceiling.
	printCeiling("Signed in to the first frame of the main page (restored session)", humanTime(spanMs * 1e6), spanMs,
	             SignedInToMainPageMs + 1e-9, "<= " + humanTime(SignedInToMainPageMs * 1e6));
}
