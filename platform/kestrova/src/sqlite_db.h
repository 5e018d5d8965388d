// The few SQLite wrappers the core's databases (friends, call history) share: a database read
// whole or not at all (DatabaseRead), and a write kept whole or not at all (Transaction).
#pragma once

#include "store_file.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <sqlite3.h>
#include <string>
#include <thread>

namespace kestrova::detail {

// How long a database another connection holds is waited for as the core starts, before its read
// gives up: a lock held for a few seconds as the program starts is waited out.
inline constexpr int DefaultBusyTimeoutMs = 10000;
inline std::atomic<int> gBusyTimeoutMs{DefaultBusyTimeoutMs};

// The moment the reads of a start stop waiting for databases other programs hold. One for all of
// them: two held databases cost the start one wait, not one each.
using ReadDeadline = std::chrono::steady_clock::time_point;
inline ReadDeadline readDeadlineFromNow() {
	return std::chrono::steady_clock::now() + std::chrono::milliseconds(gBusyTimeoutMs.load());
}
// A save once the core runs waits for nobody: the first busy answer ends it, and the change waits
// in memory for the next try (StoreFile::held). Only a change still waiting as the core stops is
// given a moment more.
inline constexpr int StopBusyTimeoutMs = 1000;

// How long a save of a store's database waits for another program's hold: not at all while the
// core runs, a moment for a change still waiting as it stops.
inline int saveWaitMs(const StoreFile &store, bool stopping) {
	return stopping && store.waiting() ? StopBusyTimeoutMs : 0;
}

struct Database {
	sqlite3 *db = nullptr;
	Database() = default;
	Database(const Database &) = delete;
	Database &operator=(const Database &) = delete;
	~Database() {
		sqlite3_close(db);
	}
	// The result code of the last open.
	int status = SQLITE_OK;
	// Opens (creating) the file for writing, to read it as the core starts: another program's hold
	// is waited for until the deadline, whatever the read asks of it.
	bool open(const std::string &path, ReadDeadline deadline) {
		mDeadline = deadline;
		if (!open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return false;
		sqlite3_busy_handler(db, &Database::waitUntilDeadline, &mDeadline);
		return true;
	}
	bool open(const std::string &path) {
		return open(path, readDeadlineFromNow());
	}
	// The same, to save into it: another program's hold is waited for waitMs at most.
	bool openToSave(const std::string &path, int waitMs) {
		if (!open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return false;
		sqlite3_busy_timeout(db, waitMs);
		return true;
	}

private:
	bool open(const std::string &path, int flags) {
		status = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
		if (status != SQLITE_OK) return false;
		if (!gSynchronousStorage.load()) sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
		return true;
	}
	// SQLite's busy handler: one more try after a short sleep while the deadline is ahead.
	static int waitUntilDeadline(void *deadline, int tries) {
		const auto until = *static_cast<const ReadDeadline *>(deadline);
		const auto now = std::chrono::steady_clock::now();
		if (now >= until) return 0;
		// Short steps first: a hold of a moment ends soon.
		const auto step = std::chrono::milliseconds(std::min(1 << std::min(tries, 6), 50));
		std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(step, until - now));
		return 1;
	}
	ReadDeadline mDeadline{};
};

struct Statement {
	sqlite3_stmt *stmt = nullptr;
	int prepared = SQLITE_OK;
	Statement(sqlite3 *db, const char *sql) {
		prepared = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
	}
	~Statement() {
		sqlite3_finalize(stmt);
	}
	std::string text(int column) const {
		const auto *value = sqlite3_column_text(stmt, column);
		return value ? reinterpret_cast<const char *>(value) : "";
	}
	void bind(int index, const std::string &value) {
		sqlite3_bind_text(stmt, index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
	}
};

// The read of a whole database: every step is checked, and the first that failed decides how the
// read ended (the store's rule, store_file.h).
class DatabaseRead {
public:
	// rc as a step of the read returned it; false once a step failed.
	bool ok(int rc, sqlite3 *db) {
		if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE && mFailure == SQLITE_OK) {
			mFailure = rc;
			mReason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
		}
		return mFailure == SQLITE_OK;
	}
	// The next row of the statement; false at its end or when the step failed.
	bool row(Statement &statement, sqlite3 *db) {
		if (!ok(statement.prepared, db)) return false;
		const int rc = sqlite3_step(statement.stmt);
		return ok(rc, db) && rc == SQLITE_ROW;
	}
	// SQLite's own check of the file's structure: a page cut off or one damaged byte fails it.
	bool check(sqlite3 *db) {
		Statement check(db, "PRAGMA quick_check");
		if (!row(check, db)) {
			damaged("no answer to its check");
			return false;
		}
		if (check.text(0) != "ok") damaged(check.text(0));
		return !failed();
	}
	// Whether the database has that table: a new or empty file has none.
	bool hasTable(sqlite3 *db, const char *name) {
		Statement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
		if (table.stmt) sqlite3_bind_text(table.stmt, 1, name, -1, SQLITE_STATIC);
		return row(table, db);
	}
	// The columns of that table (none without it): an earlier version's table lacks the later ones.
	std::set<std::string> columns(sqlite3 *db, const char *table) {
		std::set<std::string> found;
		Statement info(db, "SELECT name FROM pragma_table_info(?)");
		if (info.stmt) sqlite3_bind_text(info.stmt, 1, table, -1, SQLITE_STATIC);
		while (row(info, db))
			found.insert(info.text(0));
		return found;
	}
	// What was read is not what the core keeps there.
	void damaged(const std::string &reason) {
		if (mFailure != SQLITE_OK) return;
		mFailure = SQLITE_CORRUPT;
		mReason = reason;
	}
	bool failed() const {
		return mFailure != SQLITE_OK;
	}
	ReadOutcome outcome() const {
		switch (mFailure & 0xff) {
		case SQLITE_OK:
			return ReadOutcome::Whole;
		// Another program holds it, or the disk or the system would not hand it over now.
		case SQLITE_BUSY:
		case SQLITE_LOCKED:
		case SQLITE_CANTOPEN:
		case SQLITE_IOERR:
		case SQLITE_PERM:
		case SQLITE_READONLY:
		case SQLITE_NOMEM:
		case SQLITE_FULL:
			return ReadOutcome::InUse;
		default:
			return ReadOutcome::Damaged;
		}
	}
	const std::string &reason() const {
		return mReason;
	}

private:
	int mFailure = SQLITE_OK;
	std::string mReason;
};

// A write of a database in one transaction: committed only when every step of it succeeded, rolled
// back otherwise, so that the file holds either what it held or all of the new rows.
class Transaction {
public:
	explicit Transaction(sqlite3 *db) : mDb(db) {
		mOpen = check(sqlite3_exec(mDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
	}
	~Transaction() {
		if (mOpen) sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
	}
	bool exec(const char *sql) {
		if (!failed()) check(sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr));
		return !failed();
	}
	// Runs a bound statement to its end and resets it for the next row.
	bool step(Statement &statement) {
		if (failed()) return false;
		if (check(statement.prepared)) check(sqlite3_step(statement.stmt));
		sqlite3_reset(statement.stmt);
		return !failed();
	}
	// Commits when every step succeeded; false (the file as it was) otherwise.
	bool commit() {
		if (!failed() && check(sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr))) mOpen = false;
		return !failed();
	}
	bool failed() const {
		return mCode != SQLITE_OK;
	}
	// Whether it failed because another connection holds the database.
	bool busy() const {
		return (mCode & 0xff) == SQLITE_BUSY || (mCode & 0xff) == SQLITE_LOCKED;
	}
	// The result code of the step that failed, and its message.
	int code() const {
		return mCode;
	}
	const std::string &error() const {
		return mError;
	}

private:
	bool check(int rc) {
		if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
		if (mCode == SQLITE_OK) {
			mCode = rc;
			mError = sqlite3_errmsg(mDb);
		}
		return false;
	}
	sqlite3 *mDb;
	bool mOpen = false;
	int mCode = SQLITE_OK;
	std::string mError;
};

// Ends a save's transaction and tells its store how it went: written; held by another program
// while the core runs (the change waits in memory for the next try); or not written, which the
// user hears of (a hold too as the core stops: no later try comes).
inline void finishSave(Transaction &transaction, StoreFile &store, const Core &core, bool stopping) {
	if (transaction.commit())
		store.markWritten();
	else if (transaction.busy() && !stopping)
		store.held(transaction.error());
	else
		store.reportUnwritten(core, transaction.error());
}

} // namespace kestrova::detail
