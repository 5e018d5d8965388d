// The start of a core after an end without a stop (a kill, a crash, a logout's signal before it
// was heard): the chat journal left behind is replayed, and its cost must follow its lines. Each
// figure is that start beside the start over the same history stopped cleanly; the extra time per
// line must stay the same from 2,000 lines to 20,000.
#include "BenchMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>
#include <map>
#include <memory>

using namespace kestrova;

namespace {
const char *const Me = "sip:ann@example.org";
const char *const Carol = "sip:carol@remote.org";

// One conversation of a number of messages, all of them then marked read: the same history twice,
// once as a stop leaves it (the whole file) and once as a kill leaves it (the file of the unread
// messages and a journal of one line per message read).
struct History {
	QTemporaryDir stopped;
	QTemporaryDir killed;
};

std::shared_ptr<Core> coreOver(const QString &folder) {
	return std::make_shared<Core>(Config::newWithFactory((folder + "/rc").toStdString(), ""), folder.toStdString());
}

void stop(std::shared_ptr<Core> &core) {
	core->stop();
	core->iterate();
	core.reset();
}

void copyFiles(const QString &from, const QString &to) {
	for (const QString &name : QDir(to).entryList(QDir::Files))
		QFile::remove(to + "/" + name);
	for (const QString &name : QDir(from).entryList(QDir::Files))
		QFile::copy(from + "/" + name, to + "/" + name);
}

const History &historyOf(int messages) {
	static std::map<int, std::unique_ptr<History>> made;
	auto &history = made[messages];
	if (history) return *history;
	history = std::make_unique<History>();
	QTemporaryDir first;
	auto core = coreOver(first.path());
	core->start();
	std::vector<sim::ReceivedMessage> received;
	for (int i = 1; i <= messages; ++i)
		received.push_back({Carol, Me, "message " + std::to_string(i)});
	sim::receiveMessages(core, received);
	core->iterate();
	stop(core);

	core = coreOver(first.path());
	core->start();
	core->getChatRooms().front()->markAsRead();
	core->iterate();
	copyFiles(first.path(), history->killed.path());
	stop(core);
	copyFiles(first.path(), history->stopped.path());
	return *history;
}

// The time of a start over a copy of folder, the copy made outside it.
double startOver(const QString &folder, const QString &scratch) {
	copyFiles(folder, scratch);
	auto core = coreOver(scratch);
	QElapsedTimer time;
	time.start();
	core->start();
	const double seconds = double(time.nsecsElapsed()) / 1e9;
	stop(core);
	return seconds;
}

void BM_StartAfterAKill(benchmark::State &state) {
	const int lines = int(state.range(0));
	const History &history = historyOf(lines);
	QTemporaryDir scratch;
	double killed = 0, stopped = 0;
	for (auto _ : state) {
		stopped += startOver(history.stopped.path(), scratch.path());
		const double seconds = startOver(history.killed.path(), scratch.path());
		killed += seconds;
		state.SetIterationTime(seconds);
	}
	const double rounds = double(state.iterations());
	state.counters["ours"] = killed / rounds;
	state.counters["bare"] = stopped / rounds;
	state.counters["ratio"] = killed / stopped;
	// Nanoseconds per line of the journal.
	state.counters["extraPerLine"] = (killed - stopped) / rounds / lines * 1e9;
}
} // namespace

BENCHMARK(BM_StartAfterAKill)->Arg(2000)->Arg(20000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

static const int gComparisons[] = {
    orvelle::bench::registerPaired("Start after a kill / after a stop, 2,000 messages read", "BM_StartAfterAKill/2000",
                                   0),
    orvelle::bench::registerPaired("Start after a kill / after a stop, 20,000 messages read",
                                   "BM_StartAfterAKill/20000", 0),
    orvelle::bench::registerFlat("Extra time of a start after a kill, per journal line",
                                 {"BM_StartAfterAKill/2000:extraPerLine", "BM_StartAfterAKill/20000:extraPerLine"},
                                 {"2,000 lines", "20,000 lines"}, 1.5),
};
