/*
 * Drives a supervisor object against a fake HTTP service and checks what its conversation list,
 * message rows, error text and read marks become. Each test first scripts the fake, through its
 * fields or through one-off replies, then calls the supervisor and waits with a time limit until
 * the expected state appears. List pages and conversation reads both go through the "history"
 * path, so request counts and last bodies there cover both kinds. The fixture is a member shared
 * by the test functions, and it is started and stopped around each one.
 */
#include "SupervisorFixture.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

using namespace orvelle::test;

namespace {
// Expected when a read fails without the conversation being declared gone, as for an older page
// that is refused or a 404 while a message is in flight.
const char Unreadable[] = "Assistant could not refresh. Your saved conversation is kept.";
// Expected together with conversationUnavailable, when a conversation that shows messages and has
// nothing pending answers 404.
const char Gone[] = "This conversation is no longer available on the server. Your saved messages and draft are kept. "
                    "Choose another conversation or start a new one.";

QString id(int n) {
	return SupervisorFixture::uuidOf(n);
}

// Takes QJsonValue rather than QString so that rows can pass wrong types, such as the title 7. An
// undefined title leaves the key out altogether, which is a different case from an empty or null
// title.
QJsonObject item(const QJsonValue &id, const QJsonValue &title) {
	QJsonObject object{{"id", id}, {"channel", "text"}, {"updatedAt", "2026-01-01T00:00:00Z"}};
	if (!title.isUndefined()) object.insert("title", title);
	return object;
}
} // namespace

// The conversation list and the reading of a conversation against the fake service: the list's
// filter and paging, the items it leaves out, the pages of a conversation merged in order, what a
// 404 means, and the read marks.
class OrvelleSupervisorHistoryTest : public QObject {
	Q_OBJECT
	SupervisorFixture f;

	// Ids in the order the supervisor holds them, so the comparisons check order as well as
	// content.
	QStringList listed() const {
		QStringList ids;
		for (const QVariant &item : f.supervisor()->getConversations())
			ids << item.toMap().value("id").toString();
		return ids;
	}
	QStringList texts() const {
		QStringList list;
		for (const QVariantMap &row : f.rows())
			list << row.value("text").toString();
		return list;
	}

private slots:
	// Qt Test calls this before each test function and again before each data row, so scripted
	// replies and request counts do not carry over.
	void init() {
		f.start();
	}
	void cleanup() {
		f.stop();
	}

	// The query is cut to 200 characters: 250 are given and 200 are sent. The whole body is
	// compared, so the first page must also carry no "before" key.
	void listFilter() {
		f.open();
		const int lists = f.count("history");
		f.supervisor()->history(QString(250, 'q'), "voice");
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->property("historyBusy").toBool(), waitLimit(5000));
		const QJsonObject body = f.assistant->bodies("history").last();
		QCOMPARE(body, (QJsonObject{{"action", "list"}, {"query", QString(200, 'q')}, {"channel", "voice"}}));
		// Channels are matched exactly, so "Voice" is refused although "voice" was accepted. A
		// refused call sends nothing and leaves historyBusy false.
		f.supervisor()->history("x", "Voice");
		f.supervisor()->history("x", "everything");
		QCOMPARE(f.count("history"), lists + 1);
		QVERIFY(!f.supervisor()->property("historyBusy").toBool());
	}

	// Five conversations in pages of two arrive as 1 and 2, then 3 and 4, then 5. The last page
	// brings no further cursor, which turns historyMore off.
	void listPaging() {
		for (int i = 1; i <= 5; ++i)
			f.assistant->conversations.append(item(id(i), QString("Chat %1").arg(i)));
		f.assistant->listPage = 2;
		f.open();
		QCOMPARE(listed(), (QStringList{id(1), id(2)}));
		QVERIFY(f.supervisor()->property("historyMore").toBool());
		f.supervisor()->moreHistory();
		f.supervisor()->moreHistory(); // one page at a time
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->property("historyBusy").toBool(), waitLimit(5000));
		// Four ids and not five: the second moreHistory came while the first was still busy and
		// was dropped, not queued. The last request therefore still carries the cursor of the
		// first page.
		QCOMPARE(listed(), (QStringList{id(1), id(2), id(3), id(4)}));
		QCOMPARE(f.assistant->bodies("history").last().value("before"), "p2");
		f.supervisor()->moreHistory();
		QTRY_COMPARE_WITH_TIMEOUT(listed().size(), 5, waitLimit(5000));
		QVERIFY(!f.supervisor()->property("historyMore").toBool());
	}

	// A cursor already sent ends the paging instead of going round in a circle.
	void repeatedCursor_data() {
		QTest::addColumn<QStringList>("cursors"); // nextCursor of each page
		QTest::addColumn<int>("pages");
		QTest::newRow("the cursor just sent") << QStringList{"c1", "c1"} << 2;
		QTest::newRow("an earlier cursor") << QStringList{"c1", "c2", "c1"} << 3;
		// One character over the longest cursor accepted, judging by this row: the page's item is
		// kept, but paging ends at once.
		QTest::newRow("overlong") << QStringList{QString(4097, 'c')} << 1;
	}
	void repeatedCursor() {
		QFETCH(QStringList, cursors);
		QFETCH(int, pages);
		// Opening comes before the replies are scripted, because it makes history requests of its
		// own that would otherwise use them up.
		f.open();
		for (int i = 0; i < cursors.size(); ++i)
			f.server->once("POST", f.path("history"),
			               FakeReply::envelope(QJsonObject{{"items", QJsonArray{item(id(i + 1), "t")}},
			                                               {"nextCursor", cursors.at(i)}}));
		f.supervisor()->history();
		// Every page but the last must still offer more. With c1, c2, c1 the first two cursors are
		// new, and the third page repeats one already sent.
		for (int page = 1; page < pages; ++page) {
			QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->property("historyBusy").toBool(), waitLimit(5000));
			QVERIFY(f.supervisor()->property("historyMore").toBool());
			f.supervisor()->moreHistory();
		}
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->property("historyBusy").toBool(), waitLimit(5000));
		QVERIFY(!f.supervisor()->property("historyMore").toBool());
		// Each scripted page holds one conversation with its own id, so the size equals the number
		// of pages. The page with the refused cursor still adds its item.
		QCOMPARE(listed().size(), pages);
	}

	// A cursor the service never handed out (here one a scripted page gave) is refused: the page
	// errors and what is shown stays, rather than a page from somewhere else.
	void cursorNotHandedOut_data() {
		QTest::addColumn<bool>("list");
		QTest::newRow("list page") << true;
		QTest::newRow("older messages") << false;
	}
	void cursorNotHandedOut() {
		QFETCH(bool, list);
		const QString conversation = id(1);
		// The fake's own conversations differ from the scripted id(4), so a page wrongly served
		// from the start of its list would show up in the comparison.
		f.assistant->conversations = {item(id(2), "two"), item(id(3), "three")};
		const QJsonArray messages{SupervisorFixture::message(id(10), "user", "question", 1),
		                          SupervisorFixture::message(id(11), "assistant", "answer", 2)};
		f.openOn(conversation, messages);
		const QStringList shownList = listed();
		if (list) {
			f.server->once(
			    "POST", f.path("history"),
			    FakeReply::envelope(QJsonObject{{"items", QJsonArray{item(id(4), "four")}}, {"nextCursor", "c1"}}));
			f.supervisor()->history();
			QTRY_COMPARE_WITH_TIMEOUT(listed(), QStringList{id(4)}, waitLimit(5000));
			QVERIFY(f.supervisor()->property("historyMore").toBool());
			f.supervisor()->moreHistory();
			QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getError(),
			                          "Conversation history could not be loaded. Try again.", waitLimit(5000));
			QCOMPARE(f.supervisor()->getErrorSource(), OrvelleSupervisor::History);
			QCOMPARE(listed(), QStringList{id(4)});
		} else {
			// Repeats the messages already shown and only adds an older cursor, so any later
			// change in the rows could come only from the older page.
			f.server->once(
			    "POST", f.path("history"),
			    FakeReply::envelope(QJsonObject{
			        {"id", conversation}, {"messages", messages}, {"olderCursor", "c1"}, {"pending", false}}));
			f.supervisor()->refresh();
			QTRY_VERIFY_WITH_TIMEOUT(f.supervisor()->property("hasOlder").toBool(), waitLimit(5000));
			f.supervisor()->refresh(true);
			QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getError(), QString(Unreadable), waitLimit(5000));
			QCOMPARE(f.supervisor()->getErrorSource(), OrvelleSupervisor::Conversation);
			QCOMPARE(texts(), (QStringList{"question", "answer"}));
			QCOMPARE(listed(), shownList);
		}
		// Shows that the scripted cursor really was sent, so the error came from the service's
		// answer and not from a request that was never made.
		QCOMPARE(f.assistant->bodies("history").last().value("before"), "c1");
	}

	// An id listed twice keeps its first entry. A title must be a string of at most 500
	// characters, so 501, a missing title and the number 7 each drop the item, while the one with
	// 500 stays.
	void listLeavesOut() {
		f.assistant->conversations = {item(id(1), "kept"),
		                              item(id(1), "again"),
		                              item(id(2), QString(501, 't')),
		                              item(id(3), QJsonValue::Undefined),
		                              item(id(4), 7),
		                              item("not-an-id", "t"),
		                              item(id(5).toUpper(), "deleted, in other letters"),
		                              item(id(6), QString(500, 't'))};
		f.open();
		QCOMPARE(listed(), (QStringList{id(1), id(5).toUpper(), id(6)}));
		// The id is remembered in one letter case and listed in another, yet the entry goes at
		// once, without a new request.
		f.supervisor()->rememberDeleted(id(5));
		QCOMPARE(listed(), (QStringList{id(1), id(6)}));
		// The fake still returns the conversation, so the remembered deletion has to be applied
		// again to each list that arrives.
		f.supervisor()->history();
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->property("historyBusy").toBool(), waitLimit(5000));
		QCOMPARE(listed(), (QStringList{id(1), id(6)}));
	}

	void listFailureKeepsTheList() {
		f.assistant->conversations = {item(id(1), "one")};
		f.open();
		// The failure answers one request only. The next history call gets the ordinary list, and
		// that success clears the error.
		f.server->once("POST", f.path("history"), FakeReply::failure(500, "down"));
		f.supervisor()->history();
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getError(), "Conversation history could not be loaded. Try again.",
		                          waitLimit(5000));
		QCOMPARE(f.supervisor()->getErrorSource(), OrvelleSupervisor::History);
		QCOMPARE(listed(), QStringList{id(1)});
		f.supervisor()->history();
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getError(), "", waitLimit(5000));
	}

	// What a 404 to a read means, by what the conversation shows.
	void notFound_data() {
		QTest::addColumn<QJsonObject>("saved"); // keys added to the saved state of id(1)
		QTest::addColumn<int>("opening");       // 0: the open conversation is read again, else the id opened
		QTest::addColumn<QString>("reason");    // the 404's error
		QTest::addColumn<QString>("outcome");   // ready, unavailable, unreadable, recovered, remembered
		QTest::addColumn<int>("chats");         // chat requests after it

		// Saved messages alone decide between "ready" and "unavailable" for the same 404: with
		// nothing shown the conversation may simply be new, with messages shown it must have
		// existed.
		const QJsonObject shown{
		    {"messages", QJsonArray{QJsonObject{{"id", id(7)}, {"role", "assistant"}, {"text", "earlier"}}}}};
		QJsonObject queued{{"outbox", QJsonArray{SupervisorFixture::entry(id(1), 1, "first")}}};
		// Starts from the shown state, so the pending entry is the only difference between
		// "unavailable" and "unreadable".
		QJsonObject inFlight = shown;
		inFlight.insert("pending", SupervisorFixture::entry(id(1), 2, "waiting"));

		QTest::newRow("nothing shown") << QJsonObject() << 0 << "not_found"
		                               << "ready" << 0;
		// The queued message is sent after the 404, hence one chat request. Treating the
		// conversation as gone here would leave that message unsent.
		QTest::newRow("only queued messages: not created yet") << queued << 0 << "not_found"
		                                                       << "ready" << 1;
		QTest::newRow("messages shown, nothing pending") << shown << 0 << "not_found"
		                                                 << "unavailable" << 0;
		QTest::newRow("a message in flight") << inFlight << 0 << "not_found"
		                                     << "unreadable" << 0;
		QTest::newRow("opening") << QJsonObject() << 9 << "not_found"
		                         << "unreadable" << 0;
		QTest::newRow("deleted, the open one") << shown << 0 << "conversation_deleted"
		                                       << "recovered" << 0;
		QTest::newRow("deleted, another opened") << QJsonObject() << 9 << "conversation_deleted"
		                                         << "remembered" << 0;
	}
	void notFound() {
		QFETCH(QJsonObject, saved);
		QFETCH(int, opening);
		QFETCH(QString, reason);
		QFETCH(QString, outcome);
		QFETCH(int, chats);
		const QString open = id(1);
		// The id whose read gets the 404: the open conversation itself, or the one being opened.
		const QString read = opening ? id(opening) : open;
		if (reason == u"conversation_deleted") f.assistant->deletedConversations.insert(read);
		f.save(SupervisorFixture::record(open, saved));
		if (opening) {
			// Gives the open conversation an empty but readable history, so that only the read of
			// the other id fails.
			f.assistant->messages.insert(open, QJsonArray());
			f.open();
			f.supervisor()->openConversation(read);
		} else {
			f.signIn();
		}
		// Two history requests are expected after sign-in, and a third when another conversation
		// is opened. Judging the outcome earlier could catch the state from before the 404.
		QTRY_VERIFY_WITH_TIMEOUT(f.count("history") >= 2 + (opening ? 1 : 0), waitLimit(5000));
		f.settle();

		OrvelleSupervisor *s = f.supervisor();
		if (outcome == u"ready") {
			QVERIFY(s->property("conversationReady").toBool());
			QVERIFY(!s->property("conversationUnavailable").toBool());
			QCOMPARE(s->getError(), "");
		} else if (outcome == u"unavailable") {
			QVERIFY(s->property("conversationUnavailable").toBool());
			QCOMPARE(s->getError(), QString(Gone));
			QCOMPARE(s->getErrorSource(), OrvelleSupervisor::Conversation);
			QCOMPARE(texts(), QStringList{"earlier"}); // what was read stays
		} else if (outcome == u"unreadable") {
			QCOMPARE(s->getError(), QString(Unreadable));
			QVERIFY(!s->property("conversationUnavailable").toBool());
		} else if (outcome == u"recovered") {
			// A deleted open conversation is replaced by a fresh one under another id, with no
			// rows and no recovery record left from the old one.
			QTRY_VERIFY_WITH_TIMEOUT(s->property("conversationReady").toBool(), waitLimit(5000));
			QVERIFY(s->getConversationId() != open);
			QVERIFY(s->getDeletedConversations().contains(open));
			QVERIFY(s->getRecoveryRecord().isEmpty());
			QVERIFY(f.rows().isEmpty());
		} else if (outcome == u"remembered") {
			QVERIFY(s->getDeletedConversations().contains(read));
			QCOMPARE(s->getError(), "");
		}
		if (opening) QCOMPARE(s->getConversationId(), open); // the open conversation stays
		// An unwanted chat request would come late, so a short wait gives it time to arrive before
		// the count.
		QTest::qWait(50);
		QCOMPARE(f.count("chat"), chats);
	}

	// One bad entry refuses the whole page: neither a repeated id nor a message with the role
	// "system" may change the rows already shown.
	void repeatedMessageId() {
		const QString conversation = id(1);
		f.openOn(conversation, {SupervisorFixture::message(id(10), "user", "question", 1),
		                        SupervisorFixture::message(id(11), "assistant", "answer", 2)});
		QCOMPARE(texts(), (QStringList{"question", "answer"}));
		f.assistant->messages[conversation].append(SupervisorFixture::message(id(11), "assistant", "twice", 3));
		f.supervisor()->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getError(), "The saved reply could not be read.", waitLimit(5000));
		QCOMPARE(texts(), (QStringList{"question", "answer"}));
		f.assistant->messages[conversation].removeLast();
		f.assistant->messages[conversation].append(
		    QJsonObject{{"id", id(12)}, {"role", "system"}, {"parts", QJsonArray()}});
		f.supervisor()->refresh();
		// The error text is the same as after the first refusal, so waiting for it could pass
		// before this read has ended. The end of the read is awaited instead.
		QTRY_VERIFY_WITH_TIMEOUT(!f.supervisor()->isReading(), waitLimit(5000));
		QCOMPARE(f.supervisor()->getError(), "The saved reply could not be read.");
		QCOMPARE(texts(), (QStringList{"question", "answer"}));
	}

	// Older pages go in front; a later latest page keeps them there and the cursor where it was.
	void olderPages() {
		const QString conversation = id(1);
		QJsonArray messages;
		for (int i = 1; i <= 5; ++i)
			messages.append(
			    SupervisorFixture::message(id(100 + i), i % 2 ? "user" : "assistant", QString::number(i), i));
		// Pages of two: opening shows 4 and 5, the first older page adds 2 and 3, the second adds
		// 1 and ends the paging.
		f.assistant->readPage = 2;
		f.openOn(conversation, messages);
		QCOMPARE(texts(), (QStringList{"4", "5"}));
		QVERIFY(f.supervisor()->property("hasOlder").toBool());
		f.supervisor()->refresh(true);
		QTRY_COMPARE_WITH_TIMEOUT(texts(), (QStringList{"2", "3", "4", "5"}), waitLimit(5000));
		f.supervisor()->refresh(true);
		QTRY_COMPARE_WITH_TIMEOUT(texts(), (QStringList{"1", "2", "3", "4", "5"}), waitLimit(5000));
		QVERIFY(!f.supervisor()->property("hasOlder").toBool());
		f.supervisor()->refresh(true); // nothing older
		QVERIFY(!f.supervisor()->isReading());

		// The latest page now holds 5 and 6. Message 5 is matched by its id and not shown twice, 6
		// goes at the end, and hasOlder stays false because the start was already reached.
		f.assistant->messages[conversation].append(SupervisorFixture::message(id(106), "assistant", "6", 6));
		f.supervisor()->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(texts(), (QStringList{"1", "2", "3", "4", "5", "6"}), waitLimit(5000));
		QVERIFY(!f.supervisor()->property("hasOlder").toBool());
	}

	// The assistant replies in view are marked read, at most the last 120, once, and only while
	// the application is in front.
	void markDisplayed() {
		const QString conversation = id(1);
		QJsonArray messages;
		QVariantList visible;
		for (int i = 0; i < 130; ++i) {
			messages.append(SupervisorFixture::message(id(1000 + i), "assistant", "reply", i));
			visible << id(1000 + i);
		}
		// The unknown id has to be dropped before the cut to 120. Cutting first would take the
		// last 120 of 131 entries, which leaves only 119 real replies, 1011 to 1129.
		visible << "not-shown";
		// Larger than 130, so that all the replies arrive in one page.
		f.assistant->readPage = 200;
		// Three replies unread: one of them scrolled out of the last 120.
		f.assistant->unread = {{conversation, {id(1005), id(1128), id(1129)}}};
		f.openOn(conversation, messages);
		f.supervisor()->setIntervals(20, 3600000, 3600000);
		f.supervisor()->setVisible(true);
		f.settle();
		// Three replies are unread but all in one conversation, so the total is 1: it counts
		// conversations, while getUnreadConversations counts the replies in each.
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getUnread(), 1, waitLimit(5000));

		f.supervisor()->setApplicationState(Qt::ApplicationInactive);
		f.supervisor()->markDisplayed(visible);
		QTest::qWait(50);
		QVERIFY(f.assistant->bodies("notifications").last().value("action") != QJsonValue("read"));

		f.supervisor()->setApplicationState(Qt::ApplicationActive);
		f.settle();
		f.supervisor()->markDisplayed(visible);
		// The service reads what the request names, and no more.
		QTRY_COMPARE_WITH_TIMEOUT(f.supervisor()->getUnreadConversations(), (QVariantMap{{conversation, 1}}),
		                          waitLimit(5000));
		QCOMPARE(f.assistant->unread.value(conversation), QStringList{id(1005)});
		QList<QJsonObject> reads;
		for (const QJsonObject &body : f.assistant->notificationBodies())
			if (body.value("action") == QJsonValue("read")) reads << body;
		QCOMPARE(reads.size(), 1);
		// The 120 newest of the 130 replies are 1010 to 1129, sent in the order shown. Replies
		// that were not unread are named too, and 1005 falls outside.
		QJsonArray last;
		for (int i = 10; i < 130; ++i)
			last.append(id(1000 + i));
		QCOMPARE(reads.first(),
		         (QJsonObject{{"action", "read"}, {"conversationId", conversation}, {"messageIds", last}}));

		// The same replies are in view again. The total must stay at one, so replies already
		// reported are not sent a second time.
		f.supervisor()->markDisplayed(visible);
		QTest::qWait(50);
		int again = 0;
		for (const QJsonObject &body : f.assistant->notificationBodies())
			again += body.value("action") == QJsonValue("read");
		QCOMPARE(again, 1);
	}
};

ORVELLE_TEST(OrvelleSupervisorHistoryTest)
#include "OrvelleSupervisorHistoryTest.moc"
