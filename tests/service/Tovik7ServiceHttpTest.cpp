/*
 * Checks the HTTP layer of Tovik7Service against a FakeTovik7Server that answers with scripted
 * replies and records the requests it gets. A fresh server and service are made for each test.
 * Simple tests go through send, which issues one request and waits until the service's callback
 * has filled an HttpOutcome; tests that must look at a request still in flight call http
 * themselves and read the service's reply list through Tovik7ServiceTestAccess. A function ending
 * in _data fills the rows that QtTest feeds, one at a time, to the function of the same name
 * without the suffix.
 */
#include "FakeTovik7Server.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QCoreApplication>
#include <QJsonDocument>
#include <QSettings>
#include <QtTest>

using namespace orvelle::test;

namespace {
const QString Base = "https://app.tovik7.example";
// The path is appended as it stands, so it has to begin with a slash.
QUrl url(const QString &path) {
	return QUrl(Base + path);
}
} // namespace

class Tovik7ServiceHttpTest : public QObject {
	Q_OBJECT
	std::unique_ptr<FakeTovik7Server> mServer;
	// Declared after the server so that implicit destruction, which runs in reverse order, also
	// ends the service first, as cleanup does.
	std::unique_ptr<Tovik7Service> mService;

	// Sends and waits for the callback.
	HttpOutcome send(const QString &path, const QJsonObject &body = {}, bool hasBody = false, const QString &token = {},
	                 const QByteArray &verb = {}) {
		HttpOutcome outcome;
		mService->http(url(path), body, hasBody, token, outcome.recorder(), verb, 20000);
		// On failure the macro executes a bare return, which a function returning HttpOutcome
		// cannot contain, so it sits in a void lambda. A time-out therefore ends only the lambda:
		// send still returns, with calls at 0, and the caller's own comparisons go on.
		[&] { QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(20000)); }();
		return outcome;
	}
	// A failure here returns from this helper only; the calling test continues with its next line.
	void waitUntilNoReply() {
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::replies(*mService).isEmpty(), waitLimit(5000));
	}

private slots:
	void init() {
		mServer = std::make_unique<FakeTovik7Server>();
		// The fallback for all verbs under this path. A test that registers its own path
		// afterwards gets that reply instead.
		mServer->on("*", "/app/api/v2/*", FakeReply::envelope(QJsonObject{}));
		mService = std::make_unique<Tovik7Service>();
	}
	void cleanup() {
		mService.reset();
		mServer.reset();
	}

	// The rows pin down the rule: the scheme equals the one asked for, the host is the domain
	// itself or ends with a dot and the domain, the port is the default one, and there is no user
	// name.
	void trusted_data() {
		QTest::addColumn<QUrl>("url");
		QTest::addColumn<QString>("scheme");
		QTest::addColumn<bool>("trusted");
		QTest::newRow("the domain") << QUrl("https://tovik7.example/x") << "https" << true;
		QTest::newRow("upper-case host") << QUrl("https://APP.TOVIK7.EXAMPLE/x") << "https" << true;
		QTest::newRow("sub-domain at any depth") << QUrl("https://a.b.c.tovik7.example/") << "https" << true;
		// A bare suffix comparison would accept this host; the dot before the domain has to be
		// part of the match.
		QTest::newRow("ends with the domain without the dot")
		    << QUrl("https://eviltovik7.example/") << "https" << false;
		QTest::newRow("domain followed by another")
		    << QUrl("https://tovik7.example.elsewhere.example/") << "https" << false;
		QTest::newRow("user name") << QUrl("https://ada@app.tovik7.example/") << "https" << false;
		QTest::newRow("user name and password") << QUrl("https://ada:pw@app.tovik7.example/") << "https" << false;
		// Naming the default port changes nothing about where the request goes, so it counts like
		// no port at all.
		QTest::newRow("explicit port 443") << QUrl("https://app.tovik7.example:443/") << "https" << true;
		QTest::newRow("port 8443") << QUrl("https://app.tovik7.example:8443/") << "https" << false;
		QTest::newRow("http") << QUrl("http://app.tovik7.example/") << "https" << false;
		QTest::newRow("wss where wss is asked") << QUrl("wss://chat.tovik7.example/ws") << "wss" << true;
		QTest::newRow("https where wss is asked") << QUrl("https://chat.tovik7.example/ws") << "wss" << false;
		// 70000 is above 65535, the highest port, so QUrl holds an invalid URL.
		QTest::newRow("invalid URL") << QUrl("https://app.tovik7.example:70000/") << "https" << false;
		QTest::newRow("relative URL") << QUrl("/app/api/v2/profile") << "https" << false;
		// Addresses a server's reply could name to take the session's tokens elsewhere.
		QTest::newRow("a trailing dot") << QUrl("https://app.tovik7.example./x") << "https" << false;
		QTest::newRow("an encoded dot before another domain")
		    << QUrl("https://app.tovik7.example%2Eevil.example/x") << "https" << false;
		// U+0430 is the Cyrillic letter that looks like a Latin a. The host is a different name,
		// however alike the two are on screen.
		QTest::newRow("a look-alike letter")
		    << QUrl(QString::fromUtf8("https://app.tovik7.ex\u0430mple/x")) << "https" << false;
		// Expected to be true: U+3002 is treated as a dot in international host names, so this
		// host really is a sub-domain of the domain.
		QTest::newRow("a full stop of another script")
		    << QUrl(QString::fromUtf8("https://evil\u3002tovik7.example/x")) << "https" << true;
		QTest::newRow("a backslash before the host")
		    << QUrl("https://evil.example\\@app.tovik7.example/x") << "https" << false;
		// Here and in the next row the whole text ends with the dot and the domain, but the host
		// does not. The test has to be made on the host, not on the URL's text.
		QTest::newRow("the domain in the fragment") << QUrl("https://evil.example#.tovik7.example") << "https" << false;
		QTest::newRow("the domain in the path") << QUrl("https://evil.example/.tovik7.example") << "https" << false;
		QTest::newRow("an address literal") << QUrl("https://127.0.0.1/x") << "https" << false;
		QTest::newRow("wss on another port") << QUrl("wss://chat.tovik7.example:8443/ws") << "wss" << false;
	}
	void trusted() {
		QFETCH(QUrl, url);
		QFETCH(QString, scheme);
		QTEST(mService->trusted(url, scheme), "trusted");
	}

	void domainComesFromTheSettings() {
		QSettings().setValue(Tovik7Endpoints::DomainKey, "Other.Example");
		Tovik7Service service;
		// Removed before the checks, which shows that the service took the domain in its
		// constructor, and keeps the setting from reaching later tests. The capitals in the stored
		// value must not matter, as the host checked below is in lower case.
		QSettings().remove(Tovik7Endpoints::DomainKey);
		QVERIFY(service.trusted(QUrl("https://api.other.example/"), "https"));
		// A domain from the settings replaces the built-in one; it is not added to it.
		QVERIFY(!service.trusted(url("/"), "https"));
	}

	// An empty verb means GET without a body and POST with one. DELETE, PATCH and PUT are taken
	// over when spelled in capitals; the other verbs tried here fall back to POST when there is a
	// body.
	void methodAndHeaders_data() {
		QTest::addColumn<QByteArray>("verb");
		QTest::addColumn<bool>("hasBody");
		QTest::addColumn<QString>("token");
		QTest::addColumn<QByteArray>("method");
		QTest::addColumn<bool>("bodySent");
		QTest::newRow("GET") << QByteArray() << false << QString() << QByteArray("GET") << false;
		QTest::newRow("POST with a token") << QByteArray() << true << "t-1" << QByteArray("POST") << true;
		QTest::newRow("lower-case delete is a POST")
		    << QByteArray("delete") << true << "t-1" << QByteArray("POST") << true;
		QTest::newRow("GET with a body is a POST")
		    << QByteArray("GET") << true << QString() << QByteArray("POST") << true;
		// For these three verbs the body goes out even though hasBody is false.
		QTest::newRow("DELETE") << QByteArray("DELETE") << false << "t-1" << QByteArray("DELETE") << true;
		QTest::newRow("PATCH") << QByteArray("PATCH") << false << "t-1" << QByteArray("PATCH") << true;
		QTest::newRow("PUT") << QByteArray("PUT") << false << "t-1" << QByteArray("PUT") << true;
	}
	void methodAndHeaders() {
		QFETCH(QByteArray, verb);
		QFETCH(bool, hasBody);
		QFETCH(QString, token);
		QFETCH(QByteArray, method);
		QFETCH(bool, bodySent);
		// Passed in all rows, so the empty body expected for GET shows that the service dropped
		// it. QJsonObject sorts its keys: the compact form is {"a":"x","b":2}, whatever the order
		// written here.
		const QJsonObject body{{"b", 2}, {"a", "x"}};
		QCOMPARE(send("/app/api/v2/echo", body, hasBody, token, verb).status, 200);

		QCOMPARE(mServer->requests().size(), 1);
		const FakeRequest request = mServer->requests().first();
		QCOMPARE(request.method, method);
		QCOMPARE(request.host, "app.tovik7.example");
		QCOMPARE(request.port, 443);
		QCOMPARE(request.body, bodySent ? QJsonDocument(body).toJson(QJsonDocument::Compact) : QByteArray());
		// Without a token the header must be absent, not present with an empty value.
		QCOMPARE(request.hasHeader("Authorization"), !token.isEmpty());
		if (!token.isEmpty()) QCOMPARE(request.header("Authorization"), "Bearer " + token.toUtf8());
		QCOMPARE(request.header("Content-Type"), "application/json");
		QCOMPARE(request.header("Accept"), "application/json");
		QCOMPARE(request.header("User-Agent"), "Orvelle-Mac/" + QCoreApplication::applicationVersion().toUtf8());
	}

	void statusesAndRedirectsReachTheCaller() {
		mServer->on("GET", "/app/api/v2/moved",
		            FakeReply::raw(302, "see there").withHeader("Location", Base.toUtf8() + "/app/api/v2/there"));
		mServer->on("GET", "/app/api/v2/broken", FakeReply::raw(503, "down"));
		HttpOutcome moved = send("/app/api/v2/moved");
		QCOMPARE(moved.status, 302);
		QCOMPARE(moved.body, "see there");
		// The redirect is handed to the caller and not followed: its target never sees a request.
		QCOMPARE(mServer->count("*", "/app/api/v2/there"), 0);
		HttpOutcome broken = send("/app/api/v2/broken");
		QCOMPARE(broken.status, 503);
		QCOMPARE(broken.body, "down");
	}

	void untrustedUrlCallsBackAtOnce() {
		HttpOutcome outcome;
		mService->http(QUrl("https://app.tovik7.example:8443/x"), {}, true, "t", outcome.recorder(), {}, 20000);
		// Compared without running the event loop: the callback comes from inside http(), before
		// it returns, so a caller must be ready for it by then. Status 0 stands for a request that
		// was not sent.
		QCOMPARE(outcome.calls, 1);
		QCOMPARE(outcome.status, 0);
		QVERIFY(outcome.body.isEmpty());
		QVERIFY(Tovik7ServiceTestAccess::replies(*mService).isEmpty());
		QVERIFY(mServer->requests().isEmpty());
	}

	void replyAfterSignOutCallsNobody() {
		mServer->hold("GET", "/app/api/v2/slow");
		HttpOutcome stale;
		mService->http(url("/app/api/v2/slow"), {}, false, {}, stale.recorder(), {}, 20000);
		// Signing out before the request has reached the server would not test a late reply, so
		// wait until the server holds it.
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		mService->signOut();
		mServer->release();
		// Once the list is empty the reply has been dealt with; before that, zero calls would only
		// mean that it had not come yet.
		waitUntilNoReply();
		QCOMPARE(stale.calls, 0);
		// The next session's requests are answered again.
		QCOMPARE(send("/app/api/v2/echo").status, 200);
	}

	// Guards replies read whole however large (only the Assistant's were capped): every reply is
	// capped, at the caller's limit or by default at ReplyLimit, by the reply's read buffer, and
	// refused past it, also when the server goes on sending and never ends the body.
	void repliesAreCapped_data() {
		QTest::addColumn<QString>("path");
		QTest::addColumn<qint64>("limit"); // the caller's; 0 for none
		QTest::addColumn<int>("size");
		QTest::addColumn<int>("sent"); // bytes the server sends before it stalls; -1: all
		QTest::addColumn<bool>("announced");
		QTest::addColumn<bool>("read");
		const QString assistant = "/app/api/v2/assistant/big";
		const QString other = "/app/api/v2/files/big";
		// Sizes are ints and go up to 2 * cap, so the limit must stay below 1 GiB for these rows
		// to hold.
		const int cap = int(Tovik7Service::ReplyLimit);
		QTest::newRow("assistant path at the limit") << assistant << qint64(0) << cap << -1 << true << true;
		QTest::newRow("assistant path over the limit") << assistant << qint64(0) << cap + 1 << -1 << true << false;
		// The server stops after 1.25 times the cap of a body announced as twice the cap. The
		// reply never finishes, so the refusal must come from the bytes counted so far.
		QTest::newRow("assistant body never ended")
		    << assistant << qint64(0) << 2 * cap << cap + cap / 4 << true << false;
		QTest::newRow("other path at the limit") << other << qint64(0) << cap << -1 << true << true;
		QTest::newRow("other path over the limit") << other << qint64(0) << cap + 1 << -1 << true << false;
		// With no length announced, nothing in the headers tells that the body is too large.
		QTest::newRow("other path over, length not announced") << other << qint64(0) << cap + 1 << -1 << false << false;
		QTest::newRow("other body never ended") << other << qint64(0) << 2 * cap << cap + cap / 4 << false << false;
		// 1.25 times the default cap is still below the caller's 2 times, so the body is read
		// whole: the caller's limit replaces the default in both directions.
		QTest::newRow("a caller's larger limit") << other << qint64(2 * cap) << cap + cap / 4 << -1 << true << true;
		QTest::newRow("a caller's smaller limit") << other << qint64(1048576) << 1048577 << -1 << true << false;
	}
	void repliesAreCapped() {
		QFETCH(QString, path);
		QFETCH(qint64, limit);
		QFETCH(int, size);
		QFETCH(int, sent);
		QFETCH(bool, announced);
		QFETCH(bool, read);
		FakeReply reply = FakeReply::raw(200, QByteArray(size, 'x'));
		if (sent >= 0) reply.stall(sent);
		if (!announced) reply.withoutLength();
		mServer->on("GET", path, reply);
		MessageCapture capture;
		HttpOutcome outcome;
		// No time-out of the request's own ends it: only the cap may cut it.
		mService->http(url(path), {}, false, {}, outcome.recorder(), {}, 600000, limit);
		// Read before the event loop runs again, while the reply is certainly still in the list.
		const QList<QNetworkReply *> running = Tovik7ServiceTestAccess::replies(*mService);
		QCOMPARE(running.size(), 1);
		// Past the buffer the reply stops reading from the network: at most one byte over the cap
		// is ever held, however fast the server sends.
		QCOMPARE(running.first()->readBufferSize(), (limit > 0 ? limit : Tovik7Service::ReplyLimit) + 1);
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(20000));
		if (read) {
			QCOMPARE(outcome.status, 200);
			QCOMPARE(outcome.body.size(), size);
			QCOMPARE(capture.count(QtWarningMsg, "larger than"), 0);
		} else {
			// A refused reply gives the caller no part of the body, so a cut-off document cannot
			// be mistaken for a whole one.
			QCOMPARE(outcome.status, Tovik7Service::ReplyTooLarge);
			QVERIFY(outcome.body.isEmpty());
			QCOMPARE(capture.count(QtWarningMsg, "The reply of " + path + " is larger than"), 1);
		}
	}

	// The mark needs both the presence path and the status "away"; either one alone leaves the
	// reply unmarked.
	void finalPresenceIsMarked_data() {
		QTest::addColumn<QString>("path");
		QTest::addColumn<QString>("status");
		QTest::addColumn<bool>("marked");
		QTest::newRow("away") << "/app/api/v2/mobile/livechat/presence"
		                      << "away" << true;
		QTest::newRow("online") << "/app/api/v2/mobile/livechat/presence"
		                        << "online" << false;
		QTest::newRow("away elsewhere") << "/app/api/v2/mobile/livechat/heartbeat"
		                                << "away" << false;
	}
	void finalPresenceIsMarked() {
		QFETCH(QString, path);
		QFETCH(QString, status);
		HttpOutcome outcome;
		mService->http(url(path), {{"status", status}}, true, "t", outcome.recorder(), {}, 20000);
		const QList<QNetworkReply *> replies = Tovik7ServiceTestAccess::replies(*mService);
		QCOMPARE(replies.size(), 1);
		QTEST(replies.first()->property("tovik7FinalPresence").toBool(), "marked");
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(5000));
	}

	// All three cookies are set for Path=/, so an ordinary cookie jar would send each of them
	// everywhere. The live chat and assistant requests must neither carry the first cookie nor
	// leave their own behind: the last request shows crm=1 alone.
	void cookiesStayOutOfLiveChatAndAssistant() {
		mServer->on("GET", "/app/api/v2/start", FakeReply::envelope({}).withHeader("Set-Cookie", "crm=1; Path=/"));
		mServer->on("GET", "/app/api/v2/mobile/livechat/threads",
		            FakeReply::envelope({}).withHeader("Set-Cookie", "chat=1; Path=/"));
		mServer->on("GET", "/app/api/v2/assistant/state",
		            FakeReply::envelope({}).withHeader("Set-Cookie", "assistant=1; Path=/"));
		send("/app/api/v2/start");
		send("/app/api/v2/mobile/livechat/threads");
		send("/app/api/v2/assistant/state");
		send("/app/api/v2/next");
		const QList<FakeRequest> requests = mServer->requests();
		QCOMPARE(requests.size(), 4);
		QVERIFY(!requests[1].hasHeader("Cookie"));
		QVERIFY(!requests[2].hasHeader("Cookie"));
		QCOMPARE(requests[3].header("Cookie"), "crm=1");
	}
};

// A class with Q_OBJECT defined in a .cpp file needs the .moc include that follows, or its
// meta-object is missing at link time.
ORVELLE_TEST(Tovik7ServiceHttpTest)
#include "Tovik7ServiceHttpTest.moc"
