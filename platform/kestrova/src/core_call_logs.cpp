// The call history database of the core ("call-history.db" in the data folder): the logs of
// ended calls and the missed-call count, so a new core over the same folder has them back.
#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/call.h"
#include "kestrova/conference.h"
#include "kestrova/core.h"
#include "sim_state.h"
#include "sqlite_db.h"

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

std::string databasePath(const std::string &dataDir) {
	return dataDir.empty() ? std::string() : (std::filesystem::path(dataDir) / "call-history.db").string();
}
} // namespace

void Core::loadCallLogs() const {
	if (mCallLogsLoaded) return;
	mCallLogsLoaded = true;
	const std::string path = databasePath(mDataDir);
	std::error_code error;
	if (path.empty() || !std::filesystem::exists(path, error)) return;
	detail::Database database;
	if (sqlite3_open_v2(path.c_str(), &database.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return;
	detail::Statement logs(database.db, "SELECT call_id, dir, status, local, remote, start_date, duration, "
	                                    "meeting_uri, meeting_subject FROM call_logs ORDER BY id DESC");
	while (logs.stmt && sqlite3_step(logs.stmt) == SQLITE_ROW) {
		auto log = std::make_shared<CallLog>(logs.text(0), Call::Dir(sqlite3_column_int(logs.stmt, 1)),
		                                     Address::parse(logs.text(3)), Address::parse(logs.text(4)),
		                                     meetingOf(logs.text(7), logs.text(8)),
		                                     time_t(sqlite3_column_int64(logs.stmt, 5)));
		log->mStatus = Call::Status(sqlite3_column_int(logs.stmt, 2));
		log->mDuration = sqlite3_column_int(logs.stmt, 6);
		mCallLogs.push_back(log);
	}
	detail::Statement missed(database.db, "SELECT value FROM counters WHERE name = 'missed_calls'");
	if (missed.stmt && sqlite3_step(missed.stmt) == SQLITE_ROW) mMissedCallsCount = sqlite3_column_int(missed.stmt, 0);
}

void Core::saveCallLogs() const {
	const std::string path = databasePath(mDataDir);
	if (path.empty()) return;
	detail::Database database;
	if (!database.open(path)) return;
	if (sqlite3_exec(database.db, Schema, nullptr, nullptr, nullptr) != SQLITE_OK) return;
	sqlite3_exec(database.db, "BEGIN; DELETE FROM call_logs; DELETE FROM counters;", nullptr, nullptr, nullptr);
	{
		detail::Statement insert(database.db,
		                         "INSERT INTO call_logs(call_id, dir, status, local, remote, start_date, duration, "
		                         "meeting_uri, meeting_subject) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
		// Oldest first, so the newest has the highest row.
		for (auto it = mCallLogs.rbegin(); it != mCallLogs.rend(); ++it) {
			const auto &log = *it;
			const auto meeting = log->getConferenceInfo();
			sqlite3_reset(insert.stmt);
			insert.bind(1, log->getCallId());
			sqlite3_bind_int(insert.stmt, 2, int(log->getDir()));
			sqlite3_bind_int(insert.stmt, 3, int(log->getStatus()));
			insert.bind(4, text(log->getLocalAddress()));
			insert.bind(5, text(log->getRemoteAddress()));
			sqlite3_bind_int64(insert.stmt, 6, sqlite3_int64(log->getStartDate()));
			sqlite3_bind_int(insert.stmt, 7, log->getDuration());
			insert.bind(8, meeting ? text(meeting->getUri()) : std::string());
			insert.bind(9, meeting ? meeting->getSubject() : std::string());
			sqlite3_step(insert.stmt);
		}
		detail::Statement counter(database.db, "INSERT INTO counters(name, value) VALUES('missed_calls', ?)");
		sqlite3_bind_int(counter.stmt, 1, mMissedCallsCount);
		sqlite3_step(counter.stmt);
	}
	sqlite3_exec(database.db, "COMMIT;", nullptr, nullptr, nullptr);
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
