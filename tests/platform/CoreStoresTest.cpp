// The files of a core's data folder as the user meets them across a start, a change and a quit:
// a file that could not be read whole is never written over (left as it is, or set aside under a
// name that says so, and the user hears of it once), nor is what another store keeps made from it,
// an empty one reads as new, and what changed is on disk before anyone is told of it, without a
// quit.
#include "FullDisk.h"
#include "HeldDatabase.h"
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <future>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>
#include <limits>
#include <sys/resource.h>
#include <thread>

using namespace kestrova;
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
};

class StoreWatcher : public CoreListener, public LoggingServiceListener {
public:
	void onStoreReadFailed(const CorePtr &, StoreKind store, const std::string &file, const std::string &keptAs,
	                       StoreReadFault) override {
		notices.push_back({store, QString::fromStdString(file), QString::fromStdString(keptAs)});
	}
	void onLogMessageWritten(const std::shared_ptr<LoggingService> &, const std::string &, LogLevel level,
	                         const std::string &message) override {
		if (level == LogLevel::Warning) warnings << QString::fromStdString(message);
	}
	// Set by a test: what a report of a received message finds on disk when it arrives.
	std::function<void()> onMessage;
	void onMessagesReceived(const CorePtr &, const std::shared_ptr<ChatRoom> &,
	                        const std::list<std::shared_ptr<ChatMessage>> &) override {
		if (onMessage) onMessage();
	}
	QList<Notice> notices;
	QStringList warnings;
};

bool isDatabase(StoreKind store) {
	return store == StoreKind::Contacts || store == StoreKind::CallHistory;
}

// One item the user keeps in a store, named label.
void add(const std::shared_ptr<Core> &core, StoreKind store, const QString &label) {
	platform_test::addToStore(core, store, label, Me);
}

// The same, given up by its own thread after ms, while the core that meets it waits.
class BrieflyHeldDatabase {
public:
	BrieflyHeldDatabase(const QString &path, int ms) {
		std::promise<void> held;
		auto ready = held.get_future();
		mThread = std::thread([path, ms, &held] {
			HeldDatabase database(path);
			held.set_value();
			std::this_thread::sleep_for(std::chrono::milliseconds(ms));
		});
		ready.wait();
	}
	~BrieflyHeldDatabase() {
		mThread.join();
	}

private:
	std::thread mThread;
};

enum class Form {
	AsWritten,
	CutShort,
	DamagedByte,
	DamagedName,
	Empty,
	HeldPastTheWait,
	HeldForAMoment,
	FolderInItsPlace
};
// What the start makes of the file: read whole, read as new, left as it is, set aside.
enum class Outcome { Whole, New, Left, SetAside };

// The damaged form of a store's file, as the next start finds it.
void damage(const QString &path, StoreKind store, Form form) {
	QByteArray bytes = readFile(path);
	QVERIFY(!bytes.isEmpty());
	switch (form) {
	case Form::CutShort:
		bytes.truncate(bytes.size() / 2);
		break;
	case Form::DamagedByte:
		if (isDatabase(store))
			bytes[4096] = 0; // the type of the second page: a table's first page
		else if (store == StoreKind::ChatRooms)
			bytes[bytes.size() - 1] = 'x'; // the document's last brace
		else
			bytes[bytes.indexOf("PRODID:") + 6] = 'x'; // the colon of the calendar's maker
		break;
	case Form::DamagedName: {
		// One byte of a name the file is written with: a room's history, a meeting's description.
		const QByteArray name = store == StoreKind::ChatRooms ? "\"events\"" : "DESCRIPTION:";
		const qsizetype at = bytes.indexOf(name);
		QVERIFY(at >= 0);
		bytes[at + 3] = store == StoreKind::ChatRooms ? 'E' : 'X';
		break;
	}
	case Form::Empty:
		bytes.clear();
		break;
	case Form::FolderInItsPlace:
		QVERIFY(QFile::remove(path));
		QVERIFY(QDir().mkpath(path + "/inside"));
		return;
	case Form::AsWritten:
	case Form::HeldPastTheWait:
	case Form::HeldForAMoment:
		return;
	}
	platform_test::writeFile(path, bytes);
}

} // namespace

Q_DECLARE_METATYPE(StoreKind)
Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(Outcome)

class CoreStoresTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	QTemporaryDir mKilled;
	std::shared_ptr<StoreWatcher> mRecorder;
	// The warnings of the library's log, from the test's start.
	std::shared_ptr<StoreWatcher> mLog = std::make_shared<StoreWatcher>();

	QString path(const QString &name) const {
		return mDir.filePath(name);
	}
	// A core over the folder, started, with its account and the recorder.
	std::shared_ptr<Core> startCore(const QString &folder = {}) {
		mRecorder = std::make_shared<StoreWatcher>();
		mLog->warnings.clear();
		return platform_test::startCoreWithAccount(folder.isEmpty() ? mDir.path() : folder, Me, {}, mRecorder);
	}
	void stopCore(std::shared_ptr<Core> &core) {
		core->stop();
		core->iterate();
		core.reset();
	}
	// The folder as a kill leaves it, in mKilled; and a core started over it.
	void copyFolder() {
		for (const QString &name : QDir(mKilled.path()).entryList(QDir::Files))
			QFile::remove(mKilled.filePath(name));
		for (const QString &name : QDir(mDir.path()).entryList(QDir::Files))
			QVERIFY(QFile::copy(path(name), mKilled.filePath(name)));
	}
	std::shared_ptr<Core> startKilledCopy() {
		copyFolder();
		return startCore(mKilled.path());
	}
	// What the user sees of the conversations (each room: its messages, read or not, their
	// reactions) or of the meetings.
	static QString described(const std::shared_ptr<Core> &core, bool meetings) {
		if (meetings) return "meetings: " + storeItems(core, StoreKind::Meetings).join(", ");
		QStringList rooms;
		for (const auto &room : core->getChatRooms()) {
			QStringList messages;
			for (const auto &event : room->getHistoryEvents(0)) {
				const auto message = event->getChatMessage();
				if (!message) continue;
				QString text = QString::fromStdString(message->getUtf8Text());
				if (!message->isOutgoing() && message->isRead()) text += " read";
				for (const auto &reaction : message->getReactions())
					text += " " + QString::fromStdString(reaction->getBody());
				messages << text;
			}
			rooms << QString::fromStdString(room->getPeerAddress()->getUsername()) +
			             (room->getMuted() ? " (muted)" : "") + ": " + messages.join(", ");
		}
		rooms.sort();
		return rooms.join("; ");
	}
	// The files of the folder and what they hold.
	QMap<QString, QByteArray> folder() const {
		QMap<QString, QByteArray> files;
		for (const QString &name : QDir(mDir.path()).entryList(QDir::Files))
			files.insert(name, readFile(path(name)));
		return files;
	}
	// A core over the folder (its account restored) whose directories' secrets the keychain keeps:
	// handed in before the start, and replaced by what the core hands out.
	std::shared_ptr<Core> startCoreKeeping(std::string &keychain) {
		mRecorder = std::make_shared<StoreWatcher>();
		auto core =
		    std::make_shared<Core>(Config::newWithFactory(path("rc").toStdString(), ""), mDir.path().toStdString());
		core->addListener(mRecorder);
		core->setDirectorySecrets(keychain);
		core->setDirectorySecretsSink([&keychain](const std::string &document) { keychain = document; });
		core->start();
		core->iterate();
		return core;
	}
	// The id of the call each call event of the file's rooms names.
	QStringList callIdsIn(const QString &file) const {
		QStringList ids;
		for (const auto &room : QJsonDocument::fromJson(readFile(file)).object().value("rooms").toArray())
			for (const auto &event : room.toObject().value("events").toArray())
				if (event.toObject().contains("callId")) ids << event.toObject().value("callId").toString();
		return ids;
	}
	// The same of the core's rooms, for the events whose call the core has the log of.
	static QStringList linkedCalls(const std::shared_ptr<Core> &core) {
		QStringList ids;
		for (const auto &room : core->getChatRooms())
			for (const auto &event : room->getHistory(0, ChatRoom::FilterCall))
				if (const auto log = event->getCallLog()) ids << QString::fromStdString(log->getCallId());
		return ids;
	}
	static void addLdapDirectory(const std::shared_ptr<Core> &core, const std::string &password) {
		auto params = core->createLdapParams();
		params->setServer("ldap://127.0.0.1:1");
		params->setBindDn("cn=admin,dc=example,dc=org");
		params->setPassword(password);
		core->addRemoteContactDirectory(core->createLdapRemoteContactDirectory(params));
	}
	// What the keychain keeps once a core over the folder had an LDAP directory of that bind
	// password added, and stopped.
	std::string keychainWithDirectory(const std::string &password) {
		std::string keychain;
		auto core = startCore();
		core->setDirectorySecretsSink([&keychain](const std::string &document) { keychain = document; });
		addLdapDirectory(core, password);
		stopCore(core);
		return keychain;
	}
	// The files of the folder set aside by a start.
	QStringList setAside() const {
		return QDir(mDir.path()).entryList({"*.broken-*"}, QDir::Files | QDir::Dirs);
	}

private slots:
	void init() {
		sim::reset();
		mLog->warnings.clear();
		LoggingService::get()->addListener(mLog);
		for (const QString &name : QDir(mKilled.path()).entryList(QDir::Files))
			QFile::remove(mKilled.filePath(name));
		for (const QString &name : QDir(mDir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
			QFileInfo(path(name)).isDir() ? void(QDir(path(name)).removeRecursively())
			                              : void(QFile::remove(path(name)));
	}
	void cleanup() {
		LoggingService::get()->removeListener(mLog);
	}

	// A start that meets a store it cannot read whole took everything as empty, and the next save
	// wrote the empty store over the user's contacts, calls, conversations or meetings.
	void aFileNotReadWholeIsNeverWrittenOver_data() {
		QTest::addColumn<StoreKind>("store");
		QTest::addColumn<Form>("form");
		QTest::addColumn<Outcome>("outcome");
		for (const StoreKind store :
		     {StoreKind::Contacts, StoreKind::CallHistory, StoreKind::ChatRooms, StoreKind::Meetings}) {
			const auto row = [store](const char *form) -> QTestData & {
				return QTest::addRow("%s, %s", storeFileName(store), form) << store;
			};
			row("cut short") << Form::CutShort << Outcome::SetAside;
			row("one damaged byte") << Form::DamagedByte << Outcome::SetAside;
			row("empty") << Form::Empty << Outcome::New;
			if (isDatabase(store)) {
				row("held by another program past the wait") << Form::HeldPastTheWait << Outcome::Left;
				row("held by another program for a moment") << Form::HeldForAMoment << Outcome::Whole;
			} else {
				row("one damaged byte of a name") << Form::DamagedName << Outcome::SetAside;
				row("a folder in its place") << Form::FolderInItsPlace << Outcome::Left;
			}
		}
	}
	void aFileNotReadWholeIsNeverWrittenOver() {
		QFETCH(StoreKind, store);
		QFETCH(Form, form);
		QFETCH(Outcome, outcome);
		const QStringList kept{"ann", "bob", "carl"};
		const QString file = path(storeFileName(store));
		auto core = startCore();
		for (const QString &label : kept)
			add(core, store, label);
		stopCore(core);

		damage(file, store, form);
		const QByteArray found = readFile(file);
		std::unique_ptr<HeldDatabase> held;
		std::unique_ptr<BrieflyHeldDatabase> briefly;
		if (form == Form::HeldPastTheWait) {
			sim::setStorageBusyTimeout(200);
			held = std::make_unique<HeldDatabase>(file);
		} else if (form == Form::HeldForAMoment) {
			briefly = std::make_unique<BrieflyHeldDatabase>(file, 300);
		}
		core = startCore();
		held.reset();
		const QStringList read = storeItems(core, store);
		briefly.reset();
		core->iterate();
		const QList<Notice> notices = mRecorder->notices;
		switch (outcome) {
		case Outcome::Whole:
			QCOMPARE(read, kept);
			QCOMPARE(notices.size(), 0);
			break;
		case Outcome::New:
			QCOMPARE(read, QStringList());
			QCOMPARE(notices.size(), 0);
			break;
		case Outcome::Left:
			QCOMPARE(read, QStringList());
			QCOMPARE(notices.size(), 1);
			QCOMPARE(notices.front().keptAs, QString());
			break;
		case Outcome::SetAside: {
			// What could be read of it is there; all of it is in the copy set aside.
			for (const QString &label : read)
				QVERIFY2(kept.contains(label), qPrintable(label));
			QCOMPARE(notices.size(), 1);
			QCOMPARE(setAside().size(), 1);
			QCOMPARE(notices.front().keptAs, path(setAside().front()));
			QVERIFY2(notices.front().keptAs.startsWith(path(storeFileName(store)) + ".broken-"),
			         qPrintable(notices.front().keptAs));
			QCOMPARE(readFile(notices.front().keptAs), found);
			break;
		}
		}
		if (!notices.isEmpty()) {
			QCOMPARE(notices.front().store, store);
			QCOMPARE(notices.front().file, path(storeFileName(store)));
			// The log names the file.
			QVERIFY2(mLog->warnings.filter(file).size() == 1, qPrintable(mLog->warnings.join('\n')));
		}

		add(core, store, "dora");
		const QStringList shown = storeItems(core, store);
		stopCore(core);

		if (form == Form::FolderInItsPlace) {
			QVERIFY(QFileInfo(file).isDir());
			QVERIFY(QFileInfo::exists(file + "/inside"));
			return;
		}
		if (outcome == Outcome::Left) QCOMPARE(readFile(file), found);
		core = startCore();
		const QStringList after = storeItems(core, store);
		switch (outcome) {
		case Outcome::Whole:
		case Outcome::New:
		case Outcome::SetAside:
			QCOMPARE(after, shown);
			break;
		case Outcome::Left:
			// As it was: the changes of the start that could not read it are not in it.
			QCOMPARE(after, kept);
			break;
		}
		QCOMPARE(mRecorder->notices.size(), 0);
		stopCore(core);
	}

	// A database another program holds past the wait is waited for once as the core starts, then
	// left as it is. Regression: with friends.db held, each statement of its read waited the whole
	// wait again, and the start took five times the wait (50 s at its 10 s).
	void aHeldDatabaseIsWaitedForOnce_data() {
		QTest::addColumn<StoreKind>("store");
		QTest::newRow("friends.db") << StoreKind::Contacts;
		QTest::newRow("call-history.db") << StoreKind::CallHistory;
	}
	void aHeldDatabaseIsWaitedForOnce() {
		QFETCH(StoreKind, store);
		const QString file = path(storeFileName(store));
		auto core = startCore();
		add(core, store, "bob");
		stopCore(core);
		const QByteArray kept = readFile(file);

		// Long beside the start's own work, however loaded the machine.
		const int wait = orvelle::test::waitLimit(500);
		sim::setStorageBusyTimeout(wait);
		auto held = std::make_unique<HeldDatabase>(file);
		QElapsedTimer time;
		time.start();
		core = startCore();
		const qint64 took = time.elapsed();
		held.reset();
		QCOMPARE(mRecorder->notices.size(), 1);
		QVERIFY2(took < 3 * wait, qPrintable(QString("the start took %1 ms, the wait is %2 ms").arg(took).arg(wait)));
		stopCore(core);
		QCOMPARE(readFile(file), kept);
	}

	// Both databases held by another program, the start waits once for the two together, then
	// leaves both as they are. Regression: it waited the whole wait for each, and the window came
	// after twice the wait (20.8 s at its 10 s).
	void heldDatabasesAreWaitedForTogether() {
		auto core = startCore();
		add(core, StoreKind::Contacts, "bob");
		add(core, StoreKind::CallHistory, "bob");
		stopCore(core);
		const QByteArray contacts = readFile(path("friends.db")), calls = readFile(path("call-history.db"));

		// Long beside the start's own work, however loaded the machine.
		const int wait = orvelle::test::waitLimit(1000);
		sim::setStorageBusyTimeout(wait);
		auto heldContacts = std::make_unique<HeldDatabase>(path("friends.db"));
		auto heldCalls = std::make_unique<HeldDatabase>(path("call-history.db"));
		QElapsedTimer time;
		time.start();
		core = startCore();
		const qint64 took = time.elapsed();
		heldContacts.reset();
		heldCalls.reset();
		QCOMPARE(mRecorder->notices.size(), 2);
		QVERIFY2(took >= wait && took < 2 * wait,
		         qPrintable(QString("the start took %1 ms, the wait is %2 ms").arg(took).arg(wait)));
		stopCore(core);
		QCOMPARE(readFile(path("friends.db")), contacts);
		QCOMPARE(readFile(path("call-history.db")), calls);
	}

	// What one store keeps made from another that a start could not read whole stays as it was, and
	// comes back at the start that reads it; what the start made from the stores it read is kept
	// beside it. Regression: a start that met friends.db held by another program or damaged handed
	// the keychain a directories' document without the address books' passwords, and one that met
	// call-history.db so wrote its call events into chats.json without their calls.
	void whatIsMadeFromAStoreNotReadIsKept_data() {
		QTest::addColumn<StoreKind>("store");
		QTest::addColumn<Form>("form");
		for (const StoreKind store : {StoreKind::Contacts, StoreKind::CallHistory}) {
			const auto row = [store](const char *form) -> QTestData & {
				return QTest::addRow("%s, %s", storeFileName(store), form) << store;
			};
			row("read whole") << Form::AsWritten;
			row("held by another program past the wait") << Form::HeldPastTheWait;
			row("one damaged byte") << Form::DamagedByte;
		}
	}
	void whatIsMadeFromAStoreNotReadIsKept() {
		QFETCH(StoreKind, store);
		QFETCH(Form, form);
		const QString file = path(storeFileName(store));
		const bool contacts = store == StoreKind::Contacts;
		std::string keychain;
		auto core = startCore();
		core->setDirectorySecretsSink([&keychain](const std::string &document) { keychain = document; });
		add(core, store, "bob");
		QString callId;
		if (contacts) {
			auto book = core->createFriendList();
			book->setDisplayName("Book");
			book->setType(FriendList::Type::CardDAV);
			book->setUri("http://127.0.0.1:1/dav/book/");
			core->addFriendList(book);
			core->addAuthInfo(Factory::get()->createAuthInfo("ann", "", "book-Pw1", "", "Books", "", ""));
			book->setAuthInfoKey("Books", "ann");
			QVERIFY(QByteArray::fromStdString(keychain).contains("book-Pw1"));
		} else {
			// A call event of a conversation, linked to the call's log.
			add(core, StoreKind::ChatRooms, "hello");
			const auto log = core->getCallLogs().front();
			callId = QString::fromStdString(log->getCallId());
			EventLog::Details call;
			call.callLog = log;
			QVERIFY(sim::addChatRoomEvent(core->getChatRooms().front(), EventLog::Type::ConferenceCallEnded, call));
			core->iterate();
		}
		stopCore(core);
		if (!contacts) QCOMPARE(callIdsIn(path("chats.json")), QStringList{callId});
		// What the user would put back once the other program or the damage is gone.
		const QByteArray sound = readFile(file);

		damage(file, store, form);
		std::unique_ptr<HeldDatabase> held;
		if (form == Form::HeldPastTheWait) {
			sim::setStorageBusyTimeout(200);
			held = std::make_unique<HeldDatabase>(file);
		}
		core = startCoreKeeping(keychain);
		held.reset();
		QCOMPARE(mRecorder->notices.size(), form == Form::AsWritten ? 0 : 1);
		// A change made from what was read: an LDAP password typed, a message received.
		if (contacts)
			addLdapDirectory(core, "ldap-Pw3");
		else
			add(core, StoreKind::ChatRooms, "second");
		stopCore(core);
		if (contacts) {
			QVERIFY2(QByteArray::fromStdString(keychain).contains("book-Pw1"), keychain.c_str());
			QVERIFY2(QByteArray::fromStdString(keychain).contains("ldap-Pw3"), keychain.c_str());
		} else {
			QCOMPARE(callIdsIn(path("chats.json")), QStringList{callId});
		}

		if (form == Form::DamagedByte) platform_test::writeFile(file, sound);
		core = startCoreKeeping(keychain);
		QCOMPARE(mRecorder->notices.size(), 0);
		if (contacts) {
			const auto book = core->getFriendListByName("Book");
			QVERIFY(book);
			QVERIFY(book->findAuthInfo());
			QCOMPARE(book->findAuthInfo()->getPassword(), std::string("book-Pw1"));
			QCOMPARE(core->getRemoteContactDirectories().front()->getLdapRemoteContactDirectory()->getPassword(),
			         std::string("ldap-Pw3"));
		} else {
			QCOMPARE(linkedCalls(core), QStringList{callId});
		}
		stopCore(core);
		if (contacts) QVERIFY2(QByteArray::fromStdString(keychain).contains("book-Pw1"), keychain.c_str());
	}

	// The bind password of an LDAP directory whose section of the configuration could not be read
	// whole stays in the keychain's document, and the directory has it again once its section is
	// read. Regression: the start handed out a document without it.
	void aDirectoryNotReadKeepsItsPassword_data() {
		QTest::addColumn<QByteArray>("line");
		QTest::addColumn<QByteArray>("damaged");
		QTest::newRow("a line of its section that cannot be read")
		    << QByteArray("bind_dn=") << QByteArray("bind\x01dn=");
		QTest::newRow("its header cannot be read") << QByteArray("[ldap_0]") << QByteArray("[ldap_0");
	}
	void aDirectoryNotReadKeepsItsPassword() {
		QFETCH(QByteArray, line);
		QFETCH(QByteArray, damaged);
		std::string keychain = keychainWithDirectory("ldap-Pw3");
		QVERIFY(QByteArray::fromStdString(keychain).contains("ldap-Pw3"));
		const QByteArray sound = readFile(path("rc"));
		QVERIFY(sound.contains(line));
		platform_test::writeFile(path("rc"), QByteArray(sound).replace(line, damaged));

		auto core = startCoreKeeping(keychain);
		stopCore(core);
		QVERIFY2(QByteArray::fromStdString(keychain).contains("ldap-Pw3"), keychain.c_str());

		platform_test::writeFile(path("rc"), sound);
		core = startCoreKeeping(keychain);
		QCOMPARE(core->getRemoteContactDirectories().size(), size_t(1));
		QCOMPARE(core->getRemoteContactDirectories().front()->getLdapRemoteContactDirectory()->getPassword(),
		         std::string("ldap-Pw3"));
		stopCore(core);
	}

	// Of two sections of one directory's name the first is read, the other kept as written with
	// its password in the keychain, start after start. Regression: every start dropped the second
	// section, and the next one the password the keychain kept for it.
	void aSecondSectionOfOneDirectoryNameIsKeptWithItsPassword() {
		std::string keychain = keychainWithDirectory("ldap-Pw3");
		const QByteArray second = "[ldap_0]\nserver=ldap://10.9.9.9:389\nbind_dn=cn=second,dc=example,dc=org\n";
		platform_test::writeFile(path("rc"), readFile(path("rc")) + "\n" + second);
		keychain.replace(keychain.find("[") + 1, 0,
		                 "{\"bind_dn\":\"cn=second,dc=example,dc=org\",\"password\":\"second-Pw9\","
		                 "\"server\":\"ldap://10.9.9.9:389\"},");
		for (int start = 1; start <= 2; ++start) {
			auto core = startCoreKeeping(keychain);
			QCOMPARE(core->getRemoteContactDirectories().size(), size_t(1));
			const auto read = core->getRemoteContactDirectories().front()->getLdapRemoteContactDirectory();
			QCOMPARE(read->getServer(), std::string("ldap://127.0.0.1:1"));
			QCOMPARE(read->getPassword(), std::string("ldap-Pw3"));
			stopCore(core);
			const QByteArray rc = readFile(path("rc"));
			QVERIFY2(rc.contains(second), rc.constData());
			QCOMPARE(rc.count("[ldap_0]"), 2);
			QVERIFY2(QByteArray::fromStdString(keychain).contains("second-Pw9"), keychain.c_str());
		}
	}

	// A configuration file the start could not read keeps its directories' and books' passwords in
	// the keychain's document, and the next start that reads it has them. Regression: the core
	// read no directory from it and handed the keychain a document without their passwords.
	void aConfigurationNotReadKeepsItsPasswords_data() {
		QTest::addColumn<bool>("folder"); // a folder in its place, or a link to nothing
		QTest::newRow("a folder in its place") << true;
		QTest::newRow("a link to nothing") << false;
	}
	void aConfigurationNotReadKeepsItsPasswords() {
		QFETCH(bool, folder);
		std::string keychain = keychainWithDirectory("ldap-Pw3");
		QVERIFY(QByteArray::fromStdString(keychain).contains("ldap-Pw3"));
		const QString rc = path("rc"), kept = path("rc.kept");
		QVERIFY(QFile::rename(rc, kept));
		QVERIFY(folder ? QDir().mkpath(rc) : QFile::link(path("elsewhere/rc"), rc));

		auto core = startCoreKeeping(keychain);
		QCOMPARE(mRecorder->notices.size(), 1);
		QCOMPARE(mRecorder->notices.front().store, StoreKind::Configuration);
		QCOMPARE(mRecorder->notices.front().file, rc);
		stopCore(core);
		QVERIFY2(QByteArray::fromStdString(keychain).contains("ldap-Pw3"), keychain.c_str());
		QCOMPARE(QFileInfo(rc).isDir(), folder);

		QVERIFY(folder ? QDir(rc).removeRecursively() : QFile::remove(rc));
		QVERIFY(QFile::rename(kept, rc));
		core = startCoreKeeping(keychain);
		QCOMPARE(mRecorder->notices.size(), 0);
		QCOMPARE(core->getRemoteContactDirectories().size(), size_t(1));
		QCOMPARE(core->getRemoteContactDirectories().front()->getLdapRemoteContactDirectory()->getPassword(),
		         std::string("ldap-Pw3"));
		stopCore(core);
	}

	// Chat rooms and meetings were written only as the core stopped: a program killed, or a
	// machine that lost its power, lost every message and meeting change since the start.
	void changesAreOnDiskWithoutAQuit_data() {
		QTest::addColumn<QString>("change");
		QTest::addColumn<QString>("shown");
		QTest::newRow("a message received") << "received"
		                                    << "carol: hello, received";
		QTest::newRow("a message sent") << "sent"
		                                << "carol: hello, sent";
		QTest::newRow("a message read") << "read"
		                                << "carol: hello read";
		QTest::newRow("a reaction") << "reaction"
		                            << "carol: hello +1";
		QTest::newRow("a message deleted") << "message deleted"
		                                   << "carol: hello";
		QTest::newRow("a history deleted") << "history deleted"
		                                   << "carol: ";
		QTest::newRow("a room muted") << "muted"
		                              << "carol (muted): hello";
		QTest::newRow("a room created") << "room created"
		                                << "dora: ";
		QTest::newRow("a room deleted") << "room deleted"
		                                << "";
		QTest::newRow("a meeting stored") << "stored"
		                                  << "meetings: planning, review";
		QTest::newRow("a meeting deleted") << "deleted"
		                                   << "meetings: ";
	}
	void changesAreOnDiskWithoutAQuit() {
		QFETCH(QString, change);
		QFETCH(QString, shown);
		auto core = startCore();
		add(core, StoreKind::ChatRooms, "hello");
		add(core, StoreKind::ChatRooms, "bye");
		add(core, StoreKind::Meetings, "planning");
		core->getChatRooms().front()->deleteMessage(core->getChatRooms().front()->getLastMessageInHistory());
		stopCore(core);
		core = startCore();
		const auto room = core->getChatRooms().front();
		const auto hello = room->getLastMessageInHistory();
		if (change == "received") {
			add(core, StoreKind::ChatRooms, "received");
		} else if (change == "sent") {
			room->createMessageFromUtf8("sent")->send();
		} else if (change == "read") {
			room->markAsRead();
		} else if (change == "reaction") {
			sim::peer("sip:carol@remote.org")->react(core, hello, "+1");
		} else if (change == "message deleted") {
			add(core, StoreKind::ChatRooms, "gone");
			room->deleteMessage(room->getLastMessageInHistory());
		} else if (change == "history deleted") {
			room->deleteHistory();
		} else if (change == "muted") {
			room->setMuted(true);
		} else if (change == "room created") {
			core->deleteChatRoom(room);
			auto params = std::make_shared<ConferenceParams>();
			params->enableChat(true);
			core->createChatRoom(params, {Address::parse("sip:dora@remote.org")});
		} else if (change == "room deleted") {
			core->deleteChatRoom(room);
		} else if (change == "stored") {
			add(core, StoreKind::Meetings, "review");
		} else if (change == "deleted") {
			core->deleteConferenceInformation(core->getConferenceInformationList().front());
		}
		for (int i = 0; i < 4; ++i)
			core->iterate();
		const bool meetings = change == "stored" || change == "deleted";
		QCOMPARE(described(core, meetings), shown);

		// The folder as a kill leaves it, read by the next start: what was shown.
		auto next = startKilledCopy();
		QCOMPARE(described(next, meetings), shown);
		next->stop();
		stopCore(core);
	}

	// A kill as a change was written cut the journal's last line; a journal left behind by a stop
	// cut short is not the file's; a damaged line is damage like any other.
	void aJournalCutOrDamaged_data() {
		QTest::addColumn<QString>("form");
		QTest::addColumn<QString>("shown");
		QTest::addColumn<bool>("setAside");
		QTest::newRow("as written") << "as written"
		                            << "carol: hello, second, third" << false;
		QTest::newRow("its last line cut short") << "cut"
		                                         << "carol: hello, second" << false;
		QTest::newRow("the journal of an earlier file") << "earlier"
		                                                << "carol: hello, second, third" << false;
		QTest::newRow("a damaged line") << "damaged"
		                                << "carol: hello" << true;
		// One byte of a name: the first line's, once read as the journal of another file and
		// dropped whole; a message's text, once read as none.
		QTest::newRow("a damaged name in its first line") << "first"
		                                                  << "carol: hello" << true;
		QTest::newRow("a damaged name in a line") << "name"
		                                          << "carol: hello, second" << true;
		// The file put back from a copy made before the journal's: both are kept.
		QTest::newRow("the journal of a later file") << "later"
		                                             << "carol: hello" << true;
	}
	void aJournalCutOrDamaged() {
		QFETCH(QString, form);
		QFETCH(QString, shown);
		QFETCH(bool, setAside);
		auto core = startCore();
		add(core, StoreKind::ChatRooms, "hello");
		stopCore(core);
		core = startCore();
		add(core, StoreKind::ChatRooms, "second");
		add(core, StoreKind::ChatRooms, "third");
		const QByteArray journal = readFile(path("chats.json-journal"));
		QVERIFY(journal.contains("third"));
		if (form == "earlier") stopCore(core);
		copyFolder();
		QByteArray lines = journal;
		if (form == "cut")
			lines.truncate(lines.indexOf("third"));
		else if (form == "damaged")
			lines[lines.indexOf("second") - 1] = '\x01';
		else if (form == "first")
			lines[lines.indexOf("\"journal\"") + 2] = 'O';
		else if (form == "name")
			lines[lines.indexOf("\"text\":\"third\"") + 2] = 'E';
		else if (form == "later")
			lines.replace(lines.indexOf("\"journal\":1}"), 12, "\"journal\":2}");
		platform_test::writeFile(mKilled.filePath("chats.json-journal"), lines);

		auto next = startCore(mKilled.path());
		QCOMPARE(described(next, false), shown);
		QCOMPARE(mRecorder->notices.size(), setAside ? 1 : 0);
		if (setAside) QCOMPARE(readFile(mRecorder->notices.front().keptAs + "-journal"), lines);
		// The journal went into the file: the start after reads the same, and has nothing to tell.
		stopCore(next);
		next = startCore(mKilled.path());
		QCOMPARE(described(next, false), shown);
		QCOMPARE(mRecorder->notices.size(), 0);
		stopCore(next);
		if (core) stopCore(core);
	}

	// A stop that wrote the whole file but could not remove its journal left the journal of the
	// file before: the next change starts a journal of its own in its place, rather than after it
	// (where the next start, finding the other file's journal, read none of it).
	void aJournalLeftBehindIsReplaced() {
		auto core = startCore();
		add(core, StoreKind::ChatRooms, "hello");
		const QByteArray earlier = readFile(path("chats.json-journal"));
		QVERIFY(earlier.contains("hello"));
		stopCore(core);
		QVERIFY(!QFile::exists(path("chats.json-journal")));
		core = startCore();
		platform_test::writeFile(path("chats.json-journal"), earlier);
		add(core, StoreKind::ChatRooms, "second");
		auto next = startKilledCopy();
		QCOMPARE(described(next, false), QString("carol: hello, second"));
		stopCore(next);
		stopCore(core);
	}

	// A disk that refuses a write keeps the files as they were, and the next start reads them.
	// Regression: a file smaller than the write buffer was committed empty, the full disk's refusal
	// unheard, and the conversations, the meetings or the accounts were gone.
	void aFullDiskKeepsTheFilesAsTheyWere() {
		auto core = startCore();
		add(core, StoreKind::ChatRooms, "hello");
		add(core, StoreKind::Meetings, "planning");
		stopCore(core);
		core = startCore();
		const auto before = folder();
		{
			const orvelle::test::FullDisk full(256);
			add(core, StoreKind::ChatRooms, "second");
			add(core, StoreKind::Meetings, "review");
			core->getConfig()->setString("sound", "ringer_dev_id", "Speaker");
			core->stop();
		}
		core->iterate();
		core.reset();
		for (const char *name : {"chats.json", "meetings.ics", "rc"})
			QCOMPARE(readFile(path(name)), before.value(name));
		QVERIFY2(mLog->warnings.filter("could not be written").size() >= 3, qPrintable(mLog->warnings.join('\n')));
		core = startCore();
		QCOMPARE(described(core, false), QString("carol: hello"));
		QCOMPARE(described(core, true), QString("meetings: planning"));
		QCOMPARE(mRecorder->notices.size(), 0);
		stopCore(core);
	}

	// An earlier version's file (no journal went with it) reads as it did, and what changes after it
	// is read back from the journal that now goes with it.
	void anEarlierVersionsFileTakesAJournal() {
		auto core = startCore();
		add(core, StoreKind::ChatRooms, "hello");
		stopCore(core);
		QJsonObject document = QJsonDocument::fromJson(readFile(path("chats.json"))).object();
		QVERIFY(document.contains("journal"));
		document.remove("journal");
		platform_test::writeFile(path("chats.json"), QJsonDocument(document).toJson(QJsonDocument::Compact));
		core = startCore();
		QCOMPARE(described(core, false), QString("carol: hello"));
		add(core, StoreKind::ChatRooms, "second");
		auto next = startKilledCopy();
		QCOMPARE(described(next, false), QString("carol: hello, second"));
		QCOMPARE(mRecorder->notices.size(), 0);
		stopCore(next);
		stopCore(core);
	}

	// What a listener is told of a message is on disk already: a program killed as it shows a
	// message keeps it. And a turn's messages cost one write, however many came in it.
	void aMessageIsOnDiskBeforeItIsShown() {
		auto core = startCore();
		add(core, StoreKind::ChatRooms, "earlier");
		QList<QMap<QString, QByteArray>> seen;
		mRecorder->onMessage = [&] { seen << folder(); };
		const auto before = folder();
		for (int i = 1; i <= 200; ++i)
			sim::receiveMessages(core, {{"sip:dora@remote.org", Me, "message " + std::to_string(i)}});
		core->iterate();
		mRecorder->onMessage = nullptr;
		QCOMPARE(seen.size(), 200);
		QVERIFY(seen.front() != before);
		// Written once for the whole turn, before the first report.
		QCOMPARE(seen.count(seen.front()), 200);

		// The folder as the first report found it, read by the next start.
		QTemporaryDir killed;
		for (auto it = seen.front().cbegin(); it != seen.front().cend(); ++it)
			platform_test::writeFile(killed.filePath(it.key()), it.value());
		auto next = std::make_shared<Core>(Config::newWithFactory(killed.filePath("rc").toStdString(), ""),
		                                   killed.path().toStdString());
		next->start();
		const QStringList read = storeItems(next, StoreKind::ChatRooms);
		QCOMPARE(read.size(), 201);
		QVERIFY(read.contains("message 1"));
		QVERIFY(read.contains("message 200"));
		next->stop();
		stopCore(core);
	}

	// A change costs what it changed, whatever the history: the journal takes it, and goes into the
	// file once it has grown past it, so neither grows without the other.
	void aLongConversationStaysBounded() {
		auto core = startCore();
		const std::string padding(200, '.');
		for (int i = 1; i <= 2000; ++i) {
			sim::receiveMessages(core, {{"sip:carol@remote.org", Me, "message " + std::to_string(i) + padding}});
			core->iterate();
		}
		const qint64 file = QFileInfo(path("chats.json")).size();
		const qint64 journal = QFileInfo(path("chats.json-journal")).size();
		QVERIFY2(file > 256 * 1024, qPrintable(QString::number(file)));
		QVERIFY2(journal < file + 257 * 1024, qPrintable(QString::number(journal)));
		auto next = startKilledCopy();
		QCOMPARE(storeItems(next, StoreKind::ChatRooms), storeItems(core, StoreKind::ChatRooms));
		QCOMPARE(storeItems(next, StoreKind::ChatRooms).size(), 2000);
		stopCore(next);
		stopCore(core);
	}

	// The journal read back in one pass says what the history said: a message changed more than
	// once, one removed among others (those after it still found), the history cleared and begun
	// again, two rooms in turn; each over a history the file holds already.
	void aJournalReadsAsTheHistoryItKept_data() {
		QTest::addColumn<QStringList>("steps");
		QTest::newRow("a message changed twice") << QStringList{"carol hello", "read carol", "react carol hello +1"};
		QTest::newRow("a message removed among others")
		    << QStringList{"carol second", "carol third", "delete carol second", "react carol third +1", "read carol"};
		QTest::newRow("the first message removed, then one added")
		    << QStringList{"delete carol earlier", "carol later", "react carol later +1"};
		QTest::newRow("a message added and removed in the journal")
		    << QStringList{"carol brief", "react carol brief +1", "delete carol brief", "carol after", "read carol"};
		QTest::newRow("the history cleared and begun again")
		    << QStringList{"clear carol", "carol anew", "react carol anew +1", "carol again", "delete carol anew"};
		QTest::newRow("two rooms in turn")
		    << QStringList{"dora hi", "carol hello", "read dora", "delete carol earlier", "react dora hi +1"};
	}
	void aJournalReadsAsTheHistoryItKept() {
		QFETCH(QStringList, steps);
		auto core = startCore();
		add(core, StoreKind::ChatRooms, "earlier");
		stopCore(core);
		core = startCore();
		const auto roomOf = [&](const QString &peer) {
			for (const auto &room : core->getChatRooms())
				if (room->getPeerAddress()->getUsername() == peer.toStdString()) return room;
			return std::shared_ptr<ChatRoom>();
		};
		const auto messageOf = [&](const QString &peer, const QString &text) {
			for (const auto &event : roomOf(peer)->getHistoryEvents(0))
				if (const auto message = event->getChatMessage();
				    message && message->getUtf8Text() == text.toStdString())
					return message;
			return std::shared_ptr<ChatMessage>();
		};
		for (const QString &step : steps) {
			const QStringList words = step.split(' ');
			if (words[0] == "read") {
				roomOf(words[1])->markAsRead();
			} else if (words[0] == "delete") {
				roomOf(words[1])->deleteMessage(messageOf(words[1], words[2]));
			} else if (words[0] == "react") {
				sim::peer("sip:" + words[1].toStdString() + "@remote.org")
				    ->react(core, messageOf(words[1], words[2]), words[3].toStdString());
			} else if (words[0] == "clear") {
				roomOf(words[1])->deleteHistory();
			} else {
				sim::receiveMessages(core,
				                     {{"sip:" + words[0].toStdString() + "@remote.org", Me, words[1].toStdString()}});
			}
			core->iterate();
		}
		QVERIFY(readFile(path("chats.json-journal")).size() > 0);
		auto next = startKilledCopy();
		QCOMPARE(described(next, false), described(core, false));
		QCOMPARE(mRecorder->notices.size(), 0);
		stopCore(next);
		stopCore(core);
	}

	// Regression: each line of a journal about a message looked for it along the room's whole
	// history, and the start after a kill that followed 10,000 messages marked read took eight
	// seconds (a clean stop's, a fraction of one). A journal is replayed in one pass: that start
	// costs about what reading its lines and writing the file again cost, however long the history.
	void aJournalIsReplayedInOnePass() {
		constexpr int Messages = 6000;
		auto core = startCore();
		std::vector<sim::ReceivedMessage> received;
		for (int i = 1; i <= Messages; ++i)
			received.push_back({"sip:carol@remote.org", Me, "message " + std::to_string(i)});
		sim::receiveMessages(core, received);
		core->iterate();
		stopCore(core);
		core = startCore();
		core->getChatRooms().front()->markAsRead();
		core->iterate();
		QCOMPARE(readFile(path("chats.json-journal")).count("\"message\""), Messages);
		// mKilled as a kill leaves it, mDir as a stop does.
		copyFolder();
		stopCore(core);

		// The fastest of a few starts over a copy of each, taken in turn; each shows every message read.
		QTemporaryDir scratch;
		QList<int> shown;
		const auto startOver = [&](const QString &folder) {
			for (const QString &name : QDir(scratch.path()).entryList(QDir::Files))
				QFile::remove(scratch.filePath(name));
			for (const QString &name : QDir(folder).entryList(QDir::Files))
				QFile::copy(folder + "/" + name, scratch.filePath(name));
			QElapsedTimer time;
			time.start();
			auto started = startCore(scratch.path());
			const qint64 ns = time.nsecsElapsed();
			shown << int(described(started, false).count(" read"));
			stopCore(started);
			return ns;
		};
		qint64 killed = std::numeric_limits<qint64>::max(), stopped = killed;
		for (int round = 0; round < 3; ++round) {
			stopped = std::min(stopped, startOver(mDir.path()));
			killed = std::min(killed, startOver(mKilled.path()));
		}
		QCOMPARE(shown, QList<int>(6, Messages));
		QVERIFY2(killed < 6 * stopped,
		         qPrintable(QString("after a kill %1 ms, after a stop %2 ms").arg(killed / 1e6).arg(stopped / 1e6)));
	}
};

ORVELLE_TEST(CoreStoresTest)
#include "CoreStoresTest.moc"
