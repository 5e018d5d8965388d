#include "FakeChatServer.h"
#include "MemoryKeychain.h"
#include "ServiceCoreState.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "service/OrvelleSupervisor.h"
#include "service/Tovik7Assistant.h"
#include "service/Tovik7LiveChatService.h"

#include "WaitLimit.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
const QString Restoring = "Restoring your saved sign-in. Complete any keychain prompt, or sign in again.";
const QString Locked = "Orvelle could not unlock your saved sign-in. Unlock your keychain or sign in again.";
const QString NotSaved =
    "Your sign-in could not be saved securely. You may need to sign in again after closing Orvelle.";
const QString Reconnecting =
    "Could not reconnect to your saved account. Check your connection. Orvelle will try again shortly.";
const QString SignInAgain = "Please sign in again to restore your Orvelle session.";
const QString ItemLeft =
    "You are signed out. Orvelle could not remove the saved keychain item; automatic sign-in is disabled.";
const QString NotCleared =
    "Orvelle could not clear the saved sign-in. Unlock your keychain and sign out again before closing the app.";

QByteArray compact(const QJsonObject &object) {
	return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
bool flag() {
	return QSettings().value(Tovik7Service::sessionEnabledKey(), false).toBool();
}
void setFlag(bool value) {
	QSettings().setValue(Tovik7Service::sessionEnabledKey(), value);
}
} // namespace

// The saved session: written when remembered, read back and provisioned at the next start, and
// undone by sign-out with everything else the session holds.
class Tovik7ServiceSessionTest : public ServiceLineFixture {
	Q_OBJECT
	std::unique_ptr<MemoryKeychain> mKeychain;
	const QString mItem = Tovik7Service::keychainAccount();

	// What a remembered sign-in left in the keychain.
	QJsonObject savedDocument() const {
		QJsonObject document = mAccount->loginDocument();
		document.remove("enrollment_url");
		document.insert("sip_identity", mAccount->sipIdentity);
		return document;
	}
	void save(const QJsonObject &document) {
		mKeychain->setItem(mItem, compact(document));
		setFlag(true);
	}
	// A service over the started core and the memory keychain, past its core watch (and with it
	// the restore of what is saved now).
	void startService() {
		ServiceLineFixture::startService(
		    [this](Tovik7Service &service) { Tovik7ServiceTestAccess::setKeychain(service, mKeychain->backend()); });
	}

	// The identity of the core's default account, "line" for the service's, empty when none.
	QString defaultAccount() const {
		mDriver->pump();
		for (const CoreAccount &account : readCore().accounts)
			if (account.isDefault) return account.identity == mAccount->sipIdentity ? "line" : account.identity;
		return {};
	}
	void setDefault(const QString &identity) {
		const QString wanted = identity == "line" ? mAccount->sipIdentity : identity;
		runInCoreThread([wanted] {
			const auto core = CoreModel::getInstance()->getCore();
			for (const auto &account : core->getAccountList())
				if (uri(account->getParams()->getIdentityAddress()) == wanted) core->setDefaultAccount(account);
		});
	}
	// The program ends and starts again: the core from its files, the service restoring the
	// saved sign-in.
	void restartProgram() {
		mService.reset();
		mDriver->restart();
		mService = std::make_unique<Tovik7Service>();
		Tovik7ServiceTestAccess::setKeychain(*mService, mKeychain->backend());
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		QCoreApplication::processEvents();
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 1, waitLimit(5000));
	}

private slots:
	void init() {
		setUpLine();
		mKeychain = std::make_unique<MemoryKeychain>();
		QSettings().remove(Tovik7Service::sessionEnabledKey());
	}
	void cleanup() {
		tearDownLine();
		mKeychain.reset();
		QSettings().remove("tovik7/assistant/enabled");
	}

	void keychainAccountNamesThisInstallation() {
		QVERIFY(QRegularExpression("^profile-[0-9a-f]{64}$").match(mItem).hasMatch());
		QCOMPARE(Tovik7Service::sessionEnabledKey(), "orvelle/session-enabled/" + mItem);
	}

	void restoreOutcomes_data() {
		QTest::addColumn<bool>("flagSet");
		QTest::addColumn<QByteArray>("item");
		QTest::addColumn<int>("readStatus");
		QTest::addColumn<bool>("reads");
		QTest::addColumn<QString>("error");
		QTest::addColumn<bool>("itemKept");
		QTest::addColumn<bool>("flagAfter");
		FakeTovik7Server server;
		FakeTovik7Account account(server);
		QJsonObject document = account.loginDocument();
		const QByteArray usable = compact(document);
		QJsonObject http = document;
		http.insert("crm", QJsonObject{{"api_base_url", "http://app.tovik7.example/app/api/v2"}});
		QJsonObject noToken = document;
		noToken.insert("tokens", QJsonObject{{"access_token", ""}});
		QTest::newRow("nothing saved") << false << usable << 0 << false << "" << true << false;
		QTest::newRow("no item") << true << QByteArray() << 0 << true << "" << false << true;
		QTest::newRow("keychain locked") << true << usable << -25293 << true << Locked << true << true;
		QTest::newRow("plain http base") << true << compact(http) << 0 << true << "" << false << false;
		QTest::newRow("empty token") << true << compact(noToken) << 0 << true << "" << false << false;
		QTest::newRow("not a document") << true << QByteArray("[1]") << 0 << true << "" << false << false;
	}
	void restoreOutcomes() {
		QFETCH(bool, flagSet);
		QFETCH(QByteArray, item);
		QFETCH(int, readStatus);
		QFETCH(bool, reads);
		startService();
		if (!item.isEmpty()) mKeychain->setItem(mItem, item);
		setFlag(flagSet);
		mKeychain->force(MemoryKeychain::Operation::Read, mItem, readStatus);

		mService->restore();
		QCOMPARE(read("sessionNotice").toString(), reads ? Restoring : QString());
		QTRY_VERIFY_WITH_TIMEOUT(!Tovik7ServiceTestAccess::restoring(*mService), waitLimit(5000));
		QVERIFY(Tovik7ServiceTestAccess::syncKeychain(*mService));
		QCOMPARE(mKeychain->calls().contains("R:" + mItem), reads);
		QTEST(read("error").toString(), "error");
		QVERIFY(read("sessionNotice").toString().isEmpty());
		QTEST(mKeychain->hasItem(mItem), "itemKept");
		QTEST(flag(), "flagAfter");
		QVERIFY(!read("busy").toBool());
		QCOMPARE(mServer->count("GET", FakeTovik7Account::apiPath("provisioning")), 0);
	}

	void restoreProvisionsTheLine() {
		save(savedDocument());
		startService(); // the core has started: the restore runs by itself
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 1, waitLimit(5000));
		QVERIFY(read("signedIn").toBool());
		QCOMPARE(read("displayName").toString(), mAccount->name);
		const QList<FakeRequest> asked = mServer->requests("GET", FakeTovik7Account::apiPath("provisioning"));
		QVERIFY(!asked.isEmpty());
		QCOMPARE(asked.first().bearer(), mAccount->accessToken());
		const CoreState core = readCore();
		QCOMPARE(core.accounts.size(), 1);
		QCOMPARE(core.accounts.first().identity, mAccount->sipIdentity);
		QCOMPARE(core.credentials, QStringList{credential({mAccount->sipUsername, mAccount->sipRealm,
		                                                   mAccount->sipDomain, mAccount->ha1(), "MD5", "", ""})});
		// Remembered again: the item is rewritten with the session as it is now.
		QTRY_COMPARE_WITH_TIMEOUT(mKeychain->calls().filter("W:").size(), 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(mKeychain->item(mItem), compact(Tovik7ServiceTestAccess::session(*mService)),
		                          waitLimit(5000));
		QVERIFY(flag());
	}

	// Signed out while the keychain still reads the saved session: what the read brings back
	// afterwards restores nothing and provisions no line.
	void signOutWhileTheSavedSessionIsRead() {
		save(savedDocument());
		mKeychain->pause();
		startService(); // the restore starts and waits in the keychain
		QTRY_VERIFY_WITH_TIMEOUT(mKeychain->hasWaitingCall(), waitLimit(5000));
		QVERIFY(Tovik7ServiceTestAccess::restoring(*mService));
		mService->signOut();
		QVERIFY(!Tovik7ServiceTestAccess::restoring(*mService));
		mKeychain->resume();
		QVERIFY(Tovik7ServiceTestAccess::syncKeychain(*mService));
		// The read got the whole session, then the sign-out's removal ran.
		QCOMPARE(mKeychain->calls().mid(0, 2), (QStringList{"R:" + mItem, "D:" + mItem}));
		QVERIFY(Tovik7ServiceTestAccess::session(*mService).isEmpty());
		QVERIFY(!read("signedIn").toBool());
		QVERIFY(!read("busy").toBool());
		QVERIFY(read("displayName").toString().isEmpty());
		QVERIFY(read("sessionNotice").toString().isEmpty());
		QVERIFY(read("error").toString().isEmpty());
		QVERIFY(!Tovik7ServiceTestAccess::remembers(*mService));
		QVERIFY(!Tovik7ServiceTestAccess::restoreTimer(*mService).isActive());
		QCOMPARE(mServer->count("GET", FakeTovik7Account::apiPath("provisioning")), 0);
		syncCoreThread();
		QVERIFY(readCore().accounts.isEmpty());
		QVERIFY(!mKeychain->hasItem(mItem));
		QVERIFY(!flag());
	}

	void provisioningOutcomes_data() {
		QTest::addColumn<QString>("outcome");
		QTest::addColumn<QString>("error");
		QTest::addColumn<bool>("retried");
		QTest::newRow("no answer") << "drop" << Reconnecting << true;
		QTest::newRow("408") << "408" << Reconnecting << true;
		QTest::newRow("429") << "429" << Reconnecting << true;
		QTest::newRow("503") << "503" << Reconnecting << true;
		QTest::newRow("2xx without success") << "200" << Reconnecting << true;
		// A reply refused as too large is no refusal of the saved sign-in.
		QTest::newRow("answer over the size limit") << "large" << Reconnecting << true;
		QTest::newRow("401, refresh answer over the size limit") << "large refresh" << Reconnecting << true;
		QTest::newRow("404") << "404" << SignInAgain << false;
		QTest::newRow("401, refresh refused") << "refused" << SignInAgain << false;
	}
	void provisioningOutcomes() {
		QFETCH(QString, outcome);
		QFETCH(bool, retried);
		const QString path = FakeTovik7Account::apiPath("provisioning");
		save(savedDocument());
		if (outcome == "drop") {
			// Every time: the network stack sends a GET again when its connection closes unanswered.
			mServer->on("GET", path, FakeReply::drop());
		} else if (outcome == "refused") {
			mAccount->expireAccessToken();
			mServer->once("POST", FakeTovik7Account::apiPath("auth/refresh"), FakeReply::failure(400, "invalid_grant"));
		} else if (outcome == "large") {
			mServer->once("GET", path, FakeReply::raw(200, QByteArray(Tovik7Service::ReplyLimit + 1, ' ')));
		} else if (outcome == "large refresh") {
			mAccount->expireAccessToken();
			mServer->once("POST", FakeTovik7Account::apiPath("auth/refresh"),
			              FakeReply::raw(200, QByteArray(Tovik7Service::ReplyLimit + 1, ' ')));
		} else {
			mServer->once("GET", path, FakeReply::json(outcome.toInt(), QJsonObject{{"success", false}}));
		}
		startService(); // restores by itself
		QTRY_VERIFY_WITH_TIMEOUT(!read("error").toString().isEmpty(), waitLimit(5000));
		QTEST(read("error").toString(), "error");
		QVERIFY(!read("busy").toBool());
		QVERIFY(!read("signedIn").toBool());
		QTimer &timer = Tovik7ServiceTestAccess::restoreTimer(*mService);
		QCOMPARE(timer.isActive(), retried);
		QCOMPARE(timer.interval(), 15000);
		QVERIFY(!Tovik7ServiceTestAccess::session(*mService).isEmpty());
		QVERIFY(mKeychain->hasItem(mItem));
		QVERIFY(flag());
		if (!retried) return;

		mServer->on("GET", path, mAccount->provisioning());
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		timer.start(0);
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 1, waitLimit(5000));
		QVERIFY(!timer.isActive());
	}

	// Guards a code sign-in that kept what came before it: whatever an earlier restore left (its
	// saved session, its retry, its read still under way, its sentence), the new session starts
	// from nothing and a late answer of the old one changes nothing.
	void codeSignInClearsWhatCameBefore_data() {
		QTest::addColumn<QString>("before");
		QTest::newRow("restore waiting to try again") << "retry";
		QTest::newRow("restore refused") << "refused";
		QTest::newRow("restore still reading the keychain") << "reading";
	}
	void codeSignInClearsWhatCameBefore() {
		QFETCH(QString, before);
		FakeChatServer chat(*mServer, *mAccount);
		QJsonObject earlier = savedDocument();
		earlier.insert("user", QJsonObject{{"name", "Ada Before"}});
		save(earlier);
		const QString provisioning = FakeTovik7Account::apiPath("provisioning");
		if (before == "retry") mServer->once("GET", provisioning, FakeReply::json(503, QJsonObject{}));
		if (before == "refused") mServer->once("GET", provisioning, FakeReply::failure(404, "not_found"));
		if (before == "reading") mKeychain->pause();
		startService(); // restores by itself
		if (before == "reading") {
			QTRY_VERIFY_WITH_TIMEOUT(mKeychain->hasWaitingCall(), waitLimit(5000));
		} else {
			QTRY_COMPARE_WITH_TIMEOUT(read("error").toString(), before == "retry" ? Reconnecting : SignInAgain,
			                          waitLimit(5000));
			QCOMPARE(read("displayName").toString(), "Ada Before");
		}

		QSignalSpy requested(mService.get(), &Tovik7Service::loginCodeRequested);
		mService->requestLoginCode(mAccount->email);
		QTRY_COMPARE_WITH_TIMEOUT(requested.size(), 1, waitLimit(5000));
		// The check's answer waits until the old read has come back.
		mServer->hold("POST", "/v1/mobile/login-code/verify");
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		mService->verifyLoginCode(mAccount->loginCode, false);
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		if (before == "reading") mKeychain->resume();
		QVERIFY(Tovik7ServiceTestAccess::syncKeychain(*mService));
		QVERIFY(read("busy").toBool());
		QVERIFY(read("error").toString().isEmpty());
		QVERIFY(!Tovik7ServiceTestAccess::restoreTimer(*mService).isActive());
		mServer->release();
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 1, waitLimit(5000));

		QCOMPARE(read("displayName").toString(), mAccount->name);
		QVERIFY(read("error").toString().isEmpty());
		QVERIFY(read("sessionNotice").toString().isEmpty());
		QCOMPARE(Tovik7ServiceTestAccess::session(*mService).value("user").toObject().value("name").toString(),
		         mAccount->name);
		// Not remembered: the earlier saved sign-in is gone with its flag.
		QVERIFY(Tovik7ServiceTestAccess::syncKeychain(*mService));
		QVERIFY(!mKeychain->hasItem(mItem));
		QVERIFY(!flag());
		QVERIFY(!Tovik7ServiceTestAccess::restoreTimer(*mService).isActive());
	}

	void onlyTheLatestSaveSpeaks() {
		startService();
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		Tovik7ServiceTestAccess::setRemember(*mService, true);
		mKeychain->force(MemoryKeychain::Operation::Write, mItem, -25293);
		QSignalSpy changed(mService.get(), &Tovik7Service::changed);
		mService->saveSession();
		mService->saveSession();
		QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, waitLimit(5000));
		QVERIFY(Tovik7ServiceTestAccess::syncKeychain(*mService));
		QCOMPARE(changed.size(), 1); // the first completion said nothing
		QCOMPARE(mKeychain->calls().filter("W:").size(), 2);
		QCOMPARE(read("sessionNotice").toString(), NotSaved);
		QVERIFY(!flag());

		mKeychain->force(MemoryKeychain::Operation::Write, mItem, 0);
		mService->saveSession();
		QTRY_VERIFY_WITH_TIMEOUT(read("sessionNotice").toString().isEmpty(), waitLimit(5000));
		QVERIFY(flag());
		// Not remembered: nothing is written.
		Tovik7ServiceTestAccess::setRemember(*mService, false);
		mService->saveSession();
		QVERIFY(Tovik7ServiceTestAccess::syncKeychain(*mService));
		QCOMPARE(mKeychain->calls().filter("W:").size(), 3);
	}

	void signInWithoutRememberClearsTheSavedOne() {
		FakeChatServer chat(*mServer, *mAccount);
		startService();
		mKeychain->setItem(mItem, "older");
		setFlag(true);
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		mService->signIn(mAccount->email, mAccount->password, false);
		QVERIFY(!flag());
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 1, waitLimit(5000));
		QVERIFY(Tovik7ServiceTestAccess::syncKeychain(*mService));
		QVERIFY(!mKeychain->hasItem(mItem));
		QVERIFY(mKeychain->calls().filter("W:").isEmpty());
		QVERIFY(read("sessionNotice").toString().isEmpty());
	}

	// Regression: the line became the default account at the sign-in and at every start that
	// restored it, so the user's calls left through the service's line, and after the sign-out
	// they waited for an account that was gone. The line is the default only when the user has no
	// account of their own or chooses it; the sign-out gives back the default of before.
	void theLineLeavesTheUsersDefaultAccount_data() {
		QTest::addColumn<QStringList>("own");      // the user's accounts, in the core's order
		QTest::addColumn<QString>("before");       // the default among them before the sign-in
		QTest::addColumn<QString>("chosen");       // the default the user chooses while signed in
		QTest::addColumn<QString>("removed");      // an account the user removes while signed in
		QTest::addColumn<QStringList>("defaults"); // after the sign-in, the choice and a restart, the sign-out
		const QString me = "sip:me@home.example";
		const QString other = "sip:other@work.example";
		QTest::newRow("the user's own default") << QStringList{me} << me << ""
		                                        << "" << QStringList{me, me, me};
		QTest::newRow("the user's own default, not the first account") << QStringList{other, me} << me << ""
		                                                               << "" << QStringList{me, me, me};
		QTest::newRow("no account of the user's") << QStringList{} << ""
		                                          << ""
		                                          << "" << QStringList{"line", "line", ""};
		QTest::newRow("the user chooses the line") << QStringList{me} << me << "line"
		                                           << "" << QStringList{me, "line", me};
		QTest::newRow("the user chooses the line, the earlier default not the first account")
		    << QStringList{other, me} << me << "line"
		    << "" << QStringList{me, "line", me};
		QTest::newRow("the user chooses another of their own")
		    << QStringList{me, other} << me << other << "" << QStringList{me, other, other};
		QTest::newRow("the user chooses the line, the earlier default removed")
		    << QStringList{me, other} << me << "line" << me << QStringList{me, "line", other};
		QTest::newRow("the user chooses the line, no account of their own left")
		    << QStringList{me} << me << "line" << me << QStringList{me, "line", ""};
	}
	void theLineLeavesTheUsersDefaultAccount() {
		QFETCH(QStringList, own);
		QFETCH(QString, before);
		QFETCH(QString, chosen);
		QFETCH(QString, removed);
		QFETCH(QStringList, defaults);
		FakeChatServer chat(*mServer, *mAccount);
		startService();
		for (const QString &identity : own)
			addAccount(*mDriver, identity, identity == before);
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		mService->signIn(mAccount->email, mAccount->password, true);
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(mKeychain->hasItem(mItem), waitLimit(5000));
		QCOMPARE(defaultAccount(), defaults[0]);

		if (!chosen.isEmpty()) setDefault(chosen);
		if (!removed.isEmpty()) {
			runInCoreThread([removed] {
				const auto core = CoreModel::getInstance()->getCore();
				for (const auto &account : core->getAccountList())
					if (uri(account->getParams()->getIdentityAddress()) == removed) core->removeAccount(account);
			});
		}
		restartProgram();
		QCOMPARE(readCore().accounts.size(), own.size() - (removed.isEmpty() ? 0 : 1) + 1);
		QCOMPARE(defaultAccount(), defaults[1]);

		mService->signOut();
		syncCoreThread();
		QCOMPARE(readCore().accounts.size(), own.size() - (removed.isEmpty() ? 0 : 1));
		QCOMPARE(defaultAccount(), defaults[2]);
	}

	// Accounts the user adds once signed in come after the line in the core's order. Removing the
	// default among them hands the default to another of the user's own while one is left, to the
	// line only when none is; the sign-out then leaves the user's default as it is.
	void removingTheDefaultAfterTheSignInKeepsTheUsersOwn_data() {
		QTest::addColumn<QStringList>("own");      // added after the sign-in, the first one made default
		QTest::addColumn<QStringList>("defaults"); // after removing the first one, after the sign-out
		const QString me = "sip:me@home.example";
		const QString other = "sip:other@work.example";
		QTest::newRow("another own account left") << QStringList{me, other} << QStringList{other, other};
		QTest::newRow("only the line left") << QStringList{me} << QStringList{"line", ""};
	}
	void removingTheDefaultAfterTheSignInKeepsTheUsersOwn() {
		QFETCH(QStringList, own);
		QFETCH(QStringList, defaults);
		FakeChatServer chat(*mServer, *mAccount);
		startService();
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		mService->signIn(mAccount->email, mAccount->password, true);
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(mKeychain->hasItem(mItem), waitLimit(5000));
		QCOMPARE(defaultAccount(), "line");
		for (const QString &identity : own)
			addAccount(*mDriver, identity, identity == own.first());
		QCOMPARE(defaultAccount(), own.first());

		runInCoreThread([removed = own.first()] {
			const auto core = CoreModel::getInstance()->getCore();
			for (const auto &account : core->getAccountList())
				if (uri(account->getParams()->getIdentityAddress()) == removed) core->removeAccount(account);
		});
		QCOMPARE(defaultAccount(), defaults[0]);

		mService->signOut();
		syncCoreThread();
		QCOMPARE(readCore().accounts.size(), own.size() - 1);
		QCOMPARE(defaultAccount(), defaults[1]);
	}

	void signOutUndoesTheSession() {
		FakeChatServer chat(*mServer, *mAccount);
		startService();
		// Another SIP account of the user stays.
		runInCoreThread([] {
			const auto core = CoreModel::getInstance()->getCore();
			auto params = core->createAccountParams();
			params->setIdentityAddress(kestrova::Factory::get()->createAddress("sip:bob@elsewhere.example"));
			core->addAccount(core->createAccount(params));
			core->addAuthInfo(kestrova::Factory::get()->createAuthInfo("bob", "", "pw", "", "elsewhere.example",
			                                                           "elsewhere.example", ""));
		});
		// The live chat may publish a presence; its "available" stays under way.
		const QString presence = "/app/api/v2/mobile/livechat/presence";
		mServer->on("GET", "/app/api/v2/mobile/livechat/capabilities",
		            FakeReply::envelope(
		                QJsonObject{{"version", 2}, {"category", "livechat"}, {"operations", QJsonArray{"presence"}}}));
		mServer->on("GET", "/app/api/v2/mobile/livechat/sites",
		            FakeReply::envelope(QJsonObject{{"sites", QJsonArray{}}, {"preferences", QJsonArray{}}}));
		mServer->on("POST", presence, FakeReply::envelope(QJsonObject{}).hold());
		auto *liveChat = qobject_cast<Tovik7LiveChatService *>(mService->getLiveChat());
		liveChat->setApplicationState([] { return Qt::ApplicationActive; });
		liveChat->setActive(true);
		QSignalSpy authenticated(mService.get(), &Tovik7Service::authenticated);
		mService->signIn(mAccount->email, mAccount->password, true);
		QTRY_COMPARE_WITH_TIMEOUT(authenticated.size(), 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(mKeychain->hasItem(mItem), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(read("connected").toBool(), waitLimit(5000));
		QCOMPARE(readCore().accounts.size(), 2);

		// A pass held by the agent runner, the live chat's presence under way, a request under way.
		auto *assistant = qobject_cast<Tovik7Assistant *>(mService->getAssistant());
		assistant->setEnabled(true);
		assistant->requestPass([](bool) {});
		QTRY_VERIFY_WITH_TIMEOUT(assistant->passFresh(), waitLimit(5000));
		QVERIFY(!liveChat->getScopeKey().isEmpty());
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("POST", presence), 1, waitLimit(5000));
		mServer->hold("POST", FakeTovik7Account::apiPath("mobile/assistant/pass/end"));
		mServer->on("GET", FakeTovik7Account::apiPath("slow"), FakeReply::envelope(QJsonObject{}).hold());
		int late = 0;
		mService->api(
		    "slow", [&late](bool, const QJsonValue &) { ++late; }, true);
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("GET", FakeTovik7Account::apiPath("slow")), 1, waitLimit(5000));
		QFile session(Paths::getAppLocalDirPath() + "tovik7-session.dat");
		QVERIFY(session.open(QIODevice::WriteOnly));
		session.close();
		mService->setProperty("sessionNotice", "shown before");

		QSignalSpy changed(mService.get(), &Tovik7Service::changed);
		mService->signOut();
		QVERIFY(!changed.isEmpty());
		QVERIFY(!read("signedIn").toBool());
		QVERIFY(!read("busy").toBool());
		QVERIFY(!read("connected").toBool());
		QCOMPARE(read("callStatus").toString(), "Offline");
		QVERIFY(read("lineIdentity").toString().isEmpty());
		QVERIFY(read("activeNumber").toString().isEmpty());
		QVERIFY(read("sessionNotice").toString().isEmpty());
		QVERIFY(Tovik7ServiceTestAccess::session(*mService).isEmpty());
		QVERIFY(!flag());
		QVERIFY(!session.exists());
		QVERIFY(!assistant->passFresh());
		QVERIFY(liveChat->getScopeKey().isEmpty());
		const auto *supervisor = qobject_cast<OrvelleSupervisor *>(mService->getSupervisor());
		QVERIFY(supervisor->getBase().isEmpty() && supervisor->getIdentity().isEmpty() && !supervisor->isAvailable());

		// The final "away" and the pass's end reach the service; the other requests, the
		// "available" among them, were cut off.
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("POST", presence), 2, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("POST", FakeTovik7Account::apiPath("mobile/assistant/pass/end")), 1,
		                          waitLimit(5000));
		QCOMPARE(mServer->requests("POST", presence).first().json().value("status").toString(), "available");
		QCOMPARE(mServer->requests("POST", presence).last().json(),
		         QJsonObject({{"deviceId", mService->getDeviceId()}, {"status", "away"}}));
		const auto running = Tovik7ServiceTestAccess::replies(*mService);
		QCOMPARE(
		    std::count_if(running.cbegin(), running.cend(), [](QNetworkReply *reply) { return reply->isRunning(); }),
		    2);
		mServer->release();
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::replies(*mService).isEmpty(), waitLimit(5000));
		QCOMPARE(late, 0);

		// Only the line's account left the core, with its credentials.
		QVERIFY(Tovik7ServiceTestAccess::syncKeychain(*mService));
		QVERIFY(!mKeychain->hasItem(mItem));
		syncCoreThread();
		const CoreState core = readCore();
		QCOMPARE(core.accounts.size(), 1);
		QCOMPARE(core.accounts.first().identity, "sip:bob@elsewhere.example");
		QCOMPARE(core.credentials.size(), 1);
		QVERIFY(core.credentials.first().startsWith("bob "));
		QVERIFY(read("sessionNotice").toString().isEmpty());
	}

	void removalFailureNotices_data() {
		QTest::addColumn<bool>("flagFails");
		QTest::addColumn<bool>("signsInAgain");
		QTest::addColumn<QString>("notice");
		QTest::newRow("flag cleared") << false << false << ItemLeft;
		QTest::newRow("flag not cleared") << true << false << NotCleared;
		QTest::newRow("a new sign-in began") << false << true << "";
	}
	void removalFailureNotices() {
		QFETCH(bool, flagFails);
		QFETCH(bool, signsInAgain);
		startService();
		mKeychain->force(MemoryKeychain::Operation::Remove, mItem, -25293);
		QTemporaryDir settings;
		if (flagFails) {
			// A folder where the settings file belongs: no one can write it, root included.
			QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
			QVERIFY(QDir().mkpath(QSettings().fileName()));
		}
		const auto restore = qScopeGuard([] {
			QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
		});
		mKeychain->pause();
		mService->signOut();
		if (signsInAgain) Tovik7ServiceTestAccess::setRemember(*mService, true);
		mKeychain->resume();
		QVERIFY(Tovik7ServiceTestAccess::syncKeychain(*mService));
		QTEST(read("sessionNotice").toString(), "notice");
		QVERIFY(!read("signedIn").toBool());
	}
};

ORVELLE_TEST(Tovik7ServiceSessionTest)
#include "Tovik7ServiceSessionTest.moc"
