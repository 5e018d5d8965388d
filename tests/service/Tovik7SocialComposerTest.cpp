/*
 * Checks what the social service sends and publishes while a thread is read, previewed, answered,
 * reacted to or muted. The fixture records the requests, and the test answers them one at a time,
 * so it also decides the order of replies and can switch threads or edit the draft between a
 * request and its answer. Sends and reactions with an uncertain outcome have to stay saved and
 * block a repeat until a matching final answer settles them. Some tests therefore replace the
 * service object, or put its settings store out of reach, to see what was really written.
 */
#include "SocialFixture.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSettings>
#include <QtTest>

using namespace orvelle::test;

namespace {
const QString NoConnection = "Could not connect to Social. Check your connection and try again.";
const QString Unconfirmed =
    "Delivery is unconfirmed. Check delivery before sending again. Nothing will be resent automatically.";
const QString NotSent = "Message was not sent. Review the draft before trying again.";
const QString ReactionNotSaved = "The reaction was not saved. Refresh and try again.";
const QString ReactionOpen = "Reaction is unconfirmed. Use Check saved reaction to check the same request.";

// Capabilities that allow a reaction, with single keys replaced by change. A null in change stays
// in the map as a null value; to leave a key out, the caller removes it afterwards.
QJsonObject caps(const QJsonObject &change = {}) {
	QJsonObject map{{"supported", true},        {"textFallback", false}, {"scope", "provider"},
	                {"recipientVisible", true}, {"canAdd", true},        {"canRemove", true}};
	for (auto it = change.begin(); it != change.end(); ++it)
		map.insert(it.key(), it.value());
	return map;
}

// Moves the settings store's folder aside and puts a file in its place while it lives.
struct BlockedStore {
	// Members are initialised in the order of their declaration, so folder has to stand before
	// aside, which is built from it.
	QString folder = QFileInfo(QSettings().fileName()).absolutePath();
	QString aside = folder + ".aside";
	BlockedStore() {
		// Writes pending settings to disk first, so that they move aside with the folder.
		QSettings().sync();
		QDir().rename(folder, aside);
		// With a plain file at the folder's path, nothing below that path can be opened or
		// created, so writing the settings fails.
		QFile blocker(folder);
		blocker.open(QIODevice::WriteOnly);
	}
	~BlockedStore() {
		// The blocking file has to go first, because the rename back needs its target path to be
		// free.
		QFile::remove(folder);
		QDir().rename(aside, folder);
	}
};
} // namespace

// The social inbox's unread counts, read marks, previews, replies with their journal, reactions
// and mute.
class Tovik7SocialComposerTest : public QObject {
	Q_OBJECT
	SocialFixture f;

	// A listed, opened thread that accepts replies, with messages 1 and 2.
	void openReplyable(const QJsonObject &extra = {}) {
		QJsonObject detail = replyable();
		for (auto it = extra.begin(); it != extra.end(); ++it)
			detail.insert(it.key(), it.value());
		f.list({socialThread("t1")});
		f.open(socialThread("t1"),
		       {socialMessage("1", "a", {{"senderName", "Ann"}}), socialMessage("2", "b", {{"senderName", "Bob"}})},
		       detail);
	}
	// The unread scan's page: these items, then the visibility check hiding hidden.
	void scanPage(const QJsonArray &items, const QJsonValue &next = {}, const QJsonArray &hidden = {}) {
		f.good("inbox", {{"items", items}, {"next", next}});
		// The service asks for the visibility check only when a page holds items with string ids,
		// so the check is answered only if it was sent.
		if (f.count("inbox-conversation-visibility")) f.threadsVisible(hidden);
	}
	int unread() const {
		return f.state().value("unreadCount").toInt();
	}

private slots:
	void init() {
		f.start();
	}
	void cleanup() {
		f.stop();
	}

	void counts_data() {
		QTest::addColumn<QJsonObject>("fields");
		QTest::addColumn<int>("count");
		QTest::newRow("3") << QJsonObject{{"unreadCount", 3}} << 3;
		// A whole number written as text counts like the number itself.
		QTest::newRow("text 3") << QJsonObject{{"unreadCount", "3"}} << 3;
		// A fraction or a negative number is no count and adds 0; it is neither rounded nor cut.
		QTest::newRow("2.5") << QJsonObject{{"unreadCount", 2.5}} << 0;
		QTest::newRow("-1") << QJsonObject{{"unreadCount", -1}} << 0;
		// 3000000000 is above 2147483647, the largest int. A single count of that size is dropped,
		// while a sum that grows too large is capped, as scanStops shows.
		QTest::newRow("3000000000") << QJsonObject{{"unreadCount", 3000000000.0}} << 0;
		// Without any count, a thread marked unread counts as one.
		QTest::newRow("unread true") << QJsonObject{{"unread", true}} << 1;
		// The key is there, though null, so the unread flag does not step in and the thread adds
		// 0.
		QTest::newRow("null count, unread") << QJsonObject{{"unreadCount", QJsonValue::Null}, {"unread", true}} << 0;
		QTest::newRow("deleted") << QJsonObject{{"unreadCount", 4}, {"deleted", true}} << 0;
	}
	void counts() {
		QFETCH(QJsonObject, fields);
		QFETCH(int, count);
		f.social->unreadSnapshot({});
		// t2 always adds 5 and t3 is hidden, so its 7 must not appear. The row "3" gives 3 + 5 =
		// 8; with the hidden thread it would be 15.
		scanPage({socialThread("t1", fields), socialThread("t2", {{"unreadCount", 5}}),
		          socialThread("t3", {{"unreadCount", 7}})},
		         {}, {"t3"});
		QCOMPARE(unread(), count + 5);
	}

	void scanStops() {
		f.social->unreadSnapshot({});
		scanPage({socialThread("t1", {{"unreadCount", 2}})});
		QCOMPARE(unread(), 2);
		// The same cursor twice: the old counts stay.
		f.social->unreadSnapshot({});
		f.social->unreadSnapshot({}); // one scan at a time
		QCOMPARE(f.count("inbox"), 1);
		// The second page names the cursor "c1" again. Following it would never end, so the scan
		// stops without a further request, and the 9 + 9 it has seen is not published.
		scanPage({socialThread("t1", {{"unreadCount", 9}})}, "c1");
		scanPage({socialThread("t2", {{"unreadCount", 9}})}, "c1");
		QCOMPARE(f.count("inbox"), 0);
		QCOMPARE(unread(), 2);
		// Items without string ids need no check; counts add up to the cap.
		f.social->unreadSnapshot({});
		scanPage({QJsonObject{{"id", 5}, {"unreadCount", 1}}}, "c1");
		QCOMPARE(f.count("inbox-conversation-visibility"), 0);
		// 2147483647 + 5 does not fit an int, so the sum stays at the largest value and does not
		// wrap to a negative one.
		scanPage({socialThread("t1", {{"unreadCount", 2147483647}}), socialThread("t2", {{"unreadCount", 5}})});
		QCOMPARE(unread(), 2147483647);
	}

	// A read confirmed while a scan walks drops that scan; the next one counts.
	void readDuringScan() {
		// Reads are marked only while the page is shown, so without this call markVisibleRead
		// would send nothing.
		f.social->setVisible(true);
		openReplyable({{"unread", true}, {"readThrough", 2}, {"activityAt", "x"}});
		f.social->unreadSnapshot({});
		scanPage({socialThread("t1", {{"unreadCount", 4}})});
		QCOMPARE(unread(), 4);
		// The second scan gets its page here but not yet its visibility check, so it is still
		// under way when the read is confirmed.
		f.social->unreadSnapshot({});
		f.good("inbox", {{"items", QJsonArray{socialThread("t1", {{"unreadCount", 4}}),
		                                      socialThread("t2", {{"unreadCount", 6}})}}});
		f.social->markVisibleRead({"1", "2"});
		const SocialCall mark = f.good("inbox-read", {{"id", "t1"}, {"unread", false}, {"readThrough", 2}});
		QCOMPARE(mark.body.value("readThrough"), QJsonValue(2));
		// A UUID written without braces has 36 characters.
		QCOMPARE(mark.body.value("requestId").toString().size(), 36);
		// The published 4 belonged to t1 alone, so the confirmed read brings the count to 0 at
		// once, without waiting for a scan.
		QCOMPARE(unread(), 0);
		// This completes the scan that still held 4 for t1 and 6 for t2. Publishing it would bring
		// back the 4 that has just been read.
		f.threadsVisible();
		QCOMPARE(unread(), 0); // the scan that counted meanwhile is not published
		QCOMPARE(f.state().value("thread").toMap().value("unread").toBool(), false);
		QCOMPARE(f.count("inbox"), 1); // the list reloads
	}

	void markRead_data() {
		QTest::addColumn<QJsonObject>("thread");
		QTest::addColumn<QVariantList>("visible");
		QTest::addColumn<bool>("active");
		QTest::addColumn<bool>("shown");
		QTest::addColumn<bool>("sent");
		// The thread's position is message 1 and its newest message is 2. Both have to be among
		// the visible ids before a read is sent, as the next three rows show.
		const QJsonObject unread{{"unread", true}, {"readThrough", 1}};
		QTest::newRow("both seen") << unread << QVariantList{"1", "2"} << true << true << true;
		QTest::newRow("readThrough scrolled out") << unread << QVariantList{"2"} << true << true << false;
		QTest::newRow("newest scrolled out") << unread << QVariantList{"1"} << true << true << false;
		QTest::newRow("in the background") << unread << QVariantList{"1", "2"} << false << true << false;
		QTest::newRow("page hidden") << unread << QVariantList{"1", "2"} << true << false << false;
		QTest::newRow("already read") << QJsonObject{{"unread", false}, {"readThrough", 1}} << QVariantList{"1", "2"}
		                              << true << true << false;
		// A position has to be a whole number above 0 and of number type. The visible ids include
		// "0" and "1.5", so that these two values are not refused merely because no such message
		// is in view.
		for (const QJsonValue readThrough : {QJsonValue(0), QJsonValue(-1), QJsonValue(1.5), QJsonValue("1")})
			QTest::addRow("readThrough %s",
			              qPrintable(QJsonDocument(QJsonArray{readThrough}).toJson(QJsonDocument::Compact)))
			    << QJsonObject{{"unread", true}, {"readThrough", readThrough}} << QVariantList{"1", "2", "0", "1.5"}
			    << true << true << false;
	}
	void markRead() {
		QFETCH(QJsonObject, thread);
		QFETCH(QVariantList, visible);
		QFETCH(bool, active);
		QFETCH(bool, shown);
		QFETCH(bool, sent);
		f.social->setVisible(shown);
		openReplyable(thread);
		// Set after the thread is open, so the application's state matters only for the read mark
		// and not for the loading before it.
		f.active = active;
		f.social->markVisibleRead(visible);
		QCOMPARE(f.count("inbox-read"), sent ? 1 : 0);
	}

	// A confirmation below the thread's position is not applied; an "unread" true one reloads only.
	void readConfirmation_data() {
		QTest::addColumn<QJsonObject>("data");
		QTest::addColumn<bool>("applied");
		QTest::addColumn<int>("reloads");
		QTest::newRow("applied") << QJsonObject{{"id", "t1"}, {"unread", false}, {"readThrough", 2}} << true << 1;
		// The answer's 1 is below the thread's own position of 2, so it says nothing about message
		// 2: the thread stays unread and nothing reloads.
		QTest::newRow("lower") << QJsonObject{{"id", "t1"}, {"unread", false}, {"readThrough", 1}} << false << 0;
		// The position fits, but the service still calls the thread unread. Its own state is newer
		// than ours, so the list and the counts are fetched again and the mark is left alone.
		QTest::newRow("still unread") << QJsonObject{{"id", "t1"}, {"unread", true}, {"readThrough", 2}} << false << 1;
		QTest::newRow("other thread") << QJsonObject{{"id", "t2"}, {"unread", false}, {"readThrough", 2}} << false << 0;
	}
	void readConfirmation() {
		QFETCH(QJsonObject, data);
		QFETCH(bool, applied);
		QFETCH(int, reloads);
		f.social->setVisible(true);
		openReplyable({{"unread", true}, {"readThrough", 2}});
		f.take("accounts");
		f.social->markVisibleRead({"1", "2"});
		f.good("inbox-read", data);
		QCOMPARE(f.state().value("thread").toMap().value("unread").toBool(), !applied);
		// Each reload sends "inbox" twice, once for the unread scan and once for the list. An
		// answer that was not accepted leaves the count at 0.
		QCOMPARE(f.count("inbox"), reloads * 2); // a scan and the list
		QCOMPARE(f.state().value("error").toString(), QString());
	}

	void refreshProvider() {
		openReplyable({{"sourceId", "src-1"}});
		f.social->refreshProvider();
		const SocialCall refresh = f.answer("inbox-refresh-messages", 502);
		// The refresh names the thread by its sourceId, here "src-1", and not by the id "t1" that
		// the other requests use.
		QCOMPARE(refresh.body, QJsonObject({{"id", "src-1"}}));
		QCOMPARE(f.state().value("providerWarning").toString(),
		         "Could not refresh the connected account. Showing saved messages.");
		QCOMPARE(f.count("inbox-detail"), 1); // the saved history still reloads
	}

	// 20 rows at once ask three; the same thread again within a minute asks nothing.
	void previewLimits() {
		QJsonArray rows;
		for (int i = 0; i < 20; ++i)
			rows.append(socialThread(QString("t%1").arg(i)));
		f.list(rows);
		for (int i = 0; i < 20; ++i)
			f.social->loadPreview(QString("t%1").arg(i));
		// The calls beyond the third are dropped, not queued. After one answer the count below
		// falls to 2 and no waiting row moves up.
		QCOMPARE(f.count("inbox-messages"), 3);
		// An empty page needs no visibility check, so this one answer already settles the preview.
		const SocialCall first = f.good("inbox-messages", {{"items", QJsonArray()}});
		QCOMPARE(first.item("limit"), "10");
		QCOMPARE(f.state().value("threads").toList().first().toMap().value("preview").toString(), "No saved messages");
		f.social->loadPreview("t0");
		// The first call falls in the same millisecond as the first request and the second one
		// 59999 ms later, both short of a minute. One millisecond more makes 60000, and the thread
		// is asked for again.
		f.now += 59999;
		f.social->loadPreview("t0");
		QCOMPARE(f.count("inbox-messages"), 2);
		f.now += 1;
		f.social->loadPreview("t0");
		QCOMPARE(f.count("inbox-messages"), 3);
		f.social->loadPreview("elsewhere");
		QCOMPARE(f.count("inbox-messages"), 3);
	}

	void previewText_data() {
		QTest::addColumn<QJsonArray>("items");
		QTest::addColumn<QJsonArray>("hidden");
		QTest::addColumn<QString>("preview");
		// Line breaks and runs of blanks become one blank and the ends are trimmed: "two\n   words
		// " is shown as "two words".
		QTest::newRow("white space") << QJsonArray{socialMessage("1", "a", {{"text", "two\n   words "}})}
		                             << QJsonArray() << "two words";
		QTest::newRow("numeric ids") << QJsonArray{socialMessage(12, "a"), socialMessage(7, "a")} << QJsonArray()
		                             << "m12";
		// Both messages have the same second argument, so it cannot tell which is newer. For text
		// ids the first on the page then wins: 12 before 7 gives m12, and 7 before 12 in the next
		// row gives m7.
		QTest::newRow("text ids") << QJsonArray{socialMessage("12", "a"), socialMessage("7", "a")} << QJsonArray()
		                          << "m12";
		QTest::newRow("text ids, other order")
		    << QJsonArray{socialMessage("7", "a"), socialMessage("12", "a")} << QJsonArray() << "m7";
		// Message 2 would be the newest but the check hides it, so the preview falls back to the
		// next visible one.
		QTest::newRow("newest hidden") << QJsonArray{socialMessage("1", "a"), socialMessage("2", "b")}
		                               << QJsonArray{"2"} << "m1";
		// One message is deleted by its own flag and the other hidden by the check. The text
		// differs from "No saved messages", which is for a page without any items.
		QTest::newRow("all hidden or deleted")
		    << QJsonArray{socialMessage("1", "a", {{"deleted", true}}), socialMessage("2", "b")} << QJsonArray{"2"}
		    << "No visible messages";
		QTest::newRow("unavailable") << QJsonArray{socialMessage("1", "a", {{"unavailable", true}})} << QJsonArray()
		                             << "Content unavailable";
		QTest::newRow("no text") << QJsonArray{socialMessage("1", "a", {{"text", QJsonValue::Null}})} << QJsonArray()
		                         << "Attachment";
	}
	void previewText() {
		QFETCH(QJsonArray, items);
		QFETCH(QJsonArray, hidden);
		QFETCH(QString, preview);
		f.list({socialThread("t1")});
		f.social->loadPreview("t1");
		f.good("inbox-messages", {{"items", items}});
		f.messagesVisible(hidden);
		QCOMPARE(f.state().value("threads").toList().first().toMap().value("preview").toString(), preview);
	}

	// A hide while a preview loads discards it and lets the next call ask at once; a refused check
	// shows the row's default.
	void previewRaces() {
		f.list({socialThread("t1")});
		f.social->loadPreview("t1");
		f.good("inbox-messages", {{"items", QJsonArray{socialMessage("1", "a")}}});
		// Stands for a hide that happens between the page and its visibility check, when the
		// loaded messages may already be out of date.
		Tovik7SocialServiceTestAccess::raiseHiddenEpoch(*f.social);
		f.messagesVisible();
		QCOMPARE(f.state().value("threads").toList().first().toMap().value("preview").toString(), "Open conversation");
		// The clock has not moved, so this request also shows that a discarded preview does not
		// start the one-minute wait.
		f.social->loadPreview("t1");
		f.good("inbox-messages", {{"items", QJsonArray{socialMessage("1", "a")}}});
		// The answer has status 200 but holds only hiddenIds, without the other fields of a
		// visibility answer, so it is refused. A preview that fails this way does not set the
		// error text.
		f.answer("inbox-message-visibility", 200, envelope({{"hiddenIds", QJsonArray()}}));
		QCOMPARE(f.state().value("threads").toList().first().toMap().value("preview").toString(), "Open conversation");
		QCOMPARE(f.error(), QString());
	}

	void quote_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("quote");
		QTest::addColumn<QString>("draft");
		QTest::addColumn<QString>("outgoing");
		// Every line of the quote gets its own "> ", then a blank line follows and the trimmed
		// draft: "  Sure  " goes out as "Sure".
		QTest::newRow("two lines") << "Hi\nthere"
		                           << "Ann: Hi\nthere"
		                           << "  Sure  "
		                           << "> Ann: Hi\n> there\n\nSure";
		// A draft of blanks trims to nothing, so the text ends with the blank line after the
		// quote.
		QTest::newRow("blank draft") << "Hi"
		                             << "Ann: Hi"
		                             << "   "
		                             << "> Ann: Hi\n\n";
		QTest::newRow("attachment") << ""
		                            << "Ann: Attachment"
		                            << "x"
		                            << "> Ann: Attachment\n\nx";
		// The limit is for the message text alone. The name in front is not counted, so the quote
		// is "Ann: " with 500 characters after it.
		QTest::newRow("cut at 500") << QString(501, 'q') << "Ann: " + QString(500, 'q') << ""
		                            << "> Ann: " + QString(500, 'q') + "\n\n";
		// The emoji takes two UTF-16 units, so the text is 499 + 2 = 501 long. A cut at 500 would
		// leave half of the pair, so the quote ends at 499.
		const QString emoji = QString::fromUtf8("😀");
		QTest::newRow("cut before an emoji") << QString(499, 'q') + emoji << "Ann: " + QString(499, 'q') << ""
		                                     << "> Ann: " + QString(499, 'q') + "\n\n";
	}
	void quote() {
		QFETCH(QString, text);
		QFETCH(QString, quote);
		QFETCH(QString, draft);
		QFETCH(QString, outgoing);
		f.list({socialThread("t1")});
		f.open(socialThread("t1"),
		       {socialMessage("1", "a", {{"senderName", "Ann"}, {"text", text}}),
		        socialMessage("2", "b", {{"deleted", true}})},
		       replyable());
		f.social->replyTo("2"); // deleted: nothing to quote
		// No loaded message has this id, so like the deleted one it leaves the quote unset.
		f.social->replyTo("9");
		QCOMPARE(f.state().value("quote"), QVariant());
		f.social->replyTo("1");
		f.social->draft(draft);
		QCOMPARE(f.state().value("quote").toString(), quote);
		QCOMPARE(f.social->outgoingText(), outgoing);
		f.social->clearQuote();
		QCOMPARE(f.state().value("quote"), QVariant());
	}

	void sendOutcome_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<bool>("kept");
		QTest::addColumn<QString>("notice");
		// Status 0 is a request without any answer. In this row and the next three the message may
		// or may not have been delivered, so the record is kept and sending stays blocked.
		QTest::newRow("no answer") << 0 << true << Unconfirmed;
		QTest::newRow("408") << 408 << true << Unconfirmed;
		QTest::newRow("429") << 429 << true << Unconfirmed;
		QTest::newRow("503") << 503 << true << Unconfirmed;
		// A 422 is a clear refusal: nothing was delivered, so the record goes and the user may
		// send again.
		QTest::newRow("422") << 422 << false << "Message was not sent. Refresh the conversation and review your draft.";
	}
	void sendOutcome() {
		QFETCH(int, status);
		QFETCH(bool, kept);
		QFETCH(QString, notice);
		openReplyable({{"version", 4}});
		f.social->draft(" hello ");
		f.social->send();
		f.social->send(); // a second click sends nothing more
		QCOMPARE(f.count("inbox-send"), 1);
		const SocialCall sent = f.answer("inbox-send", status);
		// Only the text that goes out is trimmed. The draft in the state keeps its blanks, so the
		// user's typing is not changed.
		QCOMPARE(sent.body.value("message").toString(), "hello");
		// The version comes from the thread's detail and is sent back with the message.
		QCOMPARE(sent.body.value("version"), QJsonValue(4));
		// Without an attachment the key is left out of the body altogether.
		QVERIFY(!sent.body.contains("mediaId"));
		QCOMPARE(f.state().value("sendNotice").toString(), notice);
		QCOMPARE(f.state().value("unresolved").toBool(), kept);
		QCOMPARE(f.state().value("canSend").toBool(), !kept);
		QCOMPARE(f.state().value("draft").toString(), " hello ");
		// Whatever the outcome, the thread's detail and its list of sends are each asked for once.
		QCOMPARE(f.count("inbox-detail"), 1);
		QCOMPARE(f.count("inbox-sends"), 1);

		// Another instance finds the record and keeps the thread unresolved.
		f.social = std::make_unique<Tovik7SocialService>();
		f.social->setContext(SocialFixture::Scope, QString(), f.transport());
		// The calls recorded so far belong to the replaced instance and would be mistaken for
		// those of the new one.
		f.calls.clear();
		f.list({socialThread("t1")});
		f.open(socialThread("t1"), {socialMessage("1", "a")}, replyable());
		QCOMPARE(f.state().value("unresolved").toBool(), kept);
	}

	// The record is flushed before anything leaves: no store, no request.
	void sendWithoutStore() {
		openReplyable();
		f.social->draft("hello");
		{
			// Lives only in this block, so the real settings folder is back before the checks and
			// before the next test uses it.
			BlockedStore blocked;
			f.social->send();
		}
		QCOMPARE(f.count("inbox-send"), 0);
		QCOMPARE(f.error(), "Could not save delivery tracking. Check available storage before trying again.");
		// The failed save also has to end the sending state, or the thread would stay busy with no
		// request under way to release it.
		QCOMPARE(f.state().value("sending").toBool(), false);
	}

	// Only a final state for the saved request id settles the record; the draft goes only when it
	// is still what was sent.
	void receipts_data() {
		QTest::addColumn<QString>("state");
		QTest::addColumn<bool>("sameRequest");
		QTest::addColumn<bool>("edited");
		QTest::addColumn<bool>("settled");
		QTest::addColumn<bool>("draftKept");
		QTest::addColumn<QString>("notice");
		QTest::newRow("sent") << "sent" << true << false << true << false << "";
		// The record settles, but the draft now reads "hello again", which was never sent, so it
		// stays.
		QTest::newRow("confirmed_sent, edited") << "confirmed_sent" << true << true << true << true << "";
		QTest::newRow("failed") << "failed" << true << false << true << true << NotSent;
		QTest::newRow("confirmed_unsent") << "confirmed_unsent" << true << false << true << true << NotSent;
		// "queued" is no final state: the message may still go out, so the record and the draft
		// both stay.
		QTest::newRow("queued") << "queued" << true << false << false << true << Unconfirmed;
		// The state is final but belongs to another request id, so it says nothing about the saved
		// send.
		QTest::newRow("other request") << "sent" << false << false << false << true << Unconfirmed;
	}
	void receipts() {
		QFETCH(QString, state);
		QFETCH(bool, sameRequest);
		QFETCH(bool, edited);
		QFETCH(bool, settled);
		QFETCH(bool, draftKept);
		QFETCH(QString, notice);
		openReplyable();
		f.social->draft("hello");
		f.social->send();
		const SocialCall sent = f.take("inbox-send");
		// The edit comes after the request has left and before its answer, so the draft differs
		// from what was sent.
		if (edited) f.social->draft("hello again");
		const QString requestId = sameRequest ? sent.body.value("requestId").toString() : Tovik7SocialService::uid();
		sent.done(200, envelope({{"id", "t1"}, {"requestId", requestId}, {"state", state}, {"sendId", "s1"}}));
		QCOMPARE(f.state().value("unresolved").toBool(), !settled);
		// A cleared draft is missing from the state and not an empty text, so validity tells the
		// two apart.
		QCOMPARE(f.state().value("draft").isValid(), draftKept);
		QCOMPARE(f.state().value("sendNotice").toString(), notice);
	}

	void sendRecords() {
		openReplyable();
		f.social->draft("hello");
		f.social->send();
		const SocialCall sent = f.answer("inbox-send", 0);
		const QString requestId = sent.body.value("requestId").toString();
		// Takes the detail reload off the queue, so the list of sends can be answered on its own.
		f.take("inbox-detail");
		// A reply naming another thread's send is ignored as a whole.
		f.good("inbox-sends",
		       {{"items", QJsonArray{QJsonObject{{"id", "t1"}, {"requestId", requestId}, {"state", "sent"}},
		                             QJsonObject{{"id", "t2"}}}}});
		// The first item would have settled the record, but the one for t2 makes the whole reply
		// unusable.
		QCOMPARE(f.state().value("unresolved").toBool(), true);
		// Checking: the open send is reconciled and its final state settles the record.
		f.social->checkDelivery();
		f.social->checkDelivery();
		// The second call finds a check already running and adds no request.
		QCOMPARE(f.count("inbox-sends"), 1);
		f.good("inbox-sends",
		       {{"items", QJsonArray{QJsonObject{{"id", "t1"}, {"requestId", requestId}, {"sendId", "s9"}}}}});
		// The item had a sendId but no state, so the service asks about that one send. The answer
		// needs the same thread and request id for its "confirmed_sent" to count.
		const SocialCall reconcile =
		    f.good("inbox-reconcile", {{"id", "t1"}, {"requestId", requestId}, {"state", "confirmed_sent"}});
		QCOMPARE(reconcile.body, QJsonObject({{"id", "t1"}, {"sendId", "s9"}}));
		QCOMPARE(f.state().value("unresolved").toBool(), false);
		QCOMPARE(f.state().value("draft"), QVariant());
	}

	// Mended: a consistent account of the thread's sends without the saved request and without an
	// open send frees the thread and keeps the draft.
	void neverReceived() {
		openReplyable();
		f.social->draft("hello");
		f.social->send();
		f.answer("inbox-send", 0);
		// The list of sends asked for after the failed send is left unanswered, so only the user's
		// own check can free the thread.
		f.take("inbox-sends");
		f.social->checkDelivery();
		f.good("inbox-sends",
		       {{"items", QJsonArray{QJsonObject{{"id", "t1"}, {"requestId", "old"}, {"state", "sent"}}}},
		        {"open", QJsonObject()}});
		// The saved request is not in the list and "open" is empty, so there is no send to ask
		// about. The message counts as not sent.
		QCOMPARE(f.count("inbox-reconcile"), 0);
		QCOMPARE(f.state().value("unresolved").toBool(), false);
		QCOMPARE(f.state().value("sendNotice").toString(), NotSent);
		QCOMPARE(f.state().value("draft").toString(), "hello");
		QCOMPARE(f.state().value("canSend").toBool(), true);
	}

	void sendAfterSwitch() {
		f.list({socialThread("t1"), socialThread("t2")});
		f.open(socialThread("t1"), {socialMessage("1", "a")}, replyable());
		f.social->draft("hello");
		f.social->send();
		const SocialCall sent = f.take("inbox-send");
		f.open(socialThread("t2"), {socialMessage("5", "a")}, replyable());
		// With t1 still open, a 422 would settle the record, as sendOutcome shows. Coming after
		// the switch it is not applied, so t1 is still unresolved when it is opened again.
		sent.done(422, {});
		// The notice belongs to t1 and must not appear on t2, which is open now.
		QCOMPARE(f.state().value("sendNotice").toString(), QString());
		f.open(socialThread("t1"), {socialMessage("1", "a")}, replyable());
		QCOMPARE(f.state().value("unresolved").toBool(), true);
		QCOMPARE(f.state().value("draft").toString(), "hello");
	}

	void canReact_data() {
		QTest::addColumn<QJsonObject>("thread");  // changes to a Facebook thread that allows reactions
		QTest::addColumn<QJsonObject>("message"); // changes to a message that allows them
		QTest::addColumn<bool>("allowed");
		QTest::newRow("facebook") << QJsonObject() << QJsonObject() << true;
		QTest::newRow("instagram") << QJsonObject{{"platform", "instagram"}} << QJsonObject() << true;
		// The platform alone refuses here, since the capabilities still allow everything.
		QTest::newRow("tiktok") << QJsonObject{{"platform", "tiktok"}} << QJsonObject() << false;
		QTest::newRow("not connected") << QJsonObject{{"connectionCurrent", false}} << QJsonObject() << false;
		QTest::newRow("thread deleted") << QJsonObject{{"deleted", true}} << QJsonObject() << false;
		QTest::newRow("message unavailable") << QJsonObject() << QJsonObject{{"unavailable", true}} << false;
		// A service that would send the reaction as a text message is not offered as one that
		// supports reactions.
		QTest::newRow("thread text fallback")
		    << QJsonObject{{"reactionCapabilities", caps({{"textFallback", true}})}} << QJsonObject() << false;
		// Regression: a map that leaves out "textFallback" refused every reaction.
		QJsonObject quiet = caps();
		// caps cannot leave a key out, so it is removed from the finished map.
		quiet.remove("textFallback");
		QTest::newRow("thread without text fallback")
		    << QJsonObject{{"reactionCapabilities", quiet}} << QJsonObject{{"reactionCapabilities", quiet}} << true;
		// Null is treated like a missing key, that is, as no text fallback.
		QTest::newRow("message text fallback null")
		    << QJsonObject() << QJsonObject{{"reactionCapabilities", caps({{"textFallback", QJsonValue::Null}})}}
		    << true;
		// Present but not a bool: even the text "false" refuses, as only a real false, null or a
		// missing key will do.
		QTest::newRow("message text fallback as text")
		    << QJsonObject() << QJsonObject{{"reactionCapabilities", caps({{"textFallback", "false"}})}} << false;
		// Flags that grant something have to be real bools; neither the text "true" nor the number
		// 1 in the next row is enough.
		QTest::newRow("thread supported as text")
		    << QJsonObject{{"reactionCapabilities", caps({{"supported", "true"}})}} << QJsonObject() << false;
		QTest::newRow("message can add as a number")
		    << QJsonObject() << QJsonObject{{"reactionCapabilities", caps({{"canAdd", 1}})}} << false;
		// The scope is compared with its exact case, so "Provider" is not "provider".
		QTest::newRow("thread scope") << QJsonObject{{"reactionCapabilities", caps({{"scope", "Provider"}})}}
		                              << QJsonObject() << false;
		// Null passes for the text fallback but not here, because a reaction the recipient may not
		// see has to be granted by a real true.
		QTest::newRow("message not visible")
		    << QJsonObject() << QJsonObject{{"reactionCapabilities", caps({{"recipientVisible", QJsonValue::Null}})}}
		    << false;
		QTest::newRow("message cannot add")
		    << QJsonObject() << QJsonObject{{"reactionCapabilities", caps({{"canAdd", false}})}} << false;
		QTest::newRow("id not a number") << QJsonObject() << QJsonObject{{"id", "12a"}} << false;
		// An id has to be written as a plain number is. "012" would go out as 12, which could be
		// another message.
		QTest::newRow("id with a leading zero") << QJsonObject() << QJsonObject{{"id", "012"}} << false;
		QTest::newRow("numeric id") << QJsonObject() << QJsonObject{{"id", 12}} << true;
	}
	void canReact() {
		QFETCH(QJsonObject, thread);
		QFETCH(QJsonObject, message);
		QFETCH(bool, allowed);
		QJsonObject detail = replyable();
		detail["reactionCapabilities"] = caps();
		for (auto it = thread.begin(); it != thread.end(); ++it)
			detail.insert(it.key(), it.value());
		QJsonObject item = socialMessage("12", "a", {{"reactionCapabilities", caps()}});
		for (auto it = message.begin(); it != message.end(); ++it)
			item.insert(it.key(), it.value());
		f.list({socialThread("t1")});
		f.open(socialThread("t1"), {item}, detail);
		// canReact is what the page asks before it offers a reaction, and react has to hold to the
		// same rule even when called directly, so both are checked on the same message.
		QCOMPARE(f.social->canReact(item.toVariantMap()), allowed);
		f.social->react(Tovik7SocialService::text(item.value("id")), QString::fromUtf8("👍"));
		QCOMPARE(f.count("inbox-moderate"), allowed ? 1 : 0);
	}

	void reactions_data() {
		QTest::addColumn<bool>("retry");
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("outcome");
		QTest::addColumn<bool>("kept");
		QTest::addColumn<QString>("error");
		QTest::newRow("succeeded") << false << 200 << "succeeded" << false << "";
		QTest::newRow("failed") << false << 200 << "failed" << false << ReactionNotSaved;
		// An answer of 200 is not enough: a pending reaction has no outcome yet, so it is kept for
		// checking.
		QTest::newRow("pending") << false << 200 << "pending" << true << ReactionOpen;
		// On a first try a 409 means that this request was refused, so nothing is kept.
		QTest::newRow("409") << false << 409 << "" << false << ReactionNotSaved;
		// On a retry the same status settles nothing, as the first attempt ended without a clear
		// answer and may have taken effect.
		QTest::newRow("409 on retry") << true << 409 << "" << true << ReactionOpen;
		QTest::newRow("408") << false << 408 << "" << true << ReactionOpen;
		QTest::newRow("429") << false << 429 << "" << true << ReactionOpen;
		QTest::newRow("503") << false << 503 << "" << true << ReactionOpen;
	}
	void reactions() {
		QFETCH(bool, retry);
		QFETCH(int, status);
		QFETCH(QString, outcome);
		QFETCH(bool, kept);
		QFETCH(QString, error);
		const QString like = QString::fromUtf8("👍");
		QJsonObject detail = replyable();
		detail["reactionCapabilities"] = caps();
		f.list({socialThread("t1")});
		// The message already carries the user's own thumbs-up. Choosing the same emoji again
		// therefore takes it back, and the request says "unreact" without naming an emoji.
		f.open(socialThread("t1"),
		       {socialMessage(
		           "12", "a",
		           {{"reactionCapabilities", caps()},
		            {"reactions",
		             QJsonObject{{"self", QJsonObject{{"action", "added"}, {"fromMe", true}, {"emoji", like}}}}}})},
		       detail);
		f.social->react("12", like);
		SocialCall sent = f.take("inbox-moderate");
		QCOMPARE(sent.body.value("action").toString(), "unreact");
		QVERIFY(!sent.body.contains("emoji"));
		// The page uses the text "12", while the request carries the id as a number.
		QCOMPARE(sent.body.value("messageId").toInteger(), 12);
		if (retry) {
			// The 503 leaves the outcome open, so the reaction is saved and a new one on this
			// message is refused until it is retried or dropped.
			sent.done(503, {});
			QVERIFY(f.social->reactionPending("12"));
			f.social->react("12", like); // refused while saved
			QCOMPARE(f.count("inbox-moderate"), 0);
			f.social->retryReaction("12");
			const QString requestId = sent.body.value("requestId").toString();
			sent = f.take("inbox-moderate");
			// The retry keeps the request id, so it asks about the same reaction and does not make
			// a second one.
			QCOMPARE(sent.body.value("requestId").toString(), requestId);
		}
		QJsonObject data{{"id", "t1"}, {"messageId", 12.0}, {"action", "unreact"}, {"state", outcome}};
		sent.done(status, outcome.isEmpty() ? QJsonObject() : envelope(data));
		QCOMPARE(f.social->reactionPending("12"), kept);
		QCOMPARE(f.error(), error);
		QCOMPARE(f.count("inbox-detail"), 1); // a reload already running takes the second one in
		QCOMPARE(f.state().value("actionBusy").toBool(), false);
	}

	// A reaction whose reply comes after another thread was opened stays saved; the user can drop it.
	void reactionAfterSwitch() {
		QJsonObject detail = replyable();
		detail["reactionCapabilities"] = caps();
		const QJsonObject item = socialMessage("12", "a", {{"reactionCapabilities", caps()}});
		f.list({socialThread("t1"), socialThread("t2")});
		f.open(socialThread("t1"), {item}, detail);
		f.social->react("12", QString::fromUtf8("❤️"));
		const SocialCall sent = f.take("inbox-moderate");
		// This heart is made of two code points, the sign and a variation selector, and both have
		// to arrive unchanged.
		QCOMPARE(sent.body.value("emoji").toString(), QString::fromUtf8("❤️"));
		f.open(socialThread("t2"), {}, replyable());
		// The answer is a success for t1, but t2 is open by now, so it is not applied and the
		// reaction still shows as pending when t1 is opened again.
		sent.done(200, envelope({{"id", "t1"}, {"messageId", 12}, {"action", "react"}, {"state", "succeeded"}}));
		f.open(socialThread("t1"), {item}, detail);
		QVERIFY(f.social->reactionPending("12"));
		f.social->discardReaction("12");
		QVERIFY(!f.social->reactionPending("12"));
		// The pending reaction has just been dropped, so it is the text itself that is refused
		// here.
		f.social->react("12", "not an emoji");
		QCOMPARE(f.count("inbox-moderate"), 0);
	}

	void mute_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QJsonObject>("data");
		QTest::addColumn<bool>("muted");
		QTest::addColumn<QString>("error");
		QTest::newRow("muted") << 200 << QJsonObject{{"id", "t1"}, {"muted", true}} << true << "";
		// The text "true" is no bool, so the answer is unusable and the thread keeps its earlier
		// state.
		QTest::newRow("no bool") << 200 << QJsonObject{{"id", "t1"}, {"muted", "true"}} << false << NoConnection;
		// An answer for t2 cannot confirm a change to t1, even with a proper bool.
		QTest::newRow("other thread") << 200 << QJsonObject{{"id", "t2"}, {"muted", true}} << false << NoConnection;
		QTest::newRow("429") << 429 << QJsonObject() << false << "Please wait a moment before refreshing again.";
	}
	void mute() {
		QFETCH(int, status);
		QFETCH(QJsonObject, data);
		QFETCH(bool, muted);
		QFETCH(QString, error);
		f.list({socialThread("t1")});
		f.social->openThread("t1");
		f.answer("inbox-notification-get", 200, envelope({{"id", "t1"}}));
		f.social->setMuted(true); // not offered: no "muted" in the mute state
		QCOMPARE(f.count("inbox-notification-set"), 0);
		// Drops the requests left over from the first opening, so the one below starts with an
		// empty queue.
		f.calls.clear();
		f.open(socialThread("t1"), {socialMessage("1", "a")});
		f.social->setMuted(true);
		f.social->setMuted(false); // busy
		QCOMPARE(f.count("inbox-notification-set"), 1);
		const SocialCall set = f.answer("inbox-notification-set", status, envelope(data));
		// The body is from the first call; the opposite call made while it was under way has
		// changed nothing.
		QCOMPARE(set.body, QJsonObject({{"id", "t1"}, {"muted", true}}));
		// The state follows the confirmed answer and not the click, so in the failed rows the
		// thread is still not muted.
		QCOMPARE(f.state().value("muted").toBool(), muted);
		QCOMPARE(f.error(), error);
		// A failed change sets the error text but leaves the thread open.
		QCOMPARE(f.social->id(), "t1");
	}
};

ORVELLE_TEST(Tovik7SocialComposerTest)
#include "Tovik7SocialComposerTest.moc"
