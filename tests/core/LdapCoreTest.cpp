// The LDAP server mirror, its QML handle, and the server list and proxy over a started driver:
// writes that show only after the model's echo, the enabled flag held until save with `saved`
// and undo, the settings' ldapConfigChanged before what the mirror reports, and the list's rows
// (LDAP servers only, ordered by SIP domain, removals through the core or from the view only).
#include "../model/DriverFixture.h"
#include "../model/LdapBindListener.h"
#include "ModelRows.h"
#include "WaitLimit.h"

#include "core/directory/LdapGui.h"
#include "core/directory/LdapList.h"
#include "core/directory/LdapProxy.h"
#include "core/setting/SettingsCore.h"

#include <QSignalSpy>
#include <kestrova/config.h>
#include <kestrova/magic_search.h>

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
	// A server of the core at that address, bound to as "cn=reader" with that password, searched at once.
	Directory addBoundServer(const QString &url, const std::string &password) {
		return inCore<Directory>([&] {
			auto params = core()->createLdapParams();
			params->setServer(url.toStdString());
			params->setBindDn("cn=reader");
			params->setPassword(password);
			params->setBaseObject("dc=test");
			params->setDelay(0);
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
	std::shared_ptr<kestrova::MagicSearch> mSearch;

	// A search of the LDAP servers, as the search bar starts one.
	void searchDirectories() {
		runInCoreThread([this] {
			mSearch = CoreModel::getInstance()->getCore()->createMagicSearch();
			mSearch->getContactsListAsync("ann", "", int(kestrova::MagicSearch::Source::LdapServers),
			                              kestrova::MagicSearch::Aggregation::Friend);
		});
	}
	// The server URLs of the configuration's directories, as its file keeps them.
	QStringList configuredServers() {
		return inCore<QStringList>([this] {
			QStringList servers;
			const auto config = core()->getConfig();
			for (const auto &section : config->getSectionsNamesList())
				if (section.rfind("ldap_", 0) == 0)
					servers << QString::fromStdString(config->getString(section, "server", ""));
			return servers;
		});
	}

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
		runInCoreThread([this] { mSearch.reset(); });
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

	// Regression: writing debug saved the server, the rest of the form with it.
	void debugWriteWaitsForSave() {
		LdapGui handle;
		LdapCore *server = handle.getCore();
		QStringList *seen = watch(server);
		QVERIFY(server->setProperty("debug", true));
		settle();
		QCOMPARE(*seen, QStringList{"debugChanged"});
		QVERIFY(directories().empty());
		server->save();
		QTRY_VERIFY_WITH_TIMEOUT(server->isSaved(), waitLimit(5000));
		QCOMPARE(directories().size(), size_t(1));
	}

	// A saved server takes the debug switch at once, announced as a save before the switch, and
	// nothing else the form holds: a typed address waits for Save.
	void debugOfASavedServerAppliesAtOnceAndAlone() {
		BindListener saved;
		BindListener typed;
		const auto server = mirrorOf(addBoundServer(saved.url(), "Bind-Pw7"));
		QVERIFY(server->setProperty("serverUrl", typed.url()));
		settle();
		QStringList *seen = watch(server.get());
		QVERIFY(server->setProperty("debug", true));
		settle();
		QCOMPARE(*seen, (QStringList{"ldapConfigChanged", "debugChanged"}));
		QVERIFY(!server->isSaved());
		QCOMPARE(configuredServers(), QStringList{saved.url()});
		const auto registered = directories();
		QCOMPARE(registered.size(), size_t(1));
		QCOMPARE(registered.front()->getLdapRemoteContactDirectory()->getDebugLevel(),
		         kestrova::Ldap::DebugLevel::Verbose);
		searchDirectories();
		QTRY_VERIFY_WITH_TIMEOUT(saved.received().contains("Bind-Pw7"), waitLimit(20000));
		QCOMPARE(typed.received(), QByteArray());
	}

	// Regression: the form edited the directory the core searches: a server address typed and not
	// saved was searched at once, with the bind DN and the password kept for the saved server, and
	// leaving the form kept it. The saved server alone is searched until Save; undo (leaving the
	// form) brings its values back, and a save makes the typed ones the server's.
	void aFormChangesItsServerOnlyOnSave_data() {
		QTest::addColumn<QStringList>("edits");
		QTest::newRow("another address") << QStringList{"serverUrl $typed"};
		QTest::newRow("another address and bind DN") << QStringList{"serverUrl $typed", "bindDn cn=other"};
		QTest::newRow("another address, debug switched") << QStringList{"serverUrl $typed", "debug 1"};
		QTest::newRow("another address and search base") << QStringList{"serverUrl $typed", "baseObject dc=other"};
	}
	void aFormChangesItsServerOnlyOnSave() {
		QFETCH(QStringList, edits);
		BindListener saved;
		BindListener typed;
		const auto place = [&](QString text) { return text.replace("$typed", typed.url()); };
		const auto server = mirrorOf(addBoundServer(saved.url(), "Bind-Pw7"));
		const auto edit = [&] {
			for (const QString &change : edits) {
				const QString name = change.section(' ', 0, 0);
				const QString text = place(change.section(' ', 1));
				QVERIFY(
				    server->setProperty(qPrintable(name), name == "debug" ? QVariant(text == "1") : QVariant(text)));
				settle();
			}
		};
		edit();
		QCOMPARE(server->getServerUrl(), typed.url());
		QCOMPARE(configuredServers(), QStringList{saved.url()});
		searchDirectories();
		QTRY_VERIFY_WITH_TIMEOUT(saved.received().contains("Bind-Pw7"), waitLimit(20000));
		QVERIFY(saved.received().contains("cn=reader"));
		QCOMPARE(typed.received(), QByteArray());

		// Left without saving: the saved values show again.
		server->undo();
		QTRY_COMPARE_WITH_TIMEOUT(server->getServerUrl(), saved.url(), waitLimit(5000));
		settle();
		QCOMPARE(server->property("bindDn").toString(), QString("cn=reader"));
		QCOMPARE(server->getBaseObject(), QString("dc=test"));
		// The debug switch of a saved server is applied at once, and so stays.
		QCOMPARE(server->property("debug").toBool(), edits.contains("debug 1"));
		QVERIFY(!server->isPasswordDropped());

		// Saved, the typed address is the server's, without the password kept for the other one.
		edit();
		server->save();
		QTRY_VERIFY_WITH_TIMEOUT(server->isSaved(), waitLimit(5000));
		QCOMPARE(configuredServers(), QStringList{typed.url()});
		searchDirectories();
		QTRY_VERIFY_WITH_TIMEOUT(!typed.received().isEmpty(), waitLimit(20000));
		QVERIFY(!typed.received().contains("Bind-Pw7"));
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
		QTRY_VERIFY_WITH_TIMEOUT(server->isSaved(), waitLimit(5000));
		QCOMPARE(server->property("password").toString(), QString());
		const auto saved = directories();
		QCOMPARE(saved.size(), size_t(1));
		QCOMPARE(inCore<QString>([&saved] {
			         return QString::fromStdString(saved.front()->getLdapRemoteContactDirectory()->getPassword());
		         }),
		         stored);
	}

	// Regression: a server whose URL or bind DN changed, saved without the password typed again,
	// bound to the new server with the password kept for the former one. It goes to the server
	// and bind DN it was kept for; the form is told, and a save without a new one keeps none.
	void aStoredPasswordGoesOnlyToItsServer_data() {
		QTest::addColumn<QString>("start"); // the server the password was kept for
		QTest::addColumn<QStringList>("edits");
		QTest::addColumn<bool>("dropped"); // what the form says before the save
		QTest::addColumn<QByteArray>("bindDn");
		QTest::addColumn<QByteArray>("password"); // what the listener receives; "" for none
		QTest::newRow("new server") << "$elsewhere" << QStringList{"serverUrl $listener"} << true
		                            << QByteArray("cn=reader") << QByteArray();
		QTest::newRow("new bind DN") << "$listener" << QStringList{"bindDn cn=other"} << true << QByteArray("cn=other")
		                             << QByteArray();
		// The form hides the notice once a password is typed.
		QTest::newRow("new server, new password")
		    << "$elsewhere" << QStringList{"serverUrl $listener", "password new-pw-8"} << true
		    << QByteArray("cn=reader") << QByteArray("new-pw-8");
		QTest::newRow("changed, then back") << "$listener" << QStringList{"serverUrl $elsewhere", "serverUrl $listener"}
		                                    << false << QByteArray("cn=reader") << QByteArray("old-pw-7");
		QTest::newRow("unchanged") << "$listener" << QStringList{} << false << QByteArray("cn=reader")
		                           << QByteArray("old-pw-7");
	}
	void aStoredPasswordGoesOnlyToItsServer() {
		QFETCH(QString, start);
		QFETCH(QStringList, edits);
		QFETCH(QByteArray, bindDn);
		QFETCH(QByteArray, password);
		BindListener listener;
		const auto place = [&listener](QString text) {
			return text.replace("$listener", listener.url()).replace("$elsewhere", "ldap://127.0.0.1:9/");
		};
		const auto server = mirrorOf(addBoundServer(place(start), "old-pw-7"));
		QVERIFY(!server->isPasswordDropped());
		for (const QString &edit : edits) {
			QVERIFY(server->setProperty(qPrintable(edit.section(' ', 0, 0)), place(edit.section(' ', 1))));
			settle();
		}
		QTEST(server->isPasswordDropped(), "dropped");
		server->save();
		QTRY_VERIFY_WITH_TIMEOUT(server->isSaved(), waitLimit(5000));
		settle();
		QVERIFY(!server->isPasswordDropped());
		searchDirectories();
		QTRY_VERIFY_WITH_TIMEOUT(listener.received().contains(bindDn), waitLimit(20000));
		QCOMPARE(listener.received().contains("old-pw-7"), password == "old-pw-7");
		if (!password.isEmpty()) QVERIFY(listener.received().contains(password));
	}

	// Regression: a server URL typed with user information was kept as typed in the
	// configuration, its password shown as the server's title in the list. The user name goes to
	// an empty bind DN, the password to that bind DN, and the URL is kept without them.
	void userInformationOfTheUrlGoesToTheBindFields_data() {
		QTest::addColumn<QString>("url");
		QTest::addColumn<QString>("bindDn"); // typed before
		QTest::addColumn<QString>("boundAs");
		QTest::addColumn<QString>("password");
		const QString encoded = "ldap://cn%3Dreader:pw-9%40x@h.test:3890/";
		QTest::newRow("no bind DN") << encoded << ""
		                            << "cn=reader"
		                            << "pw-9@x";
		QTest::newRow("the bind DN it names") << encoded << "cn=reader"
		                                      << "cn=reader"
		                                      << "pw-9@x";
		QTest::newRow("another bind DN") << encoded << "cn=admin"
		                                 << "cn=admin"
		                                 << "";
		// Not an address a URL parser reads: the user information ends at the last "@" all the same.
		QTest::newRow("an @ and a blank in the password") << "ldap://cn=reader:p@9 x@h.test:3890/"
		                                                  << ""
		                                                  << "cn=reader"
		                                                  << "p@9 x";
		// Regression: what came before a "/", "?" or "#" of the password was taken for the host, and
		// the URL was kept whole, its password in the configuration.
		QTest::newRow("a slash, a question mark and a hash in the password") << "ldap://cn=reader:p/9?x#y@h.test:3890/"
		                                                                     << ""
		                                                                     << "cn=reader"
		                                                                     << "p/9?x#y";
	}
	void userInformationOfTheUrlGoesToTheBindFields() {
		QFETCH(QString, url);
		QFETCH(QString, bindDn);
		LdapGui handle;
		LdapCore *server = handle.getCore();
		if (!bindDn.isEmpty()) QVERIFY(server->setProperty("bindDn", bindDn));
		QVERIFY(server->setProperty("serverUrl", url));
		QVERIFY(server->setProperty("baseObject", "dc=test"));
		settle();
		QCOMPARE(server->getServerUrl(), QString("ldap://h.test:3890/"));
		QTEST(server->property("bindDn").toString(), "boundAs");
		QCOMPARE(server->property("password").toString(), QString()); // never a property
		server->save();
		QTRY_VERIFY_WITH_TIMEOUT(server->isSaved(), waitLimit(5000));
		QCOMPARE(configuredServers(), QStringList{"ldap://h.test:3890/"});
		QTEST(inCore<QString>([this] {
			      return QString::fromStdString(
			          core()->getRemoteContactDirectories().front()->getLdapRemoteContactDirectory()->getPassword());
		      }),
		      "password");
		LdapProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 1, waitLimit(5000));
		QCOMPARE(readRows<LdapGui>(proxy, [](LdapGui *row) { return row->getCore()->getServerUrl(); }),
		         QStringList{"ldap://h.test:3890/"});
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
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 3, waitLimit(5000));
		settle();
		QCOMPARE(sipDomains(proxy), (QStringList{"A.org", "a.org", "b.org"}));
		QCOMPARE(proxy.data(proxy.index(0, 0), Qt::DecorationRole), QVariant());
		QCOMPARE(proxy.data(proxy.index(3, 0), 0), QVariant());
	}

	void viewRemovalKeepsServersCoreRemovalDoesNot() {
		addServer("ldap://1.test/", "b.org");
		addServer("ldap://2.test/", "a.org");
		LdapProxy proxy;
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 2, waitLimit(5000));
		proxy.removeEntriesWithFilter();
		QCOMPARE(proxy.rowCount(), 0);
		QCOMPARE(directories().size(), size_t(2));
		proxy.updateView();
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 2, waitLimit(5000));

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
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 2, waitLimit(5000));
		settle();
		const QStringList shown = sipDomains(*list);
		list->remove(shown.indexOf("a.org"));
		QCOMPARE(sipDomains(*list), QStringList{"b.org"});
		settle();
		QCOMPARE(configuredServers(), QStringList{"ldap://1.test/"});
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
		QTRY_COMPARE_WITH_TIMEOUT(proxy.rowCount(), 1, waitLimit(5000));
		QCOMPARE(sipDomains(proxy), QStringList{"new.test"});
	}
};

ORVELLE_TEST(LdapCoreTest)
#include "LdapCoreTest.moc"
