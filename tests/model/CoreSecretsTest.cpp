// The secrets of the core's set-up in the keychain (an in-memory one here): a provisioning address
// with user information, a query or a fragment, fetched whole at each start while no file holds
// more than its stripped form; the directories' passwords handed to each core; what an earlier
// version kept in files moved into the keychain; and what the keychain refuses or cannot give,
// said in a sentence and never written to a file instead.
#include "../../platform/kestrova/src/sqlite_db.h"
#include "../platform/CarddavTestSupport.h"
#include "../platform/PlatformTestHelpers.h"
#include "DriverFixture.h"
#include "EventRecord.h"
#include "FakeCarddavServer.h"
#include "KeychainInUse.h"
#include "WaitLimit.h"

#include "core/directory/CarddavCore.h"
#include "model/core/CoreSecrets.h"
#include "model/directory/CarddavModel.h"
#include "model/directory/LdapModel.h"

#include <kestrova/auth_info.h>
#include <kestrova/config.h>
#include <kestrova/directory.h>
#include <kestrova/friend.h>

using namespace orvelle::test;

namespace {
const char *const Whole = "https://u:pw-one@prov.test/c.xml?token=tok-two#frag-three";
const char *const Stripped = "https://prov.test/c.xml";
const QStringList WholeSecrets{"pw-one", "tok-two", "frag-three"};
constexpr qint32 Refused = -25293;

const QString NotKept = "The provisioning address could not be kept in your keychain. Orvelle uses it until it "
                        "closes and writes it to no file: give it again after the next start.";
const QString NotRead = "The provisioning address could not be read from your keychain: the remote configuration "
                        "was not fetched at this start.";
const QString NotMoved = "The provisioning address that an earlier version kept in its configuration file could "
                         "not be moved into your keychain. It stays there until Orvelle can move it.";
const QString DirectoriesNotMoved =
    "The passwords of your LDAP and CardDAV directories that an earlier version kept in a file could not be "
    "moved into your keychain. They stay there until Orvelle can move them.";
const QString DirectoriesNotKept = "The passwords of your LDAP and CardDAV directories could not be kept in your "
                                   "keychain. Orvelle uses them until it closes and writes them to no file.";
const QString DirectoriesNotRead = "The passwords of your LDAP and CardDAV directories could not be read from your "
                                   "keychain: the directories are used without them until Orvelle starts again.";
const QString DirectoriesGone = "The passwords of your LDAP and CardDAV directories are no longer in your keychain: "
                                "type them again in their settings.";
const QString NotAnsweredYet = "Your keychain has not answered yet: Orvelle starts without the passwords it keeps "
                               "there and takes them once it answers (a remote configuration is fetched at the next "
                               "start).";
const QString DirectoriesDamaged = "The passwords of your LDAP and CardDAV directories in your keychain could not be "
                                   "read. They are kept there as they are until you type a password again in the "
                                   "settings of a directory.";
const QByteArray StoredBindPassword =
    "{\"ldap\":[{\"bind_dn\":\"cn=reader\",\"password\":\"bind-pw-4\",\"server\":\"ldap://h.test/\"}]}";
const QByteArray ReaderDirectory = "[ldap_0]\nserver=ldap://h.test/\nbind_dn=cn=reader\n";

// Runs one statement on a database, as an earlier version's writes left it.
void runSql(const QString &path, const std::string &statement) {
	kestrova::detail::Database database;
	QVERIFY(database.open(path.toStdString()));
	QCOMPARE(sqlite3_exec(database.db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
}
} // namespace

class CoreSecretsTest : public QObject {
	Q_OBJECT
	std::unique_ptr<KeychainInUse> mSecrets;
	std::unique_ptr<DriverFixture> mFixture;
	EventRecord mNotices;
	std::chrono::milliseconds mStartWait{};

	DriverFixture &fixture() {
		return *mFixture;
	}
	MemoryKeychain &keychain() {
		return mSecrets->keychain();
	}
	static QString formerFile() {
		return Paths::getAppLocalDirPath() + CoreSecrets::FormerDirectoriesFile;
	}
	// A start of the program: a new driver, which reads the keychain first.
	void startProgram() {
		CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		connect(
		    CoreModel::getInstance().get(), &CoreModel::keychainFailed, this,
		    [this](QString message) { mNotices.add(message); }, Qt::DirectConnection);
		fixture().start();
	}
	// Its end (the core stops and writes its files) and the next start.
	void restartProgram() {
		fixture().release();
		startProgram();
	}
	bool setFetchConfig(const QString &address) {
		return inCore<bool>([&] { return CoreModel::getInstance()->setFetchConfig(address); });
	}
	std::string value(const char *section, const char *key) {
		return fixture().config()->getString(section, key, "<none>");
	}
	// The files of the configuration and the data folders that hold any of these texts, once the
	// configuration is written as it stands.
	QStringList filesHolding(const QStringList &secrets) {
		if (CoreModel::getInstance()) runInCoreThread([] { CoreModel::getInstance()->getCore()->getConfig()->sync(); });
		QStringList found;
		for (const QString &secret : secrets)
			for (const QString &folder : {QFileInfo(fixture().configPath()).path(), Paths::getAppLocalDirPath()})
				found << platform_test::filesHolding(folder, secret.toUtf8());
		return found;
	}
	QByteArray configFile() {
		return platform_test::readFile(fixture().configPath());
	}
	// The keychain jobs queued so far have run, and their answers were handled in the core thread
	// (this one's answer comes back through it, after theirs).
	void settle() {
		const auto done = std::make_shared<std::atomic<bool>>(false);
		mSecrets->store().read("settle", this, [done](SecretStore::ReadResult &) { *done = true; });
		QTRY_VERIFY_WITH_TIMEOUT(*done, waitLimit(5000));
		syncCoreThread();
	}
	// A start whose keychain answers at once, or after the start has gone on without it.
	void startProgramAnswering(bool late) {
		if (!late) return startProgram();
		CoreSecrets::setStartWait(std::chrono::milliseconds(100));
		keychain().pause();
		startProgram();
		QCOMPARE(mNotices.take(), QStringList{NotAnsweredYet});
		keychain().resume();
		settle();
		CoreSecrets::setStartWait(mStartWait);
	}
	// The credentials the book of that name answers with, "<user> <password>"; "" for none.
	QString bookCredentials(const std::string &name) {
		return inCore<QString>([&] {
			const auto list = fixture().core()->getFriendListByName(name);
			const auto own = list ? list->findAuthInfo() : nullptr;
			return own ? QString::fromStdString(own->getUsername() + " " + own->getPassword()) : QString();
		});
	}
	// The address book "Work" at https://dav.test/book, of no credentials, added to the core (in
	// the core thread).
	static std::shared_ptr<kestrova::FriendList> addWorkBookTo(const std::shared_ptr<kestrova::Core> &core) {
		auto list = core->createFriendList();
		list->setDisplayName("Work");
		list->setType(kestrova::FriendList::Type::CardDAV);
		list->setUri("https://dav.test/book");
		core->addFriendList(list);
		return list;
	}
	// A program ended with that book.
	void addWorkBook() {
		startProgram();
		runInCoreThread([this] { addWorkBookTo(fixture().core()); });
		fixture().release();
	}
	// The rows of a move into the keychain: at once, or refused once and taken at the next start.
	static void movedOrRefusedOnce() {
		QTest::addColumn<bool>("refused");
		QTest::newRow("kept") << false;
		QTest::newRow("refused, then kept") << true;
	}
	std::shared_ptr<kestrova::LdapParams> onlyDirectory() {
		const auto directories = fixture().core()->getRemoteContactDirectories();
		return directories.size() == 1 ? directories.front()->getLdapRemoteContactDirectory() : nullptr;
	}
	// The bind password the directory of that server uses; "<none>" without such a directory.
	QString bindPasswordOf(const std::string &server) {
		return inCore<QString>([&] {
			for (const auto &directory : fixture().core()->getRemoteContactDirectories())
				if (directory->getServerUrl() == server)
					return QString::fromStdString(directory->getLdapRemoteContactDirectory()->getPassword());
			return QString("<none>");
		});
	}
	// A directory saved from its form with that password.
	static void saveDirectory(const QString &server, const QString &password) {
		runInCoreThread([&] {
			LdapModel model(nullptr);
			model.setServerUrl(server);
			model.setBindDn("cn=reader");
			model.setPassword(password);
			model.save();
		});
	}
	// The CardDAV list of that name, as the core holds it.
	std::shared_ptr<kestrova::FriendList> book(const std::string &name) {
		return inCore<std::shared_ptr<kestrova::FriendList>>(
		    [&] { return fixture().core()->getFriendListByName(name); });
	}
	// The book "Work" saved from its form (a new one without a list), the realm "dav" given with a
	// user name, as the settings page saves it: "<success> <message>" once its synchronisation ended.
	QString saveBook(const std::shared_ptr<kestrova::FriendList> &list, const QString &uri, const QString &user,
	                 const QString &password) {
		const auto outcome = std::make_shared<QString>();
		std::shared_ptr<CarddavModel> model;
		runInCoreThread([&] {
			model = CarddavModel::create(list);
			connect(
			    model.get(), &CarddavModel::saved, model.get(),
			    [outcome](bool success, const QString &message) {
				    *outcome = QString("%1 %2").arg(success).arg(message);
			    },
			    Qt::DirectConnection);
			model->save("Work", uri.toStdString(), user.toStdString(), password.toStdString(),
			            user.isEmpty() ? "" : "dav", false);
		});
		// "" when it did not end in time.
		QString result;
		for (QDeadlineTimer deadline(waitLimit(20000)); result.isEmpty() && !deadline.hasExpired(); QTest::qWait(10))
			result = inCore<QString>([&outcome] { return *outcome; });
		runInCoreThread([&model] { model.reset(); });
		return result;
	}

private slots:
	void init() {
		QFile::remove(formerFile());
		mSecrets = std::make_unique<KeychainInUse>();
		mFixture = std::make_unique<DriverFixture>();
		mNotices.take();
		mStartWait = CoreSecrets::startWait();
	}
	void cleanup() {
		keychain().resume();
		CoreSecrets::setStartWait(mStartWait);
		mFixture.reset();
		mSecrets.reset();
		QFile::remove(formerFile());
	}

	// Regression: the whole address (a password, a token) was written to the configuration file.
	void anAddressWithSecretsIsFetchedWholeAtEachStart_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QStringList>("secrets");
		QTest::addColumn<QString>("configured"); // what the file holds
		QTest::newRow("user information") << "https://u:pw-one@prov.test/c.xml" << QStringList{"pw-one"} << Stripped;
		QTest::newRow("query") << "https://prov.test/c.xml?token=tok-two" << QStringList{"tok-two"} << Stripped;
		QTest::newRow("fragment") << "https://prov.test/c.xml#frag-three" << QStringList{"frag-three"} << Stripped;
		QTest::newRow("all three") << Whole << WholeSecrets << Stripped;
		// Nothing to keep: as it always was, and no keychain item.
		QTest::newRow("none") << "https://prov.test/plain.xml" << QStringList() << "https://prov.test/plain.xml";
	}
	void anAddressWithSecretsIsFetchedWholeAtEachStart() {
		QFETCH(QString, address);
		QFETCH(QStringList, secrets);
		QFETCH(QString, configured);
		kestrova::sim::setProvisioningAnswer(address.toStdString(), "[ui]\ntheme_main_color=first\n");
		startProgram();
		QVERIFY(setFetchConfig(address));
		settle();
		QCOMPARE(filesHolding(secrets), QStringList());
		fixture().restart();
		fixture().pump();
		QCOMPARE(value("ui", "theme_main_color"), std::string("first"));
		QCOMPARE(value("misc", "config-uri"), configured.toStdString());
		settle();
		QCOMPARE(keychain().item(CoreSecrets::provisioningAccount()),
		         secrets.isEmpty() ? QByteArray() : address.toUtf8());
		QCOMPARE(filesHolding(secrets), QStringList());

		kestrova::sim::setProvisioningAnswer(address.toStdString(), "[ui]\ntheme_main_color=second\n");
		restartProgram();
		QCOMPARE(value("ui", "theme_main_color"), std::string("second"));
		QCOMPARE(filesHolding(secrets), QStringList());
		fixture().release();
		QVERIFY(configFile().contains("config-uri=" + configured.toUtf8() + "\n"));
		QCOMPARE(mNotices.take(), QStringList());
	}

	void whatTheKeychainRefusesServesThisSessionOnly() {
		keychain().force(MemoryKeychain::Operation::Write, CoreSecrets::provisioningAccount(), Refused);
		kestrova::sim::setProvisioningAnswer(Whole, "[ui]\ntheme_main_color=first\n");
		startProgram();
		QVERIFY(setFetchConfig(Whole));
		settle();
		QCOMPARE(mNotices.take(), QStringList{NotKept});
		// The restart of this session still fetches it.
		fixture().restart();
		fixture().pump();
		QCOMPARE(value("ui", "theme_main_color"), std::string("first"));
		QCOMPARE(value("misc", "config-uri"), std::string("<none>"));
		QCOMPARE(filesHolding(WholeSecrets), QStringList());
		// The next start has nothing to fetch, and nothing more to say.
		kestrova::sim::setProvisioningAnswer(Whole, "[ui]\ntheme_main_color=second\n");
		restartProgram();
		QCOMPARE(value("ui", "theme_main_color"), std::string("first"));
		QCOMPARE(mNotices.take(), QStringList());
	}

	// Never the address without its secrets (another document, or a refusal that asks again at
	// every start): nothing is fetched while the keychain does not give it, and the configuration
	// keeps what it marks, whatever the answer (regression: "not found", which a locked keychain
	// answers too, removed the address and its mark for good).
	void anAddressTheKeychainDoesNotGiveIsNotFetched_data() {
		QTest::addColumn<qint32>("status"); // forced on the read; 0: the item is not there
		QTest::newRow("refused") << qint32(-128);
		QTest::newRow("locked, not found") << SecretStore::ItemNotFound;
		QTest::newRow("gone from the keychain") << qint32(0);
	}
	void anAddressTheKeychainDoesNotGiveIsNotFetched() {
		QFETCH(qint32, status);
		const bool gone = status == 0;
		kestrova::sim::setProvisioningAnswer(Whole, "[ui]\ntheme_main_color=whole\n");
		kestrova::sim::setProvisioningAnswer(Stripped, "[ui]\ntheme_main_color=stripped\n");
		fixture().writeConfig(QByteArray("[misc]\nconfig-uri=") + Stripped + "\n[app]\n" +
		                      CoreSecrets::ProvisioningMark + "=1\n");
		if (!gone) {
			keychain().setItem(CoreSecrets::provisioningAccount(), Whole);
			keychain().force(MemoryKeychain::Operation::Read, CoreSecrets::provisioningAccount(), status);
		}
		startProgram();
		QCOMPARE(mNotices.take(), QStringList{NotRead});
		QCOMPARE(value("ui", "theme_main_color"), std::string("<none>"));
		fixture().release();
		// Asked again at the next start.
		QVERIFY(configFile().contains(QByteArray("config-uri=") + Stripped));
		QVERIFY(configFile().contains(CoreSecrets::ProvisioningMark));
		keychain().force(MemoryKeychain::Operation::Read, CoreSecrets::provisioningAccount(), 0);
		startProgram();
		QCOMPARE(value("ui", "theme_main_color"), gone ? std::string("<none>") : std::string("whole"));
		QCOMPARE(mNotices.take(), gone ? QStringList{NotRead} : QStringList());
	}

	void anEarlierVersionsWholeAddressMovesIntoTheKeychain_data() {
		QTest::addColumn<bool>("refused");
		QTest::addColumn<bool>("older"); // marked, the keychain holding an older address
		QTest::newRow("kept") << false << false;
		QTest::newRow("refused, then kept") << true << false;
		// Regression: the older one was fetched, and the file's given up.
		QTest::newRow("over an older one of the keychain") << false << true;
	}
	void anEarlierVersionsWholeAddressMovesIntoTheKeychain() {
		QFETCH(bool, refused);
		QFETCH(bool, older);
		const char *const Older = "https://u:old-pw@prov.test/old.xml";
		kestrova::sim::setProvisioningAnswer(Whole, "[ui]\ntheme_main_color=whole\n");
		kestrova::sim::setProvisioningAnswer(Older, "[ui]\ntheme_main_color=older\n");
		QByteArray config = QByteArray("[misc]\nconfig-uri=") + Whole + "\n";
		if (older) {
			config += QByteArray("[app]\n") + CoreSecrets::ProvisioningMark + "=1\n";
			keychain().setItem(CoreSecrets::provisioningAccount(), Older);
		}
		fixture().writeConfig(config);
		if (refused) keychain().force(MemoryKeychain::Operation::Write, CoreSecrets::provisioningAccount(), Refused);
		startProgram();
		settle();
		QCOMPARE(value("ui", "theme_main_color"), std::string("whole"));
		if (refused) {
			// Nothing lost: the file keeps what it had until the keychain takes it.
			QCOMPARE(mNotices.take(), QStringList{NotMoved});
			fixture().release();
			QVERIFY(configFile().contains(QByteArray("config-uri=") + Whole));
			keychain().force(MemoryKeychain::Operation::Write, CoreSecrets::provisioningAccount(), 0);
			startProgram();
			settle();
		}
		QCOMPARE(keychain().item(CoreSecrets::provisioningAccount()), QByteArray(Whole));
		QCOMPARE(filesHolding(WholeSecrets), QStringList());
		kestrova::sim::setProvisioningAnswer(Whole, "[ui]\ntheme_main_color=again\n");
		restartProgram();
		QCOMPARE(value("ui", "theme_main_color"), std::string("again"));
		QCOMPARE(mNotices.take(), QStringList());
	}

	// Regression: bind passwords were written to a file of the data folder.
	void aBindPasswordIsHandedToEachCoreFromTheKeychain() {
		startProgram();
		runInCoreThread([] {
			LdapModel model(nullptr);
			model.setServerUrl("ldap://h.test/");
			model.setBindDn("cn=reader");
			model.setPassword("bind-pw-4");
			model.save();
		});
		settle();
		QVERIFY(keychain().item(CoreSecrets::directoriesAccount()).contains("bind-pw-4"));
		QCOMPARE(filesHolding({"bind-pw-4"}), QStringList());
		restartProgram();
		QCOMPARE(inCore<QString>([this] { return QString::fromStdString(onlyDirectory()->getPassword()); }),
		         QString("bind-pw-4"));
		QCOMPARE(filesHolding({"bind-pw-4"}), QStringList());
		QCOMPARE(mNotices.take(), QStringList());
		// Saved for another server without a new password: the keychain keeps none either.
		runInCoreThread([this] {
			LdapModel model(fixture().core()->getRemoteContactDirectories().front());
			model.setServerUrl("ldap://other.test/");
			model.save();
		});
		settle();
		QVERIFY(!keychain().hasItem(CoreSecrets::directoriesAccount()));
		QCOMPARE(inCore<QString>([this] { return QString::fromStdString(onlyDirectory()->getPassword()); }), QString());
	}

	// A refused password serves this session only; the next start has nothing to read, and says
	// nothing (regression: it said at every start that the keychain could not give it).
	void aRefusedBindPasswordIsNotAskedForAgain() {
		keychain().force(MemoryKeychain::Operation::Write, CoreSecrets::directoriesAccount(), Refused);
		startProgram();
		runInCoreThread([] {
			LdapModel model(nullptr);
			model.setServerUrl("ldap://h.test/");
			model.setPassword("bind-pw-4");
			model.save();
		});
		settle();
		QCOMPARE(mNotices.take(), QStringList{DirectoriesNotKept});
		QCOMPARE(inCore<QString>([this] { return QString::fromStdString(onlyDirectory()->getPassword()); }),
		         QString("bind-pw-4"));
		QCOMPARE(filesHolding({"bind-pw-4"}), QStringList());
		restartProgram();
		QCOMPARE(mNotices.take(), QStringList());
		QCOMPARE(inCore<QString>([this] { return QString::fromStdString(onlyDirectory()->getPassword()); }), QString());
	}

	void anEarlierVersionsSecretsFileMovesIntoTheKeychain_data() {
		movedOrRefusedOnce();
	}
	void anEarlierVersionsSecretsFileMovesIntoTheKeychain() {
		QFETCH(bool, refused);
		fixture().writeConfig("[ldap_0]\nserver=ldap://h.test/\nbind_dn=cn=reader\n");
		platform_test::writeFile(formerFile(), "{\"ldap_0\":\"bind-pw-4\",\"carddav\":[{\"realm\":\"dav\","
		                                       "\"username\":\"ann\",\"password\":\"dav-pw-5\"}]}");
		if (refused) keychain().force(MemoryKeychain::Operation::Write, CoreSecrets::directoriesAccount(), Refused);
		startProgram();
		settle();
		const auto used = [this] {
			return inCore<QStringList>([this] {
				const auto credentials = fixture().core()->findAuthInfo("dav", "ann", "");
				return QStringList{QString::fromStdString(onlyDirectory()->getPassword()),
				                   credentials ? QString::fromStdString(credentials->getPassword()) : QString()};
			});
		};
		QCOMPARE(used(), (QStringList{"bind-pw-4", "dav-pw-5"}));
		if (refused) {
			QCOMPARE(mNotices.take(), QStringList{DirectoriesNotMoved});
			QVERIFY(QFile::exists(formerFile()));
			keychain().force(MemoryKeychain::Operation::Write, CoreSecrets::directoriesAccount(), 0);
			restartProgram();
			settle();
		}
		QVERIFY(!QFile::exists(formerFile()));
		const QByteArray kept = keychain().item(CoreSecrets::directoriesAccount());
		QVERIFY(kept.contains("bind-pw-4") && kept.contains("dav-pw-5"));
		QCOMPARE(filesHolding({"bind-pw-4", "dav-pw-5"}), QStringList());
		restartProgram();
		QCOMPARE(used(), (QStringList{"bind-pw-4", "dav-pw-5"}));
		QCOMPARE(mNotices.take(), QStringList());
	}

	// What the keychain did not give is not replaced by what the core holds without it, and a
	// password given meanwhile is said not to be kept (regression: "not found", which a locked
	// keychain answers too, let it replace them; any other answer let it go unsaid).
	void unreadDirectorySecretsAreNotOverwritten_data() {
		QTest::addColumn<qint32>("status");
		QTest::newRow("refused") << qint32(-128);
		// Locked, the keychain answers "not found", and refuses a write.
		QTest::newRow("locked, not found") << SecretStore::ItemNotFound;
		QTest::newRow("no keychain") << SecretStore::NotAvailable;
	}
	void unreadDirectorySecretsAreNotOverwritten() {
		QFETCH(qint32, status);
		const QByteArray stored = StoredBindPassword;
		fixture().writeConfig(ReaderDirectory + "[app]\n" + CoreSecrets::DirectoriesMark + "=1\n");
		keychain().setItem(CoreSecrets::directoriesAccount(), stored);
		if (status == SecretStore::ItemNotFound)
			keychain().setLocked(true);
		else
			keychain().force(MemoryKeychain::Operation::Read, CoreSecrets::directoriesAccount(), status);
		startProgram();
		QTRY_COMPARE_WITH_TIMEOUT(mNotices.events(), QStringList{DirectoriesNotRead}, waitLimit(5000));
		mNotices.take();
		QCOMPARE(inCore<QString>([this] { return QString::fromStdString(onlyDirectory()->getPassword()); }), QString());
		runInCoreThread([] {
			LdapModel model(nullptr);
			model.setServerUrl("ldap://other.test/");
			model.setPassword("other-pw");
			model.save();
		});
		settle();
		QCOMPARE(mNotices.take(), QStringList{DirectoriesNotKept});
		QCOMPARE(keychain().item(CoreSecrets::directoriesAccount()), stored);
		QCOMPARE(filesHolding({"other-pw"}), QStringList());
		keychain().setLocked(false);
		keychain().force(MemoryKeychain::Operation::Read, CoreSecrets::directoriesAccount(), 0);
		restartProgram();
		QCOMPARE(bindPasswordOf("ldap://h.test/"), QString("bind-pw-4"));
	}

	// While the configuration, whose marks say what the keychain keeps, cannot be read, the
	// keychain's items count as kept: an address or a password given meanwhile is said not to be
	// kept, and what the items hold serves the start that reads the file again, in this program or
	// the next. Regression: with kestrovarc a link to nothing, saving a directory replaced the
	// keychain's directories item with that one alone, and the earlier directory's password was gone
	// once the file came back.
	void aConfigurationNotReadKeepsTheKeychainsItems_data() {
		QTest::addColumn<bool>("sameProgram"); // the file back for the core's next start, or the next program's
		QTest::newRow("the next program") << false;
		QTest::newRow("the core started again") << true;
	}
	void aConfigurationNotReadKeepsTheKeychainsItems() {
		QFETCH(bool, sameProgram);
		const QByteArray file = QByteArray("[misc]\nconfig-uri=") + Stripped + "\n" + ReaderDirectory + "[app]\n" +
		                        CoreSecrets::ProvisioningMark + "=1\n" + CoreSecrets::DirectoriesMark + "=1\n";
		keychain().setItem(CoreSecrets::provisioningAccount(), Whole);
		keychain().setItem(CoreSecrets::directoriesAccount(), StoredBindPassword);
		kestrova::sim::setProvisioningAnswer(Whole, "[ui]\ntheme_main_color=kept\n");
		const QString rc = fixture().configPath();
		QVERIFY(QFile::link(rc + ".elsewhere", rc));
		startProgram();
		QCOMPARE(mNotices.take(), QStringList());

		const QString other = "https://u:pw-seven@prov.test/other.xml";
		QVERIFY(setFetchConfig(other));
		saveDirectory("ldap://new.test/", "new-pw-6");
		settle();
		QCOMPARE(mNotices.take(), (QStringList{NotKept, DirectoriesNotKept}));
		QCOMPARE(keychain().item(CoreSecrets::provisioningAccount()), QByteArray(Whole));
		QCOMPARE(keychain().item(CoreSecrets::directoriesAccount()), StoredBindPassword);
		QCOMPARE(filesHolding({"new-pw-6", "pw-seven"}), QStringList());

		QVERIFY(QFile::remove(rc));
		fixture().writeConfig(file);
		if (sameProgram) {
			fixture().restart();
			fixture().pump();
		} else {
			restartProgram();
		}
		QCOMPARE(bindPasswordOf("ldap://h.test/"), QString("bind-pw-4"));
		QCOMPARE(value("ui", "theme_main_color"), std::string("kept"));
		settle();
		QCOMPARE(mNotices.take(), QStringList());
		QCOMPARE(keychain().item(CoreSecrets::provisioningAccount()), QByteArray(Whole));
		QVERIFY(keychain().item(CoreSecrets::directoriesAccount()).contains("bind-pw-4"));
	}

	// Regression: the keychain's item not read and every directory of the start removed, the next
	// password typed replaced it, and the credentials it kept for no book (an account's) were lost.
	// An item that exists and could not be read is kept as it is through the run, and the password
	// typed is said not to be kept.
	void anItemNotReadIsKeptWhenItsDirectoriesAreGone() {
		const QByteArray stored = "{\"carddav\":[{\"books\":[],\"password\":\"acc-pw-2\",\"realm\":\"example.org\","
		                          "\"username\":\"ann\"}],\"ldap\":[{\"bind_dn\":\"cn=reader\",\"password\":\"bind-pw-4\","
		                          "\"server\":\"ldap://h.test/\"}]}";
		fixture().writeConfig(ReaderDirectory + "[app]\n" + CoreSecrets::DirectoriesMark + "=1\n");
		keychain().setItem(CoreSecrets::directoriesAccount(), stored);
		keychain().force(MemoryKeychain::Operation::Read, CoreSecrets::directoriesAccount(), -128);
		startProgram();
		QTRY_COMPARE_WITH_TIMEOUT(mNotices.events(), QStringList{DirectoriesNotRead}, waitLimit(5000));
		mNotices.take();
		runInCoreThread([this] {
			const auto core = fixture().core();
			for (const auto &directory : core->getRemoteContactDirectories())
				core->removeRemoteContactDirectory(directory);
		});
		saveDirectory("ldap://other.test/", "other-pw");
		settle();
		QCOMPARE(mNotices.take(), QStringList{DirectoriesNotKept});
		QCOMPARE(keychain().item(CoreSecrets::directoriesAccount()), stored);
		fixture().release();
		QCOMPARE(keychain().item(CoreSecrets::directoriesAccount()), stored);
		QVERIFY(configFile().contains(CoreSecrets::DirectoriesMark));
	}

	// Regression: with the keychain's passwords not read and the contacts' file damaged, the
	// address books they were for were taken for gone, and the next password typed replaced the
	// keychain's item with a document of its own alone: the books had none once the file was put
	// back.
	void unreadSecretsOfBooksNotReadAreNotOverwritten() {
		startProgram();
		runInCoreThread([this] {
			const auto core = fixture().core();
			const auto list = addWorkBookTo(core);
			core->addAuthInfo(kestrova::Factory::get()->createAuthInfo("ann", "", "book-pw-5", "", "dav", "", ""));
			list->setAuthInfoKey("dav", "ann");
		});
		settle();
		const QByteArray stored = keychain().item(CoreSecrets::directoriesAccount());
		QVERIFY(stored.contains("book-pw-5"));
		fixture().release();
		const QString database = Paths::getAppLocalDirPath() + "friends.db";
		const QByteArray contacts = platform_test::readFile(database);
		platform_test::writeFile(database, QByteArray("not a database ").repeated(300));
		keychain().force(MemoryKeychain::Operation::Read, CoreSecrets::directoriesAccount(), -128);
		startProgram();
		QTRY_COMPARE_WITH_TIMEOUT(mNotices.events(), QStringList{DirectoriesNotRead}, waitLimit(5000));
		mNotices.take();
		saveDirectory("ldap://new.test/", "new-pw-6");
		settle();
		QCOMPARE(mNotices.take(), QStringList{DirectoriesNotKept});
		QCOMPARE(keychain().item(CoreSecrets::directoriesAccount()), stored);
		fixture().release();
		platform_test::writeFile(database, contacts);
		keychain().force(MemoryKeychain::Operation::Read, CoreSecrets::directoriesAccount(), 0);
		startProgram();
		QCOMPARE(bookCredentials("Work"), QString("ann book-pw-5"));
	}

	// Regression: a directories' item gone from the keychain was taken for a locked one at every
	// start ("could not be read"), and every password typed from then on was lost at the next. A
	// keychain that takes a write and still has no item has lost it: the next password is kept,
	// and the next start has nothing to say. (An item there that could not be read is kept,
	// whatever directories are left: anItemNotReadIsKeptWhenItsDirectoriesAreGone.)
	void aLostDirectoriesItemIsNoDeadEnd_data() {
		QTest::addColumn<qint32>("status"); // forced on the read; 0: the item is gone
		QTest::addColumn<QString>("notice");
		QTest::newRow("gone, the keychain unlocked") << qint32(0) << DirectoriesGone;
	}
	void aLostDirectoriesItemIsNoDeadEnd() {
		QFETCH(qint32, status);
		QFETCH(QString, notice);
		fixture().writeConfig(ReaderDirectory + "[app]\n" + CoreSecrets::DirectoriesMark + "=1\n");
		if (status != 0) {
			keychain().setItem(CoreSecrets::directoriesAccount(), StoredBindPassword);
			keychain().force(MemoryKeychain::Operation::Read, CoreSecrets::directoriesAccount(), status);
		}
		startProgram();
		QTRY_COMPARE_WITH_TIMEOUT(mNotices.events(), QStringList{notice}, waitLimit(5000));
		mNotices.take();
		if (status != 0)
			runInCoreThread([this] {
				const auto core = fixture().core();
				core->removeRemoteContactDirectory(core->getRemoteContactDirectories().front());
			});
		saveDirectory("ldap://new.test/", "new-pw-6");
		settle();
		QCOMPARE(mNotices.take(), QStringList());
		QVERIFY(keychain().item(CoreSecrets::directoriesAccount()).contains("new-pw-6"));
		QVERIFY(!keychain().hasItem(CoreSecrets::probeAccount()));
		keychain().force(MemoryKeychain::Operation::Read, CoreSecrets::directoriesAccount(), 0);
		restartProgram();
		QCOMPARE(bindPasswordOf("ldap://new.test/"), QString("new-pw-6"));
		QCOMPARE(mNotices.take(), QStringList());
		QCOMPARE(filesHolding({"new-pw-6"}), QStringList());
	}

	// Regression: the first start waited for the keychain with no limit, the window with it: an
	// unlock prompt left open meant no window at all. The start goes on after its limit and says
	// so; what the keychain answers afterwards is taken, and the marks stay for the next start.
	void aKeychainThatDoesNotAnswerDoesNotHoldTheStartBack() {
		kestrova::sim::setProvisioningAnswer(Whole, "[ui]\ntheme_main_color=whole\n");
		fixture().writeConfig(QByteArray("[misc]\nconfig-uri=") + Stripped + "\n" + ReaderDirectory + "[app]\n" +
		                      CoreSecrets::ProvisioningMark + "=1\n" + CoreSecrets::DirectoriesMark + "=1\n");
		keychain().setItem(CoreSecrets::provisioningAccount(), Whole);
		keychain().setItem(CoreSecrets::directoriesAccount(), StoredBindPassword);
		CoreSecrets::setStartWait(std::chrono::milliseconds(100));
		keychain().pause();
		startProgram();
		QCOMPARE(mNotices.take(), QStringList{NotAnsweredYet});
		QCOMPARE(value("ui", "theme_main_color"), std::string("<none>"));
		QCOMPARE(bindPasswordOf("ldap://h.test/"), QString());
		// A password typed meanwhile does not replace what the keychain has not given yet.
		saveDirectory("ldap://new.test/", "new-pw-6");
		QCOMPARE(filesHolding({"new-pw-6"}), QStringList());
		QVERIFY(configFile().contains(CoreSecrets::DirectoriesMark));
		keychain().resume();
		QTRY_COMPARE_WITH_TIMEOUT(bindPasswordOf("ldap://h.test/"), QString("bind-pw-4"), waitLimit(5000));
		settle();
		const QByteArray kept = keychain().item(CoreSecrets::directoriesAccount());
		QVERIFY(kept.contains("bind-pw-4") && kept.contains("new-pw-6"));
		QCOMPARE(mNotices.take(), QStringList());
		CoreSecrets::setStartWait(mStartWait);
		restartProgram();
		QCOMPARE(value("ui", "theme_main_color"), std::string("whole"));
		QCOMPARE(bindPasswordOf("ldap://h.test/"), QString("bind-pw-4"));
		QCOMPARE(bindPasswordOf("ldap://new.test/"), QString("new-pw-6"));
		QCOMPARE(mNotices.take(), QStringList());
		QCOMPARE(filesHolding(WholeSecrets + QStringList{"bind-pw-4", "new-pw-6"}), QStringList());
	}

	// Regression: an earlier version kept an LDAP server URL as typed, its user information in the
	// configuration, the password shown as the server's title. It gives the bind DN and the
	// password (whatever it holds), moved into the keychain at the first start; the configuration
	// keeps it until then.
	void anEarlierVersionsServerUrlMovesIntoTheKeychain_data() {
		QTest::addColumn<bool>("refused");
		QTest::addColumn<QString>("password");
		QTest::newRow("kept") << false << "bind@pw 4";
		QTest::newRow("refused, then kept") << true << "bind@pw 4";
		// Regression: what came before the "/" was taken for the host, and the URL was kept whole.
		QTest::newRow("a slash, a question mark and a hash in the password") << false << "bind/pw?4#x";
	}
	void anEarlierVersionsServerUrlMovesIntoTheKeychain() {
		QFETCH(bool, refused);
		QFETCH(QString, password);
		fixture().writeConfig(
		    ("[ldap_0]\nserver=ldap://reader:" + password + "@h.test/\nbase_object=dc=test\n").toUtf8());
		if (refused) keychain().force(MemoryKeychain::Operation::Write, CoreSecrets::directoriesAccount(), Refused);
		startProgram();
		settle();
		const auto used = [this] {
			return inCore<QStringList>([this] {
				const auto params = onlyDirectory();
				return QStringList{QString::fromStdString(params->getServer()),
				                   QString::fromStdString(params->getBindDn()),
				                   QString::fromStdString(params->getPassword())};
			});
		};
		QCOMPARE(used(), (QStringList{"ldap://h.test/", "reader", password}));
		if (refused) {
			QCOMPARE(mNotices.take(), QStringList{DirectoriesNotMoved});
			fixture().release();
			QVERIFY(configFile().contains(("server=ldap://reader:" + password + "@h.test/").toUtf8()));
			keychain().force(MemoryKeychain::Operation::Write, CoreSecrets::directoriesAccount(), 0);
			startProgram();
			settle();
		}
		QVERIFY(keychain().item(CoreSecrets::directoriesAccount()).contains(password.toUtf8()));
		QCOMPARE(filesHolding({password}), QStringList());
		restartProgram();
		QCOMPARE(used(), (QStringList{"ldap://h.test/", "reader", password}));
		QCOMPARE(mNotices.take(), QStringList());
	}

	// Regression: an address book an earlier version saved with its whole address (a password, a
	// token) lost both at the second start: the friends database was written again without them,
	// and nothing kept them. They move into the keychain (the database keeps them until then), the
	// book synchronises with the whole address, and its form shows it without them.
	void anEarlierVersionsBookAddressMovesIntoTheKeychain_data() {
		movedOrRefusedOnce();
	}
	void anEarlierVersionsBookAddressMovesIntoTheKeychain() {
		QFETCH(bool, refused);
		const std::string whole = "https://ann:pw-one@dav.test/book?token=tok-two";
		const QString database = Paths::getAppLocalDirPath() + "friends.db";
		addWorkBook();
		runSql(database, "UPDATE friend_lists SET uri = '" + whole + "' WHERE name = 'Work'");
		if (refused) keychain().force(MemoryKeychain::Operation::Write, CoreSecrets::directoriesAccount(), Refused);
		startProgram();
		settle();
		QCOMPARE(book("Work")->getUri(), whole);
		if (refused) {
			QCOMPARE(mNotices.take(), QStringList{DirectoriesNotMoved});
			fixture().release();
			QVERIFY(platform_test::readFile(database).contains("tok-two"));
			keychain().force(MemoryKeychain::Operation::Write, CoreSecrets::directoriesAccount(), 0);
			startProgram();
			settle();
		}
		const QByteArray kept = keychain().item(CoreSecrets::directoriesAccount());
		QVERIFY(kept.contains("pw-one") && kept.contains("tok-two"));
		QCOMPARE(filesHolding({"pw-one", "tok-two"}), QStringList());
		restartProgram();
		QCOMPARE(book("Work")->getUri(), whole);
		const auto list = book("Work");
		QCOMPARE(inCore<QString>([&list] { return CarddavCore::create(list)->getUri(); }),
		         QString("https://dav.test/book"));
		QCOMPARE(mNotices.take(), QStringList());
	}

	// Regression: a directories' item cut short or with bytes after its end was taken for an empty
	// document, and the item and its mark were removed at once, without a word. It is kept as it
	// is, the user is told, and nothing is written over it until a password is given again.
	void aDirectoriesItemThatCannotBeReadIsKept_data() {
		QTest::addColumn<QByteArray>("item");
		QTest::addColumn<bool>("late"); // answered after the start went on without it
		const QByteArray cut = StoredBindPassword.left(StoredBindPassword.size() - 6);
		const QByteArray trailing = StoredBindPassword + "\x01{\"ldap\":[]}";
		QTest::newRow("cut short") << cut << false;
		QTest::newRow("cut short, answered late") << cut << true;
		QTest::newRow("trailing bytes") << trailing << false;
		QTest::newRow("trailing bytes, answered late") << trailing << true;
		QTest::newRow("not an object") << QByteArray("[\"bind-pw-4\"]") << false;
	}
	void aDirectoriesItemThatCannotBeReadIsKept() {
		QFETCH(QByteArray, item);
		QFETCH(bool, late);
		fixture().writeConfig(ReaderDirectory + "[app]\n" + CoreSecrets::DirectoriesMark + "=1\n");
		keychain().setItem(CoreSecrets::directoriesAccount(), item);
		startProgramAnswering(late);
		QTRY_COMPARE_WITH_TIMEOUT(mNotices.events(), QStringList{DirectoriesDamaged}, waitLimit(5000));
		mNotices.take();
		// A change that gives no password writes nothing over it.
		saveDirectory("ldap://plain.test/", "");
		settle();
		QCOMPARE(keychain().item(CoreSecrets::directoriesAccount()), item);
		restartProgram();
		settle();
		QCOMPARE(mNotices.take(), QStringList{DirectoriesDamaged});
		QCOMPARE(keychain().item(CoreSecrets::directoriesAccount()), item);
		QVERIFY(configFile().contains(CoreSecrets::DirectoriesMark));
		// A password typed again is kept in its place.
		saveDirectory("ldap://new.test/", "new-pw-6");
		settle();
		QVERIFY(keychain().item(CoreSecrets::directoriesAccount()).contains("new-pw-6"));
		QCOMPARE(mNotices.take(), QStringList());
		restartProgram();
		QCOMPARE(bindPasswordOf("ldap://new.test/"), QString("new-pw-6"));
		QCOMPARE(mNotices.take(), QStringList());
		QCOMPARE(filesHolding({"new-pw-6", "bind-pw-4"}), QStringList());
	}

	// Every form of the document an earlier version kept in the keychain gives its passwords, read
	// at the start or once the keychain answers after it, and comes back in today's form
	// (regression: the oldest, by section, answering late, gave none, and the empty document handed
	// back removed the item).
	void everyFormAnEarlierVersionKeptIsRead_data() {
		QTest::addColumn<QByteArray>("item");
		QTest::addColumn<bool>("late");
		const QByteArray book = ",\"carddav\":[{\"realm\":\"dav\",\"username\":\"ann\",\"password\":\"dav-pw-5\"";
		const QByteArray byServer = StoredBindPassword.chopped(1) + book;
		// The earlier versions' forms, the oldest first: the book named by none, by its name, by its
		// name and address.
		const QList<QPair<QByteArray, QByteArray>> forms{
		    {"by section", "{\"ldap_0\":\"bind-pw-4\"" + book + "}]}"},
		    {"by server", byServer + "}]}"},
		    {"the book by name", byServer + ",\"books\":[\"Work\"]}]}"},
		    {"the book by name and address",
		     byServer + ",\"books\":[{\"name\":\"Work\",\"address\":\"https://dav.test/book\"}]}]}"},
		};
		for (const auto &[name, item] : forms) {
			QTest::newRow(name.constData()) << item << false;
			QTest::newRow((name + ", answered late").constData()) << item << true;
		}
	}
	void everyFormAnEarlierVersionKeptIsRead() {
		QFETCH(QByteArray, item);
		QFETCH(bool, late);
		addWorkBook();
		fixture().writeConfig(ReaderDirectory + "[app]\n" + CoreSecrets::DirectoriesMark + "=1\n");
		keychain().setItem(CoreSecrets::directoriesAccount(), item);
		startProgramAnswering(late);
		QTRY_COMPARE_WITH_TIMEOUT(bindPasswordOf("ldap://h.test/"), QString("bind-pw-4"), waitLimit(5000));
		QCOMPARE(bookCredentials("Work"), QString("ann dav-pw-5"));
		settle();
		const QByteArray kept = keychain().item(CoreSecrets::directoriesAccount());
		QVERIFY2(kept.contains("\"server\":\"ldap://h.test/\"") && kept.contains("bind-pw-4") &&
		             kept.contains("dav-pw-5"),
		         kept.constData());
		restartProgram();
		QCOMPARE(bindPasswordOf("ldap://h.test/"), QString("bind-pw-4"));
		QCOMPARE(bookCredentials("Work"), QString("ann dav-pw-5"));
		QCOMPARE(mNotices.take(), QStringList());
	}

	// Regression: the LDAP form edited the core's own directory: an address changed and left
	// without Save was written to the configuration at the quit, and the keychain's password for the
	// saved one was removed. What is not saved changes nothing kept.
	void aDirectoryLeftWithoutSaveKeepsWhatWasSaved_data() {
		QTest::addColumn<QStringList>("edits");
		QTest::newRow("another address") << QStringList{"server"};
		QTest::newRow("another address and bind DN") << QStringList{"server", "bindDn"};
		QTest::newRow("another address and the debug switch") << QStringList{"server", "debug"};
		QTest::newRow("another address and password") << QStringList{"server", "password"};
	}
	void aDirectoryLeftWithoutSaveKeepsWhatWasSaved() {
		QFETCH(QStringList, edits);
		startProgram();
		saveDirectory("ldap://127.0.0.1:3899/", "Bind-Pw7");
		settle();
		runInCoreThread([&] {
			LdapModel model(fixture().core()->getRemoteContactDirectories().front());
			for (const QString &edit : edits) {
				if (edit == "server") model.setServerUrl("ldap://127.0.0.1:900/");
				if (edit == "bindDn") model.setBindDn("cn=other");
				if (edit == "debug") model.setDebug(true);
				if (edit == "password") model.setPassword("other-pw");
			}
		});
		settle();
		QCOMPARE(bindPasswordOf("ldap://127.0.0.1:900/"), QString("<none>"));
		fixture().release();
		QVERIFY2(configFile().contains("server=ldap://127.0.0.1:3899/"), configFile().constData());
		QVERIFY(!configFile().contains("127.0.0.1:900"));
		// The debug switch of a saved server alone applies at once.
		QCOMPARE(configFile().contains("debug=1"), edits.contains("debug"));
		QVERIFY(keychain().item(CoreSecrets::directoriesAccount()).contains("Bind-Pw7"));
		QVERIFY(!keychain().item(CoreSecrets::directoriesAccount()).contains("other-pw"));
		startProgram();
		QCOMPARE(bindPasswordOf("ldap://127.0.0.1:3899/"), QString("Bind-Pw7"));
		QCOMPARE(mNotices.take(), QStringList());
	}

	// Regression: a book saved with its user name, password and realm showed the first two empty
	// when its form was opened again; its credentials stay its own whether or not its first
	// synchronisation worked, across a restart too.
	void aBookShowsItsCredentialsAsSaved_data() {
		QTest::addColumn<bool>("offline"); // the server not reached at the first synchronisation
		QTest::newRow("synchronised") << false;
		QTest::newRow("the server not reached") << true;
	}
	void aBookShowsItsCredentialsAsSaved() {
		QFETCH(bool, offline);
		FakeCarddavServer home;
		home.requireAuth(FakeCarddavServer::Auth::Basic, "dav", "ann", "book-pw-5");
		const QString address = home.url();
		const quint16 port = home.serverPort();
		if (offline) home.close();
		startProgram();
		QCOMPARE(saveBook(nullptr, address, "ann", "book-pw-5").left(1), QString(offline ? "0" : "1"));
		if (offline) QVERIFY(home.listen(QHostAddress::LocalHost, port));
		const auto opened = [this] {
			const auto list = book("Work");
			const auto form = inCore<QSharedPointer<CarddavCore>>([&list] { return CarddavCore::create(list); });
			return QStringList{form->getDisplayName(), form->getUsername(), form->getRealm(), form->getPassword()};
		};
		QCOMPARE(opened(), (QStringList{"Work", "ann", "dav", ""}));
		settle();
		restartProgram();
		QCOMPARE(opened(), (QStringList{"Work", "ann", "dav", ""}));
		home.clearRequests();
		QCOMPARE(saveBook(book("Work"), address, "", ""), QString("1 "));
		QCOMPARE(platform_test::credentialsSeen(home), QStringList{"ann:book-pw-5"});
		QCOMPARE(filesHolding({"book-pw-5"}), QStringList());
	}

	// Regression: after a restart an address book's credentials were known by their realm and
	// user name alone. A book whose address changed in its form (which shows no credentials after
	// a restart) kept them and handed the new server the password kept for the former one; and
	// the keychain's document, answering after that change, gave them back to it. The book started
	// again answers its own server with its own credentials, and a new address gets none.
	void aBookAnswersWithItsOwnCredentialsAfterARestart_data() {
		QTest::addColumn<bool>("moved");
		QTest::addColumn<bool>("late"); // the keychain answers after the form is saved
		QTest::newRow("same address") << false << false;
		QTest::newRow("new address") << true << false;
		QTest::newRow("new address, the keychain answering later") << true << true;
	}
	void aBookAnswersWithItsOwnCredentialsAfterARestart() {
		QFETCH(bool, moved);
		QFETCH(bool, late);
		FakeCarddavServer home;
		FakeCarddavServer elsewhere;
		for (FakeCarddavServer *server : {&home, &elsewhere})
			server->requireAuth(FakeCarddavServer::Auth::Basic, "dav", "ann", "book-pw-5");
		startProgram();
		QCOMPARE(saveBook(nullptr, home.url(), "ann", "book-pw-5"), QString("1 "));
		settle();
		QVERIFY(keychain().item(CoreSecrets::directoriesAccount()).contains("book-pw-5"));
		if (late) {
			CoreSecrets::setStartWait(std::chrono::milliseconds(100));
			keychain().pause();
		}
		restartProgram();
		if (late) QCOMPARE(mNotices.take(), QStringList{NotAnsweredYet});
		home.clearRequests();
		const FakeCarddavServer &asked = moved ? elsewhere : home;
		QCOMPARE(saveBook(book("Work"), asked.url(), "", ""), moved ? QString("0 401 Unauthorized") : QString("1 "));
		if (late) {
			keychain().resume();
			settle();
			QCOMPARE(saveBook(book("Work"), asked.url(), "", ""), QString("0 401 Unauthorized"));
		}
		QCOMPARE(platform_test::credentialsSeen(home), moved ? QStringList() : QStringList{"ann:book-pw-5"});
		QCOMPARE(platform_test::credentialsSeen(elsewhere), QStringList());
		if (!moved) return;
		// Started again, the book still has none, and the keychain keeps no password for it.
		settle();
		CoreSecrets::setStartWait(mStartWait);
		restartProgram();
		QCOMPARE(saveBook(book("Work"), elsewhere.url(), "", ""), QString("0 401 Unauthorized"));
		QCOMPARE(platform_test::credentialsSeen(elsewhere), QStringList());
		settle();
		QVERIFY(!keychain().item(CoreSecrets::directoriesAccount()).contains("book-pw-5"));
	}
};

ORVELLE_TEST(CoreSecretsTest)

#include "CoreSecretsTest.moc"
