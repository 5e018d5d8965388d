// The start of a core after an end without a stop (a kill, a crash, a logout's signal before it
// was heard): the chat journal left behind is replayed, and its cost must follow its lines. Each
// figure is that start beside the start over the same history stopped cleanly; the extra time per
// line must stay the same from 2,000 lines to 20,000. Beside it, the start over a conversation of
// call events, each linked to its call's log: the extra time per event over the same events
// without their links must stay the same from 500 calls to 5,000.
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
#include <sqlite3.h>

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

// Times the start over `ours` against the start over `bare` (the same history without what is
// measured), each round on a fresh copy, and gives the extra time per item under `perItem`.
void timeStartsOver(benchmark::State &state, const QString &ours, const QString &bare, int items,
                    const char *perItem) {
	QTemporaryDir scratch;
	double oursTotal = 0, bareTotal = 0;
	for (auto _ : state) {
		bareTotal += startOver(bare, scratch.path());
		const double seconds = startOver(ours, scratch.path());
		oursTotal += seconds;
		state.SetIterationTime(seconds);
	}
	const double rounds = double(state.iterations());
	state.counters["ours"] = oursTotal / rounds;
	state.counters["bare"] = bareTotal / rounds;
	state.counters["ratio"] = oursTotal / bareTotal;
	// Nanoseconds per item.
	state.counters[perItem] = (oursTotal - bareTotal) / rounds / items * 1e9;
}

void BM_StartAfterAKill(benchmark::State &state) {
	const int lines = int(state.range(0));
	const History &history = historyOf(lines);
	timeStartsOver(state, history.killed.path(), history.stopped.path(), lines, "extraPerLine");
}

// A call history of that many calls with Carol, as the core keeps it, and a conversation with her
// holding one call event for each: linked to its call's log, or (bare) the same events unlinked.
struct Calls {
	QTemporaryDir linked;
	QTemporaryDir unlinked;
};

void writeCallHistory(const QString &folder, int calls) {
	sqlite3 *db = nullptr;
	sqlite3_open((folder + "/call-history.db").toUtf8().constData(), &db);
	sqlite3_exec(db,
	             "CREATE TABLE call_logs(id INTEGER PRIMARY KEY, call_id TEXT NOT NULL, dir INTEGER NOT NULL, "
	             "status INTEGER NOT NULL, local TEXT NOT NULL, remote TEXT NOT NULL, start_date INTEGER NOT NULL, "
	             "duration INTEGER NOT NULL, meeting_uri TEXT NOT NULL, meeting_subject TEXT NOT NULL);"
	             "CREATE TABLE counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL); BEGIN;",
	             nullptr, nullptr, nullptr);
	sqlite3_stmt *insert = nullptr;
	sqlite3_prepare_v2(db,
	                   "INSERT INTO call_logs(call_id, dir, status, local, remote, start_date, duration, meeting_uri, "
	                   "meeting_subject) VALUES(?, 1, 0, ?, ?, ?, 60, '', '')",
	                   -1, &insert, nullptr);
	for (int i = 0; i < calls; ++i) {
		const std::string id = "call-" + std::to_string(i);
		sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
		sqlite3_bind_text(insert, 2, Me, -1, SQLITE_STATIC);
		sqlite3_bind_text(insert, 3, Carol, -1, SQLITE_STATIC);
		sqlite3_bind_int64(insert, 4, 1700000000 + i);
		sqlite3_step(insert);
		sqlite3_reset(insert);
	}
	sqlite3_finalize(insert);
	sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
	sqlite3_close(db);
}

void writeCallEvents(const QString &folder, int calls, bool linked) {
	writeCallHistory(folder, calls);
	auto core = coreOver(folder);
	core->start();
	sim::receiveMessages(core, {{Carol, Me, "call me"}});
	core->iterate();
	const auto room = core->getChatRooms().front();
	for (const auto &log : core->getCallLogs()) {
		EventLog::Details details;
		if (linked) details.callLog = log;
		sim::addChatRoomEvent(room, EventLog::Type::ConferenceCallEnded, details);
	}
	core->iterate();
	stop(core);
}

const Calls &callsOf(int calls) {
	static std::map<int, std::unique_ptr<Calls>> made;
	auto &history = made[calls];
	if (history) return *history;
	history = std::make_unique<Calls>();
	writeCallEvents(history->linked.path(), calls, true);
	writeCallEvents(history->unlinked.path(), calls, false);
	return *history;
}

void BM_StartOverCallEvents(benchmark::State &state) {
	const int calls = int(state.range(0));
	const Calls &history = callsOf(calls);
	timeStartsOver(state, history.linked.path(), history.unlinked.path(), calls, "extraPerEvent");
}
} // namespace

BENCHMARK(BM_StartOverCallEvents)
    ->Arg(500)
    ->Arg(5000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartAfterAKill)->Arg(2000)->Arg(20000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

static const int gComparisons[] = {
    orvelle::bench::registerPaired("Start after a kill / after a stop, 2,000 messages read", "BM_StartAfterAKill/2000",
                                   0),
    orvelle::bench::registerPaired("Start after a kill / after a stop, 20,000 messages read",
                                   "BM_StartAfterAKill/20000", 0),
    orvelle::bench::registerFlat("Extra time of a start after a kill, per journal line",
                                 {"BM_StartAfterAKill/2000:extraPerLine", "BM_StartAfterAKill/20000:extraPerLine"},
                                 {"2,000 lines", "20,000 lines"}, 1.5),
    orvelle::bench::registerPaired("Start over call events linked / unlinked to their calls, 5,000 calls",
                                   "BM_StartOverCallEvents/5000", 0),
    orvelle::bench::registerFlat("Extra time of a start per call event linked to its call",
                                 {"BM_StartOverCallEvents/500:extraPerEvent",
                                  "BM_StartOverCallEvents/5000:extraPerEvent"},
                                 {"500 calls", "5,000 calls"}, 1.5),
};
