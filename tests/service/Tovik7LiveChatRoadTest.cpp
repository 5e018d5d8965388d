/*
 * Runs the program's live chat service against an in-process fake and checks both sides, the state
 * the service publishes and the requests and data the fake holds. Each test fills the fake's
 * public members (sites, conversations, messages, availability) and, where it needs a session,
 * calls signIn() afterwards, so the first reads already find that data. From there it acts through
 * mLiveChat or call() and waits on state(), since replies come through the event loop. A change
 * made in the fake reaches the program with the next poll, which is why such steps end in poll()
 * or pollTick(). The fixture and the fake are made anew for each test, data rows included.
 */
#include "LiveChatFixture.h"
#include "PlainPng.h"
#include "SanitizerSlowdown.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

using namespace orvelle::test;

namespace {
const QString SiteA = "5a1e0000-0000-4000-8000-00000000000a";
const QString SiteB = "5a1e0000-0000-4000-8000-00000000000b";
// The four names follow the order of fourConversations(), First changed most recently and Fourth
// longest ago. The ids rise the same way, so an order by id alone, in either direction, is not
// what puts them newest first across their different times.
const QString First = "c0000000-0000-4000-8000-00000000000a";
const QString Second = "c0000000-0000-4000-8000-00000000000b";
const QString Third = "c0000000-0000-4000-8000-00000000000c";
const QString Fourth = "c0000000-0000-4000-8000-00000000000d";
// Belongs to no conversation and no site, and stands for a missing one of either kind in the
// operations table.
const QString Unknown = "c0000000-0000-4000-8000-0000000000ff";
// The types a site takes in a reply. image/jpeg is left out, which repliesKeepTheirFiles() relies
// on.
const QJsonArray Attachments{"image/png", "application/pdf"};

QJsonObject site(const QString &id, const QString &name) {
	return {{"id", id},
	        {"name", name},
	        {"capabilities", QJsonObject{{"text", true}, {"attachments", Attachments}, {"typing", true}}}};
}

// UTC, in whole seconds, and read from the clock at each call: two calls with the same argument
// can differ by a second. Conversations that must share a time therefore have to share one
// returned string, as in listPages().
QString minutesAgo(int minutes) {
	return QDateTime::currentDateTimeUtc().addSecs(-60 * minutes).toString(Qt::ISODate);
}

// A visitor's message. An empty text is fine where the message carries attachments instead, as in
// signedIn().
QJsonObject incoming(qint64 id, const QString &conversation, const QString &text) {
	return {{"id", id}, {"conversation_id", conversation}, {"direction", "incoming"}, {"content", text}};
}

} // namespace

// The live chat of a signed-in session, through the session's own transport, against the fake
// service: readiness, presence, sites, the list and the unread badge; and the fake itself, which
// must answer each operation as the service does or the program's faults pass unseen.
class Tovik7LiveChatRoadTest : public QObject, public LiveChatFixture {
	Q_OBJECT
	std::unique_ptr<FakeLiveChat> mLive;
	// Lives as long as the test object, so the tests share it. A file written again under the same
	// name replaces the earlier one.
	QTemporaryDir mFiles;

	// Two websites and four conversations, newest first: Ann (A, open, unread, mine), Bob (B,
	// resolved, a teammate's), Cleo (A, open, nobody's), Dev (B, open, unread, mine).
	void fourConversations() {
		// Call it after init(), as it reads mAccount, and before signIn(). The unread counts add
		// up to 3: 1 for First and 2 for Fourth.
		mLive->sites = {site(SiteA, "Shop"), site(SiteB, "Blog")};
		const QJsonValue me = mAccount->userId;
		// Stored 3, 1, 4 and 2 minutes old, out of order on purpose: a list that comes out newest
		// first has been sorted, not just copied. The gaps in the fields matter too. Fourth has no
		// status and must count as open, Third has no assignee, and Second has no summary, so a
		// search for its text has to look into the messages.
		mLive->conversations = {QJsonObject{{"id", Third},
		                                    {"site_id", SiteA},
		                                    {"name", "Cleo Park"},
		                                    {"email", "cleo@shop.example"},
		                                    {"status", "open"},
		                                    {"updated_at", minutesAgo(3)},
		                                    {"last_message_id", 30},
		                                    {"unread", false},
		                                    {"unreadCount", 0}},
		                        QJsonObject{{"id", First},
		                                    {"site_id", SiteA},
		                                    {"name", "Ann Lee"},
		                                    {"summary", "Where is my parcel?"},
		                                    {"status", "open"},
		                                    {"assignee_id", me},
		                                    {"updated_at", minutesAgo(1)},
		                                    {"last_message_id", 2},
		                                    {"unread", true},
		                                    {"unreadCount", 1}},
		                        QJsonObject{{"id", Fourth},
		                                    {"site_id", SiteB},
		                                    {"name", "Dev Rao"},
		                                    {"updated_at", minutesAgo(4)},
		                                    {"assignee_id", me},
		                                    {"last_message_id", 40},
		                                    {"unread", true},
		                                    {"unreadCount", 2}},
		                        QJsonObject{{"id", Second},
		                                    {"site_id", SiteB},
		                                    {"name", "Bob Stone"},
		                                    {"status", "resolved"},
		                                    {"assignee_id", 7},
		                                    {"updated_at", minutesAgo(2)},
		                                    {"last_message_id", 20},
		                                    {"unread", false},
		                                    {"unreadCount", 0}}};
		// The last ids here, 2 and 20, agree with last_message_id above. Third and Fourth get no
		// messages, so a reply sent to Third is the only one in its history.
		mLive->messages.insert(First, {incoming(1, First, "Hello"), incoming(2, First, "Where is my parcel?")});
		mLive->messages.insert(Second, {incoming(20, Second, "I would like a refund")});
		// The agents a conversation can be given to: the signed-in one and teammate 7. The id 999
		// in the operations table is not among them.
		mLive->availability =
		    QJsonObject{{"online", true},
		                {"withinHours", true},
		                {"agents", QJsonArray{QJsonObject{{"id", me}, {"name", mAccount->name}, {"status", "online"}},
		                                      QJsonObject{{"id", 7}, {"name", "Bo Teammate"}, {"status", "online"}}}}};
	}
	// The file is flushed and closed when out goes out of scope, so its bytes are on disk before
	// the caller uses the returned path.
	QString file(const QString &name, const QByteArray &bytes) {
		QFile out(mFiles.filePath(name));
		out.open(QIODevice::WriteOnly);
		out.write(bytes);
		return out.fileName();
	}

private slots:
	void init() {
		startFixture();
		// After startFixture(), because the fake is built on the server and the account that the
		// fixture provides.
		mLive = std::make_unique<FakeLiveChat>(*mServer, *mAccount);
	}
	void cleanup() {
		// The fixture stops while the fake still exists; mLive is emptied after it.
		stopFixture();
		mLive.reset();
	}

	// One session from sign-in to sign-out. The steps build on each other: the counts checked
	// later (3 unread, 2 messages, 2 presence requests) include what the earlier steps did.
	void signedIn() {
		mLive->sites = {site(SiteA, "Shop")};
		mLive->conversations = {QJsonObject{{"id", First},
		                                    {"site_id", SiteA},
		                                    {"site_name", "Shop"},
		                                    {"updated_at", "2024-01-02T00:00:00Z"},
		                                    {"last_message_id", 7},
		                                    {"unread", true},
		                                    {"unreadCount", 2}},
		                        QJsonObject{{"id", Second},
		                                    {"site_id", SiteA},
		                                    {"site_name", "Shop"},
		                                    {"updated_at", "2024-01-01T00:00:00Z"},
		                                    {"last_message_id", 3},
		                                    {"unread", false},
		                                    {"unreadCount", 0}}};
		signIn();
		// The sum of the conversations' unreadCount, 2 + 0, not the number of unread
		// conversations, which is 1.
		QTRY_COMPARE_WITH_TIMEOUT(state("unreadCount").toInt(), 2, waitLimit(5000));
		QCOMPARE(threads(), QStringList({First, Second}));
		QCOMPARE(state("sites").toList().size(), 1);
		QCOMPARE(state("presence").toString(), "available");
		const auto presence = mServer->requests("POST", FakeLiveChat::path("presence"));
		// Signing in reports the presence once; the check after signOut() counts on this one.
		QCOMPARE(presence.size(), 1);
		QCOMPARE(presence.first().json(),
		         QJsonObject({{"deviceId", mService->getDeviceId()}, {"status", "available"}}));
		QCOMPARE(presence.first().host, "app.tovik7.example");
		QCOMPARE(mServer->count("GET", FakeLiveChat::path("sites")), 1);
		// The first page, beside the alert scan's unread page, in whichever order they went.
		QStringList lists;
		for (const FakeRequest &request : mServer->requests("GET", FakeLiveChat::path("list")))
			lists << request.query.toString();
		QVERIFY2(lists.contains("limit=50"), qPrintable(lists.join(' ')));

		// A visitor writes in the second conversation: the next scan announces it and counts it.
		QSignalSpy notified(mLiveChat, &Tovik7LiveChatService::notification);
		// toObject() gives a copy, so the changed conversation has to be written back into the
		// array. Its last message goes from 3 to 4, which makes it news, and its one unread
		// message brings the total from 2 to 3.
		QJsonObject news = mLive->conversations.at(1).toObject();
		news.insert("last_message_id", 4);
		news.insert("unread", true);
		news.insert("unreadCount", 1);
		news.insert("name", "Ann");
		mLive->conversations[1] = news;
		mLiveChat->pollTick();
		QTRY_COMPARE_WITH_TIMEOUT(state("unreadCount").toInt(), 3, waitLimit(5000));
		// One notification, for the second conversation. The first is still unread, but its last
		// message is 7 as before, so the scan does not announce it again.
		QCOMPARE(notified.size(), 1);
		// The arguments are the conversation's id, the visitor's name with the site's, and a tag
		// ending in the id of the last message, here 4.
		QCOMPARE(notified.first(), (QVariantList{Second, "Ann · Shop", "livechat-4"}));

		// A conversation opened from the list, a reply sent, an attachment fetched without a token.
		QJsonObject message = incoming(1, First, {});
		message.insert("attachments", QJsonArray{QJsonObject{{"mime", "application/pdf"},
		                                                     {"name", "plan.pdf"},
		                                                     {"data_url", "/sms_chat_api/livechat/file/plan.pdf"}}});
		mLive->messages.insert(First, QJsonArray{message});
		// The key is the last part of the data_url above; that is how the download finds these
		// bytes.
		mLive->files.insert("plan.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
		open(First);
		QCOMPARE(state("messages").toList().size(), 1);
		// The attachment is named by its message's id, as text, and its index in that message.
		mLiveChat->attachment("1", 0, "thumbnail");
		QTRY_COMPARE_WITH_TIMEOUT(state("media").toMap().size(), 1, waitLimit(5000));
		QVERIFY(!mServer->requests("GET", "/sms_chat_api/livechat/file/plan.pdf").first().hasHeader("Authorization"));
		mLiveChat->draft("Thanks, have a look at page 2.");
		mLiveChat->send();
		// The visitor's message and the reply. The checks after it make sure that the fake
		// received one reply, not a repeated one, and that the composer is empty and idle again.
		QTRY_COMPARE_WITH_TIMEOUT(state("messages").toList().size(), 2, waitLimit(5000));
		QCOMPARE(mLive->sent.size(), 1);
		QVERIFY(state("draft").toString().isEmpty());
		QVERIFY(!state("pending").toBool());

		// Signing out says "away" once more.
		mService->signOut();
		// The count covers the whole test: "available" from signing in, and now "away".
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("POST", FakeLiveChat::path("presence")), 2, waitLimit(5000));
		QCOMPARE(mServer->requests("POST", FakeLiveChat::path("presence")).last().json().value("status").toString(),
		         "away");
		QVERIFY(!mLiveChat->isReady());
		QCOMPARE(state("unreadCount").toInt(), 0);
	}

	// Three alert scans of a hundred thousand unread conversations each, every scan of visitors
	// the one before did not have: the scans remember one scan's worth of last messages, the
	// newest, so what the last scan saw is not announced again.
	// The live chat reads the fake in-process, one page a turn as replies come.
	void alertScansRememberOneScan() {
		// Computed from the service's own limits, so each crowd is exactly as many conversations
		// as the pages of one scan hold, also when those limits change.
		constexpr int Visitors = int(Tovik7LiveChatService::MaxScanPages * Tovik7LiveChatService::ScanPage);
		mLive->sites = {site(SiteA, "Shop")};
		const auto visitors = [](int scan) { return FakeLiveChat::crowd(Visitors, scan, SiteA); };
		// A second service apart from the fixture's, never signed in: setContext() gives it its
		// context and the fake's transport directly.
		Tovik7LiveChatService live;
		// A fixed state, so the result does not depend on whether the test process happens to be
		// in front.
		live.setApplicationState([] { return Qt::ApplicationActive; });
		int announced = 0;
		connect(&live, &Tovik7LiveChatService::notification, &live, [&] { ++announced; });
		live.setContext(QString(64, 'a'), QUrl(FakeTovik7Account::CrmBase), "device-1", mFiles.path(),
		                mLive->transport(&live));
		const int wait = 30000;
		// Polls and waits until the unread total is the one given. Each total has to differ from
		// the one before, or the wait would end before the scan has read anything. The totals do
		// differ because a visitor of crowd n has n + 1 unread messages: 1, 2, then 3 for each.
		const auto scan = [&](int total) {
			live.pollTick();
			QTRY_COMPARE_WITH_TIMEOUT(live.getState().value("unreadCount").toInt(), total, waitLimit(wait));
			// No scan under way when the visitors change: a scan reads one page at a time.
			QTRY_COMPARE_WITH_TIMEOUT(mLive->underWay(), 0, waitLimit(5000));
		};
		// Kept apart, because the fake's list is replaced below and the third crowd needs one of
		// these visitors again.
		const QJsonArray first = visitors(0);
		mLive->conversations = first;
		QTRY_VERIFY_WITH_TIMEOUT(live.isReady(), waitLimit(5000));
		scan(Visitors);
		QCOMPARE(announced, 0); // the first scan only records
		mLive->conversations = visitors(1);
		scan(Visitors * 2);
		// The visitors of the second crowd are all new, so each is announced once.
		QCOMPARE(announced, Visitors);
		// One crowd, not two: the records of the first scan were dropped when the second was done.
		QCOMPARE(live.lastSeenKept(), Visitors);
		// New visitors but for one of the last scan's, unchanged, and one of the first scan's,
		// whose record went with the first scan's.
		QJsonArray third = visitors(2);
		// Taken while the fake still holds the second crowd; the assignment to conversations below
		// replaces it.
		third[0] = mLive->conversations.at(0);
		third[1] = first.at(1);
		mLive->conversations = third;
		// Three unread for each visitor, less 1 for the one from the second crowd, who has 2, and
		// less 2 for the one from the first, who has 1: 3 in all.
		scan(Visitors * 3 - 3);
		// One crowd from the second scan and one crowd less one from the third. The visitor
		// carried over from the second scan is still known and stays quiet; the one from the first
		// scan is forgotten and is announced again.
		QCOMPARE(announced, Visitors * 2 - 1);
		QCOMPARE(live.lastSeenKept(), Visitors);
	}

	// Every operation checks its token and method and reads its input; only a conversation or a
	// site that is gone answers 404, which the program reads as "gone".
	void operationsAnswerAsTheServiceDoes_data() {
		// Each failing row has one thing wrong and the rest in order, so that its code can come
		// from that one check. A fault in the query answers 400, a bad value in the body 422.
		QTest::addColumn<QByteArray>("method");
		QTest::addColumn<QString>("operation");
		QTest::addColumn<QJsonObject>("body");
		QTest::addColumn<QString>("query");
		QTest::addColumn<bool>("token");
		QTest::addColumn<int>("status");
		QTest::addColumn<QString>("code");
		// 400 rather than 404: the program would take a 404 for a conversation or site that is
		// gone.
		QTest::newRow("unknown read") << QByteArray("GET") << "archive" << QJsonObject() << "" << true << 400
		                              << "unknown_operation";
		QTest::newRow("unknown write") << QByteArray("POST") << "transfer" << QJsonObject{{"id", First}} << "" << true
		                               << 400 << "unknown_operation";
		// An operation has to match as a whole; "list" followed by more is not the list.
		QTest::newRow("a path below") << QByteArray("GET") << "list/all" << QJsonObject() << "" << true << 400
		                              << "unknown_operation";
		QTest::newRow("read asked for") << QByteArray("GET") << "read" << QJsonObject() << "" << true << 405
		                                << "method_not_allowed";
		QTest::newRow("list posted") << QByteArray("POST") << "list" << QJsonObject() << "" << true << 405
		                             << "method_not_allowed";
		QTest::newRow("without the token")
		    << QByteArray("GET") << "sites" << QJsonObject() << "" << false << 401 << "unauthorized";
		// A time alone does not say where a page begins when several conversations share it, so
		// the cursor needs the id as well. listPages() walks through such a case.
		QTest::newRow("a cursor without its id") << QByteArray("GET") << "list" << QJsonObject()
		                                         << "before=2024-01-01T00:00:00Z" << true << 400 << "invalid_cursor";
		QTest::newRow("another status filter")
		    << QByteArray("GET") << "list" << QJsonObject() << "status=closed" << true << 400 << "invalid_status";
		QTest::newRow("messages of a stranger") << QByteArray("GET") << "messages" << QJsonObject() << "id=" + Unknown
		                                        << true << 404 << "conversation_not_found";
		// First exists, so it is the cursor that is refused and not the conversation.
		QTest::newRow("a bad message cursor") << QByteArray("GET") << "messages" << QJsonObject()
		                                      << "id=" + First + "&before=x" << true << 400 << "invalid_cursor";
		QTest::newRow("read of a stranger")
		    << QByteArray("POST") << "read" << QJsonObject{{"id", Unknown}, {"messageId", 1}} << "" << true << 404
		    << "conversation_not_found";
		// First has messages 1 and 2. The conversation is found and the message is not, hence 422
		// instead of 404.
		QTest::newRow("read of no message")
		    << QByteArray("POST") << "read" << QJsonObject{{"id", First}, {"messageId", 99}} << "" << true << 422
		    << "invalid_message";
		// The same word as in the list's status filter above, but in a body: 422 here, 400 there.
		QTest::newRow("another status") << QByteArray("POST") << "status"
		                                << QJsonObject{{"id", First}, {"status", "closed"}} << "" << true << 422
		                                << "invalid_status";
		QTest::newRow("assigned to a stranger")
		    << QByteArray("POST") << "assign" << QJsonObject{{"id", First}, {"actorId", 999}} << "" << true << 422
		    << "unknown_agent";
		QTest::newRow("another presence")
		    << QByteArray("POST") << "presence" << QJsonObject{{"deviceId", "d1"}, {"status", "busy"}} << "" << true
		    << 422 << "invalid_presence";
		QTest::newRow("preferences of no site")
		    << QByteArray("POST") << "preferences" << QJsonObject{{"siteId", Unknown}, {"push", true}, {"email", true}}
		    << "" << true << 404 << "site_not_found";
		QTest::newRow("availability of no site") << QByteArray("GET") << "availability" << QJsonObject()
		                                         << "siteId=" + Unknown << true << 404 << "site_not_found";
		// The text is fine; without a request id a retry could not be told from a second reply.
		QTest::newRow("a reply without request id")
		    << QByteArray("POST") << "send" << QJsonObject{{"id", First}, {"text", "Hi"}} << "" << true << 422
		    << "invalid_request_id";
		// Spaces do not count as text. The request id is given, so the row gets past that check,
		// and there is no file: a file without text would be a valid reply, as
		// repliesKeepTheirFiles() shows.
		QTest::newRow("an empty reply") << QByteArray("POST") << "send"
		                                << QJsonObject{{"id", First},
		                                               {"text", "  "},
		                                               {"requestId", "0a0a0a0a-0000-4000-8000-000000000001"}}
		                                << "" << true << 422 << "empty_reply";
		QTest::newRow("a deletion without request id")
		    << QByteArray("POST") << "conversation-visibility"
		    << QJsonObject{{"conversationIds", QJsonArray{First}}, {"hide", true}} << "" << true << 422
		    << "invalid_request";
		// The row that succeeds; for a 200, call() gives "ok" as the code.
		QTest::newRow("capabilities") << QByteArray("GET") << "capabilities" << QJsonObject() << "" << true << 200
		                              << "ok";
	}
	void operationsAnswerAsTheServiceDoes() {
		QFETCH(QByteArray, method);
		QFETCH(QString, operation);
		QFETCH(QJsonObject, body);
		QFETCH(QString, query);
		QFETCH(bool, token);
		QFETCH(int, status);
		QFETCH(QString, code);
		fourConversations();
		// Status and code are compared as one pair, so the right status for the wrong reason fails
		// too.
		QCOMPARE(call(method, operation, body, query, token), qMakePair(status, code));
	}

	// The list as the page's filters ask for it, newest first.
	void listFilters_data() {
		QTest::addColumn<QString>("search");
		QTest::addColumn<QString>("site");
		QTest::addColumn<QString>("status");
		QTest::addColumn<bool>("mine");
		QTest::addColumn<bool>("unread");
		QTest::addColumn<QStringList>("names");
		// An empty text and a false flag each mean no filter. The names are in the order of their
		// times, 1 to 4 minutes ago, and the comparison is of ordered lists.
		QTest::newRow("all") << ""
		                     << ""
		                     << "" << false << false << QStringList{"Ann Lee", "Bob Stone", "Cleo Park", "Dev Rao"};
		QTest::newRow("a name in another case") << "ann"
		                                        << ""
		                                        << "" << false << false << QStringList{"Ann Lee"};
		// The word stands in the text of Bob's message and in none of his listed fields, and it is
		// written there in small letters.
		QTest::newRow("a message") << "REFUND"
		                           << ""
		                           << "" << false << false << QStringList{"Bob Stone"};
		QTest::newRow("an e-mail") << "cleo@"
		                           << ""
		                           << "" << false << false << QStringList{"Cleo Park"};
		QTest::newRow("a website") << "" << SiteB << "" << false << false << QStringList{"Bob Stone", "Dev Rao"};
		QTest::newRow("resolved") << ""
		                          << ""
		                          << "resolved" << false << false << QStringList{"Bob Stone"};
		// Dev has no status at all and is still listed: a missing status is read as open.
		QTest::newRow("open, with no status")
		    << ""
		    << ""
		    << "open" << false << false << QStringList{"Ann Lee", "Cleo Park", "Dev Rao"};
		QTest::newRow("assigned to me") << ""
		                                << ""
		                                << "" << true << false << QStringList{"Ann Lee", "Dev Rao"};
		QTest::newRow("unread") << ""
		                        << ""
		                        << "" << false << true << QStringList{"Ann Lee", "Dev Rao"};
		// Every name has an "e", so the search alone removes no one. The website removes Bob and
		// Dev, and Cleo, who is open on the same website, fails both "mine" and "unread".
		QTest::newRow("all of them at once") << "e" << SiteA << "open" << true << true << QStringList{"Ann Lee"};
	}
	void listFilters() {
		QFETCH(QString, search);
		// This local hides the site() helper for the rest of the function; the sites are made
		// inside fourConversations(), where the helper is still visible.
		QFETCH(QString, site);
		QFETCH(QString, status);
		QFETCH(bool, mine);
		QFETCH(bool, unread);
		QFETCH(QStringList, names);
		fourConversations();
		signIn();
		filter(search, site, status, mine, unread);
		QCOMPARE(threads("name"), names);
	}

	// Pages of 50 follow each other without a gap or a repeat, also where conversations share
	// their time.
	void listPages() {
		// 56 conversations make a page of 50 and a page of 6. The first page holds the four with
		// their own times and 46 of the 52 that share one, so the cursor falls inside the shared
		// time. A cursor by time alone would lose the remaining 6 or repeat the 46.
		mLive->sites = {site(SiteA, "Shop")};
		// Four of their own times, then 52 at one time: the second page begins among those.
		const QString sameTime = minutesAgo(10);
		// Padded with zeros to twelve digits, so that the ids sort as text in the same order as
		// their numbers.
		const auto id = [](int i) { return QString("c0000000-0000-4000-8000-%1").arg(i, 12, 10, QChar('0')); };
		QStringList expected;
		for (int i = 0; i < 56; ++i)
			mLive->conversations.append(
			    QJsonObject{{"id", id(i)}, {"site_id", SiteA}, {"updated_at", i < 4 ? minutesAgo(1 + i) : sameTime}});
		for (int i = 0; i < 4; ++i)
			expected << id(i);
		// At one time the higher id comes first: 55 down to 10 end the first page, 9 down to 4
		// make the second.
		for (int i = 55; i >= 4; --i)
			expected << id(i);
		signIn();
		QCOMPARE(threads(), expected.mid(0, 50));
		QVERIFY(state("moreThreads").toBool());
		mLiveChat->moreThreads();
		// The second page is added to the first; the whole list is compared, so a gap, a repeat or
		// a changed order would show.
		QTRY_COMPARE_WITH_TIMEOUT(threads(), expected, waitLimit(5000));
		QVERIFY(!state("moreThreads").toBool());
	}

	// The newest page, older pages on demand, and what came since on the next poll, in pages of
	// the fake's size; a conversation that is gone closes.
	void historyBothWays() {
		fourConversations();
		// Small pages, so that five messages already take three: two, two and one.
		mLive->messagePage = 2;
		QJsonArray five;
		for (int id = 1; id <= 5; ++id)
			five.append(incoming(id, First, QString("m%1").arg(id)));
		// Replaces the two messages that fourConversations() gave First.
		mLive->messages.insert(First, five);
		signIn();
		open(First);
		QCOMPARE(messages(), QStringList({"m4", "m5"}));
		QVERIFY(state("moreMessages").toBool());
		mLiveChat->moreMessages();
		QTRY_COMPARE_WITH_TIMEOUT(messages(), QStringList({"m2", "m3", "m4", "m5"}), waitLimit(5000));
		mLiveChat->moreMessages();
		QTRY_COMPARE_WITH_TIMEOUT(messages(), QStringList({"m1", "m2", "m3", "m4", "m5"}), waitLimit(5000));
		// The last page brought m1 alone, and nothing older is left to ask for.
		QVERIFY(!state("moreMessages").toBool());

		// Three more: the newer walk takes two pages, below the newest known.
		for (const char *text : {"m6", "m7", "m8"})
			mLive->visitorWrites(First, text);
		// Forgets the requests made by opening and paging back, so that walk below holds just
		// those of this poll.
		mServer->clearRequests();
		poll();
		QTRY_COMPARE_WITH_TIMEOUT(messages().size(), 8, waitLimit(5000));
		QCOMPARE(messages(), QStringList({"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8"}));
		QStringList walk;
		for (const FakeRequest &request : mServer->requests("GET", FakeLiveChat::path("messages")))
			walk << request.query.toString();
		// The fake gives visitorWrites() messages their ids, so the id of m7, at index 6, is
		// looked up rather than assumed.
		const QString seventh = QString::number(mLive->messages.value(First).at(6).toObject().value("id").toInteger());
		// The newest known message is 5, and the walk asks from 4 on, so m5 comes once more and
		// shows that the new messages join the known ones. The first page is m7 and m8, the
		// second, before m7, is m5 and m6. The eight messages checked above show that m5 is not
		// listed twice.
		QCOMPARE(walk, QStringList({"id=" + First + "&after=4", "id=" + First + "&after=4&before=" + seventh}));
		QVERIFY(state("error").toString().isEmpty());

		// Deleted for this agent elsewhere: gone.
		mLive->hidden.insert(First);
		// The open conversation now answers as gone: the poll closes it, says why and takes it off
		// the list.
		poll();
		QTRY_VERIFY_WITH_TIMEOUT(state("thread").toMap().isEmpty(), waitLimit(5000));
		QCOMPARE(state("error").toString(), "This website or conversation is no longer available.");
		QVERIFY(!threads().contains(First));
	}

	// Every operation wants the account's current token: one that expired meanwhile is renewed
	// and the poll goes on, with nothing to say.
	void anExpiredTokenIsRenewed() {
		fourConversations();
		signIn();
		// Taken just before the expiry, as signing in may have renewed tokens of its own; the
		// later check asks for more than this and not for an exact number.
		const int refreshes = mAccount->refreshes();
		mAccount->expireAccessToken();
		// Moves Third from third place to first. Seeing it there proves that the list was read
		// after the token expired, which an unchanged list could not.
		mLive->visitorWrites(Third, "Anyone there?");
		poll();
		QTRY_COMPARE_WITH_TIMEOUT(threads().first(), Third, waitLimit(5000));
		QVERIFY(mAccount->refreshes() > refreshes);
		QVERIFY(mLiveChat->isReady());
		QCOMPARE(state("error").toString(), QString());
		QCOMPARE(call("GET", "sites").first, 200);
	}

	// What the agent writes is kept: the next poll shows it.
	void writesShowInTheNextPoll() {
		fourConversations();
		signIn();
		QTRY_COMPARE_WITH_TIMEOUT(state("unreadCount").toInt(), 3, waitLimit(5000));
		open(First);
		// Message 2 is the last one in First, so displaying it leaves nothing unread there.
		mLiveChat->markDisplayed("2");
		// Waits for the fake to have the change before polling; a poll that overtook it would
		// bring back the old count. The total then goes from 3 to 2, Dev's two.
		QTRY_COMPARE_WITH_TIMEOUT(mLive->conversation(First).value("unreadCount").toInt(), 0, waitLimit(5000));
		poll();
		QTRY_COMPARE_WITH_TIMEOUT(state("unreadCount").toInt(), 2, waitLimit(5000));
		QCOMPARE(state("threads").toList().at(0).toMap().value("unread").toBool(), false);

		mLiveChat->setStatus("resolved");
		QTRY_COMPARE_WITH_TIMEOUT(state("thread").toMap().value("status").toString(), "resolved", waitLimit(5000));
		// Each action is waited out before the next begins; the new value can show in the thread
		// while actionBusy is still set.
		QTRY_VERIFY_WITH_TIMEOUT(!state("actionBusy").toBool(), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!state("availability").toMap().isEmpty(), waitLimit(5000));
		mLiveChat->assign(7);
		QTRY_COMPARE_WITH_TIMEOUT(state("thread").toMap().value("assignee_id").toInt(), 7, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!state("actionBusy").toBool(), waitLimit(5000));
		// An empty value takes the assignment away. The field then disappears from the thread
		// instead of staying with a null or a zero.
		mLiveChat->assign(QVariant());
		QTRY_VERIFY_WITH_TIMEOUT(!state("thread").toMap().contains("assignee_id"), waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(!state("actionBusy").toBool(), waitLimit(5000));
		filter({}, {}, "open", false, false);
		// First is resolved by now, like Second from the start, so two open ones remain. With the
		// assignment gone as well, the next filter finds just Dev among the agent's own.
		QCOMPARE(threads("name"), QStringList({"Cleo Park", "Dev Rao"}));
		filter({}, {}, "", true, false);
		QCOMPARE(threads("name"), QStringList({"Dev Rao"}));

		// The site, then push, then email. The state afterwards lists the one site whose
		// preferences were set.
		mLiveChat->preferences(SiteB, false, true);
		QTRY_COMPARE_WITH_TIMEOUT(state("preferences").toList(),
		                          QVariantList({QVariantMap{{"siteId", SiteB}, {"push", false}, {"email", true}}}),
		                          waitLimit(5000));

		// Away: the agent's own entry among the site's agents says so.
		filter({}, SiteB, "", false, false);
		// The ids are compared as text, so a number and its written form count as the same. While
		// there is no such agent the result is an empty value, and the waits below simply try
		// again.
		const auto ownStatus = [this] {
			for (const QVariant &agent : state("availability").toMap().value("agents").toList())
				if (agent.toMap().value("id").toString() == mAccount->userId.toVariant().toString())
					return agent.toMap().value("status");
			return QVariant();
		};
		// Seen as online first, so that the "away" below comes from setAway() and was not there
		// before.
		QTRY_COMPARE_WITH_TIMEOUT(ownStatus().toString(), "online", waitLimit(5000));
		mLiveChat->setAway(true);
		QTRY_COMPARE_WITH_TIMEOUT(state("presence").toString(), "away", waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(ownStatus().toString(), "away", waitLimit(5000));

		// Deleted for this agent: listed nowhere.
		filter({}, {}, "", false, false);
		mLiveChat->conversationAction({Fourth}, "delete");
		// The deletion runs in the batch object, with its own busy and error state; the error is
		// read once busy has ended.
		QTRY_VERIFY_WITH_TIMEOUT(!mLiveChat->getConversationBatch()->property("state").toMap().value("busy").toBool(),
		                         waitLimit(5000));
		QCOMPARE(mLiveChat->getConversationBatch()->property("state").toMap().value("error").toString(), QString());
		poll();
		QVERIFY(!threads().contains(Fourth));
		// Asked for directly, the conversation is gone for this agent too, not merely left out of
		// the list.
		QCOMPARE(call("GET", "messages", {}, "id=" + Fourth).first, 404);
	}

	// A reply's file is kept and served in the history; a retry is the same reply only with the
	// same file.
	void repliesKeepTheirFiles() {
		fourConversations();
		signIn();
		// Third has no messages of its own, so the reply below is the whole history.
		open(Third);
		const QByteArray red = plainPng({8, 8}, Qt::red);
		mLiveChat->chooseFile(QUrl::fromLocalFile(file("red.png", red)));
		// The type appears once the chosen file has been taken up; the reply is sent only after
		// that, so that it goes with its file.
		QTRY_COMPARE_WITH_TIMEOUT(state("fileMime").toString(), "image/png", waitLimit(5000));
		mLiveChat->draft("Here it is");
		mLiveChat->send();
		QTRY_COMPARE_WITH_TIMEOUT(messages(), QStringList({"Here it is"}), waitLimit(5000));
		const QVariantMap sent = state("messages").toList().last().toMap();
		QCOMPARE(sent.value("direction").toString(), "outgoing");
		const QVariantList attachments = sent.value("attachments").toList();
		QCOMPARE(attachments.size(), 1);
		QCOMPARE(attachments.first().toMap().value("name").toString(), "red.png");
		QCOMPARE(attachments.first().toMap().value("mime").toString(), "image/png");
		mLiveChat->attachment(sent.value("id").toString(), 0, "thumbnail");
		QTRY_COMPARE_WITH_TIMEOUT(state("media").toMap().size(), 1, waitLimit(5000));
		// The media entry is a local file, and its content has to equal the chosen picture byte
		// for byte.
		QFile cached(state("media").toMap().first().toUrl().toLocalFile());
		QVERIFY(cached.open(QIODevice::ReadOnly));
		QCOMPARE(cached.readAll(), red);
		// Reopened later, the reply and its file are in the history; the list shows its text.
		mLiveChat->closeThread();
		open(Third);
		QCOMPARE(messages(), QStringList({"Here it is"}));
		QCOMPARE(state("messages").toList().last().toMap().value("attachments").toList().size(), 1);
		poll();
		// Replying has made Third the most recent conversation, ahead of Ann's, and the reply's
		// text is now its summary.
		QCOMPARE(state("threads").toList().first().toMap().value("summary").toString(), "Here it is");

		// A request id again: the same reply with the same file, a conflict with another.
		const auto reply = [this](const QByteArray &bytes) {
			return call("POST", "send",
			            {{"id", First},
			             {"text", "Photo"},
			             {"requestId", "0a0a0a0a-0000-4000-8000-000000000002"},
			             {"file", QJsonObject{{"name", "p.png"},
			                                  {"mime", "image/png"},
			                                  {"base64", QString::fromLatin1(bytes.toBase64())}}}});
		};
		QCOMPARE(reply(red), qMakePair(200, QString("ok")));
		QCOMPARE(reply(red), qMakePair(200, QString("ok")));
		QCOMPARE(reply(plainPng({8, 8}, Qt::blue)), qMakePair(409, QString("request_conflict")));
		// The visitor's two messages and one reply: neither the repeated request nor the refused
		// one added another.
		QCOMPARE(mLive->messages.value(First).size(), 3);
		// A file the website does not take, or not what it says it is.
		const auto attach = [this](const QString &mime, const QByteArray &bytes) {
			return call(
			    "POST", "send",
			    {{"id", First},
			     {"requestId", QUuid::createUuid().toString(QUuid::WithoutBraces)},
			     {"file",
			      QJsonObject{{"name", "f"}, {"mime", mime}, {"base64", QString::fromLatin1(bytes.toBase64())}}}});
		};
		// A PNG called a JPEG, a type the site does not list either. The next one has a listed
		// type, but its bytes are no picture. The last has a listed type and bytes that fit it,
		// and is accepted.
		QCOMPARE(attach("image/jpeg", red).first, 422);
		QCOMPARE(attach("image/png", "not a picture").first, 422);
		QCOMPARE(attach("application/pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n").first, 200);
	}
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the class.
ORVELLE_TEST(Tovik7LiveChatRoadTest)
#include "Tovik7LiveChatRoadTest.moc"
