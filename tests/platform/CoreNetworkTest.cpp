// The core stand-in against its simulated network: registration with the registrars and the
// credentials they ask for, calls with remote peers, messages, presence and directories.
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

namespace {
using namespace kestrova;

// A missing address gives "-", so callers can build an event line without testing for null.
QString user(const std::shared_ptr<const Address> &address) {
	return address ? QString::fromStdString(address->getUsername()) : QStringLiteral("-");
}

// Every callback of the core and of the first call and account followed, one line each.
class EventRecorder : public CoreListener, public CallListener, public AccountListener {
public:
	void onAccountAdded(const CorePtr &, const std::shared_ptr<Account> &account) override {
		events << "added " + user(account->getParams()->getIdentityAddress());
	}
	void onAccountRemoved(const CorePtr &, const std::shared_ptr<Account> &account) override {
		events << "removed " + user(account->getParams()->getIdentityAddress());
	}
	// The account is null once no default is left, as after removing the default account; that is
	// recorded as "default none".
	void onDefaultAccountChanged(const CorePtr &, const std::shared_ptr<Account> &account) override {
		events << "default " + (account ? user(account->getParams()->getIdentityAddress()) : "none");
	}
	// Records state and message, while the account's own listener records the state alone. An
	// account followed both ways gives two lines for one change: "account listener 2", then
	// "registration 2 Registration successful".
	void onAccountRegistrationStateChanged(const CorePtr &, const std::shared_ptr<Account> &, RegistrationState state,
	                                       const std::string &message) override {
		events << QString("registration %1 %2").arg(int(state)).arg(QString::fromStdString(message));
	}
	void onRegistrationStateChanged(const std::shared_ptr<Account> &, RegistrationState state,
	                                const std::string &) override {
		events << QString("account listener %1").arg(int(state));
	}
	void onAuthenticationRequested(const CorePtr &, const std::shared_ptr<AuthInfo> &authInfo,
	                               AuthMethod method) override {
		// The arg() with three strings fills %2 to %4 in one pass, so a percent sign in a user
		// name cannot be taken for a place marker. Without an authorization server the line would
		// end in a space, which trimmed() removes.
		events << QString("auth %1 %2@%3 %4")
		              .arg(int(method))
		              .arg(QString::fromStdString(authInfo->getUsername()),
		                   QString::fromStdString(authInfo->getRealm()),
		                   QString::fromStdString(authInfo->getAuthorizationServer()))
		              .trimmed();
		// Kept so that a test can answer the request it was asked: credentials() fills in a clone
		// of it, and the abort test hands it back as it is.
		lastAuth = authInfo;
	}
	void onCallCreated(const CorePtr &, const std::shared_ptr<Call> &) override {
		events << "created";
	}
	void onCallStateChanged(const CorePtr &core, const std::shared_ptr<Call> &, Call::State state,
	                        const std::string &) override {
		// The number of calls is read when the callback is delivered, not when the state changed.
		// If a call starts and ends before iterate(), even its first state is recorded with 0
		// running.
		events << QString("call %1 (%2 running)").arg(int(state)).arg(core->getCallsNb());
	}
	void onStateChanged(const std::shared_ptr<Call> &, Call::State state, const std::string &) override {
		events << QString("call listener %1").arg(int(state));
	}
	void onCallLogUpdated(const CorePtr &, const std::shared_ptr<CallLog> &log) override {
		events << QString("log %1").arg(int(log->getStatus()));
	}
	void onFirstCallStarted(const CorePtr &) override {
		events << "first";
	}
	void onLastCallEnded(const CorePtr &) override {
		events << "last";
	}
	void onDtmfReceived(const CorePtr &, const std::shared_ptr<Call> &, int dtmf) override {
		// The key arrives as a character code: '5' comes as 53, and QChar turns it back into "5".
		events << QString("dtmf %1").arg(QChar(dtmf));
	}
	void onMessageReceived(const CorePtr &, const std::shared_ptr<ChatRoom> &room,
	                       const std::shared_ptr<ChatMessage> &message) override {
		events << "message " + QString::fromStdString(message->getUtf8Text()) + " in " +
		              QString::fromStdString(room->getIdentifier());
	}
	// A batch gives one line however many messages it holds, with "(out)" after those the user
	// sent, so a test can tell it from single deliveries.
	void onMessagesReceived(const CorePtr &, const std::shared_ptr<ChatRoom> &,
	                        const std::list<std::shared_ptr<ChatMessage>> &messages) override {
		QStringList texts;
		for (const auto &message : messages)
			texts << QString::fromStdString(message->getUtf8Text()) + (message->isOutgoing() ? "(out)" : "");
		events << "messages " + texts.join(',');
	}
	void onNewMessageReaction(const CorePtr &, const std::shared_ptr<ChatRoom> &, const std::shared_ptr<ChatMessage> &,
	                          const std::shared_ptr<const ChatMessageReaction> &reaction) override {
		events << "reaction " + QString::fromStdString(reaction->getBody()) + " " + user(reaction->getFromAddress());
	}
	void onReactionRemoved(const CorePtr &, const std::shared_ptr<ChatRoom> &, const std::shared_ptr<ChatMessage> &,
	                       const std::shared_ptr<const Address> &address) override {
		events << "reaction removed " + user(address);
	}
	// One published presence reaches both this callback and the one without an address, so a
	// contact gives two lines, the longer one first.
	void onNotifyPresenceReceivedForUriOrTel(const CorePtr &, const std::shared_ptr<Friend> &contact,
	                                         const std::string &uri,
	                                         const std::shared_ptr<const PresenceModel> &) override {
		events << "presence " + QString::fromStdString(contact->getName()) + " " + QString::fromStdString(uri);
	}
	void onNotifyPresenceReceived(const CorePtr &, const std::shared_ptr<Friend> &contact) override {
		events << "presence " + QString::fromStdString(contact->getName());
	}
	void onAudioDevicesListUpdated(const CorePtr &) override {
		events << "devices";
	}

	// Returns the events so far and empties the list, so that the next comparison sees only what
	// happened in between. Calling it before a step discards earlier events.
	QStringList take() {
		QStringList taken = events;
		events.clear();
		return taken;
	}
	QStringList events;
	std::shared_ptr<AuthInfo> lastAuth;
};
} // namespace

class CoreNetworkTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	// Follows each core a test makes, and calls or accounts where asked; init() replaces it, so no
	// events carry over between tests.
	std::shared_ptr<EventRecorder> mRecorder;

	// Makes a core on the shared rc file, so a second one in the same test reads what the first
	// stored. A started core has its start-up events discarded, so expected lists begin with the
	// test's own actions. Passing false leaves it unstarted, to look at what was read before
	// anything registers.
	std::shared_ptr<Core> makeCore(bool start = true) {
		auto core = Factory::get()->createCore(mDir.filePath("rc").toStdString(), "", nullptr);
		// The recorder has three listener bases; the cast names the one this object is to be told
		// through.
		core->addListener(std::static_pointer_cast<CoreListener>(mRecorder));
		if (start) {
			core->start();
			core->iterate();
			mRecorder->take();
		}
		return core;
	}
	// Only creates the account: nothing registers until the caller passes it to addAccount(). With
	// follow set, the recorder also listens to the account itself, which adds an "account
	// listener" line to each state change.
	std::shared_ptr<Account> makeAccount(const std::shared_ptr<Core> &core, const std::string &identity,
	                                     bool follow = false) {
		auto params = core->createAccountParams();
		params->setIdentityAddress(Address::parse(identity));
		auto account = core->createAccount(params);
		if (follow) account->addListener(std::static_pointer_cast<AccountListener>(mRecorder));
		return account;
	}

private slots:
	void init() {
		sim::reset();
		QVERIFY(mDir.isValid());
		QFile::remove(mDir.filePath("rc"));
		mRecorder = std::make_shared<EventRecorder>();
	}

	void registration_data() {
		// The registrar's mode as a number, or -1 for a domain that has no registrar at all.
		QTest::addColumn<int>("mode");
		QTest::addColumn<QStringList>("events");
		QTest::addColumn<int>("state");
		using Mode = sim::Registrar::Mode;
		// The numbers in the events are those of RegistrationState: 1 is in progress, 2
		// registered, 4 failed. For each change the account's own listener comes before the
		// core's.
		QTest::newRow("accept") << int(Mode::Accept)
		                        << QStringList{"added ann", "account listener 1",
		                                       "registration 1 Registration in progress", "account listener 2",
		                                       "registration 2 Registration successful"}
		                        << int(RegistrationState::Ok);
		// The text after the state is the reason set on the registrar in the test, so this row
		// shows that it is passed on.
		QTest::newRow("reject") << int(Mode::Reject)
		                        << QStringList{"added ann", "account listener 1",
		                                       "registration 1 Registration in progress", "account listener 4",
		                                       "registration 4 Account disabled"}
		                        << int(RegistrationState::Failed);
		// A domain without a registrar fails at the first iterate(); a registrar that does not
		// answer leaves the account in progress, as the next row shows.
		QTest::newRow("no registrar") << -1
		                              << QStringList{"added ann", "account listener 1",
		                                             "registration 1 Registration in progress", "account listener 4",
		                                             "registration 4 Service Unavailable"}
		                              << int(RegistrationState::Failed);
		QTest::newRow("no answer") << int(Mode::NoAnswer)
		                           << QStringList{"added ann", "account listener 1",
		                                          "registration 1 Registration in progress"}
		                           << int(RegistrationState::Progress);
	}
	void registration() {
		QFETCH(int, mode);
		QFETCH(QStringList, events);
		QFETCH(int, state);
		// The simulation was reset in init(), so leaving this out is enough for the domain to have
		// no registrar.
		if (mode >= 0) {
			sim::Registrar registrar;
			registrar.mode = sim::Registrar::Mode(mode);
			registrar.reason = "Account disabled";
			sim::setRegistrar("example.org", registrar);
		}
		auto core = makeCore();
		auto account = makeAccount(core, "sip:ann@example.org", true);
		QCOMPARE(core->addAccount(account), 0);
		QCOMPARE(account->getState(), RegistrationState::Progress); // at once, reported in iterate()
		core->iterate();
		QCOMPARE(mRecorder->take(), events);
		QCOMPARE(int(account->getState()), state);
		// A contact address exists only once registered; in progress or failed it must be null, so
		// it is dereferenced only in the branch below.
		QCOMPARE(bool(account->getContactAddress()), state == int(RegistrationState::Ok));
		if (state == int(RegistrationState::Ok))
			QVERIFY(account->getContactAddress()->weakEqual(account->getParams()->getIdentityAddress()));
	}

	void silentRegistrarTimesOutOnTheSimulatedClock() {
		// The clock is made manual before the registration begins, so that its start and its
		// timeout are measured on the same clock and the test need not wait in real time.
		sim::useManualClock();
		sim::Registrar registrar;
		registrar.mode = sim::Registrar::Mode::NoAnswer;
		sim::setRegistrar("example.org", registrar);
		auto core = makeCore();
		auto account = makeAccount(core, "sip:ann@example.org");
		core->addAccount(account);
		core->iterate();
		// One millisecond before the limit the account must still be waiting, and the one added
		// below must end it. The two steps pin the limit exactly, where a single long one would
		// also accept a timeout that is too short.
		sim::advance(sim::RegistrationTimeoutMs - 1);
		core->iterate();
		QCOMPARE(account->getState(), RegistrationState::Progress);
		sim::advance(1);
		core->iterate();
		QCOMPARE(account->getState(), RegistrationState::Failed);
		QCOMPARE(mRecorder->take().last(), "registration 4 Request Timeout");
	}

	void credentials_data() {
		QTest::addColumn<bool>("bearer");
		QTest::addColumn<QString>("request");
		// The number after "auth" is the method: 0 for a digest, 2 for a bearer token. The
		// registrar names an authorization server in both rows, but only the bearer request passes
		// it on.
		QTest::newRow("digest") << false << "auth 0 ann@sip.example.org";
		QTest::newRow("bearer") << true << "auth 2 ann@sip.example.org https://auth.example.org";
	}
	void credentials() {
		QFETCH(bool, bearer);
		QFETCH(QString, request);
		// Password and token are both filled in; the mode alone decides which of them the
		// registrar asks for.
		sim::Registrar registrar;
		registrar.mode = bearer ? sim::Registrar::Mode::RequireBearer : sim::Registrar::Mode::RequireDigest;
		registrar.realm = "sip.example.org";
		registrar.password = "secret";
		registrar.authorizationServer = "https://auth.example.org";
		registrar.token = "token-1";
		sim::setRegistrar("example.org", registrar);
		auto core = makeCore();
		auto account = makeAccount(core, "sip:ann@example.org");
		core->addAccount(account);
		core->iterate();
		QCOMPARE(mRecorder->take().last(), request);
		// Being asked for credentials is not a failure: the account waits in progress for the
		// answer.
		QCOMPARE(account->getState(), RegistrationState::Progress);

		// A wrong answer fails; a right one registers.
		auto answer = mRecorder->lastAuth->clone();
		if (bearer)
			answer->setAccessToken(std::make_shared<BearerToken>("wrong", 0));
		else
			answer->setPassword("wrong");
		// The registration is still waiting, so giving the credentials is enough to make it go on;
		// no refresh is asked for here.
		core->addAuthInfo(answer);
		core->iterate();
		// A wrong token and a wrong password fail with different reasons, which the message and
		// getError() must report alike.
		QCOMPARE(mRecorder->take().last(), bearer ? "registration 4 Unauthorized" : "registration 4 Forbidden");
		QCOMPARE(account->getError(), bearer ? Reason::Unauthorized : Reason::Forbidden);
		// Cloned again because the core was given the previous object; changing that one would
		// alter credentials it may still hold.
		answer = answer->clone();
		if (bearer)
			answer->setAccessToken(std::make_shared<BearerToken>("token-1", 0));
		else
			answer->setPassword("secret");
		core->addAuthInfo(answer);
		// The wrong answer ended the attempt, so unlike the first time a new one is asked for.
		account->refreshRegister();
		core->iterate();
		QCOMPARE(mRecorder->take().last(), "registration 2 Registration successful");
		// The lookup takes realm, user and domain in that order. The realm differs from the
		// account's domain here, so mixing them up would find nothing.
		QCOMPARE(core->findAuthInfo("sip.example.org", "ann", "example.org")->getPassword(),
		         bearer ? std::string() : std::string("secret"));
	}

	void digestWithHa1_data() {
		QTest::addColumn<QString>("ha1");
		QTest::addColumn<QString>("algorithm");
		QTest::addColumn<QString>("outcome");
		// In digest authentication HA1 is the hash of user, realm and password joined by colons.
		// The three parts must match the account and the registrar set up in the test below, or
		// the rows meant to succeed would fail.
		const QString right = QCryptographicHash::hash("ann:sip.example.org:secret", QCryptographicHash::Md5).toHex();
		QTest::newRow("HA1 of the password") << right << "MD5"
		                                     << "registration 2 Registration successful";
		// Hexadecimal digits mean the same in either case, so the comparison must not depend on
		// it.
		QTest::newRow("upper-case HA1") << right.toUpper() << "MD5"
		                                << "registration 2 Registration successful";
		QTest::newRow("another password's HA1")
		    << QString(QCryptographicHash::hash("ann:sip.example.org:other", QCryptographicHash::Md5).toHex()) << "MD5"
		    << "registration 4 Forbidden";
		// The hash itself is right but is declared under another algorithm, and must be refused
		// for that.
		QTest::newRow("another algorithm") << right << "SHA-256"
		                                   << "registration 4 Forbidden";
	}
	void digestWithHa1() {
		QFETCH(QString, ha1);
		QFETCH(QString, algorithm);
		sim::Registrar registrar;
		registrar.mode = sim::Registrar::Mode::RequireDigest;
		registrar.realm = "sip.example.org";
		registrar.password = "secret";
		sim::setRegistrar("example.org", registrar);
		auto core = makeCore();
		// The credentials are known before the account is added, so a single iterate() goes from
		// the registrar's demand to the final result. They carry the hash and its algorithm.
		core->addAuthInfo(Factory::get()->createAuthInfo("ann", "", "", ha1.toStdString(), "sip.example.org",
		                                                 "example.org", algorithm.toStdString()));
		core->addAccount(makeAccount(core, "sip:ann@example.org"));
		core->iterate();
		// QTEST compares with the named column of the current row, so the outcome needs no QFETCH.
		QTEST(mRecorder->take().last(), "outcome");
	}

	void abortedAuthenticationFailsTheRegistration() {
		sim::Registrar registrar;
		registrar.mode = sim::Registrar::Mode::RequireBearer;
		sim::setRegistrar("example.org", registrar);
		auto core = makeCore();
		auto account = makeAccount(core, "sip:ann@example.org");
		core->addAccount(account);
		core->iterate();
		// The object handed over is the one from the request. After this the registration has to
		// fail instead of waiting for an answer that will not come.
		core->abortAuthentication(mRecorder->lastAuth);
		core->iterate();
		QCOMPARE(account->getState(), RegistrationState::Failed);
		QCOMPARE(sim::abortedAuthentications(), std::vector<std::string>{"ann"});
	}

	void accountsComeBackWithANewCoreWithoutCredentials() {
		sim::setRegistrar("example.org", {});
		{
			// The block ends the first core and its accounts before the file is read again, so the
			// second core cannot share objects with it.
			auto core = makeCore();
			auto ann = makeAccount(core, "\"Ann\" <sip:ann@example.org>");
			auto params = core->createAccountParams();
			params->setIdentityAddress(Address::parse("sip:bob@example.org"));
			// Bob does not register, which the end of the test relies on: after the start ann is
			// registered and bob's state is still none.
			params->enableRegister(false);
			params->setVoicemailAddress(Address::parse("sip:vm@example.org"));
			auto bob = core->createAccount(params);
			core->addAccount(ann);
			core->addAccount(bob);
			// The second account is made the default, so falling back to the first one on reading
			// would be noticed.
			core->setDefaultAccount(bob);
			auto credentials = std::make_shared<AuthInfo>();
			credentials->setUsername("ann");
			credentials->setPassword("secret");
			core->addAuthInfo(credentials);
			core->stop();
		}
		QFile file(mDir.filePath("rc"));
		QVERIFY(file.open(QIODevice::ReadOnly));
		QVERIFY(!file.readAll().contains("secret")); // credentials are never written

		// Not started, so the accounts can be checked as read from the file, before registration
		// changes their state.
		auto core = makeCore(false);
		const auto accounts = core->getAccountList();
		QCOMPARE(accounts.size(), size_t(2));
		QCOMPARE(core->getDefaultAccount(), accounts.back());
		QCOMPARE(accounts.front()->getParams()->getIdentityAddress()->getDisplayName(), std::string("Ann"));
		QVERIFY(!accounts.back()->getParams()->registerEnabled());
		QCOMPARE(accounts.back()->getParams()->getVoicemailAddress()->getUsername(), std::string("vm"));
		// Shared pointers compare by identity: a second call must return the same accounts, not
		// new copies.
		QCOMPARE(core->getAccountList(), accounts); // one object per account
		core->start();
		core->iterate();
		QCOMPARE(accounts.front()->getState(), RegistrationState::Ok);
		QCOMPARE(accounts.back()->getState(), RegistrationState::None);
	}

	void removingAnAccountUnregistersThenReports() {
		sim::setRegistrar("example.org", {});
		auto core = makeCore();
		auto ann = makeAccount(core, "sip:ann@example.org");
		auto bob = makeAccount(core, "sip:bob@example.org");
		core->addAccount(ann);
		core->addAccount(bob);
		core->setDefaultAccount(ann);
		core->iterate();
		mRecorder->take();
		// The account stops being the default at once, but the callbacks wait for iterate(). They
		// tell first of the unregistration, then of the missing default, then of the removal.
		core->removeAccount(ann);
		QVERIFY(!core->getDefaultAccount());
		core->iterate();
		QCOMPARE(mRecorder->take(), (QStringList{"registration 3 Unregistration done", "default none", "removed ann"}));
		// Bob was added second; with ann gone he must be in section proxy_0 and no proxy_1 may
		// stay behind, or the next core would read an account twice or one that was removed.
		QCOMPARE(core->getConfig()->getString("proxy_0", "reg_identity", ""), std::string("sip:bob@example.org"));
		QVERIFY(!core->getConfig()->hasSection("proxy_1"));
	}

	void interpretUrl_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("uri"); // empty: does not interpret
		QTest::newRow("full") << "sip:bob@remote.org"
		                      << "sip:bob@remote.org";
		QTest::newRow("display name") << "Bob <sip:bob@remote.org>"
		                              << "sip:bob@remote.org";
		QTest::newRow("no scheme") << "bob@remote.org"
		                           << "sip:bob@remote.org";
		// A bare name takes its domain from the default account, example.org in this test.
		QTest::newRow("user") << "bob"
		                      << "sip:bob@example.org";
		// Spaces and hyphens are dropped from a number, so "+33 6 12-34" becomes +3361234 before
		// the domain is added.
		QTest::newRow("phone") << "+33 6 12-34"
		                       << "sip:+3361234@example.org";
		// Read with its password, written without it.
		QTest::newRow("user and password") << "bob:secret@remote.org"
		                                   << "sip:bob@remote.org";
		// A tel: address is refused, not turned into a SIP one, although the number alone would be
		// accepted.
		QTest::newRow("another scheme") << "tel:+33612"
		                                << "";
		QTest::newRow("scheme without user") << "sip:bob"
		                                     << "";
		// A text that starts with sip: must be a whole address; the help given to a bare name or
		// number does not apply to it.
		QTest::newRow("scheme and phone") << "sip:+33 6 12"
		                                  << "";
		QTest::newRow("empty") << "  "
		                       << "";
	}
	void interpretUrl() {
		QFETCH(QString, text);
		QFETCH(QString, uri);
		auto core = makeCore();
		QVERIFY(!core->interpretUrl("bob", false)); // no default account, no domain
		auto account = makeAccount(core, "sip:ann@example.org");
		core->addAccount(account);
		core->setDefaultAccount(account);
		const auto address = core->interpretUrl(text.toStdString(), false);
		// A null address becomes a null QString, which equals an empty one in Qt, so the refused
		// rows need no branch of their own.
		QCOMPARE(address ? QString::fromStdString(address->asStringUriOnly()) : QString(), uri);
	}

	void incomingCallRingsAndIsAnswered() {
		auto core = makeCore();
		auto bob = sim::peer("\"Bob\" <sip:bob@remote.org>");
		auto call = bob->call(core, "sip:ann@example.org");
		QVERIFY(call);
		// The call exists before this listener is added, but its callbacks wait for iterate(), so
		// the recorder still sees the first state.
		call->addListener(std::static_pointer_cast<CallListener>(mRecorder));
		// The count changes at once, before any callback has been delivered.
		QCOMPARE(core->getCallsNb(), 1);
		QCOMPARE(call->getDir(), Call::Dir::Incoming);
		QCOMPARE(call->getToAddress()->getUsername(), std::string("ann"));
		QCOMPARE(call->getRemoteAddress()->getDisplayName(), std::string("Bob"));
		QCOMPARE(core->getCallByRemoteAddress2(Address::parse("sip:bob@remote.org")), call);
		// Returns 0 when the call can be answered; the last check of this test gets -1 for the
		// same request once the call is over.
		QCOMPARE(call->accept(), 0);
		QCOMPARE(core->getCurrentCall(), call);
		bob->sendDtmf(call, '5');
		bob->hangUp(call);
		QCOMPARE(core->getCallsNb(), 0);
		// Everything since the call came in is delivered here, in order. The call is already over,
		// so each core line says 0 running. The log is reported between state 14, the end, and
		// state 19, the release.
		core->iterate();
		// Listeners are called as the callbacks are delivered: every state reaches both.
		QCOMPARE(
		    mRecorder->take(),
		    (QStringList{"created", "first", "call listener 1", "call 1 (0 running)", "call listener 7",
		                 "call 7 (0 running)", "call listener 8", "call 8 (0 running)", "dtmf 5", "call listener 14",
		                 "call 14 (0 running)", "log 0", "last", "call listener 19", "call 19 (0 running)"}));
		QCOMPARE(core->getCallLogs().front(), call->getCallLog());
		QCOMPARE(call->accept(), -1);
	}

	void callEnds_data() {
		QTest::addColumn<QString>("how");
		QTest::addColumn<int>("status");
		QTest::addColumn<int>("finalState"); // before Released
		// Hung up by the caller before an answer, the call counts as missed. Ended by this side it
		// counts as declined, whether through decline() or terminate(). A transfer counts as a
		// success although the call was never accepted.
		QTest::newRow("caller hangs up") << "remote" << int(Call::Status::Missed) << int(Call::State::End);
		QTest::newRow("declined") << "decline" << int(Call::Status::Declined) << int(Call::State::End);
		QTest::newRow("terminated unanswered") << "terminate" << int(Call::Status::Declined) << int(Call::State::End);
		QTest::newRow("transferred") << "transfer" << int(Call::Status::Success) << int(Call::State::End);
	}
	void callEnds() {
		QFETCH(QString, how);
		QFETCH(int, status);
		QFETCH(int, finalState);
		auto core = makeCore();
		auto bob = sim::peer("sip:bob@remote.org");
		auto call = bob->call(core, "sip:ann@example.org");
		if (how == "remote")
			bob->hangUp(call);
		else if (how == "decline")
			QCOMPARE(call->decline(Reason::Declined), 0);
		else if (how == "terminate")
			QCOMPARE(call->terminate(), 0);
		else
			QCOMPARE(call->transferTo(Address::parse("sip:vm@example.org")), 0);
		core->iterate();
		const QStringList events = mRecorder->take();
		// The steps before the end are not compared, so the check looks for the final state and
		// the log line wherever they stand. Only the release has a fixed place, as the last event.
		QVERIFY(events.contains(QString("call %1 (0 running)").arg(finalState)));
		QVERIFY(events.contains(QString("log %1").arg(status)));
		QCOMPARE(events.last(), "call 19 (0 running)");
		QCOMPARE(int(call->getCallLog()->getStatus()), status);
		if (how == "transfer") QCOMPARE(call->getTransferTarget()->getUsername(), std::string("vm"));
	}

	void outgoingCall_data() {
		QTest::addColumn<int>("answer");
		QTest::addColumn<QList<int>>("states");
		using Answer = sim::Peer::Answer;
		// The numbers are the call states in the order the core reports them. Ringing stops at 5,
		// and an answer adds 7 and 8. Declined and busy both go from 4 to 13 and 19, without the
		// 14 of a call that is hung up.
		QTest::newRow("rings") << int(Answer::Ring) << QList<int>{3, 4, 5};
		QTest::newRow("answers") << int(Answer::Accept) << QList<int>{3, 4, 5, 7, 8};
		QTest::newRow("declines") << int(Answer::Decline) << QList<int>{3, 4, 13, 19};
		QTest::newRow("busy") << int(Answer::Busy) << QList<int>{3, 4, 13, 19};
	}
	void outgoingCall() {
		QFETCH(int, answer);
		QFETCH(QList<int>, states);
		auto core = makeCore();
		auto ann = makeAccount(core, "sip:ann@example.org");
		core->addAccount(ann);
		core->setDefaultAccount(ann);
		// The way the peer answers is set before the call is made, since the call runs through its
		// states on its own from there.
		sim::peer("sip:bob@remote.org")->setAnswer(sim::Peer::Answer(answer));
		// The parameters are made for no existing call and take the default account, which is why
		// that was set first.
		auto params = core->createCallParams(nullptr);
		QCOMPARE(params->getAccount(), ann);
		params->addCustomHeader("X-Case", "1");
		auto call = core->inviteAddressWithParams(Address::parse("sip:bob@remote.org"), params);
		QVERIFY(call);
		QCOMPARE(call->getDir(), Call::Dir::Outgoing);
		QCOMPARE(call->getCallLog()->getLocalAddress()->getUsername(), std::string("ann"));
		QCOMPARE(call->getParams()->getCustomHeader("X-Case"), std::string("1"));
		core->iterate();
		QList<int> seen;
		// The second word is the state: "call 13 (0 running)" gives 13. Lines of a call's own
		// listener begin with "call " too and would be read as 0, but this test does not add the
		// recorder to the call.
		for (const QString &event : mRecorder->take())
			if (event.startsWith("call ")) seen << event.section(' ', 1, 1).toInt();
		QCOMPARE(seen, states);
		if (answer == int(sim::Peer::Answer::Ring)) {
			// The same address gives the peer set up above, which now answers by hand. The state
			// changes at once, without another iterate().
			sim::peer("sip:bob@remote.org")->answer(call);
			QCOMPARE(call->getState(), Call::State::StreamsRunning);
		}
	}

	void messagesReactionsAndBatches() {
		auto core = makeCore();
		auto bob = sim::peer("sip:bob@remote.org");
		auto first = bob->sendMessage(core, "sip:ann@example.org", "hello");
		auto second = bob->sendMessage(core, "sip:ann@example.org", "again");
		QCOMPARE(first->getChatRoom(), second->getChatRoom()); // one room per pair
		QCOMPARE(core->getChatRooms().size(), size_t(1));
		// Both messages count as unread at once, before their callbacks are delivered.
		QCOMPARE(first->getChatRoom()->getUnreadMessagesCount(), 2);
		bob->react(core, first, "👍");
		bob->removeReaction(core, first);
		// The second message goes the other way, from ann to bob, yet belongs to the same room:
		// the room is found by the local and the remote address, not by sender and receiver. Being
		// the user's own, it arrives already read.
		auto batch = sim::receiveMessages(core, {{"sip:bob@remote.org", "sip:ann@example.org", "one", false},
		                                         {"sip:ann@example.org", "sip:bob@remote.org", "mine", true}});
		QCOMPARE(batch.front()->getChatRoom(), first->getChatRoom());
		QVERIFY(batch.back()->isOutgoing() && batch.back()->isRead());
		// The batch is delivered as one event and not once for each message, so five lines are
		// expected for six actions on six items of which two came together.
		core->iterate();
		QCOMPARE(mRecorder->take(), (QStringList{"message hello in sip:ann@example.org~sip:bob@remote.org",
		                                         "message again in sip:ann@example.org~sip:bob@remote.org",
		                                         "reaction 👍 bob", "reaction removed bob", "messages one,mine(out)"}));
		first->getChatRoom()->markAsRead();
		QCOMPARE(first->getChatRoom()->getUnreadMessagesCount(), 0);
	}

	void presenceReachesTheContactsAtTheAddress() {
		auto core = makeCore();
		auto list = core->createFriendList();
		auto contact = std::make_shared<Friend>();
		contact->setName("Bob");
		contact->setAddress(Address::parse("sip:bob@remote.org"));
		list->addFriend(contact);
		core->addFriendList(list);
		// The display name and the transport parameter play no part in finding a contact; user and
		// domain decide.
		QCOMPARE(core->findFriend(Address::parse("\"B\" <sip:bob@remote.org;transport=tcp>")), contact);
		QVERIFY(!core->findFriend(Address::parse("sip:carol@remote.org")));
		core->iterate();
		// Events from adding the list are discarded, so that only the published presence is
		// compared below.
		mRecorder->take();
		auto model = core->createPresenceModel();
		model->setActivity(PresenceActivity::Busy, "busy");
		// A new model already has a service at index 0 to hang the note on; the note is read back
		// through the same indexes.
		model->getNthService(0)->addNote(core->createPresenceNote("in a meeting", "en"));
		sim::peer("sip:bob@remote.org")->publishPresence(core, model);
		core->iterate();
		QCOMPARE(mRecorder->take(), (QStringList{"presence Bob sip:bob@remote.org", "presence Bob"}));
		// The contact holds the published model itself, not a copy, so a change made to it
		// afterwards would show on the contact.
		QCOMPARE(contact->getPresenceModel(), model);
		QCOMPARE(contact->getPresenceModel()->getNthService(0)->getNthNote(0)->getContent(),
		         std::string("in a meeting"));
	}

	void remoteDirectoriesAnswerTheirSources() {
		auto core = makeCore();
		sim::addDirectoryContact("ldap://dir.test", "Carol", "sip:carol@remote.org");
		sim::addDirectoryContact("https://dav.test", "Dave", "sip:dave@remote.org");
		core->addRemoteContactDirectory(
		    std::make_shared<RemoteContactDirectory>(RemoteContactDirectory::Type::Ldap, "ldap://dir.test"));
		core->addRemoteContactDirectory(
		    std::make_shared<RemoteContactDirectory>(RemoteContactDirectory::Type::CardDav, "https://dav.test"));
		auto search = core->createMagicSearch();
		// Only the LDAP source is asked for, so Carol is the one result and the CardDAV directory
		// is not searched.
		search->getContactsListAsync("", "", int(MagicSearch::Source::LdapServers), MagicSearch::Aggregation::Friend);
		// The search is asynchronous: its results are read after iterate() has run.
		core->iterate();
		QCOMPARE(search->getLastSearch().size(), size_t(1));
		const auto carol = search->getLastSearch().front()->getFriend();
		QCOMPARE(carol->getName(), std::string("Carol"));
		// This search reaches both directories and finds two contacts, Carol first.
		search->getContactsListAsync("", "", 132, MagicSearch::Aggregation::Friend);
		core->iterate();
		QCOMPARE(search->getLastSearch().size(), size_t(2));
		QCOMPARE(search->getLastSearch().front()->getFriend(), carol); // the same contact again
		// Two searches went to LDAP and one to CardDAV. A search answered from earlier results
		// would leave the first count at 1, and one that ignored the requested sources would make
		// the second 2.
		QCOMPARE(sim::directorySearchCount("ldap://dir.test"), 2);
		QCOMPARE(sim::directorySearchCount("https://dav.test"), 1);
	}

	void soundDevices() {
		auto core = makeCore();
		QCOMPARE(platform_test::ids(core->getExtendedAudioDevices()),
		         (QStringList{"sim:mic", "sim:speaker", "sim:headset"}));
		QVERIFY(core->getExtendedAudioDevices().back()->hasCapability(AudioDevice::CapabilityPlay));
		// The microphone comes first in the list and cannot play, so the capabilities differ
		// between devices and are not just reported as present.
		QVERIFY(!core->getExtendedAudioDevices().front()->hasCapability(AudioDevice::CapabilityPlay));
		sim::setAudioDevices({{"usb", "USB", AudioDevice::CapabilityAll}});
		// The list is read again on request, and the whole change, three devices gone and one new,
		// is reported as a single event.
		core->reloadSoundDevices();
		core->iterate();
		QCOMPARE(mRecorder->take(), QStringList{"devices"});
		QCOMPARE(core->getExtendedAudioDevices().size(), size_t(1));
	}
};

ORVELLE_TEST(CoreNetworkTest)
#include "CoreNetworkTest.moc"
