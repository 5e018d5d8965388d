// The plain SIP login: the account manager's choice of template and domain, the parameters it
// writes and the logins it refuses (in the core thread), then the login page over a digest
// registrar: the first registration's outcome as the page shows it.
#include "../model/DriverFixture.h"

#include "core/login/LoginPage.h"
#include "model/account/AccountManager.h"
#include "model/account/AccountModel.h"
#include "tool/Constants.h"

#include "WaitLimit.h"
#include <kestrova/auth_info.h>

using namespace orvelle::test;

namespace {
using RegistrationState = KestrovaEnums::RegistrationState;

// What a login asked for: all the arguments after the user name and password.
struct Login {
	// The rows fill these fields by position, so their order matters: {"voip.example.com", "",
	// "sip:proxy.example.com"} sets domain and proxy. Fields left out stay empty, and the
	// transport stays TLS.
	QString domain;
	QString registrar;
	QString proxy;
	kestrova::TransportType transport = kestrova::TransportType::Tls;
};

// A null address gives an empty string, so a missing address shows up as a failed comparison and
// not as a crash.
QString uri(const std::shared_ptr<const kestrova::Address> &address) {
	return address ? QString::fromStdString(address->asStringUriOnly()) : QString();
}
} // namespace

// Qt needs this outside any namespace and ahead of the first addColumn<Login> or QFETCH of a
// Login, which store the struct in the test table.
Q_DECLARE_METATYPE(Login)

class LoginPageTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	const QString mDomain = QString::fromLatin1(Constants::DefaultSipDomain);

	// Valid between init() and cleanup(); outside them the pointer is null.
	DriverFixture &fixture() {
		return *mFixture;
	}
	std::shared_ptr<kestrova::Core> core() {
		return fixture().core();
	}
	// A manager's login in the core thread; the manager stays until the test ends (and with it
	// the model that follows the registration).
	bool login(const QString &username, const Login &asked, QString *error) {
		// The captures by reference hold because inCore hands back a result and so has to wait for
		// the lambda. For the same reason *error is already filled in when this returns.
		return inCore<bool>([&] {
			auto *manager = new AccountManager();
			// Kept before the attempt is made, so that the manager of a refused login is deleted
			// in cleanup() too.
			mManagers << manager;
			return manager->login(username, "secret", "", asked.domain, asked.transport, error, asked.registrar,
			                      asked.proxy, "");
		});
	}
	// The newest account is taken to be the last in the list, which matters when a test has added
	// another one first. With no account the result is null, so callers check it before use.
	std::shared_ptr<const kestrova::AccountParams> lastAccount() {
		return inCore<std::shared_ptr<const kestrova::AccountParams>>([&] {
			const auto accounts = core()->getAccountList();
			return accounts.empty() ? nullptr : accounts.back()->getParams();
		});
	}
	// Read in a copy: the test's look at a template's entry is no read of the program's, which the
	// suite holds to the provisioning table.
	std::string config(const std::string &section, const std::string &key) {
		const auto configuration = fixture().config();
		const auto copy = kestrova::Config::newEmpty();
		copy->readString(inCore<std::string>([&] { return configuration->dumpAsString(); }));
		// "-" stands for a missing key, which keeps it apart from a key that is there with an
		// empty value.
		return copy->getString(section, key, "-");
	}
	// Several rounds, because work done in one thread can queue more work in the other. Tests call
	// it before they count signals, so that a late or surplus one is counted as well.
	void settle() {
		fixture().pump();
		for (int i = 0; i < 3; ++i)
			syncCoreThread();
	}
	// Filled by login() and emptied by cleanup(), both in the core thread, so it needs no lock.
	QList<QObject *> mManagers;
	// Listeners added and not removed since the calls were last cleared.
	static int netListeners() {
		// Two additions and one removal give 1. An empty record gives 0 as well, so a caller must
		// first wait until the login has had its outcome.
		int net = 0;
		for (const auto &call : kestrova::sim::listenerCalls())
			net += call.added ? 1 : -1;
		return net;
	}

private slots:
	void init() {
		// Qt Test runs init() and cleanup() around each data row, so no row sees the accounts or
		// the configuration of the one before.
		mFixture = std::make_unique<DriverFixture>();
		// The accounts these tests add stay in progress: with no registrar their first attempt
		// fails and the manager removes them, whenever the core gets to it before the checks.
		kestrova::sim::Registrar silent;
		silent.mode = kestrova::sim::Registrar::Mode::NoAnswer;
		for (const QString &domain : {mDomain, QStringLiteral("voip.example.com"),
		                              QStringLiteral("registrar.example.com"), QStringLiteral("proxy.example.com")})
			kestrova::sim::setRegistrar(domain.toStdString(), silent);
	}
	void cleanup() {
		runInCoreThread([this] {
			// The managers were created in the core thread and are deleted there, while the
			// fixture they worked with still exists.
			qDeleteAll(mManagers);
			// The same test object serves the next row, whose cleanup() would otherwise delete
			// these pointers a second time.
			mManagers.clear();
		});
		mFixture.reset();
	}

	void templateAndDomain_data() {
		QTest::addColumn<QByteArray>("configuration");
		QTest::addColumn<bool>("existingAccount");
		QTest::addColumn<QString>("domain");
		QTest::addColumn<QString>("algorithm"); // of the template merged
		QTest::addColumn<QString>("identity");
		QTest::addColumn<QString>("server");
		QTest::addColumn<QString>("lime");
		const QString d = QString::fromLatin1(Constants::DefaultSipDomain);
		// The first four rows expect the same identity, server and algorithm; this URL is what
		// tells them apart. It is expected when the domain comes from the template or is
		// configured as default, and is empty when the service's domain is typed or merely fallen
		// back on.
		const QString lime = "https://lime." + d + "/lime-server/lime-server.php";
		// The capitals must be recognised as the service's domain, and the identity must come out
		// in the constant's own spelling.
		QTest::newRow("the service's domain in capitals") << QByteArray() << false << d.toUpper() << "SHA-256"
		                                                  << "sip:bob@" + d << "sip:" + d + ";transport=tls"
		                                                  << "";
		QTest::newRow("no domain, no account: the template's")
		    << QByteArray() << false << ""
		    << "SHA-256"
		    << "sip:bob@" + d << "sip:" + d + ";transport=tls" << lime;
		QTest::newRow("no domain with accounts: the service's") << QByteArray() << true << ""
		                                                        << "SHA-256"
		                                                        << "sip:bob@" + d << "sip:" + d + ";transport=tls"
		                                                        << "";
		QTest::newRow("no domain with accounts, configured as default")
		    << ("[app]\ndefault_domain=" + d.toUtf8() + "\n") << true << ""
		    << "SHA-256"
		    << "sip:bob@" + d << "sip:" + d + ";transport=tls" << lime;
		// A foreign domain gets the other template, seen by MD5 in place of SHA-256.
		QTest::newRow("another domain") << QByteArray() << false << "voip.example.com"
		                                << "MD5"
		                                << "sip:bob@voip.example.com"
		                                << "sip:voip.example.com;transport=tls"
		                                << "";
	}
	void templateAndDomain() {
		QFETCH(QByteArray, configuration);
		QFETCH(bool, existingAccount);
		QFETCH(QString, domain);
		QFETCH(QString, algorithm);
		QFETCH(QString, identity);
		QFETCH(QString, server);
		QFETCH(QString, lime);
		// Written before start() so that the core starts with it. The row's text opens its own
		// section, so it can simply follow the [ui] one; an empty row leaves [ui] alone.
		fixture().writeConfig("[ui]\nrc_version=7\n" + configuration);
		fixture().start();
		// This account is on an unrelated domain: its presence alone is what changes the choice
		// for an empty domain.
		if (existingAccount) addAccount(fixture(), "sip:ann@elsewhere.example");
		QString error;
		// With just the domain given, the server has to be built from it and the default
		// transport, hence the ";transport=tls" in the expected servers.
		QVERIFY2(login("sip:bob@typed.example", {domain}, &error), qPrintable(error)); // the user part only
		const auto params = lastAccount();
		QVERIFY(params);
		QCOMPARE(config("assistant", "algorithm"), algorithm.toStdString());
		QCOMPARE(uri(params->getIdentityAddress()), identity);
		QCOMPARE(uri(params->getServerAddress()), server);
		QCOMPARE(QString::fromStdString(params->getLimeServerUrl()), lime);
		// Credentials for the user at the identity's domain.
		const auto credentials = inCore<std::shared_ptr<const kestrova::AuthInfo>>(
		    [&] { return core()->findAuthInfo("", "bob", params->getIdentityAddress()->getDomain()); });
		QVERIFY(credentials);
		QCOMPARE(credentials->getPassword(), std::string("secret"));
	}

	void serverAndRoute_data() {
		QTest::addColumn<Login>("asked");
		QTest::addColumn<QString>("server");
		QTest::addColumn<QStringList>("routes");
		// Addresses typed by the user are kept as they are: the login's transport is TLS here, yet
		// the registrar gets no transport parameter and the proxy keeps its tcp.
		QTest::newRow("registrar and proxy")
		    << Login{"voip.example.com", "sip:registrar.example.com", "sip:proxy.example.com;transport=tcp"}
		    << "sip:registrar.example.com" << QStringList{"sip:proxy.example.com;transport=tcp"};
		// Without a registrar the proxy serves twice, as the server address and as the route.
		QTest::newRow("proxy only") << Login{"voip.example.com", "", "sip:proxy.example.com"} << "sip:proxy.example.com"
		                            << QStringList{"sip:proxy.example.com"};
		// With neither given, the server is made from the domain and the chosen transport, and
		// there is no route.
		QTest::newRow("the domain over TCP") << Login{"voip.example.com", "", "", kestrova::TransportType::Tcp}
		                                     << "sip:voip.example.com;transport=tcp" << QStringList();
	}
	void serverAndRoute() {
		QFETCH(Login, asked);
		QFETCH(QString, server);
		QFETCH(QStringList, routes);
		fixture().start();
		QString error;
		QVERIFY(login("bob", asked, &error));
		const auto params = lastAccount();
		QVERIFY(params);
		QCOMPARE(uri(params->getServerAddress()), server);
		// Compared as a list, so the number and the order of the routes count, not just their
		// presence.
		QStringList actual;
		for (const auto &route : params->getRoutesAddresses())
			actual << uri(route);
		QCOMPARE(actual, routes);
	}

	void refusedLogins_data() {
		QTest::addColumn<QString>("username");
		QTest::addColumn<Login>("asked");
		QTest::addColumn<QString>("error");
		QTest::newRow("already connected, other capitals")
		    << "ANN" << Login{"Elsewhere.Example"} << "The account is already connected";
		QTest::newRow("no domain") << "bob" << Login{"bad domain"}
		                           << "Unable to create proxy address. Please check the domain name.";
		// The domain is a good one here and in the next row, so the refusal can come from the
		// registrar or the proxy alone. The messages are compared word for word.
		QTest::newRow("registrar") << "bob" << Login{"voip.example.com", "not a uri"}
		                           << "Registrar uri is invalid. Please make sure it matches the following format : "
		                              "sip:host>:<port>;transport=<transport> (:<port> is optional)";
		QTest::newRow("outbound proxy") << "bob" << Login{"voip.example.com", "", "<broken"}
		                                << "Outbound proxy uri is invalid. Please make sure it matches the following "
		                                   "format : sip:host>:<port>;transport=<transport> (:<port> is optional)";
	}
	void refusedLogins() {
		QFETCH(QString, username);
		QFETCH(Login, asked);
		QFETCH(QString, error);
		fixture().start();
		addAccount(fixture(), "sip:ann@elsewhere.example");
		// Counted after the first account is added, since what matters is that the refused login
		// adds no credentials to those already there.
		const size_t credentialsBefore = inCore<size_t>([&] { return core()->getAuthInfoList().size(); });
		QString told;
		QVERIFY(!login(username, asked, &told));
		QCOMPARE(told, error);
		QCOMPARE(inCore<size_t>([&] { return core()->getAccountList().size(); }), size_t(1));
		QCOMPARE(inCore<size_t>([&] { return core()->getAuthInfoList().size(); }), credentialsBefore);
		QVERIFY(config("assistant", "algorithm") != "-"); // the template stays merged
	}

	// The page ------------------------------------------------------------------------------

	void firstRegistration_data() {
		QTest::addColumn<QString>("password");
		QTest::addColumn<int>("state");
		QTest::addColumn<bool>("badIds");
		QTest::addColumn<QString>("error");
		QTest::addColumn<int>("accounts");
		QTest::newRow("registered") << "right" << int(RegistrationState::Ok) << false << "" << 1;
		QTest::newRow("wrong password") << "wrong" << int(RegistrationState::Failed) << true
		                                << "Username and password do not match" << 0;
	}
	void firstRegistration() {
		QFETCH(QString, password);
		QFETCH(int, state);
		QFETCH(bool, badIds);
		QFETCH(QString, error);
		QFETCH(int, accounts);
		fixture().start();
		kestrova::sim::Registrar registrar;
		registrar.mode = kestrova::sim::Registrar::Mode::RequireDigest;
		registrar.password = "right";
		// Replaces the silent registrar that init() set for this domain, so this login gets an
		// answer.
		kestrova::sim::setRegistrar("voip.example.com", registrar);
		// Done after start(), so that the balance checked below covers this login's listeners and
		// not those of the start.
		kestrova::sim::clearListenerCalls();
		LoginPage page;
		// Attached before the login, or the change to Progress could be missed and the count of
		// two would fail.
		QSignalSpy states(&page, &LoginPage::registrationStateChanged);
		page.login("bob", password, "Bob", "voip.example.com");
		QTRY_COMPARE_WITH_TIMEOUT(int(page.getRegistrationState()), state, waitLimit(5000));
		// Whatever the outcome, the model that followed the attempt is no longer the account's
		// listener (the account would keep it, and it the account, for good).
		QTRY_COMPARE_WITH_TIMEOUT(netListeners(), 0, waitLimit(5000));
		settle();
		QCOMPARE(page.getBadIds(), badIds);
		QCOMPARE(page.getErrorMessage(), error);
		QCOMPARE(states.size(), 2); // Progress, then the outcome
		// The account of a failed attempt may be removed a little after the page has shown the
		// failure, so the count is waited for.
		QTRY_COMPARE_WITH_TIMEOUT(inCore<int>([&] { return int(core()->getAccountList().size()); }), accounts,
		                          waitLimit(5000));
		if (accounts) {
			const auto account =
			    inCore<std::shared_ptr<kestrova::Account>>([&] { return core()->getDefaultAccount(); });
			QVERIFY(account);
			QCOMPARE(account->getParams()->getIdentityAddress()->getDisplayName(), std::string("Bob"));
			// Server address "sip:" + domain over TLS: two arguments more would have said otherwise.
			QCOMPARE(account->getParams()->getTransport(), kestrova::TransportType::Tls);
		}
	}

	// A page closed while its login still waits for the registrar lets its manager go, and with it
	// the model the account holds as its listener.
	void pageGoneBeforeTheAnswer() {
		fixture().start();
		auto page = std::make_unique<LoginPage>();
		page->login("bob", "pw", "Bob", "voip.example.com"); // a registrar that never answers
		// A weak pointer lets the test watch the model without keeping it alive, which would
		// defeat the check at the end.
		std::weak_ptr<kestrova::AccountListener> model;
		// The login runs on its own after page->login() returns, so the search is repeated until
		// the account has its listener. The cast picks the model out from other listeners the
		// account may have.
		QTRY_VERIFY_WITH_TIMEOUT(inCore<bool>([&] {
			                         for (const auto &account : core()->getAccountList())
				                         for (const auto &listener : account->getListeners())
					                         if (dynamic_cast<AccountModel *>(listener.get())) model = listener;
			                         return !model.expired();
		                         }),
		                         waitLimit(5000));
		// The model must be found before this point: an unset weak pointer counts as expired, and
		// the last check would pass without proving anything.
		page.reset();
		settle();
		QTRY_VERIFY_WITH_TIMEOUT(model.expired(), waitLimit(5000));
	}

	void refusedLoginTellsWhy() {
		fixture().start();
		addAccount(fixture(), "sip:ann@voip.example.com");
		LoginPage page;
		// Set beforehand so that the later check proves the login resets it, and does not just see
		// the initial value.
		page.setBadIds(true);
		QSignalSpy reasons(&page, &LoginPage::reasonChanged);
		QSignalSpy states(&page, &LoginPage::registrationStateChanged);
		QSignalSpy errors(&page, &LoginPage::errorMessageChanged);
		page.login("ann", "pw", "", "voip.example.com");
		// The refusal reaches the page later, and this signal marks its arrival. It has to come
		// for a repeated refusal too, even though the text is the same.
		QTRY_COMPARE_WITH_TIMEOUT(reasons.size(), 1, waitLimit(5000));
		settle();
		QVERIFY(!page.getBadIds());
		QCOMPARE(states.size(), 0); // None already
		QCOMPARE(page.getErrorMessage(), "The account is already connected");
		page.login("ann", "pw", "", "voip.example.com"); // the same text again
		QTRY_COMPARE_WITH_TIMEOUT(reasons.size(), 2, waitLimit(5000));
		QCOMPARE(errors.size(), 3); // emptied, told, emptied and told again
	}

	void reportsOfTheFirstRegistration_data() {
		QTest::addColumn<int>("state");
		QTest::addColumn<int>("reason");
		QTest::addColumn<QString>("message");
		QTest::addColumn<QString>("shown");
		QTest::addColumn<bool>("ends");
		QTest::newRow("progress") << int(kestrova::RegistrationState::Progress) << int(kestrova::Reason::None) << ""
		                          << "" << false;
		// A failure without a text gets a general sentence; the next row shows that a text, when
		// there is one, is passed on unchanged.
		QTest::newRow("failed without a text")
		    << int(kestrova::RegistrationState::Failed) << int(kestrova::Reason::Unknown) << ""
		    << "Error during connection" << true;
		QTest::newRow("failed with a text")
		    << int(kestrova::RegistrationState::Failed) << int(kestrova::Reason::NotFound) << "No such server"
		    << "No such server" << true;
		QTest::newRow("cleared") << int(kestrova::RegistrationState::Cleared) << int(kestrova::Reason::None) << ""
		                         << "" << true;
	}
	void reportsOfTheFirstRegistration() {
		QFETCH(int, state);
		QFETCH(int, reason);
		QFETCH(QString, message);
		QFETCH(QString, shown);
		QFETCH(bool, ends);
		LoginPage page;
		// The report is handed straight to a fresh page, with no login or core started. The result
		// tells whether the first registration is over: false for Progress, true for Failed and
		// Cleared.
		QCOMPARE(page.applyReport(kestrova::RegistrationState(state), kestrova::Reason(reason), message), ends);
		QCOMPARE(page.getErrorMessage(), shown);
		QCOMPARE(int(page.getRegistrationState()), state);
	}
};

// The .moc include after this is needed because a class with Q_OBJECT is defined in a source file
// and not in a header.
ORVELLE_TEST(LoginPageTest)
#include "LoginPageTest.moc"
