/*
 * Runs a real Tovik7Service against a fake server, account and keychain, and checks what it hands
 * to its supervisor, live chat, social and assistant objects. Most tests sign in first, which puts
 * a login document into the session and sets the line, then call a closure the service supplied
 * and compare the callback's answer with the requests the fake server recorded. The fakes are
 * rebuilt around every test function and data row, so tests share no session. Refusals decided
 * locally are compared straight after the call, while answers from the server are waited for with
 * a scaled time limit.
 */
#include "FakeTovik7Account.h"
#include "MemoryKeychain.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "service/OrvelleSupervisor.h"
#include "service/OrvelleSupervisorProtocol.h"
#include "service/Tovik7Assistant.h"
#include "service/Tovik7LiveChatService.h"
#include "service/Tovik7SocialService.h"
#include "tool/Paths.h"

#include "WaitLimit.h"
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
// The id after "actions/" has 36 characters in mixed case, so the accepted rows show that capitals
// are allowed there, although "Chat" is refused as a path.
const QString Action = "actions/0F8FAD5B-d9cb-469f-a165-70867728950e";

// What a closure's callback received.
struct Answer {
	// Counts up on each callback, so a test can tell an answer given during the call from one
	// still awaited.
	int calls = 0;
	// No reply carries -1, so a wait on the status cannot be satisfied before the callback has
	// run.
	int status = -1;
	QJsonObject data;
	// Filled only by the voice ticket's callback, which has a third argument; recorder() leaves it
	// empty.
	QString token;
};
} // namespace

// What the sub-services get of the session: contexts, request closures with their checks and
// waits, the voice ticket, the agent runner's pass and the line's number.
class Tovik7ServiceContextTest : public QObject {
	Q_OBJECT
	std::unique_ptr<FakeTovik7Server> mServer;
	// Built on the server by reference, so the server has to exist first and go last.
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<MemoryKeychain> mKeychain;
	std::unique_ptr<Tovik7Service> mService;

	// The getter returns a more general type. The cast gives null if the object is of another
	// class, and callers use the result unchecked.
	OrvelleSupervisor *supervisor() const {
		return qobject_cast<OrvelleSupervisor *>(mService->getSupervisor());
	}
	Tovik7LiveChatService *liveChat() const {
		return qobject_cast<Tovik7LiveChatService *>(mService->getLiveChat());
	}
	Tovik7SocialService *social() const {
		return qobject_cast<Tovik7SocialService *>(mService->getSocial());
	}
	// Signed in with the login document (changed as given) and its line.
	void signIn(const std::function<void(QJsonObject &)> &change = {}) {
		QJsonObject document = mAccount->loginDocument();
		// An empty function tests false, so a plain signIn() uses the login document as it stands.
		if (change) change(document);
		Tovik7ServiceTestAccess::signIn(*mService, document);
		mService->setProperty("lineIdentity", mAccount->sipIdentity); // emits changed: contexts follow
	}
	// The closure holds a reference to the Answer, not a copy. Each call overwrites status and
	// data but adds to calls.
	std::function<void(int, const QJsonObject &)> recorder(Answer &answer) {
		return [&answer](int status, const QJsonObject &data) {
			++answer.calls;
			answer.status = status;
			answer.data = data;
		};
	}
	// What reached the server, without what a sign-in starts on its own: the live chat's
	// discovery, the social inbox's unread count and the Assistant chat's opening.
	QList<FakeRequest> sent() const {
		// The filter works on a local list, so the server's own record stays complete for later
		// counts.
		QList<FakeRequest> requests = mServer->requests();
		requests.removeIf([](const FakeRequest &request) {
			return request.path == QLatin1String("/app/api/v2/mobile/livechat/capabilities") ||
			       request.path.startsWith(QLatin1String("/app/ad-manager/api/social-posting/")) ||
			       request.path.startsWith(FakeTovik7Account::apiPath("assistant/"));
		});
		return requests;
	}
	// The request under way whose URL path ends with path.
	QNetworkReply *running(const QString &path) const {
		// Finished replies are skipped, and null means nothing matching is in flight. Callers pass
		// a leading slash so that only a whole last segment matches: "/chat" does not match a path
		// ending in "livechat".
		for (QNetworkReply *reply : Tovik7ServiceTestAccess::replies(*mService))
			if (reply->isRunning() && reply->url().path().endsWith(path)) return reply;
		return nullptr;
	}

private slots:
	void init() {
		// Qt Test calls this before each test function and again for each data row. The account
		// needs the server, and the service gets the in-memory keychain before any test signs in.
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mKeychain = std::make_unique<MemoryKeychain>();
		mService = std::make_unique<Tovik7Service>();
		Tovik7ServiceTestAccess::setKeychain(*mService, mKeychain->backend());
	}
	void cleanup() {
		// The reverse of init(): the service goes first, while the keychain backend and the server
		// it talks to still exist.
		mService.reset();
		mKeychain.reset();
		mAccount.reset();
		mServer.reset();
	}

	void protocol_data() {
		QTest::addColumn<QJsonValue>("value");
		QTest::addColumn<QString>("actor");
		QTest::newRow("number") << QJsonValue(42) << "42";
		QTest::newRow("text") << QJsonValue("42") << "42";
		// This is 2^53 - 1, the top of the range in which a double holds every integer exactly.
		// JSON numbers are doubles here, so a larger id could silently become another one.
		QTest::newRow("largest") << QJsonValue(9007199254740991.0) << "9007199254740991";
		// Given as text, where no precision would be lost, so the limit holds for both spellings
		// of an id.
		QTest::newRow("too large") << QJsonValue("9007199254740992") << "";
		QTest::newRow("zero") << QJsonValue(0) << "";
		QTest::newRow("fraction") << QJsonValue(4.5) << "";
		QTest::newRow("leading zero") << QJsonValue("042") << "";
		QTest::newRow("blank") << QJsonValue(" 42") << "";
		// An empty expected actor means the value is refused as a user id; a default QJsonValue is
		// null.
		QTest::newRow("null") << QJsonValue() << "";
	}
	void protocol() {
		QFETCH(QJsonValue, value);
		QTEST(OrvelleSupervisorProtocol::actor(value), "actor");
		const QJsonObject crm{{"user_id", value}};
		QFETCH(QString, actor);
		// A client needs both a valid actor and the client role. The role " Client " also shows
		// that surrounding blanks and capitals do not matter, and that the user's role counts when
		// "crm" has none.
		QCOMPARE(OrvelleSupervisorProtocol::client({{"crm", crm}, {"user", QJsonObject{{"role", " Client "}}}}),
		         !actor.isEmpty());
		// "crm" → "role" first; a null one gives way to the user's.
		QVERIFY(!OrvelleSupervisorProtocol::client(
		    {{"crm", QJsonObject{{"user_id", 7}, {"role", "agent"}}}, {"user", QJsonObject{{"role", "client"}}}}));
		// With the role in "crm" null and no role in "user", the user's "category" decides.
		QVERIFY(OrvelleSupervisorProtocol::client({{"crm", QJsonObject{{"user_id", 7}, {"role", QJsonValue()}}},
		                                           {"user", QJsonObject{{"category", "client"}}}}));
	}

	void assistantPaths_data() {
		QTest::addColumn<QString>("path");
		QTest::addColumn<bool>("allowed");
		for (const char *path :
		     {"identity", "supervisor", "history", "chat", "voice/ticket", "reports", "transport", "notifications"})
			QTest::newRow(path) << path << true;
		QTest::newRow("action") << Action << true;
		QTest::newRow("action decision") << Action + "/decision" << true;
		QTest::newRow("capital letter") << "Chat" << false;
		QTest::newRow("already prefixed") << "assistant/chat" << false;
		QTest::newRow("segment after decision") << Action + "/decision/x" << false;
		// Dropping the last character leaves 35 of the 36, so only the length is wrong.
		QTest::newRow("35 characters") << Action.chopped(1) << false;
		// The "g" brings the length back to 36, so this row fails on the alphabet alone.
		QTest::newRow("not hexadecimal") << Action.chopped(1) + "g" << false;
		QTest::newRow("empty") << "" << false;
	}
	void assistantPaths() {
		QFETCH(QString, path);
		QFETCH(bool, allowed);
		signIn();
		QVERIFY(supervisor()->isAvailable());
		// The identity is the user id as text, in the form OrvelleSupervisorProtocol::actor()
		// gives it.
		QCOMPARE(supervisor()->getIdentity(), "42");
		// The test's own route on every path under "assistant/": it tells which path was asked.
		mServer->on("POST", FakeTovik7Account::apiPath("assistant/*"),
		            mAccount->authorized([](const FakeRequest &request) {
			            return FakeReply::envelope(QJsonObject{{"path", request.path}});
		            }));
		Answer answer;
		// The third argument chooses POST; assistantReplies() passes false. The path is given
		// without its "assistant/" prefix, which the requester adds.
		supervisor()->getRequester()(path, {{"q", 1}}, true, recorder(answer));
		if (!allowed) {
			QCOMPARE(answer.calls, 1); // at once
			QCOMPARE(answer.status, 400);
			QVERIFY(answer.data.isEmpty());
			// (The Assistant's own opening asks with GET.)
			QVERIFY(std::none_of(mServer->requests().begin(), mServer->requests().end(),
			                     [](const FakeRequest &request) { return request.method == "POST"; }));
			return;
		}
		QTRY_COMPARE_WITH_TIMEOUT(answer.calls, 1, waitLimit(5000));
		QCOMPARE(answer.status, 200);
		// The route echoes the path it was asked on, so this compares the URL as the server saw
		// it. For "chat" that is the API path of "assistant/chat".
		QCOMPARE(answer.data.value("path").toString(), FakeTovik7Account::apiPath("assistant/" + path));
		const QList<FakeRequest> posted = mServer->requests("POST", FakeTovik7Account::apiPath("assistant/" + path));
		QCOMPARE(posted.size(), 1);
		QCOMPARE(posted.first().bearer(), mAccount->accessToken());
	}

	void assistantReplies_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QJsonObject>("reply");
		QTest::addColumn<int>("reported");
		QTest::addColumn<QJsonObject>("data");
		// A 200 whose body does not confirm success is reported as 502, and its data is withheld:
		// {"a": 1} does not reach the callback.
		QTest::newRow("2xx without success")
		    << 200 << QJsonObject{{"data", QJsonObject{{"a", 1}}}} << 502 << QJsonObject{};
		// A text in "error" wins over "code", so "busy" is passed on and "other" is dropped.
		QTest::newRow("error text") << 409 << QJsonObject{{"error", "busy"}, {"code", "other"}} << 409
		                            << QJsonObject{{"error", "busy"}};
		// Here "error" is an object, so the outer "code" supplies the text. It is merged into the
		// reply's data: {"f": 1} becomes {"f": 1, "error": "invalid"}.
		QTest::newRow("code text") << 422
		                           << QJsonObject{{"error", QJsonObject{{"code", "x"}}},
		                                          {"code", "invalid"},
		                                          {"data", QJsonObject{{"f", 1}}}}
		                           << 422 << QJsonObject{{"f", 1}, {"error", "invalid"}};
		// With no text to report, the status stands alone and the data stays empty.
		QTest::newRow("neither") << 500 << QJsonObject{} << 500 << QJsonObject{};
	}
	void assistantReplies() {
		QFETCH(int, status);
		QFETCH(QJsonObject, reply);
		signIn();
		// The route takes any method, and its reply is sent without a bearer check, so status and
		// body arrive exactly as the row gives them.
		mServer->on("*", FakeTovik7Account::apiPath("assistant/history"), FakeReply::json(status, reply));
		Answer answer;
		supervisor()->getRequester()("history", {}, false, recorder(answer));
		QTRY_COMPARE_WITH_TIMEOUT(answer.calls, 1, waitLimit(5000));
		QTEST(answer.status, "reported");
		QTEST(answer.data, "data");
	}

	void waits_data() {
		QTest::addColumn<QString>("kind");
		QTest::addColumn<QString>("operation");
		QTest::addColumn<int>("timeout");
		// Timeouts are in milliseconds: 120000 gives a chat two minutes, against 30 seconds for
		// other assistant calls such as the history.
		QTest::newRow("assistant chat") << "assistant"
		                                << "chat" << 120000;
		QTest::newRow("assistant history") << "assistant"
		                                   << "history" << 30000;
		QTest::newRow("live chat send") << "live"
		                                << "send" << 40000;
		QTest::newRow("live chat other") << "live"
		                                 << "conversations" << 20000;
		QTest::newRow("social media-complete") << "social"
		                                       << "media-complete" << 90000;
		QTest::newRow("social other") << "social"
		                              << "posts" << 20000;
	}
	void waits() {
		QFETCH(QString, kind);
		QFETCH(QString, operation);
		signIn();
		// Held replies keep each request in flight, so running() can find it and the limit can be
		// read without waiting for it to pass.
		mServer->on("*", "/*", FakeReply::envelope(QJsonObject{}).hold());
		Answer answer;
		if (kind == "assistant")
			supervisor()->getRequester()(operation, {}, false, recorder(answer));
		else if (kind == "live")
			liveChat()->getTransport()(operation, {}, {}, false, recorder(answer));
		else
			social()->getTransport()(operation, {}, {}, false, recorder(answer));
		QNetworkReply *reply = running('/' + operation);
		QVERIFY(reply);
		// The reply keeps the request it was started with, including the transfer timeout set on
		// it.
		QTEST(reply->request().transferTimeout(), "timeout");
	}

	void webTransports_data() {
		QTest::addColumn<QString>("kind");
		QTest::addColumn<QString>("webBase");
		QTest::addColumn<QString>("url");
		const QString live = "/app/api/v2/mobile/livechat/messages?page=2";
		const QString posts = "/app/ad-manager/api/social-posting/messages?page=2";
		QTest::newRow("live chat: the base's path replaced") << "live"
		                                                     << "https://app.tovik7.example/some/path?x=1"
		                                                     << "https://app.tovik7.example" + live;
		QTest::newRow("live chat: second web host") << "live"
		                                            << "https://crm.tovik7.example"
		                                            << "https://crm.tovik7.example" + live;
		QTest::newRow("live chat: no web base, the API's host") << "live"
		                                                        << ""
		                                                        << "https://app.tovik7.example" + live;
		// An empty expected URL stands for a refusal: the live chat does not send to this host,
		// while the social transport below accepts it.
		QTest::newRow("live chat: another host") << "live"
		                                         << "https://other.tovik7.example"
		                                         << "";
		QTest::newRow("social: any host of the service") << "social"
		                                                 << "https://other.tovik7.example/x"
		                                                 << "https://other.tovik7.example" + posts;
		QTest::newRow("social: no web base") << "social"
		                                     << ""
		                                     << "https://app.tovik7.example" + posts;
	}
	void webTransports() {
		QFETCH(QString, kind);
		QFETCH(QString, webBase);
		QFETCH(QString, url);
		signIn([&](QJsonObject &document) {
			QJsonObject crm = document.value("crm").toObject();
			crm.insert("base_url", webBase);
			// toObject() returned a copy, so the changed "crm" has to be put back into the
			// document.
			document.insert("crm", crm);
		});
		// A status of 201 with "success" false would be altered by a transport that interpreted
		// the envelope, so passing both through unchanged is visible.
		mServer->on("*", "/app/*", FakeReply::json(201, QJsonObject{{"success", false}, {"n", 1}}));
		Answer answer;
		const Tovik7Transport &transport = kind == "live" ? liveChat()->getTransport() : social()->getTransport();
		transport("messages", QUrlQuery("page=2"), {{"text", "hi"}}, true, recorder(answer));
		if (url.isEmpty()) {
			QCOMPARE(answer.calls, 1); // at once
			QCOMPARE(answer.status, 403);
			// Uses sent() rather than the full record, because signing in starts requests of its
			// own that say nothing about this refusal.
			QVERIFY(sent().isEmpty());
			return;
		}
		QTRY_COMPARE_WITH_TIMEOUT(answer.calls, 1, waitLimit(5000));
		QCOMPARE(answer.status, 201);
		// The envelope is the sub-service's to judge.
		QCOMPARE(answer.data, QJsonObject({{"success", false}, {"n", 1}}));
		// The one request of the test, among those the sign-in started.
		QList<FakeRequest> requests = mServer->requests();
		requests.removeIf([](const FakeRequest &request) { return !request.path.endsWith("/messages"); });
		QCOMPARE(requests.size(), 1);
		const FakeRequest request = requests.first();
		// The test supplies the scheme itself; host, path and query come from the recorded
		// request.
		QCOMPARE("https://" + request.host + request.path + '?' + request.query.toString(), url);
		QCOMPARE(request.json(), QJsonObject({{"text", "hi"}}));
		QCOMPARE(request.bearer(), mAccount->accessToken());
	}

	void socialContexts() {
		signIn();
		const QJsonObject session = Tovik7ServiceTestAccess::session(*mService);
		// The scope covers the CRM data, the line and the user, so a change in one of them gives
		// another key. QJsonObject writes its keys sorted, so the order used here does not affect
		// the hash.
		const QJsonObject scope{
		    {"crm", session.value("crm")}, {"identity", mAccount->sipIdentity}, {"user", session.value("user")}};
		const QString key =
		    QCryptographicHash::hash(QJsonDocument(scope).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256)
		        .toHex();
		// Both sub-services use the same key, the SHA-256 in hexadecimal, which is 64 characters
		// long.
		QCOMPARE(liveChat()->getScopeKey(), key);
		QCOMPARE(liveChat()->getBase(), QUrl("https://app.tovik7.example"));
		QCOMPARE(liveChat()->getDeviceId(), mService->getDeviceId());
		QCOMPARE(liveChat()->getFolder(), Paths::getAppLocalDirPath() + "livechat");
		QCOMPARE(social()->getScopeKey(), key);
		QCOMPARE(social()->getCacheFolder(), Paths::getAppLocalDirPath() + "social-media");

		// The same context again keeps the sub-services' state; another line starts them afresh.
		QSignalSpy liveReset(liveChat(), &Tovik7LiveChatService::changed);
		QSignalSpy socialReset(social(), &Tovik7SocialService::changed);
		// An unrelated property also announces a change, so the contexts are worked out again.
		// Being equal, they must not reset either sub-service.
		mService->setProperty("error", "something");
		// Neither count can be negative, so a sum of zero means that both spies heard nothing.
		QCOMPARE(liveReset.size() + socialReset.size(), 0);
		mService->setProperty("lineIdentity", "sip:other@sip.tovik7.example");
		QVERIFY(!liveReset.isEmpty());
		QVERIFY(liveChat()->getScopeKey() != key);
		QVERIFY(social()->getScopeKey() != key);
		QVERIFY(!socialReset.isEmpty());

		mService->signOut();
		// Signing out also takes away the transport: an empty function tests false, so no request
		// can be made through it.
		QVERIFY(liveChat()->getScopeKey().isEmpty() && !liveChat()->getTransport());
		QVERIFY(social()->getScopeKey().isEmpty() && !social()->getTransport());
		QVERIFY(!supervisor()->isAvailable());
	}

	// Regression: the social inbox's, the live chat's and the team chat's previews of a run that
	// was killed stayed on disk for good, no later run listing them. The next start removes them.
	void aStartRemovesTheCachesOfAKilledRun_data() {
		QTest::addColumn<QString>("left");
		QTest::addColumn<QString>("kept");
		// As long as a real scope key, a SHA-256 in hexadecimal, so the folder looks like one left
		// by an earlier session.
		const QString scope = QString(64, QChar('d'));
		const QString uuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
		// In each row the first file must go and the second must stay. The kept ones show that
		// cleaning is selective: saved images, preferences beside the media folder, and a file
		// without a uuid in the same preview folder.
		QTest::newRow("social inbox") << QString("social-media/%1/%2.png").arg(scope, uuid)
		                              << "social-media/Saved images/photo.png";
		QTest::newRow("live chat") << QString("livechat/%1/media/%2.pdf").arg(scope, uuid)
		                           << QString("livechat/%1/preferences.ini").arg(scope);
		QTest::newRow("team chat previews") << QString("attachment-previews/session-AbCdEf/%1-Photo.PNG").arg(uuid)
		                                    << "attachment-previews/session-AbCdEf/notes.txt";
	}
	void aStartRemovesTheCachesOfAKilledRun() {
		QFETCH(QString, left);
		QFETCH(QString, kept);
		// The service made by init() has to go before the files are planted, so that the new one
		// below finds them as leftovers.
		mService.reset();
		left.prepend(Paths::getAppLocalDirPath());
		kept.prepend(Paths::getAppLocalDirPath());
		for (const QString &path : {left, kept}) {
			QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
			QFile file(path);
			// Opening for writing is enough to create the file; its content plays no part.
			QVERIFY(file.open(QIODevice::WriteOnly));
		}
		mService = std::make_unique<Tovik7Service>();
		Tovik7ServiceTestAccess::setKeychain(*mService, mKeychain->backend());
		// Checked without waiting, so the removal has to be finished by the time the service is
		// built and has its keychain.
		QVERIFY(!QFile::exists(left));
		QVERIFY(QFile::exists(kept));
		// Removes what the row planted, so that nothing is left in the application's folder for
		// later tests.
		QVERIFY(QDir(QFileInfo(kept).absolutePath()).removeRecursively());
	}

	void profileFetch_data() {
		QTest::addColumn<QJsonValue>("sessionUser");
		QTest::addColumn<QJsonValue>("profileUser");
		QTest::addColumn<bool>("taken");
		// The ids match although one is a number and the other text, so they are compared as
		// actors and not as JSON values.
		QTest::newRow("same user") << QJsonValue(42) << QJsonValue("42") << true;
		QTest::newRow("no user yet") << QJsonValue() << QJsonValue(42) << true;
		QTest::newRow("another user") << QJsonValue(42) << QJsonValue(43) << false;
		QTest::newRow("no user in the profile") << QJsonValue(42) << QJsonValue() << false;
	}
	void profileFetch() {
		QFETCH(QJsonValue, sessionUser);
		QFETCH(QJsonValue, profileUser);
		QFETCH(bool, taken);
		// Sets the user the fake profile reports; the session's own user is put into the login
		// document below.
		mAccount->userId = profileUser;
		// With the session remembered, taking the profile leads to a keychain write that can be
		// counted further down.
		Tovik7ServiceTestAccess::setRemember(*mService, true);
		signIn([&](QJsonObject &document) {
			QJsonObject crm = document.value("crm").toObject();
			// With role and category gone from "crm" and the role gone from "user", nothing marks
			// the session as a client's, so it has to ask for the profile.
			crm.remove("role");
			crm.remove("category");
			crm.insert("user_id", sessionUser);
			document.insert("crm", crm);
			QJsonObject user = document.value("user").toObject();
			user.remove("role");
			document.insert("user", user);
		});
		QVERIFY(!supervisor()->isAvailable());
		const QString profile = FakeTovik7Account::apiPath("profile");
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("GET", profile), 1, waitLimit(5000));
		if (taken) {
			QTRY_VERIFY_WITH_TIMEOUT(supervisor()->isAvailable(), waitLimit(5000)); // the profile says "client"
			const QJsonObject crm = Tovik7ServiceTestAccess::session(*mService).value("crm").toObject();
			// The id is stored as text, even where the session or the profile had the number 42.
			QCOMPARE(crm.value("user_id"), QJsonValue("42"));
			QCOMPARE(crm.value("role"), QJsonValue("client"));
			QTRY_COMPARE_WITH_TIMEOUT(mKeychain->calls().filter("W:").size(), 1, waitLimit(5000)); // saved again
		}
		// Once per sign-in, whatever came of it.
		mService->setProperty("error", "again");
		// Neither a changed property nor a direct sync may fetch the profile again; the count
		// below stays at one even when the profile was refused.
		mService->syncSupervisorContext();
		QVERIFY(Tovik7ServiceTestAccess::syncKeychain(*mService));
		QCOMPARE(mServer->count("GET", profile), 1);
		if (!taken) {
			QVERIFY(!supervisor()->isAvailable());
			// A profile that names another user, or none, leaves the session's user id as it was.
			QCOMPARE(Tovik7ServiceTestAccess::session(*mService).value("crm").toObject().value("user_id"), sessionUser);
		}
	}

	void noProfileWhenTheSessionHasARole() {
		signIn();
		mService->syncSupervisorContext();
		QCOMPARE(mServer->count("GET", FakeTovik7Account::apiPath("profile")), 0);
	}

	void keychainClosures() {
		signIn();
		// Both closures are taken once and used for several calls, which are all issued before the
		// first answer is awaited.
		const auto reader = supervisor()->getKeychainReader();
		const auto writer = supervisor()->getKeychainWriter();
		QStringList heard;
		reader("assistant-v1-x",
		       [&](bool ok, const QByteArray &data) { heard << QString("read %1 '%2'").arg(ok).arg(data); });
		writer("assistant-v1-x", "state", [&](bool ok) { heard << QString("write %1").arg(ok); });
		reader("assistant-v1-x",
		       [&](bool ok, const QByteArray &data) { heard << QString("read %1 '%2'").arg(ok).arg(data); });
		// Writing empty data removes the entry. Doing it again, with nothing left to remove, still
		// reports success.
		writer("assistant-v1-x", {}, [&](bool ok) { heard << QString("remove %1").arg(ok); });
		writer("assistant-v1-x", {}, [&](bool ok) { heard << QString("remove %1").arg(ok); });
		// A forced failure must come back as false, unlike a missing entry, which reads as true
		// with empty data.
		mKeychain->force(MemoryKeychain::Operation::Read, "locked", -25293);
		reader("locked", [&](bool ok, const QByteArray &) { heard << QString("read %1").arg(ok); });
		QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 6, waitLimit(5000));
		// The answers come in the order of the calls: the second read already sees what the write
		// before it stored.
		QCOMPARE(heard, QStringList({"read 1 ''", "write 1", "read 1 'state'", "remove 1", "remove 1", "read 0"}));
	}

	void lineNumber() {
		signIn();
		const QString provisioning = FakeTovik7Account::apiPath("provisioning");
		// Holding the reply keeps the first refresh under way while the second is called, so the
		// second must not start a request.
		mServer->hold("GET", provisioning);
		mService->refreshLineNumber();
		mService->refreshLineNumber(); // one at a time
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		mServer->release();
		QTRY_COMPARE_WITH_TIMEOUT(mService->property("activeNumber").toString(), mAccount->activeNumber,
		                          waitLimit(5000));
		QCOMPARE(mServer->count("GET", provisioning), 1);

		// The CRM names another line now: no number for ours.
		mAccount->sipIdentity = "sip:someone@sip.tovik7.example";
		// The reply no longer matches the line set at sign-in, so the number shown so far is
		// cleared rather than kept.
		mService->refreshLineNumber();
		QTRY_VERIFY_WITH_TIMEOUT(mService->property("activeNumber").toString().isEmpty(), waitLimit(5000));
		mService->signOut();
		mService->refreshLineNumber();
		// No request is started once signed out, so there is nothing in flight to find.
		QVERIFY(!running("/provisioning"));
	}

	void voiceTicket() {
		// Fetches the provider anew on each call and records the token as well, which recorder()
		// has no argument for.
		const auto ask = [this](Answer &answer) {
			supervisor()->getVoiceTicketProvider()(
			    {{"conversationId", "c"}}, [&answer](int status, const QJsonObject &data, const QString &token) {
				    ++answer.calls;
				    answer.status = status;
				    answer.data = data;
				    answer.token = token;
			    });
		};
		Answer signedOut;
		ask(signedOut);
		QCOMPARE(signedOut.status, 403); // at once

		signIn();
		mServer->on("POST", FakeTovik7Account::apiPath("assistant/voice/ticket"),
		            mAccount->authorized([](const FakeRequest &) {
			            return FakeReply::envelope(QJsonObject{{"ticket", "t"}});
		            }));
		// An expired token is renewed once; the ticket comes with the bearer that got it.
		mAccount->expireAccessToken();
		Answer renewed;
		ask(renewed);
		QTRY_COMPARE_WITH_TIMEOUT(renewed.calls, 1, waitLimit(5000));
		QCOMPARE(renewed.status, 200);
		QCOMPARE(renewed.data, QJsonObject({{"ticket", "t"}}));
		// accessToken() is read after the renewal, so this is the new token and not the expired
		// one the first attempt carried.
		QCOMPARE(renewed.token, mAccount->accessToken());
		QCOMPARE(mAccount->refreshes(), 1);

		// Replaces the route with a 200 that has a ticket but no "success", which is reported as
		// 502 like other unconfirmed assistant replies.
		mServer->on("POST", FakeTovik7Account::apiPath("assistant/voice/ticket"),
		            FakeReply::json(200, QJsonObject{{"data", QJsonObject{{"ticket", "t"}}}}));
		Answer unconfirmed;
		ask(unconfirmed);
		QTRY_COMPARE_WITH_TIMEOUT(unconfirmed.status, 502, waitLimit(5000));

		// Edits the live session in place, so no change is announced and the provider has to look
		// at the session when asked. The role in "crm" comes first, so it must be removed before
		// the user's "agent" can decide.
		Tovik7ServiceTestAccess::session(*mService).insert("user", QJsonObject{{"role", "agent"}});
		QJsonObject crm = Tovik7ServiceTestAccess::session(*mService).value("crm").toObject();
		crm.remove("role");
		Tovik7ServiceTestAccess::session(*mService).insert("crm", crm);
		Answer notClient;
		ask(notClient);
		QCOMPARE(notClient.status, 403);
	}

	void agentPass() {
		auto *assistant = qobject_cast<Tovik7Assistant *>(mService->getAssistant());
		assistant->setEnabled(true);
		int answers = 0;
		// Starts as true, so the refusal while signed out shows as a change; the pass granted
		// later has to turn it back.
		bool fresh = true;
		const auto waiter = [&](bool ok) {
			++answers;
			fresh = ok;
		};
		assistant->requestPass(waiter); // signed out: nothing is asked, the answer comes at once
		QCOMPARE(answers, 1);
		QVERIFY(!fresh);
		signIn();
		const QString pass = FakeTovik7Account::apiPath("mobile/assistant/pass");
		assistant->requestPass(waiter);
		QTRY_VERIFY_WITH_TIMEOUT(assistant->passFresh(), waitLimit(5000));
		// The waiter has been told by the time the pass counts as fresh, so no further wait is
		// needed.
		QVERIFY(fresh);
		const FakeRequest request = mServer->requests("POST", pass).first();
		QCOMPARE(request.json(), QJsonObject({{"device", mService->getDeviceId()}, {"access", "all"}}));
		// The pass lies under "mobile/assistant/", which sent() does not filter out, so it must be
		// the only request beyond those a sign-in starts.
		QCOMPARE(sent().size(), 1);

		// Giving up a held pass also tells the server, with a POST to the pass path plus "/end"
		// that names only the device.
		assistant->forgetPass(true);
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("POST", pass + "/end"), 1, waitLimit(5000));
		QCOMPARE(mServer->requests("POST", pass + "/end").first().json(),
		         QJsonObject({{"device", mService->getDeviceId()}}));
		assistant->forgetPass(true); // no pass held: nothing to end
		assistant->requestPass(waiter);
		QTRY_VERIFY_WITH_TIMEOUT(assistant->passFresh(), waitLimit(5000));
		// Counted after another pass has made its round trip, which gives a second "/end" request
		// time to show up.
		QCOMPARE(mServer->count("POST", pass + "/end"), 1);
		assistant->setEnabled(false); // the stored switch goes back off for the classes after this one
	}
};

// Registers the class with the test runner. The moc include after it is needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
ORVELLE_TEST(Tovik7ServiceContextTest)
#include "Tovik7ServiceContextTest.moc"
