/*
 * Turns unfit callers away from the fake agent endpoint, follows a device's pass from issue to
 * end, and hands waiting messages out to two sessions. All requests go through send(); rpc() wraps
 * it as a JSON-RPC call, and tool() unpacks a tool's answer from that. A session id comes from
 * open() and has to be passed to the later calls. init() ties the fake to mWaiting and mAnswered
 * through two callbacks, so an accepted reply shows as a message leaving the first and a line
 * joining the second.
 */
#include "FakeAgentTools.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>
#include <memory>

using namespace orvelle::test;

// The service's side of the owner's own agent as the fake answers it: the pass a device holds,
// and the MCP endpoint with the assistant chat's tools, seen from a plain network manager.
class FakeAgentToolsTest : public QObject {
	Q_OBJECT

	struct Answer {
		// Stays 0 when no reply came in time, which matches none of the expected statuses.
		int status = 0;
		QJsonObject body;
		// Empty when the response carried no session header.
		QByteArray session;
	};

	// The account is built on the server and the tools on both, so init() creates them in this
	// order and cleanup() releases them in reverse.
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<FakeAgentTools> mTools;
	QNetworkAccessManager mNetwork;
	// The fake asks for this list through a callback, so a change made here counts from its next
	// question on.
	QList<FakeAgentTools::Message> mWaiting;
	QStringList mAnswered;

	// An empty bearer or session leaves its header out altogether, which is how the tests send a
	// request without one.
	Answer send(const QByteArray &method, const QString &url, const QByteArray &bearer, const QByteArray &body,
	            const QByteArray &session = {}) {
		QNetworkRequest request{QUrl(url)};
		request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
		if (!bearer.isEmpty()) request.setRawHeader("Authorization", "Bearer " + bearer);
		if (!session.isEmpty()) request.setRawHeader("Mcp-Session-Id", session);
		// Owned here, so the reply is freed on the timeout path too.
		std::unique_ptr<QNetworkReply> reply(mNetwork.sendCustomRequest(request, method, body));
		if (!QTest::qWaitFor([&] { return reply->isFinished(); }, waitLimit(10000))) return {};
		// A body that is not a JSON object becomes an empty one, so later lookups give 0 or an
		// empty string instead of failing.
		return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
		        QJsonDocument::fromJson(reply->readAll()).object(), reply->rawHeader("Mcp-Session-Id")};
	}
	// An empty bearer means the device's pass here. A request with no bearer at all has to go
	// through send(), as refusals() does.
	Answer rpc(const QString &method, const QJsonObject &params, const QByteArray &session,
	           const QByteArray &bearer = {}) {
		const QJsonObject message{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}};
		return send("POST", "https://mcp.tovik7.example/mcp", bearer.isEmpty() ? pass() : bearer,
		            QJsonDocument(message).toJson(QJsonDocument::Compact), session);
	}
	QByteArray pass() const {
		return mAccount->passToken.toUtf8();
	}
	// Returns an empty id when the endpoint refuses, so callers can test the result for emptiness.
	QByteArray open() {
		return rpc("initialize", {{"protocolVersion", "2025-03-26"}}, {}).session;
	}
	// A tool's answer: the JSON of its text, with "isError" when it was refused.
	QJsonObject tool(const QByteArray &session, const QString &name, const QJsonObject &arguments = {}) {
		// The answer is JSON inside JSON: result.content[0].text is a string that has to be parsed
		// again. If any level is missing, the outcome is an empty object.
		const QJsonObject result =
		    rpc("tools/call", {{"name", name}, {"arguments", arguments}}, session).body.value("result").toObject();
		QJsonObject answer = QJsonDocument::fromJson(
		                         result.value("content").toArray().at(0).toObject().value("text").toString().toUtf8())
		                         .object();
		// The flag sits beside the content, not inside the text, so it is copied over for the
		// callers.
		if (result.value("isError").toBool()) answer.insert("isError", true);
		return answer;
	}
	// Asks with the account's access token, not the pass: a pass is obtained by the signed-in
	// user.
	Answer issue(const QJsonObject &body, const QByteArray &method = "POST") {
		return send(method, FakeTovik7Account::apiBase() + "/mobile/assistant/pass", mAccount->accessToken().toUtf8(),
		            QJsonDocument(body).toJson(QJsonDocument::Compact));
	}

private slots:
	void init() {
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mTools = std::make_unique<FakeAgentTools>(*mServer, *mAccount);
		mTools->connectionToken = "connection-token";
		mWaiting = {{"m-1", "c-1", "Which invoices are overdue?"}, {"m-2", "c-2", "Book the team lunch"}};
		mAnswered.clear();
		mTools->waiting = [this] { return mWaiting; };
		mTools->answered = [this](const FakeAgentTools::Message &message, const QString &text) {
			// Matched by id, since the message handed in need not be the same object as the one in
			// the list.
			mWaiting.removeIf([&message](const FakeAgentTools::Message &m) { return m.id == message.id; });
			mAnswered << message.conversationId + ": " + text;
		};
		// Lets open() succeed in tests that never issue a pass; passFollowsItsDevice() clears it
		// to start without one.
		mAccount->passDevices.insert("device-1");
	}
	void cleanup() {
		mTools.reset();
		mAccount.reset();
		mServer.reset();
	}

	// What the endpoint refuses, and how: never a success.
	void refusals_data() {
		QTest::addColumn<QByteArray>("method");
		QTest::addColumn<QString>("host");
		QTest::addColumn<QByteArray>("bearer");
		QTest::addColumn<QByteArray>("body");
		// Whether a session is opened first and its id sent along.
		QTest::addColumn<bool>("session");
		QTest::addColumn<int>("status");
		QTest::addColumn<int>("code"); // the JSON-RPC error's, 0 for none
		// A well-formed request, so rows that use it are refused for their method, host, bearer or
		// session and not for their body.
		const QByteArray list = R"({"jsonrpc":"2.0","id":3,"method":"tools/list"})";
		QTest::newRow("another method") << QByteArray("GET") << "mcp.tovik7.example" << QByteArray("pass") << list
		                                << true << 405 << 0;
		QTest::newRow("another host") << QByteArray("POST") << "app.tovik7.example" << QByteArray("pass") << list
		                              << true << 404 << 0;
		QTest::newRow("no bearer") << QByteArray("POST") << "mcp.tovik7.example" << QByteArray() << list << true << 401
		                           << 0;
		QTest::newRow("another token") << QByteArray("POST") << "mcp.tovik7.example" << QByteArray("other") << list
		                               << true << 401 << 0;
		// A body that cannot be parsed fails at the HTTP level as well, with JSON-RPC's parse
		// error.
		QTest::newRow("not JSON") << QByteArray("POST") << "mcp.tovik7.example" << QByteArray("pass")
		                          << QByteArray("{oops") << true << 400 << -32700;
		// The bearer is accepted here, so the missing session alone causes the refusal.
		QTest::newRow("no session") << QByteArray("POST") << "mcp.tovik7.example" << QByteArray("connection") << list
		                            << false << 404 << -32001;
		// From here on the HTTP exchange succeeds with 200 and the refusal is only in the JSON-RPC
		// error: unknown method, then invalid parameters.
		QTest::newRow("unknown method") << QByteArray("POST") << "mcp.tovik7.example" << QByteArray("pass")
		                                << QByteArray(R"({"jsonrpc":"2.0","id":3,"method":"resources/list"})") << true
		                                << 200 << -32601;
		QTest::newRow("unknown tool")
		    << QByteArray("POST") << "mcp.tovik7.example" << QByteArray("pass")
		    << QByteArray(R"({"jsonrpc":"2.0","id":3,"method":"tools/call","params":{"name":"crm-app-chat-send"}})")
		    << true << 200 << -32602;
	}
	void refusals() {
		QFETCH(QByteArray, method);
		QFETCH(QString, host);
		QFETCH(QByteArray, bearer);
		QFETCH(QByteArray, body);
		QFETCH(bool, session);
		// Opened with the valid pass whatever bearer the row names, so a row with a wrong token
		// still brings a good session.
		const QByteArray opened = session ? open() : QByteArray();
		QVERIFY(!session || !opened.isEmpty());
		// The rows hold markers because their data is built before init() makes the account;
		// "pass" and "connection" become the real tokens here, and other values are sent as they
		// are.
		const QByteArray token = bearer == "pass" ? pass() : bearer == "connection" ? "connection-token" : bearer;
		const Answer answer = send(method, "https://" + host + "/mcp", token, body, opened);
		QTEST(answer.status, "status");
		// A response without an error object reads as 0, the value the rows use for none.
		QTEST(answer.body.value("error").toObject().value("code").toInt(), "code");
		QVERIFY(!answer.body.contains("result"));
		QVERIFY(mAnswered.isEmpty());
	}

	// The pass works while a device holds it: issued on a well-formed request, gone at its end.
	void passFollowsItsDevice() {
		mAccount->passDevices.clear();
		QCOMPARE(rpc("initialize", {}, {}).status, 401);
		// Without "access" the request is incomplete and gets 422; the next one is complete but
		// uses the wrong method and gets 405. Neither may leave a pass behind.
		QCOMPARE(issue({{"device", "device-1"}}).status, 422);
		QCOMPARE(issue({{"device", "device-1"}, {"access", "all"}}, "PUT").status, 405);
		const Answer issued = issue({{"device", "device-1"}, {"access", "all"}});
		QCOMPARE(issued.status, 200);
		QCOMPARE(issued.body.value("data").toObject().value("token").toString(), mAccount->passToken);
		QVERIFY(!open().isEmpty());
		const Answer ended = send("POST", FakeTovik7Account::apiBase() + "/mobile/assistant/pass/end",
		                          mAccount->accessToken().toUtf8(), R"({"device":"device-1"})");
		QCOMPARE(ended.status, 200);
		// The token's text is unchanged; it is refused because no device holds the pass any more.
		QCOMPARE(rpc("initialize", {}, {}).status, 401);
		// The permanent connection does not depend on it.
		QCOMPARE(rpc("initialize", {}, {}, "connection-token").status, 200);
	}

	// One run's session: each waiting message is handed out once, answered where it waits; what a
	// session leaves unanswered at its stop waits for the next.
	void takeAndReply() {
		// Two sessions at once show that a message taken by one is not offered to the other.
		const QByteArray first = open();
		const QByteArray second = open();
		QCOMPARE(rpc("tools/list", {}, first).body.value("result").toObject().value("tools").toArray().size(), 2);
		const QJsonObject taken = tool(first, "crm-app-chat-take");
		QCOMPARE(taken.value("status").toString(), "message");
		QCOMPARE(taken.value("message").toObject().value("text").toString(), "Which invoices are overdue?");
		QVERIFY(taken.value("how").toString().contains("crm-app-chat-reply"));
		// m-1 is still unanswered in mWaiting at this point, yet the second session gets m-2,
		// because the first already holds m-1.
		QCOMPARE(tool(second, "crm-app-chat-take").value("message").toObject().value("id").toString(), "m-2");
		// A message the session did not take, or an empty answer, is refused.
		QVERIFY(tool(first, "crm-app-chat-reply", {{"messageId", "m-2"}, {"text", "Done"}}).value("isError").toBool());
		// A single space counts as empty. The refusal leaves m-1 with its session, so the proper
		// answer that follows is still accepted.
		QVERIFY(tool(first, "crm-app-chat-reply", {{"messageId", "m-1"}, {"text", " "}}).value("isError").toBool());
		QCOMPARE(tool(first, "crm-app-chat-reply", {{"messageId", "m-1"}, {"text", "Two: INV-7 and INV-9."}})
		             .value("status")
		             .toString(),
		         "sent");
		QCOMPARE(mAnswered, QStringList({"c-1: Two: INV-7 and INV-9."}));
		// m-2 is still in mWaiting, but the second session holds it, so there is nothing for the
		// first.
		QCOMPARE(tool(first, "crm-app-chat-take").value("status").toString(), "no_message");
		QCOMPARE(tool(second, "crm-app-chat-take", {{"stop", true}}).value("status").toString(), "stopped");
		// Stopping ended the second session, so its id is now unknown. That also frees m-2, which
		// the first session receives next.
		QCOMPARE(rpc("tools/list", {}, second).status, 404);
		QCOMPARE(tool(first, "crm-app-chat-take").value("message").toObject().value("id").toString(), "m-2");
		QCOMPARE(mTools->calls.first().value("bearer").toString(), "pass");
	}
};

ORVELLE_TEST(FakeAgentToolsTest)
#include "FakeAgentToolsTest.moc"
