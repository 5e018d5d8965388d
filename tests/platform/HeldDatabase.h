// Another program's connection to one of the core's databases, holding it whole (no reader or
// writer gets in) while it lives.
#pragma once

#include "../../platform/kestrova/src/sqlite_db.h"

#include <QString>
#include <QtTest>

namespace platform_test {

class HeldDatabase {
public:
	explicit HeldDatabase(const QString &path) {
		QVERIFY(mDatabase.open(path.toStdString()));
		QCOMPARE(sqlite3_exec(mDatabase.db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
	}
	~HeldDatabase() {
		sqlite3_exec(mDatabase.db, "ROLLBACK", nullptr, nullptr, nullptr);
	}

private:
	kestrova::detail::Database mDatabase;
};

} // namespace platform_test
