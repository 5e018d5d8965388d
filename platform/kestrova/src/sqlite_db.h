// The few SQLite wrappers the core's databases (friends, call history) share.
#pragma once

#include <atomic>
#include <sqlite3.h>
#include <string>

namespace kestrova::detail {

// Whether a commit waits until the disk has the data (the default). Tests turn it off: on a busy
// machine a single flush can take seconds, and the core flushes its databases as it stops.
inline std::atomic<bool> gSynchronousStorage{true};

struct Database {
	sqlite3 *db = nullptr;
	~Database() {
		sqlite3_close(db);
	}
	// Opens (creating) the file for writing.
	bool open(const std::string &path) {
		if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
		if (!gSynchronousStorage.load()) sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
		return true;
	}
};

struct Statement {
	sqlite3_stmt *stmt = nullptr;
	Statement(sqlite3 *db, const char *sql) {
		sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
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

} // namespace kestrova::detail
