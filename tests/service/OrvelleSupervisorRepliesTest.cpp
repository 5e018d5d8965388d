/*
 * Checks how the supervisor reports assistant replies and how it loads, shows and approves action
 * cards. Each case starts the shared fixture, opens a conversation, calls the supervisor and then
 * looks at both ends: its error text or actionReady signal, and the requests the fake service
 * recorded. Replies come through the event loop, so results are waited for, and "nothing was sent"
 * is checked after a short pause. Approval follows one path: read the action, compare its digest,
 * post the decision, read the card again.
 */
#include "SupervisorFixture.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QSignalSpy>

using namespace orvelle::test;

namespace {
const char NotConfirmed[] = "The report was not confirmed. Try again.";
const char NotLoaded[] = "These settings could not be loaded. No changes were applied.";
const char Changed[] = "These settings changed. Review them again before applying.";
const QString Action = "0a1b2c3d-0000-4000-8000-00000000a001";
// Sixty-four lower-case hex digits, the form a card needs to be applied; 63 digits or capitals
// load but cannot be applied. Cases with a newer version use 'b' or 'c'.
const QString Digest = QString(64, 'a');

QString id(int n) {
	return SupervisorFixture::uuidOf(n);
}

// An action waiting for approval, with fields and the given digest.
QJsonObject actionOf(const QString &digest = Digest, int fields = 2) {
	QJsonArray list;
	for (int i = 0; i < fields; ++i)
		list.append(QJsonObject{{"label", QString("Setting %1").arg(i)}, {"value", "on"}});
	return {{"id", Action},
	        {"recap", QJsonObject{{"title", "Turn on the greeting"}, {"effect", "Callers hear it."}, {"fields", list}}},
	        {"state", "PENDING_APPROVAL"},
	        {"approvalDigest", digest}};
}
} // namespace

// Reports of replies and action cards against the fake service.
class OrvelleSupervisorRepliesTest : public QObject {
	Q_OBJECT
	SupervisorFixture f;

	// Opens on a conversation with a question and the reply text.
	void openWithReply(const QString &text) {
		// The report cases rely on these numbers: id(10) is the user's question, id(11) the reply,
		// and id(12) stays absent as a message outside the conversation.
		f.openOn(id(1), {SupervisorFixture::message(id(10), "user", "question", 1),
		                 SupervisorFixture::message(id(11), "assistant", text, 2)});
	}
	int decisions() const {
		return f.server->count("POST", f.path("actions/" + Action + "/decision"));
	}
	int reads() const {
		return f.server->count("GET", f.path("actions/" + Action));
	}

private slots:
	void init() {
		f.start();
	}
	void cleanup() {
		f.stop();
	}

	// Only the assistant's messages can be reported, newest first, so the question drops out and
	// id(12) comes before id(10). A message without parts gets a fallback title. Other titles stop
	// at 80 characters, while the text keeps all 90 and its second line.
	void reportableMessages() {
		f.openOn(id(1), {SupervisorFixture::message(id(10), "assistant", QString(90, 'x') + "\nend", 1),
		                 SupervisorFixture::message(id(11), "user", "question", 2),
		                 QJsonObject{{"id", id(12)}, {"role", "assistant"}, {"parts", QJsonArray()}}});
		const QVariantList list = f.supervisor()->property("reportableMessages").toList();
		QCOMPARE(list.size(), 2);
		QCOMPARE(list.at(0).toMap(), (QVariantMap{{"id", id(12)}, {"text", ""}, {"title", "Assistant attachment"}}));
		QCOMPARE(list.at(1).toMap().value("title").toString(), QString(80, 'x'));
		QCOMPARE(list.at(1).toMap().value("text").toString(), QString(90, 'x') + "\nend");
		f.supervisor()->setProperty("conversationReady", false);
		QVERIFY(f.supervisor()->property("reportableMessages").toList().isEmpty());
	}

	// The limit counts UTF-8 bytes after trimming: U+00E9 takes two, so 1000 of them make exactly
	// 2000 and pass with blanks around them. One more "x" makes 2001 bytes, though only 1001
	// characters.
	void reportDetails_data() {
		QTest::addColumn<QString>("details");
		QTest::addColumn<bool>("sent");
		QTest::newRow("2000 bytes inside blanks") << "  " + QString(1000, QChar(0xe9)) + "\n " << true;
		QTest::newRow("2001 bytes") << QString(1000, QChar(0xe9)) + "x" << false;
	}
	void reportDetails() {
		QFETCH(QString, details);
		QFETCH(bool, sent);
		openWithReply("the answer");
		f.supervisor()->report(id(11), "incorrect", details);
		if (!sent) {
			// The refusal is decided inside report(), so the error is there without waiting. The
			// pause gives a stray request time to arrive; without it a count of 0 would prove
			// little.
			QCOMPARE(f.supervisor()->getError(), "Please shorten the report details to 2,000 bytes.");
			QTest::qWait(50);
			QCOMPARE(f.count("reports"), 0);
			return;
		}
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getError(), "Report received.", waitLimit(5000));
		const QJsonObject body = f.assistant->bodies("reports").first();
		QCOMPARE(body.value("details").toString(), details.trimmed());
		QCOMPARE(body.value("text").toString(), "the answer");
		QCOMPARE(body.value("messageId").toString(), id(11));
		QCOMPARE(body.value("conversationId").toString(), id(1));
		QCOMPARE(body.value("reason").toString(), "incorrect");
		// The sixth key, beside the five checked above, is reportId, which reportIds() examines.
		QCOMPARE(body.keys().size(), 6);
	}

	// The reply's text is sent within 16000 bytes, cut by 500 code units, never half a character.
	void reportText_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("sent");
		const QString euro(QChar(0x20ac));
		const QString smile = QString::fromUtf8("\xf0\x9f\x98\x80");
		// U+20AC is one code unit but three bytes. Steps of 500 units pass 5500 (16500 bytes) and
		// stop at 5000 (15000 bytes).
		QTest::newRow("8000 three-byte characters") << euro.repeated(8000) << euro.repeated(5000);
		// The smile is a surrogate pair: two units, four bytes. The text has 8001 units, and a cut
		// at 8000 would keep half of the last pair; that half goes too, leaving 1 + 3999 * 4 =
		// 15997 bytes.
		QTest::newRow("a pair cut at 8000") << "a" + smile.repeated(4000) << "a" + smile.repeated(3999);
		// Here the first cut is not enough: 8000 units hold three euros, 3998 whole pairs and a
		// half, and even without the half that is 9 + 15992 = 16001 bytes. Another 500 units go,
		// leaving 3748 whole pairs and 15001 bytes.
		QTest::newRow("a pair cut by a step")
		    << euro.repeated(3) + smile.repeated(4500) << euro.repeated(3) + smile.repeated(3748);
		QTest::newRow("short") << "fine"
		                       << "fine";
	}
	void reportText() {
		QFETCH(QString, text);
		QFETCH(QString, sent);
		openWithReply(text);
		f.supervisor()->report(id(11), "unsafe", "");
		QTRY_COMPARE_WITH_TIMEOUT(f.count("reports"), 1, waitLimit(5000));
		QCOMPARE(f.assistant->bodies("reports").first().value("text").toString(), sent);
	}

	// A report counts as received only with status 200, an accepting answer and the same report id
	// that was sent. Each row after the first breaks one of these conditions.
	void reportReply_data() {
		QTest::addColumn<bool>("accepted");
		QTest::addColumn<QJsonValue>("reportId"); // undefined: the id sent
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("error");
		QTest::newRow("confirmed") << true << QJsonValue(QJsonValue::Undefined) << 200 << "Report received.";
		QTest::newRow("no report id") << true << QJsonValue(QJsonValue::Null) << 200 << NotConfirmed;
		QTest::newRow("another report id") << true << QJsonValue(id(99)) << 200 << NotConfirmed;
		QTest::newRow("not accepted") << false << QJsonValue(QJsonValue::Undefined) << 200 << NotConfirmed;
		QTest::newRow("500") << true << QJsonValue(QJsonValue::Undefined) << 500 << NotConfirmed;
	}
	void reportReply() {
		QFETCH(bool, accepted);
		QFETCH(QJsonValue, reportId);
		QFETCH(int, status);
		QFETCH(QString, error);
		openWithReply("the answer");
		f.assistant->reportAccepted = accepted;
		f.assistant->reportId = reportId;
		if (status != 200) f.server->once("POST", f.path("reports"), FakeReply::failure(status, "down"));
		f.supervisor()->report(id(11), "privacy", "details");
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getError(), error, waitLimit(5000));
	}

	// A report repeated the same way carries the same id; other details make another report.
	void reportIds() {
		openWithReply("the answer");
		f.supervisor()->report(id(11), "other", "why");
		f.supervisor()->report(id(11), "other", "why");
		// Blanks are trimmed from what is sent, so all three bodies say "why", but the id follows
		// the details as passed in and this call gets its own.
		f.supervisor()->report(id(11), "other", " why ");
		f.supervisor()->report(id(11), "Other", "why"); // not a reason
		f.supervisor()->report(id(10), "other", "why"); // the user's own message
		f.supervisor()->report(id(12), "other", "why"); // not in the conversation
		QTRY_COMPARE_WITH_TIMEOUT(f.count("reports"), 3, waitLimit(5000));
		// The three go out at once and may arrive in any order: two carry one id, one another.
		QHash<QString, int> ids;
		for (const QJsonObject &body : f.assistant->bodies("reports")) {
			QCOMPARE(body.value("details").toString(), "why");
			++ids[body.value("reportId").toString()];
		}
		QCOMPARE(ids.size(), 2);
		QCOMPARE(QList<int>(ids.begin(), ids.end()).contains(2), true);
	}

	// What the review dialog is given, by the rules of the service's object.
	void card_data() {
		QTest::addColumn<QJsonObject>("action");
		QTest::addColumn<bool>("loads");
		QTest::addColumn<bool>("canApply");
		// Edits a valid action. QJsonObject holds values, so the recap taken out is a copy and
		// must be put back; as that insert comes last, a change to the action's own "recap" key
		// would be lost.
		const auto with = [](const std::function<void(QJsonObject & recap, QJsonObject & action)> &change) {
			QJsonObject action = actionOf();
			QJsonObject recap = action.value("recap").toObject();
			change(recap, action);
			action.insert("recap", recap);
			return action;
		};
		const auto fields = [](int count, int label, int value) {
			QJsonArray list;
			for (int i = 0; i < count; ++i)
				list.append(QJsonObject{{"label", QString(label, 'l')}, {"value", QString(value, 'v')}});
			return list;
		};
		// Limits come in pairs, the last size that loads and the first that does not: 200 fields,
		// title 300, label 500, value 8000. One oversized part fails the whole card; nothing is
		// cut to fit.
		QTest::newRow("200 fields") << with([&](QJsonObject &r, QJsonObject &) {
			r.insert("fields", fields(200, 5, 5));
		}) << true << true;
		QTest::newRow("201 fields") << with([&](QJsonObject &r, QJsonObject &) {
			r.insert("fields", fields(201, 5, 5));
		}) << false << false;
		QTest::newRow("no fields") << with([&](QJsonObject &r, QJsonObject &) { r.insert("fields", QJsonArray()); })
		                           << true << true;
		QTest::newRow("title 300") << with([](QJsonObject &r, QJsonObject &) { r.insert("title", QString(300, 't')); })
		                           << true << true;
		QTest::newRow("title 301") << with([](QJsonObject &r, QJsonObject &) { r.insert("title", QString(301, 't')); })
		                           << false << false;
		QTest::newRow("label 500") << with([&](QJsonObject &r, QJsonObject &) {
			r.insert("fields", fields(1, 500, 5));
		}) << true << true;
		QTest::newRow("label 501") << with([&](QJsonObject &r, QJsonObject &) {
			r.insert("fields", fields(1, 501, 5));
		}) << false << false;
		QTest::newRow("value 8000") << with([&](QJsonObject &r, QJsonObject &) {
			r.insert("fields", fields(1, 5, 8000));
		}) << true << true;
		QTest::newRow("value 8001") << with([&](QJsonObject &r, QJsonObject &) {
			r.insert("fields", fields(1, 5, 8001));
		}) << false << false;
		QTest::newRow("a field not an object")
		    << with([](QJsonObject &r, QJsonObject &) { r.insert("fields", QJsonArray{"label: value"}); }) << false
		    << false;
		// The answer's id must match the requested one letter by letter. The row works because
		// Action contains letters; digits alone would not change in upper case.
		QTest::newRow("id in other letters")
		    << with([](QJsonObject &, QJsonObject &a) { a.insert("id", Action.toUpper()); }) << false << false;
		// From here on every card loads and the rows vary canApply. The flag counts only as a JSON
		// boolean: the text "true" in the next row does not block applying.
		QTest::newRow("summary only") << with([](QJsonObject &, QJsonObject &a) { a.insert("summaryOnly", true); })
		                              << true << false;
		QTest::newRow("summary only as text")
		    << with([](QJsonObject &, QJsonObject &a) { a.insert("summaryOnly", "true"); }) << true << true;
		QTest::newRow("upper-case digest")
		    << with([](QJsonObject &, QJsonObject &a) { a.insert("approvalDigest", QString(64, 'A')); }) << true
		    << false;
		QTest::newRow("63 digits") << with([](QJsonObject &, QJsonObject &a) {
			a.insert("approvalDigest", QString(63, 'a'));
		}) << true << false;
		QTest::newRow("state in other letters")
		    << with([](QJsonObject &, QJsonObject &a) { a.insert("state", "pending_approval"); }) << true << false;
		// canApply is worked out from the action, so a key of that name in the recap must not
		// override the APPLIED state.
		QTest::newRow("recap claims it can apply") << with([](QJsonObject &r, QJsonObject &a) {
			r.insert("canApply", true);
			a.insert("state", "APPLIED");
		}) << true << false;
	}
	void card() {
		QFETCH(QJsonObject, action);
		QFETCH(bool, loads);
		QFETCH(bool, canApply);
		f.open();
		f.assistant->actions.insert(Action, action);
		QSignalSpy ready(f.supervisor(), &OrvelleSupervisor::actionReady);
		f.supervisor()->action(Action);
		if (!loads) {
			QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getError(), QString(NotLoaded), waitLimit(5000));
			QCOMPARE(ready.size(), 0);
			return;
		}
		QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, waitLimit(5000));
		const QVariantMap card = ready.first().first().toMap();
		QCOMPARE(card.value("canApply").toBool(), canApply);
		QCOMPARE(card.value("id").toString(), Action);
		QCOMPARE(card.value("title"), action.value("recap").toObject().value("title").toVariant());
		QCOMPARE(card.value("fields").toList().size(),
		         action.value("recap").toObject().value("fields").toArray().size());
		QCOMPARE(card.value("digest").toString(), action.value("approvalDigest").toString());
		QCOMPARE(f.supervisor()->getError(), "");
	}

	void actionIgnored() {
		f.open();
		f.supervisor()->action("not-a-uuid");
		// The next id is well formed, so only the unavailable conversation can hold the read back.
		f.supervisor()->setProperty("conversationUnavailable", true);
		f.supervisor()->action(Action);
		QTest::qWait(50);
		QCOMPARE(reads(), 0);
	}

	// Applying reads the action again and decides only on the version the user reviewed.
	void approve() {
		f.open();
		f.assistant->actions.insert(Action, actionOf());
		QSignalSpy ready(f.supervisor(), &OrvelleSupervisor::actionReady);
		f.supervisor()->approveAction(Action, Digest);
		QVERIFY(f.supervisor()->isBusy());
		QTRY_COMPARE_WITH_TIMEOUT(decisions(), 1, waitLimit(5000));
		QCOMPARE(f.server->requests("POST", f.path("actions/" + Action + "/decision")).first().json(),
		         (QJsonObject{{"decision", "approve"}, {"approvalDigest", Digest}}));
		// The card is read again and shows the new state; the conversation is refreshed.
		QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, waitLimit(5000));
		QCOMPARE(ready.first().first().toMap().value("state").toString(), "APPLIED");
		QVERIFY(!ready.first().first().toMap().value("canApply").toBool());
		QVERIFY(!f.supervisor()->isBusy());
		// One read before the decision to compare digests, one after it for the card. The first
		// emits no actionReady, which is why the spy holds a single entry.
		QCOMPARE(reads(), 2);
	}

	// The proposal changes on the service between the client's second read and its decision:
	// the service applies only the version whose digest the decision names, and the card read
	// afterwards shows the new version, still to be reviewed.
	void approveRacesAChange() {
		f.open();
		f.assistant->actions.insert(Action, actionOf());
		QSignalSpy ready(f.supervisor(), &OrvelleSupervisor::actionReady);
		// Must be set before approveAction(). Once the decision is held, the client's digest check
		// is over, so the version inserted next can only be caught by the service.
		f.server->hold("POST", f.path("actions/" + Action + "/decision"));
		f.supervisor()->approveAction(Action, Digest);
		QTRY_COMPARE_WITH_TIMEOUT(f.server->heldCount(), 1, waitLimit(5000));
		const QString newer = QString(64, 'c');
		f.assistant->actions.insert(Action, actionOf(newer));
		f.server->release();
		QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, waitLimit(5000));
		QCOMPARE(f.assistant->actions.value(Action).value("state").toString(), "PENDING_APPROVAL");
		const QVariantMap card = ready.first().first().toMap();
		QCOMPARE(card.value("digest").toString(), newer);
		QVERIFY(card.value("canApply").toBool());
		QVERIFY(!f.supervisor()->isBusy());
	}

	void approveChangedVersion() {
		f.open();
		f.assistant->actions.insert(Action, actionOf());
		QSignalSpy ready(f.supervisor(), &OrvelleSupervisor::actionReady);
		f.supervisor()->action(Action);
		QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, waitLimit(5000));
		const QString newer = QString(64, 'b');
		f.assistant->actions.insert(Action, actionOf(newer));
		// Passes the digest of the first card although the service now holds 'b's. The read inside
		// approveAction() sees the difference, so a second actionReady brings the new version and
		// no decision is posted.
		f.supervisor()->approveAction(Action, Digest);
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getError(), QString(Changed), waitLimit(5000));
		QCOMPARE(ready.size(), 2);
		QCOMPARE(ready.last().first().toMap().value("digest").toString(), newer);
		QVERIFY(!f.supervisor()->isBusy());
		QTest::qWait(50);
		QCOMPARE(decisions(), 0);
	}

	// Consent turned off and on while the action is read again: the decision does not go.
	void approveConsentToggled() {
		f.open();
		f.assistant->actions.insert(Action, actionOf());
		f.server->hold("GET", f.path("actions/" + Action));
		f.supervisor()->approveAction(Action, Digest);
		QTRY_COMPARE_WITH_TIMEOUT(f.server->heldCount(), 1, waitLimit(5000));
		f.supervisor()->allowAI(false);
		f.supervisor()->allowAI(true);
		// Consent must be back before the held read is released. With consent on and the digest
		// unchanged, the refusal can only come from the toggle in between.
		QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->hasConsent(), waitLimit(5000));
		f.server->release();
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getError(), QString(Changed), waitLimit(5000));
		QVERIFY(!f.supervisor()->isBusy());
		QTest::qWait(50);
		QCOMPARE(decisions(), 0);
	}
};

ORVELLE_TEST(OrvelleSupervisorRepliesTest)
#include "OrvelleSupervisorRepliesTest.moc"
