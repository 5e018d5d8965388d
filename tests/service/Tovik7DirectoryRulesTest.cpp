/*
 * Feeds small JSON fixtures to the team state, the SMS state, the call address reader and the
 * sorter, and checks what they report back. A slot whose name ends in "_data" fills a table, and
 * Qt Test runs the slot of the same name once for each row, with a fresh state where one is
 * needed. The other slots build up one state step by step, so the order of their calls is part of
 * what they check. Fixtures are raw JSON text where the exact spelling of a value matters, such as
 * a number too large for an int.
 */
#include "TestRegistry.h"
#include "service/Tovik7Service.h"
#include "service/Tovik7SmsAddress.h"
#include "service/Tovik7SmsState.h"
#include "service/Tovik7TeamState.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
// Text that does not parse gives an empty array and no error, so a typing mistake in a fixture
// shows up only as a failed comparison later.
QJsonArray records(const char *text) {
	return QJsonDocument::fromJson(text).array();
}
// The JSON types survive the way through the variant: true becomes a bool and "true" a string,
// which teammates() depends on.
QVariantList list(const char *text) {
	return QJsonDocument::fromJson(text).toVariant().toList();
}
// The flag must be true here: with false, describe() answers "unknown" even for a user known to be
// online.
QString presenceOf(const Tovik7TeamState &state, const QString &user) {
	return state.describe(user, true).value("presence").toString();
}
} // namespace

// The rules of the directory's state: presence, teammates and groups, SMS records, numbers.
class Tovik7DirectoryRulesTest : public QObject {
	Q_OBJECT
private slots:
	// One state lives through the whole slot, so a step moved or removed changes what the later
	// ones start from.
	void presenceUpdates() {
		Tovik7TeamState state;
		QCOMPARE(presenceOf(state, "a"), "unknown");
		QCOMPARE(state.describe("a", false).value("presence"), "unknown");
		// The id is sent with blanks around it and found as "a". A stat of 2 reads as online and 1
		// as offline, and the time comes back with milliseconds.
		state.apply(records(R"([{"user":" a ","stat":2,"seen":"2024-05-01T09:30:00Z"}])"));
		QCOMPARE(presenceOf(state, "a"), "online");
		QCOMPARE(state.describe("a", true).value("lastSeen"), "2024-05-01T09:30:00.000Z");
		QCOMPARE(state.describe("a", false).value("presence"), "unknown");
		// An older update is ignored; at the same time offline wins, online does not.
		state.apply(records(R"([{"user":"a","stat":1,"seen":"2024-05-01T09:00:00Z"}])"));
		QCOMPARE(presenceOf(state, "a"), "online");
		state.apply(records(R"([{"user":"a","stat":1,"seen":"2024-05-01T09:30:00Z"}])"));
		QCOMPARE(presenceOf(state, "a"), "offline");
		state.apply(records(R"([{"user":"a","stat":2,"seen":"2024-05-01T09:30:00Z"}])"));
		QCOMPARE(presenceOf(state, "a"), "offline");
		// Entries without a user or with another state count for nothing; no "seen" keeps the old one.
		state.apply(records(R"([{"user":"","stat":2},{"user":"a","stat":3},{"user":"a","stat":2}])"));
		// The last entry has no time, so the tie rule that refused online at 09:30 just above does
		// not hold it back, and the user goes from offline to online.
		QCOMPARE(presenceOf(state, "a"), "online");
		QCOMPARE(state.describe("a", true).value("lastSeen"), "2024-05-01T09:30:00.000Z");
		// A user with no entry is offline once a snapshot came in.
		QCOMPARE(presenceOf(state, "b"), "unknown");
		// An empty snapshot is enough: user "b" turns from unknown to offline without any record
		// of its own.
		state.replace({});
		QCOMPARE(presenceOf(state, "b"), "offline");

		// The revision moves with what describe() tells, and only then: the team list made from
		// it is not made again for typing notices, stale or repeated records.
		const auto moves = [&state](const char *text) {
			// The state is captured by reference, so the calls below add up and each one is judged
			// against what the one before it left.
			const quint64 before = state.revision();
			state.apply(records(text));
			return state.revision() != before;
		};
		// User "b" was offline through the empty snapshot, so this record changes both the
		// presence and the time.
		QVERIFY(moves(R"([{"user":"b","stat":2,"seen":"2024-05-01T10:00:00Z"}])"));
		QVERIFY(!moves(R"([{"user":"b","stat":2,"seen":"2024-05-01T10:00:00Z"}])"));
		// Neither typing nor a "status" text is part of what describe() tells about a user.
		QVERIFY(!moves(R"([{"user":"b","typing":"7"},{"user":"b","status":"away"}])"));
		QVERIFY(!moves(R"([{"user":"b","stat":1,"seen":"2024-05-01T09:00:00Z"},{"user":"","stat":2}])"));
		// The presence of "b" changes although the entry has no time; the time last seen stays at
		// 10:00, as checked below.
		QVERIFY(moves(R"([{"user":"b","stat":1},{"user":"c","typing":"7"}])"));
		QCOMPARE(presenceOf(state, "b"), "offline");
		QCOMPARE(state.describe("b", true).value("lastSeen"), "2024-05-01T10:00:00.000Z");
		// The presence stays offline and only the time last seen moves, from 10:00 to 10:05. That
		// alone must move the revision.
		QVERIFY(moves(R"([{"user":"b","stat":1,"seen":"2024-05-01T10:05:00Z"}])"));
	}

	// A state that is not exactly 1 or 2 is no state: the record is ignored, whatever an integer
	// conversion would have made of it (2^32 + 2 wrapped to online, 1.5 rounded to online).
	void presenceStates_data() {
		// The state the user has before the tested record. Rows with an unusable number start from
		// the opposite of what wrapping or rounding would give: 4294967297 wraps to 1, so its row
		// starts from 2 and must stay online.
		QTest::addColumn<int>("before");
		QTest::addColumn<QByteArray>("stat");
		QTest::addColumn<QString>("presence");
		QTest::newRow("2 after 1") << 1 << QByteArray("2") << "online";
		QTest::newRow("1 after 2") << 2 << QByteArray("1") << "offline";
		QTest::newRow("2^32 + 2 is not online") << 1 << QByteArray("4294967298") << "offline";
		QTest::newRow("2^32 + 1 is not offline") << 2 << QByteArray("4294967297") << "online";
		QTest::newRow("1.5 is not online") << 1 << QByteArray("1.5") << "offline";
		QTest::newRow("0.6 is not offline") << 2 << QByteArray("0.6") << "online";
		QTest::newRow("1e300") << 2 << QByteArray("1e300") << "online";
		QTest::newRow("-1e300") << 1 << QByteArray("-1e300") << "offline";
		// The quotes are part of the JSON, so the value arrives as a string and not as the number
		// 2.
		QTest::newRow("2 as text") << 1 << QByteArray(R"("2")") << "offline";
	}
	void presenceStates() {
		QFETCH(int, before);
		QFETCH(QByteArray, stat);
		Tovik7TeamState state;
		// The first record is an hour older than the tested one, so a refusal can only come from
		// the stat and never from the time.
		state.apply(QJsonArray{QJsonObject{{"user", "a"}, {"stat", before}, {"seen", "2024-05-01T09:00:00Z"}}});
		// The stat is pasted in as text, so the parser sees the digits exactly as the row spells
		// them.
		state.apply(records(R"([{"user":"a","seen":"2024-05-01T10:00:00Z","stat":)" + stat + "}]"));
		QTEST(presenceOf(state, "a"), "presence");
	}

	// In a snapshot an online entry counts only while its time is at most 5 seconds behind the
	// newest time of that snapshot; later it reads as offline. With the newest at 10:00:10, an
	// entry of 10:00:05 is still online and one of 10:00:04 is not.
	void presenceSnapshot_data() {
		QTest::addColumn<QByteArray>("before");
		QTest::addColumn<QByteArray>("snapshot");
		QTest::addColumn<QString>("presence");
		// Another user's entry, there to set the newest time that the entries of "a" are measured
		// against.
		const QByteArray newest = R"({"user":"z","stat":1,"seen":"2024-05-01T10:00:10.000Z"})";
		QTest::newRow("6 s behind the newest")
		    << QByteArray("[]") << "[" + newest + R"(,{"user":"a","stat":2,"seen":"2024-05-01T10:00:04.000Z"}])"
		    << "offline";
		QTest::newRow("exactly 5 s behind")
		    << QByteArray("[]") << "[" + newest + R"(,{"user":"a","stat":2,"seen":"2024-05-01T10:00:05.000Z"}])"
		    << "online";
		// Unlike in apply(), where an online entry without a time was taken, a snapshot gives it
		// no credit.
		QTest::newRow("no time") << QByteArray("[]") << QByteArray(R"([{"user":"a","stat":2}])") << "offline";
		// Offline wins a tie against a snapshot too: both times are 10:00:10. In the next row the
		// offline event is one second older and loses.
		QTest::newRow("offline at T stays offline")
		    << QByteArray(R"([{"user":"a","stat":1,"seen":"2024-05-01T10:00:10.000Z"}])")
		    << "[" + newest + R"(,{"user":"a","stat":2,"seen":"2024-05-01T10:00:10.000Z"}])"
		    << "offline";
		QTest::newRow("online after T") << QByteArray(R"([{"user":"a","stat":1,"seen":"2024-05-01T10:00:09.000Z"}])")
		                                << "[" + newest + R"(,{"user":"a","stat":2,"seen":"2024-05-01T10:00:10.000Z"}])"
		                                << "online";
		// This entry and the two after it carry the newest time, so nothing but the stat can keep
		// them from being online.
		QTest::newRow("2^32 + 2 is not online")
		    << QByteArray("[]")
		    << "[" + newest + R"(,{"user":"a","stat":4294967298,"seen":"2024-05-01T10:00:10.000Z"}])"
		    << "offline";
		QTest::newRow("1.5 is not online")
		    << QByteArray("[]") << "[" + newest + R"(,{"user":"a","stat":1.5,"seen":"2024-05-01T10:00:10.000Z"}])"
		    << "offline";
		QTest::newRow("1e300 is not online")
		    << QByteArray("[]") << "[" + newest + R"(,{"user":"a","stat":1e300,"seen":"2024-05-01T10:00:10.000Z"}])"
		    << "offline";
	}
	void presenceSnapshot() {
		QFETCH(QByteArray, before);
		QFETCH(QByteArray, snapshot);
		// The earlier event has to go in before the snapshot, because the rows check how replace()
		// weighs its entries against what is already known.
		Tovik7TeamState state;
		state.apply(QJsonDocument::fromJson(before).array());
		state.replace(QJsonDocument::fromJson(snapshot).array());
		QVERIFY(state.isLoaded());
		QTEST(presenceOf(state, "a"), "presence");
	}

	// Who may be put in a group. The first two users are ordinary, the third has its flag as text,
	// and the last three are system accounts by role, by flag and by category, with "System" and
	// "SYSTEM" both accepted.
	void teammates() {
		const QVariantList users =
		    list(R"([{"id":"1","canJoinGroups":true},{"id":"2","canJoinGroups":true},)"
		         R"({"id":"3","canJoinGroups":"true"},{"id":"4","canJoinGroups":true,"role":"System"},)"
		         R"({"id":"5","canJoinGroups":true,"isSystem":true},{"id":"6","category":"SYSTEM"}])");
		QVERIFY(Tovik7TeamState::eligible(users[0].toMap()));
		QVERIFY(!Tovik7TeamState::eligible(users[2].toMap())); // only the JSON true
		// These are positions in the list, not ids: they stand for the users with the ids 4, 5 and
		// 6.
		for (int i : {3, 4, 5})
			QVERIFY(Tovik7TeamState::system(users[i].toMap()));
		// Ids are trimmed, then blank ones, the user's own and repeats are dropped. The first
		// occurrence sets the order, so "2" stays ahead of "1".
		QCOMPARE(Tovik7TeamState::members(QVariantList{" 2 ", "", "me", "1", "2"}, "me"), QVariantList({"2", "1"}));

		// One id more than a group may hold: all 251 are refused below, and the 250 left by mid(1)
		// pass.
		QVariantList many;
		for (int i = 0; i < 251; ++i)
			many << QString::number(1000 + i);
		QVariantList manyUsers;
		for (const QVariant &id : many)
			manyUsers << QVariantMap{{"id", id}, {"canJoinGroups", true}};
		// The list names the other members, at least two of them. The user's own id, a repeated id
		// or one member who may not join makes the whole group invalid.
		QVERIFY(Tovik7TeamState::validGroup({"1", "2"}, users, "me"));
		QVERIFY(!Tovik7TeamState::validGroup({"1"}, users, "me"));
		QVERIFY(!Tovik7TeamState::validGroup({"1", "2", "me"}, users, "me"));
		QVERIFY(!Tovik7TeamState::validGroup({"1", "2", "2"}, users, "me"));
		QVERIFY(!Tovik7TeamState::validGroup({"1", "3"}, users, "me"));
		QVERIFY(!Tovik7TeamState::validGroup(many, manyUsers, "me"));
		QVERIFY(Tovik7TeamState::validGroup(many.mid(1), manyUsers, "me"));
	}

	// Records of one message arrive in pieces and are joined by id. Messages "a" and "b" belong to
	// the open conversation and "c" to another number.
	void smsRecords() {
		Tovik7SmsState state;
		const QString open = "15550100"; // its conversation is open: every record of it is kept
		state.apply({{"id", "a"},
		             {"phone", "15550100"},
		             {"files", QVariantList{"https://x/1"}},
		             {"status", 2},
		             {"time", "2024-05-01T10:00:00Z"},
		             {"pending", true}},
		            open);
		// A later piece without a phone still reaches "a". Its lower status does not take back 2
		// and its empty files do not clear the list, but its text is added.
		state.apply({{"id", "a"}, {"files", ""}, {"status", 1}, {"msg", "hi"}}, open);
		state.apply({{"id", "b"}, {"phone", "15550100"}, {"status", 1}, {"time", "2024-05-01T09:00:00Z"}}, open);
		state.apply({{"id", "b"}, {"status", 99}}, open);
		state.apply({{"id", "c"}, {"phone", "15550199"}, {"time", "2024-05-01T08:00:00Z"}}, open);
		state.apply({{"msg", "no id"}}, open);
		QCOMPARE(state.status("a"), 2);
		QCOMPARE(state.status("b"), 99);

		// The history's message and the known record become one; other parties stay out.
		const QVariantList merged =
		    state.merge({QVariantMap{{"id", "a"}, {"phone", "15550100"}, {"status", 0}, {"msg", "old"}, {"dir", "o"}},
		                 QVariantMap{{"id", "x"}, {"phone", "15550100"}, {"time", "2024-05-01T11:00:00Z"}},
		                 QVariantMap{{"id", "y"}, {"phone", "15550199"}}},
		                "15550100");
		QStringList ids;
		for (const QVariant &message : merged)
			ids << message.toMap().value("id").toString();
		// The order is by time: 09:00, 10:00, 11:00. The history gives "a" no time, so its place
		// comes from the kept record; "b" is known from records alone and is added, while "y" has
		// another number.
		QCOMPARE(ids, QStringList({"b", "a", "x"}));
		// The kept text wins over the history's "old" and status 2 over 0, while "dir", which the
		// record lacks, is taken from the history.
		const QVariantMap a = merged[1].toMap();
		QCOMPARE(a.value("msg"), "hi");
		QCOMPARE(a.value("dir"), "o");
		QCOMPARE(a.value("status"), 2);
		QCOMPARE(a.value("files"), QVariantList{"https://x/1"});
		QCOMPARE(a.value("pending"), false);
		// With no history at all, the record "c" of the other number is still found under its own
		// number.
		QCOMPARE(state.merge({}, "15550199").size(), 1);
	}

	// A record kept since its event does not take back the newer reactions a history shows; a
	// newer record's do replace the history's.
	void smsRecordReactionsGoByVersion_data() {
		QTest::addColumn<int>("kept");
		QTest::addColumn<int>("listed");
		QTest::addColumn<int>("shown");
		QTest::newRow("history newer") << 0 << 2 << 2;
		QTest::newRow("record newer") << 3 << 2 << 3;
		// Both sides carry the same value here, so this row checks the result but not which side
		// gave it.
		QTest::newRow("same version") << 2 << 2 << 2;
	}
	void smsRecordReactionsGoByVersion() {
		QFETCH(int, kept);
		QFETCH(int, listed);
		Tovik7SmsState state;
		state.apply({{"id", "r"},
		             {"phone", "15550100"},
		             {"msg", "hi"},
		             {"reactions", QVariantMap{{"a", QVariantList{kept + 1}}}},
		             {"reactionVersion", kept}},
		            "15550100");
		const QVariantMap history{{"id", "r"},
		                          {"phone", "15550100"},
		                          {"reactions", QVariantMap{{"a", QVariantList{listed + 1}}}},
		                          {"reactionVersion", listed}};
		const QVariantMap merged = state.merge({history}, "15550100").value(0).toMap();
		QTEST(merged.value("reactionVersion").toInt(), "shown");
		// Each side's reaction value is its version plus one, so this shows that value and version
		// came from the same side. With 0 kept and 2 listed, the version must be 2 and the value
		// 3.
		QCOMPARE(merged.value("reactions").toMap().value("a").toList().value(0).toInt(),
		         merged.value("reactionVersion").toInt() + 1);
		// The history has no text, so the message keeps the record's even when the reactions are
		// the history's.
		QCOMPARE(merged.value("msg"), "hi");
	}

	// A delivery status that is not a whole int tells nothing: a status of 2^32 + 99 (or 98.6)
	// does not fail the message, in the SMS state or in a history message.
	void smsStatuses_data() {
		QTest::addColumn<QByteArray>("status");
		QTest::addColumn<int>("known"); // after a status of 1
		QTest::addColumn<int>("shown"); // of a history message alone
		QTest::newRow("2") << QByteArray("2") << 2 << 2;
		QTest::newRow("99") << QByteArray("99") << 99 << 99;
		QTest::newRow("2^32 + 99 is not failed") << QByteArray("4294967395") << 1 << 0;
		QTest::newRow("2^32 + 2 is not delivered") << QByteArray("4294967298") << 1 << 0;
		QTest::newRow("98.6 is not failed") << QByteArray("98.6") << 1 << 0;
		QTest::newRow("1e300") << QByteArray("1e300") << 1 << 0;
		QTest::newRow("-1e300") << QByteArray("-1e300") << 1 << 0;
		QTest::newRow("99 as text") << QByteArray(R"("99")") << 1 << 0;
	}
	void smsStatuses() {
		QFETCH(QByteArray, status);
		// The status is pasted in as JSON text, so that large numbers and quoted ones reach the
		// state as the row spells them.
		const auto record = [&status](const char *id) {
			return QJsonDocument::fromJson(R"({"id":")" + QByteArray(id) + R"(","phone":"15550100","status":)" +
			                               status + "}")
			    .object()
			    .toVariantMap();
		};
		Tovik7SmsState state;
		// Status 1 is the one that must still stand when the tested record brings an unusable
		// value.
		state.apply({{"id", "a"}, {"phone", "15550100"}, {"status", 1}, {"pending", true}}, "15550100");
		state.apply(record("a"), "15550100");
		QTEST(state.status("a"), "known");
		// Message "a" is known to the state and "h" only to this history, so an unusable status
		// leaves 1 for the first and 0 for the second.
		const QVariantList merged = state.merge({record("a"), record("h")}, "15550100");
		QCOMPARE(merged.size(), 2);
		for (const QVariant &element : merged) {
			const QVariantMap message = element.toMap();
			QTEST(message.value("status").toInt(), message.value("id") == "a" ? "known" : "shown");
		}
	}

	// The number to text for a caller's address, or an empty string when none can be trusted to be
	// the caller's. It is bare digits, except that a number of ten digits given with a "+" keeps
	// the sign: +4722123456 without it would look like a ten-digit number that still needs a 1.
	void numbersOfCalls_data() {
		QTest::addColumn<QString>("address");
		QTest::addColumn<QString>("number");
		QTest::newRow("numeric user, domain and parameters") << "sip:+1 (555) 010-0199@sip.example.org;user=phone"
		                                                     << "15550100199";
		QTest::newRow("ten digits get the 1") << "sips:5550100199@example.org"
		                                      << "15550100199";
		QTest::newRow("name and tel URI in brackets") << "\"Ann\" <tel:+44-20-7946-0958>"
		                                              << "442079460958";
		QTest::newRow("percent-encoded") << "sip:%2B15550100199@example.org"
		                                 << "15550100199";
		// Guards a call from a number abroad texted back at "1" and its digits.
		QTest::newRow("ten digits with their country code") << "sip:+4722123456@example.org;user=phone"
		                                                    << "+4722123456";
		QTest::newRow("percent-encoded, ten digits abroad") << "sip:%2B4930123456@example.org"
		                                                    << "+4930123456";
		QTest::newRow("plus in brackets") << "\"Ann\" <tel:(+47) 22 12 34 56>"
		                                  << "+4722123456";
		// A plus sign counts only ahead of the digits; elsewhere it makes the address unusable
		// instead of being skipped.
		QTest::newRow("plus after a digit") << "sip:47+22123456@example.org"
		                                    << "";
		QTest::newRow("a name") << "sip:ann@example.org"
		                        << "";
		// This row and the next three mark the limits: 7 to 15 digits are taken, 6 and 16 are
		// refused.
		QTest::newRow("six digits") << "sip:123456@example.org"
		                            << "";
		QTest::newRow("seven digits") << "sip:1234567@example.org"
		                              << "1234567";
		QTest::newRow("fifteen digits") << "tel:+123456789012345"
		                                << "123456789012345";
		QTest::newRow("sixteen digits") << "sip:1234567890123456@example.org"
		                                << "";
		QTest::newRow("< without >") << "Ann <sip:5550100199@example.org"
		                             << "";
		// A local number of a phone context, or one dialled with an international prefix, names
		// another party than the "+" form of the number meant.
		QTest::newRow("tel number of a phone context") << "tel:22123456;phone-context=+47"
		                                               << "";
		// The parameter is recognised inside the user part and in other letter case; the next row
		// hides its semicolon as %3b.
		QTest::newRow("user part of a phone context") << "sip:22123456;Phone-Context=example.org@pbx.example.org"
		                                              << "";
		QTest::newRow("escaped phone context") << "sip:22123456%3bphone-context=%2B47@pbx.example.org"
		                                       << "";
		// Its 12 digits would pass the length limit, so the leading 00 itself has to be the reason
		// to refuse it.
		QTest::newRow("international prefix 00") << "sip:004722123456@pbx.example.org"
		                                         << "";
		QTest::newRow("international prefix 011") << "sip:0114722123456@pbx.example.org"
		                                          << "";
		// A trunk prefix kept after the country code names another party than the number dialled
		// from abroad: refused as it is typed.
		QTest::newRow("trunk prefix in brackets") << "sip:+44(0)2079460958@pbx.example.org"
		                                          << "";
		// The digits of the parameter do not join the number: the ten before it get their 1 as
		// usual.
		QTest::newRow("another parameter") << "sip:5550100199;isub=12@example.org"
		                                   << "15550100199";
	}
	void numbersOfCalls() {
		QFETCH(QString, address);
		QTEST(Tovik7SmsAddress::fromCall(address), "number");
	}

	// The "n" is appended to the key to tell "A" from "a", which compare as equal. The item
	// without a key sorts as an empty text.
	void sorting() {
		const QJsonArray items = records(R"([{"k":"b"},{"k":"A"},{"x":1},{"k":"a","n":2}])");
		QStringList up, down;
		for (const QVariant &item : Tovik7Service::sorted(items, "k", false))
			up << item.toMap().value("k").toString() + item.toMap().value("n").toString();
		for (const QVariant &item : Tovik7Service::sorted(items, "k", true))
			down << item.toMap().value("k").toString() + item.toMap().value("n").toString();
		QCOMPARE(up, QStringList({"", "A", "a2", "b"})); // case-insensitive, stable
		// Descending is the exact reverse of ascending, so equal keys swap too: "a2" now stands
		// before "A".
		QCOMPARE(down, QStringList({"b", "a2", "A", ""}));
	}
};

ORVELLE_TEST(Tovik7DirectoryRulesTest)
#include "Tovik7DirectoryRulesTest.moc"
