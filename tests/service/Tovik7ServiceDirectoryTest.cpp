#include "ChatServiceFixture.h"
#include "SmsPartyForms.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

using namespace orvelle::test;

namespace {
QJsonArray array(const char *text) {
	return QJsonDocument::fromJson(text).array();
}
QStringList field(const QVariantList &list, const char *key) {
	QStringList values;
	for (const QVariant &element : list)
		values << element.toMap().value(key).toString();
	return values;
}
} // namespace

// The directory, the opening of conversations and the history, against the fake chat server.
class Tovik7ServiceDirectoryTest : public QObject, ChatServiceFixture {
	Q_OBJECT

	// Asks the whole directory again and waits for its four answers.
	void reloadDirectory() {
		const int before = mChat->calls("getSmsSenders").size();
		mService->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("getSmsSenders").size(), before + 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
	}
	// Connected, and the directory asked again with method left unanswered: that request's id,
	// for the test to answer with a frame of its own (empty if it was not asked).
	QString heldDirectoryRequest(const char *method) {
		connectChat();
		mChat->silence(method);
		mService->directory(true);
		if (!QTest::qWaitFor([&] { return calls(method) == 2; }, waitLimit(5000))) return {};
		return mChat->calls(method).last().value("id").toString();
	}
	// Live updates of users u0, u1, … that no directory lists, online, a hundred a frame.
	void onlineUpdates(int users) {
		for (int frame = 0; frame < users / 100; ++frame) {
			QJsonArray updates;
			for (int i = frame * 100; i < frame * 100 + 100; ++i)
				updates << QJsonObject{
				    {"user", QStringLiteral("u%1").arg(i)}, {"stat", 2}, {"seen", "2024-05-01T10:00:05Z"}};
			Tovik7ServiceTestAccess::frame(
			    *mService, {{"jsonrpc", "2.0"}, {"method", "updatePresence"}, {"params", QJsonArray{updates}}});
		}
	}
	// Signed in with the teammate Alice (id 3) listed and shown, the presence snapshot asked and
	// left unanswered.
	void signInWithAliceAwaitingPresence() {
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Alice"}])"));
		mChat->silence("getPresence");
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->bootstrap();
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("getPresence").size(), 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(read("users").toList().size(), 1, waitLimit(5000));
	}
	int historyCalls() const {
		return int(mChat->calls("getChatMessagesV2").size() + mChat->calls("getSmsMessagesV2").size());
	}

private slots:
	void init() {
		startFixture();
	}
	void cleanup() {
		stopFixture();
	}

	void teammatesAndRooms() {
		mChat->onResult("getAllUsers",
		                array(R"([{"id":"u-42","name":"Me"},{"id":7,"name":" bob "},{"id":"7","name":"Copy"},)"
		                      R"({"id":" ","name":"Blank"},{"id":9,"name":" "},{"id":"3","name":"Alice"},)"
		                      R"({"id":"8","name":"Sys","role":"System"}])"));
		mChat->onResult("getAllRooms", array(R"([{"id":1,"latest":"2024-05-01T09:00:00Z"},{"id":2},)"
		                                     R"({"id":3,"latest":"2024-05-02T10:00:00Z"}])"));
		connectChat();
		const QVariantList users = read("users").toList();
		QCOMPARE(field(users, "id"), QStringList({"3", "7", "9"}));
		QCOMPARE(field(users, "name"), QStringList({"Alice", "bob", "Team member 9"}));
		QCOMPARE(field(users, "presence"), QStringList({"offline", "offline", "offline"})); // after the snapshot
		QCOMPARE(mService->personName("8"), "Sys"); // a system user is named, not listed
		QCOMPARE(mService->personName(12), "Team member 12");
		QCOMPARE(mService->personName(7), "bob"); // the first entry of an id names it
		QCOMPARE(field(read("rooms").toList(), "id"), QStringList({"3", "1", "2"}));

		QCOMPARE(mService->roomTitle({{"users", QVariantList{"u-42"}}}), "Team conversation");
		QCOMPARE(mService->roomTitle({{"users", QVariantList{"u-42", 9, "3"}}}), "Team member 9, Alice");
		QCOMPARE(mService->roomTitle({{"name", " "}, {"groupName", "Ops"}}), "Ops");
	}

	// Names and unread totals are kept with the directory, not worked out at each read: a reload
	// renames and recounts, a sign-out forgets.
	void namesAndUnreadFollowTheDirectory() {
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Alice"}])"));
		mChat->onResult("getAllRooms", array(R"([{"id":1,"unreadCount":4}])"));
		mChat->onResult("getUserSmsPartiesV2", array(R"([{"phone":"15550100100","unread":2}])"));
		connectChat();
		QCOMPARE(mService->personName("3"), "Alice");
		QCOMPARE(read("teamUnread").toInt(), 4);
		QCOMPARE(read("smsUnread").toInt(), 2);
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Alicia"},{"id":4,"name":"Ben"}])"));
		mChat->onResult("getAllRooms", array(R"([{"id":1,"unreadCount":1},{"id":2,"unreadCount":5}])"));
		mService->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(mService->personName("4"), "Ben", waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(read("teamUnread").toInt(), 6, waitLimit(5000));
		QCOMPARE(mService->personName(3), "Alicia");
		mService->signOut();
		QCOMPARE(mService->personName("3"), "Team member 3");
		QCOMPARE(read("teamUnread").toInt(), 0);
		QCOMPARE(read("smsUnread").toInt(), 0);
	}

	void presenceBeforeAndAfterTheSnapshot() {
		signInWithAliceAwaitingPresence();
		QCOMPARE(read("users").toList().first().toMap().value("presence"), "unknown");
		// A live update during the request is kept over the older snapshot.
		mChat->push("updatePresence", {QJsonValue(array(R"([{"user":"3","stat":2,"seen":"2024-05-01T10:00:10Z"}])"))});
		QTRY_COMPARE_WITH_TIMEOUT(read("users").toList().first().toMap().value("presence"), "online", waitLimit(5000));
		mChat->reply(mChat->calls("getPresence").first().value("id").toString(),
		             {{"result", array(R"([{"user":"3","stat":1,"seen":"2024-05-01T10:00:00Z"}])")}});
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService) == 0, waitLimit(5000));
		QCOMPARE(read("users").toList().first().toMap().value("presence"), "online");
	}

	// Regression: every live update that came while a snapshot was asked for was kept until its
	// answer, which may never come: a hundred thousand updates, a hundred thousand entries. They
	// are kept as the newest of each user, within the presence table's bound, and still win over
	// the older snapshot.
	void updatesDuringTheSnapshotStayBounded() {
		signInWithAliceAwaitingPresence();
		const int users = int(Tovik7TeamState::PresenceKept) + 5000;
		onlineUpdates(users);
		mChat->push("updatePresence", {QJsonValue(array(R"([{"user":"3","stat":2,"seen":"2024-05-01T10:00:10Z"}])"))});
		QTRY_COMPARE_WITH_TIMEOUT(read("users").toList().first().toMap().value("presence"), "online", waitLimit(5000));
		// The newest of the users no directory lists, within the bound, and the teammate's.
		QCOMPARE(Tovik7ServiceTestAccess::presenceQueued(*mService), Tovik7TeamState::PresenceKept + 1);
		mChat->reply(mChat->calls("getPresence").first().value("id").toString(),
		             {{"result", array(R"([{"user":"3","stat":1,"seen":"2024-05-01T10:00:00Z"}])")}});
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService) == 0, waitLimit(5000));
		QCOMPARE(read("users").toList().first().toMap().value("presence"), "online");
		QCOMPARE(Tovik7ServiceTestAccess::presenceQueued(*mService), 0);
	}

	// Regression: a presence record from the channel kept every key it came with, in the presence
	// table and in the updates waiting for a snapshot: a key of 65,536 characters each stayed.
	void presenceFromTheChannelKeepsItsOwnKeys() {
		signInWithAliceAwaitingPresence();
		const QString filler(65536, u'x');
		// Alice, the teammate shown, comes last: shown online, every frame was read.
		QStringList users;
		for (int i = 0; i < 200; ++i)
			users << QStringLiteral("u%1").arg(i);
		users << "3";
		// Fifty to a frame, which stays within the channel's frame limit.
		for (qsizetype first = 0; first < users.size(); first += 50) {
			QJsonArray updates;
			for (const QString &user : users.mid(first, 50))
				updates << QJsonObject{
				    {"user", user}, {"stat", 2}, {"seen", "2024-05-01T10:00:10Z"}, {"extra", filler}};
			mChat->push("updatePresence", {QJsonValue(updates)});
		}
		QTRY_COMPARE_WITH_TIMEOUT(read("users").toList().first().toMap().value("presence"), "online", waitLimit(5000));
		const QStringList own{"seen", "stat", "user"};
		for (const QString &user : users) {
			QCOMPARE(Tovik7ServiceTestAccess::teamState(*mService).recordOf(user).keys(), own);
			QCOMPARE(Tovik7ServiceTestAccess::presenceQueue(*mService).recordOf(user).keys(), own);
		}
		// Taken from the queue over the snapshot, still of their own keys.
		mChat->reply(mChat->calls("getPresence").first().value("id").toString(),
		             {{"result", array(R"([{"user":"3","stat":1,"seen":"2024-05-01T10:00:00Z"}])")}});
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService) == 0, waitLimit(5000));
		QCOMPARE(read("users").toList().first().toMap().value("presence"), "online");
		for (const QString &user : users)
			QCOMPARE(Tovik7ServiceTestAccess::teamState(*mService).recordOf(user).keys(), own);
	}

	void aTeammatesPresenceOutlastsOthers_data() {
		QTest::addColumn<bool>("snapshotFirst");
		QTest::newRow("after the snapshot") << true;
		QTest::newRow("while the snapshot is asked") << false;
	}
	// Regression: a teammate shown online was shown offline once live updates of ten thousand
	// users the directory does not list came after hers: the bound covered every user.
	void aTeammatesPresenceOutlastsOthers() {
		QFETCH(bool, snapshotFirst);
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Alice"}])"));
		const QJsonArray snapshot = array(R"([{"user":"3","stat":2,"seen":"2024-05-01T10:00:00Z"}])");
		if (snapshotFirst)
			mChat->onResult("getPresence", snapshot);
		else
			mChat->silence("getPresence");
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->bootstrap();
		QTRY_COMPARE_WITH_TIMEOUT(read("users").toList().size(), 1, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService) == (snapshotFirst ? 0 : 1),
		                         waitLimit(5000));
		const auto presence = [this] { return read("users").toList().first().toMap().value("presence"); };
		if (!snapshotFirst) {
			// Alice's own update, newer than the snapshot that will come.
			Tovik7ServiceTestAccess::frame(
			    *mService, {{"jsonrpc", "2.0"},
			                {"method", "updatePresence"},
			                {"params", QJsonArray{array(R"([{"user":"3","stat":2,"seen":"2024-05-01T10:00:10Z"}])")}}});
		}
		QCOMPARE(presence(), "online");
		const int others = int(Tovik7TeamState::PresenceKept) + 1000;
		onlineUpdates(others);
		QVERIFY2(Tovik7ServiceTestAccess::presenceUsers(*mService) <= Tovik7TeamState::PresenceKept + 1,
		         qPrintable(QString::number(Tovik7ServiceTestAccess::presenceUsers(*mService))));
		QCOMPARE(presence(), "online");
		if (snapshotFirst) return;
		mChat->reply(mChat->calls("getPresence").first().value("id").toString(),
		             {{"result", array(R"([{"user":"3","stat":1,"seen":"2024-05-01T10:00:00Z"}])")}});
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService) == 0, waitLimit(5000));
		QCOMPARE(presence(), "online");
	}

	void presenceReplyAfterADropIsIgnored() {
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Alice"}])"));
		mChat->silence("getPresence");
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->bootstrap();
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("getPresence").size(), 1, waitLimit(5000));
		const QString id = mChat->calls("getPresence").first().value("id").toString();
		Tovik7ServiceTestAccess::socketDisconnected(*mService); // as a drop would, the socket kept
		mChat->reply(id, {{"result", array(R"([{"user":"3","stat":2,"seen":"2024-05-01T10:00:00Z"}])")}});
		mChat->onResult("ping", 1);
		// The channel still reads: a later answer shows the snapshot went by unused.
		mService->directory(false);
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
		QCOMPARE(read("users").toList().first().toMap().value("presence"), "unknown");
	}

	void staleRoomsAreDropped() {
		connectChat();
		mChat->silence("getAllRooms");
		mChat->silence("getUserSmsPartiesV2");
		mService->directory(false);
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("getAllRooms").size(), 2, waitLimit(5000));
		const QString oldRooms = mChat->calls("getAllRooms").last().value("id").toString();
		const QString oldParties = mChat->calls("getUserSmsPartiesV2").last().value("id").toString();
		mChat->onResult("getAllRooms", array(R"([{"id":5}])"));
		mChat->onResult("getUserSmsPartiesV2", array(R"([{"phone":"15550100"}])"));
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Alice"}])"));
		mChat->onResult("getSmsSenders",
		                array(R"([{"senderId":"+1 (555) 010-0199"},{"senderId":"5550100199"},{"senderId":"none"}])"));
		mService->directory(false);
		QTRY_COMPARE_WITH_TIMEOUT(field(read("rooms").toList(), "id"), QStringList{"5"}, waitLimit(5000));
		// The older call's answers come last: rooms and parties go by, teammates and senders stay.
		mChat->onResult("getAllUsers", array(R"([{"id":"4","name":"Ben"}])"));
		mChat->reply(oldRooms, {{"result", array(R"([{"id":6}])")}});
		mChat->reply(oldParties, {{"result", array(R"([{"phone":"15550199"}])")}});
		reloadDirectory();
		QCOMPARE(field(read("rooms").toList(), "id"), QStringList{"5"});
		QCOMPARE(field(read("smsParties").toList(), "phone"), QStringList{"15550100"});
		QCOMPARE(field(read("users").toList(), "id"), QStringList{"4"});
		QCOMPARE(field(read("senders").toList(), "senderId"), QStringList{"15550100199"});
	}

	// A long list in a reply (a whole directory) is sorted on a worker thread, so the window keeps
	// drawing; frames after it wait for its end, also when the channel closes.
	void longListsAreSortedAside_data() {
		QTest::addColumn<int>("rooms");
		QTest::addColumn<bool>("closes");
		QTest::newRow("short") << 3 << false;
		QTest::newRow("one over the limit") << int(Tovik7Service::ReplySlice) + 1 << false;
		QTest::newRow("over three times the limit") << int(Tovik7Service::ReplySlice) * 3 + 7 << false;
		QTest::newRow("the channel closes while it is sorted") << int(Tovik7Service::ReplySlice) * 3 + 7 << true;
	}
	void longListsAreSortedAside() {
		QFETCH(int, rooms);
		QFETCH(bool, closes);
		const QString id = heldDirectoryRequest("getAllRooms");
		QVERIFY(!id.isEmpty());
		Tovik7ServiceTestAccess::setFrameSlice(*mService, 0);
		QCoreApplication::processEvents(); // this turn's slice, if frames came in it, is over

		QJsonArray list;
		for (int room = 1; room <= rooms; ++room)
			list << QJsonObject{{"id", room},
			                    {"latest", QString("2024-05-01T%1").arg(room * 7919 % rooms, 6, 10, QChar('0'))}};
		const int typing = Tovik7ServiceTestAccess::typingCount(*mService);
		Tovik7ServiceTestAccess::socketFrame(*mService, {{"jsonrpc", "2.0"}, {"id", id}, {"result", list}});
		Tovik7ServiceTestAccess::socketFrame(
		    *mService, {{"jsonrpc", "2.0"},
		                {"method", "updatePresence"},
		                {"params", QJsonArray{QJsonArray{QJsonObject{{"user", "9"}, {"typing", "1"}}}}}});
		if (rooms > Tovik7Service::ReplySlice) QCOMPARE(Tovik7ServiceTestAccess::roomCount(*mService), 0);
		if (closes) {
			Tovik7ServiceTestAccess::socketDisconnected(*mService);
		} else {
			int turns = 0;
			const QDeadlineTimer deadline(waitLimit(5000));
			while (Tovik7ServiceTestAccess::roomCount(*mService) != rooms) {
				QCOMPARE(Tovik7ServiceTestAccess::typingCount(*mService), typing);
				QVERIFY(!deadline.hasExpired());
				++turns;
				QTest::qWait(1);
			}
			QCOMPARE(turns > 0, rooms > Tovik7Service::ReplySlice);
		}
		QCOMPARE(Tovik7ServiceTestAccess::roomCount(*mService), rooms);
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::typingCount(*mService), typing + 1, waitLimit(5000));
		const QStringList latest = field(Tovik7ServiceTestAccess::roomList(*mService), "latest");
		QVERIFY(std::is_sorted(latest.cbegin(), latest.cend(), std::greater<QString>()));
	}

	// Its unread total is counted there too, against the conversations hidden when it came: one
	// hidden before it is handed over is left out as well. The conversations are hidden on the
	// server too, as a confirmed removal leaves them: the list's visibility pages, asked after it,
	// keep them hidden. (Hidden here alone, the last page showed them again, and the count held
	// only until that page came: a loaded machine read it too late.)
	void longListsAreCountedAside_data() {
		QTest::addColumn<bool>("sms");
		QTest::addColumn<bool>("hiddenMeanwhile");
		QTest::newRow("rooms") << false << false;
		QTest::newRow("rooms, one hidden meanwhile") << false << true;
		QTest::newRow("SMS parties") << true << false;
		QTest::newRow("SMS parties, one hidden meanwhile") << true << true;
	}
	void longListsAreCountedAside() {
		QFETCH(bool, sms);
		QFETCH(bool, hiddenMeanwhile);
		const QString id = heldDirectoryRequest(sms ? "getUserSmsPartiesV2" : "getAllRooms");
		QVERIFY(!id.isEmpty());

		const auto key = [sms](int n) {
			return sms ? QString("1555%1").arg(n, 7, 10, QChar('0')) : QString::number(n);
		};
		const int count = int(Tovik7Service::ReplySlice) * 2 + 1;
		QJsonArray list;
		for (int n = 1; n <= count; ++n)
			list << QJsonObject{{sms ? "phone" : "id", sms ? QJsonValue(key(n)) : QJsonValue(n)},
			                    {sms ? "unread" : "unreadCount", n <= 2 ? 100 : 1},
			                    {"latest", QString("2024-05-01T%1").arg(n, 6, 10, QChar('0'))}};
		const QString channel = sms ? "sms" : "team";
		const auto hide = [&](int n) {
			mChat->hiddenConversations[channel].insert(key(n));
			Tovik7ServiceTestAccess::hideConversation(*mService, channel + ':' + key(n));
		};
		hide(2);
		const QString pages = QString(FakeChatServer::RestPath) + "conversation-visibility/" + channel;
		const int asked = mServer->count("POST", pages);
		Tovik7ServiceTestAccess::socketFrame(*mService, {{"jsonrpc", "2.0"}, {"id", id}, {"result", list}});
		if (hiddenMeanwhile) hide(1);
		const char *const unread = sms ? "smsUnread" : "teamUnread";
		const int shown = count - (hiddenMeanwhile ? 2 : 1);
		const int total = (hiddenMeanwhile ? 0 : 100) + count - 2;
		QTRY_COMPARE_WITH_TIMEOUT(read(sms ? "smsParties" : "rooms").toList().size(), shown, waitLimit(5000));
		QCOMPARE(read(unread).toInt(), total);
		// Once every page of the list has been asked and answered, the same still holds.
		const int pageCount = (count + Tovik7Service::VisibilityPage - 1) / Tovik7Service::VisibilityPage;
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("POST", pages), asked + pageCount, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::replies(*mService).isEmpty(), waitLimit(5000));
		QCOMPARE(read(sms ? "smsParties" : "rooms").toList().size(), shown);
		QCOMPARE(read(unread).toInt(), total);
	}

	// The service may go while a long list's frame is read or the list sorted on a worker thread:
	// what the worker hands back goes with it.
	void serviceGoesWhileAListIsWorkedOn_data() {
		QTest::addColumn<int>("rooms");
		QTest::newRow("while it is sorted") << int(Tovik7Service::ReplySlice) + 100;
		QTest::newRow("while its frame is read") << int(Tovik7Service::ReadAsideChars / 10);
	}
	void serviceGoesWhileAListIsWorkedOn() {
		QFETCH(int, rooms);
		const QString id = heldDirectoryRequest("getAllRooms");
		QVERIFY(!id.isEmpty());
		QJsonArray list;
		for (int room = 1; room <= rooms; ++room)
			list << QJsonObject{{"id", room}, {"unreadCount", 1}};
		Tovik7ServiceTestAccess::socketFrame(*mService, {{"jsonrpc", "2.0"}, {"id", id}, {"result", list}});
		mService.reset();
		QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
		QCoreApplication::processEvents();
	}

	void openingPeople() {
		mChat->onResult("getAllUsers",
		                array(R"([{"id":"3","name":"Alice","canJoinGroups":true},)"
		                      R"({"id":"4","name":"Ben","canJoinGroups":true},{"id":"5","name":"Cy"}])"));
		mChat->onResult("getAllRooms",
		                array(R"([{"id":20,"roomType":1,"users":["u-42","3"]},)"
		                      R"({"id":21,"roomType":0,"users":["u-42","3"]},{"id":22,"roomType":0,"users":["3"]}])"));
		mChat->onResult("createChatGroup", QJsonObject{{"id", 30}});
		connectChat();
		const int sent = mChat->calls().size();
		mService->openPerson("3", "Alice");
		QCOMPARE(read("activeTarget").toString(), "21");
		QCOMPARE(read("activeTitle").toString(), "Alice");
		QCOMPARE(mChat->calls().size(), sent); // nothing asked

		mService->openPerson("5", "Cy");
		QCOMPARE(read("error").toString(), "This teammate is not available for a new conversation.");
		mService->openPerson("4", "Ben");
		QTRY_COMPARE_WITH_TIMEOUT(read("activeTarget").toString(), "30", waitLimit(5000));
		QCOMPARE(mChat->calls("createChatGroup").first().value("params").toArray(), QJsonArray({QJsonArray{"4"}}));
		QTRY_COMPARE_WITH_TIMEOUT(mChat->calls("getAllUsers").size(), 2, waitLimit(5000)); // the new room is listed
	}

	// A creation answered without a room opens nothing: the open room stays (once it was closed).
	void openingPersonWithoutARoom_data() {
		QTest::addColumn<QJsonValue>("result");
		QTest::newRow("empty list") << QJsonValue(QJsonArray());
		QTest::newRow("no id") << QJsonValue(QJsonObject{{"name", "Alice"}});
		QTest::newRow("blank id") << QJsonValue(QJsonObject{{"id", " "}});
	}
	void openingPersonWithoutARoom() {
		QFETCH(QJsonValue, result);
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Alice","canJoinGroups":true}])"));
		mChat->onResult("getAllRooms", array(R"([{"id":20,"roomType":1,"users":["u-42","3"]}])"));
		mChat->onResult("createChatGroup", result);
		connectChat();
		mService->openRoom("20", "Launch");
		mService->openPerson("3", "Alice");
		QTRY_COMPARE_WITH_TIMEOUT(calls("createChatGroup"), 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
		QCOMPARE(read("activeTarget").toString(), "20");
		QCOMPARE(read("activeTitle").toString(), "Launch");
		QCOMPARE(calls("getAllUsers"), 1);
	}

	// Only a room of type 0 is a direct room: one of type 2^32, 0.4 or 1e300, which an integer
	// conversion made 0, is not opened for the teammate, and a new room is asked for.
	void openingPersonFindsADirectRoom_data() {
		QTest::addColumn<QByteArray>("roomType");
		QTest::addColumn<QString>("opened");
		QTest::newRow("0") << QByteArray("0") << "21";
		QTest::newRow("2^32") << QByteArray("4294967296") << "30";
		QTest::newRow("0.4") << QByteArray("0.4") << "30";
		QTest::newRow("1e300") << QByteArray("1e300") << "30";
		QTest::newRow("-1e300") << QByteArray("-1e300") << "30";
		QTest::newRow("0 as text") << QByteArray(R"("0")") << "30";
	}
	void openingPersonFindsADirectRoom() {
		QFETCH(QByteArray, roomType);
		QFETCH(QString, opened);
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Alice","canJoinGroups":true}])"));
		mChat->onResult(
		    "getAllRooms",
		    QJsonDocument::fromJson(R"([{"id":21,"users":["u-42","3"],"roomType":)" + roomType + "}]").array());
		mChat->onResult("createChatGroup", QJsonObject{{"id", 30}});
		connectChat();
		mService->openPerson("3", "Alice");
		QTRY_COMPARE_WITH_TIMEOUT(read("activeTarget").toString(), opened, waitLimit(5000));
		QCOMPARE(calls("createChatGroup"), opened == "30" ? 1 : 0);
	}

	// Each form of the table the page's rule is tested against too: a typed form opens its
	// party's conversation, or is refused and opens none. Its digits alone named another party
	// ("555-0100＃12" texted 555010012, "﹢47 …" 1 472 …, "0047 …" apart from "+47 …").
	void openingSms_data() {
		smsPartyFormRows();
	}
	void openingSms() {
		QFETCH(QString, form);
		QFETCH(QString, party);
		QFETCH(bool, opens);
		mService->openSms(form);
		if (!opens) {
			QCOMPARE(read("error").toString(), "Enter a valid phone number.");
			QVERIFY(read("activeTarget").toString().isEmpty());
			return;
		}
		QCOMPARE(read("activeTarget").toString(), party);
		QCOMPARE(read("activeTitle").toString(), party);
		QVERIFY(read("activeSms").toBool());
		QVERIFY(!read("historyReady").toBool());
	}

	// What the service asks for is the party the number names.
	void openingSmsAsksForItsParty_data() {
		QTest::addColumn<QString>("typed");
		QTest::addColumn<QString>("party");
		QTest::newRow("small plus") << QString::fromUtf16(u"\uFE6247 22 12 34 56") << "+4722123456";
		QTest::newRow("mathematical digits")
		    << QString::fromUtf16(u"+47 22 12 34 \U0001D7D3\U0001D7D4") << "+4722123456";
		QTest::newRow("a short code") << "7890"
		                              << "7890";
	}
	void openingSmsAsksForItsParty() {
		QFETCH(QString, typed);
		connectChat();
		mService->setConversationVisible(true);
		mService->openSms(typed);
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QTEST(mChat->calls("getSmsMessagesV2").last().value("params").toArray().first().toString(), "party");
	}

	// A party the service lists under a sender name opens, asks for its own history, is hidden by
	// its own key and stays apart from another name; a name it does not list is refused, and a
	// name sends no text.
	void partiesUnderASenderName() {
		mService->setProperty("currentUserId", "u-42");
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		QSettings().setValue(mService->chatSettingsKey() + "hiddenConversations", QStringList{"sms:BANK2FA"});
		mChat->onResult("getUserSmsPartiesV2",
		                array(R"([{"phone":"AMAZON","latest":"2"},{"phone":"BANK2FA","latest":"1"},)"
		                      R"({"phone":"My Bank","latest":"0"}])"));
		mChat->onResult("getSmsSenders", array(R"([{"senderId":"AMAZON"},{"senderId":"+1 555 010 0199"}])"));
		connectChat();
		QCOMPARE(field(read("smsParties").toList(), "phone"), QStringList({"AMAZON", "My Bank"}));
		QCOMPARE(field(read("senders").toList(), "senderId"), QStringList{"15550100199"});
		mService->setConversationVisible(true);
		mService->openSms("AMAZON");
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QCOMPARE(read("activeTarget").toString(), "AMAZON");
		QCOMPARE(mChat->calls("getSmsMessagesV2").last().value("params").toArray(), QJsonArray({"AMAZON", 0}));
		mService->openSms("My Bank");
		QCOMPARE(read("activeTarget").toString(), "My Bank");
		mService->openSms("NETFLIX"); // listed nowhere: typed letters name no number
		QCOMPARE(read("error").toString(), "Enter a valid phone number.");
		QCOMPARE(read("activeTarget").toString(), "My Bank");
		QSettings().remove(mService->chatSettingsKey() + "hiddenConversations");
	}

	// Every party the service lists opens as it lists it, a hidden one too, asks for its own
	// history and is what a dialog is told opens; a name it does not list, or one that cannot be
	// shown as it is, opens none. "Yahoo!", "Café" or a Cyrillic "А" could not be opened, nor a
	// number the typing rule refuses ("004722123456") or a name holding a joiner.
	void everyListedPartyOpens() {
		mService->setProperty("currentUserId", "u-42");
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		const QStringList hidden{"sms:O'Reilly", "sms:+44 (0)20 7946 0958"};
		QSettings().setValue(mService->chatSettingsKey() + "hiddenConversations", hidden);
		const QStringList listed{"Yahoo!",
		                         "O'Reilly",
		                         QString::fromUtf16(u"Caf\u00E9"),
		                         QString::fromUtf16(u"\u0410MAZON"),
		                         "ABCDEFGHIJKL",
		                         "55",
		                         "004722123456",
		                         "+44 (0)20 7946 0958",
		                         QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467 Family"),
		                         QString::fromUtf16(u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"),
		                         QString::fromUtf16(u"555-0100\uFF0312")};
		const QString unshown = QString::fromUtf16(u"AMAZON\u202E");
		QJsonArray parties;
		for (const QString &party : listed + QStringList{unshown})
			parties.append(QJsonObject{{"phone", party}, {"latest", "1"}});
		mChat->onResult("getUserSmsPartiesV2", parties);
		connectChat();
		// Shown: every party but the hidden ones, the one that cannot be shown in its row as sent.
		QCOMPARE(read("smsParties").toList().size(), listed.size() + 1 - hidden.size());
		mService->setConversationVisible(true);
		for (const QString &party : listed) {
			QVERIFY2(mService->canOpenSms(party), qPrintable(party));
			mService->openSms(party);
			QCOMPARE(read("activeTarget").toString(), party);
			QCOMPARE(read("error").toString(), QString());
			QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
			QCOMPARE(mChat->calls("getSmsMessagesV2").last().value("params").toArray().first().toString(), party);
		}
		// As typed: blanks around, any number; a name only in the letters it is listed with.
		QVERIFY(mService->canOpenSms(" Yahoo!\t"));
		QVERIFY(mService->canOpenSms("555 010 3000"));
		// A number typed otherwise than the service lists it is refused as the typing rule refuses it.
		for (const QString &refused :
		     {unshown, QStringLiteral("yahoo!"), QStringLiteral("NETFLIX"), QStringLiteral("12"),
		      QStringLiteral("0047 22 12 34 56"), QStringLiteral("004722123456\n57")}) {
			QVERIFY(!mService->canOpenSms(refused));
			mService->openSms(refused);
			QCOMPARE(read("error").toString(), "Enter a valid phone number.");
			QCOMPARE(read("activeTarget").toString(), listed.last());
		}
		QSettings().remove(mService->chatSettingsKey() + "hiddenConversations");
	}

	// An open answers the refusal of a number typed before it, and only that: "Enter a valid
	// phone number." stayed on screen over the conversation the next number opened.
	void anOpenClearsTheRefusalOfAnEarlierNumber() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->openSms("12");
		QCOMPARE(read("error").toString(), "Enter a valid phone number.");
		mService->openSms("555 010 0199");
		QCOMPARE(read("activeTarget").toString(), "15550100199");
		QCOMPARE(read("error").toString(), QString());
		mService->startSmsFromCall("sip:ann@example.org");
		mService->openSms("555 010 0200");
		QCOMPARE(read("activeTarget").toString(), "15550100200");
		QCOMPARE(read("error").toString(), "This call does not have a phone number for text messages.");
	}

	void smsFromACall() {
		QSignalSpy requested(mService.get(), &Tovik7Service::openMessagingRequested);
		mService->startSmsFromCall("sip:ann@example.org");
		QCOMPARE(read("error").toString(), "This call does not have a phone number for text messages.");
		mService->startSmsFromCall("sip:5550100199@example.org");
		QVERIFY(read("activeTarget").toString().isEmpty()); // signed out: nothing
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		QCOMPARE(mService->smsNumberForAddress("sip:5550100199@example.org"), "15550100199");
		mService->startSmsFromCall("sip:5550100199@example.org");
		QCOMPARE(read("activeTarget").toString(), "15550100199");
		QCOMPARE(requested.size(), 1);
		QCOMPARE(requested.first().first().toBool(), true);
	}

	void history() {
		mChat->on("getChatMessagesV2", [](const QJsonObject &request) -> std::optional<QJsonObject> {
			const QJsonValue room = request.value("params").toArray().first();
			return QJsonObject{
			    {"result",
			     QJsonObject{
			         {"list", QJsonArray{QJsonObject{{"id", "b"}, {"room", room}, {"time", "2024-05-01T10:00:00Z"}},
			                             QJsonObject{{"id", "a"}, {"room", room}, {"time", "2024-05-01T09:00:00Z"}},
			                             QJsonObject{{"id", "c"}, {"room", room}}}}}}};
		});
		connectChat();
		mService->openRoom("5", "Five");
		QCOMPARE(historyCalls(), 0); // not on screen yet
		mService->setConversationVisible(true);
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QCOMPARE(field(read("messages").toList(), "id"), QStringList({"c", "a", "b"}));
		QCOMPARE(mChat->calls("getChatMessagesV2").last().value("params").toArray(), QJsonArray({5, 0}));
		QCOMPARE(mService->messageById("a").value("time"), "2024-05-01T09:00:00Z");
		QVERIFY(mService->messageById("z").isEmpty());
	}

	void historyOfAnotherOpeningIsDropped() {
		connectChat();
		mChat->silence("getChatMessagesV2");
		mService->setConversationVisible(true);
		mService->openRoom("5", "Five");
		QTRY_COMPARE_WITH_TIMEOUT(historyCalls(), 1, waitLimit(5000));
		const QString forFive = mChat->calls("getChatMessagesV2").last().value("id").toString();
		mService->openRoom("6", "Six");
		mService->openRoom("5", "Five again");
		QTRY_COMPARE_WITH_TIMEOUT(historyCalls(), 3, waitLimit(5000));
		const QJsonObject list{{"list", QJsonArray{QJsonObject{{"id", "old"}}}}};
		mChat->reply(forFive, {{"result", list}});
		mChat->reply(mChat->calls("getChatMessagesV2")[1].value("id").toString(), {{"result", list}});
		mChat->reply(mChat->calls("getChatMessagesV2")[2].value("id").toString(),
		             {{"result", QJsonObject{{"list", QJsonArray{QJsonObject{{"id", "new"}}}}}}});
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QCOMPARE(field(read("messages").toList(), "id"), QStringList{"new"});
	}

	void smsHistory() {
		mChat->onResult(
		    "getSmsMessagesV2",
		    QJsonObject{{"list", array(R"([{"id":"1","phone":"+1 (555) 010-0199","time":"2024-05-01T10:00:00Z"},)"
		                               R"({"id":"2","phone":"555-010-0199","time":"2024-05-01T09:00:00Z"},)"
		                               R"({"id":"3","time":"2024-05-01T08:00:00Z"},)"
		                               R"({"id":"4","phone":"15550100100"}])")}});
		connectChat();
		mService->setConversationVisible(true);
		mService->openSms("5550100199");
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		const QVariantList messages = read("messages").toList();
		QCOMPARE(field(messages, "id"), QStringList({"2", "1"}));
		QCOMPARE(field(messages, "phone"), QStringList({"15550100199", "15550100199"}));
		QCOMPARE(mChat->calls("getSmsMessagesV2").last().value("params").toArray(), QJsonArray({"15550100199", 0}));
	}

	// "+49 30 123456" and "+1 (493) 012-3456" were read as one number and shared a conversation.
	void oneConversationOnlyForOneNumber_data() {
		QTest::addColumn<QString>("opened");
		QTest::addColumn<QString>("other");
		QTest::addColumn<bool>("same");
		QTest::newRow("Germany and North America") << "+49 30 123456"
		                                           << "+1 (493) 012-3456" << false;
		QTest::newRow("North America and Germany") << "+1 (493) 012-3456"
		                                           << "+49 30 123456" << false;
		QTest::newRow("Norway and North America") << "+47 22 12 34 56"
		                                          << "(472) 212-3456" << false;
		QTest::newRow("with and without the North American code") << "+1 (493) 012-3456"
		                                                          << "493 012 3456" << true;
		QTest::newRow("one number written twice") << "+49 30 123456"
		                                          << "+49 (30) 12-34-56" << true;
	}
	void oneConversationOnlyForOneNumber() {
		QFETCH(QString, opened);
		QFETCH(QString, other);
		QFETCH(bool, same);
		mChat->on("getSmsMessagesV2", [opened, other](const QJsonObject &) -> std::optional<QJsonObject> {
			return QJsonObject{
			    {"result", QJsonObject{{"list", QJsonArray{QJsonObject{{"id", "mine"}, {"phone", opened}},
			                                               QJsonObject{{"id", "other"}, {"phone", other}}}}}}};
		});
		connectChat();
		mService->setConversationVisible(true);
		mService->openSms(opened);
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QCOMPARE(field(read("messages").toList(), "id").contains("other"), same);
		QVERIFY(field(read("messages").toList(), "id").contains("mine"));
	}

	void hiddenConversationsAndMessages() {
		// The hidden set is the user's setting, read at bootstrap.
		mService->setProperty("currentUserId", "u-42");
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		QSettings().setValue(mService->chatSettingsKey() + "hiddenConversations",
		                     QStringList{"team:1", "sms:15550100199"});
		mChat->onResult("getAllRooms", array(R"([{"id":1,"unreadCount":4},{"id":2,"unread":1}])"));
		mChat->onResult("getUserSmsPartiesV2",
		                array(R"([{"phone":"5550100199","unread":3},{"phone":"15550100100","unread":2}])"));
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", array(R"([{"id":"a"},{"id":"b"}])")}});
		connectChat();
		QCOMPARE(field(read("rooms").toList(), "id"), QStringList{"2"});
		// A party stored with ten digits is hidden by its normalised key.
		QCOMPARE(field(read("smsParties").toList(), "phone"), QStringList{"15550100100"});
		QCOMPARE(read("teamUnread").toInt(), 1);
		QCOMPARE(read("smsUnread").toInt(), 2);

		mService->setConversationVisible(true);
		mService->openRoom("5", "Five");
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		Tovik7ServiceTestAccess::hiddenMessageKeys(*mService).insert(mService->messageKey("a", "5", false));
		QCOMPARE(field(read("messages").toList(), "id"), QStringList{"b"});
		QCOMPARE(mService->messageById("a").value("id"), "a");
	}

	// A script walking users or rooms reads the property again at every index: the lists are made
	// once per change of what they show, not at every read, and follow every such change.
	void listsAreMadeOncePerChange() {
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Alice"},{"id":"4","name":"Ben"}])"));
		mChat->onResult("getAllRooms", array(R"([{"id":1},{"id":2},{"id":3}])"));
		// Hidden on the server too, which a reload asks again.
		mChat->hiddenConversations["team"] << "1";
		connectChat();
		Tovik7ServiceTestAccess::hideConversation(*mService, "team:1");
		const auto readTwice = [this](const char *name) {
			const QVariantList first = read(name).toList(), second = read(name).toList();
			QVERIFY2(first.isSharedWith(second), name);
		};
		readTwice("users");
		readTwice("rooms");
		const QVariantList users = read("users").toList();
		QCOMPARE(field(users, "presence"), QStringList({"offline", "offline"}));
		// Opening a room and its history change the service, not its lists (the hidden room is
		// told with the change that follows it).
		emit mService->changed();
		QSignalSpy told(mService.get(), &Tovik7Service::directoryChanged);
		mService->setConversationVisible(true);
		mService->openRoom("2", "Two");
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QCOMPARE(told.size(), 0);

		// Presence, a new team, a hidden room and the connection each show at the next read.
		mChat->push("updatePresence", {QJsonValue(array(R"([{"user":"4","stat":2,"seen":"2024-05-01T10:00:10Z"}])"))});
		QTRY_COMPARE_WITH_TIMEOUT(field(read("users").toList(), "presence"), QStringList({"offline", "online"}),
		                          waitLimit(5000));
		// The change is told once the events in hand are applied: a read may come first.
		QTRY_VERIFY_WITH_TIMEOUT(told.size() > 0, waitLimit(5000));
		readTwice("users");
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Alice"},{"id":"5","name":"Cleo"}])"));
		reloadDirectory();
		QCOMPARE(field(read("users").toList(), "name"), QStringList({"Alice", "Cleo"}));
		QCOMPARE(field(read("rooms").toList(), "id"), QStringList({"2", "3"}));
		Tovik7ServiceTestAccess::hideConversation(*mService, "team:2");
		QCOMPARE(field(read("rooms").toList(), "id"), QStringList({"3"}));
		readTwice("rooms");
		mChat->closeAll();
		QTRY_VERIFY_WITH_TIMEOUT(!read("connected").toBool(), waitLimit(5000));
		QCOMPARE(field(read("users").toList(), "presence"), QStringList({"unknown", "unknown"}));
	}

	// The team's list is built again only when its reply differs; the same reply after a sign-out
	// lists the team again, and without the user now signed in.
	void sameTeamReplyAfterSignInAgain() {
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Alice"},{"id":"4","name":"Ben"}])"));
		connectChat();
		QCOMPARE(field(read("users").toList(), "id"), QStringList({"3", "4"}));
		reloadDirectory();
		QCOMPARE(field(read("users").toList(), "name"), QStringList({"Alice", "Ben"}));
		mService->signOut();
		mChat->userId = "3";
		connectChat();
		QCOMPARE(field(read("users").toList(), "id"), QStringList{"4"});
		QCOMPARE(mService->personName("4"), "Ben");
	}

	void signOutEmptiesTheDirectory() {
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Alice"}])"));
		mChat->onResult("getAllRooms", array(R"([{"id":5}])"));
		connectChat();
		QTRY_COMPARE_WITH_TIMEOUT(read("rooms").toList().size(), 1, waitLimit(5000));
		mService->signOut();
		for (const char *list : {"users", "rooms", "smsParties", "senders", "messages"})
			QVERIFY2(read(list).toList().isEmpty(), list);
		QVERIFY(read("historyReady").toBool());
	}
};

ORVELLE_TEST(Tovik7ServiceDirectoryTest)
#include "Tovik7ServiceDirectoryTest.moc"
