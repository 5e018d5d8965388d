// The files of a core's data folder in the forms other programs and users leave them in: a
// database another program holds while the core runs, a contacts database of an earlier layout
// that cannot be upgraded, something other than a file at a store's name, a damaged file in a
// folder that cannot be written. None of them stalls the core thread, none is set aside for what
// it is not, and the user hears what became of each.
#include "HeldDatabase.h"
#include "LateFifoWriter.h"
#include "OrdinaryUser.h"
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

#include "../../platform/kestrova/src/sqlite_db.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace kestrova;
using orvelle::test::LateFifoWriter;
using orvelle::test::OrdinaryUser;
using orvelle::test::waitLimit;
using platform_test::HeldDatabase;
using platform_test::readFile;
using platform_test::storeFileName;
using platform_test::storeItems;

namespace {
const char *const Me = "sip:ann@example.org";

struct Notice {
	StoreKind store;
	QString file;
	QString keptAs;
	StoreReadFault fault;
};

class StoreWatcher : public CoreListener, public LoggingServiceListener {
public:
	void onStoreReadFailed(const CorePtr &, StoreKind store, const std::string &file, const std::string &keptAs,
	                       StoreReadFault fault) override {
		notices.push_back({store, QString::fromStdString(file), QString::fromStdString(keptAs), fault});
	}
	void onStoreWriteFailed(const CorePtr &, StoreKind store, const std::string &) override {
		unwritten.push_back(store);
	}
	void onLogMessageWritten(const std::shared_ptr<LoggingService> &, const std::string &, LogLevel level,
	                         const std::string &message) override {
		if (level == LogLevel::Warning) warnings << QString::fromStdString(message);
	}
	QList<Notice> notices;
	QList<StoreKind> unwritten;
	QStringList warnings;
};

// What stands at a store's name in place of the file.
enum class Kind { Folder, Fifo, Socket };

void make(Kind kind, const QString &path) {
	const QByteArray name = QFile::encodeName(path);
	switch (kind) {
	case Kind::Folder:
		QVERIFY(QDir().mkpath(path + "/inside"));
		break;
	case Kind::Fifo:
		QCOMPARE(::mkfifo(name.constData(), 0600), 0);
		break;
	case Kind::Socket: {
		sockaddr_un address{};
		address.sun_family = AF_UNIX;
		QVERIFY(size_t(name.size()) < sizeof(address.sun_path));
		std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
		const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
		QVERIFY(socket >= 0);
		QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
		::close(socket); // the socket's file stays
		break;
	}
	}
}

bool isKind(Kind kind, const QString &path) {
	struct stat info {};
	if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
	switch (kind) {
	case Kind::Folder:
		return S_ISDIR(info.st_mode) && QFileInfo::exists(path + "/inside");
	case Kind::Fifo:
		return S_ISFIFO(info.st_mode);
	case Kind::Socket:
		break;
	}
	return S_ISSOCK(info.st_mode);
}

// What a link at a store's name names.
enum class Target { OwnDatabase, StoreOfItsKind, Nothing };

// The user's own database, of a table of their own.
void writeRecipes(const QString &path) {
	detail::Database database;
	QVERIFY(database.open(path.toStdString()));
	QCOMPARE(sqlite3_exec(database.db,
	                      "CREATE TABLE recipes(name TEXT NOT NULL); INSERT INTO recipes VALUES('pancakes');", nullptr,
	                      nullptr, nullptr),
	         SQLITE_OK);
}

// A contacts database as each earlier version wrote it, with its contact Ann.
enum class Layout { First, Second, Current };

void writeContacts(const QString &path, Layout layout) {
	detail::Database database;
	QVERIFY(database.open(path.toStdString()));
	std::string sql;
	switch (layout) {
	case Layout::First:
		sql = "CREATE TABLE friend_lists(id INTEGER PRIMARY KEY, name TEXT NOT NULL, type INTEGER NOT NULL, "
		      "subscriptions INTEGER NOT NULL);"
		      "CREATE TABLE friends(id INTEGER PRIMARY KEY, list_id INTEGER NOT NULL, name TEXT NOT NULL, "
		      "address TEXT NOT NULL);"
		      "INSERT INTO friend_lists VALUES(1, 'contacts', 0, 1);"
		      "INSERT INTO friends VALUES(1, 1, 'Ann', 'sip:ann@example.org');";
		break;
	case Layout::Second:
	case Layout::Current:
		sql = std::string("CREATE TABLE friend_lists(id INTEGER PRIMARY KEY, name TEXT NOT NULL, type INTEGER NOT "
		                  "NULL, subscriptions INTEGER NOT NULL, uri TEXT NOT NULL DEFAULT '');"
		                  "CREATE TABLE friends(id INTEGER PRIMARY KEY, list_id INTEGER NOT NULL, name TEXT NOT NULL, "
		                  "address TEXT NOT NULL, vcard TEXT NOT NULL DEFAULT '', starred INTEGER NOT NULL DEFAULT 0") +
		      (layout == Layout::Current ? ", remote_href TEXT NOT NULL DEFAULT '', remote_etag TEXT NOT NULL "
		                                   "DEFAULT ''"
		                                 : "") +
		      ");"
		      "CREATE TABLE friend_addresses(friend_id INTEGER NOT NULL, address TEXT NOT NULL);"
		      "CREATE TABLE friend_phone_numbers(friend_id INTEGER NOT NULL, number TEXT NOT NULL, label TEXT NOT "
		      "NULL);"
		      "INSERT INTO friend_lists(id, name, type, subscriptions) VALUES(1, 'contacts', 0, 1);"
		      "INSERT INTO friends(id, list_id, name, address, starred) VALUES(1, 1, 'Ann', 'sip:ann@example.org', 1);"
		      "INSERT INTO friend_addresses VALUES(1, 'sip:ann@example.org');"
		      "INSERT INTO friend_phone_numbers VALUES(1, '+33 1 23', 'work');";
		break;
	}
	QCOMPARE(sqlite3_exec(database.db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
}

// Ann as the user sees her: her address, and what the later layouts keep of her.
QString described(const std::shared_ptr<Core> &core) {
	QStringList contacts;
	for (const auto &list : core->getFriendsLists())
		for (const auto &contact : list->getFriends()) {
			QString text = QString::fromStdString(contact->getName());
			if (const auto address = contact->getAddress()) text += " " + QString::fromStdString(address->asString());
			if (contact->getStarred()) text += " starred";
			for (const auto &number : contact->getPhoneNumbersWithLabel())
				text += " " + QString::fromStdString(number->getPhoneNumber() + " (" + number->getLabel() + ")");
			contacts << text;
		}
	contacts.sort();
	return contacts.join("; ");
}
} // namespace

Q_DECLARE_METATYPE(StoreKind)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(Target)

class CoreStoreFormsTest : public QObject {
	Q_OBJECT
	std::shared_ptr<StoreWatcher> mWatcher;
	std::shared_ptr<StoreWatcher> mLog = std::make_shared<StoreWatcher>();

	std::shared_ptr<Core> startCore(const QString &folder) {
		mWatcher = std::make_shared<StoreWatcher>();
		mLog->warnings.clear();
		auto core = platform_test::startCoreWithAccount(folder, Me, {}, mWatcher);
		core->iterate();
		return core;
	}
	static void stopCore(std::shared_ptr<Core> &core) {
		core->stop();
		core->iterate();
		core.reset();
	}
	static QStringList setAside(const QString &folder) {
		return QDir(folder).entryList({"*.broken-*"}, QDir::AllEntries | QDir::System);
	}
	// The folder's files as a kill would leave them, read by a core of their own.
	static QStringList readCopy(const QString &folder, StoreKind store) {
		QTemporaryDir copy;
		for (const QString &name : QDir(folder).entryList(QDir::Files))
			if (!QFile::copy(QDir(folder).filePath(name), copy.filePath(name))) return {"(not copied)"};
		auto core = platform_test::startCoreWithAccount(copy.path(), Me);
		const QStringList found = storeItems(core, store);
		stopCore(core);
		return found;
	}
	// One notice said the store's file was left as it stands, for that fault, and kept no copy.
	bool toldOnce(const QString &folder, StoreKind store, StoreReadFault fault) const {
		if (mWatcher->notices.size() != 1) return false;
		const Notice &notice = mWatcher->notices.front();
		return notice.store == store && notice.file == QDir(folder).filePath(storeFileName(store)) &&
		       notice.keptAs.isEmpty() && notice.fault == fault;
	}

private slots:
	void init() {
		sim::reset();
		LoggingService::get()->addListener(mLog);
	}
	void cleanup() {
		LoggingService::get()->removeListener(mLog);
		sim::reset();
	}

	// Regression: a FIFO at the name of chats.json held the start in its open for ever (no "Core
	// started", and a quit did nothing); a folder or a socket there was told as "in use".
	void somethingOtherThanAFileIsKeptAndTold_data() {
		QTest::addColumn<StoreKind>("store");
		QTest::addColumn<QString>("name");
		QTest::addColumn<Kind>("kind");
		for (const StoreKind store :
		     {StoreKind::Contacts, StoreKind::CallHistory, StoreKind::ChatRooms, StoreKind::Meetings}) {
			QTest::addRow("%s, a folder", storeFileName(store)) << store << storeFileName(store) << Kind::Folder;
			QTest::addRow("%s, a FIFO", storeFileName(store)) << store << storeFileName(store) << Kind::Fifo;
			QTest::addRow("%s, a socket", storeFileName(store)) << store << storeFileName(store) << Kind::Socket;
		}
		QTest::newRow("the conversations' journal, a FIFO")
		    << StoreKind::ChatRooms << "chats.json-journal" << Kind::Fifo;
	}
	void somethingOtherThanAFileIsKeptAndTold() {
		QFETCH(StoreKind, store);
		QFETCH(QString, name);
		QFETCH(Kind, kind);
		QTemporaryDir folder;
		const QString path = folder.filePath(name);
		make(kind, path);
		std::unique_ptr<LateFifoWriter> writer;
		if (kind == Kind::Fifo) writer = std::make_unique<LateFifoWriter>(path);
		auto core = startCore(folder.path());
		writer.reset();
		QCOMPARE(storeItems(core, store), QStringList());
		QVERIFY(toldOnce(folder.path(), store, StoreReadFault::NotAFile));
		QVERIFY2(mLog->warnings.filter(path).size() == 1, qPrintable(mLog->warnings.join('\n')));

		// What changes is shown, and kept out of what stands there.
		platform_test::addToStore(core, store, "dora", Me);
		QCOMPARE(storeItems(core, store), QStringList{"dora"});
		stopCore(core);
		QVERIFY(isKind(kind, path));
		QCOMPARE(setAside(folder.path()), QStringList());
	}

	// A link at a store's name is kept and told as the other things that are not the store's own
	// file are, and nothing is read or written through it: what it names stays byte for byte.
	// Regression: friends.db a link to the user's own database, the core made its four tables in
	// it; chats.json a link to it was set aside.
	void aLinkIsKeptAndTold_data() {
		QTest::addColumn<StoreKind>("store");
		QTest::addColumn<QString>("name");
		QTest::addColumn<Target>("target");
		for (const StoreKind store :
		     {StoreKind::Contacts, StoreKind::CallHistory, StoreKind::ChatRooms, StoreKind::Meetings}) {
			const char *file = storeFileName(store);
			QTest::addRow("%s, a link to the user's own database", file) << store << file << Target::OwnDatabase;
			QTest::addRow("%s, a link to a file of its kind", file) << store << file << Target::StoreOfItsKind;
			QTest::addRow("%s, a link to nothing", file) << store << file << Target::Nothing;
		}
		QTest::newRow("the conversations' journal, a link to the user's own database")
		    << StoreKind::ChatRooms << "chats.json-journal" << Target::OwnDatabase;
	}
	void aLinkIsKeptAndTold() {
		QFETCH(StoreKind, store);
		QFETCH(QString, name);
		QFETCH(Target, target);
		QTemporaryDir folder, elsewhere;
		const QString named = elsewhere.filePath("mine");
		switch (target) {
		case Target::OwnDatabase:
			writeRecipes(named);
			break;
		case Target::StoreOfItsKind: {
			auto other = startCore(elsewhere.path());
			platform_test::addToStore(other, store, "carol", Me);
			stopCore(other);
			QVERIFY(QFile::rename(elsewhere.filePath(storeFileName(store)), named));
			break;
		}
		case Target::Nothing:
			break;
		}
		const QByteArray before = readFile(named);
		QVERIFY(QFile::link(named, folder.filePath(name)));

		auto core = startCore(folder.path());
		QCOMPARE(storeItems(core, store), QStringList());
		QVERIFY(toldOnce(folder.path(), store, StoreReadFault::Link));
		platform_test::addToStore(core, store, "dora", Me);
		QCOMPARE(storeItems(core, store), QStringList{"dora"});
		stopCore(core);

		QVERIFY(QFileInfo(folder.filePath(name)).isSymLink());
		QCOMPARE(QFileInfo::exists(named), target != Target::Nothing);
		QCOMPARE(readFile(named), before);
		QCOMPARE(setAside(folder.path()), QStringList());
	}

	// Regression: with friends.db under another program's exclusive lock, adding one contact held
	// the core thread for 50 s (each of the save's statements waited the start's wait through).
	void aSaveNeverWaitsForAHeldDatabase_data() {
		QTest::addColumn<StoreKind>("store");
		QTest::newRow("contacts") << StoreKind::Contacts;
		QTest::newRow("call history") << StoreKind::CallHistory;
	}
	void aSaveNeverWaitsForAHeldDatabase() {
		QFETCH(StoreKind, store);
		sim::useManualClock();
		const int startWait = waitLimit(1000);
		sim::setStorageBusyTimeout(startWait);
		QTemporaryDir folder;
		const QString file = folder.filePath(storeFileName(store));
		auto core = startCore(folder.path());
		platform_test::addToStore(core, store, "ann", Me);
		{
			const HeldDatabase held(file);
			QElapsedTimer elapsed;
			elapsed.start();
			platform_test::addToStore(core, store, "bob", Me);
			platform_test::addToStore(core, store, "carl", Me);
			QVERIFY2(elapsed.elapsed() < startWait, qPrintable(QString::number(elapsed.elapsed())));
			QCOMPARE(storeItems(core, store), (QStringList{"ann", "bob", "carl"}));
			// Said once, not as a file that cannot be written.
			QCOMPARE(mLog->warnings.filter("is held by another program").size(), 1);
			core->iterate();
			QCOMPARE(mWatcher->unwritten, QList<StoreKind>());
		}
		QCOMPARE(readCopy(folder.path(), store), QStringList{"ann"});
		// Free again: the change waiting in memory goes to the file at the next try.
		sim::advance(detail::StoreFile::RetryMs);
		core->iterate();
		QCOMPARE(readCopy(folder.path(), store), (QStringList{"ann", "bob", "carl"}));
		QCOMPARE(mLog->warnings.filter("is written again").size(), 1);
		stopCore(core);
	}

	// A change still waiting for a held database as the core stops is written once the other
	// program lets go within a moment; past it the file keeps what it held, and the log says so.
	void aChangeWaitingAtTheStop_data() {
		QTest::addColumn<StoreKind>("store");
		QTest::addColumn<bool>("freed");
		QTest::newRow("contacts, freed during the stop") << StoreKind::Contacts << true;
		QTest::newRow("call history, freed during the stop") << StoreKind::CallHistory << true;
		QTest::newRow("contacts, held past it") << StoreKind::Contacts << false;
	}
	void aChangeWaitingAtTheStop() {
		QFETCH(StoreKind, store);
		QFETCH(bool, freed);
		QTemporaryDir folder;
		const QString file = folder.filePath(storeFileName(store));
		auto core = startCore(folder.path());
		platform_test::addToStore(core, store, "ann", Me);
		auto held = std::make_unique<HeldDatabase>(file);
		platform_test::addToStore(core, store, "bob", Me);
		std::thread release;
		if (freed)
			release = std::thread([&held] {
				std::this_thread::sleep_for(std::chrono::milliseconds(20));
				held.reset();
			});
		stopCore(core);
		if (release.joinable()) release.join();
		held.reset();
		const QStringList kept = freed ? QStringList{"ann", "bob"} : QStringList{"ann"};
		QCOMPARE(readCopy(folder.path(), store), kept);
		if (!freed)
			QVERIFY2(!mLog->warnings.filter("could not be written").isEmpty(), qPrintable(mLog->warnings.join('\n')));
	}

	// Regression: a friends.db of an earlier layout that could not take the later columns (mode
	// 0444) was set aside as damaged, or left unread, and no contact was shown at any start.
	void anEarlierLayoutIsReadAsItIs_data() {
		QTest::addColumn<Layout>("layout");
		QTest::addColumn<bool>("readOnly");
		QTest::addColumn<QString>("shown");
		const QString first = "Ann sip:ann@example.org";
		const QString later = "Ann sip:ann@example.org starred +33 1 23 (work)";
		QTest::newRow("the first layout") << Layout::First << false << first;
		QTest::newRow("the second layout") << Layout::Second << false << later;
		QTest::newRow("this layout") << Layout::Current << false << later;
		QTest::newRow("the first layout, read-only") << Layout::First << true << first;
		QTest::newRow("the second layout, read-only") << Layout::Second << true << later;
		QTest::newRow("this layout, read-only") << Layout::Current << true << later;
	}
	void anEarlierLayoutIsReadAsItIs() {
		QFETCH(Layout, layout);
		QFETCH(bool, readOnly);
		QFETCH(QString, shown);
		const OrdinaryUser user;
		const QString file = user.filePath("friends.db");
		writeContacts(file, layout);
		if (readOnly) QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
		const QByteArray before = readFile(file);
		const OrdinaryUser::As as(user);
		auto core = startCore(user.path());
		QCOMPARE(described(core), shown);
		QCOMPARE(mWatcher->notices.size(), 0);
		platform_test::addToStore(core, StoreKind::Contacts, "bob", Me);
		core->iterate();
		// A file that cannot take a change is told of once, and keeps what it held.
		QCOMPARE(mWatcher->unwritten, readOnly ? QList<StoreKind>{StoreKind::Contacts} : QList<StoreKind>());
		stopCore(core);
		QCOMPARE(setAside(user.path()), QStringList());
		if (readOnly) QCOMPARE(readFile(file), before);
		core = startCore(user.path());
		const QStringList kept = readOnly ? QStringList{"Ann"} : QStringList{"Ann", "bob"};
		QCOMPARE(storeItems(core, StoreKind::Contacts), kept);
		stopCore(core);
	}

	// A call history the user cannot write (mode 0444) is read as it is, and a new call is told of
	// as not kept rather than written over it.
	void aReadOnlyCallHistoryIsReadAndKept() {
		const OrdinaryUser user;
		const QString file = user.filePath(storeFileName(StoreKind::CallHistory));
		const OrdinaryUser::As as(user);
		auto core = startCore(user.path());
		platform_test::addToStore(core, StoreKind::CallHistory, "ann", Me);
		stopCore(core);
		QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
		const QByteArray before = readFile(file);
		core = startCore(user.path());
		QCOMPARE(storeItems(core, StoreKind::CallHistory), QStringList{"ann"});
		QCOMPARE(mWatcher->notices.size(), 0);
		platform_test::addToStore(core, StoreKind::CallHistory, "bob", Me);
		core->iterate();
		QCOMPARE(mWatcher->unwritten, QList<StoreKind>{StoreKind::CallHistory});
		QCOMPARE(storeItems(core, StoreKind::CallHistory), (QStringList{"ann", "bob"}));
		stopCore(core);
		QCOMPARE(readFile(file), before);
		QCOMPARE(setAside(user.path()), QStringList());
	}

	// Regression: a damaged chats.json in a data folder that could not be written was told as "in use
	// or cannot be read now".
	void aDamagedFileThatCannotBeSetAside_data() {
		QTest::addColumn<StoreKind>("store");
		for (const StoreKind store :
		     {StoreKind::Contacts, StoreKind::CallHistory, StoreKind::ChatRooms, StoreKind::Meetings})
			QTest::addRow("%s", storeFileName(store)) << store;
	}
	void aDamagedFileThatCannotBeSetAside() {
		QFETCH(StoreKind, store);
		const OrdinaryUser user;
		const QString file = user.filePath(storeFileName(store));
		const OrdinaryUser::As as(user);
		auto core = startCore(user.path());
		platform_test::addToStore(core, store, "ann", Me);
		stopCore(core);
		QByteArray bytes = readFile(file);
		if (store == StoreKind::Contacts || store == StoreKind::CallHistory)
			bytes[4096] = 0; // the type of the second page: a table's first page
		else if (store == StoreKind::ChatRooms)
			bytes[bytes.size() - 1] = 'x'; // the document's last brace
		else
			bytes[bytes.indexOf("PRODID:") + 6] = 'x'; // the colon of the calendar's maker
		platform_test::writeFile(file, bytes);
		const QFileDevice::Permissions open = QFile::permissions(user.path());
		const auto reopen = qScopeGuard([&] { QFile::setPermissions(user.path(), open); });
		QVERIFY(QFile::setPermissions(user.path(), QFile::ReadOwner | QFile::ExeOwner));
		core = startCore(user.path());
		QCOMPARE(mWatcher->notices.size(), 1);
		QCOMPARE(mWatcher->notices.front().keptAs, QString());
		QCOMPARE(mWatcher->notices.front().fault, StoreReadFault::Damaged);
		QVERIFY2(mLog->warnings.filter("could not be set aside").size() == 1, qPrintable(mLog->warnings.join('\n')));
		platform_test::addToStore(core, store, "bob", Me);
		stopCore(core);
		QCOMPARE(readFile(file), bytes);
	}
};

ORVELLE_TEST(CoreStoreFormsTest)
#include "CoreStoreFormsTest.moc"
