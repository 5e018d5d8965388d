#include "TestRegistry.h"

#include "service/Tovik7BoundedStore.h"
#include "service/Tovik7SmsState.h"
#include "service/Tovik7TeamState.h"

#include <QJsonObject>
#include <QtTest>

namespace {
QString key(int i) {
	return QStringLiteral("k%1").arg(i);
}
QString isoTime(int second) {
	return QDateTime::fromSecsSinceEpoch(1714550400 + second, Qt::UTC).toString(Qt::ISODateWithMs);
}
QVariantMap sms(const QString &id, const QString &phone, int second) {
	return {{"id", id}, {"phone", phone}, {"dir", "i"}, {"msg", "hello"}, {"time", isoTime(second)}};
}
} // namespace

// The stores the service feeds: what they keep stays within their bound however much comes,
// and what the user sees of the newest stays.
class Tovik7BoundedStoreTest : public QObject {
	Q_OBJECT

private slots:
	void theOldestWrittenGoesFirst() {
		Tovik7BoundedStore<QString, int> store(3);
		for (int i = 0; i < 3; ++i)
			store.insert(key(i), i);
		// Written again, k0 is the newest; changed in place, k1 keeps its age.
		store.insert(key(0), 10);
		*store.find(key(1)) = 11;
		store.insert(key(3), 3);
		QCOMPARE(store.size(), 3);
		QVERIFY(!store.contains(key(1)));
		QCOMPARE(store.value(key(0)), 10);
		QStringList order;
		store.forEach([&order](const QString &k, int) { order << k; });
		QCOMPARE(order, QStringList({key(2), key(0), key(3)}));
		store.removeIf([](const QString &, int value) { return value < 5; });
		QCOMPARE(store.size(), 1);
		// A copy and a move keep their own entries in order.
		Tovik7BoundedStore<QString, int> copy = store;
		store.clear();
		copy.insert(key(4), 4);
		Tovik7BoundedStore<QString, int> moved = std::move(copy);
		moved.insert(key(5), 5);
		moved.insert(key(6), 6);
		QCOMPARE(moved.size(), 3);
		QVERIFY(!moved.contains(key(0)));
		QCOMPARE(moved.value(key(6)), 6);
		QVERIFY(store.isEmpty());
	}

	void aPageIsCutToWhatWasAsked_data() {
		QTest::addColumn<int>("sent");
		QTest::addColumn<int>("kept");
		QTest::newRow("shorter") << 10 << 10;
		QTest::newRow("as asked") << 50 << 50;
		QTest::newRow("longer") << 100000 << 50;
	}
	void aPageIsCutToWhatWasAsked() {
		QFETCH(int, sent);
		QFETCH(int, kept);
		QJsonArray items;
		for (int i = 0; i < sent; ++i)
			items << QJsonObject{{"id", key(i)}};
		const QJsonArray page = Tovik7BoundedStore<>::page(items, 50);
		QCOMPARE(page.size(), kept);
		QCOMPARE(page.last().toObject().value("id").toString(), key(kept - 1));
	}

	// Regression: the presence of users the directory does not list was kept whole until a
	// snapshot came, which a refused snapshot never did (+479 MB).
	void presenceOfUnknownUsersStaysBounded() {
		Tovik7TeamState presence;
		const int users = 12000;
		QJsonArray updates;
		for (int i = 0; i < users; ++i)
			updates << QJsonObject{{"user", key(i)}, {"stat", 2}, {"seen", isoTime(i)}};
		presence.apply(updates);
		QVERIFY2(presence.size() <= 10000, qPrintable(QString::number(presence.size())));
		// The newest updates still show; the oldest is no longer known.
		QCOMPARE(presence.describe(key(users - 1), true).value("presence"), "online");
		QCOMPARE(presence.describe(key(0), true).value("presence"), "unknown");
	}

	// The bound is of the users the directory does not list: a teammate's presence stays, and
	// follows the directory when she leaves it or another joins it.
	void presenceOfTeammatesStays() {
		Tovik7TeamState presence;
		presence.setListed({"alice"});
		const auto update = [&presence](const QString &user, int second) {
			presence.apply(QJsonArray{QJsonObject{{"user", user}, {"stat", 2}, {"seen", isoTime(second)}}});
		};
		update("alice", 0);
		for (int i = 0; i < 12000; ++i)
			update(key(i), i);
		QCOMPARE(presence.size(), Tovik7TeamState::PresenceKept + 1);
		QCOMPARE(presence.describe("alice", true).value("presence"), "online");
		// k11999 joins the directory and alice leaves it: she is the newest of the others now.
		presence.setListed({key(11999)});
		for (int i = 0; i < Tovik7TeamState::PresenceKept - 1; ++i)
			update(key(20000 + i), 20000 + i);
		QCOMPARE(presence.describe("alice", true).value("presence"), "online");
		update(key(40000), 40000);
		QCOMPARE(presence.describe("alice", true).value("presence"), "unknown");
		QCOMPARE(presence.describe(key(11999), true).value("presence"), "online");
		QCOMPARE(presence.size(), Tovik7TeamState::PresenceKept + 1);
	}

	// Regression: a presence record kept every key it came with: 2,000 records of users nobody
	// lists, each with one extra key of 65,536 characters, kept +252 MB within a bound of records.
	void aPresenceRecordKeepsItsOwnKeys_data() {
		QTest::addColumn<QString>("road");
		QTest::addColumn<bool>("listed");
		QTest::newRow("live, users nobody lists") << "live" << false;
		QTest::newRow("live, teammates") << "live" << true;
		QTest::newRow("a snapshot") << "snapshot" << false;
		QTest::newRow("updates that came during a snapshot") << "queued" << false;
	}
	void aPresenceRecordKeepsItsOwnKeys() {
		QFETCH(QString, road);
		QFETCH(bool, listed);
		const int users = 2000;
		const QString filler(65536, u'x');
		QSet<QString> ids;
		QJsonArray records;
		for (int i = 0; i < users; ++i) {
			ids.insert(key(i));
			// The snapshot's newest second for all: each stays online there too.
			const QString seen = isoTime(road == "snapshot" ? 0 : i);
			records << QJsonObject{
			    {"user", key(i)}, {"stat", 2}, {"seen", seen}, {QStringLiteral("extra%1").arg(i), filler}};
		}
		Tovik7TeamState presence;
		if (listed) presence.setListed(ids);
		if (road == "snapshot") {
			presence.replace(records);
		} else if (road == "queued") {
			Tovik7TeamState queue;
			queue.apply(records);
			presence.apply(queue);
		} else {
			presence.apply(records);
		}
		QCOMPARE(presence.size(), users);
		qsizetype kept = 0;
		for (int i = 0; i < users; ++i) {
			const QVariantMap record = presence.recordOf(key(i));
			for (auto it = record.cbegin(); it != record.cend(); ++it)
				kept += it.key().size() + it.value().toString().size();
			QCOMPARE(record.keys(), QStringList({"seen", "stat", "user"}));
			QCOMPARE(record, QVariantMap({{"user", key(i)},
			                              {"stat", 2},
			                              {"seen", records.at(i).toObject().value("seen").toVariant()}}));
		}
		QVERIFY2(kept < users * 64, qPrintable(QString::number(kept)));
		// The record's own keys still say what they said.
		QCOMPARE(
		    presence.describe(key(users - 1), true),
		    QVariantMap({{"presence", "online"}, {"lastSeen", records.last().toObject().value("seen").toString()}}));
	}

	// Regression: the server's "pending" or "unconfirmed" held a record of another party for
	// ever (100,000 events kept 100,000 records), and a status did not end the hold.
	void onlyOwnSendsHoldARecord_data() {
		QTest::addColumn<QString>("flag");
		QTest::newRow("pending") << "pending";
		QTest::newRow("unconfirmed") << "unconfirmed";
	}
	void onlyOwnSendsHoldARecord() {
		QFETCH(QString, flag);
		Tovik7SmsState state;
		const QString open = "15550100100";
		for (int i = 0; i < 3000; ++i) {
			QVariantMap entry = sms(key(i), "15550200001", i);
			entry.insert(flag, true);
			state.apply(entry, open);
		}
		QCOMPARE(state.size(), 1);
		QCOMPARE(state.record(key(2999)).value("msg"), "hello");

		// This client's own send stays while it is pending, and only until its first status.
		QVariantMap own = sms("own", "15550200002", 1);
		own.insert("pending", true);
		state.apply(own, open, true);
		state.apply(sms("later", "15550200002", 5000), open);
		QVERIFY(!state.record("own").isEmpty());
		state.apply({{"id", "own"}, {"status", 1}}, open);
		QVERIFY(state.record("own").isEmpty());
		QCOMPARE(state.size(), 2);
	}

	// Regression: statuses and edits without a phone were kept whole while no SMS conversation
	// was open, as if they were its messages.
	void recordsWithoutAPhonePileUpNowhere() {
		Tovik7SmsState state;
		for (int i = 0; i < 3000; ++i)
			state.apply({{"id", key(i)}, {"status", 2}, {"msg", "edited"}}, QString());
		QCOMPARE(state.size(), 1);
		state.prune({}, QString());
		QCOMPARE(state.size(), 0);
	}
};

ORVELLE_TEST(Tovik7BoundedStoreTest)
#include "Tovik7BoundedStoreTest.moc"
