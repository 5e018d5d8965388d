/*
 * Checks how hidden messages and conversations are kept in step with the server, and how the
 * deletion of the open conversation is confirmed. Test data goes into the fake chat and the fake
 * HTTP routes, connectChat() and open() bring the service to a ready conversation, and results are
 * read from its properties, its hidden sets and QSettings. On the visibility routes the "hide"
 * member tells a deletion from a check. Several tests hold a reply, change the state meanwhile and
 * then release it, to see what a late reply may still change.
 */
#include "ChatServiceFixture.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
// Text that is not a JSON array gives an empty array, not an error, so a typing slip in a test
// shows up as missing data.
QJsonArray array(const char *text) {
	return QJsonDocument::fromJson(text).array();
}
// Ids run from "m0" to "m(n-1)" with rising times, so the list is already in order of time.
QJsonArray messages(int n) {
	QJsonArray list;
	for (int i = 0; i < n; ++i)
		list << QJsonObject{{"id", "m" + QString::number(i)}, {"from", 3}, {"time", 1000 + i}};
	return list;
}
// Ids are numbers from 1 up. Each room has one unread message, so the unread total equals the
// number of rooms counted.
QJsonArray rooms(int n) {
	QJsonArray list;
	for (int i = 1; i <= n; ++i)
		list << QJsonObject{{"id", i}, {"unreadCount", 1}};
	return list;
}
QStringList ids(const QVariantList &list) {
	QStringList result;
	for (const QVariant &element : list)
		result << element.toMap().value("id").toString();
	return result;
}
// For comparing lists whose order does not matter.
QSet<QString> set(const QStringList &list) {
	return QSet<QString>(list.cbegin(), list.cend());
}
const QString Refused = "Could not refresh your saved message history. Select Refresh to try again.";
const QString SingleUnconfirmed = "Conversation deletion was not confirmed. Retry checks the same saved request.";
} // namespace

// Hidden messages and conversations, and the deletion of the open conversation.
class Tovik7ServiceVisibilityTest : public QObject, ChatServiceFixture {
	Q_OBJECT

	void open(const QString &room) {
		// Returns when the history is ready and no chat call is pending, so calls counted
		// afterwards belong to the test's own steps. When a wait in here fails, the macro leaves
		// this helper alone: the test is marked as failed, but its caller goes on.
		mService->setConversationVisible(true);
		mService->openRoom(room, "Room " + room);
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
	}
	// A body without "hide" reads as false and so counts as a check.
	QList<QJsonObject> bodies(const QString &path, bool hide) const {
		QList<QJsonObject> result;
		for (const FakeRequest &request : mServer->requests("POST", path))
			if (request.json().value("hide").toBool() == hide) result << request.json();
		return result;
	}
	QList<int> sizes(const QList<QJsonObject> &sent, const char *key) const {
		QList<int> result;
		for (const QJsonObject &body : sent)
			result << int(body.value(key).toArray().size());
		return result;
	}
	// Entries are the channel and the id, such as "team:3" or "sms:15550100100"; the same form is
	// saved in the settings.
	const QSet<QString> &hidden() const {
		return Tovik7ServiceTestAccess::hiddenConversations(*mService);
	}
	QStringList savedHidden() const {
		return QSettings().value(mService->chatSettingsKey() + "hiddenConversations").toStringList();
	}
	// A reply of the visibility routes: the usual members, then changes.
	static FakeReply reply(const QJsonObject &changes) {
		// insert() replaces a member that is there already, so {"state": "queued"} overrides
		// "succeeded" while the other two stay valid.
		QJsonObject data{{"scope", "user"}, {"channel", "team"}, {"state", "succeeded"}};
		for (auto it = changes.begin(); it != changes.end(); ++it)
			data.insert(it.key(), it.value());
		return FakeReply::envelope(data);
	}

private slots:
	void init() {
		// QSettings outlives a test. What an earlier one saved, such as an unconfirmed deletion,
		// has to go before the fixture starts a service that could read it.
		QSettings().remove("orvelle/conversation-command");
		QSettings().remove("tovik7/chat");
		startFixture();
	}
	void cleanup() {
		stopFixture();
	}

	// 450 messages are checked 200, 200 and 50 at a time and then shown; a message hidden on the
	// server stays out, and one no longer hidden comes back.
	void historyCheckedInPages() {
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", messages(450)}});
		mChat->hiddenMessages["team"] = {"m5", "m300"};
		connectChat();
		// Hidden locally but not on the server: the check has to take m7 out of the set again, or
		// it would be missing from the list.
		Tovik7ServiceTestAccess::hiddenMessageKeys(*mService).insert(mService->messageKey("m7", "9", false));
		open("9");
		QCOMPARE(sizes(bodies("/api/visibility/team", false), "messageIds"), QList<int>({200, 200, 50}));
		const QStringList shown = ids(read("messages").toList());
		// 450 messages less the two the server hides, m5 and m300.
		QCOMPARE(shown.size(), 448);
		QVERIFY(!shown.contains("m5") && !shown.contains("m300") && shown.contains("m7"));
		QCOMPARE(Tovik7ServiceTestAccess::hiddenMessageKeys(*mService),
		         QSet<QString>({mService->messageKey("m5", "9", false), mService->messageKey("m300", "9", false)}));
	}

	void emptyHistoryNeedsNoCheck() {
		connectChat();
		open("9");
		QVERIFY(bodies("/api/visibility/team", false).isEmpty());
	}

	// Each row spoils one part of an otherwise valid reply. Messages m0 to m2 are asked about, so
	// "x" is an id the service never sent; in the last row the body is fine and the status alone
	// is wrong.
	void historyRefused_data() {
		QTest::addColumn<QJsonObject>("changes");
		QTest::addColumn<int>("status");
		QTest::newRow("id not asked") << QJsonObject{{"hiddenIds", QJsonArray{"m1", "x"}}} << 200;
		QTest::newRow("scope") << QJsonObject{{"scope", "workspace"}} << 200;
		QTest::newRow("channel") << QJsonObject{{"channel", "sms"}} << 200;
		QTest::newRow("state") << QJsonObject{{"state", "queued"}} << 200;
		QTest::newRow("status") << QJsonObject{} << 503;
	}
	void historyRefused() {
		QFETCH(QJsonObject, changes);
		QFETCH(int, status);
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", messages(3)}});
		mServer->on("POST", "/api/visibility/team", [changes, status](const FakeRequest &) {
			FakeReply answer = reply(changes);
			answer.status = status;
			return answer;
		});
		connectChat();
		// open() cannot be used here, as it waits for a history that must not become ready.
		mService->setConversationVisible(true);
		mService->openRoom("9", "Room");
		QTRY_COMPARE_WITH_TIMEOUT(read("error").toString(), Refused, waitLimit(5000));
		QVERIFY(!read("historyReady").toBool());
		// The messages had been loaded, but without a valid check none is shown: one of them might
		// be hidden.
		QVERIFY(read("messages").toList().isEmpty());
	}

	// A check overtaken by another conversation changes nothing when its reply comes.
	void historyCheckOfAnotherConversation() {
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", messages(3)}});
		connectChat();
		mServer->hold("POST", "/api/visibility/team");
		mService->setConversationVisible(true);
		mService->openRoom("9", "Room");
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		// The second conversation gets a list of its own, so "z" tells its messages from m0 to m2
		// of the first.
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", array(R"([{"id":"z","from":3}])")}});
		mService->openRoom("10", "Other");
		// The second check is answered while the first is still held: the hold must catch one
		// request and let later ones through.
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QCOMPARE(ids(read("messages").toList()), QStringList{"z"});
		mServer->release();
		// The right outcome is that nothing changes, so there is no condition to wait for. The
		// pause gives the released reply time to arrive.
		QTest::qWait(50);
		QCOMPARE(ids(read("messages").toList()), QStringList{"z"});
		QCOMPARE(read("activeTarget").toString(), "10");
	}

	void hideRefusals_data() {
		QTest::addColumn<QVariantList>("ids");
		QTest::newRow("none") << QVariantList();
		QVariantList many;
		// The same id 201 times: the limit applies to the list as given, before duplicates are
		// dropped, or this row would be a valid request for one message.
		for (int i = 0; i < 201; ++i)
			many << "m0";
		QTest::newRow("201") << many;
		// One unknown id refuses the whole list; m0 is not hidden on its own.
		QTest::newRow("not loaded") << QVariantList{"m0", "elsewhere"};
	}
	void hideRefusals() {
		QFETCH(QVariantList, ids);
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", messages(2)}});
		connectChat();
		open("9");
		mService->hideMessages(ids);
		// Checked straight after the call: a refusal never enters the busy state, and the short
		// wait below then shows that no request follows.
		QVERIFY(!read("messageActionBusy").toBool());
		QTest::qWait(20);
		QVERIFY(bodies("/api/visibility/team", true).isEmpty());
	}

	// Confirmed only when the server hid exactly the ids asked, in any order.
	void hide_data() {
		QTest::addColumn<QJsonArray>("hiddenIds");
		QTest::addColumn<bool>("confirmed");
		QTest::newRow("same ids") << QJsonArray{"m2", "m0"} << true;
		QTest::newRow("one missing") << QJsonArray{"m0"} << false;
	}
	void hide() {
		QFETCH(QJsonArray, hiddenIds);
		QFETCH(bool, confirmed);
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", messages(3)}});
		connectChat();
		open("9");
		// Set after open(), whose check has been answered by then. Later checks report nothing
		// hidden, so the row's ids reach the service as the answer to the hide request alone.
		mServer->on("POST", "/api/visibility/team", [hiddenIds](const FakeRequest &request) {
			return reply({{"hiddenIds", request.json().value("hide").toBool() ? hiddenIds : QJsonArray{}}});
		});
		QSignalSpy hiddenSignal(mService.get(), &Tovik7Service::messagesHidden);
		const int loads = calls("getChatMessagesV2");
		mChat->silence("getChatMessagesV2"); // the reload stays unanswered: what shows is the local list
		mService->hideMessages({"m0", "m2", "m0"});
		QVERIFY(read("messageActionBusy").toBool());
		QTRY_VERIFY_WITH_TIMEOUT(!read("messageActionBusy").toBool(), waitLimit(5000));
		// The repeated m0 is sent once, in the order of first appearance.
		QCOMPARE(bodies("/api/visibility/team", true).first().value("messageIds").toArray(), QJsonArray({"m0", "m2"}));
		QCOMPARE(hiddenSignal.size(), confirmed ? 1 : 0);
		QCOMPARE(read("error").toString(),
		         confirmed ? QString()
		                   : "Message deletion was not confirmed. Refresh your history before trying again.");
		QTRY_COMPARE_WITH_TIMEOUT(calls("getChatMessagesV2"), loads + 1,
		                          waitLimit(5000)); // the history again, in both cases
		QCOMPARE(ids(read("messages").toList()), confirmed ? QStringList{"m1"} : QStringList({"m0", "m1", "m2"}));
	}

	// The hide request for room 9 is held while room 10 is opened. Its confirmation ends the busy
	// state, but sends no signal, loads no history and leaves the list of room 10 as it is.
	void hideConfirmedAfterLeaving() {
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", messages(2)}});
		connectChat();
		open("9");
		mServer->hold("POST", "/api/visibility/team");
		QSignalSpy hiddenSignal(mService.get(), &Tovik7Service::messagesHidden);
		mService->hideMessages({"m0"});
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", array(R"([{"id":"n0"},{"id":"n1"}])")}});
		open("10");
		// Counted after room 10 has loaded, so a reload caused by the late reply would show as one
		// more.
		const int loads = calls("getChatMessagesV2");
		mServer->release();
		QTRY_VERIFY_WITH_TIMEOUT(!read("messageActionBusy").toBool(), waitLimit(5000));
		QTest::qWait(20);
		QCOMPARE(hiddenSignal.size(), 0);
		QCOMPARE(calls("getChatMessagesV2"), loads);
		QCOMPARE(ids(read("messages").toList()), QStringList({"n0", "n1"}));
	}

	// 450 rooms are checked 200, 200 and 50 at a time; what the server hides leaves the list and
	// the saved set, a room no longer hidden comes back.
	void conversationsCheckedInPages() {
		mChat->onResult("getAllRooms", rooms(450));
		// The ten digits come back with a leading 1: "5550100100" is asked about, hidden and saved
		// as "15550100100".
		mChat->onResult("getUserSmsPartiesV2", array(R"([{"phone":"5550100100"}])"));
		mChat->hiddenConversations["team"] = {"3", "420"};
		mChat->hiddenConversations["sms"] = {"15550100100"};
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("currentUserId", "u-42");
		// Stored before connecting, so the service starts with room 7 hidden. The server does not
		// list it, so the check has to bring it back.
		QSettings().setValue(mService->chatSettingsKey() + "hiddenConversations", QStringList{"team:7"});
		connectChat();
		QTRY_COMPARE_WITH_TIMEOUT(hidden(), QSet<QString>({"team:3", "team:420", "sms:15550100100"}), waitLimit(5000));
		QCOMPARE(sizes(bodies("/api/conversation-visibility/team", false), "conversationIds"),
		         QList<int>({200, 200, 50}));
		QCOMPARE(bodies("/api/conversation-visibility/sms", false).first().value("conversationIds").toArray(),
		         QJsonArray{"15550100100"});
		QCOMPARE(set(savedHidden()), hidden());
		// 450 rooms less 3 and 420. Room 7 is among the 448, each with one unread message.
		QCOMPARE(read("rooms").toList().size(), 448);
		QCOMPARE(read("teamUnread").toInt(), 448); // counted again with every change of the hidden set
		QCOMPARE(read("smsParties").toList().size(), 0);
	}

	void noRoomsNoCheck() {
		connectChat();
		QVERIFY(mServer->requests("POST", "/api/conversation-visibility/*").isEmpty());
	}

	// The rules a reply must keep: it names every id asked about, its cleared ids are among those,
	// and its hidden ids are among the cleared ones. Each row breaks a rule or the state.
	void conversationCheckRefused_data() {
		QTest::addColumn<QJsonObject>("changes");
		QTest::newRow("one id missing") << QJsonObject{{"conversationIds", QJsonArray{"1"}}};
		QTest::newRow("hidden, not cleared") << QJsonObject{{"clearedConversationIds", QJsonArray{}}};
		QTest::newRow("cleared, not asked") << QJsonObject{{"clearedConversationIds", QJsonArray{"2", "9"}}};
		QTest::newRow("state") << QJsonObject{{"state", "running"}};
	}
	void conversationCheckRefused() {
		QFETCH(QJsonObject, changes);
		mChat->onResult("getAllRooms", rooms(2));
		mServer->on("POST", "/api/conversation-visibility/team", [changes](const FakeRequest &) {
			// Valid as it stands: rooms 1 and 2 were asked about, and 2 is both cleared and
			// hidden.
			QJsonObject all{{"conversationIds", QJsonArray{"1", "2"}},
			                {"clearedConversationIds", QJsonArray{"2"}},
			                {"hiddenConversationIds", QJsonArray{"2"}}};
			for (auto it = changes.begin(); it != changes.end(); ++it)
				all.insert(it.key(), it.value());
			return reply(all);
		});
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("currentUserId", "u-42");
		QSettings().setValue(mService->chatSettingsKey() + "hiddenConversations", QStringList{"team:1"});
		connectChat();
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("POST", "/api/conversation-visibility/team"), 1, waitLimit(5000));
		QTest::qWait(50);
		// Accepting the reply would have put "team:2" in place of "team:1", so the unchanged set
		// shows that it was dropped whole, in memory and in the settings.
		QCOMPARE(hidden(), QSet<QString>{"team:1"});
		QCOMPARE(savedHidden(), QStringList{"team:1"});
	}

	// A deletion moves the check generation on: a check still under way changes nothing.
	void deletionStopsARunningCheck() {
		mChat->onResult("getAllRooms", rooms(2));
		mChat->hiddenConversations["team"] = {"1"};
		mServer->hold("POST", "/api/conversation-visibility/team");
		connectChat();
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		// Room 2 is opened and deleted while the held check is about to report room 1 as hidden.
		open("2");
		// The deletion is refused, so it adds nothing to the hidden set and an entry found at the
		// end could come from the check alone.
		mServer->on("POST", "/api/conversation-visibility/team", FakeReply::json(500, QJsonObject{}));
		mService->deleteConversation();
		QTRY_VERIFY_WITH_TIMEOUT(!read("messageActionBusy").toBool(), waitLimit(5000));
		mServer->release();
		QTest::qWait(50);
		QVERIFY(hidden().isEmpty());
	}

	// The single deletion saves its id first and sends it again until the server confirms it.
	void deleteTheOpenConversation() {
		// The server counts room 5 as hidden from the start, so its reply to the second attempt
		// confirms the deletion.
		mChat->hiddenConversations["team"] = {"5"};
		connectChat();
		open("5");
		QVERIFY(!mService->conversationDeletePending());
		// Just the first attempt fails; the next one gets the route's usual reply.
		mServer->once("POST", "/api/conversation-visibility/team", FakeReply::json(502, QJsonObject{}));
		QSignalSpy deleted(mService.get(), &Tovik7Service::conversationDeleted);
		mService->deleteConversation();
		QVERIFY(read("messageActionBusy").toBool());
		QTRY_VERIFY_WITH_TIMEOUT(!read("messageActionBusy").toBool(), waitLimit(5000));
		QCOMPARE(read("error").toString(), SingleUnconfirmed);
		// A failed attempt keeps the saved id and leaves the conversation open, so the user can
		// retry from the same place.
		QVERIFY(mService->conversationDeletePending());
		QCOMPARE(read("activeTarget").toString(), "5");

		const int teammates = calls("getAllUsers");
		mService->deleteConversation();
		QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 1, waitLimit(5000));
		const QList<QJsonObject> sent = bodies("/api/conversation-visibility/team", true);
		QCOMPARE(sent.size(), 2);
		// The retry reuses the saved id instead of making a new one, so both requests stand for
		// the same deletion.
		QCOMPARE(sent.at(1).value("requestId"), sent.at(0).value("requestId"));
		QCOMPARE(sent.at(0).value("requestId").toString().size(), 36);
		QCOMPARE(read("activeTarget").toString(), QString());
		// The saved id goes once the deletion is confirmed. Left behind, it would make the
		// conversation look as if a deletion were still pending.
		QVERIFY(!QSettings().contains(mService->conversationDeleteKey("5", false)));
		QVERIFY(hidden().contains("team:5"));
		QTRY_COMPARE_WITH_TIMEOUT(calls("getAllUsers"), teammates + 1, waitLimit(5000));
	}

	void deletionConfirmed_data() {
		QTest::addColumn<QJsonObject>("changes");
		QTest::addColumn<bool>("confirmed");
		QTest::addColumn<bool>("hides");
		// Confirming and hiding are separate: the reply matches the request, so the deletion
		// counts as done, but the room does not join the hidden set when the server does not list
		// it.
		QTest::newRow("not hidden") << QJsonObject{{"hiddenConversationIds", QJsonArray{}}} << true << false;
		QTest::newRow("two ids") << QJsonObject{{"conversationIds", QJsonArray{"42", "43"}}} << false << false;
		QTest::newRow("another request") << QJsonObject{{"requestId", "other"}} << false << false;
	}
	void deletionConfirmed() {
		QFETCH(QJsonObject, changes);
		QFETCH(bool, confirmed);
		QFETCH(bool, hides);
		connectChat();
		open("42");
		// The request id is made by the service, so the valid reply has to copy it from the
		// request; the "another request" row then overwrites it.
		mServer->on("POST", "/api/conversation-visibility/team", [changes](const FakeRequest &request) {
			QJsonObject all{{"requestId", request.json().value("requestId")},
			                {"conversationIds", QJsonArray{"42"}},
			                {"clearedConversationIds", QJsonArray{"42"}},
			                {"hiddenConversationIds", QJsonArray{"42"}}};
			for (auto it = changes.begin(); it != changes.end(); ++it)
				all.insert(it.key(), it.value());
			return reply(all);
		});
		QSignalSpy deleted(mService.get(), &Tovik7Service::conversationDeleted);
		mService->deleteConversation();
		QTRY_VERIFY_WITH_TIMEOUT(!read("messageActionBusy").toBool(), waitLimit(5000));
		QCOMPARE(deleted.size(), confirmed ? 1 : 0);
		// An unconfirmed deletion stays pending for a retry, so this is the opposite of confirmed
		// in every row.
		QCOMPARE(mService->conversationDeletePending(), !confirmed);
		QCOMPARE(hidden().contains("team:42"), hides);
		QCOMPARE(read("activeTarget").toString(), confirmed ? QString() : "42");
	}

	// Confirmed after the user moved on: the deleted room is hidden, the new one stays open.
	void deletionConfirmedAfterLeaving() {
		connectChat();
		open("5");
		mServer->hold("POST", "/api/conversation-visibility/team");
		mService->deleteConversation();
		// Waits until the request for room 5 has reached the server, so that leaving the room
		// cannot come before it.
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		// Room 6 can become ready during the hold: its empty history needs no check, and the held
		// route is the one for conversations.
		open("6");
		mServer->release();
		QTRY_VERIFY_WITH_TIMEOUT(!read("messageActionBusy").toBool(), waitLimit(5000));
		QVERIFY(hidden().contains("team:5"));
		QCOMPARE(read("activeTarget").toString(), "6");
		QCOMPARE(read("activeTitle").toString(), "Room 6");
	}

	// Sign-out stops the checks and ends the busy state; saved ids and the hidden list stay stored.
	void signOutKeepsWhatIsSaved() {
		connectChat();
		open("5");
		mServer->hold("POST", "/api/conversation-visibility/team");
		mService->deleteConversation();
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		// Both keys are taken while signed in, so the checks after signOut() look where this
		// account's data was stored.
		const QString key = mService->conversationDeleteKey("5", false);
		const QString listKey = mService->chatSettingsKey() + "hiddenConversations";
		// Written behind the service's back: if signOut() saved its own set, "team:1" would be
		// lost.
		QSettings().setValue(listKey, QStringList{"team:1"});
		mService->signOut();
		// The deletion's reply is still held at this point, so it is signOut() itself that ends
		// the busy state.
		QVERIFY(!read("messageActionBusy").toBool());
		QVERIFY(QSettings().contains(key));
		QCOMPARE(QSettings().value(listKey).toStringList(), QStringList{"team:1"});
		mServer->release();
	}
};

ORVELLE_TEST(Tovik7ServiceVisibilityTest)
#include "Tovik7ServiceVisibilityTest.moc"
