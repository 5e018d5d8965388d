/*
 * Keeps one list per kind of comparison, runs the benchmarks and then checks the listed
 * comparisons against the collected figures. The register functions fill the lists while the
 * static arrays of the benchmark sources are initialised, so the lists are complete before main
 * starts. During the run MedianReporter stores figures under "name" for times and "name:counter"
 * for counters. printComparisons looks up those same keys afterwards, so a registered name has to
 * match the reported one exactly, and a comparison with a figure missing is left out of the
 * output.
 */
#include "BenchMain.h"
#include "BenchReport.h"

#include "TestRegistry.h"
#include "app/App.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>

namespace orvelle::bench {
namespace {
struct Ratio {
	std::string title, ours, bare;
	double target;
};
// When the counter names are given, the ratio is computed from the two medians instead of being
// read from a counter.
struct Paired {
	std::string title, benchmark;
	double target;
	// Empty: the benchmark's own "ours", "bare" and "ratio" counters.
	std::string oursCounter, bareCounter;
};
// The counter field already holds the full "benchmark:counter" key, joined at registration.
struct Ceiling {
	std::string title, counter;
	double ceilingMs;
};
struct Count {
	std::string title, counter;
	double ceiling;
};
// Both counters are in kB, while the limit is in MB.
struct Excess {
	std::string title, ours, bare;
	double maxExtraMb;
};
struct TimeCeiling {
	std::string title, benchmark;
	double ceilingNs;
};
// names and labels run in parallel, so they need the same length, and names must not be empty
// because the first and last figures are divided.
struct Flat {
	std::string title;
	std::vector<std::string> names, labels;
	double target;
};
// A function-local static is built on first use, so a registration from another source file finds
// the list ready whatever the order of static initialisation. The lists below rely on the same
// thing.
std::vector<Ratio> &ratios() {
	static std::vector<Ratio> list;
	return list;
}
std::vector<Paired> &paireds() {
	static std::vector<Paired> list;
	return list;
}
std::vector<Ceiling> &ceilings() {
	static std::vector<Ceiling> list;
	return list;
}
std::vector<Count> &counts() {
	static std::vector<Count> list;
	return list;
}
std::vector<Excess> &excesses() {
	static std::vector<Excess> list;
	return list;
}
std::vector<TimeCeiling> &timeCeilings() {
	static std::vector<TimeCeiling> list;
	return list;
}
std::vector<Flat> &flats() {
	static std::vector<Flat> list;
	return list;
}

// The console output, plus the median real time of each benchmark in nanoseconds (the single
// run's time when there are no repetitions).
class MedianReporter : public benchmark::ConsoleReporter {
public:
	void ReportRuns(const std::vector<Run> &runs) override {
		ConsoleReporter::ReportRuns(runs);
		for (const Run &run : runs) {
			if (run.error_occurred) continue;
			// The adjusted time is per iteration in the benchmark's own unit, and the multiplier
			// is that unit's count per second: 2.5 in milliseconds gives 2.5 * 1e9 / 1e3 =
			// 2,500,000 ns.
			const double ns = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
			// Only the function name and arguments make the key, as in "BM_StartAfterAKill/2000".
			// Suffixes for iterations, manual time or repetitions stay out, so registered names
			// need not follow those settings.
			std::string name = run.run_name.function_name;
			if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
			if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
				mMedians[name] = ns;
				for (const auto &[counter, value] : run.counters)
					mMedians[name + ":" + counter] = value;
			} else if (run.run_type == Run::RT_Iteration) {
				// When repetitions are reported one by one, each overwrites the one before;
				// median() falls back on this value only if no median was stored.
				mSingles[name] = ns;
				for (const auto &[counter, value] : run.counters)
					mSingles[name + ":" + counter] = value;
			}
		}
	}

	// -1 when the benchmark did not run (filtered out or failed). "name:counter" reads a counter.
	double median(const std::string &name) const {
		if (auto it = mMedians.find(name); it != mMedians.end()) return it->second;
		if (auto it = mSingles.find(name); it != mSingles.end()) return it->second;
		return -1;
	}

private:
	std::map<std::string, double> mMedians, mSingles;
};

void printComparisons(const MedianReporter &reporter) {
	std::printf("\nRatios ours/bare on medians of real time:\n");
	for (const Ratio &ratio : ratios()) {
		const double ours = reporter.median(ratio.ours), bare = reporter.median(ratio.bare);
		if (ours < 0 || bare <= 0) continue;
		printRatio(ratio.title, humanTime(ours), humanTime(bare), ours / bare, ratio.target);
	}
	for (const Paired &paired : paireds()) {
		const bool own = paired.oursCounter.empty();
		const double ours = reporter.median(paired.benchmark + ":" + (own ? "ours" : paired.oursCounter));
		const double bare = reporter.median(paired.benchmark + ":" + (own ? "bare" : paired.bareCounter));
		// The benchmark's own ratio is the median of the ratios of the repetitions, which can
		// differ from the ratio of the medians: ours 1, 2, 9 with bare 1, 4, 3 gives ratios 1,
		// 0.5, 3 and so 1, not 2/3.
		const double value = own ? reporter.median(paired.benchmark + ":ratio") : ours / bare;
		// This also discards a ratio computed just above from missing figures, where -1 / -1 would
		// give 1.
		if (ours < 0 || bare <= 0 || value < 0) continue;
		// These counters are in seconds, while humanTime takes nanoseconds.
		printRatio(paired.title, humanTime(ours * 1e9), humanTime(bare * 1e9), value, paired.target);
	}
	for (const Ceiling &ceiling : ceilings()) {
		const double ms = reporter.median(ceiling.counter);
		if (ms < 0) continue;
		char target[32];
		std::snprintf(target, sizeof target, "< %.0f ms", ceiling.ceilingMs);
		printCeiling(ceiling.title, humanTime(ms * 1e6), ms, ceiling.ceilingMs, target);
	}
	for (const Count &count : counts()) {
		const double value = reporter.median(count.counter);
		if (value < 0) continue;
		char shown[32], target[32];
		std::snprintf(shown, sizeof shown, "%.0f", value);
		std::snprintf(target, sizeof target, "< %.0f", count.ceiling);
		printCeiling(count.title, shown, value, count.ceiling, target);
	}
	for (const Excess &excess : excesses()) {
		const double ours = reporter.median(excess.ours), bare = reporter.median(excess.bare);
		if (ours < 0 || bare <= 0) continue;
		printExcess(excess.title, ours, bare, excess.maxExtraMb);
	}
	for (const TimeCeiling &ceiling : timeCeilings()) {
		const double ns = reporter.median(ceiling.benchmark);
		if (ns < 0) continue;
		printCeiling(ceiling.title, humanTime(ns), ns, ceiling.ceilingNs, "< " + humanTime(ceiling.ceilingNs));
	}
	for (const Flat &flat : flats()) {
		std::vector<double> values;
		for (const auto &name : flat.names)
			values.push_back(reporter.median(name));
		// One missing figure drops the whole group, and so does a zero or negative one, since the
		// first figure is the divisor.
		if (std::any_of(values.begin(), values.end(), [](double v) { return v <= 0; })) continue;
		std::printf("\n%s:\n", flat.title.c_str());
		for (size_t i = 0; i < values.size(); ++i)
			std::printf("  %-20s %10s\n", flat.labels[i].c_str(), humanTime(values[i]).c_str());
		// Growth from the first figure to the last: a cost that follows them would show here.
		printRatio("last / first (flat)", humanTime(values.back()), humanTime(values.front()),
		           values.back() / values.front(), flat.target);
	}
}
} // namespace

// The returned 0 has no meaning of its own: it lets a call initialise an element of a static
// array, which is how registration runs before main. The other register functions do the same.
int registerRatio(const std::string &title, const std::string &ours, const std::string &bare, double target) {
	ratios().push_back({title, ours, bare, target});
	return 0;
}

int registerPaired(const std::string &title, const std::string &benchmark, double target) {
	paireds().push_back({title, benchmark, target, {}, {}});
	return 0;
}

// Shares the list of registerPaired. An empty oursCounter would select the benchmark's own three
// counters and ignore bareCounter.
int registerCounters(const std::string &title, const std::string &benchmark, const std::string &oursCounter,
                     const std::string &bareCounter, double target) {
	paireds().push_back({title, benchmark, target, oursCounter, bareCounter});
	return 0;
}

int registerCeiling(const std::string &title, const std::string &benchmark, const std::string &counter,
                    double ceilingMs) {
	ceilings().push_back({title, benchmark + ":" + counter, ceilingMs});
	return 0;
}

int registerExcess(const std::string &title, const std::string &benchmark, const std::string &oursCounter,
                   const std::string &bareCounter, double maxExtraMb) {
	excesses().push_back({title, benchmark + ":" + oursCounter, benchmark + ":" + bareCounter, maxExtraMb});
	return 0;
}

int registerCount(const std::string &title, const std::string &benchmark, const std::string &counter, double ceiling) {
	counts().push_back({title, benchmark + ":" + counter, ceiling});
	return 0;
}

int registerTimeCeiling(const std::string &title, const std::string &benchmark, double ceilingNs) {
	timeCeilings().push_back({title, benchmark, ceilingNs});
	return 0;
}

int registerFlat(const std::string &title, const std::vector<std::string> &names,
                 const std::vector<std::string> &labels, double target) {
	flats().push_back({title, names, labels, target});
	return 0;
}

} // namespace orvelle::bench

int main(int argc, char *argv[]) {
	// Declared before app, so the directory is removed only after app is destroyed.
	QTemporaryDir home;
	orvelle::test::isolateEnvironment(home.path());
	// The application gets the program name alone; the benchmark flags go to the library through
	// args.
	int appArgc = 1;
	char *appArgv[] = {argv[0], nullptr};
	App app(appArgc, appArgv);

	// Five repetitions, interleaved across benchmarks so that a slower moment of the machine does
	// not land on one side of a comparison, reported as aggregates; the command line may say
	// otherwise.
	std::vector<char *> args(argv, argv + argc);
	// True when an argument begins with flag, whatever value follows, so
	// "--benchmark_repetitions=10" keeps the default of 5 from being added.
	const auto given = [&](const char *flag) {
		return std::any_of(args.begin(), args.end(), [&](char *arg) { return std::strstr(arg, flag) == arg; });
	};
	// Writable arrays, because args holds char pointers; they must live until Initialize has read
	// them.
	char repetitions[] = "--benchmark_repetitions=5";
	char interleaving[] = "--benchmark_enable_random_interleaving=true";
	char aggregates[] = "--benchmark_display_aggregates_only=true";
	if (!given("--benchmark_repetitions")) args.push_back(repetitions);
	if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleaving);
	if (!given("--benchmark_display_aggregates_only")) args.push_back(aggregates);
	// Taken before the terminating null is added, so that it is not counted: with no flags given,
	// count is 4 and args ends up with 5 entries.
	int count = int(args.size());
	args.push_back(nullptr);
	// Removes the flags it recognises and lowers count, so anything left after the program name is
	// unknown and ends the program before a benchmark runs.
	benchmark::Initialize(&count, args.data());
	if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

	orvelle::bench::MedianReporter reporter;
	benchmark::RunSpecifiedBenchmarks(&reporter);
	// Has to follow the run, which fills the reporter. The verdicts are only printed: an "over"
	// leaves the exit status at 0.
	orvelle::bench::printComparisons(reporter);
	benchmark::Shutdown();
	return 0;
}
