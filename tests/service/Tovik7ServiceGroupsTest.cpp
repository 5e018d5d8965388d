/*
 * Drives the messaging service through creating, renaming and re-staffing group rooms and muting a
 * conversation, while a fake server answers both its chat calls and its push requests. Each test
 * starts from the room list that init() lays out, scripts the answers with connectTeam() and then
 * compares the service's properties, signals and stored flags with the calls the server recorded.
 * The room list is shared state: it is read again on each getAllRooms call, so a test must change
 * it before the reload that should see it. Many checks that nothing was sent wait for the service
 * to go idle first, so that a late request would still be counted.
 */
#include "ChatServiceFixture.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QJsonDocument>
#include <QSettings>
#include <QtTest>

using namespace orvelle::test;

namespace {
// The tests compare these texts with the service's error properties as a whole, so a change of
// wording there has to be repeated here.
const QString NotConfirmed =
    "The group was not confirmed. Your selection is kept. Check your conversations before trying again.";
const QString NameNotSaved = "The group name was not saved. Refresh the group before trying again.";
const QString BadName = "Use a group name of 1–120 characters without line breaks.";
const QString MembersFailed = "Some group members could not be updated. Refresh the group to review.";
const QString MuteNotSaved = "Notification settings could not be saved.";

// createGroup() and updateGroupMembers() are handed variant lists, while the data tables hold
// string lists.
QVariantList texts(const QStringList &list) {
	QVariantList values;
	for (const QString &text : list)
		values << text;
	return values;
}
// Both ends are included: range(1, 250) gives 250 ids and range(1, 251) gives 251.
QStringList range(int from, int to) {
	QStringList ids;
	for (int n = from; n <= to; ++n)
		ids << QString::number(n);
	return ids;
}
} // namespace

// Team groups and the mute of a conversation, against the fake chat server.
class Tovik7ServiceGroupsTest : public QObject, ChatServiceFixture {
	Q_OBJECT

	// 251 teammates who may join groups ("1" … "251"), one who may not ("300") and a system user.
	void connectTeam() {
		QJsonArray users;
		// One teammate more than the largest accepted selection, so the 251 row is made of
		// eligible people only and can fail for its size alone.
		for (const QString &id : range(1, 251))
			users.append(QJsonObject{{"id", id}, {"name", "Mate " + id}, {"canJoinGroups", true}});
		users.append(QJsonObject{{"id", "300"}, {"name", "Guest"}, {"canJoinGroups", false}});
		// The bot may join groups by its flag, which leaves isSystem as the only reason to refuse
		// it.
		users.append(QJsonObject{{"id", "400"}, {"name", "Bot"}, {"canJoinGroups", true}, {"isSystem", true}});
		mChat->onResult("getAllUsers", users);
		// The rooms as the server holds them now (a rename shows in the next reload).
		mChat->on("getAllRooms", [this](const QJsonObject &) -> std::optional<QJsonObject> {
			return QJsonObject{{"result", mRooms}};
		});
		mChat->onResult("addChatGroupUser", true);
		mChat->onResult("removeChatGroupUser", true);
		// Connecting comes last so that the answers above are in place before the service asks for
		// users and rooms.
		connectChat();
	}
	// Room 5 as the server names it after a rename.
	void nameGroup(const QString &name) {
		// toObject() gives a copy, so the changed object has to be written back. Index 0 is room 5
		// by the order set in init().
		QJsonObject room = mRooms[0].toObject();
		room["name"] = name;
		mRooms[0] = room;
	}
	// Filled by init() before each test. The order matters: index 0 is group 5, index 1 is the
	// direct room 9.
	QJsonArray mRooms;

	// The open room's details, as the server reports them.
	void openGroup(const QString &room, const QString &name = "Ops", bool canRename = true) {
		// loadGroupDetails() takes no room, so the room has to be open before the details are
		// asked for.
		mService->openRoom(room, name);
		mChat->onResult("getChatGroupDetails",
		                QJsonObject{{"id", room.toLongLong()}, {"name", name}, {"canRename", canRename}});
		// A test may open a group more than once, so the wait below is for one call more than
		// before, not for a fixed count.
		const int asked = calls("getChatGroupDetails");
		mService->loadGroupDetails();
		// The count only shows that the request reached the server; the second wait is for the
		// name to be readable from the service.
		QTRY_COMPARE_WITH_TIMEOUT(calls("getChatGroupDetails"), asked + 1, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(read("groupDetails").toMap().value("name").toString(), name, waitLimit(5000));
	}
	// Both kinds of open work have to end: a held HTTP request leaves pending() at 0 while
	// replies() still has an entry, as the late mute test shows.
	void waitIdle() {
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
		QTRY_VERIFY_WITH_TIMEOUT(Tovik7ServiceTestAccess::replies(*mService).isEmpty(), waitLimit(5000));
	}
	// The room goes into the path as given, so a caller encodes it first, as in "a%20b" for the
	// room "a b".
	QString pushPath(const QString &room) const {
		return QString(FakeChatServer::RestPath) + "push/rooms/" + room;
	}
	// Answers every HTTP method on the path. A test that wants another answer to the PUT registers
	// that one afterwards.
	void serveMute(const QString &room, const QJsonObject &reply) {
		mServer->on("*", pushPath(room), FakeReply::json(200, reply));
	}
	// Reads the stored setting itself, not the service's property. A flag that was never written
	// looks the same as one stored as false. Keys are "team:" or "sms:" followed by the
	// conversation, such as "team:7".
	bool localFlag(const QString &key) const {
		return QSettings().value(mService->chatSettingsKey() + "muted/" + key, false).toBool();
	}

private slots:
	void init() {
		startFixture();
		// Group 5 holds the signed-in user "u-42" and teammates 1 and 2, which is the starting
		// point for the expected additions and removals below. Room 9 has type 0 and serves as the
		// room that is not a group.
		mRooms = QJsonArray{QJsonObject{{"id", 5}, {"roomType", 1}, {"users", QJsonArray{"u-42", "1", "2"}}},
		                    QJsonObject{{"id", 9}, {"roomType", 0}, {"users", QJsonArray{"u-42", "3"}}}};
	}
	void cleanup() {
		// The key must not be empty: QSettings::remove("") would delete all settings, not just
		// those of this chat. This also has to run before stopFixture(), while the service can
		// still be asked for its key.
		if (mService && !mService->chatSettingsKey().isEmpty()) QSettings().remove(mService->chatSettingsKey());
		stopFixture();
	}

	void creationChecksTheSelection_data() {
		QTest::addColumn<QStringList>("ids");
		QTest::addColumn<bool>("connected");
		QTest::addColumn<QString>("error"); // empty: sent
		const QString choose = "Choose at least two available teammates.";
		QTest::newRow("one teammate") << QStringList{"1"} << true << choose;
		// This row and the next two contain two good teammates plus one bad entry. The service has
		// to refuse the whole selection, not drop the extra entry and go on.
		QTest::newRow("own id") << QStringList{"1", "2", "u-42"} << true << choose;
		QTest::newRow("repeat") << QStringList{"1", "2", "2"} << true << choose;
		QTest::newRow("blank") << QStringList{"1", "2", " "} << true << choose;
		QTest::newRow("not eligible") << QStringList{"1", "300"} << true << choose;
		QTest::newRow("system user") << QStringList{"1", "400"} << true << choose;
		QTest::newRow("unknown") << QStringList{"1", "999"} << true << choose;
		// The limit from both sides: 251 eligible teammates are refused, 250 are sent.
		QTest::newRow("251") << range(1, 251) << true << choose;
		QTest::newRow("250") << range(1, 250) << true << "";
		QTest::newRow("two, trimmed") << QStringList{" 2", "1 "} << true << "";
		// The selection itself is valid, so only the lost connection can be the reason for the
		// error.
		QTest::newRow("disconnected") << QStringList{"1", "2"} << false
		                              << "Reconnect to messaging before creating the group.";
	}
	void creationChecksTheSelection() {
		QFETCH(QStringList, ids);
		QFETCH(bool, connected);
		QFETCH(QString, error);
		connectTeam();
		// Without an answer the creation stays under way, which keeps creatingGroup true for the
		// checks below.
		mChat->silence("createChatGroup");
		if (!connected) {
			mChat->closeAll();
			// The service has to notice the closed connection first; otherwise createGroup() would
			// still act as if connected.
			QTRY_VERIFY_WITH_TIMEOUT(!read("connected").toBool(), waitLimit(5000));
		}
		mService->createGroup(texts(ids));
		// Read without waiting: the outcome of the checks must be set by the time createGroup()
		// returns.
		QCOMPARE(read("groupError").toString(), error);
		QCOMPARE(read("creatingGroup").toBool(), error.isEmpty());
		if (!error.isEmpty()) {
			QCOMPARE(calls("createChatGroup"), 0);
			return;
		}
		QTRY_COMPARE_WITH_TIMEOUT(calls("createChatGroup"), 1, waitLimit(5000));
		QJsonArray expected;
		for (const QString &id : ids)
			expected.append(id.trimmed());
		// Ids are sent trimmed and in the order chosen: " 2", "1 " goes out as "2", "1".
		QCOMPARE(mChat->calls("createChatGroup").first().value("params"), QJsonValue(QJsonArray{expected}));
		// The error of a running creation stays in view.
		mService->setProperty("groupError", "kept");
		// The spy is created after the property is set, so it counts only what clearGroupError()
		// emits, which must be nothing while a creation runs.
		QSignalSpy changes(mService.get(), &Tovik7Service::changed);
		mService->clearGroupError();
		QCOMPARE(read("groupError").toString(), "kept");
		QCOMPARE(changes.size(), 0);
	}

	void createdGroupOpensOnce() {
		connectTeam();
		// Has to be in place before the creation, because the service asks for the mute as soon as
		// it opens the new room.
		mServer->on("GET", pushPath("5"), FakeReply::json(200, QJsonObject{{"room_id", "5"}, {"muted", true}}));
		// The answer names room 5, which is already in the list, so the room count has to stay at
		// 2.
		mChat->onResult("createChatGroup", QJsonObject{{"id", 5}, {"name", "Launch"}, {"roomType", 1}});
		nameGroup("Launch"); // as the server lists it from now on, for the reload that follows
		QSignalSpy created(mService.get(), &Tovik7Service::groupCreated);
		const int rooms = calls("getAllRooms");
		mService->createGroup({"1", "2"});
		QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, waitLimit(5000));
		QVERIFY(!read("creatingGroup").toBool());
		QCOMPARE(read("activeTarget").toString(), "5");
		QCOMPARE(read("activeTitle").toString(), "Launch");
		QCOMPARE(Tovik7ServiceTestAccess::roomCount(*mService), 2); // replaced, not added
		QTRY_COMPARE_WITH_TIMEOUT(calls("getAllRooms"), rooms + 1, waitLimit(5000));
		// The new room's mute is asked for as the room opens.
		QTRY_VERIFY_WITH_TIMEOUT(read("notificationSettingAvailable").toBool(), waitLimit(5000));
		QVERIFY(read("notificationsMuted").toBool());

		// From here the server answers the creation with an error. The running state must end and
		// the message appear, while groupCreated stays at the one signal of the first creation.
		mChat->onError("createChatGroup");
		mService->createGroup({"1", "3"});
		QTRY_COMPARE_WITH_TIMEOUT(read("groupError").toString(), NotConfirmed, waitLimit(5000));
		QVERIFY(!read("creatingGroup").toBool());
		QCOMPARE(created.size(), 1);
	}

	void signOutForgetsGroupAndMuteState() {
		connectTeam();
		serveMute("5", {{"room_id", "5"}, {"muted", true}});
		openGroup("5");
		QTRY_VERIFY_WITH_TIMEOUT(read("notificationsMuted").toBool(), waitLimit(5000));
		// The creation is left unanswered so that creatingGroup is still true when signOut() is
		// called; otherwise its reset would prove nothing.
		mChat->silence("createChatGroup");
		mService->createGroup({"1", "2"});
		mService->setProperty("groupError", "Earlier failure");
		mService->setProperty("messageActionBusy", true);
		mService->signOut();
		for (const char *flag :
		     {"creatingGroup", "messageActionBusy", "notificationsMuted", "notificationSettingAvailable"})
			QVERIFY2(!read(flag).toBool(), flag);
		QCOMPARE(read("groupError").toString(), "");
		QVERIFY(read("groupDetails").toMap().isEmpty());
	}

	// The service keeps room ids as text, but these two calls carry them as JSON numbers, so an id
	// is sent only if its number stands for exactly that text. "012" would become 12, another
	// room. From 2^53 on a double no longer tells neighbours apart (2^53 + 1 rounds to 2^53), so
	// 2^53 - 1 is the last one accepted.
	void detailsAndRenameNameTheRoomByNumber_data() {
		QTest::addColumn<QString>("room");
		QTest::addColumn<bool>("sent");
		QTest::newRow("small") << "5" << true;
		QTest::newRow("beyond 32 bits") << "1099511627776" << true;
		QTest::newRow("2^53 - 1") << "9007199254740991" << true;
		QTest::newRow("2^53") << "9007199254740992" << false;
		QTest::newRow("not a number") << "12a" << false;
		QTest::newRow("leading zero") << "012" << false;
	}
	void detailsAndRenameNameTheRoomByNumber() {
		QFETCH(QString, room);
		QFETCH(bool, sent);
		connectTeam();
		mService->openRoom(room, "Ops");
		if (!sent) {
			QSignalSpy changes(mService.get(), &Tovik7Service::changed);
			mService->loadGroupDetails();
			QVERIFY(read("groupDetails").toMap().isEmpty());
			// Although nothing is sent, the window still has to be told that the details are
			// empty.
			QVERIFY(changes.size() >= 1);
			// Details that claim the room anyway must not let a rename send 0.
			mService->setProperty("groupDetails", QVariantMap{{"id", room}, {"canRename", true}, {"name", "Ops"}});
			mService->renameGroup("Launch");
			QCOMPARE(read("error").toString(), NameNotSaved);
			QVERIFY(!read("messageActionBusy").toBool());
			// Waiting before counting gives a request that was wrongly queued the time to arrive.
			waitIdle();
			QCOMPARE(calls("getChatGroupDetails") + calls("renameChatGroup"), 0);
			return;
		}
		openGroup(room);
		// isDouble() fails for the text "5", and toInteger() compares the large ids without
		// rounding.
		const QJsonValue number = mChat->calls("getChatGroupDetails").last().value("params").toArray().first();
		QVERIFY(number.isDouble());
		QCOMPARE(number.toInteger(), room.toLongLong());
		// The id comes back as text here and as a number in renameChecksTheName(); the service has
		// to accept both as the same room.
		mChat->onResult("renameChatGroup", QJsonObject{{"id", room}, {"name", "Launch"}});
		// Only room 5 is in the server's list, so only there does the reload after the rename
		// carry a name that must match.
		if (room == "5") nameGroup("Launch");
		QSignalSpy updated(mService.get(), &Tovik7Service::groupUpdated);
		mService->renameGroup("  Launch ");
		QVERIFY(read("messageActionBusy").toBool());
		QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, waitLimit(5000));
		// The arguments are the room, the trimmed new name and the name the details held before
		// the rename.
		const QJsonArray params = mChat->calls("renameChatGroup").first().value("params").toArray();
		QVERIFY(params[0].isDouble());
		QCOMPARE(params[0].toInteger(), room.toLongLong());
		QCOMPARE(params[1].toString(), "Launch");
		QCOMPARE(params[2].toString(), "Ops");
		QCOMPARE(read("activeTitle").toString(), "Launch");
		QCOMPARE(read("groupDetails").toMap().value("name").toString(), "Launch");
		QVERIFY(!read("messageActionBusy").toBool());
	}

	void renameChecksTheName_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<bool>("valid");
		// U+1F600 takes two UTF-16 units, so this name has 120 code points but a QString size of
		// 240. It passes only if the limit counts code points; one more "x" makes 121 and is
		// refused.
		QString astral;
		for (int i = 0; i < 120; ++i)
			astral += QString::fromUcs4(U"\U0001F600", 1);
		QTest::newRow("120 astral code points") << astral << true;
		QTest::newRow("121 code points") << astral + "x" << false;
		QTest::newRow("blank") << "  " << false;
		QTest::newRow("line feed") << "a\nb" << false;
		QTest::newRow("tab") << "a\tb" << false;
		// Not only line breaks are refused: control characters beyond ASCII and invisible marks
		// that change text direction are too, anywhere inside the name.
		QTest::newRow("C1 control") << QString("a") + QChar(0x85) + "b" << false;
		QTest::newRow("bidi override") << QString("a") + QChar(0x202E) + "b" << false;
		QTest::newRow("isolate") << QString("a") + QChar(0x2068) << false;
		// Trimming comes before the check, so the line feed and the tab at the ends do no harm,
		// while the same characters inside a name are refused above.
		QTest::newRow("spaces around") << "\n Launch \t" << true;
	}
	void renameChecksTheName() {
		QFETCH(QString, name);
		QFETCH(bool, valid);
		connectTeam();
		openGroup("5");
		mChat->on("renameChatGroup", [this](const QJsonObject &request) -> std::optional<QJsonObject> {
			const QJsonArray params = request.value("params").toArray();
			// The list is renamed before the answer goes out, so the reload that follows already
			// finds the new name.
			nameGroup(params[1].toString());
			return QJsonObject{{"result", QJsonObject{{"id", 5}, {"name", params[1]}}}};
		});
		QSignalSpy updated(mService.get(), &Tovik7Service::groupUpdated);
		// The titles the window reads from the rename's answer to the end of the reload after it.
		QStringList titles;
		// Ties the connection to this block. Declared after the spy and the list, it is destroyed
		// before them, so the lambda cannot run on dead locals even when a failed check returns
		// early.
		QObject scope;
		connect(mService.get(), &Tovik7Service::changed, &scope, [&] {
			// Titles before the rename's answer may still be the old one, so recording starts with
			// the groupUpdated signal.
			if (!updated.isEmpty()) titles << read("activeTitle").toString();
		});
		mService->renameGroup(name);
		if (!valid) {
			QCOMPARE(read("error").toString(), BadName);
			QVERIFY(!read("messageActionBusy").toBool());
			waitIdle();
			QCOMPARE(calls("renameChatGroup"), 0);
			return;
		}
		QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, waitLimit(5000));
		QCOMPARE(read("activeTitle").toString(), name.trimmed());
		QCOMPARE(read("error").toString(), "");
		// The team's answer comes before the rooms': the old name never comes back in between.
		waitIdle();
		// Without this, the comparison below would also pass when nothing was recorded, as two
		// empty lists are equal.
		QVERIFY(!titles.isEmpty());
		QCOMPARE(titles, QStringList(titles.size(), name.trimmed()));
	}

	void renameRefusedOrNotConfirmed() {
		connectTeam();
		// No details, or details that do not allow it: nothing sent, nothing shown.
		mService->openRoom("5", "Ops");
		mService->renameGroup("Launch");
		openGroup("5", "Ops", false);
		mService->renameGroup("Launch");
		QCOMPARE(read("error").toString(), "");
		QVERIFY(!read("messageActionBusy").toBool());

		// This time the details allow the rename, so the call is sent. Its answer differs from the
		// asked name in one letter's case, which must count as not saved.
		openGroup("5");
		mChat->onResult("renameChatGroup", QJsonObject{{"id", 5}, {"name", "launch"}});
		mService->renameGroup("Launch");
		QTRY_VERIFY_WITH_TIMEOUT(!read("messageActionBusy").toBool(), waitLimit(5000));
		// A total of one also proves that the two earlier attempts sent nothing.
		QCOMPARE(calls("renameChatGroup"), 1);
		QCOMPARE(read("error").toString(), NameNotSaved);
		QCOMPARE(read("activeTitle").toString(), "Ops");
	}

	void memberChanges_data() {
		QTest::addColumn<QStringList>("ids");
		QTest::addColumn<bool>("failFirst");
		QTest::addColumn<QStringList>("sent"); // "+id" adds, "-id" removes
		QTest::addColumn<QString>("error");
		// Room 5 has teammates 1 and 2, so the selection 1 and 3 means adding 3 and removing 2,
		// with the addition first.
		QTest::newRow("add then remove") << QStringList{"1", "3"} << false << QStringList{"+3", "-2"} << "";
		// The user's own id is accepted here, unlike in a creation, and leads to no call.
		QTest::newRow("nothing to change") << QStringList{"1", "2", "u-42"} << false << QStringList{} << "";
		// Complete, this change would also add 4 and remove 2. The failed first call has to stop
		// both.
		QTest::newRow("first call fails") << QStringList{"1", "3", "4"} << true << QStringList{"+3"} << MembersFailed;
		QTest::newRow("one teammate left")
		    << QStringList{"1"} << false << QStringList{} << "A group needs at least two teammates.";
	}
	void memberChanges() {
		QFETCH(QStringList, ids);
		QFETCH(bool, failFirst);
		QFETCH(QStringList, sent);
		QFETCH(QString, error);
		connectTeam();
		mService->openRoom("5", "Ops");
		if (failFirst) mChat->onError("addChatGroupUser");
		QSignalSpy updated(mService.get(), &Tovik7Service::groupUpdated);
		const int rooms = calls("getAllRooms");
		mService->updateGroupMembers(texts(ids));
		// A run ends in a reload of the rooms, even if nothing had to change or a call failed.
		// Only the selection that is too small is refused beforehand and leaves no reload to wait
		// for.
		const bool runs = sent.size() || error.isEmpty() || failFirst;
		if (runs) QTRY_COMPARE_WITH_TIMEOUT(calls("getAllRooms"), rooms + 1, waitLimit(5000));
		waitIdle();
		QStringList calledFor;
		// Goes through the calls of all methods in one pass, because separate lists for adding and
		// removing would lose the order between them.
		for (const QJsonObject &call : mChat->calls()) {
			const QString method = call.value("method").toString();
			if (method != "addChatGroupUser" && method != "removeChatGroupUser") continue;
			const QJsonArray params = call.value("params").toArray();
			QCOMPARE(params[0], QJsonValue("5")); // the room as a string here
			calledFor << (method.startsWith("add") ? "+" : "-") + params[1].toString();
		}
		QCOMPARE(calledFor, sent);
		QCOMPARE(read("error").toString(), error);
		// The signal also comes when there was nothing to change, but not after a failure.
		QCOMPARE(updated.size(), error.isEmpty() ? 1 : 0);
		QVERIFY(!read("messageActionBusy").toBool());
	}

	void memberChangesRefusedSilently() {
		connectTeam();
		mService->openRoom("5", "Ops");
		// Two ids are enough for the size check, so this is refused for the guest alone, and
		// without a message.
		mService->updateGroupMembers({"1", "300"}); // not eligible
		QVERIFY(!read("messageActionBusy").toBool());
		mService->openRoom("9", "Direct");
		mService->updateGroupMembers({"1", "2"}); // not a group
		QVERIFY(!read("messageActionBusy").toBool());
		waitIdle();
		QCOMPARE(calls("addChatGroupUser") + calls("removeChatGroupUser"), 0);
		QCOMPARE(read("error").toString(), "");
	}

	// Members change in a group room only: one of type 2^32 + 1, 1.4 or 1e300, which an integer
	// conversion made 1, is left alone.
	void memberChangesInAGroupOnly_data() {
		QTest::addColumn<QByteArray>("roomType");
		QTest::addColumn<QStringList>("sent");
		QTest::newRow("1") << QByteArray("1") << QStringList{"+3"};
		QTest::newRow("2^32 + 1") << QByteArray("4294967297") << QStringList{};
		QTest::newRow("1.4") << QByteArray("1.4") << QStringList{};
		QTest::newRow("1e300") << QByteArray("1e300") << QStringList{};
		QTest::newRow("-1e300") << QByteArray("-1e300") << QStringList{};
		QTest::newRow("1 as text") << QByteArray(R"("1")") << QStringList{};
	}
	void memberChangesInAGroupOnly() {
		QFETCH(QByteArray, roomType);
		QFETCH(QStringList, sent);
		QJsonObject group = mRooms[0].toObject();
		// The value is parsed from text to keep its JSON type, so "1" in quotes stays a string.
		// The brackets are needed because QJsonDocument holds only an array or an object at the
		// top.
		group["roomType"] = QJsonDocument::fromJson("[" + roomType + "]").array().first();
		mRooms[0] = group;
		connectTeam();
		mService->openRoom("5", "Ops");
		const int rooms = calls("getAllRooms");
		// Only 3 is new, so an accepted room type leads to exactly one call.
		mService->updateGroupMembers({"1", "2", "3"});
		QCOMPARE(read("messageActionBusy").toBool(), !sent.isEmpty());
		if (!sent.isEmpty()) QTRY_COMPARE_WITH_TIMEOUT(calls("getAllRooms"), rooms + 1, waitLimit(5000));
		waitIdle();
		QStringList calledFor;
		for (const QJsonObject &call : mChat->calls()) {
			const QString method = call.value("method").toString();
			if (method == "addChatGroupUser" || method == "removeChatGroupUser")
				calledFor << (method.startsWith("add") ? "+" : "-") + call.value("params").toArray()[1].toString();
		}
		QCOMPARE(calledFor, sent);
		QCOMPARE(read("error").toString(), "");
	}

	void muteIsReadWhenARoomOpens_data() {
		// A reply counts only if it names the opened room, as text or number, and carries a real
		// boolean. The last row has the right content, but one level too deep.
		QTest::addColumn<QByteArray>("reply");
		QTest::addColumn<bool>("available");
		QTest::newRow("muted") << QByteArray(R"({"room_id":"7","muted":true})") << true;
		QTest::newRow("number id") << QByteArray(R"({"room_id":7,"muted":false})") << true;
		QTest::newRow("text flag") << QByteArray(R"({"room_id":"7","muted":"true"})") << false;
		QTest::newRow("other room") << QByteArray(R"({"room_id":"8","muted":true})") << false;
		QTest::newRow("no room") << QByteArray(R"({"muted":true})") << false;
		QTest::newRow("enveloped") << QByteArray(R"({"success":true,"data":{"room_id":"7","muted":true}})") << false;
	}
	void muteIsReadWhenARoomOpens() {
		QFETCH(QByteArray, reply);
		QFETCH(bool, available);
		connectTeam();
		mServer->on("GET", pushPath("7"), FakeReply::raw(200, reply, "application/json"));
		QSignalSpy changes(mService.get(), &Tovik7Service::changed);
		mService->openRoom("7", "Room");
		QVERIFY(!read("notificationSettingAvailable").toBool());
		QTRY_COMPARE_WITH_TIMEOUT(mServer->count("GET", pushPath("7")), 1, waitLimit(5000));
		waitIdle();
		QCOMPARE(read("notificationSettingAvailable").toBool(), available);
		// The text flag, the wrong room and the envelope contain "true" as well, so the expected
		// state also depends on the reply being accepted.
		const bool muted = available && reply.contains("true");
		QCOMPARE(read("notificationsMuted").toBool(), muted);
		// The server's state is copied to the local settings too, under the room's key.
		QCOMPARE(localFlag("team:7"), muted);
		QVERIFY(changes.size() >= 2); // the opening, then the reply
	}

	void lateMuteRepliesFollowTheirRoom() {
		connectTeam();
		serveMute("7", {{"room_id", "7"}, {"muted", false}});
		serveMute("8", {{"room_id", "8"}, {"muted", false}});
		// A GET for a room left meanwhile changes nothing.
		mServer->hold("GET", pushPath("7"));
		mService->openRoom("7", "Seven");
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		mService->openSms("15550100100");
		QVERIFY(read("notificationSettingAvailable").toBool()); // known at once for SMS
		// The SMS opening's own history and visibility check end first: only the held GET is left.
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::pending(*mService), 0, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(Tovik7ServiceTestAccess::replies(*mService).size(), 1, waitLimit(5000));
		// Delivers signals still queued from the SMS opening; the spy below would otherwise count
		// them as changes made by the late reply.
		QCoreApplication::processEvents();
		QSignalSpy changes(mService.get(), &Tovik7Service::changed);
		mServer->release();
		waitIdle();
		QCOMPARE(changes.size(), 0);
		QVERIFY(!localFlag("team:7"));

		// A confirmed PUT answered after a switch writes the old room's flag only.
		mService->openRoom("7", "Seven");
		QTRY_VERIFY_WITH_TIMEOUT(read("notificationSettingAvailable").toBool(), waitLimit(5000));
		// The PUT is held so that the room can be left before the server confirms.
		mServer->on("PUT", pushPath("7"), FakeReply::json(200, QJsonObject{{"room_id", 7}, {"muted", true}}).hold());
		mService->setNotificationsMuted(true);
		QVERIFY(read("messageActionBusy").toBool());
		QVERIFY(!read("notificationsMuted").toBool()); // not before the reply
		mService->setNotificationsMuted(false);        // busy: refused
		// The PUT has to have reached the server before the switch, or the test would not cover an
		// answer that comes too late.
		QTRY_COMPARE_WITH_TIMEOUT(mServer->heldCount(), 1, waitLimit(5000));
		mService->openRoom("8", "Eight");
		QTRY_VERIFY_WITH_TIMEOUT(read("notificationSettingAvailable").toBool(), waitLimit(5000));
		mServer->release();
		// The busy state ends with the reply even though its room is no longer open.
		QTRY_VERIFY_WITH_TIMEOUT(!read("messageActionBusy").toBool(), waitLimit(5000));
		// A single PUT shows that the second call was refused, not queued until the first had
		// ended.
		QCOMPARE(mServer->count("PUT", pushPath("7")), 1);
		QCOMPARE(mServer->requests("PUT", pushPath("7")).first().json(), QJsonObject({{"muted", true}}));
		QVERIFY(localFlag("team:7"));
		QVERIFY(!localFlag("team:8"));
		QVERIFY(!read("notificationsMuted").toBool());
		QCOMPARE(read("error").toString(), "");
	}

	void refusedMuteKeepsTheState_data() {
		QTest::addColumn<int>("status");
		QTest::addColumn<QByteArray>("reply");
		QTest::newRow("other value") << 200 << QByteArray(R"({"room_id":"7","muted":false})");
		QTest::newRow("other room") << 200 << QByteArray(R"({"room_id":"8","muted":true})");
		// The body would confirm the change, so only the status can make the service refuse it.
		QTest::newRow("server error") << 500 << QByteArray(R"({"room_id":"7","muted":true})");
	}
	void refusedMuteKeepsTheState() {
		QFETCH(int, status);
		QFETCH(QByteArray, reply);
		connectTeam();
		serveMute("7", {{"room_id", "7"}, {"muted", false}});
		mService->openRoom("7", "Seven");
		QTRY_VERIFY_WITH_TIMEOUT(read("notificationSettingAvailable").toBool(), waitLimit(5000));
		// The GET has been answered by now, so this affects only the change that follows.
		mServer->on("PUT", pushPath("7"), FakeReply::raw(status, reply, "application/json"));
		mService->setNotificationsMuted(true);
		QTRY_VERIFY_WITH_TIMEOUT(!read("messageActionBusy").toBool(), waitLimit(5000));
		QCOMPARE(read("error").toString(), MuteNotSaved);
		QVERIFY(!read("notificationsMuted").toBool());
		QVERIFY(!localFlag("team:7"));
	}

	void smsMuteStaysOnThisComputer() {
		connectTeam();
		// The number is reduced to its digits for the key: "+1 (555) 010-0100" is stored as
		// "sms:15550100100". Opening the plain form below therefore finds the same mute.
		mService->openSms("+1 (555) 010-0100");
		QVERIFY(read("notificationSettingAvailable").toBool());
		mService->setNotificationsMuted(true);
		// No wait is needed, since no server has to confirm the change.
		QVERIFY(read("notificationsMuted").toBool());
		QVERIFY(localFlag("sms:15550100100"));
		waitIdle();
		QCOMPARE(mServer->requests("*", QString(FakeChatServer::RestPath) + "push/*").size(), 0);
		mService->openSms("15550100100");
		QVERIFY(read("notificationsMuted").toBool());
	}

	void roomIdIsEncodedInThePathOnly() {
		connectTeam();
		// The path carries the encoded room, while the reply and the settings key use the plain "a
		// b". Comparing the reply with the encoded form would reject it.
		serveMute("a%20b", {{"room_id", "a b"}, {"muted", true}});
		mService->openRoom("a b", "Spaced");
		QTRY_VERIFY_WITH_TIMEOUT(read("notificationSettingAvailable").toBool(), waitLimit(5000));
		QVERIFY(localFlag("team:a b"));
	}

	void mutedRoomShowsNoNotification() {
		QList<QStringList> shown;
		Tovik7ServiceTestAccess::recordNotifications(*mService, shown);
		connectTeam();
		serveMute("5", {{"room_id", "5"}, {"muted", false}});
		mServer->on("PUT", pushPath("5"), FakeReply::json(200, QJsonObject{{"room_id", "5"}, {"muted", true}}));
		mService->openRoom("5", "Ops");
		QTRY_VERIFY_WITH_TIMEOUT(read("notificationSettingAvailable").toBool(), waitLimit(5000));
		mService->setNotificationsMuted(true);
		QTRY_VERIFY_WITH_TIMEOUT(read("notificationsMuted").toBool(), waitLimit(5000));
		// The service has to take the window for inactive. The last step shows that a message does
		// bring a notification in this state.
		Tovik7ServiceTestAccess::setApplicationActive(*mService, false);
		const int rooms = calls("getAllRooms");
		mChat->push("newChatMessage", {QJsonObject{{"id", "m1"}, {"room", 5}, {"from", "1"}, {"msg", "hi"}}});
		// The reload of the rooms is the sign that the message was handled; an empty list before
		// that would prove nothing.
		QTRY_COMPARE_WITH_TIMEOUT(calls("getAllRooms"), rooms + 1, waitLimit(5000));
		waitIdle();
		QCOMPARE(shown.size(), 0);
		// The same message in an unmuted room would have shown.
		mChat->push("newChatMessage", {QJsonObject{{"id", "m2"}, {"room", 9}, {"from", "1"}, {"msg", "hi"}}});
		QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, waitLimit(5000));
	}
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below it.
ORVELLE_TEST(Tovik7ServiceGroupsTest)
#include "Tovik7ServiceGroupsTest.moc"
