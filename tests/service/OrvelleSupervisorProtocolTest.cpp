/*
 * Checks, table by table, what the protocol and workflow parsers accept from JSON and what they
 * make of it. The helpers build a valid message, identity reply or plan, and with() and withPlan()
 * then alter one key, so a refused row points at a single cause. Limits are mostly tested in
 * pairs, the last accepted value next to the first refused one. The parsers signal refusal by an
 * empty result, or by false where they return a bool, and the test bodies reduce each case to that
 * or to the expected values.
 */
#include "TestRegistry.h"

#include "service/OrvelleSupervisorProtocol.h"
#include "service/OrvelleSupervisorWorkflow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {
const QString Base = "https://app.tovik7.example/app/api/v2";

// Puts n in hexadecimal into the first group, so uuidOf(10) starts with "0000000a". The fixed
// digits 4 and 8 keep version and variant valid. Upper case makes a difference only when n has a
// hex letter, as 10 does and 9 does not.
QString uuidOf(int n, bool upper = false) {
	const QString text = QString("%1-1111-4111-8111-111111111111").arg(n, 8, 16, QChar('0'));
	return upper ? text.toUpper() : text;
}

QJsonObject textPart(const QJsonValue &text) {
	return {{"type", "text"}, {"text", text}};
}

// Undefined stands for "no size key", so null or 0 can still be passed as real values.
QJsonObject attachment(const QString &id, const QJsonValue &size = QJsonValue::Undefined) {
	QJsonObject part{{"type", "attachment"}, {"id", id}, {"name", "a.pdf"}, {"mime", "application/pdf"}};
	if (!size.isUndefined()) part.insert("size", size);
	return part;
}

// The record expected for attachment(): the same fixed name and type, with size present only when
// given. Keep the two in step.
QVariantMap attachmentMap(const QString &id, const QVariant &size = {}) {
	QVariantMap map{{"id", id}, {"name", "a.pdf"}, {"mime", "application/pdf"}};
	if (size.isValid()) map.insert("size", size);
	return map;
}

QJsonObject messageWith(const QJsonArray &parts, const QJsonObject &metadata = {}, const QString &role = "assistant") {
	QJsonObject object{{"id", "m1"}, {"role", role}, {"parts", parts}};
	if (!metadata.isEmpty()) object.insert("metadata", metadata);
	return object;
}

// The settings array is present even with no entries, because a step without that key is refused.
QJsonObject step(const QString &id, int settings = 0) {
	QJsonArray list;
	for (int i = 0; i < settings; ++i)
		list.append(QJsonObject{{"label", "Setting"}, {"value", "on"}});
	return {{"id", id}, {"label", "Step " + id}, {"settings", list}};
}

// The smallest plan these tests use as valid. Owner 7 matters: the buyer rows compare against it,
// and so does the value that would wrap to 7.
QJsonObject design() {
	return {{"version", 1},
	        {"ownerId", 7},
	        {"canBuild", true},
	        {"plan", QJsonObject{{"kind", "workflow"}}},
	        {"blockers", QJsonArray()},
	        {"missingTopics", QJsonArray()},
	        {"steps", QJsonArray{step("s1")}}};
}

// Works on a copy, so the object passed in stays as it was. Undefined removes the key, while null
// is stored as a value, and the parsers treat the two differently.
QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value) {
	if (value.isUndefined())
		object.remove(key);
	else
		object.insert(key, value);
	return object;
}

// Replaces a key inside the plan and leaves the rest of it, such as its kind, in place.
QJsonObject withPlan(const QString &key, const QJsonValue &value) {
	return with(design(), "plan", with(design().value("plan").toObject(), key, value));
}

QJsonArray repeated(const QJsonValue &value, int count) {
	QJsonArray array;
	for (int i = 0; i < count; ++i)
		array.append(value);
	return array;
}

QJsonArray stepsOf(int count) {
	QJsonArray array;
	for (int i = 0; i < count; ++i)
		array.append(step(QString::number(i)));
	return array;
}

// The design padded inside its plan to exactly bytes of compact JSON.
QJsonObject designOfSize(int bytes) {
	// Measured with the empty note already in, so its key and quotes are counted. After that each
	// ASCII "x" adds one byte. The wanted size must not be below this starting size.
	const QJsonObject empty = withPlan("note", "");
	const qsizetype size = QJsonDocument(empty).toJson(QJsonDocument::Compact).size();
	return withPlan("note", QString(bytes - size, 'x'));
}

// userId is a number and tenantId a text on purpose: the owner row expects both to match the actor
// "42".
QJsonObject identityReply() {
	return {
	    {"enabled", true}, {"ownerOnly", true}, {"supervisorAuth", "mobile_owner"}, {"userId", 42}, {"tenantId", "42"}};
}
} // namespace

// What the Assistant accepts of the service: message records, identifiers, the identity reply,
// links into the web application and workflow plans.
class OrvelleSupervisorProtocolTest : public QObject {
	Q_OBJECT
private slots:
	void message_data() {
		QTest::addColumn<QJsonObject>("object");
		QTest::addColumn<QVariantMap>("expected"); // the keys to compare; empty: refused

		const QJsonObject plain = messageWith({textPart("hi")});
		QTest::newRow("id of 200") << with(plain, "id", QString(200, 'i')) << QVariantMap{{"id", QString(200, 'i')}};
		QTest::newRow("id of 201") << with(plain, "id", QString(201, 'i')) << QVariantMap();
		QTest::newRow("empty id") << with(plain, "id", "") << QVariantMap();
		QTest::newRow("numeric id") << with(plain, "id", 5) << QVariantMap();
		QTest::newRow("role Assistant") << with(plain, "role", "Assistant") << QVariantMap();
		QTest::newRow("role system") << with(plain, "role", "system") << QVariantMap();
		QTest::newRow("parts not an array") << with(plain, "parts", QJsonObject()) << QVariantMap();
		// 40000 and 40001 characters make 80001, so the limit applies to all text parts together,
		// not to each one.
		QTest::newRow("text over 80000") << messageWith({textPart(QString(40000, 'a')), textPart(QString(40001, 'b'))})
		                                 << QVariantMap();
		// Exactly at the limit. The joined text has 80001 characters, so the line feed between the
		// parts is not counted, and the image part between them adds nothing.
		QTest::newRow("text of 80000") << messageWith({textPart(QString(40000, 'a')), QJsonObject{{"type", "image"}},
		                                               textPart(QString(40000, 'b'))})
		                               << QVariantMap{{"text", QString(40000, 'a') + '\n' + QString(40000, 'b')}};
		// One text part of the wrong type refuses the whole message, although the first part is
		// fine.
		QTest::newRow("numeric text") << messageWith({textPart("ok"), textPart(3)}) << QVariantMap();
		// Parts that are not objects are skipped instead, and the message stays valid with empty
		// text.
		QTest::newRow("no text parts") << messageWith({5, "x"})
		                               << QVariantMap{{"text", ""}, {"attachments", QVariantList()}};

		// The bad id is dropped before the limit of three applies: 1, 2 and 3 are kept and only 4
		// is cut. Counting the raw parts would have lost 3 as well.
		QTest::newRow("four attachments, one bad")
		    << messageWith({attachment(uuidOf(1)), attachment("not-a-uuid"), attachment(uuidOf(2)),
		                    attachment(uuidOf(3)), attachment(uuidOf(4))})
		    << QVariantMap{{"attachments", QVariantList{attachmentMap(uuidOf(1)), attachmentMap(uuidOf(2)),
		                                                attachmentMap(uuidOf(3))}}};
		// A size out of range or of the wrong type costs only the size. The attachment itself
		// stays, without that key.
		const QList<std::pair<const char *, QJsonValue>> sizes{
		    {"size 0", 0}, {"size -1", -1}, {"size 500000001", 500000001}, {"size text", "12"}};
		for (const auto &[name, size] : sizes)
			QTest::newRow(name) << messageWith({attachment(uuidOf(1), size)})
			                    << QVariantMap{{"attachments", QVariantList{attachmentMap(uuidOf(1))}}};
		QTest::newRow("size 500000000") << messageWith({attachment(uuidOf(1), 500000000)})
		                                << QVariantMap{{"attachments",
		                                                QVariantList{attachmentMap(uuidOf(1), double(500000000))}}};
		// Texts that are too long are cut rather than refused: the name from 300 to 240
		// characters, the type and createdAt from 150 to 100.
		QJsonObject long_ = attachment(uuidOf(1));
		long_.insert("name", QString(300, 'n'));
		long_.insert("mime", QString(150, 'm'));
		QTest::newRow("long name and mime")
		    << messageWith({long_}, {{"createdAt", QString(150, 'c')}})
		    << QVariantMap{
		           {"attachments", QVariantList{QVariantMap{
		                               {"id", uuidOf(1)}, {"name", QString(240, 'n')}, {"mime", QString(100, 'm')}}}},
		           {"createdAt", QString(100, 'c')}};

		// Repeats and invalid ids drop out, and the order of first appearance is kept.
		QTest::newRow("repeated action") << messageWith(
		                                        {}, {{"actionIds", QJsonArray{uuidOf(1), uuidOf(1), "x", uuidOf(2)}}})
		                                 << QVariantMap{{"actions", QStringList{uuidOf(1), uuidOf(2)}}};
		// One id more than the limit of 30: the list is cut after the first 30 and the message is
		// still accepted.
		QJsonArray many;
		QStringList first30;
		for (int i = 1; i <= 31; ++i) {
			many.append(uuidOf(i));
			if (i <= 30) first30 << uuidOf(i);
		}
		QTest::newRow("31 actions") << messageWith({}, {{"actionIds", many}}) << QVariantMap{{"actions", first30}};
		// 10 gives the hex letter "a", so the two ids differ in case alone. They count as
		// different actions, so the check for repeats must stay case-sensitive.
		QTest::newRow("action in two cases")
		    << messageWith({}, {{"actionIds", QJsonArray{uuidOf(10), uuidOf(10, true)}}})
		    << QVariantMap{{"actions", QStringList{uuidOf(10), uuidOf(10, true)}}};

		// An invalid request id turns into an empty one and does not refuse the message.
		QTest::newRow("bad request id") << messageWith({}, {{"requestId", "abc"}}) << QVariantMap{{"requestId", ""}};
		QTest::newRow("request id") << messageWith({}, {{"requestId", uuidOf(9)}})
		                            << QVariantMap{{"requestId", uuidOf(9)}};
		// The same plan is ignored when the role is user, which leaves an empty map. Only an
		// assistant message carries a workflow.
		QTest::newRow("user workflow") << messageWith({}, {{"workflowDesign", design()}}, "user")
		                               << QVariantMap{{"workflow", QVariantMap()}};
		// The expected value comes from the parser itself, so this row shows only that its result
		// is passed on. What the parser accepts is covered by parse().
		QTest::newRow("assistant workflow")
		    << messageWith({}, {{"workflowDesign", design()}})
		    << QVariantMap{{"workflow", OrvelleSupervisorWorkflow::parse(design()).toVariantMap()}};
	}
	void message() {
		QFETCH(QJsonObject, object);
		QFETCH(QVariantMap, expected);
		const QVariantMap record = OrvelleSupervisorProtocol::message(object);
		if (expected.isEmpty()) {
			QVERIFY(record.isEmpty());
			return;
		}
		// A QVariantMap returns its keys sorted, hence this order. An accepted record has all
		// eight keys, even those with empty values.
		QCOMPARE(record.keys(),
		         (QStringList{"actions", "attachments", "createdAt", "id", "requestId", "role", "text", "workflow"}));
		// Compares just the keys the row names, so a row stays limited to what it is about.
		for (auto it = expected.begin(); it != expected.end(); ++it)
			QCOMPARE(record.value(it.key()), it.value());
		// Variants holding an int and a double of equal value compare equal, so the comparison
		// above would miss a change of type. The size has to be a double whenever it is present.
		if (expected.contains("attachments") && !record.value("attachments").toList().isEmpty()) {
			const QVariant size = record.value("attachments").toList().first().toMap().value("size");
			QVERIFY(!size.isValid() || size.typeId() == QMetaType::Double);
		}
	}

	void uuid_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<bool>("valid");
		QTest::newRow("lower") << "0f8fad5b-d9cb-469f-a165-70867728950e" << true;
		QTest::newRow("upper") << "0F8FAD5B-D9CB-469F-A165-70867728950E" << true;
		// The third group has to start with a valid version digit, where 0 and 9 fall outside, and
		// the fourth with a valid variant, which rules out "c".
		QTest::newRow("version 0") << "0f8fad5b-d9cb-069f-a165-70867728950e" << false;
		QTest::newRow("version 9") << "0f8fad5b-d9cb-969f-a165-70867728950e" << false;
		QTest::newRow("variant c") << "0f8fad5b-d9cb-469f-c165-70867728950e" << false;
		QTest::newRow("braces") << "{0f8fad5b-d9cb-469f-a165-70867728950e}" << false;
		// A pattern that ends in a plain $ also matches before a final line feed, so this row
		// guards against such a check.
		QTest::newRow("trailing line") << "0f8fad5b-d9cb-469f-a165-70867728950e\n" << false;
	}
	void uuid() {
		QFETCH(QString, text);
		QFETCH(bool, valid);
		QCOMPARE(OrvelleSupervisorProtocol::uuid(text), valid);
	}

	void identity_data() {
		QTest::addColumn<QJsonObject>("reply");
		QTest::addColumn<QString>("actorId");
		QTest::addColumn<bool>("valid");
		QTest::newRow("owner") << identityReply() << "42" << true;
		// A null operator counts as none, but 0 is a value and refuses the reply.
		QTest::newRow("operator null") << with(identityReply(), "operatorId", QJsonValue::Null) << "42" << true;
		QTest::newRow("operator 0") << with(identityReply(), "operatorId", 0) << "42" << false;
		QTest::newRow("tenant differs") << with(identityReply(), "tenantId", 43) << "42" << false;
		QTest::newRow("another user") << identityReply() << "43" << false;
		// The actor is empty on both sides here. A missing userId read as empty text would equal
		// it, so the check must not accept two empty values as a match.
		QTest::newRow("no actor") << with(identityReply(), "userId", QJsonValue::Undefined) << "" << false;
		// The flag must be a real boolean; the text "true" does not count.
		QTest::newRow("enabled as text") << with(identityReply(), "enabled", "true") << "42" << false;
		QTest::newRow("not owner only") << with(identityReply(), "ownerOnly", false) << "42" << false;
		QTest::newRow("other auth") << with(identityReply(), "supervisorAuth", "web") << "42" << false;
	}
	void identity() {
		QFETCH(QJsonObject, reply);
		QFETCH(QString, actorId);
		QFETCH(bool, valid);
		QCOMPARE(OrvelleSupervisorProtocol::identity(reply, actorId), valid);
	}

	void link_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("expected");
		QTest::newRow("relative") << "/app/inbox?x=1"
		                          << "https://app.tovik7.example/app/inbox?x=1";
		QTest::newRow("absolute") << "https://app.tovik7.example/app/a"
		                          << "https://app.tovik7.example/app/a";
		// 443 is the default port of https, so this is the same origin as the base. The link comes
		// back with the port still written out.
		QTest::newRow("port 443") << "https://app.tovik7.example:443/app/a"
		                          << "https://app.tovik7.example:443/app/a";
		// Only a whole path segment named "api" is refused; "apis" merely starts with it.
		QTest::newRow("apis") << "/app/apis/x"
		                      << "https://app.tovik7.example/app/apis/x";
		QTest::newRow("http") << "http://app.tovik7.example/app/a"
		                      << "";
		QTest::newRow("another host") << "https://crm.tovik7.example/app/a"
		                              << "";
		QTest::newRow("port 8443") << "https://app.tovik7.example:8443/app/a"
		                           << "";
		QTest::newRow("api") << "/app/api/v2/x"
		                     << "";
		QTest::newRow("API") << "/app/API/x"
		                     << "";
		QTest::newRow("api at the end") << "/app/Api"
		                                << "";
		// "%61%50i" decodes to "aPi", so the segment has to be compared after decoding and without
		// regard to case.
		QTest::newRow("encoded api") << "/app/%61%50i/x"
		                             << "";
		// Decoded, this would read "/app/x/api", with a segment that is not visible while the
		// slash is encoded.
		QTest::newRow("encoded slash") << "/app/x%2Fapi"
		                               << "";
		// Starts with the same letters as "/app" but lies outside that folder, so a bare prefix
		// test is not enough.
		QTest::newRow("application") << "/application"
		                             << "";
		QTest::newRow("user info") << "https://u:p@app.tovik7.example/app/a"
		                           << "";
		QTest::newRow("control") << "/app/a\tb"
		                         << "";
		// "/app/" has 5 characters, and 4092 more make 4097.
		QTest::newRow("4097 units") << "/app/" + QString(4092, 'a') << "";
	}
	void link() {
		QFETCH(QString, text);
		QFETCH(QString, expected);
		// A refused link is expected as an empty URL, which turns into empty text.
		QCOMPARE(OrvelleSupervisorProtocol::link(text, QUrl(Base)).toString(), expected);
	}

	void parse_data() {
		QTest::addColumn<QJsonObject>("input");
		QTest::addColumn<bool>("valid");
		QTest::newRow("plain") << design() << true;
		QTest::newRow("owner 2147483647") << with(design(), "ownerId", 2147483647) << true;
		// Written as a double because the value is one past the largest 32-bit int. 2147483647 in
		// the row before is still accepted.
		QTest::newRow("owner 2147483648") << with(design(), "ownerId", 2147483648.0) << false;
		QTest::newRow("owner 0") << with(design(), "ownerId", 0) << false;
		QTest::newRow("owner 1.5") << with(design(), "ownerId", 1.5) << false;
		QTest::newRow("owner as text") << with(design(), "ownerId", "7") << false;
		// Past an int however it would wrap (to 7, the owner), and 1e300.
		QTest::newRow("owner 2^32 + 7") << with(design(), "ownerId", qint64(4294967303)) << false;
		QTest::newRow("owner 1e300") << with(design(), "ownerId", 1e300) << false;
		// Wrapped to 32 bits this would become 9, a value the row "actor 9" accepts, so the range
		// has to be checked before converting.
		QTest::newRow("actor 2^32 + 9") << with(design(), "actorId", qint64(4294967305)) << false;
		QTest::newRow("actor 9.5") << with(design(), "actorId", 9.5) << false;
		QTest::newRow("actor 1e300") << with(design(), "actorId", 1e300) << false;
		// The actor may be missing, as in the plain design, but a null one is refused.
		QTest::newRow("actor null") << with(design(), "actorId", QJsonValue::Null) << false;
		QTest::newRow("actor 9") << with(design(), "actorId", 9) << true;
		QTest::newRow("version 2") << with(design(), "version", 2) << false;
		QTest::newRow("100 steps") << with(design(), "steps", stepsOf(100)) << true;
		QTest::newRow("101 steps") << with(design(), "steps", stepsOf(101)) << false;
		QTest::newRow("80 settings") << with(design(), "steps", QJsonArray{step("a", 80)}) << true;
		QTest::newRow("81 settings") << with(design(), "steps", QJsonArray{step("a", 81)}) << false;
		QTest::newRow("80 blockers") << with(design(), "blockers", repeated("b", 80)) << true;
		QTest::newRow("81 blockers") << with(design(), "blockers", repeated("b", 81)) << false;
		// Leaving out setupTasks is fine, as the plain design does, yet null in its place is
		// refused. The plan's question further down does accept null.
		QTest::newRow("setupTasks null") << with(design(), "setupTasks", QJsonValue::Null) << false;
		QTest::newRow("step without settings")
		    << with(design(), "steps", QJsonArray{with(step("a"), "settings", QJsonValue::Undefined)}) << false;
		QTest::newRow("step not an object") << with(design(), "steps", QJsonArray{"a"}) << false;
		// Tab, carriage return and line feed are allowed in texts. The next two rows show that
		// other control characters, here bell and vertical tab, refuse the plan.
		QTest::newRow("tab, line feed in a label")
		    << with(design(), "steps", QJsonArray{with(step("a"), "label", "a\tb\r\nc")}) << true;
		QTest::newRow("bell in a label") << with(design(), "steps",
		                                         QJsonArray{with(step("a"), "label", QString("a\u0007"))})
		                                 << false;
		QTest::newRow("vertical tab in a blocker") << with(design(), "blockers", QJsonArray{"a\u000B"}) << false;
		// The limit is measured in bytes of compact JSON for the whole design, and a single byte
		// more refuses it.
		QTest::newRow("131072 bytes") << designOfSize(131072) << true;
		QTest::newRow("131073 bytes") << designOfSize(131073) << false;
		QTest::newRow("12 options") << withPlan("question", QJsonObject{{"text", "?"}, {"options", repeated("o", 12)}})
		                            << true;
		QTest::newRow("13 options") << withPlan("question", QJsonObject{{"text", "?"}, {"options", repeated("o", 13)}})
		                            << false;
		QTest::newRow("question null") << withPlan("question", QJsonValue::Null) << true;
		QTest::newRow("definition as text") << withPlan("definition", "x") << false;
		// A buyer, when named, must be the owner, who is 7 in design().
		QTest::newRow("buyer is owner") << withPlan("buyerId", 7) << true;
		QTest::newRow("buyer differs") << withPlan("buyerId", 8) << false;
		// The lambda is called on the spot to build 51 answers with different keys, since a
		// repeated key would overwrite the earlier entry and keep the object small.
		QTest::newRow("51 answers") << withPlan("answers", [] {
			QJsonObject answers;
			for (int i = 0; i < 51; ++i)
				answers.insert(QString::number(i), "a");
			return answers;
		}()) << false;
	}
	void parse() {
		QFETCH(QJsonObject, input);
		QFETCH(bool, valid);
		QCOMPARE(!OrvelleSupervisorWorkflow::parse(input).isEmpty(), valid);
	}

	// The plan keeps what it names, rebuilt: steps with exactly their six keys, flags only when true.
	void parseNormalises() {
		// Mixes unknown keys and flags of the wrong type into a valid design. None of them refuses
		// the plan.
		QJsonObject input = design();
		input.insert("canPrepareAgent", "yes");
		input.insert("extra", 1);
		input.insert("plan", QJsonObject{{"kind", "agent"}, {"custom", QJsonArray{1}}});
		input.insert("steps", QJsonArray{QJsonObject{
		                          {"id", "s1"},
		                          {"label", "One"},
		                          {"needsSetup", 1},
		                          {"more", "x"},
		                          {"settings", QJsonArray{QJsonObject{{"label", "L"}, {"value", "V"}, {"z", 1}}}}}});
		// "extra", "more" and "z" are gone, and the flags given as "yes" and 1 have become false.
		// Missing keys are filled in: a null actionLabel, an empty detail and an empty setupTasks.
		// The inner plan keeps its unknown "custom" key, unlike the steps and settings.
		const QJsonObject expected{
		    {"version", 1},
		    {"ownerId", 7},
		    {"canBuild", true},
		    {"canPrepareAgent", false},
		    {"plan", QJsonObject{{"kind", "agent"}, {"custom", QJsonArray{1}}}},
		    {"steps", QJsonArray{QJsonObject{{"id", "s1"},
		                                     {"label", "One"},
		                                     {"actionLabel", QJsonValue::Null},
		                                     {"detail", ""},
		                                     {"settings", QJsonArray{QJsonObject{{"label", "L"}, {"value", "V"}}}},
		                                     {"needsSetup", false}}}},
		    {"blockers", QJsonArray()},
		    {"missingTopics", QJsonArray()},
		    {"setupTasks", QJsonArray()}};
		QCOMPARE(OrvelleSupervisorWorkflow::parse(input), expected);
	}
};

ORVELLE_TEST(OrvelleSupervisorProtocolTest)
#include "OrvelleSupervisorProtocolTest.moc"
