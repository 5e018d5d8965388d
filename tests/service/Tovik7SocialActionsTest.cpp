/*
 * Drives the social service's hide, delete and bulk calls through a fixture that records the
 * requests and lets the test answer them by hand. A test lists and opens threads, starts an
 * action, answers the recorded request in full, in part or with a failure, and then reads the
 * published state. What the service keeps in its settings outlives a single object, and several
 * tests depend on that, so the stored conversation command is removed before and after each test.
 */
#include "SocialFixture.h"
#include "TestRegistry.h"

#include "service/OrvelleConversationCommand.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
const QString HideUnconfirmed = "Could not confirm the deletion. Refresh before trying again.";
const QString DeleteUnconfirmed = "Deletion is unconfirmed. Check deletion to retry the same request.";

QJsonArray numbered(int count) {
	QJsonArray list;
	// The second argument is padded to four digits, so comparing it as text gives the numeric
	// order: 0009 comes before 0010, where a bare 9 would come after 10.
	for (int i = 1; i <= count; ++i)
		list.append(socialMessage(QString::number(i), QString("%1").arg(i, 4, 10, QChar('0'))));
	return list;
}

// The same ids that numbered gives its messages, from "1" to count, so ids(n) names the first n
// messages of a longer list.
QVariantList ids(int count) {
	QVariantList list;
	for (int i = 1; i <= count; ++i)
		list << QString::number(i);
	return list;
}

// The service's answer to a deletion of one conversation, with changes.
QJsonObject deleted(const QString &id, const QString &requestId, const QJsonObject &change = {}) {
	QJsonObject data = visibilityAck({{"requestId", requestId},
	                                  {"conversationIds", QJsonArray{id}},
	                                  {"clearedConversationIds", QJsonArray{id}},
	                                  {"hiddenConversationIds", QJsonArray{id}}});
	// A null in change takes the key out of the answer and any other value replaces it, so a row
	// can test a missing field as well as a wrong one.
	for (auto it = change.begin(); it != change.end(); ++it)
		if (it.value().isNull())
			data.remove(it.key());
		else
			data.insert(it.key(), it.value());
	return data;
}
} // namespace

// Hiding messages, deleting conversations and the bulk actions of the social inbox.
class Tovik7SocialActionsTest : public QObject {
	Q_OBJECT
	SocialFixture f;

private slots:
	void init() {
		f.start();
		// Entries under this key survive the service object, so one left by an earlier test could
		// change the request id that the next deletion sends.
		QSettings().remove("orvelle/conversation-command");
	}
	void cleanup() {
		f.stop();
		QSettings().remove("orvelle/conversation-command");
	}

	void hideLimits_data() {
		QTest::addColumn<QVariantList>("hide");
		QTest::addColumn<int>("requests");
		QTest::newRow("none") << QVariantList() << 0;
		// One more than the 200 of the next row. All 201 ids are loaded, so it is the number of
		// ids that refuses this call and not an unknown one.
		QTest::newRow("201") << ids(201) << 0;
		QTest::newRow("200") << ids(200) << 1;
		// Message 1 is loaded and 999 is not; a single unknown id refuses the whole call, and
		// message 1 is not sent alone.
		QTest::newRow("one unknown") << QVariantList{"1", "999"} << 0;
		QTest::newRow("twice the same") << QVariantList{"3", "3"} << 1;
	}
	void hideLimits() {
		QFETCH(QVariantList, hide);
		QFETCH(int, requests);
		f.list({socialThread("t1")});
		f.open(socialThread("t1"), numbered(201));
		f.social->hideMessages(hide);
		QCOMPARE(f.count("inbox-message-visibility"), requests);
		QCOMPARE(f.error(), QString());
		if (!requests) return;
		const SocialCall call = f.take("inbox-message-visibility");
		// Repeated ids go out as they were given: {"3", "3"} makes a list of two.
		QCOMPARE(call.body.value("messageIds").toArray().size(), hide.size());
		QCOMPARE(call.body.value("hide"), QJsonValue(true));
		call.done(200, envelope(visibilityAck({{"hiddenIds", QJsonArray::fromVariantList(hide)}})));
		QStringList distinct;
		for (const QVariant &entry : hide)
			distinct << entry.toString();
		distinct.removeDuplicates();
		// Only distinct ids take rows away. For {"3", "3"} that is 201 - 1 = 200 messages left.
		QCOMPARE(f.messageIds().size(), 201 - distinct.size());
		QCOMPARE(f.count("inbox-detail"), 1);
	}

	// Confirmed hidden ids stay out of later pages and of another instance; a partial answer
	// confirms nothing.
	void hiddenStays() {
		f.list({socialThread("t1")});
		f.open(socialThread("t1"), numbered(3));
		f.social->hideMessages({"1", "2"});
		// Two ids were asked for and only "1" is confirmed, so neither is hidden, not even the
		// confirmed one.
		f.good("inbox-message-visibility", visibilityAck({{"hiddenIds", QJsonArray{"1"}}}));
		QCOMPARE(f.error(), HideUnconfirmed);
		QCOMPARE(f.messageIds().size(), 3);
		// Takes the reload that followed the unconfirmed hide off the queue before the thread is
		// opened again.
		f.take("inbox-detail");
		f.open(socialThread("t1"), numbered(3));
		f.social->hideMessages({"2"});
		f.good("inbox-message-visibility", visibilityAck({{"hiddenIds", QJsonArray{"2"}}}));
		QCOMPARE(f.messageIds(), QStringList({"1", "3"}));

		// A second instance with the same scope can know the hidden id from the store alone. The
		// recorded calls are cleared because they belong to the first one.
		f.social = std::make_unique<Tovik7SocialService>();
		f.social->setContext(SocialFixture::Scope, QString(), f.transport());
		f.calls.clear();
		f.list({socialThread("t1")});
		f.open(socialThread("t1"), numbered(3)); // the service forgot, the store did not
		QCOMPARE(f.messageIds(), QStringList({"1", "3"}));
		f.social->loadPreview("t1");
		f.good("inbox-messages", {{"items", QJsonArray{socialMessage("2", "9999")}}});
		// The service's check hides nothing here, so it is the stored id "2" that leaves the
		// preview without a visible message.
		f.messagesVisible();
		QCOMPARE(f.state().value("threads").toList().first().toMap().value("preview").toString(),
		         "No visible messages");
	}

	// A retry of an unconfirmed deletion sends the same body; a confirmation closes the thread.
	void deleteConversation_data() {
		QTest::addColumn<QJsonObject>("change");
		QTest::addColumn<bool>("confirmed");
		QTest::newRow("as asked") << QJsonObject() << true;
		// For a single deletion the hidden list may be absent, but when present it has to fit. The
		// batch below is stricter and refuses an answer without it.
		QTest::newRow("no hidden list") << QJsonObject{{"hiddenConversationIds", QJsonValue::Null}} << true;
		QTest::newRow("another conversation hidden")
		    << QJsonObject{{"hiddenConversationIds", QJsonArray{"t9"}}} << false;
		QTest::newRow("other request") << QJsonObject{{"requestId", "other"}} << false;
		QTest::newRow("not cleared") << QJsonObject{{"clearedConversationIds", QJsonArray()}} << false;
	}
	void deleteConversation() {
		QFETCH(QJsonObject, change);
		QFETCH(bool, confirmed);
		f.list({socialThread("t1"), socialThread("t2")});
		f.open(socialThread("t1"), numbered(2));
		f.social->deleteConversation();
		QCOMPARE(f.state().value("deletePending").toBool(), true);
		const SocialCall first = f.answer("inbox-conversation-visibility", 503);
		QCOMPARE(f.error(), DeleteUnconfirmed);
		f.social->deleteConversation();
		const SocialCall second = f.take("inbox-conversation-visibility");
		// The whole body is compared, request id included, so the service can recognise the retry
		// as the same deletion.
		QCOMPARE(second.body, first.body);
		QCOMPARE(second.body.value("conversationIds"), QJsonValue(QJsonArray{"t1"}));
		second.done(200, envelope(deleted("t1", second.body.value("requestId").toString(), change)));
		QCOMPARE(f.social->id().isEmpty(), confirmed);
		QCOMPARE(f.threadIds(), (confirmed ? QStringList{"t2"} : QStringList{"t1", "t2"}));
		QCOMPARE(f.error(), DeleteUnconfirmed); // a confirmation leaves the earlier sentence as it is
		if (confirmed) {
			QCOMPARE(f.count("inbox"), 1);
			f.list({socialThread("t1")});
			f.open(socialThread("t1"), numbered(2));
			QVERIFY(f.messageIds().isEmpty()); // what was loaded stays hidden
			QCOMPARE(f.state().value("deletePending").toBool(), false);
		}
	}

	void batchDelete_data() {
		QTest::addColumn<QJsonObject>("change");
		QTest::addColumn<bool>("confirmed");
		QTest::newRow("as asked") << QJsonObject() << true;
		// The same answer confirms a deletion made through deleteConversation, but not one made by
		// the batch.
		QTest::newRow("no hidden list") << QJsonObject{{"hiddenConversationIds", QJsonValue::Null}} << false;
		QTest::newRow("another conversation hidden")
		    << QJsonObject{{"hiddenConversationIds", QJsonArray{"t9"}}} << false;
	}
	// The batch keeps a deletion's request id until it is confirmed; the open thread stays open
	// when another conversation goes.
	void batchDelete() {
		QFETCH(QJsonObject, change);
		QFETCH(bool, confirmed);
		f.list({socialThread("t1"), socialThread("t2")});
		f.open(socialThread("t1"), numbered(2));
		QSignalSpy finished(f.social->getConversationBatch(), SIGNAL(finished(QString, QVariantList, QVariantList)));
		f.social->conversationAction({"t2"}, "delete");
		// Status 0 stands for a request that got no answer, so it stays open whether the deletion
		// took place.
		const SocialCall first = f.answer("inbox-conversation-visibility", 0);
		// The batch reports its end later through the event loop; the second action has to wait
		// for it, or it would meet a batch that is still busy.
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(5000));
		f.social->conversationAction({"t2"}, "delete");
		const SocialCall second = f.take("inbox-conversation-visibility");
		const QString requestId = first.body.value("requestId").toString();
		QCOMPARE(second.body.value("requestId").toString(), requestId);
		second.done(200, envelope(deleted("t2", requestId, change)));
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, waitLimit(5000));
		// The second argument of finished holds the ids that succeeded. An unconfirmed deletion
		// leaves it empty.
		QCOMPARE(finished.last().at(1).toList(), confirmed ? QVariantList{"t2"} : QVariantList());
		QCOMPARE(f.threadIds(), (confirmed ? QStringList{"t1"} : QStringList{"t1", "t2"}));
		QCOMPARE(f.social->id(), "t1");
		QCOMPARE(f.messageIds().size(), 2);
		f.social->conversationAction({"t2"}, "delete");
		const QString third = f.take("inbox-conversation-visibility").body.value("requestId").toString();
		// After a confirmation the next deletion of the same conversation is a new request with a
		// new id. Without one, the third request still carries the first id.
		QCOMPARE(third == requestId, !confirmed);
	}

	void batchRead_data() {
		QTest::addColumn<QJsonValue>("readThrough");
		QTest::addColumn<QJsonObject>("confirmation"); // empty: no "inbox-read" expected
		QTest::addColumn<bool>("succeeded");
		// With a read position of 0 there is nothing to mark, so the action succeeds without
		// sending "inbox-read".
		QTest::newRow("zero") << QJsonValue(0) << QJsonObject() << true;
		// The batch goes by the position alone: 5 reaches the 5 asked for, so it succeeds although
		// the answer still says unread.
		QTest::newRow("read") << QJsonValue(5) << QJsonObject{{"id", "t2"}, {"unread", true}, {"readThrough", 5}}
		                      << true;
		QTest::newRow("lower") << QJsonValue(5) << QJsonObject{{"id", "t2"}, {"unread", false}, {"readThrough", 4}}
		                       << false;
		// A negative position cannot be sent, so the conversation counts as failed and no read
		// request goes out.
		QTest::newRow("no position") << QJsonValue(-1) << QJsonObject() << false;
	}
	void batchRead() {
		QFETCH(QJsonValue, readThrough);
		QFETCH(QJsonObject, confirmation);
		QFETCH(bool, succeeded);
		QSignalSpy finished(f.social->getConversationBatch(), SIGNAL(finished(QString, QVariantList, QVariantList)));
		f.social->conversationAction({"t2"}, "read");
		f.good("inbox-detail", {{"id", "t2"}, {"readThrough", readThrough}});
		if (!confirmation.isEmpty()) {
			const SocialCall read = f.good("inbox-read", confirmation);
			QCOMPARE(read.body.value("readThrough"), readThrough);
		}
		QCOMPARE(f.count("inbox-read"), 0);
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(5000));
		QCOMPARE(finished.first().at(1).toList(), succeeded ? QVariantList{"t2"} : QVariantList());
	}

	void batchRefused() {
		f.list({socialThread("t1")});
		f.open(socialThread("t1"), numbered(2), replyable());
		f.social->draft("hello");
		// The send is left unanswered on purpose. While it is under way the batch does not start,
		// so it neither becomes busy nor asks for the thread's detail.
		f.social->send();
		f.social->conversationAction({"t1"}, "read");
		QCOMPARE(f.social->getConversationBatch()->property("state").toMap().value("busy").toBool(), false);
		QCOMPARE(f.count("inbox-detail"), 0);
	}
};

ORVELLE_TEST(Tovik7SocialActionsTest)
#include "Tovik7SocialActionsTest.moc"
