/*
 * Most tests here drive Tovik7SocialService by hand: they call a method, answer the waiting
 * request by its operation name through the fixture, then compare the state map, the thread ids or
 * the message ids. A list load needs two answers in order, the inbox page and then
 * inbox-conversation-visibility. A history load needs inbox-detail, inbox-messages and then
 * inbox-message-visibility, which is repeated for each batch of up to 200 messages. What a load
 * brought shows after its last check. Nothing advances until the test answers, so stale replies
 * and overlapping loads can be staged exactly; road alone runs against a fake server and waits for
 * real replies.
 */
#include "FakeSocialInbox.h"
#include "FakeTovik7Account.h"
#include "MemoryKeychain.h"
#include "ServiceTestSupport.h"
#include "SocialFixture.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
// Expected for status 0 and 500, but also for replies that arrive with status 200 and are refused
// for their content, so this sentence alone does not tell which of the two happened.
const QString NoConnection = "Could not connect to Social. Check your connection and try again.";

// Builds count messages with ids from first upward. The number also ends the time, padded to four
// digits, so that text order equals number order: 9 gives 0009 and 10 gives 0010. The second page
// of 50 is messages(50, 51), with ids 51 to 100.
QJsonArray messages(int count, int first = 1) {
	QJsonArray list;
	for (int i = first; i < first + count; ++i)
		list.append(socialMessage(QString::number(i), QString("2026-01-01T00:%1").arg(i, 4, 10, QChar('0'))));
	return list;
}
} // namespace

// The social inbox's object: context, requests and failures, the state map, the thread list and
// a thread's history.
class Tovik7SocialServiceTest : public QObject {
	Q_OBJECT
	SocialFixture f;

private slots:
	// Qt Test runs init and cleanup around each test function, and again around each row of a
	// data-driven one, so a row does not inherit threads or waiting requests from the row before.
	void init() {
		f.start();
	}
	void cleanup() {
		// Unset here and not at the end of readOnly, because a failed QCOMPARE returns from the
		// test at once and the variable would then leave later tests in read-only mode.
		qunsetenv("TOVIK7_SOCIAL_VALIDATE_READ_ONLY");
		f.stop();
	}

	void context() {
		f.list({socialThread("t1")});
		f.social->inbox(false);
		// The request is taken but not answered, so that its reply can arrive after the user has
		// changed.
		SocialCall late = f.take("inbox");
		QSignalSpy changed(f.social.get(), &Tovik7SocialService::changed);
		int swapped = 0;
		// With the same scope only the transport is replaced: no change is signalled, the threads
		// stay, and the next request goes through the new function, which just counts its calls.
		f.social->setContext(SocialFixture::Scope, "other", [&swapped](auto &&...) { ++swapped; });
		QCOMPARE(changed.size(), 0);
		QCOMPARE(f.social->getCacheFolder(), QString());
		f.social->loadAccounts();
		QCOMPARE(swapped, 1);

		// A new user: everything goes, and a late reply of the old one changes nothing.
		f.social->setContext(QString(64, 'b'), QString(), f.transport());
		QVERIFY(changed.size() > 0);
		QVERIFY(f.threadIds().isEmpty());
		// Had the old reply been accepted, the list load would have gone on to its second step, so
		// the absence of a visibility check shows that it was dropped.
		late.done(200, envelope({{"items", QJsonArray{socialThread("t9")}}}));
		QCOMPARE(f.count("inbox-conversation-visibility"), 0);

		// Nobody signed in: refused at once.
		f.social->setContext({}, {}, {});
		QCOMPARE(f.state().value("signedIn").toBool(), false);
		// The callback writes to this local by reference, and the status is compared straight
		// after the call, so the refusal has to arrive before request returns.
		int status = 0;
		f.social->request("inbox", {}, {}, false, [&status](int code, const QJsonObject &) { status = code; });
		QCOMPARE(status, 401);
	}

	// In read-only mode a write passes only if it is one of the two visibility operations and hide
	// is the boolean false, which makes it a question and not a change. Reads pass whatever their
	// body holds.
	void readOnly_data() {
		QTest::addColumn<QString>("op");
		QTest::addColumn<QJsonValue>("hide"); // undefined: no "hide"
		QTest::addColumn<bool>("write");
		QTest::addColumn<bool>("sent");
		QTest::newRow("message check") << "inbox-message-visibility" << QJsonValue(false) << true << true;
		QTest::newRow("conversation check") << "inbox-conversation-visibility" << QJsonValue(false) << true << true;
		QTest::newRow("hiding") << "inbox-message-visibility" << QJsonValue(true) << true << false;
		QTest::newRow("hide missing") << "inbox-message-visibility" << QJsonValue(QJsonValue::Undefined) << true
		                              << false;
		// A default QJsonValue is null and not undefined, so this body does contain a hide key,
		// unlike the row above.
		QTest::newRow("hide null") << "inbox-conversation-visibility" << QJsonValue() << true << false;
		// QJsonValue::toBool gives false for 0, for text and for null, so a test through toBool
		// alone would let these rows out. The type has to be checked as well as the value.
		QTest::newRow("hide 0") << "inbox-conversation-visibility" << QJsonValue(0) << true << false;
		QTest::newRow("hide text") << "inbox-message-visibility" << QJsonValue("false") << true << false;
		// Operation names are matched with their case; a variant spelling falls under the refused
		// writes.
		QTest::newRow("other case") << "Inbox-Message-Visibility" << QJsonValue(false) << true << false;
		QTest::newRow("send") << "inbox-send" << QJsonValue(false) << true << false;
		QTest::newRow("read") << "inbox" << QJsonValue(QJsonValue::Undefined) << false << true;
	}
	void readOnly() {
		QFETCH(QString, op);
		QFETCH(QJsonValue, hide);
		QFETCH(bool, write);
		QFETCH(bool, sent);
		// Set after the fixture has started, and to an empty value, which is enough to turn the
		// mode on.
		qputenv("TOVIK7_SOCIAL_VALIDATE_READ_ONLY", "");
		QJsonObject body;
		if (!hide.isUndefined()) body["hide"] = hide;
		int status = 0;
		f.social->request(op, {}, body, write, [&status](int code, const QJsonObject &) { status = code; });
		QCOMPARE(f.count(op), sent ? 1 : 0);
		// A request that went out is still unanswered here, so its status stays 0. A refused one
		// has already had its callback with 405.
		QCOMPARE(status, sent ? 0 : 405);
		f.social->update();
		QCOMPARE(f.state().value("readOnlyValidation").toBool(), true);
	}

	// Success needs both a status from 200 to 299 and a success field that is the boolean true.
	// The rows 199 and 300 sit just outside the range, and the text "true" does not count.
	void ok_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QJsonObject>("reply");
		QTest::addColumn<bool>("good");
		QTest::newRow("200 true") << 200 << QJsonObject{{"success", true}} << true;
		QTest::newRow("204 true") << 204 << QJsonObject{{"success", true}} << true;
		QTest::newRow("success missing") << 200 << QJsonObject{} << false;
		QTest::newRow("success text") << 200 << QJsonObject{{"success", "true"}} << false;
		QTest::newRow("300") << 300 << QJsonObject{{"success", true}} << false;
		QTest::newRow("199") << 199 << QJsonObject{{"success", true}} << false;
	}
	void ok() {
		QFETCH(int, status);
		QFETCH(QJsonObject, reply);
		QFETCH(bool, good);
		QCOMPARE(Tovik7SocialService::ok(status, reply), good);
	}

	// Three kinds of effect: 401 empties the whole list, 403 and 404 remove the open thread and
	// close it, and the others only show a sentence and leave the list and the open conversation
	// as they were.
	void problem_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("text");
		QTest::addColumn<QStringList>("threads"); // left in the list
		QTest::addColumn<bool>("closed");
		QTest::newRow("401") << 401 << "Your Tovik7 session expired. Sign in again." << QStringList() << true;
		QTest::newRow("403") << 403 << "This account no longer has access to this conversation." << QStringList{"t2"}
		                     << true;
		QTest::newRow("404") << 404 << "This conversation is no longer available." << QStringList{"t2"} << true;
		QTest::newRow("429") << 429 << "Please wait a moment before refreshing again." << QStringList{"t1", "t2"}
		                     << false;
		QTest::newRow("0") << 0 << NoConnection << QStringList{"t1", "t2"} << false;
		QTest::newRow("500") << 500 << NoConnection << QStringList{"t1", "t2"} << false;
	}
	// A failure about the open thread (its mute state here) with its sentence and effects.
	void problem() {
		QFETCH(int, status);
		QFETCH(QString, text);
		QFETCH(QStringList, threads);
		QFETCH(bool, closed);
		// The activity values put t1 above t2, which fixes the order expected in the rows where
		// both threads stay.
		f.list({socialThread("t1", {{"activityAt", "2"}}), socialThread("t2", {{"activityAt", "1"}})});
		f.open(socialThread("t1"), messages(2));
		f.state(); // the mute state is offered
		f.social->setMuted(true);
		f.answer("inbox-notification-set", status);
		QCOMPARE(f.error(), text);
		QCOMPARE(f.threadIds(), threads);
		QCOMPARE(f.social->id().isEmpty(), closed);
		QCOMPARE(f.messageIds().isEmpty(), closed);
		if (status == 401) QCOMPARE(f.state().value("accounts").toList(), QVariantList());
	}

	// Mended: a 404 of the list or of another request leaves the open conversation alone.
	void unrelatedNotFound() {
		f.list({socialThread("t1"), socialThread("t2")});
		f.open(socialThread("t1"), messages(2));
		f.social->loadAccounts();
		f.answer("accounts", 404);
		// The sentence depends on the status alone, so it speaks of a conversation even though the
		// accounts request failed. What must not follow is the closing of t1.
		QCOMPARE(f.error(), "This conversation is no longer available.");
		QCOMPARE(f.social->id(), "t1");
		f.social->inbox(false);
		// The page has to be answered well first, since the visibility check that fails next is
		// sent only once there are ids to ask about.
		f.good("inbox", {{"items", QJsonArray{socialThread("t1"), socialThread("t2")}}});
		f.answer("inbox-conversation-visibility", 404);
		QCOMPARE(f.social->id(), "t1");
		QCOMPARE(f.messageIds().size(), 2);
		QCOMPARE(f.threadIds().size(), 2);
	}

	// The text limits are inclusive: 6000 for tiktok, 10000 for facebook and instagram. A text
	// that is too long or blank turns sending off without a notice, while a caption on a TikTok
	// file or an unknown platform gives a reason.
	void canSend_data() {
		QTest::addColumn<QString>("platform");
		QTest::addColumn<QString>("text");
		QTest::addColumn<bool>("file");
		QTest::addColumn<bool>("canSend");
		QTest::addColumn<QString>("notice");
		const QString emoji = QString::fromUtf8("😀");
		QTest::newRow("tiktok 6000") << "tiktok" << QString(6000, 'a') << false << true << "";
		QTest::newRow("tiktok 6001") << "tiktok" << QString(6001, 'a') << false << false << "";
		// Each of these emoji takes two UTF-16 units, so the QString has length 12000 and is still
		// allowed. The limit counts whole characters, and comparing QString::size() with 6000
		// would refuse this row.
		QTest::newRow("tiktok 6000 emoji") << "tiktok" << emoji.repeated(6000) << false << true << "";
		QTest::newRow("facebook 10000") << "facebook" << QString(10000, 'a') << false << true << "";
		QTest::newRow("instagram 10001") << "instagram" << QString(10001, 'a') << false << false << "";
		QTest::newRow("blank") << "facebook"
		                       << "   " << false << false << "";
		QTest::newRow("tiktok file alone") << "tiktok"
		                                   << "" << true << true << "";
		QTest::newRow("tiktok file with caption") << "tiktok"
		                                          << "hi" << true << false << "Send a TikTok photo without a caption.";
		QTest::newRow("facebook file with caption") << "facebook"
		                                            << "hi" << true << true << "";
		// Platform names are compared with their case, so this one is treated as a platform that
		// takes no replies.
		QTest::newRow("TikTok in another case")
		    << "TikTok"
		    << "hi" << false << false << "Replies are unavailable for this conversation.";
	}
	void canSend() {
		QFETCH(QString, platform);
		QFETCH(QString, text);
		QFETCH(bool, file);
		QFETCH(bool, canSend);
		QFETCH(QString, notice);
		f.list({socialThread("t1")});
		QJsonObject detail = replyable(platform);
		f.open(socialThread("t1"), messages(1), detail);
		f.social->draft(text);
		// The file is set through the test access, and the state shows its name without the
		// folder.
		if (file) Tovik7SocialServiceTestAccess::setFile(*f.social, QUrl::fromLocalFile("/tmp/photo.png"));
		QCOMPARE(f.state().value("canSend").toBool(), canSend);
		QCOMPARE(f.state().value("replyNotice").toString(), notice);
		QCOMPARE(f.state().value("fileName").toString(), file ? "photo.png" : "");
	}

	// The reasons have a rank. The deleted row also lacks canReply, yet it gets the deletion
	// sentence, so deletion is looked at first. In the other two rows a missing canReply or
	// connectionCurrent counts as false.
	void replyNotice_data() {
		QTest::addColumn<QJsonObject>("detail");
		QTest::addColumn<QString>("notice");
		QTest::newRow("deleted") << QJsonObject{{"deleted", true}, {"connectionCurrent", true}}
		                         << "This conversation was deleted. Replies are unavailable.";
		QTest::newRow("no replies") << QJsonObject{{"connectionCurrent", true}, {"platform", "facebook"}}
		                            << "Replies are unavailable for this conversation.";
		QTest::newRow("disconnected") << QJsonObject{{"platform", "facebook"}, {"canReply", true}}
		                              << "Reconnect this social account in Tovik7’s web inbox to reply.";
	}
	void replyNotice() {
		QFETCH(QJsonObject, detail);
		QFETCH(QString, notice);
		// With no thread open there is nothing to explain: sending is off and the notice is empty.
		QCOMPARE(f.state().value("replyNotice").toString(), QString());
		QCOMPARE(f.state().value("canSend").toBool(), false);
		f.list({socialThread("t1")});
		f.open(socialThread("t1"), messages(1), detail);
		QCOMPARE(f.state().value("replyNotice").toString(), notice);
		QCOMPARE(f.state().value("composerEnabled").toBool(), false);
	}

	// Rows are sorted by activityAt, newest first, and one without it goes last. The title falls
	// back from the name to the handle and then to a fixed text, and a name of spaces counts as
	// missing, which is why c shows as @c.
	void threadRows() {
		f.list({socialThread("a", {{"activityAt", "2026-01-01"}}), socialThread("b"),
		        socialThread("c", {{"activityAt", "2026-01-02"}, {"name", "  "}, {"participantHandle", "@c"}}),
		        socialThread("d", {{"activityAt", "2026-01-01"}, {"name", "Dee"}})});
		// The equal times of a and d leave them in the order in which the page gave them.
		QCOMPARE(f.threadIds(), QStringList({"c", "a", "d", "b"}));
		const QVariantList rows = f.state().value("threads").toList();
		QCOMPARE(rows.at(0).toMap().value("title").toString(), "@c");
		QCOMPARE(rows.at(1).toMap().value("title").toString(), "Social conversation");
		QCOMPARE(rows.at(2).toMap().value("title").toString(), "Dee");
		QCOMPARE(rows.at(3).toMap().value("preview").toString(), "Open conversation");
	}

	// The reply must name the same set of ids that was asked about, and t2 is among them although
	// it is deleted. If the reply is refused, the old list stays and the general sentence shows.
	void listVisibility_data() {
		QTest::addColumn<QJsonObject>("data"); // the visibility reply's data
		QTest::addColumn<QStringList>("shown");
		QTest::addColumn<QString>("error");
		const QJsonArray asked{"t1", "t2", "t3"};
		// Order and repeats do not matter: t3, t1, t2, t1 is the same set as t1, t2, t3. t2 is
		// then left out as deleted, which leaves t1 and t3.
		QTest::newRow("reordered") << visibilityAck({{"conversationIds", QJsonArray{"t3", "t1", "t2", "t1"}}})
		                           << QStringList{"t1", "t3"} << "";
		QTest::newRow("hidden and cleared") << visibilityAck({{"conversationIds", asked},
		                                                      {"hiddenConversationIds", QJsonArray{"t1"}},
		                                                      {"clearedConversationIds", QJsonArray{"t1"}}})
		                                    << QStringList{"t3"} << "";
		// A hidden id must be among the cleared ones too; hidden alone makes the whole reply
		// invalid, not just that thread.
		QTest::newRow("hidden not cleared")
		    << visibilityAck({{"conversationIds", asked}, {"hiddenConversationIds", QJsonArray{"t1"}}})
		    << QStringList{"old"} << NoConnection;
		// An id that was not asked about, t7, refuses the reply even though the asked ids are
		// complete.
		QTest::newRow("cleared not asked")
		    << visibilityAck({{"conversationIds", asked}, {"clearedConversationIds", QJsonArray{"t7"}}})
		    << QStringList{"old"} << NoConnection;
		QTest::newRow("other ids") << visibilityAck({{"conversationIds", QJsonArray{"t1", "t2"}}}) << QStringList{"old"}
		                           << NoConnection;
		QTest::newRow("other channel") << QJsonObject{{"scope", "user"},
		                                              {"channel", "team"},
		                                              {"state", "succeeded"},
		                                              {"conversationIds", asked}}
		                               << QStringList{"old"} << NoConnection;
	}
	// Deleted and hidden threads never show; an answer the client cannot trust shows nothing new.
	void listVisibility() {
		QFETCH(QJsonObject, data);
		QFETCH(QStringList, shown);
		QFETCH(QString, error);
		f.list({socialThread("old")});
		f.social->inbox(false);
		f.good("inbox",
		       {{"items", QJsonArray{socialThread("t1"), socialThread("t2", {{"deleted", true}}), socialThread("t3")}},
		        {"next", "c2"}});
		f.good("inbox-conversation-visibility", data);
		QCOMPARE(f.threadIds(), shown);
		QCOMPARE(f.error(), error);
		QCOMPARE(f.state().value("inboxBusy").toBool(), false);
		// The cursor c2 came with the page, but it is taken over only together with the page's
		// rows. After a refused check the list has no further page, as before the load.
		QCOMPARE(f.state().value("hasMoreThreads").toBool(), error.isEmpty());
	}

	// Regression: a page of the thread list was taken whole whatever its length, though it
	// asked for 50.
	void aPageLongerThanAskedIsCut() {
		f.list({socialThread("old")});
		QJsonArray many;
		for (int i = 0; i < 1000; ++i)
			many << socialThread(QStringLiteral("t%1").arg(i));
		f.social->inbox(false);
		f.good("inbox", {{"items", many}, {"next", "c2"}});
		// The cut has to come before the check, so that the 950 surplus ids are neither asked
		// about nor shown.
		const SocialCall check = f.threadsVisible();
		QCOMPARE(check.body.value("conversationIds").toArray().size(), 50);
		QCOMPARE(f.threadIds().size(), 50);
		// The rows have no activity time and keep the page's order, so the first fifty are t0 to
		// t49.
		QCOMPARE(f.threadIds().last(), "t49");
	}

	void aMessagePageLongerThanAskedIsCut_data() {
		QTest::addColumn<bool>("preview");
		QTest::newRow("a thread's history") << false;
		QTest::newRow("a row's preview") << true;
	}
	// Regression: a page of 1,000 messages was kept and checked whole where a history asks for 50
	// and a preview for 10.
	void aMessagePageLongerThanAskedIsCut() {
		QFETCH(bool, preview);
		f.list({socialThread("t1")});
		// A preview asks for messages directly, while opening a thread asks for its detail first
		// and for messages only after that has been answered.
		if (preview) {
			f.social->loadPreview("t1");
		} else {
			f.social->openThread("t1");
			f.good("inbox-detail", socialThread("t1"));
		}
		const SocialCall page = f.good("inbox-messages", {{"items", messages(1000)}});
		// The expected size is read from the request's own limit, so the cut is measured against
		// what was really asked for.
		const int asked = page.item("limit").toInt();
		QCOMPARE(asked, preview ? 10 : 50);
		QCOMPARE(f.messagesVisible().body.value("messageIds").toArray().size(), asked);
		// Both sizes fit into one batch of 200, so no second check may be waiting.
		QCOMPARE(f.count("inbox-message-visibility"), 0);
		if (preview) {
			QCOMPARE(f.threadIds(), QStringList{"t1"});
			// The preview shows the newest of the ten messages kept, number 10, and not number
			// 1000 from the end of the page.
			QCOMPARE(f.state().value("threads").toList().first().toMap().value("preview").toString(), "m10");
		} else {
			QCOMPARE(f.messageIds().size(), 50);
			QCOMPARE(f.messageIds().last(), "50");
		}
	}

	void paging() {
		f.list({socialThread("t1")}, "c2");
		f.social->moreThreads();
		f.social->moreThreads(); // ignored while a page loads
		QCOMPARE(f.count("inbox"), 1);
		// A null cursor means the end: hasMoreThreads turns false and the next moreThreads sends
		// nothing.
		SocialCall page = f.good("inbox", {{"items", QJsonArray{socialThread("t2")}}, {"next", QJsonValue::Null}});
		QCOMPARE(page.item("before"), "c2");
		f.threadsVisible();
		QCOMPARE(f.threadIds(), QStringList({"t1", "t2"}));
		QCOMPARE(f.state().value("hasMoreThreads").toBool(), false);
		f.social->moreThreads();
		QCOMPARE(f.count("inbox"), 0);
		// The periodic reload shows the first page again.
		f.list({socialThread("t3")}, 5);
		// A reload replaces both pages loaded before, so t1 and t2 are gone. Its cursor was given
		// as the number 5, which counts as a further page just as text does.
		QCOMPARE(f.threadIds(), QStringList({"t3"}));
		QCOMPARE(f.state().value("hasMoreThreads").toBool(), true);
	}

	void filters() {
		f.list({socialThread("t1", replyable())});
		f.open(socialThread("t1", replyable()), messages(1));
		QCOMPARE(f.state().value("muteAvailable").toBool(), true);
		// Trimmed and cut; the 200th unit begins an emoji, which is not split.
		const QString search = "  " + QString(199, 'x') + QString::fromUtf8("😀") + QString(49, 'y') + "  ";
		// The spaces go first, then the cut at 200 units. Unit 200 would be the first half of the
		// emoji, so the cut moves back to 199 and leaves no broken surrogate pair.
		f.social->filters(search, "", "");
		SocialCall first = f.answer("inbox", 500);
		QCOMPARE(first.item("search"), QString(199, 'x'));
		// The state holds the same shortened text as the request, and keeps it although the load
		// failed.
		QCOMPARE(f.state().value("search").toString(), QString(199, 'x'));
		// Trimmed, this equals the search already in force, so no new request is sent.
		f.social->filters(QString(199, 'x') + "  ", "", "");
		QCOMPARE(f.count("inbox"), 0);
		const QString plain = "  " + QString(250, 'z') + "  ";
		f.social->filters(plain, "", "");
		// Without an emoji at the edge the full 200 units are kept, out of 250.
		QCOMPARE(f.answer("inbox", 500).item("search"), QString(200, 'z'));

		// A platform change closes the open thread.
		f.list({socialThread("t1", replyable())});
		f.open(socialThread("t1", replyable()), messages(1));
		f.social->filters(QString(200, 'z'), "tiktok", "acc1");
		QCOMPARE(f.social->id(), QString());
		QCOMPARE(f.state().value("muteAvailable").toBool(), false);
		// The rows go at once, before the reply for the new platform, so threads of the old
		// platform do not stand under the new filter.
		QVERIFY(f.threadIds().isEmpty());
		const SocialCall next = f.take("inbox");
		QCOMPARE(next.item("platform"), "tiktok");
		QCOMPARE(next.item("accountId"), "acc1");
		QCOMPARE(next.query.queryItems().first().first, "kind");
	}

	// A chosen account stays only if the new list has the same id under the chosen platform.
	// Otherwise the choice is cleared and the thread list is asked for again, because its filter
	// has changed.
	void chosenAccount_data() {
		QTest::addColumn<QJsonArray>("accounts");
		QTest::addColumn<bool>("cleared");
		QTest::newRow("still there") << QJsonArray{QJsonObject{{"id", "acc1"}, {"platform", "tiktok"}}} << false;
		QTest::newRow("gone") << QJsonArray{QJsonObject{{"id", "acc2"}, {"platform", "tiktok"}}} << true;
		QTest::newRow("other platform") << QJsonArray{QJsonObject{{"id", "acc1"}, {"platform", "instagram"}}} << true;
	}
	void chosenAccount() {
		QFETCH(QJsonArray, accounts);
		QFETCH(bool, cleared);
		f.social->filters("", "tiktok", "acc1");
		// Takes the request caused by the filter itself, so that the count at the end sees only
		// one caused by the cleared account.
		f.take("inbox");
		f.social->loadAccounts();
		f.good("accounts", {{"items", accounts}});
		QCOMPARE(f.state().value("accounts").toList().size(), 1);
		QCOMPARE(f.state().value("account").toString(), cleared ? "" : "acc1");
		QCOMPARE(f.count("inbox"), cleared ? 1 : 0);
	}

	// For an id in both lists the entry of the second list wins, so a keeps v 2, and an entry
	// without an id is dropped.
	void merge() {
		const QJsonArray merged = Tovik7SocialService::merge(
		    {socialThread("b"), socialThread("a", {{"v", 1}}), QJsonObject{{"v", 0}}}, {socialThread("a", {{"v", 2}})});
		QCOMPARE(merged, QJsonArray({socialThread("a", {{"v", 2}}), socialThread("b")}));
		// Numbers become text, and null and the array both become the empty string, which the set
		// holds once: four values give three entries.
		QCOMPARE(Tovik7SocialService::strings({"x", 9, QJsonValue::Null, QJsonArray()}), QSet<QString>({"x", "9", ""}));
	}

	// The open thread's history loaded and older pages of 50 after it until pages are held, each
	// page's checks answered but the last's.
	void holdPages(int pages) {
		// The caller must already have started a load, since page 0 only answers its requests.
		// Each later page is asked for with moreMessages.
		for (int page = 0; page < pages; ++page) {
			if (page > 0) {
				// The checks cover all messages held so far and go out one batch after another, so
				// answering one may bring the next. With 250 held there are two, and moreMessages
				// is called only after both, when the load has ended.
				while (f.count("inbox-message-visibility") > 0)
					f.messagesVisible();
				f.social->moreMessages();
			}
			f.good("inbox-detail", socialThread("t1"));
			// Ids run on from page to page: page 0 gives 1 to 50 with cursor c1, page 8 gives 401
			// to 450 with c9.
			f.good("inbox-messages", {{"items", messages(50, page * 50 + 1)}, {"next", QString("c%1").arg(page + 1)}});
		}
	}

	// 450 messages held need three checks; a refused second one stops there and shows nothing.
	void historyChecks() {
		f.list({socialThread("t1")});
		f.social->openThread("t1");
		holdPages(9);
		const SocialCall first = f.messagesVisible();
		QCOMPARE(first.body.value("messageIds").toArray().size(), 200);
		QCOMPARE(first.body.value("hide"), QJsonValue(false));
		// The status and success are fine here, but the data names no message ids, so it is
		// refused as an answer to the check.
		f.answer("inbox-message-visibility", 200, envelope({{"scope", "user"}}));
		QCOMPARE(f.count("inbox-message-visibility"), 0);
		QCOMPARE(f.state().value("historyReady").toBool(), false);
		// The first batch had passed, yet none of its messages show: a history appears only when
		// all its batches have been confirmed. The thread itself stays open, so it can be loaded
		// again.
		QVERIFY(f.messageIds().isEmpty());
		QCOMPARE(f.error(), NoConnection);
		QCOMPARE(f.social->id(), "t1");

		// The next load checks all three batches, the last one of 50.
		f.social->history(false);
		holdPages(9);
		f.messagesVisible();
		// The second answer reports message 350 as hidden, which leaves 449 of the 450.
		f.messagesVisible({"350"});
		QCOMPARE(f.messagesVisible().body.value("messageIds").toArray().size(), 50);
		QCOMPARE(f.messageIds().size(), 449);
		QVERIFY(!f.messageIds().contains("350"));
	}

	// Messages are sorted by time first and by id within the same time. Ids compare as numbers,
	// also when they are text, since plain text order would put 10 before 9.
	void order_data() {
		QTest::addColumn<QJsonValue>("nine");
		QTest::addColumn<QJsonValue>("ten");
		QTest::newRow("numbers") << QJsonValue(9) << QJsonValue(10);
		QTest::newRow("numeric text") << QJsonValue("9") << QJsonValue("10");
	}
	void order() {
		QFETCH(QJsonValue, nine);
		QFETCH(QJsonValue, ten);
		f.list({socialThread("t1")});
		// Message 5 has the latest time and ends last in spite of its small id; 9 and 10 share a
		// time and are decided by the id.
		f.open(socialThread("t1"), {socialMessage(ten, "2026-02"), socialMessage("5", "2026-03"),
		                            socialMessage(nine, "2026-02"), socialMessage("1", "2026-01")});
		QCOMPARE(f.messageIds(), QStringList({"1", "9", "10", "5"}));
	}

	// The newest message that is not deleted decides the preview. Its text is passed on with its
	// line breaks and spaces, and an empty text stands for an attachment.
	void preview_data() {
		QTest::addColumn<QJsonArray>("items");
		QTest::addColumn<QString>("preview");
		QTest::newRow("text") << QJsonArray{socialMessage("1", "a", {{"text", " two\n  words "}})} << " two\n  words ";
		QTest::newRow("attachment") << QJsonArray{socialMessage("1", "a", {{"text", ""}})} << "Attachment";
		// The older message has readable text, but the preview does not fall back to it.
		QTest::newRow("unavailable") << QJsonArray{socialMessage("1", "a"),
		                                           socialMessage("2", "b", {{"unavailable", true}})}
		                             << "Content unavailable";
		QTest::newRow("all deleted") << QJsonArray{socialMessage("1", "a", {{"deleted", true}})}
		                             << "No visible messages";
	}
	void preview() {
		QFETCH(QJsonArray, items);
		QFETCH(QString, preview);
		f.list({socialThread("t1")});
		f.open(socialThread("t1"), items);
		QCOMPARE(f.state().value("threads").toList().first().toMap().value("preview").toString(), preview);
		QCOMPARE(f.state().value("historyReady").toBool(), true);
	}

	// A reload after two older pages keeps them and the oldest page's cursor.
	void olderPages() {
		f.list({socialThread("t1")});
		f.social->openThread("t1");
		f.good("inbox-detail", socialThread("t1"));
		f.good("inbox-messages", {{"items", QJsonArray{socialMessage("30", "3")}}, {"next", "c1"}});
		f.messagesVisible();
		for (const QString cursor : {"c1", "c2"}) {
			f.social->moreMessages();
			f.good("inbox-detail", socialThread("t1"));
			const QString older = cursor == "c1" ? "20" : "10";
			// The first digit of the id serves as the time, so 10, 20, 30 and 40 sort in that
			// order.
			const SocialCall page =
			    f.good("inbox-messages", {{"items", QJsonArray{socialMessage(older, older.left(1))}},
			                              {"next", cursor == "c1" ? "c2" : "c3"}});
			QCOMPARE(page.item("before"), cursor);
			f.messagesVisible();
		}
		f.social->history(false);
		f.good("inbox-detail", socialThread("t1"));
		// This newest page no longer holds 30, and its cursor points just behind 40. Taking over
		// that cursor would fetch the held pages again, so paging goes on from c3.
		f.good("inbox-messages", {{"items", QJsonArray{socialMessage("40", "4")}}, {"next", "fresh"}});
		f.messagesVisible();
		QCOMPARE(f.messageIds(), QStringList({"10", "20", "30", "40"}));
		f.social->moreMessages();
		f.good("inbox-detail", socialThread("t1"));
		QCOMPARE(f.take("inbox-messages").item("before"), "c3");
	}

	// A hide while a load runs makes it start over once its checks are back.
	void hideDuringLoad() {
		f.list({socialThread("t1")});
		f.social->openThread("t1");
		f.good("inbox-detail", socialThread("t1"));
		f.good("inbox-messages", {{"items", messages(2)}});
		// The moment matters: the page has come and its check has gone out, so the answer may
		// predate the hide and cannot be shown.
		Tovik7SocialServiceTestAccess::raiseHiddenEpoch(*f.social);
		f.messagesVisible();
		QCOMPARE(f.state().value("historyReady").toBool(), false);
		// The new start is a full one, from the detail request on.
		QCOMPARE(f.count("inbox-detail"), 1);
	}

	// Regression: a reload asked for while a load ran was dropped, so what it was asked for (an
	// answer that came, a reaction kept) showed only at the next periodic reload. It now runs once
	// after the load; an older page asked for meanwhile is still dropped.
	void reloadDuringLoad() {
		f.list({socialThread("t1"), socialThread("t2")});
		f.open(socialThread("t1"), messages(1));
		// The first call starts the load, the second is remembered as one reload, and the third,
		// for an older page, is dropped. Only one detail request may be waiting after all three.
		f.social->history(false);
		f.social->history(false);
		f.social->history(true);
		QCOMPARE(f.count("inbox-detail"), 1);
		f.good("inbox-detail", socialThread("t1"));
		f.good("inbox-messages", {{"items", messages(1)}});
		f.messagesVisible();
		// The remembered reload starts when the last check of the running load is answered, not
		// earlier.
		QCOMPARE(f.count("inbox-detail"), 1);
		f.good("inbox-detail", socialThread("t1"));
		f.good("inbox-messages", {{"items", messages(2)}});
		f.messagesVisible();
		QCOMPARE(f.messageIds(), QStringList({"1", "2"}));
		QCOMPARE(f.count("inbox-detail"), 0);
		// Not for another thread opened meanwhile.
		f.social->history(false);
		// Again one load runs with a reload waiting behind it, but this time the thread is changed
		// before the load ends.
		f.social->history(false);
		SocialCall stale = f.take("inbox-detail");
		f.open(socialThread("t2"), messages(1));
		QCOMPARE(f.count("inbox-detail"), 0);
		// The late reply for t1 must neither continue its load nor release the waiting reload
		// while t2 is open.
		stale.done(200, envelope(socialThread("t1")));
		QCOMPARE(f.count("inbox-detail"), 0);
		QCOMPARE(f.social->id(), "t2");
	}

	// Regression: a reload of the list asked for while a load of it ran (the user's Refresh after a
	// message came or a deletion) was dropped, so the change showed only at the next periodic reload.
	// It now runs once after the load, whichever step the load was at and however it ended.
	void listReloadDuringLoad_data() {
		QTest::addColumn<QString>("during");
		QTest::newRow("list request") << "list";
		QTest::newRow("visibility check") << "visibility";
		QTest::newRow("failed load") << "failed";
		QTest::newRow("empty page") << "empty";
	}
	void listReloadDuringLoad() {
		QFETCH(QString, during);
		f.social->inbox(false);
		// Here the page has been answered already, so no inbox request is waiting and the refresh
		// must not add one until the check is back. In the other cases the first request is still
		// the one waiting.
		if (during == "visibility") {
			f.good("inbox", {{"items", QJsonArray{socialThread("t1")}}});
			f.social->refresh();
			QCOMPARE(f.count("inbox"), 0);
			f.threadsVisible();
		} else {
			f.social->refresh();
			QCOMPARE(f.count("inbox"), 1);
			if (during == "list") {
				f.good("inbox", {{"items", QJsonArray{socialThread("t1")}}});
				f.threadsVisible();
			} else if (during == "failed")
				f.answer("inbox", 500);
			else
				f.good("inbox", {{"items", QJsonArray()}});
		}
		// However the first load ended, exactly one new list request follows.
		QCOMPARE(f.count("inbox"), 1);
		f.good("inbox", {{"items", QJsonArray{socialThread("t2"), socialThread("t1")}}, {"next", "c1"}});
		f.threadsVisible();
		QCOMPARE(f.threadIds(), QStringList({"t2", "t1"}));
		QCOMPARE(f.count("inbox"), 0);
		// Another page asked for meanwhile is not read again: the list asks for it as it scrolls.
		f.social->moreThreads();
		f.social->moreThreads();
		f.good("inbox", {{"items", QJsonArray{socialThread("t0")}}});
		f.threadsVisible();
		QCOMPARE(f.count("inbox"), 0);
	}

	void openThread() {
		// The second item's id is the number 7. Opening it by the text 7 does nothing, the same as
		// for an id that is not in the list.
		f.list({socialThread("t1"), QJsonObject{{"id", 7}}});
		f.social->openThread("nope");
		f.social->openThread("7");
		QCOMPARE(f.social->id(), QString());
		QCOMPARE(f.count("inbox-detail"), 0);
		// A detail for another thread is refused with the general sentence.
		f.social->openThread("t1");
		f.good("inbox-detail", socialThread("t2"));
		QCOMPARE(f.error(), NoConnection);
		QCOMPARE(f.state().value("historyBusy").toBool(), false);
	}

	// Mended: closing a thread also frees what its dropped replies would have freed.
	void closingFreesFlags() {
		f.list({socialThread("t1"), socialThread("t2")});
		f.open(socialThread("t1", replyable()), messages(1));
		// The mute request stays unanswered, which keeps actionBusy set. Once the thread is closed
		// its reply is ignored, so closing has to release the flag itself.
		f.social->setMuted(true);
		f.social->history(false);
		QCOMPARE(f.state().value("actionBusy").toBool(), true);
		// This 404 answers the detail of the open thread, so it closes t1 and removes its row,
		// unlike the one for the accounts in unrelatedNotFound.
		f.answer("inbox-detail", 404);
		QCOMPARE(f.social->id(), QString());
		QCOMPARE(f.state().value("actionBusy").toBool(), false);
		QCOMPARE(f.state().value("historyBusy").toBool(), false);
		QCOMPARE(f.threadIds(), QStringList({"t2"}));
	}

	void visibleAndTimers() {
		QSignalSpy changed(f.social.get(), &Tovik7SocialService::changed);
		f.social->setVisible(true);
		QCOMPARE(f.count("accounts"), 1);
		QCOMPARE(f.count("inbox"), 1);
		// The show's reload (error cleared, list busy) reaches the page as one change.
		QCOMPARE(changed.count(), 1);
		QCOMPARE(f.state().value("inboxBusy").toBool(), true);
		// Showing a page that is already visible asks for nothing again.
		f.social->setVisible(true);
		QCOMPARE(f.count("accounts"), 1);
		f.social->setVisible(false);
		f.social->setContext({}, {}, {});
		QCOMPARE(f.state().value("signedIn").toBool(), false);
		// The signed-out state has no error key at all; clearError then puts an empty text there.
		QCOMPARE(f.state().contains("error"), false);
		f.social->clearError();
		QCOMPARE(f.state().value("error"), QVariant(QString()));
	}

	// A refresh of an open thread clears the error and asks again for the list and the history: the
	// page reads the state once for all of it.
	void refreshIsOneChange() {
		f.list({socialThread("t1"), socialThread("t2")});
		f.open(socialThread("t1"), messages(2));
		f.social->inbox(false);
		// Leaves an error standing, so that the refresh really has one to clear and its change
		// could be signalled separately.
		f.answer("inbox", 500);
		QVERIFY(!f.error().isEmpty());
		QSignalSpy changed(f.social.get(), &Tovik7SocialService::changed);
		f.social->refresh();
		QCOMPARE(changed.count(), 1);
		QCOMPARE(f.error(), QString());
		QCOMPARE(f.state().value("inboxBusy").toBool(), true);
		QCOMPARE(f.state().value("historyBusy").toBool(), true);
		QCOMPARE(f.count("inbox"), 1);
		QCOMPARE(f.count("inbox-detail"), 1);
		// Later changes are told as they come.
		f.answer("inbox", 500);
		// The spy counts from before the refresh, so 2 means that the failed answer added one
		// signal.
		QCOMPARE(changed.count(), 2);
	}

	// Signed in against the fake service, the page's first look loads the accounts and the first
	// page of threads, checked, over the session's own transport.
	void road() {
		FakeTovik7Server server;
		FakeTovik7Account account(server);
		FakeSocialInbox inbox(server, account);
		inbox.accounts = {QJsonObject{{"id", "acc1"}, {"platform", "instagram"}, {"name", "Shop"}}};
		inbox.threads = {socialThread("t1", {{"activityAt", "2026-01-02"}}),
		                 socialThread("t2", {{"activityAt", "2026-01-03"}}), socialThread("t3")};
		inbox.hiddenConversations = {"t3"};
		// Declared before the service, because locals are destroyed in reverse order and the
		// service has to go before the keychain it uses.
		MemoryKeychain keychain;
		Tovik7Service service;
		Tovik7ServiceTestAccess::setKeychain(service, keychain.backend());
		Tovik7ServiceTestAccess::signIn(service, account.loginDocument());
		service.setProperty("lineIdentity", account.sipIdentity);
		auto *social = qobject_cast<Tovik7SocialService *>(service.getSocial());
		QVERIFY(social->getState().value("signedIn").toBool());
		social->setVisible(true);
		// The replies come in through the event loop, so the values are polled until they fit or
		// the time limit is reached; a plain QCOMPARE would read the state too early.
		QTRY_COMPARE_WITH_TIMEOUT(social->getState().value("accounts").toList().size(), 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(social->getState().value("threads").toList().size(), 2, waitLimit(5000));
		// t3 is hidden by the fake inbox, which leaves two rows, and t2 leads because its activity
		// is a day later than that of t1.
		QCOMPARE(social->getState().value("threads").toList().first().toMap().value("id").toString(), "t2");
		const FakeRequest check =
		    server.requests("POST", FakeSocialInbox::path("inbox-conversation-visibility")).last();
		// Looking at the page must only ask about visibility; with hide set to true the same
		// operation would hide threads.
		QCOMPARE(check.json().value("hide"), QJsonValue(false));
		QCOMPARE(check.bearer(), account.accessToken());
		const FakeRequest page = server.requests("GET", FakeSocialInbox::path("inbox")).last();
		QCOMPARE(page.host, "app.tovik7.example");
		social->setVisible(false);
	}
};

// The class is declared with Q_OBJECT in a source file and not in a header, so the code that moc
// generates for it has to be included after it, or linking fails.
ORVELLE_TEST(Tovik7SocialServiceTest)
#include "Tovik7SocialServiceTest.moc"
