/*
 * Checks the rules for a team message kept on disk and compared with the copies a server returns.
 * Each rule has a table of rows and a short test that fetches one row and compares one result. The
 * rows start from a valid base object and change a key or two through with(), so a failing row
 * points to the rule that broke.
 */
#include "service/OrvelleTeamMessage.h"
#include "TestRegistry.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
const QString Id = "0b0c5a3e-5f1e-4d55-9d7a-2f3b7c1c9a10";
const QString A = "https://files.tovik7.example/a.png";
const QString B = "https://files.tovik7.example/b.pdf";

// Both recoverable() and matches() build on this object, so a changed value here shifts the
// expected results of both tables. Room and sender are texts because a saved record with numbers
// there is refused.
QJsonObject record() {
	return {{"id", Id},
	        {"room", "42"},
	        {"from", "7"},
	        {"msg", "hello"},
	        {"files", QJsonArray{A, B}},
	        {"localFiles", QJsonArray{"file:///tmp/x"}}};
}
// The object comes in by value, so one const base serves many rows and calls can be nested. An
// undefined value removes the key, which lets a row tell an absent key from a null one.
QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value) {
	if (value.isUndefined())
		object.remove(key);
	else
		object.insert(key, value);
	return object;
}
} // namespace

// The rules that judge a saved team message and the server's copies of it.
class OrvelleTeamMessageTest : public QObject {
	Q_OBJECT

private slots:
	void recoverable_data() {
		QTest::addColumn<QJsonObject>("record");
		QTest::addColumn<QString>("room");
		QTest::addColumn<QString>("user");
		QTest::addColumn<bool>("recoverable");
		const QJsonObject saved = record();
		QTest::newRow("as written") << saved << "42"
		                            << "7" << true;
		QTest::newRow("local files play no part") << with(saved, "localFiles", 5) << "42"
		                                          << "7" << true;
		QTest::newRow("text only") << with(saved, "files", QJsonArray()) << "42"
		                           << "7" << true;
		// A blank text is fine as long as links remain; the next row takes the links away too, and
		// the record is refused.
		QTest::newRow("files only") << with(saved, "msg", " ") << "42"
		                            << "7" << true;
		QTest::newRow("blank text, no files") << with(with(saved, "msg", " \n"), "files", QJsonArray()) << "42"
		                                      << "7" << false;
		QTest::newRow("another user") << saved << "42"
		                              << "8" << false;
		QTest::newRow("no user") << saved << "42"
		                         << "" << false;
		QTest::newRow("another room") << saved << "43"
		                              << "7" << false;
		QTest::newRow("room as a number") << with(saved, "room", 42) << "42"
		                                  << "7" << false;
		// The record and the room asked for are equal here, so only the form of the number, with
		// its leading zero, can cause the refusal.
		QTest::newRow("invalid room") << with(saved, "room", "042") << "042"
		                              << "7" << false;
		QTest::newRow("sender as a number") << with(saved, "from", 7) << "42"
		                                    << "7" << false;
		QTest::newRow("id not a UUID") << with(saved, "id", "abc") << "42"
		                               << "7" << false;
		QTest::newRow("id in braces") << with(saved, "id", "{" + Id + "}") << "42"
		                              << "7" << false;
		// Blank and absent differ: " " passes beside two links, while a missing "msg" fails beside
		// the same two links.
		QTest::newRow("text missing") << with(saved, "msg", QJsonValue::Undefined) << "42"
		                              << "7" << false;
		QTest::newRow("files as text") << with(saved, "files", A) << "42"
		                               << "7" << false;
		// Five is the upper limit. The same link repeated counts each time and is not refused as a
		// duplicate.
		QTest::newRow("five links") << with(saved, "files", QJsonArray{A, A, A, A, A}) << "42"
		                            << "7" << true;
		QTest::newRow("six links") << with(saved, "files", QJsonArray{A, A, A, A, A, A}) << "42"
		                           << "7" << false;
		QTest::newRow("http link") << with(saved, "files", QJsonArray{"http://files.tovik7.example/a.png"}) << "42"
		                           << "7" << false;
		QTest::newRow("link with user info")
		    << with(saved, "files", QJsonArray{"https://me:pw@files.tovik7.example/a.png"}) << "42"
		    << "7" << false;
		QTest::newRow("link without host") << with(saved, "files", QJsonArray{"https:///a.png"}) << "42"
		                                   << "7" << false;
		QTest::newRow("link not a text") << with(saved, "files", QJsonArray{5}) << "42"
		                                 << "7" << false;
		QTest::newRow("empty object") << QJsonObject() << "42"
		                              << "7" << false;
	}
	void recoverable() {
		QFETCH(QJsonObject, record);
		QFETCH(QString, room);
		QFETCH(QString, user);
		QTEST(OrvelleTeamMessage::recoverable(record, room, user), "recoverable");
	}

	void matches_data() {
		QTest::addColumn<QJsonObject>("message");
		QTest::addColumn<bool>("matches");
		// A server copy may carry room and sender as numbers, so 42 has to match the saved "42".
		// It has no "localFiles", and the match must not depend on that key.
		const QJsonObject sent{{"id", Id}, {"room", 42}, {"from", 7}, {"msg", "hello"}, {"files", QJsonArray{A, B}}};
		QTest::newRow("room and sender as numbers") << sent << true;
		QTest::newRow("room and sender as texts") << with(with(sent, "room", "42"), "from", "7") << true;
		QTest::newRow("files joined by a comma") << with(sent, "files", A + "," + B) << true;
		// Splitting gives five pieces, three of them empty; dropping those leaves A and B in the
		// saved order.
		QTest::newRow("files joined, empty pieces") << with(sent, "files", "," + A + ",," + B + ",") << true;
		QTest::newRow("blank after the comma") << with(sent, "files", A + ", " + B) << false;
		QTest::newRow("files in another order") << with(sent, "files", QJsonArray{B, A}) << false;
		QTest::newRow("files a number") << with(sent, "files", 5) << false;
		QTest::newRow("files missing") << with(sent, "files", QJsonValue::Undefined) << false;
		QTest::newRow("numeric id") << with(sent, "id", 5) << false;
		QTest::newRow("another text") << with(sent, "msg", "hello ") << false;
		QTest::newRow("another room") << with(sent, "room", 43) << false;
		// Rooms are not compared by numeric value: "042" and "42" would be equal as numbers but do
		// not match.
		QTest::newRow("room 042") << with(sent, "room", "042") << false;
		QTest::newRow("another sender") << with(sent, "from", 8) << false;
	}
	void matches() {
		QFETCH(QJsonObject, message);
		QTEST(OrvelleTeamMessage::matches(record(), message), "matches");
	}

	// A record without links matches a message whose files are null, absent or an empty text.
	void matchesWithoutFiles() {
		const QJsonObject saved = with(record(), "files", QJsonArray());
		const QJsonObject sent{{"id", Id}, {"room", "42"}, {"from", "7"}, {"msg", "hello"}};
		for (const QJsonValue &files : {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Null), QJsonValue(""),
		                                QJsonValue(QJsonArray())})
			QVERIFY(OrvelleTeamMessage::matches(saved, with(sent, "files", files)));
		// Both sides carry the same id, so equal ids alone do not make a match.
		QVERIFY(!OrvelleTeamMessage::matches(with(saved, "id", ""), with(sent, "id", "")));
	}

	void files_data() {
		QTest::addColumn<QJsonValue>("value");
		QTest::addColumn<QJsonArray>("files");
		// The 5 survives: files() does not filter entries, and it is recoverable() that refuses a
		// link that is not a text.
		QTest::newRow("array unchanged") << QJsonValue(QJsonArray{B, 5, A}) << QJsonArray{B, 5, A};
		QTest::newRow("text split, pieces kept untrimmed") << QJsonValue(A + ", " + B + ",") << QJsonArray{A, " " + B};
		QTest::newRow("number") << QJsonValue(5) << QJsonArray();
		QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QJsonArray();
		QTest::newRow("object") << QJsonValue(QJsonObject{{"a", A}}) << QJsonArray();
	}
	void files() {
		QFETCH(QJsonValue, value);
		QTEST(OrvelleTeamMessage::files(value), "files");
	}
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included below it.
ORVELLE_TEST(OrvelleTeamMessageTest)
#include "OrvelleTeamMessageTest.moc"
