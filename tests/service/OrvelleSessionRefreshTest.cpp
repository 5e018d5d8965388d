/*
 * Checks the session refresh in two ways. A data table feeds classify() a status, a body and the
 * current tokens, and compares the four members of the result. The other tests go through
 * request() on a Driver, which keeps the reply callbacks so that the test decides when, how often
 * and in which order answers arrive. They cover callers sharing a request, cancelling, and waiters
 * that call back into the refresh while they are being served.
 */
#include "service/OrvelleSessionRefresh.h"
#include "TestRegistry.h"

#include <QJsonDocument>
#include <QtTest>

Q_DECLARE_METATYPE(QJsonObject)

namespace {
using Result = OrvelleSessionRefresh::Result;

// A refresh whose requests the test answers by hand.
struct Driver {
	OrvelleSessionRefresh refresh;
	// A callback stays here after it is used, so a test can answer the same request again or too
	// late.
	QList<OrvelleSessionRefresh::Reply> sent;
	// One entry for each call to store, so its size tells how often tokens were saved.
	QList<QJsonObject> stored;

	void request(OrvelleSessionRefresh::Done done, const QJsonObject &tokens = {{"refresh_token", "r-1"}}) {
		refresh.request(
		    tokens, [this](const OrvelleSessionRefresh::Reply &reply) { sent << reply; },
		    [this](const QJsonObject &tokens) { stored << tokens; }, std::move(done));
	}
};

const QByteArray Renewed = R"({"success":true,"data":{"tokens":{"access_token":"a-2","refresh_token":"r-2"}}})";
} // namespace

class OrvelleSessionRefreshTest : public QObject {
	Q_OBJECT
private slots:
	void classify_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QByteArray>("body");
		QTest::addColumn<QJsonObject>("current");
		QTest::addColumn<bool>("ok");
		QTest::addColumn<int>("resultStatus");
		QTest::addColumn<QByteArray>("resultBody");
		QTest::addColumn<QJsonObject>("tokens");
		// The scope member shows that new tokens replace the old object: no expected result below
		// contains it.
		const QJsonObject current{{"access_token", "a-1"}, {"refresh_token", "r-1"}, {"scope", "old"}};
		QTest::newRow("refused") << 401 << QByteArray("denied") << current << false << 401 << QByteArray("denied")
		                         << QJsonObject();
		// A failed request keeps its own status and body; 502 is for an answer that came with a
		// success status but cannot be used.
		QTest::newRow("no answer") << 0 << QByteArray() << current << false << 0 << QByteArray() << QJsonObject();
		QTest::newRow("renewed") << 200 << Renewed << current << true << 200 << QByteArray()
		                         << QJsonObject{{"access_token", "a-2"}, {"refresh_token", "r-2"}};
		// An access token of two spaces counts as missing, so the 200 turns into 502 and the body
		// is dropped.
		QTest::newRow("blank access token")
		    << 200 << QByteArray(R"({"success":true,"data":{"tokens":{"access_token":"  "}}})") << current << false
		    << 502 << QByteArray() << QJsonObject();
		// Success must be the JSON boolean; the text "true" is refused even with a good token
		// beside it.
		QTest::newRow("success as text") << 200
		                                 << QByteArray(R"({"success":"true","data":{"tokens":{"access_token":"a-2"}}})")
		                                 << current << false << 502 << QByteArray() << QJsonObject();
		QTest::newRow("not JSON") << 201 << QByteArray("ok") << current << false << 502 << QByteArray()
		                          << QJsonObject();
		// The access token keeps its surrounding spaces, since blankness is only tested. The
		// refresh token r-1 comes from the current tokens, while scope does not.
		QTest::newRow("missing refresh token carried over, other members replaced")
		    << 200 << QByteArray(R"({"success":true,"data":{"tokens":{"access_token":" a-2 ","kind":"new"}}})")
		    << current << true << 200 << QByteArray()
		    << QJsonObject{{"access_token", " a-2 "}, {"refresh_token", "r-1"}, {"kind", "new"}};
		QTest::newRow("empty refresh token carried over")
		    << 200 << QByteArray(R"({"success":true,"data":{"tokens":{"access_token":"a-2","refresh_token":""}}})")
		    << current << true << 200 << QByteArray() << QJsonObject{{"access_token", "a-2"}, {"refresh_token", "r-1"}};
		// With nothing to carry over, the null member is left out of the tokens altogether.
		QTest::newRow("no refresh token on either side")
		    << 200 << QByteArray(R"({"success":true,"data":{"tokens":{"access_token":"a-2","refresh_token":null}}})")
		    << QJsonObject() << true << 200 << QByteArray() << QJsonObject{{"access_token", "a-2"}};
	}
	void classify() {
		QFETCH(int, status);
		QFETCH(QByteArray, body);
		QFETCH(QJsonObject, current);
		const Result result = OrvelleSessionRefresh::classify(status, body, current);
		QTEST(result.ok, "ok");
		QTEST(result.status, "resultStatus");
		QTEST(result.body, "resultBody");
		QTEST(result.tokens, "tokens");
	}

	void waitersShareOneRequestInOrder() {
		Driver driver;
		QStringList heard;
		for (const QString name : {"a", "b", "c"})
			driver.request([&heard, name](const Result &result) {
				// Gives "a:a-2" for the first waiter, so the list shows both the order of the
				// calls and the token each one got.
				heard << name + ':' + result.tokens["access_token"].toString();
			});
		QCOMPARE(driver.sent.size(), 1);
		QVERIFY(driver.refresh.isInFlight());
		driver.sent.first()(200, Renewed);
		QCOMPARE(heard, QStringList({"a:a-2", "b:a-2", "c:a-2"}));
		// Three waiters, one save: storing belongs to the cycle and not to each caller.
		QCOMPARE(driver.stored.size(), 1);
		QVERIFY(!driver.refresh.isInFlight());
		// A late duplicate of the same reply changes nothing.
		driver.sent.first()(200, Renewed);
		QCOMPARE(heard.size(), 3);
		QCOMPARE(driver.stored.size(), 1);
	}

	void cancelledRefreshStoresAndCallsNothing() {
		Driver driver;
		int heard = 0;
		driver.request([&](const Result &) { ++heard; });
		driver.request([&](const Result &) { ++heard; });
		driver.refresh.cancel();
		// The waiters are dropped by cancel() itself, before any reply comes.
		QCOMPARE(driver.refresh.waiting(), 0);
		driver.sent.first()(200, Renewed);
		QCOMPARE(heard, 0);
		QVERIFY(driver.stored.isEmpty());
		// The next caller starts a cycle of its own; the old reply still counts for nothing.
		driver.request([&](const Result &) { ++heard; });
		QCOMPARE(driver.sent.size(), 2);
		// The old reply arrives while the new cycle is open. It must not complete that cycle, or
		// the new caller would get the cancelled request's tokens.
		driver.sent.first()(200, Renewed);
		QCOMPARE(heard, 0);
		driver.sent.last()(200, Renewed);
		QCOMPARE(heard, 1);
	}

	void waiterStartingARefreshStartsTheNextCycle() {
		Driver driver;
		QStringList heard;
		driver.request([&](const Result &) {
			heard << "first";
			// Called from inside a completion, so the first cycle must already be over by then;
			// otherwise this caller would join it and no second request would go out.
			driver.request([&](const Result &result) { heard << "again:" + QString::number(result.status); });
		});
		driver.request([&](const Result &) { heard << "second"; });
		driver.sent.first()(200, Renewed);
		// The new caller is not served by the reply being handed out: "again" is absent until the
		// second request is answered.
		QCOMPARE(heard, QStringList({"first", "second"}));
		QCOMPARE(driver.sent.size(), 2);
		driver.sent.last()(401, "no");
		QCOMPARE(heard.last(), "again:401");
	}

	void waiterSigningOutSilencesTheRest() {
		Driver driver;
		int later = 0;
		// The first waiter cancels while the waiters are being called, so the refresh has to
		// notice it before it calls the next one.
		driver.request([&](const Result &) { driver.refresh.cancel(); });
		driver.request([&](const Result &) { ++later; });
		driver.sent.first()(200, Renewed);
		QCOMPARE(later, 0);
	}
};

ORVELLE_TEST(OrvelleSessionRefreshTest)
#include "OrvelleSessionRefreshTest.moc"
