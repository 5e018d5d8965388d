#include "ChatServiceFixture.h"
#include "FakeDemoTeam.h"
#include "TestRegistry.h"
#include "WaitLimit.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
QJsonArray array(const char *text) {
	return QJsonDocument::fromJson(text).array();
}
QJsonObject object(const char *text) {
	return QJsonDocument::fromJson(text).object();
}
QJsonObject notice(const QString &method, const QJsonValue &payload) {
	return {{"jsonrpc", "2.0"}, {"method", method}, {"params", QJsonArray{payload}}};
}
QStringList ids(const QVariantList &messages) {
	QStringList values;
	for (const QVariant &message : messages)
		values << message.toMap().value("id").toString();
	return values;
}
} // namespace

// What the server pushes, read marks and typing, against the fake chat server.
class Tovik7ServiceEventsTest : public QObject, ChatServiceFixture {
	Q_OBJECT
	QList<QStringList> mShown;
	qint64 mClock = 1714550400000; // 2024-05-01T08:00:00Z

	void send(const QString &method, const QJsonValue &payload) {
		Tovik7ServiceTestAccess::frame(*mService, notice(method, payload));
	}
	// Opens a conversation on screen and waits for its history.
	void open(const QString &target, bool sms) {
		mService->setConversationVisible(true);
		if (sms)
			mService->openSms(target);
		else
			mService->openRoom(target, "Room");
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
	}
	void waitForReload(int roomsBefore) {
		QTRY_COMPARE_WITH_TIMEOUT(calls("getAllRooms"), roomsBefore + 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
	}

private slots:
	void init() {
		startFixture();
		mShown.clear();
		Tovik7ServiceTestAccess::recordNotifications(*mService, mShown);
		Tovik7ServiceTestAccess::setApplicationActive(*mService, true);
		Tovik7ServiceTestAccess::setClock(*mService, [this] { return mClock; });
		mChat->onResult("getAllUsers", array(R"([{"id":"3","name":"Ana"},{"id":"4","name":"Ben"}])"));
	}
	void cleanup() {
		stopFixture();
	}

	void notifications_data() {
		QTest::addColumn<QString>("method");
		QTest::addColumn<QByteArray>("payload");
		QTest::addColumn<QString>("open"); // "team:<id>", "sms:<phone>" or nothing
		QTest::addColumn<bool>("active");
		QTest::addColumn<QString>("muted");
		QTest::addColumn<QStringList>("shown");
		const QByteArray team = R"({"id":"m1","room":5,"from":3,"msg":"hi"})";
		const QByteArray sms = R"({"id":"s1","phone":"+1 555 010 0199","dir":"i","msg":"hi"})";
		const QStringList teamShown{"team", "5", "Ana", "m1"};
		// A party shows as the page shows it, not as its key.
		const QStringList smsShown{"sms", "15550100199", "(555) 010-0199", "s1"};
		QTest::newRow("team message") << "newChatMessage" << team << "" << true << "" << teamShown;
		QTest::newRow("own team message") << "newChatMessage" << QByteArray(R"({"id":"m1","room":5,"from":"u-42"})")
		                                  << "" << true << "" << QStringList();
		QTest::newRow("team room in view") << "newChatMessage" << team << "team:5" << true << "" << QStringList();
		QTest::newRow("muted room") << "newChatMessage" << team << "" << true << "muted/team:5" << QStringList();
		QTest::newRow("muted room in the background")
		    << "newChatMessage" << team << "team:5" << false << "muted/team:5" << QStringList();
		QTest::newRow("inbound SMS in view")
		    << "newSmsMessage" << sms << "sms:15550100199" << true << "" << QStringList();
		QTest::newRow("inbound SMS in the background")
		    << "newSmsMessage" << sms << "sms:15550100199" << false << "" << smsShown;
		QTest::newRow("inbound SMS, another party open")
		    << "newSmsMessage" << sms << "sms:15550100100" << true << "" << smsShown;
		QTest::newRow("inbound SMS, a room open with its number")
		    << "newSmsMessage" << sms << "team:15550100199" << true << "" << smsShown;
		QTest::newRow("outbound SMS") << "newSmsMessage" << QByteArray(R"({"id":"s1","phone":"15550100199","dir":"o"})")
		                              << "" << true << "" << QStringList();
		QTest::newRow("muted party") << "newSmsMessage" << sms << "" << true << "muted/sms:15550100199"
		                             << QStringList();
		QTest::newRow("inbound SMS from abroad")
		    << "newSmsMessage" << QByteArray(R"({"id":"s2","phone":"+47 22 12 34 56","dir":"i"})") << "" << true << ""
		    << QStringList{"sms", "+4722123456", "+4722123456", "s2"};
		QTest::newRow("inbound SMS of a sender name")
		    << "newSmsMessage" << QByteArray(R"({"id":"s3","phone":"BANK2FA","dir":"i"})") << "" << true << ""
		    << QStringList{"sms", "BANK2FA", "BANK2FA", "s3"};
		QTest::newRow("muted sender name")
		    << "newSmsMessage" << QByteArray(R"({"id":"s3","phone":"BANK2FA","dir":"i"})") << "" << true
		    << "muted/sms:BANK2FA" << QStringList();
	}
	void notifications() {
		QFETCH(QString, method);
		QFETCH(QByteArray, payload);
		QFETCH(QString, open);
		QFETCH(bool, active);
		QFETCH(QString, muted);
		QFETCH(QStringList, shown);
		connectChat();
		if (!muted.isEmpty()) QSettings().setValue(mService->chatSettingsKey() + muted, true);
		// A room's mute lives on the chat server too: opening the room reads it back from there.
		if (muted.startsWith("muted/team:")) mChat->mutedRooms.insert(muted.section(':', 1));
		if (!open.isEmpty()) this->open(open.section(':', 1), open.startsWith("sms:"));
		Tovik7ServiceTestAccess::setApplicationActive(*mService, active);
		const int rooms = calls("getAllRooms");
		mChat->push(method, {QJsonValue(QJsonDocument::fromJson(payload).object())});
		// Every message event reloads, notified or not.
		waitForReload(rooms);
		QCOMPARE(mShown.size(), shown.isEmpty() ? 0 : 1);
		if (!shown.isEmpty()) QCOMPARE(mShown.first(), shown);
		if (!muted.isEmpty()) QSettings().remove(mService->chatSettingsKey() + muted);
		mChat->mutedRooms.clear();
	}

	// A party's mute is its own: a name holding "/" ("AMAZON/", "A//B") muted the party whose
	// name the settings read it as ("AMAZON", "A/B"). A mute kept before stays where it was.
	void aMuteIsThePartysOwn_data() {
		QTest::addColumn<QString>("muted");
		QTest::addColumn<QString>("sender");
		QTest::addColumn<bool>("shown");
		QTest::newRow("a slash after") << "AMAZON/"
		                               << "AMAZON" << true;
		QTest::newRow("the name without its slash") << "AMAZON"
		                                            << "AMAZON/" << true;
		QTest::newRow("two slashes") << "A//B"
		                             << "A/B" << true;
		QTest::newRow("a backslash") << "C\\D"
		                             << "C/D" << true;
		QTest::newRow("a percent sign") << "D%2FE"
		                                << "D/E" << true;
		QTest::newRow("the muted party itself") << "AMAZON/"
		                                        << "AMAZON/" << false;
	}
	void aMuteIsThePartysOwn() {
		QFETCH(QString, muted);
		QFETCH(QString, sender);
		QFETCH(bool, shown);
		QJsonArray parties;
		for (const QString &party : {muted, sender})
			parties.append(QJsonObject{{"phone", party}, {"latest", "1"}});
		mChat->onResult("getUserSmsPartiesV2", parties);
		connectChat();
		open(muted, true);
		QTRY_VERIFY_WITH_TIMEOUT(read("notificationSettingAvailable").toBool(), waitLimit(5000));
		mService->setNotificationsMuted(true);
		open("5", false);
		const int rooms = calls("getAllRooms");
		send("newSmsMessage", QJsonObject{{"id", "s1"}, {"phone", sender}, {"dir", "i"}});
		waitForReload(rooms);
		QCOMPARE(mShown.size(), shown ? 1 : 0);
		QSettings().remove(mService->chatSettingsKey() + "muted");
	}
	// Mutes kept under a party's key as it was written before: a number, a name without "/".
	void aMuteKeptBeforeHolds() {
		connectChat();
		for (const QString &party : {"15550100199", "AT&T", "My Bank"})
			QSettings().setValue(mService->chatSettingsKey() + "muted/sms:" + party, true);
		const int rooms = calls("getAllRooms");
		for (const QString &party : {"15550100199", "AT&T", "My Bank"})
			send("newSmsMessage", QJsonObject{{"id", party}, {"phone", party}, {"dir", "i"}});
		waitForReload(rooms);
		QCOMPARE(mShown.size(), 0);
		QSettings().remove(mService->chatSettingsKey() + "muted");
	}

	void aBurstReloadsOnce() {
		connectChat();
		open("5", false);
		const int rooms = calls("getAllRooms"), history = calls("getChatMessagesV2");
		const char *methods[] = {"newChatMessage",   "updateChatMessage", "updateChatGroup", "updateChatUnreads",
		                         "updateSmsUnreads", "updateSmsMessage",  "newSmsMessage"};
		for (int i = 0; i < 10; ++i)
			send(methods[i % 7], QJsonObject{{"id", QString::number(i)}});
		QCOMPARE(Tovik7ServiceTestAccess::reloadTimer(*mService).interval(), 250);
		waitForReload(rooms);
		QVERIFY(!Tovik7ServiceTestAccess::reloadTimer(*mService).isActive());
		QCOMPARE(calls("getAllRooms"), rooms + 1);
		// The open room takes its own events at once: its history is not read again for them.
		QCOMPARE(calls("getChatMessagesV2"), history);
		// Presence, reactions and unknown methods reload nothing.
		for (const char *method : {"updatePresence", "updateChatReaction", "somethingNew"})
			send(method, QJsonObject{{"room", 5}});
		QVERIFY(!Tovik7ServiceTestAccess::reloadTimer(*mService).isActive());
	}

	void aTeamEventChangesItsRow_data() {
		QTest::addColumn<QString>("method");
		QTest::addColumn<QByteArray>("payload");
		QTest::addColumn<QStringList>("rows");
		QTest::addColumn<QString>("told"); // what the window hears: "added", "updated", "replaced" or ""
		QTest::addColumn<QString>("key");  // a key of m2 and its value after the event
		QTest::addColumn<QVariant>("value");
		const QStringList history{"m1", "m2"};
		QTest::newRow("a new message at the end")
		    << "newChatMessage"
		    << QByteArray(R"({"id":"m3","room":5,"from":"3","msg":"hi","time":"2024-05-01T10:00:03Z"})")
		    << QStringList{"m1", "m2", "m3"} << "added"
		    << "msg" << QVariant("second");
		QTest::newRow("a new message before others")
		    << "newChatMessage" << QByteArray(R"({"id":"m0","room":5,"from":"3","time":"2024-05-01T09:00:00Z"})")
		    << QStringList{"m0", "m1", "m2"} << "replaced"
		    << "msg" << QVariant("second");
		QTest::newRow("a receipt") << "updateChatMessage" << QByteArray(R"({"id":"m2","room":5,"status":3})") << history
		                           << "updated"
		                           << "status" << QVariant(3);
		QTest::newRow("a receipt without its room")
		    << "updateChatMessage" << QByteArray(R"({"id":"m2","status":3})") << history << "updated"
		    << "status" << QVariant(3);
		QTest::newRow("an edit") << "updateChatMessage" << QByteArray(R"({"id":"m2","room":5,"msg":"edited"})")
		                         << history << "updated"
		                         << "msg" << QVariant("edited");
		QTest::newRow("another room's message")
		    << "newChatMessage" << QByteArray(R"({"id":"x1","room":6,"from":"3","time":"2024-05-01T10:00:03Z"})")
		    << history << ""
		    << "msg" << QVariant("second");
		QTest::newRow("an update of a message nobody sent")
		    << "updateChatMessage" << QByteArray(R"({"id":"x1","room":5,"status":3,"time":"2024-05-01T10:00:03Z"})")
		    << history << ""
		    << "status" << QVariant(1);
	}
	// Regression: every message event of any conversation read the open room's whole history
	// again 250 ms later and replaced its list; the room's own events showed only then. An event
	// of the open room changes its one row at once, another room's leaves it alone, and nothing
	// follows but the directory's reload.
	void aTeamEventChangesItsRow() {
		QFETCH(QString, method);
		QFETCH(QByteArray, payload);
		QFETCH(QStringList, rows);
		QFETCH(QString, told);
		QFETCH(QString, key);
		QFETCH(QVariant, value);
		mChat->onResult(
		    "getChatMessagesV2",
		    object(R"({"list":[{"id":"m1","room":5,"from":"3","msg":"first","time":"2024-05-01T10:00:01Z"},)"
		           R"({"id":"m2","room":5,"from":"4","msg":"second","status":1,)"
		           R"("time":"2024-05-01T10:00:02Z"}]})"));
		connectChat();
		open("5", false);
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::settled(*mService), waitLimit(5000));
		QCOMPARE(ids(read("messages").toList()), QStringList({"m1", "m2"}));
		QSignalSpy replaced(mService.get(), &Tovik7Service::messagesChanged);
		QSignalSpy updated(mService.get(), &Tovik7Service::messageUpdated);
		QSignalSpy added(mService.get(), &Tovik7Service::messageAdded);
		const int rooms = calls("getAllRooms"), histories = calls("getChatMessagesV2");
		send(method, QJsonDocument::fromJson(payload).object());
		QCOMPARE(ids(read("messages").toList()), rows);
		QCOMPARE(mService->messageById("m2").value(key), value);
		QTRY_VERIFY_WITH_TIMEOUT(calls("getAllRooms") > rooms && Tovik7ServiceTestAccess::settled(*mService),
		                         waitLimit(5000));
		QCOMPARE(calls("getChatMessagesV2"), histories);
		QCOMPARE(ids(read("messages").toList()), rows);
		QCOMPARE(added.size(), told == "added" ? 1 : 0);
		QCOMPARE(updated.size(), told == "updated" ? 1 : 0);
		QCOMPARE(replaced.size(), told == "replaced" ? 1 : 0);
		if (told == "added") QCOMPARE(added.first().first().toMap().value("msg"), "hi");
		if (told == "updated") QCOMPARE(updated.first().at(1).toMap().value(key), value);
	}

	// The room's events that come while its history is checked for hidden messages stay once the
	// history is shown: no reload comes after them.
	void aTeamEventDuringTheHiddenCheckStays() {
		mChat->onResult("getChatMessagesV2",
		                object(R"({"list":[{"id":"m1","room":5,"from":"3","msg":"first","status":1,)"
		                       R"("time":"2024-05-01T10:00:01Z"}]})"));
		connectChat();
		mServer->hold("POST", QString(FakeChatServer::RestPath) + "visibility/team");
		mService->setConversationVisible(true);
		mService->openRoom("5", "Room");
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		send("newChatMessage",
		     object(R"({"id":"m3","room":5,"from":"3","msg":"meanwhile","time":"2024-05-01T10:00:03Z"})"));
		send("updateChatMessage", object(R"({"id":"m1","room":5,"status":3})"));
		mServer->release();
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		QCOMPARE(ids(read("messages").toList()), QStringList({"m1", "m3"}));
		QCOMPARE(mService->messageById("m1").value("status"), 3);
		QCOMPARE(mService->messageById("m3").value("msg"), "meanwhile");
	}

	// The readiness goes back under the request's own id: a JSON-RPC peer matches a numeric id
	// only with the same number (it was sent back as text).
	void assistantWanted_data() {
		QTest::addColumn<QByteArray>("id");
		QTest::newRow("text") << QByteArray(R"("w-1")");
		QTest::newRow("number") << QByteArray("7");
	}
	void assistantWanted() {
		QFETCH(QByteArray, id);
		connectChat();
		const int frames = int(mChat->frames().size());
		// Without an id nothing goes back; frames are read in order, so the second's reply is the only one.
		mChat->sendText(R"({"jsonrpc":"2.0","method":"assistantWanted","params":[]})");
		mChat->sendText(R"({"jsonrpc":"2.0","id":)" + id + R"(,"method":"assistantWanted","params":[]})");
		QTRY_COMPARE_WITH_TIMEOUT(mChat->frames().size(), frames + 1, waitLimit(5000));
		QCOMPARE(mChat->frames().last(), R"({"id":)" + id +
		                                     R"(,"jsonrpc":"2.0","result":{"answering":false,)"
		                                     R"("cli":"","enabled":false,"ready":false,"version":1}})");
	}

	void failedSms() {
		connectChat();
		mChat->onResult("getSmsMessagesV2",
		                QJsonObject{{"list", array(R"([{"id":"s1","phone":"15550100199","status":1,"time":"b"}])")}});
		open("15550100199", true);
		bool sent = true;
		int completions = 0;
		Tovik7ServiceTestAccess::awaitSms(*mService, "s2", [&](bool ok) {
			++completions;
			sent = ok;
		});
		// An SMS this client never saw (sent elsewhere) fails: the sentence shows all the same.
		send("updateSmsMessage", object(R"({"id":"s9","phone":"15550100100","status":99})"));
		QCOMPARE(read("error").toString(),
		         "This text message could not be sent. Check the sending number and try again.");
		mService->setProperty("error", "");
		// The open party's messages take the new states at once, before any reload.
		send("newSmsMessage", object(R"({"id":"s2","phone":"(555) 010-0199","status":0,"time":"c"})"));
		QCOMPARE(ids(read("messages").toList()), QStringList({"s1", "s2"}));
		QCOMPARE(completions, 0); // no status yet
		send("updateSmsMessage", object(R"({"id":"s1","phone":"15550100199","status":2})"));
		QCOMPARE(read("messages").toList().first().toMap().value("status"), 2);
		send("updateSmsMessage", object(R"({"id":"s2","status":99})"));
		QCOMPARE(read("messages").toList().last().toMap().value("status"), 99);
		QCOMPARE(read("error").toString(),
		         "This text message could not be sent. Check the sending number and try again.");
		QCOMPARE(completions, 1);
		QVERIFY(!sent);
		send("updateSmsMessage", object(R"({"id":"s2","status":2})"));
		QCOMPARE(completions, 1); // told once
		// A drop forgets the waiting send without telling it.
		Tovik7ServiceTestAccess::awaitSms(*mService, "s3", [&](bool) { ++completions; });
		Tovik7ServiceTestAccess::socketDisconnected(*mService);
		send("updateSmsMessage", object(R"({"id":"s3","status":1})"));
		QCOMPARE(completions, 1);
	}

	void typing() {
		connectChat();
		open("5", false);
		const auto presence = [this](const char *entries) { send("updatePresence", array(entries)); };
		presence(R"([{"user":"3","typing":"5"},{"user":"u-42","typing":"5"},{"user":"4","typing":"6"}])");
		QCOMPARE(read("typingText").toString(), QString("Ana is typing…"));
		presence(R"([{"user":"4","typing":"5"}])");
		QCOMPARE(read("typingText").toString(), QString("Ana, Ben are typing…"));
		presence(R"([{"user":"4","typing":"0"}])");
		QCOMPARE(read("typingText").toString(), QString("Ana is typing…"));
		// Six seconds on, the entry is gone from the text before the sweep removes it.
		mClock += 5999;
		QCOMPARE(read("typingText").toString(), QString("Ana is typing…"));
		mClock += 1;
		QCOMPARE(read("typingText").toString(), QString());
		QSignalSpy changed(mService.get(), &Tovik7Service::changed);
		Tovik7ServiceTestAccess::sweepTyping(*mService);
		QCOMPARE(changed.size(), 1);
		Tovik7ServiceTestAccess::sweepTyping(*mService); // the table is empty now: nothing
		QCOMPARE(changed.size(), 1);
		QCOMPARE(Tovik7ServiceTestAccess::typingTimer(*mService).interval(), 1000);
		QVERIFY(Tovik7ServiceTestAccess::typingTimer(*mService).isActive());
		// SMS: no typing text at all.
		presence(R"([{"user":"3","typing":"15550100199"}])");
		mService->openSms("15550100199");
		QCOMPARE(read("typingText").toString(), QString());
	}

	// Regression: every typing notice was kept for six seconds whatever its room, and the typing
	// text read them all at each change: a flood of a hundred thousand typists held 9 ms a read.
	// Only rooms the program knows count, the typists heard of last, and the open room's shows.
	void typingStaysBounded() {
		connectChat();
		open("5", false);
		const auto presence = [this](const QJsonArray &entries) { send("updatePresence", entries); };
		presence(array(R"([{"user":"3","typing":"5"}])"));
		for (int frame = 0; frame < 200; ++frame) {
			QJsonArray flood;
			for (int i = frame * 100; i < frame * 100 + 100; ++i)
				flood << QJsonObject{{"user", QStringLiteral("x%1").arg(i)}, {"typing", QStringLiteral("r%1").arg(i)}};
			presence(flood);
		}
		QCOMPARE(Tovik7ServiceTestAccess::typingCount(*mService), 1);
		QCOMPARE(read("typingText").toString(), QString("Ana is typing…"));
		const int kept = Tovik7ServiceTestAccess::typingKept();
		for (int frame = 0; frame < kept / 100 + 5; ++frame) {
			QJsonArray flood;
			for (int i = frame * 100; i < frame * 100 + 100; ++i)
				flood << QJsonObject{{"user", QStringLiteral("y%1").arg(i)}, {"typing", "5"}};
			presence(flood);
		}
		QCOMPARE(Tovik7ServiceTestAccess::typingCount(*mService), kept);
		QVERIFY(read("typingText").toString().endsWith(" are typing…"));
	}

	// Regression: every presence frame told the window on its own, and each time the window read
	// the whole team again; the frames of one turn of the event loop now tell it once.
	void presenceFramesOfATurnChangeOnce() {
		connectChat();
		const auto presenceOf = [this](const QString &id) {
			for (const QVariant &user : read("users").toList())
				if (user.toMap().value("id") == id) return user.toMap().value("presence").toString();
			return QString();
		};
		QSignalSpy changed(mService.get(), &Tovik7Service::changed);
		send("updatePresence", array(R"([{"user":"3","stat":2,"seen":"2024-05-01T10:00:10Z"}])"));
		send("updatePresence", array(R"([{"user":"4","stat":2,"seen":"2024-05-01T10:00:10Z"}])"));
		send("updatePresence", array(R"([{"user":"3","stat":1,"seen":"2024-05-01T10:00:20Z"}])"));
		// The state is there at once, in order; the window hears of it when the turn ends.
		QCOMPARE(presenceOf("3"), "offline");
		QCOMPARE(presenceOf("4"), "online");
		QCOMPARE(changed.size(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, waitLimit(5000));
		// A frame of a later turn is told again.
		send("updatePresence", array(R"([{"user":"4","stat":1,"seen":"2024-05-01T10:00:30Z"}])"));
		QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, waitLimit(5000));
		QCOMPARE(presenceOf("4"), "offline");
	}

	void typingNotices() {
		mService->openRoom("5", "Five");
		mService->notifyTyping(); // disconnected: nothing to send, nothing remembered
		connectChat();
		mService->notifyTyping();
		QTRY_COMPARE_WITH_TIMEOUT(calls("notifyTyping"), 1, waitLimit(5000));
		QCOMPARE(mChat->calls("notifyTyping").first().value("params").toArray(), QJsonArray{"5"});
		for (int i = 0; i < 10; ++i) {
			mClock += 200;
			mService->notifyTyping();
		}
		mClock += 1000; // 3000 ms after the first notice
		mService->notifyTyping();
		QTRY_COMPARE_WITH_TIMEOUT(calls("notifyTyping"), 2, waitLimit(5000));
		mService->openRoom("6", "Six");
		mService->notifyTyping();
		QTRY_COMPARE_WITH_TIMEOUT(calls("notifyTyping"), 3, waitLimit(5000));
		QCOMPARE(mChat->calls("notifyTyping").last().value("params").toArray(), QJsonArray{"6"});
		mService->openSms("15550100199");
		mClock += 10000;
		mService->notifyTyping();
		// The next request goes after any notice would have: none came.
		mService->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
		QCOMPARE(calls("notifyTyping"), 3);
	}

	// Read marks of room 5: a and d are inbound and unread; b is the user's own, c already read.
	void readMarks_data() {
		QTest::addColumn<QString>("situation");
		QTest::addColumn<QVariantList>("shown");
		QTest::addColumn<QStringList>("sent");
		QTest::newRow("inbound unread ones") << "" << QVariantList{"a", "b", "c", "d", "x"} << QStringList{"a", "d"};
		QTest::newRow("only what is shown") << "" << QVariantList{"d"} << QStringList{"d"};
		QTest::newRow("nothing shown") << "" << QVariantList{} << QStringList();
		QTest::newRow("own and read ones only") << "" << QVariantList{"b", "c"} << QStringList();
		QTest::newRow("in the background") << "background" << QVariantList{"a"} << QStringList();
		QTest::newRow("disconnected") << "disconnected" << QVariantList{"a"} << QStringList();
		QTest::newRow("not on screen") << "hidden" << QVariantList{"a"} << QStringList();
	}
	void readMarks() {
		QFETCH(QString, situation);
		QFETCH(QVariantList, shown);
		QFETCH(QStringList, sent);
		mChat->onResult(
		    "getChatMessagesV2",
		    QJsonObject{{"list", array(R"([{"id":"a","from":3,"unread":true},)"
		                               R"({"id":"b","from":"u-42","unread":true},)"
		                               R"({"id":"c","from":3,"unread":false},{"id":"d","from":4,"unread":true}])")}});
		connectChat();
		open("5", false);
		if (situation == "background") Tovik7ServiceTestAccess::setApplicationActive(*mService, false);
		if (situation == "hidden") mService->setConversationVisible(false);
		if (situation == "disconnected") Tovik7ServiceTestAccess::socket(*mService).abort();
		mService->markDisplayed(shown);
		if (sent.isEmpty()) {
			QCOMPARE(Tovik7ServiceTestAccess::pending(*mService), 0);
			return;
		}
		QTRY_COMPARE_WITH_TIMEOUT(calls("markChatMessagesReadV2"), 1, waitLimit(5000));
		QCOMPARE(mChat->calls("markChatMessagesReadV2").first().value("params").toArray(),
		         QJsonArray({5, QJsonArray::fromStringList(sent)}));
	}

	// A room id that is no room number marks nothing: the mark would land in room 0.
	void readMarksNeedARoomNumber_data() {
		QTest::addColumn<QString>("room");
		QTest::addColumn<bool>("marked");
		QTest::newRow("letters") << "abc" << false;
		QTest::newRow("letters after the number") << "12x" << false;
		QTest::newRow("beyond 64 bits") << "99999999999999999999" << false;
		QTest::newRow("negative") << "-5" << false;
		QTest::newRow("zero") << "0" << false;
		QTest::newRow("blank before") << " 5" << false;
		QTest::newRow("room number") << "5" << true;
	}
	void readMarksNeedARoomNumber() {
		QFETCH(QString, room);
		QFETCH(bool, marked);
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", array(R"([{"id":"a","from":3,"unread":true}])")}});
		connectChat();
		open(room, false);
		QCOMPARE(ids(mService->messages()), QStringList{"a"});
		mService->markDisplayed({"a"});
		if (!marked) {
			QCOMPARE(Tovik7ServiceTestAccess::pending(*mService), 0);
			QCOMPARE(calls("markChatMessagesReadV2"), 0);
			return;
		}
		QTRY_COMPARE_WITH_TIMEOUT(calls("markChatMessagesReadV2"), 1, waitLimit(5000));
		QCOMPARE(mChat->calls("markChatMessagesReadV2").first().value("params").toArray(),
		         QJsonArray({5, QJsonArray{"a"}}));
	}

	void readAcknowledgements() {
		mChat->onResult("getChatMessagesV2",
		                QJsonObject{{"list", array(R"([{"id":"a","from":3,"unread":true,"status":2},)"
		                                           R"({"id":"d","from":4,"unread":true,"status":2}])")}});
		connectChat();
		open("5", false);
		// A foreign id confirms nothing and refreshes nothing.
		mChat->onResult("markChatMessagesReadV2", object(R"({"channel":"team","target":"5","readIds":["a","z"]})"));
		const int rooms = calls("getAllRooms");
		mService->markDisplayed({"a", "d"});
		QTRY_COMPARE_WITH_TIMEOUT(calls("markChatMessagesReadV2"), 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
		QCOMPARE(read("messages").toList().first().toMap().value("unread"), true);

		// One mark at a time; a rooms reply asked for before the mark is dropped.
		mChat->silence("markChatMessagesReadV2");
		mChat->silence("getAllRooms");
		mService->directory(true);
		QTRY_COMPARE_WITH_TIMEOUT(calls("getAllRooms"), rooms + 1, waitLimit(5000));
		const QString oldRooms = mChat->calls("getAllRooms").last().value("id").toString();
		mService->markDisplayed({"a", "d"});
		mService->markDisplayed({"a", "d"});
		QTRY_COMPARE_WITH_TIMEOUT(calls("markChatMessagesReadV2"), 2, waitLimit(5000));
		const QString mark = mChat->calls("markChatMessagesReadV2").last().value("id").toString();
		mChat->reply(oldRooms, {{"result", array(R"([{"id":99}])")}});
		mChat->onResult("getAllRooms", array(R"([{"id":5,"unread":0}])"));
		mChat->reply(mark, {{"result", object(R"({"channel":"team","target":"5","readIds":["d","a","d"]})")}});
		QTRY_COMPARE_WITH_TIMEOUT(calls("getAllRooms"), rooms + 2,
		                          waitLimit(5000)); // the rooms and parties again, no teammates
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
		QCOMPARE(calls("markChatMessagesReadV2"), 2);
		QCOMPARE(calls("getAllUsers"), 1);
		QCOMPARE(read("rooms").toList().size(), 1);
		QCOMPARE(read("rooms").toList().first().toMap().value("id").toInt(), 5);
		for (const QVariant &message : read("messages").toList()) {
			QCOMPARE(message.toMap().value("unread"), false);
			QCOMPARE(message.toMap().value("status"), 3);
		}
		// A new load brings them back unread: the confirmed ones are not sent again.
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", array(R"([{"id":"a","from":3,"unread":true}])")}});
		mService->openRoom("5", "Five");
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		mService->markDisplayed({"a"});
		QCOMPARE(Tovik7ServiceTestAccess::pending(*mService), 0);
	}

	void smsReadAcknowledgement() {
		connectChat();
		// Before its history is shown a party may already list what the events told: not marked.
		mChat->silence("getSmsMessagesV2");
		mService->setConversationVisible(true);
		mService->openSms("15550100199");
		const int rooms = calls("getAllRooms");
		send("newSmsMessage", object(R"({"id":"i9","phone":"15550100199","dir":"i","unread":true})"));
		QCOMPARE(ids(read("messages").toList()), QStringList{"i9"});
		const int pending = Tovik7ServiceTestAccess::pending(*mService);
		mService->markDisplayed({"i9"});
		QCOMPARE(Tovik7ServiceTestAccess::pending(*mService), pending); // no request

		mChat->onResult(
		    "getSmsMessagesV2",
		    QJsonObject{{"list", array(R"([{"id":"i1","phone":"15550100199","dir":"i","unread":true,"status":2},)"
		                               R"({"id":"o1","phone":"15550100199","dir":"o","unread":true}])")}});
		mChat->onResult("markSmsMessagesReadV2",
		                object(R"({"channel":"sms","target":"15550100199","readIds":["i1"]})"));
		open("15550100199", true);
		// The event's own reload of the rooms, due a debounce after it: done before the mark, so
		// that the reload counted next is the mark's.
		waitForReload(rooms);
		mService->markDisplayed({"i1", "o1"});
		QTRY_COMPARE_WITH_TIMEOUT(calls("getAllRooms"), rooms + 2, waitLimit(5000));
		QCOMPARE(mChat->calls("markSmsMessagesReadV2").first().value("params").toArray(),
		         QJsonArray({"15550100199", QJsonArray{"i1"}}));
		const QVariantMap message = mService->messageById("i1");
		QCOMPARE(message.value("unread"), false);
		QCOMPARE(message.value("status"), 2);
	}

	// Guards an answer shown in the open room just before quitting coming back unread at the next
	// start: its read mark was due at the page's next tick, which the quit cut off.
	void quitMarksWhatTheRoomShows_data() {
		QTest::addColumn<bool>("serverAnswers");
		QTest::newRow("marked before the channel goes") << true;
		QTest::newRow("a silent server holds the quit only briefly") << false;
	}
	void quitMarksWhatTheRoomShows() {
		QFETCH(bool, serverAnswers);
		constexpr int Never = 600000;
		FakeDemoTeam team(*mServer, *mChat, mChat->userId.toString(), "15555550100", {0, 0, Never});
		connectChat();
		const int unread = team.teamUnread();
		QCOMPARE(read("teamUnread").toInt(), unread);
		open("102", false); // nothing unread there
		// The page: it shows the whole room.
		connect(mService.get(), &Tovik7Service::shownMessagesRequested, this, [this] {
			QVariantList shown;
			for (const QVariant &message : mService->messages())
				shown << message.toMap().value("id");
			mService->markDisplayed(shown);
		});
		mService->sendMessage("Agenda for Monday", {}, {}, {});
		QTRY_VERIFY_WITH_TIMEOUT(ids(mService->messages()).contains("a1"),
		                         waitLimit(5000)); // the teammate's answer is on screen
		QCOMPARE(team.teamUnread(), unread + 1);
		QCOMPARE(calls("markChatMessagesReadV2"), 0);
		if (!serverAnswers) mChat->silence("markChatMessagesReadV2");
		// A quit that waited for the silent mark's own time-out would take twice the bound.
		const int bound = waitLimit(Tovik7Service::RpcTimeoutMs / 2);
		Tovik7ServiceTestAccess::setRpcTimeout(*mService, 2 * bound);

		QElapsedTimer quitting;
		quitting.start();
		QTimer::singleShot(0, qApp, &QCoreApplication::quit);
		QCoreApplication::exec();
		QCOMPARE(calls("markChatMessagesReadV2"), 1);
		QCOMPARE(mChat->calls("markChatMessagesReadV2").first().value("params").toArray(),
		         QJsonArray({102, QJsonArray{"a1"}}));
		if (!serverAnswers) {
			QVERIFY2(quitting.elapsed() < bound, qPrintable(QString::number(quitting.elapsed())));
			return;
		}
		QCOMPARE(team.teamUnread(), unread);

		// Started again: the answer is read.
		mService.reset();
		newService();
		connectChat();
		QCOMPARE(read("teamUnread").toInt(), unread);
	}

	void signOutForgetsTypingAndMarks() {
		mChat->onResult("getChatMessagesV2", QJsonObject{{"list", array(R"([{"id":"a","from":3,"unread":true}])")}});
		mChat->onResult("markChatMessagesReadV2", object(R"({"channel":"team","target":"5","readIds":["a"]})"));
		connectChat();
		open("5", false);
		mService->markDisplayed({"a"});
		QTRY_COMPARE_WITH_TIMEOUT(mService->messageById("a").value("unread"), false, waitLimit(5000));
		send("updatePresence", array(R"([{"user":"3","typing":"5"}])"));
		mChat->silence("markChatMessagesReadV2");
		mService->signOut();
		connectChat();
		open("5", false);
		QCOMPARE(read("typingText").toString(), QString());
		// The confirmed key went with the sign-out: the message is offered again.
		mService->markDisplayed({"a"});
		QTRY_COMPARE_WITH_TIMEOUT(calls("markChatMessagesReadV2"), 2, waitLimit(5000));
	}
};

ORVELLE_TEST(Tovik7ServiceEventsTest)
#include "Tovik7ServiceEventsTest.moc"
