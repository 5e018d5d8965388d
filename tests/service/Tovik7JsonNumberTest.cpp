#include "TestRegistry.h"

#include "service/OrvelleSupervisorProtocol.h"
#include "service/OrvelleUnread.h"
#include "service/Tovik7Chat.h"
#include "service/Tovik7JsonNumber.h"
#include "service/Tovik7LiveChatService.h"
#include "service/Tovik7LoginCode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <cmath>
#include <limits>

namespace {
using Whole = std::optional<qint64>;
constexpr qint64 Largest = Tovik7JsonNumber::Largest;
constexpr double Huge = 1e300;
constexpr double Infinity = std::numeric_limits<double>::infinity();

QVariantList list(const QByteArray &json) {
	return QJsonDocument::fromJson(json).toVariant().toList();
}
// A JSON value as the service's text gives it: a whole number keeps every digit.
QJsonValue json(const QByteArray &text) {
	return QJsonDocument::fromJson("[" + text + "]").array().first();
}

// A live chat on a recording transport: each request waits until the test answers it.
struct RecordedLiveChat {
	static inline const QString Site = QStringLiteral("5a1e0000-0000-4000-8000-00000000000a");
	static inline const QString Conversation = QStringLiteral("c0000000-0000-4000-8000-00000000000a");
	struct Asked {
		QString operation;
		QUrlQuery query;
		QJsonObject body;
		Tovik7TransportDone done;
	};
	QTemporaryDir folder;
	Tovik7LiveChatService live;
	QList<Asked> asked;

	RecordedLiveChat() {
		live.setActive(true);
		live.setContext(QString(64, 'a'), QUrl("https://app.tovik7.example/"), "device-1", folder.path(),
		                [this](const QString &operation, const QUrlQuery &query, const QJsonObject &body, bool,
		                       Tovik7TransportDone done) {
			                asked.append({operation, query, body, std::move(done)});
		                });
	}
	// The oldest waiting request of operation, taken out (without a callback when none waits).
	Asked take(const QString &operation) {
		for (qsizetype i = 0; i < asked.size(); ++i)
			if (asked[i].operation == operation) return asked.takeAt(i);
		return {};
	}
	bool answer(const QString &operation, const QJsonObject &data) {
		const Asked request = take(operation);
		if (!request.done) return false;
		request.done(200, {{"success", true}, {"data", data}});
		return true;
	}
	// Ready, with one site and a first list page of the conversation, whose last message is last.
	bool start(const QJsonValue &last = 7) {
		return answer("capabilities", {{"version", 2},
		                               {"category", "livechat"},
		                               {"operations", QJsonArray{"list", "sites", "availability", "presence",
		                                                         "preferences", "messages", "send", "read"}}}) &&
		       answer("sites", {{"sites", QJsonArray{QJsonObject{{"id", Site}, {"name", "Shop"}}}},
		                        {"preferences", QJsonArray{}}}) &&
		       answer("list",
		              {{"conversations",
		                QJsonArray{QJsonObject{{"id", Conversation}, {"site_id", Site}, {"last_message_id", last}}}},
		               {"next", ""},
		               {"nextId", ""}});
	}
	// A page of the open conversation's history with these messages.
	static QJsonObject page(const QJsonArray &messages, bool hasMore = false, const QJsonValue &nextBefore = 0) {
		QJsonArray own;
		for (const QJsonValue &message : messages) {
			QJsonObject entry = message.toObject();
			entry.insert("conversation_id", Conversation);
			own.append(entry);
		}
		return {{"conversation", QJsonObject{{"id", Conversation}, {"site_id", Site}}},
		        {"messages", own},
		        {"hasMore", hasMore},
		        {"nextBefore", nextBefore}};
	}
	QStringList messages(const char *field) const {
		QStringList values;
		for (const QVariant &message : live.getState().value("messages").toList())
			values << message.toMap().value(field).toString();
		return values;
	}
};
} // namespace

Q_DECLARE_METATYPE(Whole)

// Whole numbers out of what the service sends: the range is checked on the double before it is
// converted, in the one helper and in the readers that use it. Converting one outside the
// integer's range is undefined behaviour: the sanitized run reports it in the service layer
// (-fsanitize=float-cast-overflow), where the live chat's rows below failed.
class Tovik7JsonNumberTest : public QObject {
	Q_OBJECT
private slots:
	void whole_data() {
		QTest::addColumn<double>("number");
		QTest::addColumn<qint64>("low");
		QTest::addColumn<qint64>("high");
		QTest::addColumn<Whole>("expected");
		const qint64 min = -Largest, max = Largest;
		QTest::newRow("zero") << 0.0 << min << max << Whole(0);
		QTest::newRow("negative") << -42.0 << min << max << Whole(-42);
		QTest::newRow("fraction") << 1.5 << min << max << Whole();
		QTest::newRow("the largest exact") << 9007199254740992.0 << min << max << Whole(Largest);
		QTest::newRow("the smallest exact") << -9007199254740992.0 << min << max << Whole(-Largest);
		QTest::newRow("past the largest exact") << 9007199254740994.0 << min << max << Whole();
		QTest::newRow("2^63, just past qint64") << 9223372036854775808.0 << min << max << Whole();
		QTest::newRow("-2^63") << -9223372036854775808.0 << min << max << Whole();
		QTest::newRow("huge") << Huge << min << max << Whole();
		QTest::newRow("huge and negative") << -Huge << min << max << Whole();
		QTest::newRow("infinity") << Infinity << min << max << Whole();
		QTest::newRow("not a number") << std::nan("") << min << max << Whole();
		QTest::newRow("at the low bound") << 1.0 << qint64(1) << qint64(INT_MAX) << Whole(1);
		QTest::newRow("under the low bound") << 0.0 << qint64(1) << qint64(INT_MAX) << Whole();
		QTest::newRow("at the high bound") << 2147483647.0 << qint64(1) << qint64(INT_MAX) << Whole(INT_MAX);
		QTest::newRow("over the high bound") << 2147483648.0 << qint64(1) << qint64(INT_MAX) << Whole();
		QTest::newRow("bounds wider than a double holds")
		    << 9223372036854775808.0 << qint64(LLONG_MIN) << qint64(LLONG_MAX) << Whole();
	}
	void whole() {
		QFETCH(double, number);
		QFETCH(qint64, low);
		QFETCH(qint64, high);
		QTEST(Tovik7JsonNumber::whole(number, low, high), "expected");
		QTEST(Tovik7JsonNumber::whole(QJsonValue(number), low, high), "expected");
	}

	// A JSON integer keeps its digits: one past 2^53 is out of range, not rounded into it, and
	// 2^32 + 2 is out of an int's range however it would wrap.
	void exactIntegers_data() {
		QTest::addColumn<QByteArray>("text");
		QTest::addColumn<qint64>("low");
		QTest::addColumn<qint64>("high");
		QTest::addColumn<Whole>("expected");
		const qint64 min = -Largest, max = Largest;
		QTest::newRow("2^53") << QByteArray("9007199254740992") << min << max << Whole(Largest);
		QTest::newRow("2^53 + 1") << QByteArray("9007199254740993") << min << max << Whole();
		QTest::newRow("-2^53 - 1") << QByteArray("-9007199254740993") << min << max << Whole();
		QTest::newRow("2^63 - 1") << QByteArray("9223372036854775807") << min << max << Whole();
		QTest::newRow("2^32 + 2 in an int")
		    << QByteArray("4294967298") << qint64(INT_MIN) << qint64(INT_MAX) << Whole();
		QTest::newRow("the largest int") << QByteArray("2147483647") << qint64(INT_MIN) << qint64(INT_MAX)
		                                 << Whole(INT_MAX);
		QTest::newRow("written with an exponent") << QByteArray("7e0") << min << max << Whole(7);
		QTest::newRow("1e300") << QByteArray("1e300") << min << max << Whole();
	}
	void exactIntegers() {
		QFETCH(QByteArray, text);
		QFETCH(qint64, low);
		QFETCH(qint64, high);
		const QJsonValue value = json(text);
		QTEST(Tovik7JsonNumber::whole(value, low, high), "expected");
		QTEST(Tovik7JsonNumber::whole(value.toVariant(), low, high), "expected");
		if (low == -Largest) QTEST(Tovik7JsonNumber::truncated(value), "expected");
	}

	// A variant counts only when it holds a number: a text or a flag that would convert does not.
	void variants() {
		QCOMPARE(Tovik7JsonNumber::whole(QVariant(7)), Whole(7));
		QCOMPARE(Tovik7JsonNumber::whole(QVariant(7u)), Whole(7));
		QCOMPARE(Tovik7JsonNumber::whole(QVariant(qulonglong(7))), Whole(7));
		QCOMPARE(Tovik7JsonNumber::whole(QVariant(std::numeric_limits<qulonglong>::max())), Whole());
		QCOMPARE(Tovik7JsonNumber::whole(QVariant(7.0)), Whole(7));
		QCOMPARE(Tovik7JsonNumber::whole(QVariant(7.5)), Whole());
		for (const QVariant &other : {QVariant(), QVariant("7"), QVariant(true), QVariant(QVariantList{7})})
			QCOMPARE(Tovik7JsonNumber::whole(other), Whole());
	}

	// The readers left on QJsonValue's own conversions (toInt and toInteger with a default) rely
	// on them giving the default for anything but a whole number of the type's range.
	void jsonValueConversions() {
		for (const QByteArray text : {"2.5", "4294967298", "2147483648", "1e300", "-1e300", "9223372036854775808"})
			QCOMPARE(json(text).toInt(-7), -7);
		for (const QByteArray text : {"2.5", "1e300", "-1e300", "9223372036854775808"})
			QCOMPARE(json(text).toInteger(-7), -7);
		QCOMPARE(json("2147483647").toInt(-7), 2147483647);
		QCOMPARE(json("4294967298").toInteger(-7), 4294967298);
	}

	void notNumbers() {
		for (const QJsonValue &value : {QJsonValue(), QJsonValue(QJsonValue::Null), QJsonValue("7"), QJsonValue(true),
		                                QJsonValue(QJsonArray{7})}) {
			QCOMPARE(Tovik7JsonNumber::whole(value), Whole());
			QCOMPARE(Tovik7JsonNumber::truncated(value), Whole());
		}
	}

	void truncated_data() {
		QTest::addColumn<double>("number");
		QTest::addColumn<Whole>("expected");
		QTest::newRow("whole") << 1700000000.0 << Whole(1700000000);
		QTest::newRow("fraction dropped") << 1.9 << Whole(1);
		QTest::newRow("toward zero") << -1.9 << Whole(-1);
		QTest::newRow("huge") << Huge << Whole();
		QTest::newRow("huge and negative") << -Huge << Whole();
	}
	void truncated() {
		QFETCH(double, number);
		QTEST(Tovik7JsonNumber::truncated(QJsonValue(number)), "expected");
	}

	// A hostile number in each reader that takes whole numbers from the service: refused or read
	// as nothing, as any other unusable value.
	void readers() {
		QCOMPARE(OrvelleUnread::total(list(R"([{"id":1,"unread":1e300},{"id":2,"unread":-1e300},{"id":3,"unread":2}])"),
		                              "id"),
		         2);
		const QVariantMap reactions =
		    QJsonDocument::fromJson(R"({"reactions":{"x":[1e300,-1e300,3]}})").toVariant().toMap();
		QCOMPARE(Tovik7Chat::badges(reactions, "3").value(0).toMap().value("users").toList(), QVariantList{3});
		QCOMPARE(Tovik7LoginCode::resendAfter(R"({"success":true,"resend_after":1e300})"), -1);
		QCOMPARE(Tovik7LoginCode::resendAfter(R"({"success":true,"resend_after":30})"), 30);
		QCOMPARE(OrvelleSupervisorProtocol::actor(QJsonValue(Huge)), QString());
		QCOMPARE(OrvelleSupervisorProtocol::actor(QJsonValue(9223372036854775808.0)), QString());
		QCOMPARE(OrvelleSupervisorProtocol::actor(QJsonValue(42)), "42");
	}

	// The live chat's scan of unread conversations reads ids and counts that may be numbers.
	void liveChatScan() {
		QTemporaryDir folder;
		Tovik7LiveChatService live;
		live.setActive(true);
		QList<QPair<QString, Tovik7TransportDone>> asked;
		live.setContext(
		    QString(64, 'a'), QUrl("https://app.tovik7.example/"), "device-1", folder.path(),
		    [&asked](const QString &operation, const QUrlQuery &, const QJsonObject &, bool, Tovik7TransportDone done) {
			    asked.append({operation, std::move(done)});
		    });
		const auto answer = [&asked](const QString &operation, const QJsonObject &data) {
			for (qsizetype i = 0; i < asked.size(); ++i) {
				if (asked[i].first != operation) continue;
				const Tovik7TransportDone done = asked.takeAt(i).second;
				done(200, {{"success", true}, {"data", data}});
				return true;
			}
			return false;
		};
		const QString site = "5a1e0000-0000-4000-8000-00000000000a";
		QVERIFY(answer("capabilities", {{"version", 2},
		                                {"category", "livechat"},
		                                {"operations", QJsonArray{"list", "sites", "availability", "presence",
		                                                          "preferences", "messages", "send"}}}));
		QVERIFY(answer("sites", {{"sites", QJsonArray{QJsonObject{{"id", site}, {"name", "Shop"}}}},
		                         {"preferences", QJsonArray{}}}));
		QVERIFY(answer("list", {{"conversations", QJsonArray{}}, {"next", ""}, {"nextId", ""}})); // the first page
		const QJsonArray conversations{QJsonObject{{"id", "c0000000-0000-4000-8000-00000000000a"},
		                                           {"site_id", site},
		                                           {"last_message_id", Huge},
		                                           {"unreadCount", Huge}},
		                               QJsonObject{{"id", "c0000000-0000-4000-8000-00000000000b"},
		                                           {"site_id", site},
		                                           {"last_message_id", 9223372036854775808.0},
		                                           {"unreadCount", -Huge}},
		                               QJsonObject{{"id", "c0000000-0000-4000-8000-00000000000c"},
		                                           {"site_id", site},
		                                           {"last_message_id", 7},
		                                           {"unreadCount", 3}}};
		QVERIFY(answer("list", {{"conversations", conversations}, {"next", ""}, {"nextId", ""}})); // the scan
		QCOMPARE(live.getState().value("unreadCount").toInt(), 3);
	}

	// Scan counts of an int: 2^32 + 3 (which wraps to 3), 2.5 and 1e300 count nothing.
	void liveChatUnreadCounts_data() {
		QTest::addColumn<QByteArray>("count");
		QTest::addColumn<int>("total"); // beside a conversation with 3
		QTest::newRow("4") << QByteArray("4") << 7;
		QTest::newRow("2^32 + 3") << QByteArray("4294967299") << 3;
		QTest::newRow("2.5") << QByteArray("2.5") << 3;
		QTest::newRow("1e300") << QByteArray("1e300") << 3;
		QTest::newRow("-1e300") << QByteArray("-1e300") << 3;
	}
	void liveChatUnreadCounts() {
		QFETCH(QByteArray, count);
		RecordedLiveChat chat;
		QVERIFY(chat.start());
		const QJsonArray conversations{QJsonObject{{"id", RecordedLiveChat::Conversation},
		                                           {"site_id", RecordedLiveChat::Site},
		                                           {"last_message_id", 7},
		                                           {"unreadCount", json(count)}},
		                               QJsonObject{{"id", "c0000000-0000-4000-8000-00000000000b"},
		                                           {"site_id", RecordedLiveChat::Site},
		                                           {"last_message_id", 8},
		                                           {"unreadCount", 3}}};
		QVERIFY(chat.answer("list", {{"conversations", conversations}, {"next", ""}, {"nextId", ""}})); // the scan
		QTEST(chat.live.getState().value("unreadCount").toInt(), "total");
	}

	// A message's "created_at" is read as whole seconds (the fraction dropped); past a 64-bit
	// count it is as missing, the start of 1970, and never an invalid time shown empty.
	void liveChatTimes_data() {
		QTest::addColumn<QByteArray>("seconds");
		QTest::addColumn<QString>("createdAt");
		QTest::newRow("whole") << QByteArray("1700000000") << "2023-11-14T22:13:20Z";
		QTest::newRow("fraction") << QByteArray("-1.5") << "1969-12-31T23:59:59Z";
		QTest::newRow("past a 64-bit count") << QByteArray("1e20") << "1970-01-01T00:00:00Z";
		QTest::newRow("1e300") << QByteArray("1e300") << "1970-01-01T00:00:00Z";
		QTest::newRow("-1e300") << QByteArray("-1e300") << "1970-01-01T00:00:00Z";
	}
	void liveChatTimes() {
		QFETCH(QByteArray, seconds);
		RecordedLiveChat chat;
		QVERIFY(chat.start());
		chat.live.openThread(RecordedLiveChat::Conversation);
		QVERIFY(
		    chat.answer("messages", RecordedLiveChat::page({QJsonObject{{"id", 7}, {"created_at", json(seconds)}}})));
		QCOMPARE(chat.messages("createdAt").size(), 1);
		QTEST(chat.messages("createdAt").value(0), "createdAt");
	}

	// History ids and the older page's cursor are whole numbers: a message of id 5.5, 1e20 or
	// 1e300 is not shown, and such a cursor is as missing (0).
	void liveChatMessageIds_data() {
		QTest::addColumn<QByteArray>("number"); // a message's "id" and the page's "nextBefore"
		QTest::addColumn<QStringList>("shown");
		QTest::addColumn<QString>("before"); // asked for the older page
		QTest::newRow("whole") << QByteArray("5") << QStringList{"5", "7"} << "5";
		QTest::newRow("fraction") << QByteArray("5.5") << QStringList{"7"} << "0";
		QTest::newRow("past a 64-bit integer") << QByteArray("1e20") << QStringList{"7"} << "0";
		QTest::newRow("1e300") << QByteArray("1e300") << QStringList{"7"} << "0";
	}
	void liveChatMessageIds() {
		QFETCH(QByteArray, number);
		RecordedLiveChat chat;
		QVERIFY(chat.start());
		chat.live.openThread(RecordedLiveChat::Conversation);
		QVERIFY(chat.answer("messages", RecordedLiveChat::page({QJsonObject{{"id", json(number)}, {"content", "a"}},
		                                                        QJsonObject{{"id", 7}, {"content", "b"}}},
		                                                       true, json(number))));
		QTEST(chat.messages("id"), "shown");
		chat.live.moreMessages();
		const RecordedLiveChat::Asked older = chat.take("messages");
		QVERIFY(older.done);
		QTEST(older.query.queryItemValue("before"), "before");
	}

	// A cursor of the scan is sent back as the number's text: never converted to another number.
	void liveChatCursors_data() {
		QTest::addColumn<QByteArray>("nextId");
		QTest::addColumn<QString>("beforeId");
		QTest::newRow("whole") << QByteArray("42") << "42";
		QTest::newRow("fraction") << QByteArray("42.5") << "42.5";
		QTest::newRow("past a 64-bit integer") << QByteArray("1e20") << "1e+20";
		QTest::newRow("1e300") << QByteArray("1e300") << "1.0000000000000001e+300";
	}
	void liveChatCursors() {
		QFETCH(QByteArray, nextId);
		RecordedLiveChat chat;
		QVERIFY(chat.start());
		QVERIFY(chat.answer("list", {{"conversations", QJsonArray{}}, {"next", "n"}, {"nextId", json(nextId)}}));
		const RecordedLiveChat::Asked next = chat.take("list");
		QVERIFY(next.done);
		QCOMPARE(next.query.queryItemValue("before"), "n");
		QTEST(next.query.queryItemValue("beforeId"), "beforeId");
	}

	// The time a visitor spent before writing is a whole number of seconds up to a day: 2^32 + 90
	// (which wraps to 90), 90.5 and 1e300 give no row.
	void liveChatDurations_data() {
		QTest::addColumn<QByteArray>("seconds");
		QTest::addColumn<QString>("shown");
		QTest::newRow("90") << QByteArray("90") << "1 min 30 sec";
		QTest::newRow("2^32 + 90") << QByteArray("4294967386") << "";
		QTest::newRow("90.5") << QByteArray("90.5") << "";
		QTest::newRow("1e300") << QByteArray("1e300") << "";
		QTest::newRow("-1e300") << QByteArray("-1e300") << "";
	}
	void liveChatDurations() {
		QFETCH(QByteArray, seconds);
		Tovik7LiveChatService live;
		const QVariantMap context{{"timeBeforeFirstMessageSeconds", json(seconds).toVariant()}};
		QString shown;
		for (const QVariant &row : live.visitorDetails(context, {}))
			if (row.toMap().value("label") == "Time on site before first message")
				shown = row.toMap().value("value").toString();
		QTEST(shown, "shown");
	}

	// Marking a conversation read names its last message; a last message id that is not a whole
	// number names none, and no read mark is sent.
	void liveChatReadMarks_data() {
		QTest::addColumn<QByteArray>("last");
		QTest::addColumn<QString>("marked"); // "messageId" of the read mark; empty when none is sent
		QTest::newRow("whole") << QByteArray("7") << "7";
		QTest::newRow("fraction") << QByteArray("7.5") << "";
		QTest::newRow("past a 64-bit integer") << QByteArray("1e20") << "";
		QTest::newRow("1e300") << QByteArray("1e300") << "";
		QTest::newRow("past 2^53, not rounded onto 2^53") << QByteArray("9007199254740993") << "";
	}
	void liveChatReadMarks() {
		QFETCH(QByteArray, last);
		RecordedLiveChat chat;
		QVERIFY(chat.start(json(last)));
		chat.live.conversationAction({RecordedLiveChat::Conversation}, "read");
		const RecordedLiveChat::Asked read = chat.take("read");
		QTEST(read.done ? read.body.value("messageId").toVariant().toString() : QString(), "marked");
	}

	void liveChatVersion_data() {
		QTest::addColumn<double>("version");
		QTest::addColumn<bool>("ready");
		QTest::newRow("2") << 2.0 << true;
		QTest::newRow("5") << 5.0 << true;
		QTest::newRow("6") << 6.0 << false;
		QTest::newRow("2.5") << 2.5 << false;
		QTest::newRow("2^32 + 2") << 4294967298.0 << false;
		QTest::newRow("huge") << Huge << false;
		QTest::newRow("2^63") << 9223372036854775808.0 << false;
	}
	void liveChatVersion() {
		QFETCH(double, version);
		QTemporaryDir folder;
		Tovik7LiveChatService live;
		live.setActive(true);
		Tovik7TransportDone capabilities;
		live.setContext(QString(64, 'a'), QUrl("https://app.tovik7.example/"), "device-1", folder.path(),
		                [&capabilities](const QString &operation, const QUrlQuery &, const QJsonObject &, bool,
		                                Tovik7TransportDone done) {
			                if (operation == u"capabilities") capabilities = std::move(done);
		                });
		QVERIFY(capabilities);
		capabilities(200, {{"success", true}, {"data", QJsonObject{{"version", version}, {"category", "livechat"}}}});
		QTEST(live.isReady(), "ready");
	}
};

ORVELLE_TEST(Tovik7JsonNumberTest)
#include "Tovik7JsonNumberTest.moc"
