// The account model against a started driver: presence and its rules, removal, the parameter
// setters and their refusals, the voicemail indication shared by every model of an account, the
// dial plan, the picture and the unread counts.
#include "BusTestSupport.h"

#include "app/utils/Utils.h"
#include "model/account/AccountModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Paths.h"

#include <QDir>
#include <kestrova/dial_plan.h>

using namespace orvelle::test;
using Presence = KestrovaEnums::Presence;

namespace {
using Setter = std::function<void(AccountModel &, const QString &)>;
using Getter = std::function<QString(const AccountModel &)>;

// A model of the account made in the core thread; registered as listener when listening.
std::shared_ptr<AccountModel> modelOf(const std::shared_ptr<kestrova::Account> &account, bool listening = true) {
	// QObject thread affinity follows the creating thread, so a model built here belongs to the
	// core thread. Tests reach it through runInCoreThread or inCore, never by calling it straight
	// from the test thread.
	return inCore<std::shared_ptr<AccountModel>>([&] {
		auto model = Utils::makeQObject_ptr<AccountModel>(account);
		// The aliasing constructor yields a listener pointer that shares the model's reference
		// count, so whoever keeps a copy of it keeps the model alive. That is why a listening
		// model goes through release() and is not simply reset.
		if (listening) model->setSelf(std::shared_ptr<kestrova::AccountListener>(model, model.get()));
		return model;
	});
}

// Detaches a listening model before it goes.
void release(std::shared_ptr<AccountModel> &model) {
	// A null model is accepted, so cleanup() also works when a test ended before start() had made
	// one. Models that were never registered as listeners come through here as well; for them the
	// first call clears nothing.
	if (!model) return;
	runInCoreThread([&] {
		// The listener reference goes first, then the caller's own, both in one core turn. If that
		// was the last reference, the destructor runs in the model's own thread; the parameter is
		// a reference, so the caller is left with null.
		model->setSelf(nullptr);
		model.reset();
	});
}
} // namespace

// QFETCH and addColumn carry these types through QVariant, which needs them known to the meta-type
// system. The macro specializes a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Presence)
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Getter)

class AccountModelTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	// start() fills the account, its listening model and the recorder of that model's signals, in
	// this order, and cleanup() takes them down in reverse. A test that needs a second model makes
	// it with modelOf() and releases it itself.
	std::shared_ptr<kestrova::Account> mAccount;
	std::shared_ptr<AccountModel> mModel;
	SignalRecorder::Owned mSignals;

	DriverFixture &fixture() {
		return *mFixture;
	}
	// The driver over that configuration, with Ann's account (publishing) registered.
	void start(const QByteArray &config = "[ui]\nrc_version=7\n", const ParamsSetup &setup = {}) {
		// The order matters: the configuration is written before the driver starts over it, and
		// the registrar is set up before the account that registers there is added.
		fixture().writeConfig(config);
		fixture().start();
		kestrova::sim::setRegistrar("example.org", {});
		mAccount = addAccount(fixture(), "sip:ann@example.org", false, [setup](kestrova::AccountParams &params) {
			// Publishing is turned on before the test's own setup runs, so a setup can still
			// override it. The "publish off" row of presenceRefusals relies on this.
			params.enablePublish(true);
			if (setup) setup(params);
		});
		mModel = modelOf(mAccount);
		// Every model of an account relays the driver's reports, which the pump emits in the core thread.
		mSignals = SignalRecorder::inThreadOf(mModel.get());
	}
	// The signals of the server's address and transport only: a changed server registers the
	// account again, whose state signals come in the core's later turns, sooner on a slow run.
	QStringList addressSignals() {
		// take() hands over what was recorded and starts afresh, so the names filtered out here
		// are gone too. The order of those kept is preserved: registrarUriChanged,
		// registrationStateChanged, transportChanged would come back as registrarUriChanged,
		// transportChanged, which callers compare as an ordered list.
		QStringList taken = mSignals->take();
		taken.removeIf([](const QString &name) { return name != "registrarUriChanged" && name != "transportChanged"; });
		return taken;
	}
	void onModel(const std::function<void(AccountModel &)> &fn) {
		// Callers capture their locals by reference and check results right after, so this relies
		// on runInCoreThread returning only once the function has run.
		runInCoreThread([&] { fn(*mModel); });
	}
	template <class R> R readModel(const std::function<R(AccountModel &)> &fn) {
		return inCore<R>([&] { return fn(*mModel); });
	}
	std::string configValue(const std::string &section, const std::string &key) {
		const auto config = fixture().config();
		// The fallback "-" tells a key that is absent from one stored empty. Tests that expect "-"
		// therefore check that the key was removed or never written.
		return inCore<std::string>([&] { return config->getString(section, key, "-"); });
	}
	std::shared_ptr<const kestrova::AccountParams> params() const {
		// The pointer itself is of use: tests keep it and later compare it with a new call, and an
		// unchanged pointer shows that no new parameters were applied to the account.
		return mAccount->getParams();
	}

	// The core's credentials, each as "user/realm/domain/password".
	static QStringList authRecords(const std::shared_ptr<kestrova::Core> &core) {
		return inCore<QStringList>([&] {
			QStringList records;
			// Empty fields keep their slashes, so the position tells realm from domain: a record
			// of ann with only a domain reads "ann//example.org/sip-secret", one with only a realm
			// "ann/Books//other-secret".
			for (const auto &info : core->getAuthInfoList())
				records << Utils::coreStringToAppString(info->getUsername() + "/" + info->getRealm() + "/" +
				                                        info->getDomain() + "/" + info->getPassword());
			return records;
		});
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
	}
	void cleanup() {
		// QtTest calls this after each row, also when a check failed and left the test early. The
		// recorder goes before the model it watches, and the model before the driver, since
		// release() still needs a running core thread.
		mSignals.reset();
		release(mModel);
		mAccount.reset();
		mFixture.reset();
	}

	void presenceRules_data() {
		QTest::addColumn<QByteArray>("config");
		QTest::addColumn<Presence>("presence");
		QTest::addColumn<QString>("notificationsAllowed");
		QTest::addColumn<bool>("subscriptions");
		QTest::addColumn<QString>("disableRinging"); // "-": left as it was
		const QByteArray plain = "[ui]\nrc_version=7\n";
		// The refusals are keys of the account's own section, proxy_0. They matter only for the
		// presence they name, so they are paired with Busy and Away below.
		const QByteArray refusing =
		    plain + "[proxy_0]\nallow_notifications_in_presence_busy=0\nallow_notifications_in_presence_away=0\n";
		// 7 is a value that none of the other rows expects to be written, so finding it again
		// proves that the ringing setting was not touched.
		const QByteArray dnd = "[ui]\nrc_version=7\ndo_not_disturb=1\n[sound]\ndisable_ringing=7\n";
		QTest::newRow("online") << plain << Presence::Online << "1" << true << "0";
		QTest::newRow("busy") << plain << Presence::Busy << "1" << true << "0";
		QTest::newRow("busy refusing") << refusing << Presence::Busy << "0" << true << "0";
		// Do not disturb silences ringing and notifications but keeps the friend lists subscribed;
		// offline is the reverse for ringing and also drops the subscriptions.
		QTest::newRow("do not disturb") << plain << Presence::DoNotDisturb << "0" << true << "1";
		QTest::newRow("offline") << plain << Presence::Offline << "0" << false << "0";
		QTest::newRow("away") << plain << Presence::Away << "1" << true << "0";
		QTest::newRow("away refusing") << refusing << Presence::Away << "0" << true << "0";
		// Online would write "0" to disable_ringing, as in the first row. With the global
		// do_not_disturb on, the account's presence leaves that key alone, while its own
		// notifications are still allowed.
		QTest::newRow("global do not disturb") << dnd << Presence::Online << "1" << true << "-";
	}
	void presenceRules() {
		QFETCH(QByteArray, config);
		QFETCH(Presence, presence);
		QFETCH(QString, notificationsAllowed);
		QFETCH(bool, subscriptions);
		QFETCH(QString, disableRinging);
		start(config);
		const auto core = fixture().core();
		std::shared_ptr<kestrova::FriendList> list;
		runInCoreThread([&] {
			list = core->createFriendList();
			core->addFriendList(list);
			// The list starts in the opposite state of the expected one, so the later check can
			// pass only if setPresence() really switched it.
			list->enableSubscriptions(!subscriptions);
		});
		const std::string ringingBefore = configValue("sound", "disable_ringing");
		// Drops the signals recorded since start(), so that the exact comparison below sees only
		// those of setPresence().
		mSignals->take();
		// The second argument marks the presence as the user's own choice, which makes it stick as
		// explicit_presence. The third, when true, asks for that stored choice to be removed;
		// explicitPresenceBlocksAutomaticRequests covers their combinations.
		onModel([&](AccountModel &m) { m.setPresence(presence, true, false, "at lunch"); });
		QCOMPARE(mSignals->take(), (QStringList{"notificationsAllowedChanged", "presenceChanged"}));
		QCOMPARE(QString::fromStdString(configValue("ui_sip:ann@example.org", "notifications_allowed")),
		         notificationsAllowed);
		QCOMPARE(list->subscriptionsEnabled(), subscriptions);
		QCOMPARE(QString::fromStdString(configValue("sound", "disable_ringing")),
		         disableRinging == "-" ? QString::fromStdString(ringingBefore) : disableRinging);
		QCOMPARE(QString::fromStdString(configValue("proxy_0", "explicit_presence")),
		         KestrovaEnums::toString(presence));
		QCOMPARE(configValue("proxy_0", "presence_note"), std::string("at lunch"));
		QCOMPARE(int(readModel<Presence>([](AccountModel &m) { return m.getPresence(); })), int(presence));
	}

	// A presence the user chose holds against automatic requests until a call with the reset flag
	// lifts it. Five requests are made and four reported: the automatic Away is refused while
	// "Busy" is stored, and passes once the reset to Online has removed the key.
	void explicitPresenceBlocksAutomaticRequests() {
		start();
		QStringList reported;
		// The context object lives in the test thread while the signal is emitted in the core
		// thread. A default connection would be queued and the slot would still be waiting when
		// the list is compared; a direct one has run by the time onModel() returns.
		connect(
		    mModel.get(), &AccountModel::presenceChanged, this,
		    [&](Presence presence, bool user) {
			    reported << KestrovaEnums::toString(presence) + (user ? " user" : "");
		    },
		    Qt::DirectConnection);
		onModel([](AccountModel &m) { m.setPresence(Presence::Busy, true, false, ""); });
		const auto config = fixture().config();
		// Counting writes is stricter than comparing values: it would also catch a refused request
		// that wrote back what was already there.
		const size_t writes = config->getWriteCount();
		onModel([](AccountModel &m) { m.setPresence(Presence::Away, false, false, "auto"); });
		QCOMPARE(config->getWriteCount(), writes); // refused: nothing written
		QCOMPARE(configValue("proxy_0", "explicit_presence"), std::string("Busy"));
		onModel([](AccountModel &m) { m.setPresence(Presence::Online, false, true, ""); });
		QCOMPARE(configValue("proxy_0", "explicit_presence"), std::string("-"));
		onModel([](AccountModel &m) { m.setPresence(Presence::Away, false, false, "auto"); });
		// With the user flag and the reset flag together, the presence is applied and reported as
		// the user's, but it is not kept as explicit, so later automatic requests stay possible.
		onModel([](AccountModel &m) { m.setPresence(Presence::Busy, true, true, ""); });
		QCOMPARE(configValue("proxy_0", "explicit_presence"), std::string("-")); // both flags: removed
		QCOMPARE(reported, (QStringList{"Busy user", "Online", "Away", "Busy user"}));
	}

	void presenceRefusals_data() {
		QTest::addColumn<bool>("publish");
		QTest::addColumn<bool>("coreOn");
		QTest::addColumn<Presence>("presence");
		QTest::addColumn<QString>("warning"); // empty: nothing above debug
		QTest::newRow("undefined") << true << true << Presence::Undefined << "Unable to set Undefined presence";
		QTest::newRow("core not on") << true << false << Presence::Online
		                             << "Unable to set presence this time as core state is not ON";
		// An account that does not publish is an ordinary case, so this refusal has to be silent;
		// the two rows above must each warn.
		QTest::newRow("publish off") << false << true << Presence::Online << "";
	}
	void presenceRefusals() {
		QFETCH(bool, publish);
		QFETCH(bool, coreOn);
		QFETCH(Presence, presence);
		QFETCH(QString, warning);
		start("[ui]\nrc_version=7\n", [publish](kestrova::AccountParams &p) { p.enablePublish(publish); });
		if (!coreOn) {
			// The presence is requested only after the stop has been followed by a pump, so the
			// model meets a core that is no longer in its On state.
			runInCoreThread([&] { CoreModel::getInstance()->getCore()->stop(); });
			fixture().pump();
		}
		const auto config = fixture().config();
		const size_t writes = config->getWriteCount();
		mSignals->take();
		// Created after start() and the stop, so their messages do not count against the row that
		// expects silence.
		MessageCapture capture;
		onModel([&](AccountModel &m) { m.setPresence(presence, true, false, "note"); });
		QCOMPARE(mSignals->take(), QStringList());
		QCOMPARE(config->getWriteCount(), writes);
		// Debug messages are left out on purpose. The combined list is checked only in the row
		// without a warning; the others demand their warning exactly once and put no limit on
		// further messages.
		QStringList loud =
		    capture.messages(QtWarningMsg) + capture.messages(QtCriticalMsg) + capture.messages(QtInfoMsg);
		if (warning.isEmpty())
			QCOMPARE(loud, QStringList());
		else
			QCOMPARE(capture.count(QtWarningMsg, warning), 1);
	}

	// Removal of an account that is registered: the model announces "removed" before the
	// registration state changes, and the credentials are already gone from the core when it does.
	void removingARegisteredAccount() {
		start();
		const auto core = fixture().core();
		runInCoreThread([&] {
			auto credentials = std::make_shared<kestrova::AuthInfo>();
			credentials->setUsername("ann");
			credentials->setDomain("example.org");
			credentials->setPassword("secret");
			core->addAuthInfo(credentials);
		});
		// A second listening model of the same account, to show that "removed" comes from the
		// model on which removeAccount() was called and is not relayed to its siblings.
		auto other = modelOf(mAccount);
		const auto otherSignals = SignalRecorder::inThreadOf(other.get());
		bool credentialsGoneFirst = false;
		// The credentials are looked up inside the signal, because a look after the call could not
		// tell which came first. The flag stays false if the signal never arrives, so the check
		// fails in that case as well.
		connect(
		    mModel.get(), &AccountModel::removed, this, [&] { credentialsGoneFirst = core->getAuthInfoList().empty(); },
		    Qt::DirectConnection);
		mSignals->take();
		onModel([](AccountModel &m) { m.removeAccount(); });
		// Removing a registered account takes further core turns; the pump runs them before the
		// signals are read.
		fixture().pump();
		QCOMPARE(mSignals->take(), (QStringList{"removed", "registrationStateChanged"}));
		QVERIFY(credentialsGoneFirst);
		QVERIFY(!otherSignals->take().contains("removed"));
		release(other);
	}

	// Regression: a removal took the newest credentials of the account's user name, whatever their
	// realm: an address book's password of that user name went with the account, and the book then
	// met a 401. The account's own record goes; every other one stays.
	void removalTakesOnlyTheAccountsOwnCredentials_data() {
		QTest::addColumn<QStringList>("other"); // username, realm, domain of a record that is not the account's
		QTest::addColumn<bool>("bookClaimsIt");
		QTest::newRow("an address book's") << QStringList{"ann", "Books", ""} << true;
		// The hard case for a match on realm: the book's record carries the account's domain as
		// its realm, but has no domain of its own and belongs to the book.
		QTest::newRow("an address book's, of the account's domain for realm")
		    << QStringList{"ann", "example.org", ""} << true;
		// Here no friend list refers to the record, so it has to be spared for what it holds, not
		// because a book claims it.
		QTest::newRow("one an earlier version kept for a book") << QStringList{"ann", "Books", ""} << false;
		QTest::newRow("another domain's") << QStringList{"ann", "", "elsewhere.example"} << false;
		QTest::newRow("another user's of the account's domain") << QStringList{"bob", "", "example.org"} << false;
	}
	void removalTakesOnlyTheAccountsOwnCredentials() {
		QFETCH(QStringList, other);
		QFETCH(bool, bookClaimsIt);
		start();
		const auto core = fixture().core();
		const auto record = [](const QString &username, const QString &realm, const QString &domain,
		                       const char *password) {
			return kestrova::Factory::get()->createAuthInfo(Utils::appStringToCoreString(username), "", password, "",
			                                                Utils::appStringToCoreString(realm),
			                                                Utils::appStringToCoreString(domain), "");
		};
		runInCoreThread([&] {
			// The account's record goes in first and the foreign one after it. A removal that
			// simply took the newest record of the user name would thus take the wrong one and
			// fail the final comparison.
			core->addAuthInfo(record("ann", "", "example.org", "sip-secret"));
			// The newest record of the user name.
			core->addAuthInfo(record(other[0], other[1], other[2], "other-secret"));
			if (bookClaimsIt) {
				auto book = core->createFriendList();
				book->setType(kestrova::FriendList::Type::CardDAV);
				book->setDisplayName("Books");
				// Keeps the list out of the database; the test needs it only for the credentials
				// key it holds.
				book->enableDatabaseStorage(false);
				// The key is given as realm, then user name, the reverse of their order in the
				// row.
				book->setAuthInfoKey(Utils::appStringToCoreString(other[1]), Utils::appStringToCoreString(other[0]));
				core->addFriendList(book);
			}
		});
		mSignals->take();
		onModel([](AccountModel &m) { m.removeAccount(); });
		fixture().pump();
		QVERIFY(mSignals->take().contains("removed"));
		const QStringList left = authRecords(core);
		// Exactly one record may be left. For the first row the expected text is "ann/Books/"
		// followed by "/other-secret", that is "ann/Books//other-secret", the form authRecords()
		// builds.
		QCOMPARE(left, QStringList{other.join('/') + "/other-secret"});
	}

	// Regression: an account of one domain that registers at another account's server took, at its
	// removal, the newest record naming that server: the other account's password went with it.
	void removalLeavesTheCredentialsOfAnotherAccountOfItsServer_data() {
		QTest::addColumn<QStringList>("other"); // username, realm, domain of ann@example.org's record
		QTest::newRow("named by its domain") << QStringList{"ann", "", "example.org"};
		QTest::newRow("named by its realm") << QStringList{"ann", "example.org", ""};
		QTest::newRow("named by both") << QStringList{"ann", "example.org", "example.org"};
	}
	void removalLeavesTheCredentialsOfAnotherAccountOfItsServer() {
		QFETCH(QStringList, other);
		start();
		const auto core = fixture().core();
		kestrova::sim::setRegistrar("hosted.example", {});
		// The user's line of a hosted domain, registered through example.org's server.
		const auto hosted = addAccount(fixture(), "sip:ann@hosted.example", false, [](kestrova::AccountParams &p) {
			// The identity stays in hosted.example while the server is example.org. The two
			// accounts thus share a user name and a server, and only the domain in the credentials
			// tells them apart.
			p.setServerAddress(kestrova::Address::parse("sip:example.org"));
		});
		runInCoreThread([&] {
			// This record names the account's own domain and is the one that must go. It is added
			// first, so that the other account's record is the newer of the two.
			core->addAuthInfo(
			    kestrova::Factory::get()->createAuthInfo("ann", "", "hosted-secret", "", "", "hosted.example", ""));
			// ann@example.org's own, added after.
			core->addAuthInfo(kestrova::Factory::get()->createAuthInfo(
			    Utils::appStringToCoreString(other[0]), "", "own-secret", "", Utils::appStringToCoreString(other[1]),
			    Utils::appStringToCoreString(other[2]), ""));
		});
		auto model = modelOf(hosted);
		const auto hostedSignals = SignalRecorder::inThreadOf(model.get());
		runInCoreThread([&] { model->removeAccount(); });
		fixture().pump();
		QVERIFY(hostedSignals->take().contains("removed"));
		const QStringList left = authRecords(core);
		QCOMPARE(left, QStringList{other.join('/') + "/own-secret"});
		// ann@example.org still finds its password; one of no domain is no account's.
		QVERIFY(inCore<bool>([&] {
			const auto own = mAccount->findAuthInfo();
			// The row decides what is expected: with a domain the lookup has to return the
			// password "own-secret"; in the realm-only row it has to find nothing, although the
			// record is still in the core.
			return other[2].isEmpty() ? !own : own && own->getPassword() == "own-secret";
		}));
		release(model);
	}

	void removingAnAccountThatNeverRegistered() {
		// With registering off there is no registration to end, so the removal cannot wait for
		// one. It still has to announce "removed", and exactly once.
		start("[ui]\nrc_version=7\n", [](kestrova::AccountParams &p) { p.enableRegister(false); });
		auto other = modelOf(mAccount, false);
		const auto otherSignals = SignalRecorder::inThreadOf(other.get());
		mSignals->take();
		onModel([](AccountModel &m) { m.removeAccount(); });
		fixture().pump();
		QCOMPARE(mSignals->take().count("removed"), 1);
		QVERIFY(!otherSignals->take().contains("removed"));
		release(other);
	}

	void refusedAddresses_data() {
		QTest::addColumn<Setter>("setter");
		QTest::addColumn<QString>("message");
		// The Setter parameter turns each lambda into the std::function type of the column.
		// Streamed directly, a lambda would have its own type, and QtTest insists that the data
		// match the column's type.
		const auto row = [](const char *name, Setter setter, const QString &message) {
			QTest::newRow(name) << setter << message;
		};
		row(
		    "MWI server", [](AccountModel &m, const QString &t) { m.setMwiServerAddress(t); },
		    "Unable to set voicemail server address, failed creating address from sip:");
		row(
		    "voicemail", [](AccountModel &m, const QString &t) { m.setVoicemailAddress(t); },
		    "Unable to set voicemail address, failed creating address from sip:");
		row(
		    "conference factory", [](AccountModel &m, const QString &t) { m.setConferenceFactoryAddress(t); },
		    "Unable to set the conversation server address, failed creating address from sip:");
		row(
		    "meeting server", [](AccountModel &m, const QString &t) { m.setAudioVideoConferenceFactoryAddress(t); },
		    "Unable to set the meeting server address, failed creating address from sip:");
		row(
		    "registrar", [](AccountModel &m, const QString &t) { m.setRegistrarUri(t); },
		    "Unable to set server address, failed creating address from sip:");
		row(
		    "outbound proxy", [](AccountModel &m, const QString &t) { m.setOutboundProxyUri(t); },
		    "Unable to set outbound proxy uri from address sip:. Please make sure it matches the following format : "
		    "sip:host>:<port>;transport=<transport> (:<port> is optional)");
	}
	void refusedAddresses() {
		QFETCH(Setter, setter);
		QFETCH(QString, message);
		start();
		QStringList failures;
		connect(
		    mModel.get(), &AccountModel::setValueFailed, this, [&](const QString &text) { failures << text; },
		    Qt::DirectConnection);
		// Kept as a pointer for the last check: equality means the account still holds the very
		// same parameters object, so the refused text was not applied even in part.
		const auto before = params();
		mSignals->take();
		// A scheme without a host is not empty, so it does not count as clearing the field, yet no
		// address can be made from it.
		onModel([&](AccountModel &m) { setter(m, "sip:"); });
		QCOMPARE(failures, QStringList{message});
		QCOMPARE(mSignals->take(), QStringList{"setValueFailed"});
		QCOMPARE(params(), before); // nothing applied
	}

	// The text a refused field held, a password in it, is in no log line; the refusal is.
	void refusedAddressIsNotLogged_data() {
		// Runs the same setters against another text; the message column is filled but not fetched
		// here.
		refusedAddresses_data();
	}
	void refusedAddressIsNotLogged() {
		QFETCH(Setter, setter);
		start();
		// The text is 28 characters long, the figure the warning must give in place of the text
		// itself. User name and password are distinct words, so each can be searched for in the
		// log.
		const QString typed = "sip:bob:s3cr3t x@example.org";
		MessageCapture capture;
		onModel([&](AccountModel &m) { setter(m, typed); });
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("s3cr3t") && !line.contains("bob"), qPrintable(line));
		// The outbound proxy has a message of its own, without the phrase "failed creating address
		// from", so only the search for leaked words applies to it.
		if (QString(QTest::currentDataTag()) != "outbound proxy")
			QCOMPARE(capture.count(QtWarningMsg, "failed creating address from an address of 28 characters"), 1);
	}

	// An empty text is a request to clear, not a malformed address. Each setter is paired with the
	// getter that has to read back an empty string and with the one signal that clearing may emit.
	void emptyTextClearsAnAddress_data() {
		QTest::addColumn<Setter>("setter");
		QTest::addColumn<Getter>("getter");
		QTest::addColumn<QString>("signal");
		QTest::newRow("voicemail") << Setter([](AccountModel &m, const QString &t) { m.setVoicemailAddress(t); })
		                           << Getter([](const AccountModel &m) { return m.getVoicemailAddress(); })
		                           << "voicemailAddressChanged";
		QTest::newRow("conference factory")
		    << Setter([](AccountModel &m, const QString &t) { m.setConferenceFactoryAddress(t); })
		    << Getter([](const AccountModel &m) { return m.getConferenceFactoryAddress(); })
		    << "conferenceFactoryAddressChanged";
		QTest::newRow("meeting server") << Setter([](AccountModel &m, const QString &t) {
			m.setAudioVideoConferenceFactoryAddress(t);
		}) << Getter([](const AccountModel &m) { return m.getAudioVideoConferenceFactoryAddress(); })
		                                << "audioVideoConferenceFactoryAddressChanged";
		// Regression: saving an account without proxy reported its empty field as no address.
		QTest::newRow("outbound proxy") << Setter([](AccountModel &m, const QString &t) { m.setOutboundProxyUri(t); })
		                                << Getter([](const AccountModel &m) { return m.getOutboundProxyUri(); })
		                                << "outboundProxyUriChanged";
		QTest::newRow("MWI server") << Setter([](AccountModel &m, const QString &t) { m.setMwiServerAddress(t); })
		                            << Getter([](const AccountModel &m) { return m.getMwiServerAddress(); })
		                            << "mwiServerAddressChanged";
	}
	void emptyTextClearsAnAddress() {
		QFETCH(Setter, setter);
		QFETCH(Getter, getter);
		QFETCH(QString, signal);
		start();
		QStringList texts;
		// An address is set first, so that the empty text has something to clear; without it, a
		// setter that does nothing would read back empty too.
		onModel([&](AccountModel &m) { setter(m, "sip:box@example.org"); });
		QCOMPARE(readModel<QString>([&](AccountModel &m) { return getter(m); }), "sip:box@example.org");
		mSignals->take();
		onModel([&](AccountModel &m) { setter(m, ""); });
		QCOMPARE(mSignals->take(), QStringList{signal});
		QCOMPARE(readModel<QString>([&](AccountModel &m) { return getter(m); }), QString());
	}

	void mwiServerWeaklyEqualChangesNothing() {
		start();
		mSignals->take();
		// Three requests, one signal: the first has nothing to clear, the second sets the address,
		// and the third differs from it only in display name and transport, which this comparison
		// ignores.
		onModel([](AccountModel &m) { m.setMwiServerAddress(""); }); // none set: nothing to clear
		onModel([](AccountModel &m) { m.setMwiServerAddress("sip:vm@example.org"); });
		const auto applied = params();
		onModel([](AccountModel &m) { m.setMwiServerAddress("\"Box\" <sip:vm@example.org;transport=tcp>"); });
		QCOMPARE(mSignals->take(), QStringList{"mwiServerAddressChanged"});
		// The same parameters object as after the second request, so the third did not even apply
		// an equal copy.
		QCOMPARE(params(), applied);
	}

	void transportNeedsAServerAddress() {
		start();
		mSignals->take();
		// No registrar has been set on the model yet, so there is no address for a transport to go
		// into and the request ends without a signal.
		onModel([](AccountModel &m) { m.setTransport(kestrova::TransportType::Tls, true); });
		QCOMPARE(addressSignals(), QStringList());

		// The transport comes out of the address: ";transport=tcp" alone changes it, which is why
		// both signals follow from this one call.
		onModel([](AccountModel &m) { m.setRegistrarUri("sip:sip.example.org;transport=tcp"); });
		QCOMPARE(addressSignals(), (QStringList{"registrarUriChanged", "transportChanged"}));
		QCOMPARE(params()->getTransport(), kestrova::TransportType::Tcp);
		QStringList registrars;
		connect(
		    mModel.get(), &AccountModel::registrarUriChanged, this, [&](const QString &uri) { registrars << uri; },
		    Qt::DirectConnection);
		// The last argument decides whether the change reaches the account. With false it is only
		// announced: the signals carry TLS and the rewritten address, while the account's
		// parameters stay at TCP until the call with true below.
		onModel([](AccountModel &m) { m.setTransport(kestrova::TransportType::Tls, false); });
		QCOMPARE(addressSignals(), (QStringList{"transportChanged", "registrarUriChanged"}));
		QCOMPARE(registrars, QStringList{"sip:sip.example.org;transport=tls"});
		QCOMPARE(params()->getTransport(), kestrova::TransportType::Tcp); // not applied
		onModel([](AccountModel &m) { m.setTransport(kestrova::TransportType::Tls, true); });
		QCOMPARE(params()->getTransport(), kestrova::TransportType::Tls);
	}

	void natPolicySetters() {
		start();
		onModel([](AccountModel &m) {
			// Both settings live in one NAT policy. The second setter has to build on the policy
			// the first one left, or STUN would be lost again.
			m.setStunServer("stun.example.org");
			m.setIceEnabled(true);
		});
		auto policy = params()->getNatPolicy();
		QVERIFY(policy);
		QVERIFY(policy->stunEnabled());
		QVERIFY(policy->iceEnabled());
		onModel([](AccountModel &m) { m.setStunServer(""); });
		// Fetched again, since the setter may have given the account new parameters with another
		// policy; the earlier pointer need not show the change.
		policy = params()->getNatPolicy();
		QVERIFY(!policy->stunEnabled()); // no server, no STUN
		QVERIFY(policy->iceEnabled());
	}

	// AVPF and bundle mode: each setter reaches the account's parameters in the core, its getter
	// reads them back, and its signal carries the new value; the other setting stays.
	void avpfAndBundleMode_data() {
		QTest::addColumn<bool>("avpf"); // which setting: AVPF, else bundle mode
		QTest::addColumn<bool>("before");
		QTest::addColumn<bool>("value");
		QTest::newRow("AVPF on") << true << false << true;
		QTest::newRow("AVPF off") << true << true << false;
		QTest::newRow("bundle mode on") << false << false << true;
		QTest::newRow("bundle mode off") << false << true << false;
	}
	void avpfAndBundleMode() {
		QFETCH(bool, avpf);
		QFETCH(bool, before);
		QFETCH(bool, value);
		using kestrova::AVPFMode;
		// Both settings start from the same value, so the one not under test has a known state to
		// be compared with afterwards.
		start("[ui]\nrc_version=7\n", [before](kestrova::AccountParams &params) {
			params.setAvpfMode(before ? AVPFMode::Enabled : AVPFMode::Disabled);
			params.enableRtpBundle(before);
		});
		const auto read = [this](bool avpfSetting) {
			return readModel<bool>(
			    [avpfSetting](AccountModel &m) { return avpfSetting ? m.getAvpfEnabled() : m.getBundleModeEnabled(); });
		};
		QCOMPARE(read(true), before);
		QCOMPARE(read(false), before);
		QList<bool> announced;
		// The two signals have the same signature, so a single conditional expression can pick the
		// member pointer to connect to.
		connect(
		    mModel.get(), avpf ? &AccountModel::avpfEnabledChanged : &AccountModel::bundleModeEnabledChanged, this,
		    [&announced](bool changed) { announced << changed; }, Qt::DirectConnection);
		mSignals->take();
		onModel([avpf, value](AccountModel &m) { avpf ? m.setAvpfEnabled(value) : m.setBundleModeEnabled(value); });
		QCOMPARE(mSignals->take(), QStringList{avpf ? "avpfEnabledChanged" : "bundleModeEnabledChanged"});
		QCOMPARE(announced, QList<bool>{value});
		const AVPFMode mode = params()->getAvpfMode();
		// In the row "AVPF on", before is false and value true: the mode must become Enabled while
		// bundling stays off. In "bundle mode on" it is the other way round, and the mode must
		// still be Disabled.
		QCOMPARE(int(mode), int(avpf ? (value ? AVPFMode::Enabled : AVPFMode::Disabled)
		                             : (before ? AVPFMode::Enabled : AVPFMode::Disabled)));
		QCOMPARE(params()->rtpBundleEnabled(), avpf ? before : value);
		QCOMPARE(read(avpf), value);
		QCOMPARE(read(!avpf), before);
	}

	// Only the enabled mode counts as AVPF: the core's default mode reads as off.
	void avpfDefaultModeReadsOff() {
		start("[ui]\nrc_version=7\n",
		      [](kestrova::AccountParams &params) { params.setAvpfMode(kestrova::AVPFMode::Default); });
		// Confirms that the account really holds the default mode, so the getter's false below is
		// not just the answer for a disabled one.
		QCOMPARE(int(params()->getAvpfMode()), int(kestrova::AVPFMode::Default));
		QVERIFY(!readModel<bool>([](AccountModel &m) { return m.getAvpfEnabled(); }));
	}

	void messageWaitingIsSharedByTheAccountsModels() {
		start();
		QList<int> counts;
		connect(
		    mModel.get(), &AccountModel::voicemailCountChanged, this, [&](int count) { counts << count; },
		    Qt::DirectConnection);
		const auto core = fixture().core();
		runInCoreThread([&] {
			// Two summaries in one notification: the first figure of each is reported as the
			// voicemail count, giving 3 and then 2. The flag is announced once for the whole
			// notification, and the last count is the one that remains.
			kestrova::sim::notifyMessageWaiting(core, "sip:ann@example.org", true, {{3, 0, 1, 0}, {2, 1, 0, 0}});
		});
		fixture().pump();
		QCOMPARE(counts, (QList<int>{3, 2}));
		QCOMPARE(mSignals->take().count("showMwiChanged"), 1);
		// This model is created after the notification and does not listen, so what it reads can
		// only come from state kept for the account and not in one model.
		auto reader = modelOf(mAccount, false);
		QCOMPARE(inCore<int>([&] { return reader->getVoicemailCount(); }), 2);
		QVERIFY(inCore<bool>([&] { return reader->getShowMwi(); }));

		// Without summaries: only the flag.
		runInCoreThread([&] { kestrova::sim::notifyMessageWaiting(core, "sip:ann@example.org", false, {}); });
		fixture().pump();
		QCOMPARE(mSignals->take(), QStringList{"showMwiChanged"});
		QCOMPARE(inCore<int>([&] { return reader->getVoicemailCount(); }), 2);
		QVERIFY(!inCore<bool>([&] { return reader->getShowMwi(); }));

		onModel([](AccountModel &m) { m.removeAccount(); });
		fixture().pump();
		// Removing the account through one model resets the shared count, which another model of
		// it that still exists then sees as 0.
		QCOMPARE(inCore<int>([&] { return reader->getVoicemailCount(); }), 0);
		release(reader);
	}

	void dialPlan_data() {
		QTest::addColumn<int>("index");
		QTest::addColumn<int>("announced");
		const int count = int(kestrova::Factory::get()->getDialPlans().size());
		QTest::newRow("first") << 0 << 0;
		QTest::newRow("last") << count - 1 << count - 1;
		QTest::newRow("none") << -1 << -1;
		// The index equal to the list's size is the first invalid one; it is announced as -1, just
		// like an explicit "none".
		QTest::newRow("past the list") << count << -1;
	}
	void dialPlan() {
		QFETCH(int, index);
		QFETCH(int, announced);
		// A prefix is set beforehand, so the rows that end at -1 show it being cleared and not
		// merely absent.
		start("[ui]\nrc_version=7\n", [](kestrova::AccountParams &p) {
			p.setInternationalPrefix("49");
			p.setInternationalPrefixIsoCountryCode("DE");
		});
		QList<int> indexes;
		connect(
		    mModel.get(), &AccountModel::dialPlanChanged, this, [&](int i) { indexes << i; }, Qt::DirectConnection);
		onModel([&](AccountModel &m) { m.setDialPlan(index); });
		QCOMPARE(indexes, QList<int>{announced});
		// The list is held in a local, so that the iterator and the element reached through it
		// belong to the same list. A negative index gives no plan, and the parameters must then
		// hold empty strings.
		const auto plans = kestrova::Factory::get()->getDialPlans();
		const auto plan = announced < 0 ? nullptr : *std::next(plans.begin(), announced);
		QCOMPARE(params()->getInternationalPrefix(), plan ? plan->getCountryCallingCode() : std::string());
		QCOMPARE(params()->getInternationalPrefixIsoCountryCode(), plan ? plan->getIsoCountryCode() : std::string());
	}

	void pictureReplacesOnlyAvatarFiles() {
		start();
		const QString avatars = Paths::getAvatarsDirPath();
		// The files' names are appended directly, so the folder's path has to end with a
		// separator; the expected warning further down is built the same way.
		QFile inside(avatars + "old.png");
		QVERIFY(inside.open(QIODevice::WriteOnly));
		inside.close();
		onModel([](AccountModel &m) { m.setPictureUri("image://avatar/old.png"); });
		mSignals->take();
		// Setting the value again must not treat the file as the old picture to delete. It is
		// still announced, which makes it the first of the two pictureUriChanged signals counted
		// below.
		onModel([](AccountModel &m) { m.setPictureUri("image://avatar/old.png"); }); // the same file: kept
		QVERIFY(inside.exists());
		// The new picture lies outside the avatars folder, but what matters for the deletion is
		// the old one: old.png was inside, so it goes.
		onModel([&](AccountModel &m) { m.setPictureUri(fixture().path("elsewhere.png")); });
		QVERIFY(!inside.exists());
		QCOMPARE(mSignals->take().count("pictureUriChanged"), 2); // announced through the driver

		// A file outside the avatars folder, also through "..", is spared.
		QFile outside(fixture().path("elsewhere.png"));
		QVERIFY(outside.open(QIODevice::WriteOnly));
		outside.close();
		onModel([](AccountModel &m) { m.setPictureUri(""); });
		QVERIFY(outside.exists());
		QFile beside(avatars + "../victim.png"); // reached through ".."
		QVERIFY(beside.open(QIODevice::WriteOnly));
		beside.close();
		// The value starts like an avatar's but leads out of the folder. Clearing it next makes
		// victim.png the old picture, and it must survive that.
		onModel([](AccountModel &m) { m.setPictureUri("image://avatar/../victim.png"); });
		onModel([](AccountModel &m) { m.setPictureUri(""); });
		QVERIFY(beside.exists());
		beside.remove();

		// A picture that cannot be deleted is reported; the new value is stored all the same.
		QVERIFY(QDir(avatars).mkpath("stuck.png"));
		onModel([](AccountModel &m) { m.setPictureUri("image://avatar/stuck.png"); });
		MessageCapture capture;
		onModel([](AccountModel &m) { m.setPictureUri("image://avatar/new.png"); });
		QCOMPARE(capture.count(QtWarningMsg, "Cannot delete old avatar file at " + avatars + "stuck.png"), 1);
		QCOMPARE(params()->getPictureUri(), std::string("image://avatar/new.png"));
		QDir(avatars + "stuck.png").removeRecursively();
	}

	void unreadCountsOnlyWhileRegistered() {
		start("[ui]\nrc_version=7\n", [](kestrova::AccountParams &p) { p.enableRegister(false); });
		mSignals->take();
		// Both ways to a refresh, the direct call and the core model's signal, must stay silent
		// while the account is not registered.
		onModel([](AccountModel &m) { m.refreshUnreadNotifications(); });
		runInCoreThread([] { emit CoreModel::getInstance()->unreadNotificationsChanged(); });
		QCOMPARE(mSignals->take(), QStringList());
		// Resetting the missed calls announces new counts even without a registration, unlike a
		// refresh.
		onModel([](AccountModel &m) { m.resetMissedCallsCount(); });
		QCOMPARE(mSignals->take(), QStringList{"unreadNotificationsChanged"});
		onModel([](AccountModel &m) { m.setRegisterEnabled(true); });
		fixture().pump();
		QVERIFY(mSignals->take().contains("unreadNotificationsChanged")); // on reaching Ok
		onModel([](AccountModel &m) { m.refreshUnreadNotifications(); });
		QCOMPARE(mSignals->take(), QStringList{"unreadNotificationsChanged"});
	}

	void displayNameReachesEveryModel() {
		start();
		// A model of a different account, not registered as a listener: what it emits cannot come
		// from being the one whose name was set.
		auto other = modelOf(addAccount(fixture(), "sip:bob@example.org"), false);
		const auto otherSignals = SignalRecorder::inThreadOf(other.get());
		QStringList names;
		connect(
		    mModel.get(), &AccountModel::displayNameChanged, this, [&](const QString &name) { names << name; },
		    Qt::DirectConnection);
		onModel([](AccountModel &m) { m.setDisplayName("Ann Lee"); });
		QCOMPARE(names, QStringList{"Ann Lee"});
		// The name is kept in the account's identity address, not in a field of its own.
		QCOMPARE(params()->getIdentityAddress()->getDisplayName(), std::string("Ann Lee"));
		QStringList others = otherSignals->take();
		// Sorted because only the set of signals is required here, not their order.
		others.sort();
		QCOMPARE(others, (QStringList{"defaultAccountChanged", "displayNameChanged", "pictureUriChanged"}));
		release(other);
	}
};

// The class with Q_OBJECT is declared in a .cpp, so moc's output has to be included after it;
// without that its meta-object would be undefined at link time.
ORVELLE_TEST(AccountModelTest)
#include "AccountModelTest.moc"
