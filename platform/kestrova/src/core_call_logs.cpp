// The call history database of the core ("call-history.db" in the data folder): the logs of
// ended calls and the missed-call count, so a new core over the same folder has them back.
#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/call.h"
#include "kestrova/conference.h"
#include "kestrova/core.h"
#include "sim_state.h"
#include "sqlite_db.h"
#include "stores.h"

#include <filesystem>

namespace kestrova {
namespace {
constexpr char Schema[] = "CREATE TABLE IF NOT EXISTS call_logs(id INTEGER PRIMARY KEY, call_id TEXT NOT NULL, "
                          "dir INTEGER NOT NULL, status INTEGER NOT NULL, local TEXT NOT NULL, remote TEXT NOT NULL, "
                          "start_date INTEGER NOT NULL, duration INTEGER NOT NULL, meeting_uri TEXT NOT NULL, "
                          "meeting_subject TEXT NOT NULL);"
                          "CREATE TABLE IF NOT EXISTS counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL);";

std::string text(const std::shared_ptr<const Address> &address) {
	return address ? address->asString() : std::string();
}

// The meeting a stored log went to: the network's own when it still knows the address.
std::shared_ptr<ConferenceInfo> meetingOf(const std::string &uri, const std::string &subject) {
	const auto address = Address::parse(uri);
	if (!address) return nullptr;
	if (auto known = sim::detail::meetingAt(address)) return known;
	auto info = std::make_shared<ConferenceInfo>();
	info->setUri(address);
	info->setSubject(subject);
	return info;
}
} // namespace

void Core::loadCallLogs() const {
	auto &store = stores().callHistory;
	if (!store.beginRead()) return;
	auto &core = const_cast<Core &>(*this);
	const std::string &path = store.path();
	// Opened, SQLite would make this version's tables in the database the link names.
	if (detail::isLinkAt(path)) {
		store.settle(core, detail::ReadOutcome::Link, path + " is a link to another file");
		return;
	}
	std::error_code error;
	if (path.empty() || !std::filesystem::exists(path, error)) {
		store.settle(core, detail::ReadOutcome::Whole, {});
		return;
	}
	if (detail::fileKindAt(path) == detail::ReadOutcome::NotAFile) {
		store.settle(core, detail::ReadOutcome::NotAFile, path + " is not a regular file");
		return;
	}
	detail::DatabaseRead read;
	{
		// Opened for writing: a write cut short left its journal, which only a writer rolls back.
		detail::Database database;
		database.open(path, stores().readDeadline());
		sqlite3 *db = database.db;
		// A new or empty file has no tables yet.
		if (read.ok(database.status, db) && read.check(db) && read.hasTable(db, "call_logs")) {
			detail::Statement logs(db, "SELECT call_id, dir, status, local, remote, start_date, duration, "
			                           "meeting_uri, meeting_subject FROM call_logs ORDER BY id DESC");
			while (read.row(logs, db)) {
				auto log = std::make_shared<CallLog>(logs.text(0), Call::Dir(sqlite3_column_int(logs.stmt, 1)),
				                                     Address::parse(logs.text(3)), Address::parse(logs.text(4)),
				                                     meetingOf(logs.text(7), logs.text(8)),
				                                     time_t(sqlite3_column_int64(logs.stmt, 5)));
				log->mStatus = Call::Status(sqlite3_column_int(logs.stmt, 2));
				log->mDuration = sqlite3_column_int(logs.stmt, 6);
				mCallLogs.push_back(log);
			}
		}
		if (!read.failed() && read.hasTable(db, "counters")) {
			detail::Statement missed(db, "SELECT value FROM counters WHERE name = 'missed_calls'");
			if (read.row(missed, db)) mMissedCallsCount = sqlite3_column_int(missed.stmt, 0);
		}
	}
	store.settle(core, read.outcome(), read.reason());
	// What could be read of a damaged file goes into the new one.
	if (read.failed() && !mCallLogs.empty()) saveCallLogs();
}

void Core::saveCallLogs() const {
	// Logs not read whole from the database must not replace what it holds.
	auto &store = stores().callHistory;
	const std::string &path = store.path();
	if (!store.writable() || path.empty()) return;
	detail::Database database;
	if (!database.openToSave(path, detail::saveWaitMs(store, mGlobalState == GlobalState::Shutdown))) {
		store.reportUnwritten(*this, sqlite3_errstr(database.status));
		return;
	}
	detail::Transaction transaction(database.db);
	transaction.exec(Schema);
	transaction.exec("DELETE FROM call_logs; DELETE FROM counters;");
	// Held by another program: nothing more is asked of the file until the next try.
	if (!transaction.failed()) {
		detail::Statement insert(database.db,
		                         "INSERT INTO call_logs(call_id, dir, status, local, remote, start_date, duration, "
		                         "meeting_uri, meeting_subject) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
		// Oldest first, so the newest has the highest row.
		for (auto it = mCallLogs.rbegin(); it != mCallLogs.rend(); ++it) {
			const auto &log = *it;
			const auto meeting = log->getConferenceInfo();
			insert.bind(1, log->getCallId());
			sqlite3_bind_int(insert.stmt, 2, int(log->getDir()));
			sqlite3_bind_int(insert.stmt, 3, int(log->getStatus()));
			insert.bind(4, text(log->getLocalAddress()));
			insert.bind(5, text(log->getRemoteAddress()));
			sqlite3_bind_int64(insert.stmt, 6, sqlite3_int64(log->getStartDate()));
			sqlite3_bind_int(insert.stmt, 7, log->getDuration());
			insert.bind(8, meeting ? text(meeting->getUri()) : std::string());
			insert.bind(9, meeting ? meeting->getSubject() : std::string());
			transaction.step(insert);
		}
		detail::Statement counter(database.db, "INSERT INTO counters(name, value) VALUES('missed_calls', ?)");
		sqlite3_bind_int(counter.stmt, 1, mMissedCallsCount);
		transaction.step(counter);
	}
	detail::finishSave(transaction, store, *this, mGlobalState == GlobalState::Shutdown);
}

void Core::removeCallLog(const std::shared_ptr<CallLog> &log) {
	loadCallLogs();
	mCallLogs.remove(log);
	saveCallLogs();
}

std::list<std::shared_ptr<CallLog>> Core::getCallHistory(const std::shared_ptr<const Address> &remote,
                                                         const std::shared_ptr<const Address> &local) const {
	std::list<std::shared_ptr<CallLog>> logs;
	for (const auto &log : getCallLogs())
		if (remote && local && remote->weakEqual(log->getRemoteAddress()) && local->weakEqual(log->getLocalAddress()))
			logs.push_back(log);
	return logs;
}

std::list<std::shared_ptr<CallLog>> Account::getCallLogs() const {
	const auto core = getCore();
	const auto params = getParams();
	const auto identity = params ? params->getIdentityAddress() : nullptr;
	std::list<std::shared_ptr<CallLog>> logs;
	if (!core || !identity) return logs;
	for (const auto &log : core->getCallLogs())
		if (identity->weakEqual(log->getLocalAddress())) logs.push_back(log);
	return logs;
}

void Account::clearCallLogs() {
	const auto core = getCore();
	if (!core) return;
	for (const auto &log : getCallLogs())
		core->removeCallLog(log);
}

} // namespace kestrova
