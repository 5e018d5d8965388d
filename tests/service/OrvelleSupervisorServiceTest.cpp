/*
 * Runs the supervisor as Tovik7Service binds it, against fakes that share one local server. init()
 * builds the fakes, an in-memory keychain and the service; signIn() logs in and sets the line
 * identity, after which the supervisor connects by itself. Some cases watch the supervisor through
 * sign-in, refusal and sign-out. The large table instead sends single requests through the
 * service's http() and pins down the fake's replies, because tests built on the fake prove little
 * if it accepts what the service refuses.
 */
#include "FakeAssistant.h"
#include "FakeTovik7Account.h"
#include "MemoryKeychain.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "service/OrvelleSupervisor.h"
#include "service/OrvelleSupervisorTransfer.h"

#include "WaitLimit.h"
#include <QJsonDocument>
#include <QtTest>

using namespace orvelle::test;

// The Assistant through the service: bound at sign-in, opened against the service's Assistant,
// its saved state in the keychain across a sign-out, its unread count from the service.
class OrvelleSupervisorServiceTest : public QObject {
	Q_OBJECT
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<FakeAssistant> mAssistant;
	std::unique_ptr<MemoryKeychain> mKeychain;
	std::unique_ptr<Tovik7Service> mService;

	OrvelleSupervisor *supervisor() const {
		return qobject_cast<OrvelleSupervisor *>(mService->getSupervisor());
	}
	// The two steps belong together: the login supplies the account, and the change of
	// lineIdentity sends the signal. Whatever a fake should answer differently during the opening
	// has to be set before this call.
	void signIn() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("lineIdentity", mAccount->sipIdentity); // emits changed: the Assistant follows
	}

private slots:
	// Qt Test calls this before each test function and each data row, so a refusal or upload set
	// up for one row is gone in the next. The account and the Assistant are built on the server
	// and so come after it, and the keychain is in place before a sign-in can read or save state.
	void init() {
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mAssistant = std::make_unique<FakeAssistant>(*mServer, *mAccount);
		mKeychain = std::make_unique<MemoryKeychain>();
		mService = std::make_unique<Tovik7Service>();
		Tovik7ServiceTestAccess::setKeychain(*mService, mKeychain->backend());
	}
	// Takes things down in the reverse order of init(): the service goes first, while the keychain
	// and the server it talks to still exist.
	void cleanup() {
		mService.reset();
		mKeychain.reset();
		mAssistant.reset();
		mAccount.reset();
		mServer.reset();
	}

	void signInOpens() {
		const QString conversation = "0f8fad5b-d9cb-469f-a165-70867728950e";
		// One conversation with two unread messages: getUnread() counts conversations and gives 1,
		// while getUnreadConversations() maps the conversation to its 2 messages.
		mAssistant->unread = {
		    {conversation, {"1b4e28ba-2fa1-41d2-883f-0016d3cca427", "6ec0bd7f-11c0-43da-975e-2a8ad9ebae0b"}}};
		signIn();
		// Availability follows from the sign-in at once, but loading needs replies from the fake
		// and has to be waited for.
		QVERIFY(supervisor()->isAvailable());
		QTRY_VERIFY2_WITH_TIMEOUT(supervisor()->isLoaded(), qPrintable(supervisor()->getError()), waitLimit(5000));
		QVERIFY(supervisor()->isAuthorized());
		QCOMPARE(supervisor()->getError(), "");
		QTRY_COMPARE_WITH_TIMEOUT(supervisor()->getUnread(), 1, waitLimit(5000));
		QCOMPARE(supervisor()->getUnreadConversations(), (QVariantMap{{conversation, 2}}));
		// Compares the whole list, so opening may ask for the status once and send no other
		// notification request up to here.
		QCOMPARE(mAssistant->notificationBodies(), (QList<QJsonObject>{QJsonObject{{"action", "status"}}}));

		// The next status follows the service: the conversation was read elsewhere.
		mAssistant->unread = {};
		++mAssistant->revision;
		supervisor()->notificationRequest({{"action", "status"}});
		QTRY_COMPARE_WITH_TIMEOUT(supervisor()->getUnread(), 0, waitLimit(5000));
		QVERIFY(supervisor()->getUnreadConversations().isEmpty());

		// The service's work phase of the open conversation.
		mAssistant->phase = "thinking";
		// This case opens no conversation through the supervisor, so both properties are set by
		// hand before the work status is asked for.
		supervisor()->setProperty("conversationReady", true);
		supervisor()->transfer()->setProperty("replyStatus", true);
		supervisor()->refreshWorkStatus();
		QTRY_COMPARE_WITH_TIMEOUT(supervisor()->getWorkPhase(), "thinking", waitLimit(5000));
	}

	// "setup" names a state the test body prepares, empty for none, and "path" is relative to the
	// Assistant's root. The verb is written as QByteArray("GET") because Qt Test stores a bare
	// literal as QString, which does not fit a QByteArray column and aborts the run.
	void fakeAnswersAsTheService_data() {
		QTest::addColumn<QString>("setup");
		QTest::addColumn<QByteArray>("verb");
		QTest::addColumn<QString>("path");
		QTest::addColumn<QJsonObject>("body");
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("error");
		const QString conversation = "0f8fad5b-d9cb-469f-a165-70867728950e";
		const QString action = "8c2f1e0a-6a4b-4c1d-9e2f-3a4b5c6d7e8f";
		QTest::newRow("identity") << "" << QByteArray("GET") << "identity" << QJsonObject() << 200 << "";
		// A known path with the wrong method gives 405, an unknown path 400. The rows below check
		// both under actions/ too, where an id is part of the path.
		QTest::newRow("identity by POST")
		    << "" << QByteArray("POST") << "identity" << QJsonObject() << 405 << "method_not_allowed";
		QTest::newRow("history by GET") << "" << QByteArray("GET") << "history" << QJsonObject() << 405
		                                << "method_not_allowed";
		QTest::newRow("misspelt path") << "" << QByteArray("POST") << "histroy" << QJsonObject{{"action", "list"}}
		                               << 400 << "unknown_route";
		QTest::newRow("decision by GET") << "" << QByteArray("GET") << "actions/" + action + "/decision"
		                                 << QJsonObject() << 405 << "method_not_allowed";
		QTest::newRow("under a decision") << "" << QByteArray("POST") << "actions/" + action + "/decision/again"
		                                  << QJsonObject() << 400 << "unknown_route";
		QTest::newRow("chat without a message")
		    << "" << QByteArray("POST") << "chat"
		    << QJsonObject{{"conversationId", conversation}, {"requestId", action}} << 400 << "invalid_request";
		QTest::newRow("read without a page")
		    << "" << QByteArray("POST") << "history"
		    << QJsonObject{{"action", "read"}, {"conversationId", conversation}} << 400 << "invalid_request";
		QTest::newRow("unknown notification") << "" << QByteArray("POST") << "notifications"
		                                      << QJsonObject{{"action", "mark"}} << 400 << "unknown_action";
		QTest::newRow("read marks without ids")
		    << "" << QByteArray("POST") << "notifications"
		    << QJsonObject{{"action", "read"}, {"conversationId", conversation}} << 400 << "invalid_request";
		// The body is well formed, so this is a conflict with the current revision and gives 409,
		// not 400.
		QTest::newRow("settings of an older revision")
		    << "" << QByteArray("POST") << "notifications"
		    << QJsonObject{{"action", "settings"}, {"enabled", false}, {"revision", "0"}} << 409 << "revision_conflict";

		// Refusals in the Assistant's own shape, whoever refuses.
		QTest::newRow("identity refused")
		    << "identity refused" << QByteArray("GET") << "identity" << QJsonObject() << 403 << "refused";
		QTest::newRow("voice ticket refused")
		    << "voice refused" << QByteArray("POST") << "voice/ticket"
		    << QJsonObject{{"conversationId", conversation}, {"requestId", action}} << 503 << "refused";
		QTest::newRow("identity with a stale token")
		    << "stale token" << QByteArray("GET") << "identity" << QJsonObject() << 401 << "unauthorized";
		QTest::newRow("decision with a stale token")
		    << "stale token" << QByteArray("POST") << "actions/" + action + "/decision" << QJsonObject() << 401
		    << "unauthorized";
		// The token is checked before the path: the same misspelt path gives 400 unknown_route
		// with a good token, but 401 here.
		QTest::newRow("misspelt path with a stale token")
		    << "stale token" << QByteArray("POST") << "histroy" << QJsonObject() << 401 << "unauthorized";

		// A misspelt action is no upload the service does not know: "abort" reads that 404 as removed.
		QTest::newRow("misspelt transfer action of an unknown upload")
		    << "" << QByteArray("POST") << "transport"
		    << QJsonObject{{"action", "abrot"}, {"conversationId", conversation}, {"id", action}} << 400
		    << "unknown_action";

		// "start" takes only a file the service accepts, described whole.
		const auto start = [&conversation, &action](const std::function<void(QJsonObject &)> &change) {
			// A valid request that the rows below alter. Its size is one byte over 8 MiB
			// (8388608), which makes a file of two parts, so partMD5 needs two digests.
			QJsonObject body{{"action", "start"},
			                 {"conversationId", conversation},
			                 {"id", action},
			                 {"name", "report.pdf"},
			                 {"mime", "application/pdf"},
			                 {"size", 8388609},
			                 {"sha256", QString(64, 'a')},
			                 {"partMD5", QJsonArray{"1B2M2Y8AsgTpgAmY7PhCfg==", "1B2M2Y8AsgTpgAmY7PhCfg=="}}};
			// Calling an empty std::function throws, so start({}) depends on this check to get the
			// unchanged body.
			if (change) change(body);
			return body;
		};
		QTest::newRow("start") << "" << QByteArray("POST") << "transport" << start({}) << 200 << "";
		// Each entry breaks one rule and expects 400 invalid_request. A size must be a whole JSON
		// number above 0, so 8388608.5 and the text "8388609" are both refused.
		const QList<QPair<const char *, std::function<void(QJsonObject &)>>> starts{
		    {"start of a type the service does not take",
		     [](QJsonObject &b) {
			     // Name and type change together so that they still agree and the type itself is
			     // refused; the next entry changes the type alone and fails on the mismatch.
			     b.insert("name", "clip.gif");
			     b.insert("mime", "image/gif");
		     }},
		    {"start with another type than the name's", [](QJsonObject &b) { b.insert("mime", "text/plain"); }},
		    {"start of a name with a folder", [](QJsonObject &b) { b.insert("name", "../report.pdf"); }},
		    {"start without a name", [](QJsonObject &b) { b.remove("name"); }},
		    {"start of an empty file", [](QJsonObject &b) { b.insert("size", 0); }},
		    {"start of a size in fractions", [](QJsonObject &b) { b.insert("size", 8388608.5); }},
		    {"start of a size as text", [](QJsonObject &b) { b.insert("size", "8388609"); }},
		    {"start over the size limit", [](QJsonObject &b) { b.insert("size", 500000001); }},
		    {"start with an upper-case sha256", [](QJsonObject &b) { b.insert("sha256", QString(64, 'A')); }},
		    {"start without a sha256", [](QJsonObject &b) { b.remove("sha256"); }},
		    {"start with a part digest missing",
		     [](QJsonObject &b) { b.insert("partMD5", QJsonArray{"1B2M2Y8AsgTpgAmY7PhCfg=="}); }},
		    {"start with a malformed part digest",
		     [](QJsonObject &b) {
			     b.insert("partMD5", QJsonArray{"1B2M2Y8AsgTpgAmY7PhCfg==", "digest"});
		     }},
		    {"start without an upload id", [](QJsonObject &b) { b.insert("id", "upload"); }}};
		for (const auto &[name, change] : starts)
			QTest::newRow(name) << "" << QByteArray("POST") << "transport" << start(change) << 400 << "invalid_request";
		// The body is valid by itself; only the upload already started under the same id, with
		// another sha256, makes it a conflict.
		QTest::newRow("start of another file under a started upload")
		    << "upload started" << QByteArray("POST") << "transport"
		    << start([](QJsonObject &b) { b.insert("sha256", QString(64, 'b')); }) << 409 << "upload_conflict";
		// The started upload has two parts, so part 3 does not exist. In the row below part 1 does
		// exist, and only the aborted state refuses it, with 409 instead of 400.
		QTest::newRow("tickets of a part beyond the file") << "upload started" << QByteArray("POST") << "transport"
		                                                   << QJsonObject{{"action", "parts"},
		                                                                  {"conversationId", conversation},
		                                                                  {"id", action},
		                                                                  {"parts", QJsonArray{3}}}
		                                                   << 400 << "invalid_request";
		QTest::newRow("tickets of an upload aborted") << "upload aborted" << QByteArray("POST") << "transport"
		                                              << QJsonObject{{"action", "parts"},
		                                                             {"conversationId", conversation},
		                                                             {"id", action},
		                                                             {"parts", QJsonArray{1}}}
		                                              << 409 << "upload_closed";

		// A cursor the service did not hand out pages nothing.
		QTest::newRow("list before a cursor not handed out")
		    << "" << QByteArray("POST") << "history"
		    << QJsonObject{{"action", "list"}, {"query", ""}, {"channel", "all"}, {"before", "p1"}} << 400
		    << "invalid_cursor";
		// The setup stores this conversation, so it is the cursor that gets refused and not an
		// unknown conversation.
		QTest::newRow("read before a cursor not handed out")
		    << "conversation" << QByteArray("POST") << "history"
		    << QJsonObject{{"action", "read"}, {"conversationId", conversation}, {"before", "m1"}} << 400
		    << "invalid_cursor";
	}
	// The fake Assistant answers a wrong path, method or body as the service does: with an error
	// in the Assistant's shape, never a success that proves nothing.
	void fakeAnswersAsTheService() {
		QFETCH(QString, setup);
		QFETCH(QByteArray, verb);
		QFETCH(QString, path);
		QFETCH(QJsonObject, body);
		const QString conversation = "0f8fad5b-d9cb-469f-a165-70867728950e";
		if (setup == u"identity refused") mAssistant->identityStatus = 403;
		if (setup == u"voice refused") mAssistant->voiceTicketStatus = 503;
		// Serves both upload setups. The id and the description must repeat those of the data
		// function: under another id the rows would meet an unknown upload, and with the same
		// sha256 as the changed "start" there would be no conflict.
		if (setup.startsWith(u"upload "))
			mAssistant->uploads.insert(
			    "8c2f1e0a-6a4b-4c1d-9e2f-3a4b5c6d7e8f",
			    {conversation,
			     QJsonObject{{"name", "report.pdf"},
			                 {"mime", "application/pdf"},
			                 {"size", 8388609},
			                 {"sha256", QString(64, 'a')},
			                 {"partMD5", QJsonArray{"1B2M2Y8AsgTpgAmY7PhCfg==", "1B2M2Y8AsgTpgAmY7PhCfg=="}}}});
		// begin() is valid here because "upload aborted" also matches the prefix above, which has
		// just inserted the upload.
		if (setup == u"upload aborted") mAssistant->uploads.begin()->state = "aborted";
		if (setup == u"conversation")
			mAssistant->messages.insert(conversation, QJsonArray{QJsonObject{{"id", conversation}, {"role", "user"}}});
		signIn();
		// The sign-in sets off the supervisor's own requests as well; this outcome records only
		// the one sent below.
		HttpOutcome outcome;
		const QString token = setup == u"stale token" ? QStringLiteral("expired-token") : mAccount->accessToken();
		mService->http(QUrl(FakeTovik7Account::apiBase() + "/assistant/" + path), body, verb == "POST", token,
		               outcome.recorder(), verb, 20000);
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(5000));
		QTEST(outcome.status, "status");
		const QJsonObject reply = QJsonDocument::fromJson(outcome.body).object();
		// Success must go with status 200 and with no other. A reply without an error key reads as
		// an empty string, which is what the 200 rows expect.
		QCOMPARE(reply.value("success").toBool(), outcome.status == 200);
		QTEST(reply.value("error").toString(), "error");
	}

	void anotherUserIsRefused() {
		// Set before signIn(), because the opening checks who the user is. The login itself still
		// works; only the Assistant turns the user away.
		mAssistant->userId = 43;
		signIn();
		QTRY_COMPARE_WITH_TIMEOUT(supervisor()->getError(), "Assistant is available only to the client account owner.",
		                          waitLimit(5000));
		QVERIFY(!supervisor()->isAuthorized());
	}

	// The saved state outlives the sign-out: a draft typed just before it is there again.
	void savedStateSurvivesSignOut() {
		signIn();
		QTRY_VERIFY_WITH_TIMEOUT(supervisor()->isLoaded(), waitLimit(5000));
		// signOut() follows without a return to the event loop, so a draft left to a later timer
		// or event would be lost. It has to be saved by the time the sign-out is done.
		supervisor()->setDraft("keep me");
		mService->signOut();
		QVERIFY(!supervisor()->isAvailable());
		// The draft leaves memory at once, so the text seen after the next sign-in can only come
		// from the keychain, which init() creates once for the whole case.
		QCOMPARE(supervisor()->getDraft(), "");
		signIn();
		QTRY_VERIFY_WITH_TIMEOUT(supervisor()->isLoaded(), waitLimit(5000));
		QCOMPARE(supervisor()->getDraft(), "keep me");
	}
};

ORVELLE_TEST(OrvelleSupervisorServiceTest)
#include "OrvelleSupervisorServiceTest.moc"
