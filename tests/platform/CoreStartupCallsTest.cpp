// The stand-in's calls that the application shell makes at start-up and for credentials:
// credentials compared without their algorithms, an account's own credentials, registrations
// refreshed, the counts of missed calls and unread messages, and the trace of library calls.
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>
#include <thread>

using namespace kestrova;

// Lets a QTest column hold these pointers. The macro belongs at global scope, ahead of the first
// use of the type in a column.
Q_DECLARE_METATYPE(std::shared_ptr<kestrova::AuthInfo>)

namespace {
std::shared_ptr<AuthInfo> credentials(const std::string &user, const std::string &realm, const std::string &domain,
                                      std::list<std::string> algorithms = {}, const std::string &password = {}) {
	auto info = std::make_shared<AuthInfo>();
	info->setUsername(user);
	info->setRealm(realm);
	info->setDomain(domain);
	info->setAlgorithms(algorithms);
	// Set only when given, since setPassword() shows up in the trace of operations:
	// startupSettingsAndTrace() counts on credentials without a password leaving no such entry.
	if (!password.empty()) info->setPassword(password);
	return info;
}
} // namespace

class CoreStartupCallsTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;

	std::shared_ptr<Core> startedCore() {
		auto core = Factory::get()->createCore(mDir.filePath("rc").toStdString(), "", nullptr);
		core->start();
		// Delivers what start() queued, so a test begins with the start behind it. All tests of
		// the class use the same rc path.
		core->iterate();
		return core;
	}
	std::shared_ptr<Account> addAccount(const std::shared_ptr<Core> &core, const std::string &identity) {
		auto params = core->createAccountParams();
		params->setIdentityAddress(Address::parse(identity));
		auto account = core->createAccount(params);
		core->addAccount(account);
		// One pass only; a test that needs the account registered runs another.
		core->iterate();
		return account;
	}

private slots:
	void init() {
		sim::reset();
	}

	void credentialsEqualButAlgorithms_data() {
		QTest::addColumn<std::shared_ptr<AuthInfo>>("other");
		QTest::addColumn<bool>("equal");
		// Differs from the test's own record in algorithms and password, and still counts as
		// equal. Each of the following rows changes one of user, realm and domain, and that alone
		// makes it unequal.
		QTest::newRow("other algorithms and password")
		    << credentials("ann", "r", "d.example", {"SHA-256"}, "x") << true;
		QTest::newRow("other user") << credentials("bob", "r", "d.example", {"MD5"}) << false;
		QTest::newRow("other realm") << credentials("ann", "s", "d.example", {"MD5"}) << false;
		QTest::newRow("other domain") << credentials("ann", "r", "e.example", {"MD5"}) << false;
		QTest::newRow("null") << std::shared_ptr<AuthInfo>() << false;
	}
	void credentialsEqualButAlgorithms() {
		QFETCH(std::shared_ptr<AuthInfo>, other);
		const auto own = credentials("ann", "r", "d.example", {"MD5"});
		QTEST(own->isEqualButAlgorithms(other), "equal");
		// The comparison must give the same answer from both sides; the null row has no object to
		// ask.
		if (other) QTEST(other->isEqualButAlgorithms(own), "equal");
		// The copy keeps the algorithms, although the comparison passes over them.
		QCOMPARE(own->clone()->getAlgorithms(), std::list<std::string>{"MD5"});
	}

	void accountFindsItsOwnCredentials() {
		const auto core = startedCore();
		const auto account = addAccount(core, "sip:ann@d.example");
		QVERIFY(!account->findAuthInfo());
		// The same user name at another domain is not enough.
		core->addAuthInfo(credentials("ann", "e.example", "e.example", {}, "no"));
		QVERIFY(!account->findAuthInfo());
		// The domain decides here: the account finds this record without knowing its realm.
		core->addAuthInfo(credentials("ann", "any-realm", "d.example", {}, "first"));
		// A record of no domain is no account's (an address book's, or kept for none).
		core->addAuthInfo(credentials("ann", "", "", {}, "of no domain"));
		QVERIFY(account->findAuthInfo());
		// The record without a domain was added later, yet it does not take the place of the one
		// for d.example.
		QCOMPARE(account->findAuthInfo()->getPassword(), std::string("first"));
		// Among records for the same user and domain, the one added last is found, even though the
		// realms differ.
		core->addAuthInfo(credentials("ann", "", "d.example", {}, "newest"));
		QCOMPARE(account->findAuthInfo()->getPassword(), std::string("newest"));
	}

	void refreshRegistersRegistersAgain() {
		// The registrar is in place before the account that registers with it is added.
		sim::setRegistrar("d.example", {});
		const auto core = startedCore();
		const auto account = addAccount(core, "sip:ann@d.example");
		// The second pass after adding the account, the first being in addAccount(); by now
		// registration has finished.
		core->iterate();
		QCOMPARE(account->getState(), RegistrationState::Ok);
		core->refreshRegisters();
		// Progress shows at once, without iterate(); the answer that brings the account back to Ok
		// needs a pass.
		QCOMPARE(account->getState(), RegistrationState::Progress);
		core->iterate();
		QCOMPARE(account->getState(), RegistrationState::Ok);
	}

	void missedCallsAreCountedUntilReset() {
		const auto core = startedCore();
		const auto bob = sim::peer("sip:bob@remote.example");
		auto missed = bob->call(core, "sip:ann@d.example");
		core->iterate();
		// The caller gives up before anyone accepts, which makes this call a missed one.
		bob->hangUp(missed);
		auto answered = bob->call(core, "sip:ann@d.example");
		core->iterate();
		QCOMPARE(answered->accept(), 0);
		core->iterate();
		// This call was accepted first, so hanging up does not count it: of two calls, one is
		// missed.
		bob->hangUp(answered);
		core->iterate();
		QCOMPARE(core->getMissedCallsCount(), 1);
		core->resetMissedCallsCount();
		QCOMPARE(core->getMissedCallsCount(), 0);
	}

	void unreadMessagesCountOnlyForLocalAccounts() {
		const auto core = startedCore();
		addAccount(core, "sip:ann@d.example");
		const auto bob = sim::peer("sip:bob@remote.example");
		bob->sendMessage(core, "sip:ann@d.example", "one");
		bob->sendMessage(core, "sip:ann@d.example", "two");
		// No account has this address, so its message is left out and the count is 2 rather than
		// 3.
		bob->sendMessage(core, "sip:someone@else.example", "not ours");
		core->iterate();
		QCOMPARE(core->getUnreadChatMessageCountFromActiveLocals(), 2);
	}

	void startupSettingsAndTrace() {
		const auto core = startedCore();
		core->setVideoCodecPriorityPolicy(CodecPriorityPolicy::Auto);
		QCOMPARE(core->getVideoCodecPriorityPolicy(), CodecPriorityPolicy::Auto);
		core->setChatMessageFilesDirectories({"/a/", "/b/"});
		QCOMPARE(core->getChatMessageFilesDirectories(), (std::list<std::string>{"/a/", "/b/"}));
		core->enableChatMessageFilesDeletion(true);
		QVERIFY(core->chatMessageFilesDeletionEnabled());

		// Drops the calls recorded during start-up and the settings above, so that the indexes
		// below begin at the detection.
		sim::clearOperations();
		core->startHidDevicesDetection();
		QVERIFY(core->hidDevicesDetectionRunning());
		// The password is set on another thread to show that the trace records the calling thread.
		// Joining before the next call fixes the order of the entries.
		std::thread other([&] { credentials("ann", "", "")->setPassword("secret"); });
		other.join();
		core->stopHidDevicesDetection();
		QVERIFY(!core->hidDevicesDetectionRunning());
		const auto operations = sim::operations();
		// Three entries exactly: the other setters that credentials() calls, such as
		// setUsername(), are not traced.
		QCOMPARE(operations.size(), size_t(3));
		QCOMPARE(operations[0].name, std::string("Core::startHidDevicesDetection"));
		QCOMPARE(operations[1].name, std::string("AuthInfo::setPassword"));
		QVERIFY(operations[1].thread != std::this_thread::get_id());
		QCOMPARE(operations[2].name, std::string("Core::stopHidDevicesDetection"));
		QCOMPARE(operations[2].thread, std::this_thread::get_id());
	}
};

ORVELLE_TEST(CoreStartupCallsTest)
#include "CoreStartupCallsTest.moc"
