// The LDAP server mirror, its QML handle, and the server list and proxy over a started driver:
// writes that show only after the model's echo, the enabled flag held until save with `saved`
// and undo, the settings' ldapConfigChanged before what the mirror reports, and the list's rows
// (LDAP servers only, ordered by SIP domain, removals through the core or from the view only).
#include "../model/DriverFixture.h"
#include "ModelRows.h"

#include "core/directory/LdapGui.h"
#include "core/directory/LdapList.h"
#include "core/directory/LdapProxy.h"
#include "core/setting/SettingsCore.h"

#include <QSignalSpy>

using namespace orvelle::test;

namespace {
using Directory = std::shared_ptr<kestrova::RemoteContactDirectory>;

} // namespace

class LdapCoreTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	QSharedPointer<SettingsCore> mSettings;

	std::shared_ptr<kestrova::Core> core() const {
		return mFixture->core();
	}
	// The crossings of a request and its echo are through.
	void settle() {
		for (int i = 0; i < 4; ++i)
			syncCoreThread();
	}
	Directory addServer(const std::string &url, const std::string &sipDomain) {
		return inCore<Directory>([&] {
			auto params = core()->createLdapParams();
			params->setServer(url);
			params->setSipDomain(sipDomain);
			auto directory = core()->createLdapRemoteContactDirectory(params);
			core()->addRemoteContactDirectory(directory);
			return directory;
		});
	}
	std::list<Directory> directories() {
		return inCore<std::list<Directory>>([this] { return core()->getRemoteContactDirectories(); });
	}
	QSharedPointer<LdapCore> mirrorOf(const Directory &directory) {
		return inCore<QSharedPointer<LdapCore>>([&] { return LdapCore::create(directory); });
	}
	// Records the settings' ldapConfigChanged and the mirror's own signals into one sequence.
	QStringList *watch(LdapCore *server) {
		auto *seen = new QStringList;
		mSeen.reset(seen);
		connect(mSettings.get(), &SettingsCore::ldapConfigChanged, server, [seen] { *seen << "ldapConfigChanged"; });
		connect(server, &LdapCore::serverUrlChanged, server, [seen] { *seen << "serverUrlChanged"; });
		connect(server, &LdapCore::debugChanged, server, [seen] { *seen << "debugChanged"; });
		connect(server, &LdapCore::enabledChanged, server, [seen] { *seen << "enabledChanged"; });
		connect(server, &LdapCore::savedChanged, server, [seen] { *seen << "savedChanged"; });
		return seen;
	}
	std::unique_ptr<QStringList> mSeen;

	static QStringList sipDomains(const QAbstractItemModel &model) {
		return readRows<LdapGui>(
		    model, [](LdapGui *handle) { return handle ? handle->getCore()->getSipDomain() : QString("-"); });
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		mSettings = makeUiSide<SettingsCore>();
		App::getInstance()->setSettings(mSettings);
	}
	void cleanup() {
		mSeen.reset();
		App::getInstance()->setSettings(nullptr);
		mSettings.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mFixture.reset();
	}

	void handleMadeByQmlIsANewServer() {
		LdapGui handle;
		LdapCore *server = handle.getCore();
		QVERIFY(server);
		QCOMPARE(server->thread(), QCoreApplication::instance()->thread());
		QVERIFY(server->isEnabled());
		QVERIFY(!server->isSaved());
		QCOMPARE(server->property("tls").toBool(), true);
		QCOMPARE(server->property("limit").toInt(), 50);
		QCOMPARE(server->property("timeout").toInt(), 5);
		QCOMPARE(server->property("delay").toInt(), 2000);
		QCOMPARE(server->property("minCharacters").toInt(), 0);
		QVERIFY(!server->isValid());
		QVERIFY(directories().empty());
	}

	void aWriteShowsAfterItsEchoOnce() {
		LdapGui handle;
		LdapCore *server = handle.getCore();
		QStringList *seen = watch(server);
		QVERIFY(server->setProperty("serverUrl", "ldap://h.test/"));
		QCOMPARE(server->property("serverUrl").toString(), QString()); // not before the echo
		settle();
		QCOMPARE(server->property("serverUrl").toString(), QString("ldap://h.test/"));
		QCOMPARE(*seen, QStringList{"serverUrlChanged"});
		// The value the model already holds: no echo, no notification.
		QVERIFY(server->setProperty("serverUrl", "ldap://h.test/"));
		settle();
		QCOMPARE(*seen, QStringList{"serverUrlChanged"});
	}

	void debugWriteSavesFirst() {
		LdapGui handle;
		LdapCore *server = handle.getCore();
		QStringList *seen = watch(server);
		QVERIFY(server->setProperty("debug", true));
		settle();
		QCOMPARE(*seen, (QStringList{"ldapConfigChanged", "debugChanged"}));
		QVERIFY(!server->isSaved());
		QCOMPARE(directories().size(), size_t(1));
	}

	void enabledSavedAndUndo_data() {
		QTest::addColumn<QStringList>("steps");
		QTest::addColumn<QStringList>("expected");
		QTest::addColumn<bool>("enabled");
		QTest::addColumn<bool>("saved");
		QTest::addColumn<bool>("modelEnabled");
		QTest::newRow("same value") << QStringList{"on"} << QStringList{} << true << false << true;
		QTest::newRow("held until save") << QStringList{"off"} << QStringList{"enabledChanged"} << false << false
		                                 << true;
		QTest::newRow("save") << QStringList{"off", "save"}
		                      << QStringList{"enabledChanged", "ldapConfigChanged", "savedChanged"} << false << true
		                      << false;
		QTest::newRow("two saves: saved moves once")
		    << QStringList{"save", "save"} << QStringList{"ldapConfigChanged", "savedChanged", "ldapConfigChanged"}
		    << true << true << true;
		QTest::newRow("a change unsaves")
		    << QStringList{"save", "off"}
		    << QStringList{"ldapConfigChanged", "savedChanged", "enabledChanged", "savedChanged"} << false << false
		    << true;
		QTest::newRow("undo brings the model's back")
		    << QStringList{"off", "undo"} << QStringList{"enabledChanged", "enabledChanged"} << true << false << true;
		QTest::newRow("undo with nothing changed") << QStringList{"undo"} << QStringList{} << true << false << true;
	}
	void enabledSavedAndUndo() {
		QFETCH(QStringList, steps);
		QFETCH(QStringList, expected);
		LdapGui handle;
		LdapCore *server = handle.getCore();
		QStringList *seen = watch(server);
		for (const QString &step : steps) {
			if (step == "on" || step == "off")
				server->setEnabled(step == "on");
			else if (step == "save")
				server->save();
			else if (step == "undo")
				server->undo();
			settle();
		}
		QCOMPARE(*seen, expected);
		QTEST(server->isEnabled(), "enabled");
		QTEST(server->isSaved(), "saved");
		const auto registered = directories();
		if (!registered.empty()) QTEST(registered.front()->enabled(), "modelEnabled");
	}

	void removeTellsTheSettingsAndKeepsTheValues() {
		const auto directory = addServer("ldap://h.test/", "sip.test");
		const auto server = mirrorOf(directory);
		QStringList *seen = watch(server.get());
		server->remove();
		settle();
		QCOMPARE(*seen, QStringList{"ldapConfigChanged"});
		QVERIFY(directories().empty());
		QCOMPARE(server->getServerUrl(), QString("ldap://h.test/"));
	}

	// Regression: the mirror read the stored bind password into its QML property. It holds only
	// what the user typed since the last save or undo, and a save without it keeps the stored one.
	void theStoredPasswordNeverReachesTheMirror_data() {
		QTest::addColumn<QStringList>("typed");
		QTest::addColumn<bool>("undo");
		QTest::addColumn<QString>("stored"); // after the save
		QTest::newRow("untouched") << QStringList() << false << "stored-pw";
		QTest::newRow("typed") << QStringList{"n", "new-pw"} << false << "new-pw";
		QTest::newRow("typed, then cleared") << QStringList{"new-pw", ""} << false << "stored-pw";
		QTest::newRow("typed, then undone") << QStringList{"new-pw"} << true << "stored-pw";
	}
	void theStoredPasswordNeverReachesTheMirror() {
		QFETCH(QStringList, typed);
		QFETCH(bool, undo);
		QFETCH(QString, stored);
		const auto directory = addServer("ldap://h.test/", "sip.test");
		runInCoreThread([&] { directory->getLdapRemoteContactDirectory()->setPassword("stored-pw"); });
		const auto server = mirrorOf(directory);
		QCOMPARE(server->property("password").toString(), QString());
		for (const QString &text : typed)
			QVERIFY(server->setProperty("password", text));
		settle();
		QCOMPARE(server->property("password").toString(), typed.isEmpty() ? QString() : typed.last());
		if (undo) server->undo();
		server->save();
		QTRY_VERIFY(server->isSaved());
		QCOMPARE(server->property("password").toString(), QString());
		const auto saved = directories();
		QCOMPARE(saved.size(), size_t(1));
		QCOMPARE(inCore<QString>([&saved] {
			         return QString::fromStdString(saved.front()->getLdapRemoteContactDirectory()->getPassword());
		         }),
		         stored);
	}

	void validity_data() {
		QTest::addColumn<QString>("url");
		QTest::addColumn<QString>("base");
		QTest::addColumn<bool>("valid");
		QTest::newRow("both") << "ldap://h.test"
		                      << "dc=test" << true;
		QTest::newRow("no url") << ""
		                        << "dc=test" << false;
		QTest::newRow("no base") << "ldap://h.test"
		                         << "" << false;
		QTest::newRow("any url form") << "not a url"
		                              << "x" << true;
	}
	void validity() {
		QFETCH(QString, url);
		QFETCH(QString, base);
		LdapGui handle;
		LdapCore *server = handle.getCore();
		server->setProperty("serverUrl", url);
		server->setProperty("baseObject", base);
		settle();
		QTEST(server->isValid(), "valid");
	}

	void listShowsLdapServersOnlyBySipDomain() {
		addServer("ldap://1.test/", "b.org");
		runInCoreThread([this] {
			core()->addRemoteContactDirectory(std::make_shared<kestrova::RemoteContactDirectory>(
			    kestrova::RemoteContactDirectory::Type::CardDav, "https://dav.test/"));
		});
		addServer("ldap://2.test/", "a.org");
		addServer("ldap://3.test/", "A.org");
		LdapProxy proxy;
		// Construction loads once, updateView once more: one row per server all the same.
		proxy.updateView();
		QTRY_COMPARE(proxy.rowCount(), 3);
		settle();
		QCOMPARE(sipDomains(proxy), (QStringList{"A.org", "a.org", "b.org"}));
		QCOMPARE(proxy.data(proxy.index(0, 0), Qt::DecorationRole), QVariant());
		QCOMPARE(proxy.data(proxy.index(3, 0), 0), QVariant());
	}

	void viewRemovalKeepsServersCoreRemovalDoesNot() {
		addServer("ldap://1.test/", "b.org");
		addServer("ldap://2.test/", "a.org");
		LdapProxy proxy;
		QTRY_COMPARE(proxy.rowCount(), 2);
		proxy.removeEntriesWithFilter();
		QCOMPARE(proxy.rowCount(), 0);
		QCOMPARE(directories().size(), size_t(2));
		proxy.updateView();
		QTRY_COMPARE(proxy.rowCount(), 2);

		proxy.removeAllEntries();
		QCOMPARE(proxy.rowCount(), 0);
		settle();
		QVERIFY(directories().empty());
		proxy.updateView();
		settle();
		QCOMPARE(proxy.rowCount(), 0);
	}

	// A row removed from the list is a server removed from the core and its configuration: the
	// next start must not bring it back.
	void removedRowLeavesTheConfiguration() {
		addServer("ldap://1.test/", "b.org");
		addServer("ldap://2.test/", "a.org");
		const auto list = LdapList::create();
		QTRY_COMPARE(list->rowCount(), 2);
		settle();
		const QStringList shown = sipDomains(*list);
		list->remove(shown.indexOf("a.org"));
		QCOMPARE(sipDomains(*list), QStringList{"b.org"});
		settle();
		const auto configured = inCore<QStringList>([this] {
			QStringList servers;
			const auto config = core()->getConfig();
			for (const auto &section : config->getSectionsNamesList())
				if (section.rfind("ldap_", 0) == 0)
					servers << QString::fromStdString(config->getString(section, "server", ""));
			return servers;
		});
		QCOMPARE(configured, QStringList{"ldap://1.test/"});
		QCOMPARE(directories().size(), size_t(1));
		list->remove(7); // no such row: nothing
		settle();
		QCOMPARE(directories().size(), size_t(1));
	}

	void newServerIsARowAtTheNextUpdate() {
		LdapProxy proxy;
		settle();
		QCOMPARE(proxy.rowCount(), 0);
		LdapGui handle;
		handle.getCore()->setProperty("sipDomain", "new.test");
		settle();
		handle.getCore()->save();
		settle();
		QCOMPARE(proxy.rowCount(), 0); // not followed: only a reload shows it
		proxy.updateView();
		QTRY_COMPARE(proxy.rowCount(), 1);
		QCOMPARE(sipDomains(proxy), QStringList{"new.test"});
	}
};

ORVELLE_TEST(LdapCoreTest)
#include "LdapCoreTest.moc"
