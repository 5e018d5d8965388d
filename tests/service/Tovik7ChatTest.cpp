/*
 * Checks the pure helpers behind chat and SMS messages against tables of inputs and expected
 * results, with no server involved. Qt Test calls each `_data` slot before the slot of the same
 * name and runs that slot once per row; QFETCH reads a column and QTEST compares a value with one.
 * Message maps are written as JSON text and parsed by two small helpers, so a row reads like the
 * data a message carries. Dates are judged against a fixed moment where the helper accepts one.
 * The local-zone test runs only under one particular TZ setting and is skipped otherwise.
 */
#include "service/Tovik7Chat.h"
#include "TestRegistry.h"
#include "service/OrvelleUnread.h"
#include "service/Tovik7Service.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <QtTest>

namespace {
// Text that does not parse, or whose top level is not an object, gives an empty map rather than an
// error, so a typo in a row shows up only as a failed comparison.
QVariantMap json(const char *text) {
	return QJsonDocument::fromJson(text).toVariant().toMap();
}
QVariantList jsonList(const char *text) {
	return QJsonDocument::fromJson(text).toVariant().toList();
}
// This is local time, like the label texts below that carry no offset, so the expected labels do
// not depend on the machine's zone.
const QDateTime Noon(QDate(2025, 3, 14), QTime(12, 0));
} // namespace

// The message helpers: time stamps, day labels, receipts, reaction badges and unread totals.
class Tovik7ChatTest : public QObject {
	Q_OBJECT
private slots:
	void timestamps_data() {
		// An empty utc column means the text must be refused as a time stamp.
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("utc");
		QTest::newRow("nanoseconds cut") << "2025-03-14T15:04:05.123456789Z"
		                                 << "2025-03-14T15:04:05.123Z";
		// Rounding .9996 to milliseconds would carry into the next second and show 15:04:06.000.
		QTest::newRow("cut, not rounded") << "2025-03-14T15:04:05.9996Z"
		                                  << "2025-03-14T15:04:05.999Z";
		// The offset is applied as well as the cut: 15:04:05 at +02:00 is 13:04:05 UTC, and .1234
		// becomes .123.
		QTest::newRow("with an offset") << "2025-03-14T15:04:05.1234+02:00"
		                                << "2025-03-14T13:04:05.123Z";
		QTest::newRow("short fraction kept") << "2025-03-14T15:04:05.5Z"
		                                     << "2025-03-14T15:04:05.500Z";
		QTest::newRow("blanks around") << "  2025-03-14T15:04:05Z "
		                               << "2025-03-14T15:04:05.000Z";
		// A bare number is not taken as seconds since the epoch, although it would be a plausible
		// time.
		QTest::newRow("epoch seconds") << "1741964645" << QString();
		QTest::newRow("empty") << "" << QString();
	}
	void timestamps() {
		QFETCH(QString, text);
		QFETCH(QString, utc);
		const QDateTime time = Tovik7Chat::timestamp(text);
		// Validity is compared first, so a row wrongly refused fails here instead of slipping past
		// the conditional check below.
		QCOMPARE(time.isValid(), !utc.isEmpty());
		if (time.isValid()) QCOMPARE(time.toUTC().toString(Qt::ISODateWithMs), utc);
		Tovik7Service service;
		// For a refused text the service must give an empty label, not the raw text or a made-up
		// date.
		if (utc.isEmpty()) QCOMPARE(service.messageDate(text), QString());
	}

	void labels_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("label");
		QTest::newRow("today") << "2025-03-14T09:05:00"
		                       << "Today · 9:05 AM";
		QTest::newRow("yesterday") << "2025-03-13T23:40:00"
		                           << "Yesterday · 11:40 PM";
		// Only today and yesterday have words; a day ahead of the reference falls back to the full
		// date. Noon must read 12:00 PM, as midnight in the next row must read 12:00 AM.
		QTest::newRow("tomorrow is a date") << "2025-03-15T12:00:00"
		                                    << "03/15/2025 · 12:00 PM";
		QTest::newRow("earlier") << "2024-12-01T00:00:00"
		                         << "12/01/2024 · 12:00 AM";
		QTest::newRow("no time") << "soon"
		                         << "";
	}
	void labels() {
		QFETCH(QString, text);
		// Passing the reference moment keeps "Today" and "Yesterday" true whatever day the test
		// runs.
		QTEST(Tovik7Chat::date(text, Noon), "label");
	}

	void dayFollowsTheLocalZone() {
		// The two expectations hold only for an offset of one hour, which Paris has in mid-March.
		// There 23:30Z on the 14th is already 00:30 on the 15th, while 22:30Z is 23:30 on the
		// 14th.
		if (qgetenv("TZ") != "Europe/Paris") QSKIP("runs as service-dates, with TZ=Europe/Paris");
		const QDateTime now(QDate(2025, 3, 15), QTime(10, 0));
		QCOMPARE(Tovik7Chat::day(Tovik7Chat::timestamp("2025-03-14T23:30:00Z"), now), "Today");
		QCOMPARE(Tovik7Chat::day(Tovik7Chat::timestamp("2025-03-14T22:30:00Z"), now), "Yesterday");
	}

	void receipts_data() {
		// The same status number goes through three mappings: receiptStatus for team messages,
		// receiptStatus for SMS, and smsStatus.
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("team");
		QTest::addColumn<QString>("sms");
		QTest::addColumn<QString>("smsStatus");
		QTest::newRow("0") << 0 << "Sent"
		                   << "Sent"
		                   << "Sent";
		QTest::newRow("1") << 1 << "Sent"
		                   << "Sent"
		                   << "Sent";
		QTest::newRow("2") << 2 << "Delivered"
		                   << "Delivered"
		                   << "Delivered";
		// Read exists only for team messages. For SMS, receiptStatus gives no text for 3, while
		// smsStatus still says Delivered, as it does for 4 and 7 below.
		QTest::newRow("3") << 3 << "Read"
		                   << ""
		                   << "Delivered";
		QTest::newRow("4") << 4 << ""
		                   << ""
		                   << "Delivered";
		QTest::newRow("7") << 7 << ""
		                   << ""
		                   << "Delivered";
		QTest::newRow("99") << 99 << "Failed"
		                    << "Failed"
		                    << "Failed";
		// Below the known range receiptStatus gives no text, but smsStatus falls back to Sent.
		QTest::newRow("-1") << -1 << ""
		                    << ""
		                    << "Sent";
	}
	void receipts() {
		QFETCH(int, status);
		Tovik7Service service;
		QTEST(service.receiptStatus(status, false), "team");
		QTEST(service.receiptStatus(status, true), "sms");
		QTEST(service.smsStatus(status), "smsStatus");
	}

	void providerReceipts_data() {
		QTest::addColumn<QString>("status");
		QTest::addColumn<QString>("label");
		// Case and surrounding blanks are ignored.
		QTest::newRow("seen in capitals") << "  SEEN "
		                                  << "Read";
		QTest::newRow("read") << "read"
		                      << "Read";
		QTest::newRow("delivered") << "delivered"
		                           << "Delivered";
		QTest::newRow("confirmed_sent") << "Confirmed_Sent"
		                                << "Sent";
		QTest::newRow("accepted") << "accepted"
		                          << "Sent";
		// This word contains "delivered", so matching on part of the text would turn a failure
		// into a success.
		QTest::newRow("undelivered") << "undelivered"
		                             << "Failed";
		QTest::newRow("queued") << "queued"
		                        << "Pending";
		QTest::newRow("unconfirmed") << "unconfirmed"
		                             << "Unconfirmed";
		// An unknown word gives an empty label instead of being shown as it came.
		QTest::newRow("bounced") << "bounced"
		                         << "";
		QTest::newRow("empty") << ""
		                       << "";
	}
	void providerReceipts() {
		QFETCH(QString, status);
		QTEST(OrvelleUnread::providerReceipt(status), "label");
	}

	void badges() {
		// Of the seven ids only 5 and 3 survive: the second 5 is a duplicate, and 0, -2, 1.5 and
		// the text "7" are not valid user ids. An emoji with an empty name, an empty list or a
		// value that is no list yields no badge.
		const QVariantMap message =
		    json(R"({"reactions":{"👍":[5,3,5,0,-2,1.5,"7"],"":[1],"❤️":[],"x":"not a list"}})");
		const QVariantList expected{
		    QVariantMap{{"emoji", "👍"}, {"count", 2}, {"mine", true}, {"users", QVariantList{3, 5}}}};
		// The user's own id is given as text, while the ids in the message are numbers.
		QCOMPARE(Tovik7Chat::badges(message, "3"), expected);
		QCOMPARE(Tovik7Chat::badges(message, "5").first().toMap().value("mine"), true);
		// "03" must not match user 3, and an empty id must match nobody.
		for (const char *other : {"4", "", "03"})
			QCOMPARE(Tovik7Chat::badges(message, other).first().toMap().value("mine"), false);
		// In the order of the emoji texts, whatever the counts.
		const QVariantList both = Tovik7Chat::badges(json(R"({"reactions":{"👍":[1,2,3],"❤️":[4]}})"), "");
		// The heart comes first although it has one user against three, because its text sorts
		// lower.
		QCOMPARE(both.size(), 2);
		QCOMPARE(both[0].toMap().value("emoji"), "❤️");
		QCOMPARE(both[1].toMap().value("emoji"), "👍");
		QVERIFY(Tovik7Chat::badges(json(R"({"reactions":[]})"), "1").isEmpty());
	}

	void permits_data() {
		QTest::addColumn<QByteArray>("message");
		QTest::addColumn<bool>("team");
		QTest::addColumn<bool>("sms");
		// Conversation scope allows reactions in team chats only; workspace scope, further down,
		// can allow them for SMS only.
		QTest::newRow("conversation scope")
		    << QByteArray(R"({"reactionCapabilities":{"supported":true,"scope":"conversation"}})") << true << false;
		// The maps are not combined: reactionCapabilities has no scope here, and the scope in the
		// older map must not fill the gap.
		QTest::newRow("the newer map wins")
		    << QByteArray(
		           R"({"reactionCapabilities":{"supported":true},"capabilities":{"supported":true,"scope":"conversation"}})")
		    << false << false;
		QTest::newRow("older map alone") << QByteArray(R"({"capabilities":{"supported":true,"scope":"conversation"}})")
		                                 << true << false;
		QTest::newRow("text fallback")
		    << QByteArray(R"({"reactionCapabilities":{"supported":true,"textFallback":true,"scope":"conversation"}})")
		    << false << false;
		// A missing providerReactions is not read as false; SMS needs it stated, as the next row
		// shows.
		QTest::newRow("workspace without providerReactions")
		    << QByteArray(R"({"reactionCapabilities":{"supported":true,"scope":"workspace","recipientVisible":false}})")
		    << false << false;
		QTest::newRow("workspace, providerReactions false")
		    << QByteArray(
		           R"({"reactionCapabilities":{"supported":true,"scope":"workspace","providerReactions":false}})")
		    << false << true;
		QTest::newRow("recipient would see it")
		    << QByteArray(
		           R"({"reactionCapabilities":{"supported":true,"scope":"workspace","providerReactions":false,"recipientVisible":true}})")
		    << false << false;
		// Support has to be stated too; a missing flag refuses.
		QTest::newRow("not supported") << QByteArray(R"({"reactionCapabilities":{"scope":"conversation"}})") << false
		                               << false;
	}
	void permits() {
		QFETCH(QByteArray, message);
		QTEST(Tovik7Chat::permits(json(message), false), "team");
		QTEST(Tovik7Chat::permits(json(message), true), "sms");
	}

	// Reaction updates by version: ties go to the update, older ones are ignored whole.
	void merge_data() {
		QTest::addColumn<QByteArray>("base");
		QTest::addColumn<QByteArray>("update");
		QTest::addColumn<QByteArray>("merged");
		const QByteArray cached =
		    R"({"id":"m","text":"hi","reactions":{"👍":[3]},"reactionVersion":4,"reactionCapabilities":{"supported":true}})";
		// Besides the tie, this shows the user ids being sorted, [5,3] becoming [3,5], while id
		// and text stay untouched.
		QTest::newRow("equal version wins")
		    << cached << QByteArray(R"({"reactions":{"👍":[5,3]},"reactionVersion":4})")
		    << QByteArray(
		           R"({"id":"m","text":"hi","reactions":{"👍":[3,5]},"reactionVersion":4,"reactionCapabilities":{"supported":true}})");
		QTest::newRow("lower ignored with its capabilities")
		    << cached << QByteArray(R"({"reactions":{},"reactionVersion":3,"capabilities":{"supported":false}})")
		    << cached;
		// The result gains reactionVersion and keeps the older version key beside it.
		QTest::newRow("version read from version")
		    << QByteArray(R"({"version":2})") << QByteArray(R"({"version":2,"reactions":{"❤️":[1]}})")
		    << QByteArray(R"({"version":2,"reactions":{"❤️":[1]},"reactionVersion":2})");
		QTest::newRow("missing version is 0") << QByteArray(R"({})") << QByteArray(R"({"reactions":{"❤️":[1]}})")
		                                      << QByteArray(R"({"reactions":{"❤️":[1]},"reactionVersion":0})");
		// -5 counts as 0 and ties with the cached 0, so the update applies; as it carries no
		// reactions, the cached ones are cleared.
		QTest::newRow("negative version is 0")
		    << QByteArray(R"({"reactionVersion":0,"reactions":{"❤️":[1]}})")
		    << QByteArray(R"({"reactionVersion":-5})") << QByteArray(R"({"reactionVersion":0,"reactions":{}})");
		// A version that is not a whole int from 0 is none, whatever an integer conversion made of it
		// (2^32 + 2 wrapped to 2, 2.5 rounded to 3).
		const QByteArray one = R"({"reactionVersion":1,"reactions":{"❤️":[1]}})";
		QTest::newRow("2^32 + 2 is no version")
		    << one << QByteArray(R"({"reactionVersion":4294967298,"reactions":{"👍":[2]}})") << one;
		// The same bad number counts as 0, which ties with a base that has no version, so here the
		// reactions are taken and 0 is stored.
		QTest::newRow("2^32 + 2 over none is 0")
		    << QByteArray(R"({})") << QByteArray(R"({"reactionVersion":4294967298,"reactions":{"👍":[2]}})")
		    << QByteArray(R"({"reactions":{"👍":[2]},"reactionVersion":0})");
		QTest::newRow("2.5 is no version") << QByteArray(R"({"reactionVersion":2,"reactions":{"❤️":[1]}})")
		                                   << QByteArray(R"({"reactionVersion":2.5,"reactions":{"👍":[2]}})")
		                                   << QByteArray(R"({"reactionVersion":2,"reactions":{"❤️":[1]}})");
		QTest::newRow("1e300 is no version")
		    << one << QByteArray(R"({"reactionVersion":1e300,"reactions":{"👍":[2]}})") << one;
		QTest::newRow("a text is no version")
		    << one << QByteArray(R"({"reactionVersion":"5","reactions":{"👍":[2]}})") << one;
		// Only 7 is a whole number from 1 to 2147483647. The heart loses its only id and
		// disappears with it.
		QTest::newRow("bad ids dropped, empty emoji gone")
		    << QByteArray(R"({})")
		    << QByteArray(
		           R"({"reactionVersion":1,"reactions":{"👍":["3",0,-1,2.5,2147483648,7],"❤️":["3"],"":[1],"🎉":5}})")
		    << QByteArray(R"({"reactions":{"👍":[7]},"reactionVersion":1})");
		QTest::newRow("empty capabilities keep the cached ones")
		    << cached << QByteArray(R"({"reactionVersion":5,"reactionCapabilities":{}})")
		    << QByteArray(
		           R"({"id":"m","text":"hi","reactions":{},"reactionVersion":5,"reactionCapabilities":{"supported":true}})");
		// Capabilities arriving under the older key are stored under reactionCapabilities.
		QTest::newRow("new capabilities replace")
		    << cached << QByteArray(R"({"reactionVersion":5,"capabilities":{"supported":false}})")
		    << QByteArray(
		           R"({"id":"m","text":"hi","reactions":{},"reactionVersion":5,"reactionCapabilities":{"supported":false}})");
	}
	void merge() {
		QFETCH(QByteArray, base);
		QFETCH(QByteArray, update);
		QFETCH(QByteArray, merged);
		const QVariantMap result = Tovik7Chat::merge(json(base), json(update));
		// Both sides become compact JSON with sorted object keys, so key order in the rows is
		// free, but the order of user ids still counts.
		QCOMPARE(QJsonDocument(QJsonObject::fromVariantMap(result)).toJson(QJsonDocument::Compact),
		         QJsonDocument::fromJson(merged).toJson(QJsonDocument::Compact));
	}

	void unreadTotals_data() {
		QTest::addColumn<QByteArray>("entries");
		QTest::addColumn<int>("total");
		// The total is 2 + 1: the first entry for id 1 gives 2 and its repeat is skipped, the
		// empty id is ignored, true counts as one, and -4 and 2.5 count as nothing.
		QTest::newRow("the example")
		    << QByteArray(R"([{"id":1,"unreadCount":2},{"id":1,"unreadCount":5},{"id":"","unread":9},)"
		                  R"({"id":2,"unread":true},{"id":3,"unreadCount":-4},{"id":4,"unreadCount":2.5}])")
		    << 3;
		// A present unreadCount decides even when it is 0; unread is not a fallback for zero.
		QTest::newRow("unreadCount wins") << QByteArray(R"([{"id":1,"unreadCount":0,"unread":7}])") << 0;
		QTest::newRow("numeric text") << QByteArray(R"([{"id":1,"unreadCount":"4"},{"id":2,"unread":"x"}])") << 4;
		// The sum stops at the largest int instead of overflowing to a negative total.
		QTest::newRow("capped") << QByteArray(R"([{"id":1,"unread":2147483647},{"id":2,"unread":5}])") << 2147483647;
		// One count over the largest accepted is a bad count, not a large one.
		QTest::newRow("above the largest, ignored")
		    << QByteArray(R"([{"id":1,"unread":2147483648},{"id":2,"unread":5}])") << 5;
		QTest::newRow("far above, ignored") << QByteArray(R"([{"id":1,"unreadCount":1e300},{"id":2,"unread":5}])") << 5;
	}
	void unreadTotals() {
		QFETCH(QByteArray, entries);
		QTEST(OrvelleUnread::total(jsonList(entries), "id"), "total");
	}
};

ORVELLE_TEST(Tovik7ChatTest)
#include "Tovik7ChatTest.moc"
