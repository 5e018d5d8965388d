// The account mirror over a started driver: what it reads from the account, how it shows the
// registration, what the model's reports and the mirror's requests do on both sides, and the
// editing of the server settings with save and undo.
#include "../model/DriverFixture.h"

#include "app/utils/Utils.h"
#include "core/account/AccountCore.h"
#include "model/account/AccountModel.h"

#include "WaitLimit.h"
#include <QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <kestrova/dial_plan.h>

// Exercises one account mirror per test against a simulated registrar and simulated peers, with
// the mirror in the test's thread and the account and its model used in the core thread. A test
// usually calls start(), then works from either side: it calls the mirror's setters and emits its
// request signals here, or makes the model report through onModel(). What crosses between the
// threads is posted, so settle(), or the fixture's pump() for calls and messages, has to come
// between an action and the check of its effect. Values are compared on the mirror and on the
// account itself, which tells a local edit from one that was written.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace orvelle::test;
using Presence = KestrovaEnums::Presence;
using RegistrationState = KestrovaEnums::RegistrationState;

namespace {
using Edit = std::function<void(AccountCore &)>;
} // namespace

// Lets the data tables carry these types: addColumn and QFETCH pass each cell through Qt's
// metatype system, here a whole function per cell.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(RegistrationState)

class AccountCoreTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	// Set by start(), or by hand in the test that must not start the driver. Released in cleanup()
	// after the mirror and before the fixture.
	std::shared_ptr<kestrova::Account> mAccount;
	// Made in the core thread but belongs to the test's thread. A second makeMirror() in the same
	// test replaces it with one read afresh from the account.
	QSharedPointer<AccountCore> mMirror;

	DriverFixture &fixture() {
		return *mFixture;
	}
	AccountCore &mirror() {
		return *mMirror;
	}
	// Returns a shared pointer, so a caller that keeps it holds the model alive even after the
	// mirror is released.
	std::shared_ptr<AccountModel> model() {
		return mMirror->getModel();
	}
	// The driver over that configuration, Ann's account (registered unless set otherwise) and its
	// mirror as the account list makes it.
	void start(const QByteArray &config = "[ui]\nrc_version=7\n", const ParamsSetup &setup = {}) {
		// Written before the driver starts, so that the driver starts with it; the settings a test
		// passes here are in place before the account is added.
		fixture().writeConfig(config);
		fixture().start();
		// The registrar is in place before the account is added, so the first registration already
		// finds it.
		kestrova::sim::setRegistrar("example.org", {});
		// Publishing is turned on before the test's own setup runs, so a setup can still override
		// it. An empty setup is skipped, since calling an empty std::function throws.
		mAccount = addAccount(fixture(), "sip:ann@example.org", false, [setup](kestrova::AccountParams &params) {
			params.enablePublish(true);
			if (setup) setup(params);
		});
		makeMirror();
	}
	// Creates the mirror in the core thread and waits for it here. The mirror must come back
	// already belonging to the calling thread, or its signals and deletion would be handled in the
	// wrong one. A failed QCOMPARE returns from this helper only: the failure is recorded, but the
	// calling test goes on.
	void makeMirror() {
		mMirror = inCore<QSharedPointer<AccountCore>>([this] { return AccountCore::create(mAccount); });
		QCOMPARE(mMirror->thread(), QThread::currentThread());
	}
	// Round trips: what one side posted ran, and what it posted back was applied.
	static void settle() {
		// Repeated because handling one round can post more work: save() writes to the model and
		// then reloads from it, which takes more than one hop each way.
		for (int i = 0; i < 3; ++i)
			syncCoreThread();
	}
	// Runs fn in the core thread, where the model emits its own reports, then lets the mirror
	// apply them. The capture by reference relies on runInCoreThread() returning only once fn has
	// run.
	void onModel(const std::function<void(AccountModel &)> &fn) {
		runInCoreThread([&] { fn(*model()); });
		settle();
	}
	// Fetches the account's current parameters at each call; a pointer kept from an earlier call
	// need not show later changes.
	std::shared_ptr<const kestrova::AccountParams> params() const {
		return mAccount->getParams();
	}

private slots:
	// Creates the QML engine only if the application has none yet. The application is its parent
	// and so deletes it. The import path leads into the resources, where the engine looks for QML
	// modules.
	void initTestCase() {
		if (!App::getInstance()->getEngine()) {
			auto engine = new QQmlEngine(App::getInstance());
			engine->addImportPath("qrc:/qt/qml");
			App::getInstance()->setEngine(engine);
		}
	}
	// A new fixture for each test, deliberately not started: the configuration has to be written
	// first, and some tests need a driver that is not running or none at all.
	void init() {
		mFixture = std::make_unique<DriverFixture>();
	}
	void cleanup() {
		// The mirror goes first, while its account and driver still exist. Its deletion may be
		// deferred, and no event loop runs between tests, so the deferred deletions are carried
		// out by hand before the account and the fixture are released.
		mMirror.reset();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mAccount.reset();
		mFixture.reset();
	}

	// Construction ----------------------------------------------------------------------------

	void readsTheAccount() {
		start("[ui]\nrc_version=7\n[proxy_0]\nexplicit_presence=Sleepy\n", [](kestrova::AccountParams &p) {
			p.setServerAddress(kestrova::Address::parse("sip:example.org;transport=tcp"));
			p.setVoicemailAddress(kestrova::Address::parse("\"Box\" <sip:vm@example.org>"));
			p.setExpires(900);
		});
		// No display name: the one the program shows, written into the account too.
		QCOMPARE(mirror().getDisplayName(), "ann");
		QCOMPARE(params()->getIdentityAddress()->getDisplayName(), std::string("ann"));
		QCOMPARE(mirror().getIdentityAddress(), "sip:ann@example.org");
		// Present because the account registers; unregisteredAccountHasNoContact() expects an
		// empty string here.
		QCOMPARE(mirror().getContactAddress(), "sip:ann@example.org");
		QCOMPARE(mirror().getRegistrationState(), RegistrationState::Ok);
		QCOMPARE(mirror().getTransport(), "TCP");
		QCOMPARE(mirror().getRegistrarUri(), "sip:example.org;transport=tcp");
		QCOMPARE(mirror().getVoicemailAddress(), "\"Box\" <sip:vm@example.org>");
		QCOMPARE(mirror().getExpire(), 900);
		QCOMPARE(int(mirror().getExplicitPresence()), int(Presence::Undefined)); // an unknown name
		// The configuration above gives no size, so this is the default; the next test sets 50 and
		// reads 50.
		QCOMPARE(mirror().property("maxPresenceNoteSize").toInt(), 140);
		QCOMPARE(int(mirror().getPresence()), int(Presence::Online));
		QVERIFY(mirror().getNotificationsAllowed());
		QVERIFY(mirror().isSaved());
		QCOMPARE(mirror().getTransports(), (QStringList{"UDP", "TCP", "TLS", "DTLS"}));
	}

	void unregisteredAccountHasNoContact() {
		start("[ui]\nrc_version=7\n[proxy_0]\nexplicit_presence=Busy\nmax_presence_note_size=50\n",
		      [](kestrova::AccountParams &p) { p.enableRegister(false); });
		QCOMPARE(mirror().getContactAddress(), QString());
		QCOMPARE(int(mirror().getExplicitPresence()), int(Presence::Busy));
		QCOMPARE(mirror().property("maxPresenceNoteSize").toInt(), 50);
	}

	// A new mirror takes the total from the account, but the two parts only from the model's
	// reports. One unread message and one missed call give a total of 2, while calls and messages
	// both read 0 until a report comes.
	void unreadTotalBeforeTheFirstReport() {
		start();
		const auto core = fixture().core();
		auto peer = kestrova::sim::peer("sip:zoe@remote.org");
		runInCoreThread([&] { peer->sendMessage(core, "sip:ann@example.org", "hello"); });
		fixture().pump();
		std::shared_ptr<kestrova::Call> call;
		runInCoreThread([&] { call = peer->call(core, "sip:ann@example.org"); });
		// The driver has to take in the incoming call before the peer hangs up, so that it ends as
		// an unanswered call.
		fixture().pump();
		runInCoreThread([&] { peer->hangUp(call); });
		fixture().pump();
		// The mirror made by start() is replaced, so that the counts are those read at
		// construction and not ones reported since.
		makeMirror();
		QCOMPARE(mirror().getUnreadNotifications(), 2);
		QCOMPARE(mirror().getUnreadCallNotifications(), 0);
		QCOMPARE(mirror().getUnreadMessageNotifications(), 0);
	}

	void dialPlansBeginWithTheBlankEntry() {
		// Several countries share "1": the last of them in the factory's order is selected.
		start("[ui]\nrc_version=7\n", [](kestrova::AccountParams &p) { p.setInternationalPrefix("1"); });
		const QVariantList plans = mirror().getDialPlans();
		const auto factory = kestrova::Factory::get()->getDialPlans();
		QCOMPARE(plans.size(), int(factory.size()) + 1);
		QCOMPARE(plans.first().toMap(), (QVariantMap{{"flag", ""}, {"text", " "}}));
		// Overwritten at each match with no break, so it ends as the last country with that code,
		// the one the mirror is expected to show.
		QString last;
		for (const auto &plan : factory)
			if (plan->getCountryCallingCode() == "1") last = QString::fromStdString(plan->getCountry());
		QCOMPARE(mirror().getDialPlan().value("text").toString(), last + " | +1");
		QVERIFY(mirror().getDialPlan().value("flag").toString().size() > 0);
	}

	void noMatchingPrefixKeepsTheBlankEntry() {
		start("[ui]\nrc_version=7\n", [](kestrova::AccountParams &p) { p.setInternationalPrefix("999"); });
		QCOMPARE(mirror().getDialPlan(), mirror().getDialPlans().first().toMap());
	}

	void registrationDisplay_data() {
		QTest::addColumn<RegistrationState>("state");
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("explained");
		QTest::addColumn<QString>("color"); // a member of the style; empty: invalid
		QTest::addColumn<QString>("icon");  // a member of the icons; empty: none
		const QString disabled = "Account disabled, you will not receive calls or messages.";
		QTest::newRow("none") << RegistrationState::None << "Disabled" << disabled << "warning_600"
		                      << "registrationDeactivated";
		QTest::newRow("progress") << RegistrationState::Progress << "Connecting…"
		                          << " "
		                          << "main2_500_main"
		                          << "registrationProgress";
		QTest::newRow("ok") << RegistrationState::Ok << "Connected"
		                    << "You are online and reachable."
		                    << "success_500_main"
		                    << "";
		QTest::newRow("cleared") << RegistrationState::Cleared << "Disabled" << disabled << "warning_600"
		                         << "registrationDeactivated";
		QTest::newRow("failed") << RegistrationState::Failed << "Error"
		                        << "Connection error, check your settings."
		                        << "danger_500_main"
		                        << "registrationError";
		QTest::newRow("refreshing") << RegistrationState::Refreshing << "Refreshing…"
		                            << " "
		                            << "main2_500_main"
		                            << "registrationProgress";
		// A number that matches none of the rows above takes the fallback: a single space for both
		// texts, an invalid colour and no icon.
		QTest::newRow("unknown") << RegistrationState(9) << " "
		                         << " "
		                         << ""
		                         << "";
	}
	void registrationDisplay() {
		QFETCH(RegistrationState, state);
		QFETCH(QString, text);
		QFETCH(QString, explained);
		QFETCH(QString, color);
		QFETCH(QString, icon);
		// Built without an account or a model: the texts, colour and icon follow from the reported
		// state alone, so no driver is started.
		AccountCore account;
		QSignalSpy changed(&account, &AccountCore::registrationStateChanged);
		account.onRegistrationStateChanged(state, "why");
		account.onRegistrationStateChanged(state, "again"); // every report is announced
		QCOMPARE(changed.size(), 2);
		QCOMPARE(changed.last().first().toString(), "again");
		QCOMPARE(account.getHumanReadableRegistrationState(), text);
		QCOMPARE(account.getHumanReadableRegistrationStateExplained(), explained);
		QCOMPARE(account.getRegistrationColor(), color.isEmpty() ? QColor() : Utils::getDefaultStyleColor(color));
		// Guards the comparison above: if the style did not know the name, both sides would be the
		// same invalid colour and would compare equal.
		QVERIFY(color.isEmpty() || account.getRegistrationColor().isValid());
		QCOMPARE(account.getRegistrationIcon(), icon.isEmpty() ? QUrl() : Utils::getAppIcon(icon));
	}

	// Reports of the model --------------------------------------------------------------------

	void unreadPartsAnnouncedInOrder() {
		start();
		QStringList order;
		connect(mMirror.get(), &AccountCore::unreadNotificationsChanged, this,
		        [&](int n) { order << QString("total %1").arg(n); });
		connect(mMirror.get(), &AccountCore::unreadCallNotificationsChanged, this,
		        [&](int n) { order << QString("calls %1").arg(n); });
		connect(mMirror.get(), &AccountCore::unreadMessageNotificationsChanged, this,
		        [&](int n) { order << QString("messages %1").arg(n); });
		// The arguments are messages, then calls: 3 and 2 make a total of 5, announced before its
		// parts.
		onModel([](AccountModel &m) { emit m.unreadNotificationsChanged(3, 2); });
		QCOMPARE(order, (QStringList{"total 5", "calls 2", "messages 3"}));
		order.clear();
		// With 2 messages and 3 calls the total is still 5, so only the parts are announced, calls
		// first.
		onModel([](AccountModel &m) { emit m.unreadNotificationsChanged(2, 3); });
		QCOMPARE(order, (QStringList{"calls 3", "messages 2"}));
	}

	void reportsReachTheMirror() {
		start();
		SignalRecorder recorder(mMirror.get());
		onModel([](AccountModel &m) {
			emit m.displayNameChanged("Ann");
			emit m.displayNameChanged("Ann");
			emit m.transportChanged(kestrova::TransportType::Tls);
			emit m.presenceChanged(Presence::Away, false);
			emit m.presenceChanged(Presence::Away, false);
			emit m.voicemailCountChanged(0);
			emit m.voicemailCountChanged(0);
			emit m.setValueFailed("refused");
		});
		// Each of these reports was sent twice. The display name is compared with the one held and
		// announced once; the presence and the voicemail count are announced every time, even when
		// equal.
		const QStringList emitted = recorder.take();
		QCOMPARE(emitted.count("displayNameChanged"), 1);
		QCOMPARE(mirror().getDisplayName(), "Ann");
		QCOMPARE(mirror().getTransport(), "TLS");
		QCOMPARE(int(mirror().getPresence()), int(Presence::Away));
		QCOMPARE(int(mirror().getExplicitPresence()), int(Presence::Undefined));
		QCOMPARE(emitted.count("presenceChanged"), 2);
		QCOMPARE(emitted.count("voicemailCountChanged"), 2);
		QCOMPARE(emitted.count("setValueFailed"), 1);
		// The second argument marks the presence as explicit. With false, as above, only the shown
		// presence moves and the explicit one stays Undefined; with true both follow.
		onModel([](AccountModel &m) { emit m.presenceChanged(Presence::DoNotDisturb, true); });
		QCOMPARE(int(mirror().getExplicitPresence()), int(Presence::DoNotDisturb));
	}

	void dialPlanOffsetBothWays() {
		start();
		const QVariantList plans = mirror().getDialPlans();
		// The model counts in the factory's list and the mirror's list has the blank entry in
		// front, so the index moves up by one: -1, no plan, gives entry 0, and 4 gives entry 5.
		onModel([](AccountModel &m) { emit m.dialPlanChanged(-1); });
		QCOMPARE(mirror().getDialPlan(), plans.at(0).toMap());
		onModel([](AccountModel &m) { emit m.dialPlanChanged(4); });
		QCOMPARE(mirror().getDialPlan(), plans.at(5).toMap());

		// Entry k asks for the factory's plan k - 1, the one it shows.
		const auto factory = kestrova::Factory::get()->getDialPlans();
		emit mirror().lSetDialPlan(plans.at(3).toMap());
		settle();
		QCOMPARE(params()->getInternationalPrefixIsoCountryCode(),
		         (*std::next(factory.begin(), 2))->getIsoCountryCode());
		QCOMPARE(mirror().getDialPlan(), plans.at(3).toMap());
		// Choosing the blank entry clears the prefix on the account.
		emit mirror().lSetDialPlan(plans.at(0).toMap());
		settle();
		QCOMPARE(params()->getInternationalPrefix(), std::string());
		QCOMPARE(mirror().getDialPlan(), plans.at(0).toMap());

		// A map that is none of the entries asks for nothing.
		emit mirror().lSetDialPlan(plans.at(3).toMap());
		settle();
		// The account now holds entry 3, so a request mistaken for the blank entry would show by
		// clearing it. The comparison below is of pointers: the same parameters object means that
		// no new one was set on the account.
		const auto kept = params();
		emit mirror().lSetDialPlan(QVariantMap{{"flag", ""}, {"text", "Atlantis | +0"}});
		settle();
		QCOMPARE(params(), kept);
	}

	void requestPropertiesWaitForTheModel() {
		start();
		QSignalSpy requests(mMirror.get(), &AccountCore::lSetDisplayName);
		mirror().setProperty("displayName", "Ann Lee");
		mirror().setProperty("displayName", "Ann Lee");
		QCOMPARE(requests.size(), 2);               // every assignment asks
		QCOMPARE(mirror().getDisplayName(), "ann"); // until the model reports back
		settle();
		QCOMPARE(mirror().getDisplayName(), "Ann Lee");
	}

	void presenceNoteRepublishes() {
		start();
		QSignalSpy requests(mMirror.get(), &AccountCore::lSetPresence);
		mirror().setPresenceNote("");
		QCOMPARE(requests.size(), 0); // the same note
		// A changed note goes out as a presence request, and the model then stores it in the
		// account's section of the configuration.
		mirror().setPresenceNote("back soon");
		QCOMPARE(requests.size(), 1);
		settle();
		const auto config = fixture().config();
		QCOMPARE(inCore<std::string>([&] { return config->getString("proxy_0", "presence_note", ""); }),
		         std::string("back soon"));
	}

	void automaticPresenceFollowsTheCalls() {
		start();
		// Filled in the core thread, because the connection is direct and the model emits there,
		// and read here only after settle(). It takes the reports as they are emitted:
		// DoNotDisturb as asked, Online from the first reset with no call, Busy from the second
		// with a call present.
		QList<int> published;
		connect(
		    model().get(), &AccountModel::presenceChanged, this, [&](Presence p, bool) { published << int(p); },
		    Qt::DirectConnection);
		emit mirror().lSetPresence(Presence::DoNotDisturb); // explicit
		emit mirror().lResetToAutomaticPresence(false, true);
		settle();
		const auto core = fixture().core();
		std::shared_ptr<kestrova::Call> call;
		runInCoreThread([&] { call = kestrova::sim::peer("sip:zoe@remote.org")->call(core, "sip:ann@example.org"); });
		fixture().pump();
		emit mirror().lResetToAutomaticPresence(false, true);
		settle();
		QCOMPARE(published, (QList<int>{int(Presence::DoNotDisturb), int(Presence::Online), int(Presence::Busy)}));
		QCOMPARE(int(mirror().getPresence()), int(Presence::Busy));
		// The resets also drop the explicit choice made at the start.
		QCOMPARE(int(mirror().getExplicitPresence()), int(Presence::Undefined));
		runInCoreThread([&] { kestrova::sim::peer("sip:zoe@remote.org")->hangUp(call); });
	}

	void automaticPresenceNeedsACore() {
		// A driver not started has no core; the account comes from a core of its own.
		CoreModel::create(fixture().configPath(), App::getKestrovaThread());
		// Everything is set up by hand, since start() would start the driver and give it the core
		// that this test needs to be absent.
		std::shared_ptr<kestrova::Core> own;
		runInCoreThread([&] {
			own = kestrova::Factory::get()->createCore(fixture().path("own").toStdString(), "", nullptr);
			own->start();
			auto params = own->createAccountParams();
			params->setIdentityAddress(kestrova::Address::parse("sip:ann@example.org"));
			params->enablePublish(true);
			mAccount = own->createAccount(params);
			own->addAccount(mAccount);
		});
		makeMirror();
		// Starts after the mirror is made, so that only warnings caused by the request count.
		MessageCapture capture;
		emit mirror().lResetToAutomaticPresence();
		settle();
		// The model's refusal would have said the core is not on: the request never reached it.
		QCOMPARE(capture.messages(QtWarningMsg), QStringList());
		QCOMPARE(int(mirror().getPresence()), int(Presence::Online));
	}

	void roomsMarkedReadAndCounted() {
		start();
		const auto core = fixture().core();
		// Two peers, so the two messages fall into two rooms and the reset has to reach both.
		runInCoreThread([&] {
			kestrova::sim::peer("sip:zoe@remote.org")->sendMessage(core, "sip:ann@example.org", "one");
			kestrova::sim::peer("sip:bob@remote.org")->sendMessage(core, "sip:ann@example.org", "two");
		});
		fixture().pump();
		emit mirror().lRefreshNotifications();
		settle();
		QCOMPARE(mirror().getUnreadMessageNotifications(), 2);
		emit mirror().lResetUnreadMessages();
		settle();
		// Read from the account itself: the rooms are marked there, whatever the mirror shows at
		// this point.
		QCOMPARE(inCore<int>([&] { return mAccount->getUnreadChatMessageCount(); }), 0);
		// Any room read makes the model recount.
		runInCoreThread([] { emit CoreModel::getInstance()->messageReadInChatRoom(nullptr); });
		settle();
		QCOMPARE(mirror().getUnreadMessageNotifications(), 0);
	}

	// The mirror's refresh request is the model's recount: one announcement of the counts per
	// request while registered.
	void refreshRequestReachesTheModel() {
		start();
		// Registration has to be over and its reports delivered before the recorder starts, or
		// they could add announcements that no request made.
		QTRY_COMPARE_WITH_TIMEOUT(mirror().getRegistrationState(), RegistrationState::Ok, waitLimit(5000));
		settle();
		// Watches the model and not the mirror: the counts are the same at both requests, and the
		// mirror leaves out a total that has not changed. The recorder is made in the model's own
		// thread.
		const auto recorder = SignalRecorder::inThreadOf(model().get());
		emit mirror().lRefreshNotifications();
		emit mirror().lRefreshNotifications();
		settle();
		QCOMPARE(recorder->take().filter("unreadNotificationsChanged"),
		         (QStringList{"unreadNotificationsChanged", "unreadNotificationsChanged"}));
	}

	void removalReachesTheMirror() {
		start();
		QSignalSpy removed(mMirror.get(), &AccountCore::removed);
		mirror().removeAccount();
		settle();
		fixture().pump();
		QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, waitLimit(5000));
		QVERIFY(fixture().core()->getAccountList().empty());
	}

	// Regression: a model report racing the mirror's release touched the freed mirror.
	void reportAfterTheMirrorIsGoneDoesNothing() {
		start();
		// Keeps the model alive without its mirror, so that it can still report.
		const auto kept = model();
		QPointer<AccountCore> watch(mMirror.get());
		mMirror.reset();
		// Carries out a deferred deletion now; the check on the guarded pointer then proves that
		// the mirror is really gone, without which the late reports would reach a living object.
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QVERIFY(!watch);
		MessageCapture capture;
		runInCoreThread([&] {
			emit kept->displayNameChanged("late");
			emit kept->unreadNotificationsChanged(1, 1);
		});
		settle();
		QCOMPARE(capture.messages(QtWarningMsg), QStringList());
	}

	// Editing ---------------------------------------------------------------------------------

	void editsMarkUnsavedOnce_data() {
		// Each row pairs an edit that changes a value with one that writes back the value already
		// held, for a text, a flag and a number.
		QTest::addColumn<Edit>("edit");
		QTest::addColumn<Edit>("same");
		QTest::newRow("text") << Edit([](AccountCore &a) { a.setStunServer("stun.example.org"); })
		                      << Edit([](AccountCore &a) { a.setStunServer(a.getStunServer()); });
		QTest::newRow("flag") << Edit([](AccountCore &a) { a.setIceEnabled(!a.getIceEnabled()); })
		                      << Edit([](AccountCore &a) { a.setIceEnabled(a.getIceEnabled()); });
		QTest::newRow("number") << Edit([](AccountCore &a) { a.setExpire(120); })
		                        << Edit([](AccountCore &a) { a.setExpire(a.getExpire()); });
	}
	void editsMarkUnsavedOnce() {
		QFETCH(Edit, edit);
		QFETCH(Edit, same);
		start();
		SignalRecorder recorder(mMirror.get());
		// Writing the value already held must emit nothing at all, neither the property's signal
		// nor isSavedChanged.
		same(mirror());
		QCOMPARE(recorder.take(), QStringList());
		edit(mirror());
		mirror().setCcmpServerUrl("https://ccmp.example.org"); // a second edit
		// Two edits, one signal: the first turns the flag to unsaved and the second finds it so.
		QCOMPARE(recorder.take().count("isSavedChanged"), 1);
		QVERIFY(!mirror().isSaved());
		// Gives a write posted by mistake the time to reach the account before the check.
		settle();
		QCOMPARE(params()->getCcmpServerUrl(), std::string()); // nothing reached the account
	}

	void saveWritesThenReloads() {
		start("[ui]\nrc_version=7\n",
		      [](kestrova::AccountParams &p) { p.setServerAddress(kestrova::Address::parse("sip:example.org")); });
		QSignalSpy saved(mMirror.get(), &AccountCore::isSavedChanged);
		mirror().save(); // nothing edited
		settle();
		QCOMPARE(saved.size(), 0);

		QStringList failures;
		connect(mMirror.get(), &AccountCore::setValueFailed, this, [&](const QString &e) { failures << e; });
		// Regression: the registrar address, written after the transport, put the old one back.
		mirror().setTransport("tls");
		// The edit is applied to the mirror's registrar address at once, adding the transport
		// parameter, so that both fields agree when they are saved. The lower-case name is
		// accepted as well.
		QCOMPARE(mirror().getRegistrarUri(), "sip:example.org;transport=tls");
		mirror().setExpire(120);
		mirror().setStunServer("stun.example.org");
		mirror().setVoicemailAddress("sip:"); // refused by the model
		// Given without a scheme; the reload below shows it with "sip:" in front.
		mirror().setConferenceFactoryAddress("conf@example.org");
		mirror().save();
		settle();
		QVERIFY(mirror().isSaved());
		// One change to unsaved at the first edit and one back at save(). The refused voicemail
		// address gives a single failure and stops neither the other values nor the return to
		// saved.
		QCOMPARE(saved.size(), 2);
		QCOMPARE(failures.size(), 1);
		QCOMPARE(params()->getTransport(), kestrova::TransportType::Tls);
		QCOMPARE(params()->getExpires(), 120);
		QCOMPARE(params()->getNatPolicy()->getStunServer(), std::string("stun.example.org"));
		// The reload shows what the model kept: the refused value is gone, the others in its form.
		QCOMPARE(mirror().getVoicemailAddress(), QString());
		QCOMPARE(mirror().getConferenceFactoryAddress(), "sip:conf@example.org");
		QCOMPARE(mirror().getTransport(), "TLS");
	}

	void unknownTransportIsUdp() {
		// Starts from TCP, so that UDP at the end can only come from the unknown name and not from
		// a value left untouched.
		start("[ui]\nrc_version=7\n", [](kestrova::AccountParams &p) {
			p.setServerAddress(kestrova::Address::parse("sip:example.org;transport=tcp"));
		});
		mirror().setTransport("carrier pigeon");
		mirror().save();
		settle();
		QCOMPARE(params()->getTransport(), kestrova::TransportType::Udp);
		QCOMPARE(mirror().getTransport(), "UDP");
	}

	void undoRestoresTheModelsValues() {
		start();
		mirror().setExpire(120);
		mirror().setLimeServerUrl("https://lime.example.org");
		// Both spies start after the edits, so they count only what undo() does: the expiry going
		// from 120 back to 3600 is one signal, and the saved flag does not move.
		QSignalSpy expire(mMirror.get(), &AccountCore::expireChanged);
		QSignalSpy saved(mMirror.get(), &AccountCore::isSavedChanged);
		mirror().undo();
		settle();
		QCOMPARE(mirror().getExpire(), 3600);
		QCOMPARE(mirror().getLimeServerUrl(), QString());
		QCOMPARE(expire.size(), 1);
		QCOMPARE(saved.size(), 0);
		QVERIFY(!mirror().isSaved()); // undo keeps the flag
	}

	void copyIsASnapshot() {
		start();
		mirror().setExpire(120);
		emit mirror().lSetPresence(Presence::Busy);
		settle();
		// The copy takes the values as shown, including the unsaved expiry of 120, but not the
		// link to the model. It counts as saved, and its presence is Undefined although the source
		// was just set to Busy.
		AccountCore copy(mirror());
		QCOMPARE(copy.getExpire(), 120);
		QCOMPARE(copy.getIdentityAddress(), mirror().getIdentityAddress());
		QCOMPARE(copy.getDialPlans(), mirror().getDialPlans());
		QVERIFY(copy.isSaved());
		QVERIFY(!copy.getModel());
		QCOMPARE(int(copy.getPresence()), int(Presence::Undefined));
		copy.save(); // no model: nothing happens
		copy.undo();
	}
};

ORVELLE_TEST(AccountCoreTest)
#include "AccountCoreTest.moc"
