/*
 * Runs bulk read marks and deletions through the service's conversationAction and checks them in
 * the batch's state, in the requests the fakes recorded and in what QSettings holds afterwards. A
 * typical test sets the fakes' answers, connects, takes request counts as a baseline, calls run()
 * and compares. Deletions are HTTP posts seen by mServer, while history pages and read marks are
 * calls seen by mChat. QSettings outlives a single test, so init() clears the chat keys before the
 * fixture starts.
 */
#include "ChatServiceFixture.h"
#include "TestRegistry.h"

#include "service/OrvelleConversationBatch.h"

#include "WaitLimit.h"
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
// Text that does not parse, or whose root is no array, gives an empty array without an error, so a
// typo in a literal shows up as an empty list.
QJsonArray array(const char *text) {
	return QJsonDocument::fromJson(text).array();
}
// Compared in full with the state's error, so new wording in the service needs the same change
// here.
const QString Unconfirmed = "Deletion was not confirmed. Retry checks the saved request.";

// n unread messages of someone else, "m0" … "m<n-1>".
QJsonArray unreadMessages(int n) {
	// The entries have a numeric from and no dir, which is the shape of team history; the SMS rows
	// of readCounts_data tell direction by dir instead.
	QJsonArray list;
	for (int i = 0; i < n; ++i)
		list << QJsonObject{{"id", "m" + QString::number(i)}, {"from", 3}, {"unread", true}, {"time", i}};
	return list;
}
} // namespace

// Bulk read marks and deletions of rooms and SMS parties, against the fake chat server.
class Tovik7ServiceConversationActionsTest : public QObject, ChatServiceFixture {
	Q_OBJECT

	OrvelleConversationBatch *batch() const {
		// qobject_cast gives null when the property holds no such object, so the tests depend on
		// the service exposing its batch under exactly this name.
		return qobject_cast<OrvelleConversationBatch *>(read("conversationBatch").value<QObject *>());
	}
	QVariantMap state() const {
		return batch()->state();
	}
	// Runs the action and waits for the end of its run.
	void run(const QVariantList &ids, const QString &action, bool sms) {
		// The spy has to exist before the action, or a run that ends inside the call would go
		// unseen.
		QSignalSpy finished(batch(), &OrvelleConversationBatch::finished);
		mService->conversationAction(ids, action, sms);
		// On a timeout the macro returns from this helper only; the calling test goes on to its
		// own comparisons with the failure already recorded.
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(5000));
		// The end of the run may leave calls unanswered. Waiting until none is pending lets
		// readCounts compare its request counts straight after run().
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
	}
	// The deletion requests sent (check requests aside), as their bodies.
	QList<QJsonObject> deletions(const QString &channel) const {
		// A body whose hide is false, missing or not a boolean reads as false and is left out, so
		// a failed deletion followed by a check still counts as one.
		QList<QJsonObject> bodies;
		for (const FakeRequest &request : mServer->requests("POST", "/api/conversation-visibility/" + channel))
			if (request.json().value("hide").toBool()) bodies << request.json();
		return bodies;
	}
	// Deletions answered as acknowledged, with hidden as the hidden conversations; checks refused,
	// so that they change nothing.
	void acknowledgeWith(const QJsonArray &hidden) {
		// Request id and conversation ids are echoed from the request, so the reply fits whatever
		// was asked; only the hidden list is the test's own.
		mServer->on("POST", "/api/conversation-visibility/*", [hidden](const FakeRequest &request) {
			const QJsonObject body = request.json();
			if (!body.value("hide").toBool()) return FakeReply::json(500, QJsonObject{});
			// The last path segment names the channel: "/api/conversation-visibility/team" gives
			// "team".
			const QString channel = request.path.section('/', -1);
			return FakeReply::envelope(QJsonObject{{"scope", "user"},
			                                       {"channel", channel},
			                                       {"state", "succeeded"},
			                                       {"requestId", body.value("requestId")},
			                                       {"conversationIds", body.value("conversationIds")},
			                                       {"clearedConversationIds", body.value("conversationIds")},
			                                       {"hiddenConversationIds", hidden}});
		});
	}
	// Pages of list by the offset param; marks confirmed as asked unless confirm says otherwise.
	void serveHistory(bool sms, const QJsonArray &list,
	                  std::function<QJsonArray(const QJsonArray &asked)> confirm = nullptr) {
		// The list is captured by value because the handler runs long after serveHistory() has
		// returned.
		mChat->on(sms ? "getSmsMessagesV2" : "getChatMessagesV2", [list](const QJsonObject &request) {
			const int offset = request.value("params").toArray().at(1).toInt();
			QJsonArray page;
			// Pages hold at most 100 messages. With 250 in the list, offset 200 gives the 50 from
			// m200 to m249, and an offset of 250 or more gives an empty page.
			for (int i = offset; i < qMin(int(list.size()), offset + 100); ++i)
				page << list.at(i);
			return QJsonObject{{"result", QJsonObject{{"list", page}}}};
		});
		// An SMS target arrives as text and a room as a number, but the reply names both as text:
		// room 7 is answered with target "7".
		mChat->on(sms ? "markSmsMessagesReadV2" : "markChatMessagesReadV2", [sms, confirm](const QJsonObject &request) {
			const QJsonArray params = request.value("params").toArray();
			const QJsonArray asked = params.at(1).toArray();
			const QString target = sms ? params.at(0).toString() : QString::number(params.at(0).toInteger());
			return QJsonObject{{"result", QJsonObject{{"channel", sms ? "sms" : "team"},
			                                          {"target", target},
			                                          {"readIds", confirm ? confirm(asked) : asked}}}};
		});
	}
	// One entry per mark call, in the order sent, so the result shows both how the ids were split
	// and how many calls it took.
	QList<int> markSizes(bool sms) const {
		QList<int> sizes;
		for (const QJsonObject &call : mChat->calls(sms ? "markSmsMessagesReadV2" : "markChatMessagesReadV2"))
			sizes << int(call.value("params").toArray().at(1).toArray().size());
		return sizes;
	}
	// Counts every team page asked since the fixture started, including the one that opening a
	// room loads; readAcrossPages skips that one.
	QList<int> pageOffsets() const {
		QList<int> offsets;
		for (const QJsonObject &call : mChat->calls("getChatMessagesV2"))
			offsets << call.value("params").toArray().at(1).toInt();
		return offsets;
	}

private slots:
	// QtTest calls this before each test and each data row, so rows do not see one another's
	// settings either.
	void init() {
		// Removing a key also removes everything below it, which clears saved ids and hidden
		// conversations whatever their room or number. It comes before startFixture() so that the
		// service starts without them.
		QSettings().remove("orvelle/conversation-command");
		QSettings().remove("tovik7/chat");
		startFixture();
	}
	void cleanup() {
		stopFixture();
	}

	// The names the messaging page calls: a missing one would be skipped there without a word
	// (its calls are guarded and its connections ignore unknown signals).
	void pageContract() {
		const QMetaObject *service = mService->metaObject();
		// indexOfMethod() matches the normalised signature, without spaces or argument names, and
		// gives -1 when there is none. Changing an argument type therefore fails here just as a
		// rename does.
		for (const char *method :
		     {"conversationAction(QVariantList,QString,bool)", "hideMessages(QVariantList)", "deleteConversation()",
		      "conversationDeletePending()", "conversationDeleted()", "messagesHidden()"})
			QVERIFY2(service->indexOfMethod(method) >= 0, method);
		// A missing property has index -1 and yields an invalid QMetaProperty without a notify
		// signal, so this one check covers both the name and the signal.
		QVERIFY(service->property(service->indexOfProperty("messageActionBusy")).hasNotifySignal());
		const QMetaObject *runner = batch()->metaObject();
		QVERIFY(runner->property(runner->indexOfProperty("state")).hasNotifySignal());
		QVERIFY(runner->indexOfSignal("finished(QString,QVariantList,QVariantList)") >= 0);
	}

	// An SMS number written by hand is keyed, sent and hidden by its normalised form; the batch
	// keeps the text it was given.
	void deleteSmsParties() {
		connectChat();
		QSignalSpy deleted(mService.get(), &Tovik7Service::conversationDeleted);
		// Taken after connecting, so that the directory load of the connection itself is not
		// counted as the reload expected below.
		const int teammates = calls("getAllUsers");
		run({"(555) 123-4567"}, "delete", true);
		const QList<QJsonObject> sent = deletions("sms");
		QCOMPARE(sent.size(), 1);
		// The punctuation goes and the ten digits get a leading 1: "(555) 123-4567" is sent as
		// "15551234567".
		QCOMPARE(sent.first().value("conversationIds").toArray(), QJsonArray{"15551234567"});
		QCOMPARE(state().value("succeeded").toList(), QVariantList{"(555) 123-4567"});
		QCOMPARE(state().value("error").toString(), QString());
		QCOMPARE(deleted.size(), 1);
		QTRY_COMPARE_WITH_TIMEOUT(calls("getAllUsers"), teammates + 1, waitLimit(5000)); // the whole directory again
		// Hidden conversations are keyed as channel, colon and normalised id. The same key is
		// expected in memory and, just below, in the stored list.
		QVERIFY(Tovik7ServiceTestAccess::hiddenConversations(*mService).contains("sms:15551234567"));
		QVERIFY(QSettings()
		            .value(mService->chatSettingsKey() + "hiddenConversations")
		            .toStringList()
		            .contains("sms:15551234567"));
		// An acknowledged deletion has nothing left to retry, so its saved request id must be
		// gone.
		QVERIFY(!QSettings().contains(mService->conversationDeleteKey("15551234567", true)));
		QVERIFY(!read("messageActionBusy").toBool());
	}

	// An unconfirmed deletion keeps its saved id: the retry sends it again; an id saved under the
	// older per-user key is the one sent, and both keys go once it is acknowledged.
	void retryReusesTheSavedRequest() {
		connectChat();
		const QString older = mService->chatSettingsKey() + "conversationDeletes/team:7";
		QSettings().setValue(older, "0b3c8e53-4f7a-4a8e-9d44-1c2b3a4d5e6f");
		// Only the first deletion is refused; the second run below meets the server's usual
		// answer.
		mServer->once("POST", "/api/conversation-visibility/team", FakeReply::json(500, QJsonObject{}));
		QSignalSpy deleted(mService.get(), &Tovik7Service::conversationDeleted);
		run({"7", "8"}, "delete", false);
		QCOMPARE(state().value("error").toString(), Unconfirmed);
		// The run stops at the first failure, and the failed conversation stays in remaining
		// together with those not yet tried.
		QCOMPARE(state().value("remaining").toList(), QVariantList({"7", "8"}));
		QCOMPARE(deleted.size(), 0);
		QCOMPARE(deletions("team").size(), 1); // "8" never started
		const QString key = mService->conversationDeleteKey("7", false);
		QCOMPARE(QSettings().value(key).toString(), "0b3c8e53-4f7a-4a8e-9d44-1c2b3a4d5e6f");

		run({"7"}, "delete", false);
		const QList<QJsonObject> sent = deletions("team");
		// One deletion from each run: "8" was not sent in the first and is not selected in the
		// second.
		QCOMPARE(sent.size(), 2);
		// The same id on both requests lets the retry stand for the first deletion instead of a
		// new one; the next line shows that it is the id saved under the older key.
		QCOMPARE(sent.at(1).value("requestId"), sent.at(0).value("requestId"));
		QCOMPARE(sent.at(1).value("requestId").toString(), "0b3c8e53-4f7a-4a8e-9d44-1c2b3a4d5e6f");
		QCOMPARE(deleted.size(), 1);
		QVERIFY(!QSettings().contains(key));
		QVERIFY(!QSettings().contains(older));
	}

	// A saved id under the new key wins over the older one.
	void olderKeyCarriesOverOnlyWhileTheNewOneIsAbsent() {
		connectChat();
		const QString older = mService->chatSettingsKey() + "conversationDeletes/sms:15550100100";
		QSettings().setValue(older, "older");
		// Asking for the key is what carries the older id over: the value is already stored under
		// the new key when the call returns.
		const QString key = mService->conversationDeleteKey("15550100100", true);
		QCOMPARE(QSettings().value(key).toString(), "older");
		QVERIFY(QSettings().contains(older)); // left for the acknowledged deletion to remove
		QSettings().setValue(key, "newer");
		// The two keys now hold different values, so a second carry-over would show as "changed"
		// replacing "newer".
		QSettings().setValue(older, "changed");
		QCOMPARE(mService->conversationDeleteKey("15550100100", true), key);
		QCOMPARE(QSettings().value(key).toString(), "newer");
	}

	// A deletion can be acknowledged without its conversation being listed as hidden. The run then
	// completes and drops the saved id, but room 5 does not join the hidden set, and room 7,
	// hidden beforehand, stays in it.
	void acknowledgedWithoutHiding() {
		mChat->hiddenConversations["team"] = {"7"};
		mChat->onResult("getAllRooms", array(R"([{"id":7},{"id":5}])"));
		connectChat();
		// The hidden set is loaded after connecting. Waiting for it here keeps the final
		// comparison from depending on when that load arrives.
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::hiddenConversations(*mService).contains("team:7"),
		                         waitLimit(5000));
		acknowledgeWith({});
		const int rooms = calls("getAllRooms");
		run({"5"}, "delete", false);
		QCOMPARE(state().value("completed").toLongLong(), 1);
		QVERIFY(!QSettings().contains(mService->conversationDeleteKey("5", false)));
		QTRY_COMPARE_WITH_TIMEOUT(calls("getAllRooms"), rooms + 1, waitLimit(5000));
		QCOMPARE(Tovik7ServiceTestAccess::hiddenConversations(*mService), QSet<QString>{"team:7"});
	}

	// Deleting the conversation on screen also closes it: target, title and messages are emptied
	// besides the room being hidden.
	void deletingTheOpenConversation() {
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", array(R"([{"id":"a","from":3}])")}});
		connectChat();
		mService->setConversationVisible(true);
		mService->openRoom("7", "Ops");
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		// Confirms there is a message to lose, without which the empty list checked after the
		// deletion would prove nothing.
		QCOMPARE(read("messages").toList().size(), 1);
		run({"7"}, "delete", false);
		QCOMPARE(read("activeTarget").toString(), QString());
		QCOMPARE(read("activeTitle").toString(), QString());
		QCOMPARE(read("messages").toList(), QVariantList());
		QVERIFY(Tovik7ServiceTestAccess::hiddenConversations(*mService).contains("team:7"));
	}

	// A deletion is sent only once its request id is stored, since a retry needs that id. When the
	// settings cannot be written, the run ends with an error and no request leaves.
	void unsavableRequest() {
		connectChat();
		const QString folder = QFileInfo(QSettings().fileName()).absolutePath();
		// The settings folder is moved aside and a plain file takes its name, so no settings file
		// can be created at that path.
		QVERIFY(QDir().rename(folder, folder + ".aside"));
		QFile blocker(folder);
		QVERIFY(blocker.open(QIODevice::WriteOnly));
		blocker.close();
		QSignalSpy finished(batch(), &OrvelleConversationBatch::finished);
		// Called directly instead of through run(), because the folder has to be back before the
		// test waits. The attempt to save therefore falls within this call.
		mService->conversationAction({"7"}, "delete", false);
		// The blocking file goes first, as the folder cannot get its name back while that is
		// taken.
		QVERIFY(QFile::remove(folder));
		QVERIFY(QDir().rename(folder + ".aside", folder));
		QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(5000));
		QCOMPARE(state().value("error").toString(), "Could not save the deletion request.");
		QVERIFY(deletions("team").isEmpty());
		// A run that fails before sending anything must still release the busy flag.
		QVERIFY(!read("messageActionBusy").toBool());
	}

	void refusedWhileDisconnected_data() {
		QTest::addColumn<QString>("action");
		QTest::newRow("read") << "read";
		QTest::newRow("delete") << "delete";
	}
	void refusedWhileDisconnected() {
		QFETCH(QString, action);
		// Signed in but without connectChat(), so the account is known while the chat connection
		// is absent.
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		QSignalSpy changed(batch(), &OrvelleConversationBatch::changed);
		mService->conversationAction({"7"}, action, false);
		// Nothing is expected to happen, so there is no signal to wait for; the short pause gives
		// a wrongly started run time to show.
		QTest::qWait(20);
		QCOMPARE(changed.size(), 0);
		QVERIFY(mChat->calls().isEmpty());
		QVERIFY(mServer->requests("*", "/api/*").isEmpty());
	}

	// Which unread messages a read mark counts: someone else's (team) or inbound (SMS), "unread"
	// the boolean true only.
	void readCounts_data() {
		QTest::addColumn<bool>("sms");
		QTest::addColumn<QByteArray>("list");
		QTest::addColumn<QStringList>("marked");
		// The only message is the user's own, so the expected list is empty and no mark may be
		// sent at all.
		QTest::newRow("own messages only")
		    << false << QByteArray(R"([{"id":"a","from":"u-42","unread":true}])") << QStringList();
		QTest::newRow("outgoing SMS") << true
		                              << QByteArray(R"([{"id":"a","dir":"o","unread":true},)"
		                                            R"({"id":"b","dir":"i","unread":true}])")
		                              << QStringList{"b"};
		// Only "c" counts: the text "true" and the number 1 are not the boolean, and "d" is
		// already read.
		QTest::newRow("unread as text or number")
		    << false
		    << QByteArray(R"([{"id":"a","from":3,"unread":"true"},{"id":"b","from":3,"unread":1},)"
		                  R"({"id":"c","from":3,"unread":true},{"id":"d","from":3,"unread":false}])")
		    << QStringList{"c"};
	}
	void readCounts() {
		QFETCH(bool, sms);
		QFETCH(QByteArray, list);
		QFETCH(QStringList, marked);
		serveHistory(sms, QJsonDocument::fromJson(list).array());
		connectChat();
		const int rooms = calls("getAllRooms");
		const int teammates = calls("getAllUsers");
		run({sms ? "5551234567" : "7"}, "read", sms);
		// A conversation with nothing to mark still counts as completed.
		QCOMPARE(state().value("completed").toLongLong(), 1);
		const QList<QJsonObject> marks = mChat->calls(sms ? "markSmsMessagesReadV2" : "markChatMessagesReadV2");
		// No ids means no call, not a call with an empty list.
		QCOMPARE(marks.size(), marked.isEmpty() ? 0 : 1);
		if (!marked.isEmpty()) {
			const QJsonArray params = marks.first().value("params").toArray();
			// The ten-digit number is sent in its normalised form, and the room id as a JSON
			// number although it was selected as text.
			QCOMPARE(params.at(0), sms ? QJsonValue("15551234567") : QJsonValue(7));
			QCOMPARE(params.at(1).toArray(), QJsonArray::fromStringList(marked));
		}
		QCOMPARE(calls("getAllRooms"), rooms + 1); // rooms and parties again, not the team
		QCOMPARE(calls("getAllUsers"), teammates);
	}

	// 250 unread: three pages, then marks of 100, 100 and 50, one after the other; the open
	// conversation's messages show as read.
	void readAcrossPages() {
		serveHistory(false, unreadMessages(250));
		connectChat();
		mService->setConversationVisible(true);
		mService->openRoom("7", "Ops");
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		// Replaces the mark answer set by serveHistory(). An overlapping mark gets an error reply,
		// which would surface in the state's error checked below.
		mChat->on("markChatMessagesReadV2", [this](const QJsonObject &request) {
			const QJsonArray params = request.value("params").toArray();
			// The next chunk is asked only once this one is answered.
			if (Tovik7ServiceTestAccess::pending(*mService) != 1) return QJsonObject{{"error", "overlap"}};
			return QJsonObject{
			    {"result", QJsonObject{{"channel", "team"}, {"target", "7"}, {"readIds", params.at(1)}}}};
		});
		run({"7"}, "read", false);
		QCOMPARE(state().value("error").toString(), QString());
		// The offsets recorded are 0, 0, 100 and 200, the first being the page loaded by opening
		// the room. The page at 200 holds only 50 messages, so it is known to be the last and 300
		// is not asked.
		QCOMPARE(pageOffsets().mid(1), QList<int>({0, 100, 200}));
		QCOMPARE(markSizes(false), QList<int>({100, 100, 50}));
		for (const QVariant &message : read("messages").toList()) {
			QCOMPARE(message.toMap().value("unread").toBool(), false);
			QCOMPARE(message.toMap().value("status").toInt(), 3);
		}
	}

	// A full page cannot tell whether more follows, so offset 100 is asked too and its empty page
	// ends the reading. The 100 ids then go in a single mark.
	void readOfExactlyOnePage() {
		serveHistory(false, unreadMessages(100));
		connectChat();
		run({"7"}, "read", false);
		QCOMPARE(pageOffsets(), QList<int>({0, 100}));
		QCOMPARE(markSizes(false), QList<int>{100});
		QCOMPARE(state().value("completed").toLongLong(), 1);
	}

	// A hundred full pages are as deep as a read mark looks: nothing is marked then.
	void readTooDeep() {
		// Ignores the offset and returns a full page each time, so the history never seems to end
		// and only the limit on pages stops the reading.
		mChat->on("getChatMessagesV2", [](const QJsonObject &) {
			QJsonArray page = unreadMessages(100);
			return QJsonObject{{"result", QJsonObject{{"list", page}}}};
		});
		connectChat();
		run({"7"}, "read", false);
		QCOMPARE(pageOffsets().size(), 100);
		// The hundredth page starts at 99 × 100 = 9900.
		QCOMPARE(pageOffsets().last(), 9900);
		// Marks wait until the whole history has been read, so giving up here leaves no part of
		// the conversation marked.
		QCOMPARE(markSizes(false), QList<int>());
		QCOMPARE(state().value("error").toString(), "This conversation has more history than could be checked at "
		                                            "once. Open it to review older unread messages.");
	}

	// One missing id is enough to fail the conversation. Of 150 messages the first 100 are
	// confirmed in full, while the chunk of 50 comes back with 49 ids.
	void readNotFullyConfirmed() {
		serveHistory(false, unreadMessages(150), [](const QJsonArray &asked) {
			QJsonArray confirmed = asked;
			if (asked.size() < 100) confirmed.removeFirst();
			return confirmed;
		});
		connectChat();
		const int rooms = calls("getAllRooms");
		run({"7"}, "read", false);
		QCOMPARE(markSizes(false), QList<int>({100, 50}));
		QCOMPARE(state().value("error").toString(),
		         "Mark as read was not fully confirmed. Retry the remaining conversation.");
		QCOMPARE(state().value("remaining").toList(), QVariantList{"7"});
		// The first chunk was marked even though the run failed, so the rooms are loaded again all
		// the same.
		QCOMPARE(calls("getAllRooms"), rooms + 1);
	}

	// A selected room whose id is no room number fails as a room that could not be read: nothing
	// is asked of or marked in any room (the requests would name room 0).
	void readNeedsARoomNumber_data() {
		QTest::addColumn<QString>("room");
		QTest::addColumn<bool>("marked");
		QTest::newRow("empty") << "" << false;
		QTest::newRow("letters") << "abc" << false;
		// The whole text has to be a number; taking the leading digits would address room 12.
		QTest::newRow("letters after the number") << "12x" << false;
		QTest::newRow("beyond 64 bits") << "99999999999999999999" << false;
		// This is 2^53 + 1, which fits 64 bits but not a double: it would round to
		// 9007199254740992 and name another room.
		QTest::newRow("beyond a JSON number") << "9007199254740993" << false;
		QTest::newRow("negative") << "-7" << false;
		QTest::newRow("zero") << "0" << false;
		QTest::newRow("room number") << "7" << true;
	}
	void readNeedsARoomNumber() {
		QFETCH(QString, room);
		QFETCH(bool, marked);
		serveHistory(false, unreadMessages(3));
		connectChat();
		const int pages = calls("getChatMessagesV2");
		// run() would time out here, since it waits for a finished signal that a refused selection
		// does not send.
		if (room.isEmpty()) {
			// The selection itself is refused: no run starts.
			mService->conversationAction({room}, "read", false);
			QVERIFY(!batch()->busy());
			QCOMPARE(Tovik7ServiceTestAccess::pending(*mService), 0);
			QCOMPARE(calls("getChatMessagesV2"), pages);
			return;
		}
		run({room}, "read", false);
		if (marked) {
			QCOMPARE(state().value("error").toString(), QString());
			QCOMPARE(markSizes(false), QList<int>{3});
			QCOMPARE(mChat->calls("markChatMessagesReadV2").first().value("params").toArray().first(), QJsonValue(7));
			return;
		}
		QCOMPARE(state().value("error").toString(),
		         QString::fromUtf8("Could not load the conversation’s unread messages."));
		QCOMPARE(state().value("remaining").toList(), QVariantList{room});
		// The run did start and fail, yet the page count is unchanged: the id is checked before a
		// request is made.
		QCOMPARE(calls("getChatMessagesV2"), pages);
		QCOMPARE(markSizes(false), QList<int>());
	}

	void readFailures_data() {
		QTest::addColumn<QJsonValue>("result"); // the page reply's result; null for an error reply
		QTest::addColumn<QString>("error");
		QTest::newRow("error reply") << QJsonValue(QJsonValue::Null)
		                             << QString::fromUtf8("Could not load the conversation’s unread messages.");
		QTest::newRow("no list") << QJsonValue(QJsonObject{{"items", QJsonArray{}}})
		                         << QString::fromUtf8("Could not load the conversation’s unread messages.");
		// An unread message without an id cannot be named in a mark, so it fails the conversation
		// instead of being skipped.
		QTest::newRow("unread without id") << QJsonValue(QJsonObject{{"list", array(R"([{"from":3,"unread":true}])")}})
		                                   << "Invalid unread message receipt.";
	}
	void readFailures() {
		QFETCH(QJsonValue, result);
		// The null row selects an error reply; the others are sent as results and must be rejected
		// by their content.
		if (result.isNull())
			mChat->onError("getChatMessagesV2");
		else
			mChat->onResult("getChatMessagesV2", result);
		connectChat();
		run({"7"}, "read", false);
		QTEST(state().value("error").toString(), "error");
		QCOMPARE(markSizes(false), QList<int>());
	}

	// A reset (the sign-out's) stops the chain: the page's late reply starts no mark and ends no run.
	void resetStopsTheReadChain() {
		serveHistory(false, unreadMessages(3));
		connectChat();
		// The page request is recorded but left unanswered, which lets the test send the reply
		// itself after the reset.
		mChat->silence("getChatMessagesV2");
		QSignalSpy finished(batch(), &OrvelleConversationBatch::finished);
		mService->conversationAction({"7"}, "read", false);
		// The request has to be out before the reset, or there would be no late reply to test.
		QTRY_COMPARE_WITH_TIMEOUT(calls("getChatMessagesV2"), 1, waitLimit(5000));
		batch()->reset();
		// Answers under the id of the recorded request, with three unread messages, so a chain
		// that was still alive would go on to mark them.
		mChat->reply(mChat->calls("getChatMessagesV2").first().value("id").toString(),
		             {{"result", QJsonObject{{"list", unreadMessages(3)}}}});
		// Nothing pending means the late reply has been taken in; the pause after it leaves time
		// for a mark that should not come.
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
		QTest::qWait(20);
		QCOMPARE(calls("markChatMessagesReadV2"), 0);
		QCOMPARE(finished.size(), 0);
	}
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
ORVELLE_TEST(Tovik7ServiceConversationActionsTest)
#include "Tovik7ServiceConversationActionsTest.moc"
