/*
 * Follows a phone line from an enrollment document, or from the bare values given to installSip,
 * to an account and a credential in the telephony core, on to the status the service shows, and
 * out again at sign-out. The fixture provides the fake server, the account data, the core driver
 * and the service. Work on the core goes through runInCoreThread or inCore, so results that cross
 * threads are awaited with the QTRY macros, while a check that nothing happened first calls
 * syncCoreThread. Most tests compare readCore snapshots, often one taken before a step with one
 * taken after it.
 */
#include "../model/DriverFixture.h"
#include "FakeChatServer.h"
#include "ServiceCoreState.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

#include "app/utils/Utils.h"
#include "service/OrvelleSupervisor.h"
#include "service/Tovik7Assistant.h"

#include "WaitLimit.h"
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
// Gives an account that carries an identity and is added to no core; it serves only as the
// argument of a registration signal sent by hand.
std::shared_ptr<kestrova::Account> accountOf(const QString &identity) {
	auto params = std::make_shared<kestrova::AccountParams>();
	params->setIdentityAddress(kestrova::Factory::get()->createAddress(Utils::appStringToCoreString(identity)));
	return std::make_shared<kestrova::Account>(params);
}

QByteArray enrollment(const QString &entries) {
	return QString("<config>%1</config>").arg(entries).toUtf8();
}
// The entries go in unescaped, so a row can nest elements or place them wrongly on purpose. The
// two-argument form of arg replaces both markers in one pass, so a percent sign in the entries is
// left alone.
QString section(const QString &name, const QString &entries) {
	return QString("<section name=\"%1\">%2</section>").arg(name, entries);
}
// The value is escaped because an identity may hold quotes and angle brackets, as in "Ada"
// followed by an address in brackets; the XML reader gives back the original text.
QString entry(const QString &name, const QString &value) {
	return QString("<entry name=\"%1\">%2</entry>").arg(name, value.toHtmlEscaped());
}
// 32 hexadecimal digits, the length of an MD5 digest. The refusal rows cut, lengthen or spoil this
// value.
const QString Ha1 = "0123456789abcdef0123456789abcdef";

// An account of the core as a user would tell it apart: its identity, server, routes and push switch.
QStringList accountsOf(const CoreState &core) {
	// With no routes the text ends in "via " and a trailing space, which later tests spell out
	// literally; an account without push gets ", no push" after that. Credentials are not part of
	// the text, so tests compare them separately.
	QStringList accounts;
	for (const CoreAccount &account : core.accounts)
		accounts << QString("%1 at %2 via %3%4")
		                .arg(account.identity, account.server, account.routes.join(','),
		                     account.push ? "" : ", no push");
	return accounts;
}

// An account added as the user would add one (or as an earlier version's sign-in did), with a
// password of its own.
void addAccount(const QString &identity, const QString &server, const QString &route, bool push,
                const QString &credentialDomain) {
	runInCoreThread([=] {
		const auto core = CoreModel::getInstance()->getCore();
		const auto factory = kestrova::Factory::get();
		auto params = core->createAccountParams();
		params->setIdentityAddress(factory->createAddress(Utils::appStringToCoreString(identity)));
		params->setServerAddress(factory->createAddress(Utils::appStringToCoreString(server)));
		// An empty route leaves the params without any route, instead of with an address made from
		// empty text.
		if (!route.isEmpty()) params->setRoutesAddresses({factory->createAddress(Utils::appStringToCoreString(route))});
		params->setPushNotificationAllowed(push);
		// The account must not try to register by itself, since its server is just a name in a
		// test.
		params->enableRegister(false);
		core->addAccount(core->createAccount(params));
		const auto user = params->getIdentityAddress()->getUsername();
		// Holds a plain password, with HA1 and realm empty, unlike the service's credentials,
		// which hold an HA1 and no password. The domain is a parameter of its own because the
		// credential's domain may differ from the identity's.
		core->addAuthInfo(factory->createAuthInfo(user, "", "my-own-password", "", "",
		                                          Utils::appStringToCoreString(credentialDomain), ""));
	});
}
QString authInfo(const QString &ha1 = Ha1) {
	return section("auth_info_0", entry("username", "ada") + entry("domain", "sip.tovik7.example") +
	                                  entry("realm", "sip.tovik7.example") + entry("ha1", ha1));
}
} // namespace

// The line: from the enrollment to an account of the telephony core, and the status it shows.
class Tovik7ServiceLineTest : public ServiceLineFixture {
	Q_OBJECT

	void emitRegistration(const QString &identity, kestrova::RegistrationState state) {
		// Sends the core's signal by hand, so a test can show the service any state for any
		// identity without a registration taking place.
		const auto driver = CoreModel::getInstance();
		emit driver->accountRegistrationStateChanged(mDriver->core(), accountOf(identity), state, "");
	}

private slots:
	void init() {
		setUpLine();
	}
	void cleanup() {
		tearDownLine();
	}

	void deviceIdIsMadeOnceAndKept() {
		// A stored id from an earlier run would be returned as it is, and nothing would be made.
		QSettings().remove(Tovik7Service::DeviceIdKey);
		const QString made = Tovik7Service().getDeviceId();
		// The usual 8-4-4-4-12 form of a UUID, in lower case and without the braces QUuid adds by
		// default.
		QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
		            .match(made)
		            .hasMatch());
		QCOMPARE(QSettings().value(Tovik7Service::DeviceIdKey).toString(), made);
		// Each call here is made on a new temporary service, so the same value can only have come
		// from the settings.
		QCOMPARE(Tovik7Service().getDeviceId(), made);
	}

	void signInRoad() {
		FakeChatServer chat(*mServer, *mAccount);
		startService();
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		QStringList statuses;
		// changed also fires for other properties, so a status is noted only when it differs from
		// the last one. The list then holds the sequence of states and no repeats.
		connect(mService.get(), &Tovik7Service::changed, this, [&] {
			const QString status = read("callStatus").toString();
			if (statuses.isEmpty() || statuses.last() != status) statuses << status;
		});
		// Set to 1 first, so that the 0 expected further down shows that the service switched the
		// storing of credentials off.
		runInCoreThread([] { CoreModel::getInstance()->getCore()->getConfig()->setInt("sip", "store_auth_info", 1); });

		const auto *assistant = qobject_cast<Tovik7Assistant *>(mService->getAssistant());
		// Starts as true, so the later check for false also fails if the handler never runs.
		bool onlineWhenSignedIn = true;
		// The state is taken inside the signal. By the time the wait below returns, the messaging
		// channel may already have opened and the answer would be different.
		connect(mService.get(), &Tovik7Service::authenticated, this,
		        [&] { onlineWhenSignedIn = assistant->isOnline(); });
		// The blanks and the tab around the address must be trimmed: the login request below is
		// expected to carry the plain address.
		mService->signIn("  " + mAccount->email + "\t", mAccount->password, false);
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 1, waitLimit(5000));
		QVERIFY(read("signedIn").toBool());
		QVERIFY(!read("busy").toBool());
		QVERIFY(read("error").toString().isEmpty());

		const QList<FakeRequest> requests = mServer->requests();
		QCOMPARE(requests[0].host, mService->getEndpoints().provisioningHost);
		QCOMPARE(requests[0].path, "/v1/mobile/login");
		QCOMPARE(requests[0].json(), QJsonObject({{"username", mAccount->email},
		                                          {"password", mAccount->password},
		                                          {"device_id", mService->getDeviceId()},
		                                          {"platform", "unknown"}}));
		QCOMPARE(requests[1].method, "GET");
		QCOMPARE("https://" + requests[1].host + requests[1].path, mAccount->enrollmentUrl());
		// The enrollment is fetched from the URL the login named, without the session's token in
		// the request.
		QVERIFY(!requests[1].hasHeader("Authorization"));

		const QString line = mAccount->sipIdentity;
		QCOMPARE(read("lineIdentity").toString(), line);
		const QJsonObject session = Tovik7ServiceTestAccess::session(*mService);
		// The enrollment URL has done its work once the line is set up, and the session kept in
		// memory must not hold on to it.
		QVERIFY(!session.contains("enrollment_url"));
		QCOMPARE(session.value("sip_identity").toString(), line);

		const CoreState core = readCore();
		QCOMPARE(core.accounts.size(), 1);
		const CoreAccount account = core.accounts.first();
		QCOMPARE(account.identity, line);
		QCOMPARE(account.displayName, mAccount->name);
		QCOMPARE(account.server, "sip:sip.tovik7.example;transport=tls");
		// The route is the server's address with lr added. Comparing with text would depend on how
		// the core orders and writes the parameters, so the expected value goes through the same
		// factory.
		QCOMPARE(account.routes, QStringList{uri(kestrova::Factory::get()->createAddress(
		                             "sip:sip.tovik7.example;transport=tls;lr"))}); // as the core writes it
		QCOMPARE(account.expires, 3600);
		QVERIFY(!account.push);
		QVERIFY(account.registers);
		QVERIFY(account.isDefault);
		// The fields are user name, realm, domain, HA1 and algorithm, with the password last.
		// Realm comes before domain here, while installSip takes the domain first. The empty last
		// field shows that the core got no password.
		const QString expected =
		    credential({"ada", mAccount->sipRealm, mAccount->sipDomain, mAccount->ha1(), "MD5", "", ""});
		QCOMPARE(core.credentials, QStringList{expected});
		QCOMPARE(core.storeAuthInfo, 0);

		// The core registers the line with the HA1 alone.
		QTRY_COMPARE_WITH_TIMEOUT(read("callStatus").toString(), "Registered", waitLimit(5000));
		QCOMPARE(statuses, QStringList({"Offline", "Registering…", "Registered"})); // from the sign-out first
		// Signed in, but the messaging channel was not open yet: the agent runner was offline.
		QVERIFY(!onlineWhenSignedIn);
		// authenticated also asked for the line's number, and the messaging channel opened.
		QTRY_COMPARE_WITH_TIMEOUT(read("activeNumber").toString(), mAccount->activeNumber, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(read("connected").toBool(), waitLimit(5000));
		QVERIFY(assistant->isOnline());
	}

	void callStatusFollowsTheLineOnly_data() {
		QTest::addColumn<QString>("line");
		QTest::addColumn<QString>("identity");
		// Held as an int, so the enumeration need not be known to Qt's meta-type system; the test
		// converts it back.
		QTest::addColumn<int>("state");
		QTest::addColumn<QString>("status");
		const QString ada = "sip:ada@sip.tovik7.example";
		QTest::newRow("progress") << ada << ada << int(kestrova::RegistrationState::Progress) << "Registering…";
		QTest::newRow("ok") << ada << ada << int(kestrova::RegistrationState::Ok) << "Registered";
		QTest::newRow("failed") << ada << ada << int(kestrova::RegistrationState::Failed) << "Registration failed";
		// Refreshing and None have no text of their own and show as "Offline".
		QTest::newRow("refreshing") << ada << ada << int(kestrova::RegistrationState::Refreshing) << "Offline";
		QTest::newRow("none") << ada << ada << int(kestrova::RegistrationState::None) << "Offline";
		// Bob's registration says nothing about Ada's line, so the status set beforehand must
		// survive.
		QTest::newRow("another account") << ada << "sip:bob@sip.tovik7.example" << int(kestrova::RegistrationState::Ok)
		                                 << "unchanged";
		// With no line installed no account can match, not even one that has just registered.
		QTest::newRow("no line") << QString() << ada << int(kestrova::RegistrationState::Ok) << "unchanged";
	}
	void callStatusFollowsTheLineOnly() {
		QFETCH(QString, line);
		QFETCH(QString, identity);
		QFETCH(int, state);
		startService();
		mService->setProperty("lineIdentity", line);
		// A text that no registration state produces: it is still there afterwards only if the
		// service ignored the signal.
		mService->setProperty("callStatus", "unchanged");
		emitRegistration(identity, kestrova::RegistrationState(state));
		QTEST(read("callStatus").toString(), "status");
	}

	void coreWatchStartsOnceWhenTheCoreComesLater() {
		// The service is made before the core exists, so it cannot connect to the core in its
		// constructor and has to wait for the start.
		mService = std::make_unique<Tovik7Service>();
		mDriver->start(false);
		// The core is reported as started twice. The service may connect to its signals only the
		// first time.
		for (bool started : {true, false, true})
			App::getInstance()->setCoreStarted(started);
		const QString line = "sip:ada@sip.tovik7.example";
		mService->setProperty("lineIdentity", line);
		// Made after lineIdentity is set, so that it counts only what the registration causes. A
		// second connection would handle the same signal again and could add another change.
		QSignalSpy changed(mService.get(), &Tovik7Service::changed);
		emitRegistration(line, kestrova::RegistrationState::Ok);
		QCOMPARE(changed.size(), 1);
		QCOMPARE(read("callStatus").toString(), "Registered");
	}

	void callsReachTheAssistant() {
		// No line is installed in this test, so the supervisor must notice calls without a
		// signed-in line.
		startService();
		auto *supervisor = qobject_cast<OrvelleSupervisor *>(mService->getSupervisor());
		kestrova::sim::Peer peer(kestrova::Factory::get()->createAddress("sip:bob@elsewhere.example"));
		const auto call = inCore<std::shared_ptr<kestrova::Call>>(
		    [&] { return peer.call(CoreModel::getInstance()->getCore(), "sip:ada@sip.tovik7.example"); });
		QVERIFY(call);
		// The call is made in the core's thread, and its state reaches the supervisor later; the
		// same holds for the hang-up below.
		QTRY_VERIFY_WITH_TIMEOUT(supervisor->isCallActive(), waitLimit(5000));
		runInCoreThread([&] { peer.hangUp(call); });
		QTRY_VERIFY_WITH_TIMEOUT(!supervisor->isCallActive(), waitLimit(5000));
	}

	// Each row spoils one thing in an enrollment and names the sentence the user should see. A
	// document the reader rejects gives the XML sentence, one with missing or unusable values the
	// incomplete one, and an identity that is no SIP address has its own.
	void enrollmentRefusals_data() {
		QTest::addColumn<QByteArray>("document");
		QTest::addColumn<QString>("sentence");
		const QString incomplete = "Incomplete phone provisioning.";
		const QString invalidXml = "Invalid phone provisioning XML.";
		const QString identity = entry("reg_identity", "sip:ada@sip.tovik7.example");
		QTest::newRow("no proxy_0") << enrollment(authInfo()) << incomplete;
		// The identity counts only inside proxy_0. Here it stands directly under config, as it
		// does in the next row, where the section has already been closed.
		QTest::newRow("identity before any section") << enrollment(identity + authInfo()) << incomplete;
		QTest::newRow("identity after its section")
		    << enrollment(section("proxy_0", "") + identity + authInfo()) << incomplete;
		// Written by hand because entry() would escape the inner tag. The XML itself is well
		// formed; an element within an entry is refused all the same.
		QTest::newRow("element inside an entry")
		    << enrollment(section("proxy_0", "<entry name=\"reg_identity\">sip:a@b<b/></entry>") + authInfo())
		    << invalidXml;
		// The section is never closed, so the end tag of config does not match.
		QTest::newRow("malformed") << QByteArray("<config><section name=\"proxy_0\"></config>") << invalidXml;
		QTest::newRow("31-digit HA1") << enrollment(section("proxy_0", identity) + authInfo(Ha1.left(31)))
		                              << incomplete;
		QTest::newRow("33-digit HA1") << enrollment(section("proxy_0", identity) + authInfo(Ha1 + "0")) << incomplete;
		// Replacing the first digit keeps the length at 32, so only a check of the digits
		// themselves can refuse this one.
		QTest::newRow("non-hex HA1") << enrollment(section("proxy_0", identity) + authInfo("g" + Ha1.mid(1)))
		                             << incomplete;
		QTest::newRow("identity not SIP")
		    << enrollment(section("proxy_0", entry("reg_identity", "ada@sip.tovik7.example")) + authInfo())
		    << "Invalid SIP identity.";
	}
	void enrollmentRefusals() {
		QFETCH(QByteArray, document);
		startService();
		mService->installEnrollment(document);
		// Read without waiting: a refusal must be complete, with busy reset, when
		// installEnrollment returns.
		QTEST(read("error").toString(), "sentence");
		QVERIFY(!read("busy").toBool());
		QVERIFY(read("lineIdentity").toString().isEmpty());
		// Lets a step that was queued for the core run first; otherwise an account still on its
		// way would go unnoticed.
		syncCoreThread();
		QVERIFY(readCore().accounts.isEmpty());
	}

	void enrollmentValues() {
		startService();
		// A later identity wins; a display name around it goes; an upper-case HA1 stays as it is.
		const QString upper = mAccount->ha1().toUpper();
		// The ha1 in the section "other" is one letter long and must be ignored. If it were taken
		// for the line's, the enrollment would be refused.
		mService->installEnrollment(
		    enrollment(section("proxy_0", entry("reg_identity", "sip:old@sip.tovik7.example") +
		                                      entry("reg_identity", "\"Ada\" <sip:ada@sip.tovik7.example>")) +
		               section("other", entry("ha1", "x")) + authInfo(upper)));
		QCOMPARE(read("lineIdentity").toString(), "sip:ada@sip.tovik7.example");
		// Shown as soon as the document is accepted, before the core has answered.
		QCOMPARE(read("callStatus").toString(), "Registering…");
		QTRY_VERIFY_WITH_TIMEOUT(read("signedIn").toBool(), waitLimit(5000));
		const CoreState core = readCore();
		QCOMPARE(core.accounts.size(), 1);
		QCOMPARE(core.accounts.first().identity, "sip:ada@sip.tovik7.example");
		// The fields are joined by spaces, so the blanks around the value make sure that the whole
		// field matches, in capitals.
		QVERIFY(core.credentials.first().contains(" " + upper + " "));
		QTRY_COMPARE_WITH_TIMEOUT(read("callStatus").toString(), "Registered", waitLimit(5000));
	}

	void sameIdentityKeepsOneAccount() {
		startService();
		// Bob's account is added before the line, which puts it first in the core's list; the
		// indexes below rely on this.
		runInCoreThread([] {
			const auto core = CoreModel::getInstance()->getCore();
			auto params = core->createAccountParams();
			params->setIdentityAddress(kestrova::Factory::get()->createAddress("sip:bob@elsewhere.example"));
			core->addAccount(core->createAccount(params));
		});
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		mService->installSip("sip:ada@sip.tovik7.example", "ada", "sip.tovik7.example", "sip.tovik7.example", Ha1);
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 1, waitLimit(5000));
		// Makes Bob's account the default, as a user might after signing in. The second
		// installation must not take that choice back.
		runInCoreThread([] {
			const auto core = CoreModel::getInstance()->getCore();
			core->setDefaultAccount(core->getAccountList().front());
		});
		const QString second = "fedcba9876543210fedcba9876543210";
		// The same identity in angle brackets has to be recognised as the existing line. User
		// name, realm and HA1 are all new, and the credential must be replaced: one is expected at
		// the end, not two.
		mService->installSip("<sip:ada@sip.tovik7.example>", "ada2", "sip.tovik7.example", "realm-2", second);
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 2, waitLimit(5000));

		// The default the user chose stays.
		const CoreState core = readCore();
		QCOMPARE(core.accounts.size(), 2);
		QCOMPARE(core.accounts[0].identity, "sip:bob@elsewhere.example");
		QVERIFY(core.accounts[0].isDefault);
		QCOMPARE(core.accounts[1].identity, "sip:ada@sip.tovik7.example");
		QVERIFY(!core.accounts[1].isDefault);
		const QString expected = credential({"ada2", "realm-2", "sip.tovik7.example", second, "MD5", "", ""});
		QCOMPARE(core.credentials, QStringList{expected});
	}

	// Regression: a line whose identity was an account the user made took that account over (its
	// server and route became the service's, its password went), and the sign-out deleted it. Such a
	// line, and one outside the service's SIP domain, is refused; a line an earlier version's sign-in
	// made, which carries no mark, is still the service's.
	void aLineLeavesTheUsersOwnAccountsAlone_data() {
		// Positions in the list have a fixed meaning, and an empty list means that the core starts
		// without an account.
		QTest::addColumn<QStringList>("existing"); // identity, server, route, push ("push" or not), credential domain
		QTest::addColumn<QString>("line");
		QTest::addColumn<QString>("refusal");      // the start of the error, empty when the line is made
		QTest::addColumn<int>("leftAfterSignOut"); // accounts left after the sign-out
		const QStringList own{"sip:me@home.example", "sip:home.example", "", "push", "home.example"};
		const QString outside = "Tovik7 named sip:me@home.example as your phone line, which is no Tovik7 address";
		const QString users = "Your phone line sip:ada@sip.tovik7.example is an account you added yourself";
		const QString proxy = "sip:sip.tovik7.example;transport=tls";
		const QString route = "sip:sip.tovik7.example;transport=tls;lr";
		QTest::newRow("the user's account, outside the service's domain")
		    << own << "sip:me@home.example" << outside << 1;
		QTest::newRow("outside the service's domain") << QStringList() << "sip:me@home.example" << outside << 0;
		QTest::newRow("the user's account in the service's domain")
		    << QStringList{"sip:ada@sip.tovik7.example", "sip:own.example", "", "push", "own.example"}
		    << "sip:ada@sip.tovik7.example" << users << 1;
		// Host names ignore case, so the user's account must be found although the line spells the
		// host differently. The refusal still quotes the identity in lower case.
		QTest::newRow("the user's account in the service's domain, named in capitals")
		    << QStringList{"sip:ada@sip.tovik7.example", "sip:own.example", "", "push", "own.example"}
		    << "sip:ada@SIP.Tovik7.example" << users << 1;
		// Differs from the last row in the push switch alone. The service makes its lines without
		// push, so an unmarked account on its proxy that allows push is taken for the user's, and
		// one that does not for a line of an earlier sign-in.
		QTest::newRow("the user's account on the service's proxy, push allowed")
		    << QStringList{"sip:ada@sip.tovik7.example", proxy, route, "push", "sip.tovik7.example"}
		    << "sip:ada@sip.tovik7.example" << users << 1;
		QTest::newRow("a line an earlier version's sign-in made")
		    << QStringList{"sip:ada@sip.tovik7.example", proxy, route, "", "sip.tovik7.example"}
		    << "sip:ada@sip.tovik7.example" << QString() << 0;
	}
	void aLineLeavesTheUsersOwnAccountsAlone() {
		QFETCH(QStringList, existing);
		QFETCH(QString, line);
		QFETCH(QString, refusal);
		QFETCH(int, leftAfterSignOut);
		startService();
		// The route may be empty, and whatever is not "push" in the fourth place switches push
		// off.
		if (!existing.isEmpty()) addAccount(existing[0], existing[1], existing[2], existing[3] == "push", existing[4]);
		const CoreState before = readCore();
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		mService->installSip(line, "ada", "sip.tovik7.example", "sip.tovik7.example", Ha1);
		if (refusal.isEmpty()) {
			// Prints the service's error if the sign-in does not come, which says more than the
			// failed condition.
			QTRY_VERIFY2_WITH_TIMEOUT(authenticated.size() == 1, qPrintable(read("error").toString()), waitLimit(5000));
			const CoreState core = readCore();
			QCOMPARE(accountsOf(core).size(), 1);
			// The credential that came with the existing account is gone: the service's own has
			// taken its place and does not stand beside it.
			QCOMPARE(core.credentials,
			         QStringList{credential({"ada", "sip.tovik7.example", "sip.tovik7.example", Ha1, "MD5", "", ""})});
		} else {
			QTRY_VERIFY_WITH_TIMEOUT(!read("error").toString().isEmpty(), waitLimit(5000));
			QVERIFY2(read("error").toString().startsWith(refusal), qPrintable(read("error").toString()));
			QVERIFY(!read("signedIn").toBool());
			QVERIFY(!read("busy").toBool());
			QVERIFY(read("lineIdentity").toString().isEmpty());
			// The error may be visible before the core has run all that was queued, so the
			// comparison waits for the core's thread.
			syncCoreThread();
			const CoreState core = readCore();
			QCOMPARE(accountsOf(core), accountsOf(before));
			QCOMPARE(core.credentials, before.credentials);
			QCOMPARE(authenticated.size(), 0);
		}
		// Done after a refusal too: a line that was never made leaves nothing for the sign-out to
		// remove.
		mService->signOut();
		syncCoreThread();
		const CoreState after = readCore();
		QCOMPARE(after.accounts.size(), leftAfterSignOut);
		// Where an account is left, it must be the very one from before, with its server, route,
		// push switch and credential.
		if (leftAfterSignOut) {
			QCOMPARE(accountsOf(after), accountsOf(before));
			QCOMPARE(after.credentials, before.credentials);
		}
	}

	// Regression: a line whose credential named the user name and domain of an account the user made
	// gave that account the service's password: the account registered with it at its own server,
	// its removal would have taken it, and the sign-out, which looks for the line's own user name,
	// left it there. Such a line is refused with a notice, and nothing changes.
	void aLineCannotTakeTheCredentialOfTheUsersOwnAccount_data() {
		QTest::addColumn<QStringList>("existing");   // identity, server, credential domain
		// The same order as the arguments of installSip after the identity, so the three are
		// passed on one by one.
		QTest::addColumn<QStringList>("credential"); // username, domain, realm the enrollment names
		QTest::addColumn<QString>("line");
		const QString line = "sip:ada@sip.tovik7.example";
		QTest::newRow("an account outside the service's domain")
		    << QStringList{"sip:me@home.example", "sip:home.example", "home.example"}
		    << QStringList{"me", "home.example", "home.example"} << line;
		// A different realm does not help: user name and domain already match the user's
		// credential, and that is enough for the refusal.
		QTest::newRow("an account outside the service's domain, another realm")
		    << QStringList{"sip:me@home.example", "sip:home.example", "home.example"}
		    << QStringList{"me", "home.example", "sip.tovik7.example"} << line;
		QTest::newRow("an account in the service's domain, of another server")
		    << QStringList{"sip:me@sip.tovik7.example", "sip:own.example", "sip.tovik7.example"}
		    << QStringList{"me", "sip.tovik7.example", "sip.tovik7.example"} << line;
		// The identity is at hosted.example, but the account's server is the service's host. A
		// credential for "me" at that host would fit this account through its server, so the
		// server's host has to be compared as well as the identity's domain.
		QTest::newRow("an account that registers at the service's domain")
		    << QStringList{"sip:me@hosted.example", "sip:sip.tovik7.example", "hosted.example"}
		    << QStringList{"me", "sip.tovik7.example", "sip.tovik7.example"} << line;
		// The user's own identity on another port is another line, but its credential is hers.
		QTest::newRow("the user's identity on another port")
		    << QStringList{"sip:ada@sip.tovik7.example", "sip:own.example", "sip.tovik7.example"}
		    << QStringList{"ada", "sip.tovik7.example", "sip.tovik7.example"} << "sip:ada@sip.tovik7.example:5061";
	}
	void aLineCannotTakeTheCredentialOfTheUsersOwnAccount() {
		QFETCH(QStringList, existing);
		QFETCH(QStringList, credential);
		QFETCH(QString, line);
		startService();
		addAccount(existing[0], existing[1], "", true, existing[2]);
		const CoreState before = readCore();
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		mService->installSip(line, credential[0], credential[1], credential[2], Ha1);
		QTRY_VERIFY_WITH_TIMEOUT(!read("error").toString().isEmpty(), waitLimit(5000));
		QVERIFY2(read("error").toString().startsWith("Tovik7 gave your phone line " + line + " the sign-in of " +
		                                             existing[0] + ", an account you added yourself"),
		         qPrintable(read("error").toString()));
		QVERIFY(!read("signedIn").toBool());
		QCOMPARE(authenticated.size(), 0);
		// The first pass checks the state after the refusal, the second the state after a
		// sign-out.
		for (int signedOut = 0; signedOut < 2; ++signedOut) {
			syncCoreThread();
			const CoreState core = readCore();
			QCOMPARE(accountsOf(core), accountsOf(before));
			QCOMPARE(core.credentials, before.credentials);
			// Equal lists do not show which credential an account would use, so the core is asked
			// to look it up for the account itself. The front one is the user's, the only account
			// here.
			QVERIFY(inCore<bool>([] {
				const auto own = CoreModel::getInstance()->getCore()->getAccountList().front()->findAuthInfo();
				return own && own->getPassword() == "my-own-password";
			}));
			mService->signOut();
		}
	}

	// The same through a sign-in: the user's own account sip:me@home.example, with its own server and
	// password, and an enrollment that names it. The account stays as it was, also after the sign-out.
	void aSignInNamingTheUsersOwnAccountLeavesIt() {
		startService();
		addAccount("sip:me@home.example", "sip:home.example", "", true, "home.example");
		const CoreState before = readCore();
		// Changed before the sign-in, so the enrollment the fake server hands out names the user's
		// identity and user name.
		mAccount->sipIdentity = "sip:me@home.example";
		mAccount->sipUsername = "me";
		mService->signIn(mAccount->email, mAccount->password, false);
		QTRY_VERIFY_WITH_TIMEOUT(!read("error").toString().isEmpty(), waitLimit(5000));
		QVERIFY2(read("error").toString().startsWith("Tovik7 named sip:me@home.example as your phone line"),
		         qPrintable(read("error").toString()));
		QVERIFY(!read("signedIn").toBool());
		syncCoreThread();
		for (int signedOut = 0; signedOut < 2; ++signedOut) {
			const CoreState core = readCore();
			// No route and push allowed, so the text ends right after "via ".
			QCOMPARE(accountsOf(core), QStringList{"sip:me@home.example at sip:home.example via "});
			QCOMPARE(core.credentials, before.credentials);
			QCOMPARE(core.credentials.size(), 1);
			// The password is the last field of a credential's text, hence the check at its end.
			QVERIFY(core.credentials.first().endsWith(" my-own-password"));
			mService->signOut();
			syncCoreThread();
		}
	}

	// Regression: the sign-out removed every account of the line's identity, with the newest
	// credentials of its user name: one the user added since went too. The line is known by its
	// mark, which it keeps when the core starts again from its files.
	void signOutRemovesTheServicesLineOnly() {
		startService();
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		mService->installSip("sip:ada@sip.tovik7.example", "ada", "sip.tovik7.example", "sip.tovik7.example", Ha1);
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 1, waitLimit(5000));
		// After this the service's account comes from the core's files, so a mark kept in memory
		// alone would be lost.
		mDriver->restart();
		QCOMPARE(readCore().accounts.size(), 1);
		// Has the same identity and user name as the line; only the server, the route and the
		// credential's domain tell the two apart.
		addAccount("sip:ada@sip.tovik7.example", "sip:own.example", "", true, "own.example");
		const CoreState before = readCore();
		QCOMPARE(before.accounts.size(), 2);

		mService->signOut();
		syncCoreThread();
		const CoreState after = readCore();
		QCOMPARE(accountsOf(after), QStringList{"sip:ada@sip.tovik7.example at sip:own.example via "});
		// The user name is the line's own, so removing credentials by user name alone would have
		// taken this one as well.
		QCOMPARE(after.credentials, QStringList{credential({"ada", "", "own.example", "", "", "", "my-own-password"})});
	}

	// Regression: a sign-in that named another line than the one before made a second account and
	// left the first, and the sign-out removed the newest alone: the earlier line stayed, with the
	// service's password, registered after the sign-out. The user's own account stays.
	void signOutRemovesEveryLineTheServiceMade() {
		startService();
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		mService->installSip("sip:old@sip.tovik7.example", "old", "sip.tovik7.example", "sip.tovik7.example", Ha1);
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 1, waitLimit(5000));
		// The core keeps its accounts across a start, the credentials in memory only.
		mDriver->restart();
		QCOMPARE(readCore().accounts.size(), 1);
		// The restart kept the account but lost its credential. Installing the line again supplies
		// the credential without making a second account, so both exist for the sign-out to
		// remove.
		mService->installSip("sip:old@sip.tovik7.example", "old", "sip.tovik7.example", "sip.tovik7.example", Ha1);
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 2, waitLimit(5000));
		addAccount("sip:me@home.example", "sip:home.example", "", true, "home.example");
		CoreState before = readCore();
		// The old line was added first, so dropping the first account and credential from the
		// snapshot leaves what the sign-out should leave: the user's own.
		before.accounts.removeFirst();
		before.credentials.removeFirst();
		mService->installSip("sip:ada@sip.tovik7.example", "ada", "sip.tovik7.example", "sip.tovik7.example", Ha1);
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 3, waitLimit(5000));
		// The old line, the user's account and the new line: a line with another identity is added
		// and does not replace the earlier one.
		QCOMPARE(readCore().accounts.size(), 3);
		mService->signOut();
		syncCoreThread();
		const CoreState after = readCore();
		QCOMPARE(accountsOf(after), accountsOf(before));
		QCOMPARE(after.credentials, before.credentials);
	}

	void signOutWhileTheCoreStepWaits() {
		startService();
		{
			// Holds up the core's thread until the end of this block, so the sign-out is certain
			// to come before the installation's step in the core has run.
			CoreBlocker blocker;
			mService->installSip("sip:ada@sip.tovik7.example", "ada", "sip.tovik7.example", "sip.tovik7.example", Ha1);
			mService->signOut();
		}
		syncCoreThread();
		// An outcome the core's step posts back to this thread is delivered here. Without it, a
		// late success that set signedIn again would go unseen.
		QCoreApplication::processEvents();
		QVERIFY(readCore().accounts.isEmpty());
		QVERIFY(!read("signedIn").toBool());
		QCOMPARE(read("callStatus").toString(), "Offline");
	}
};

ORVELLE_TEST(Tovik7ServiceLineTest)
#include "Tovik7ServiceLineTest.moc"
