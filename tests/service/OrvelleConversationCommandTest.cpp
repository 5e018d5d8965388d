/*
 * Checks the request id stored for a conversation command and the test of the server's reply to
 * it. A key is derived from scope, channel and target, and prepare keeps one id in QSettings under
 * that key until the entry is removed. The reply is then accepted or refused by comparing it with
 * the channel, target and request id that were asked for. The tests write to the QSettings store
 * itself, so cleanup clears its group after each one.
 */
#include "TestRegistry.h"

#include "service/OrvelleConversationCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QtTest>

namespace {
// Three lines in one string; channel and target bring the hashed text to five.
const QString Scope = "https://crm.tovik7.example/api\nu-42\nsip:ana@sip.tovik7.example";

// A reply that is accepted as it stands. Each row of acknowledged_data changes at most one member,
// so a refusal can be put down to that member.
QJsonObject acknowledgement() {
	return QJsonDocument::fromJson(R"({"success":true,"data":{"scope":"user","channel":"team","state":"succeeded",
	    "requestId":"r-1","conversationIds":["5"],"clearedConversationIds":["5"],"hiddenConversationIds":["5"]}})")
	    .object();
}
} // namespace

class OrvelleConversationCommandTest : public QObject {
	Q_OBJECT

private slots:
	void cleanup() {
		QSettings().remove("orvelle/conversation-command");
	}

	void key() {
		// sha256 of the five lines, worked out apart from the program.
		QCOMPARE(OrvelleConversationCommand::key(Scope, "sms", "15551234567"),
		         "orvelle/conversation-command/eba2d96e9464fffbe6a4360b046695fc4a2f36dba0c4e51a1eb870d07d52be81");
		// One part is changed at a time: channel, user, line identity, then target. Each has to
		// lead to another key, or two commands would share a request id.
		const QString team = OrvelleConversationCommand::key(Scope, "team", "5");
		QVERIFY(team != OrvelleConversationCommand::key(Scope, "sms", "5"));
		QVERIFY(team != OrvelleConversationCommand::key(QString(Scope).replace("u-42", "u-43"), "team", "5"));
		QVERIFY(team != OrvelleConversationCommand::key(QString(Scope).replace("ana@", "ben@"), "team", "5"));
		QVERIFY(team != OrvelleConversationCommand::key(Scope, "team", "6"));
	}

	void prepareKeepsOneIdUntilRemoved() {
		const QString key = OrvelleConversationCommand::key(Scope, "team", "5");
		const QString first = OrvelleConversationCommand::prepare(key);
		QVERIFY(QRegularExpression("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$").match(first).hasMatch());
		// Asking again before the entry is removed gives the same id, so a repeated command can be
		// recognised as the same request.
		QCOMPARE(OrvelleConversationCommand::prepare(key), first);
		QCOMPARE(QSettings().value(key).toString(), first);
		QSettings().remove(key);
		const QString second = OrvelleConversationCommand::prepare(key);
		QVERIFY(!second.isEmpty());
		QVERIFY(second != first);
	}

	void prepareOnAnUnwritableStore() {
		const QString folder = QFileInfo(QSettings().fileName()).absolutePath();
		const QString aside = folder + ".aside";
		// A plain file takes the place of the settings folder, so nothing can be stored below it.
		// Unlike a change of permissions, this also holds for a user who may write everywhere.
		QVERIFY(QDir().rename(folder, aside));
		QFile blocker(folder);
		QVERIFY(blocker.open(QIODevice::WriteOnly));
		blocker.close();
		const QString id = OrvelleConversationCommand::prepare(OrvelleConversationCommand::key(Scope, "team", "9"));
		// The store is put back before the id is compared, because a failed QCOMPARE leaves the
		// function at once and would leave later tests without their settings.
		QVERIFY(QFile::remove(folder));
		QVERIFY(QDir().rename(aside, folder));
		// An id that could not be stored is not handed out: the result is empty.
		QCOMPARE(id, QString());
	}

	void acknowledged_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("path"); // member of "data" replaced ("" for the top level)
		QTest::addColumn<QString>("member");
		QTest::addColumn<QJsonValue>("value"); // undefined removes the member
		QTest::addColumn<bool>("accepted");
		const QJsonValue absent(QJsonValue::Undefined);
		QTest::newRow("as sent") << 200 << ""
		                         << "" << absent << true;
		// Statuses 200 to 299 can be accepted; 199 and 300 are the nearest ones outside.
		QTest::newRow("299") << 299 << ""
		                     << "" << absent << true;
		QTest::newRow("199") << 199 << ""
		                     << "" << absent << false;
		QTest::newRow("300") << 300 << ""
		                     << "" << absent << false;
		QTest::newRow("no answer") << 0 << ""
		                           << "" << absent << false;
		QTest::newRow("success as text") << 200 << ""
		                                 << "success" << QJsonValue("true") << false;
		QTest::newRow("data not an object") << 200 << ""
		                                    << "data" << QJsonValue(QJsonArray{}) << false;
		QTest::newRow("scope") << 200 << "data"
		                       << "scope" << QJsonValue("workspace") << false;
		QTest::newRow("channel") << 200 << "data"
		                         << "channel" << QJsonValue("sms") << false;
		QTest::newRow("state") << 200 << "data"
		                       << "state" << QJsonValue("pending") << false;
		QTest::newRow("another request") << 200 << "data"
		                                 << "requestId" << QJsonValue("r-2") << false;
		// The number 5 is not taken for the text "5".
		QTest::newRow("id as number") << 200 << "data"
		                              << "conversationIds" << QJsonValue(QJsonArray{5}) << false;
		QTest::newRow("id twice") << 200 << "data"
		                          << "conversationIds" << QJsonValue(QJsonArray{"5", "5"}) << false;
		QTest::newRow("not cleared") << 200 << "data"
		                             << "clearedConversationIds" << QJsonValue(QJsonArray{}) << false;
		// The hidden list has to be present as an array. It may be empty, but an id in it other
		// than the one asked for refuses the reply.
		QTest::newRow("hidden absent") << 200 << "data"
		                               << "hiddenConversationIds" << absent << false;
		QTest::newRow("hidden null") << 200 << "data"
		                             << "hiddenConversationIds" << QJsonValue(QJsonValue::Null) << false;
		QTest::newRow("hidden empty") << 200 << "data"
		                              << "hiddenConversationIds" << QJsonValue(QJsonArray{}) << true;
		QTest::newRow("hidden another") << 200 << "data"
		                                << "hiddenConversationIds" << QJsonValue(QJsonArray{"6"}) << false;
	}
	void acknowledged() {
		QFETCH(int, status);
		QFETCH(QString, path);
		QFETCH(QString, member);
		QFETCH(QJsonValue, value);
		QJsonObject reply = acknowledgement();
		if (!member.isEmpty()) {
			// toObject returns a copy, so the changed object has to be put back into the reply
			// below.
			QJsonObject target = path.isEmpty() ? reply : reply.value(path).toObject();
			if (value.isUndefined())
				target.remove(member);
			else
				target.insert(member, value);
			if (path.isEmpty())
				reply = target;
			else
				reply.insert(path, target);
		}
		QTEST(OrvelleConversationCommand::acknowledged(status, reply, "team", "5", "r-1"), "accepted");
	}
};

ORVELLE_TEST(OrvelleConversationCommandTest)
#include "OrvelleConversationCommandTest.moc"
