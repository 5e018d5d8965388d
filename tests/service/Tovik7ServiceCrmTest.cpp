/*
 * Sends requests through the service to a fake server and checks how a 401, a token refresh and a
 * reply envelope reach the caller. A test usually expires the access token or scripts a route,
 * starts a request with a recorder, then spins the event loop until the recorder has been called.
 * Holding a route parks its request on the server, so that a test can act in mid-flight before it
 * releases the reply. Server, account and service are built anew for each test, so request counts
 * start at zero.
 */
#include "FakeTovik7Account.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QtTest>

using namespace orvelle::test;

namespace {
// Counts calls rather than only noting one, so a callback run twice fails a comparison with 1. The
// recorder captures this object's address: the outcome must stay in place until the request is
// over.
struct ApiOutcome {
	int calls = 0;
	bool ok = false;
	QJsonValue data;

	Tovik7Service::ApiDone recorder() {
		return [this](bool o, const QJsonValue &d) {
			++calls;
			ok = o;
			data = d;
		};
	}
};
} // namespace

class Tovik7ServiceCrmTest : public QObject {
	Q_OBJECT
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<Tovik7Service> mService;

	// A reference into the service: assigning through it changes the session that later requests
	// use.
	QJsonObject &session() {
		return Tovik7ServiceTestAccess::session(*mService);
	}
	QString sessionToken() {
		return session().value("tokens").toObject().value("access_token").toString();
	}
	QUrl apiUrl(const QString &path) {
		return QUrl(FakeTovik7Account::apiBase() + '/' + path);
	}
	int refreshes() {
		return mServer->count("POST", FakeTovik7Account::apiPath("auth/refresh"));
	}
	void holdRefresh() {
		mServer->hold("POST", FakeTovik7Account::apiPath("auth/refresh"));
	}
	// The refresh request reached the server and waits there with its callers.
	void waitForHeldRefresh(int waiters) {
		// Both conditions are needed. The waiter count shows that the 401s have come back to the
		// client, but the refresh itself may still be on its way; the held count shows that it has
		// arrived, so a release will find it.
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::refresh(*mService).waiting(), waiters, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
	}
	// Both requests are sent before either 401 is back, so the order in which they come to wait is
	// not fixed.
	void twoWaitForAHeldRefresh(HttpOutcome &first, HttpOutcome &second) {
		mAccount->expireAccessToken();
		holdRefresh();
		mService->crmRequest(apiUrl("profile"), {}, false, first.recorder(), true, 20000, {});
		mService->crmRequest(apiUrl("provisioning"), {}, false, second.recorder(), true, 20000, {});
		waitForHeldRefresh(2);
	}
	// Needed before checking that a callback did not run: with a reply still open, a count of 0
	// could merely be early.
	void waitUntilNoReply() {
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::replies(*mService).isEmpty(), waitLimit(5000));
	}

private slots:
	void init() {
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mService = std::make_unique<Tovik7Service>();
		QJsonObject document = mAccount->loginDocument();
		document.remove("enrollment_url");
		session() = document;
	}
	void cleanup() {
		// The reverse of the order in init: the account was built on the server, so the server
		// goes last.
		mService.reset();
		mAccount.reset();
		mServer.reset();
	}

	void unauthorizedRequestsShareOneRefresh() {
		mAccount->expireAccessToken();
		holdRefresh();
		HttpOutcome first, second, third;
		// One after the other, so that the 401s arrive in a known order.
		mService->crmRequest(apiUrl("profile"), {}, false, first.recorder(), true, 20000, {});
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::refresh(*mService).waiting(), 1, waitLimit(5000));
		mService->crmRequest(apiUrl("provisioning"), {}, false, second.recorder(), true, 20000, {});
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::refresh(*mService).waiting(), 2, waitLimit(5000));
		// A body the pass route takes: the resend must carry it again.
		mService->crmRequest(apiUrl("mobile/assistant/pass"), {{"device", "device-1"}, {"access", "all"}}, true,
		                     third.recorder(), true, 20000, {});
		waitForHeldRefresh(3);
		QCOMPARE(refreshes(), 1);

		// A last waiter sees the resends the three earlier ones started, in the order they wait.
		QStringList resent;
		mService->refreshAccessToken([&](const OrvelleSessionRefresh::Result &) {
			// The list can still hold the finished 401 replies, so only unfinished ones count as
			// resends. Reading it inside the callback catches them before any can complete.
			for (QNetworkReply *reply : Tovik7ServiceTestAccess::replies(*mService))
				if (!reply->isFinished()) resent << reply->url().path();
		});
		mServer->release();
		QTRY_VERIFY_WITH_TIMEOUT(first.calls && second.calls && third.calls, waitLimit(5000));
		QCOMPARE(resent, QStringList({FakeTovik7Account::apiPath("profile"), FakeTovik7Account::apiPath("provisioning"),
		                              FakeTovik7Account::apiPath("mobile/assistant/pass")}));
		for (const HttpOutcome *outcome : {&first, &second, &third}) {
			QCOMPARE(outcome->calls, 1);
			QCOMPARE(outcome->status, 200);
		}
		QCOMPARE(refreshes(), 1);
		QCOMPARE(sessionToken(), mAccount->accessToken());
		QCOMPARE(session().value("tokens").toObject().value("refresh_token").toString(), mAccount->refreshToken());
		const QList<FakeRequest> sent = mServer->requests("*", FakeTovik7Account::apiPath("*"));
		QCOMPARE(sent.size(), 7); // three 401s, the refresh, three resends
		// Entries 0 to 2 are the 401s and 3 is the refresh, so 4 to 6 are the resends. The body is
		// looked up by path, not by position, since the resends may arrive in another order.
		for (int i = 4; i < 7; ++i) {
			QCOMPARE(sent[i].bearer(), mAccount->accessToken());
			if (sent[i].path.endsWith("assistant/pass"))
				QCOMPARE(sent[i].json().value("device").toString(), "device-1");
		}
	}

	void tokenRenewedMeanwhileIsUsedAtOnce() {
		mAccount->expireAccessToken();
		// Held so that the request leaves with the expired token, while the session gets the new
		// one before the 401 is released.
		mServer->hold("GET", FakeTovik7Account::apiPath("profile"));
		HttpOutcome outcome;
		mService->crmRequest(apiUrl("profile"), {}, false, outcome.recorder(), true, 20000, {});
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		// Another request renewed the pair while this one was under way.
		QJsonObject tokens = session().value("tokens").toObject();
		// value() returns a copy, so the changed tokens have to be written back into the session.
		tokens["access_token"] = mAccount->accessToken();
		session()["tokens"] = tokens;
		mServer->release();
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(5000));
		QCOMPARE(outcome.status, 200);
		QCOMPARE(refreshes(), 0);
		const QList<FakeRequest> sent = mServer->requests("GET", FakeTovik7Account::apiPath("profile"));
		QCOMPARE(sent.size(), 2);
		QCOMPARE(sent[1].bearer(), mAccount->accessToken());
	}

	void unauthorizedResendReachesTheCaller() {
		// This route answers 401 whatever the token, so the refresh succeeds and the resend fails
		// again. Two GETs and one refresh show that the second 401 ends the matter instead of
		// starting another round.
		mServer->on("GET", FakeTovik7Account::apiPath("profile"), FakeReply::failure(401, "unauthorized"));
		HttpOutcome outcome;
		mService->crmRequest(apiUrl("profile"), {}, false, outcome.recorder(), true, 20000, {});
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(5000));
		QCOMPARE(outcome.status, 401);
		QCOMPARE(refreshes(), 1);
		QCOMPARE(mServer->count("GET", FakeTovik7Account::apiPath("profile")), 2);
	}

	void withoutRetryTheUnauthorizedIsFinal() {
		mAccount->expireAccessToken();
		HttpOutcome outcome;
		mService->crmRequest(apiUrl("profile"), {}, false, outcome.recorder(), false, 20000, {});
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(5000));
		QCOMPARE(outcome.status, 401);
		QCOMPARE(refreshes(), 0);
	}

	void refusedRefreshReachesEveryWaiter() {
		mServer->on("POST", FakeTovik7Account::apiPath("auth/refresh"), FakeReply::raw(403, "refused"));
		HttpOutcome first, second;
		twoWaitForAHeldRefresh(first, second);
		mServer->release();
		QTRY_VERIFY_WITH_TIMEOUT(first.calls && second.calls, waitLimit(5000));
		for (const HttpOutcome *outcome : {&first, &second}) {
			QCOMPARE(outcome->calls, 1);
			// The waiters get the refresh's own 403 and body, not the 401 their requests were
			// first given.
			QCOMPARE(outcome->status, 403);
			QCOMPARE(outcome->body, "refused");
		}
		QCOMPARE(mServer->requests().size(), 3); // no resend
	}

	void signOutDuringRefreshStoresNothing() {
		HttpOutcome first, second;
		twoWaitForAHeldRefresh(first, second);
		mService->signOut();
		// Checked before the event loop runs again: signing out drops the refresh at once, without
		// waiting for the held reply.
		QVERIFY(!Tovik7ServiceTestAccess::refresh(*mService).isInFlight());
		mServer->release();
		waitUntilNoReply();
		QCOMPARE(first.calls + second.calls, 0);
		QVERIFY(session().isEmpty());
		QCOMPARE(mAccount->refreshes(), 1); // the server did renew; the client kept nothing
	}

	void apiEnvelope_data() {
		QTest::addColumn<QByteArray>("reply");
		QTest::addColumn<int>("status");
		QTest::addColumn<bool>("ok");
		QTest::addColumn<QJsonValue>("data");
		const QJsonValue data = QJsonObject{{"user_id", 7}};
		// Success must be the JSON value true and the status must fit as well; the rows that fail
		// either check still expect the data to be handed over.
		QTest::newRow("success") << QByteArray(R"({"success":true,"data":{"user_id":7}})") << 200 << true << data;
		QTest::newRow("success as text") << QByteArray(R"({"success":"true","data":{"user_id":7}})") << 200 << false
		                                 << data;
		QTest::newRow("success as number")
		    << QByteArray(R"({"success":1,"data":{"user_id":7}})") << 200 << false << data;
		QTest::newRow("error status") << QByteArray(R"({"success":true,"data":{"user_id":7}})") << 500 << false << data;
		// Undefined differs from the null that a fresh outcome holds, so this row also proves that
		// the callback set the value.
		QTest::newRow("not JSON") << QByteArray("<html>") << 200 << false << QJsonValue(QJsonValue::Undefined);
	}
	void apiEnvelope() {
		QFETCH(QByteArray, reply);
		QFETCH(int, status);
		mServer->on("GET", FakeTovik7Account::apiPath("profile"), FakeReply::raw(status, reply, "application/json"));
		ApiOutcome outcome;
		mService->api("profile", outcome.recorder(), true);
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(5000));
		QTEST(outcome.ok, "ok");
		QTEST(outcome.data, "data");
	}

	void apiBase_data() {
		QTest::addColumn<QString>("base");
		QTest::addColumn<int>("requests");
		QTest::newRow("without a trailing slash") << FakeTovik7Account::apiBase() << 1;
		// Both spellings must request the same path, without a doubled slash.
		QTest::newRow("with a trailing slash") << FakeTovik7Account::apiBase() + '/' << 1;
		QTest::newRow("none: refused at once") << QString() << 0;
	}
	void apiBase() {
		QFETCH(QString, base);
		QFETCH(int, requests);
		QJsonObject crm = session().value("crm").toObject();
		crm["api_base_url"] = base;
		session()["crm"] = crm;
		ApiOutcome outcome;
		mService->api("profile", outcome.recorder(), true);
		if (requests == 0) {
			// No event loop has run since the call, so the refusal must come from within api()
			// itself.
			QCOMPARE(outcome.calls, 1);
			QVERIFY(!outcome.ok);
		}
		QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, waitLimit(5000));
		// With an empty base the count is 0: the call was refused without reaching the server.
		QCOMPARE(mServer->requests().size(), requests);
		if (requests) {
			QVERIFY(outcome.ok);
			QCOMPARE(mServer->requests().first().path, FakeTovik7Account::apiPath("profile"));
		}
	}
};

ORVELLE_TEST(Tovik7ServiceCrmTest)
#include "Tovik7ServiceCrmTest.moc"
