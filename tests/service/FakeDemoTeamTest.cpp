// The demo's team as the service meets it through the messaging channel: its directory, histories
// and answers, its direct rooms and its groups.
#include "DemoTeamFixture.h"
#include "TestRegistry.h"

#include "WaitLimit.h"
#include <QImage>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QWebSocket>
#include <QtTest>
#include <algorithm>

using namespace orvelle::test;

namespace {
QSet<QString> online(const QVariantList &users) {
	QSet<QString> ids;
	for (const QVariant &user : users)
		if (user.toMap().value("presence") == "online") ids.insert(user.toMap().value("id").toString());
	return ids;
}
} // namespace

class FakeDemoTeamTest : public QObject, public DemoTeamFixture {
	Q_OBJECT

	// A request of the test's own on the service's socket, and the service's reply to it.
	QJsonObject call(const QString &method, const QJsonArray &params) {
		QWebSocket &socket = Tovik7ServiceTestAccess::socket(*mService);
		QSignalSpy frames(&socket, &QWebSocket::textMessageReceived);
		const QString id = "t" + QString::number(++mCalls);
		socket.sendTextMessage(
		    QJsonDocument(QJsonObject{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}})
		        .toJson(QJsonDocument::Compact));
		QJsonObject reply;
		const auto answered = [&] {
			return std::any_of(frames.cbegin(), frames.cend(), [&](const QList<QVariant> &frame) {
				reply = QJsonDocument::fromJson(frame.first().toString().toUtf8()).object();
				return reply.value("id") == QJsonValue(id);
			});
		};
		if (!QTest::qWaitFor(answered, waitLimit(20000))) return {};
		return reply;
	}
	int mCalls = 0;

	QStringList roomUsers(const QString &room) const {
		QStringList users;
		for (const QJsonValue &user : mTeam->roomRecord(room.toLongLong()).value("users").toArray())
			users << user.toString();
		return users;
	}

private slots:
	void init() {
		startFixture();
	}
	void cleanup() {
		stopTeam();
	}

	void directoryHistoryAndPresence() {
		startTeam({0, Never, 200});
		const QVariantList users = read("users").toList();
		QCOMPARE(users.size(), mTeam->memberCount());
		QCOMPARE(users.size(), 12);
		QVERIFY(!field(users, "name").join(',').contains("Team member"));
		const QVariantList rooms = read("rooms").toList();
		QCOMPARE(field(rooms, "name").filter(QRegularExpression(".")).size(), 4);
		QVERIFY(field(rooms, "name").contains("General"));
		// Two direct rooms, named after the teammate.
		QCOMPARE(field(rooms, "roomType").count("0"), 2);
		QVERIFY(mService->roomTitle(rooms.at(field(rooms, "id").indexOf("201")).toMap()) == "Maya Chen");
		QCOMPARE(read("smsParties").toList().size(), 2);
		QVERIFY(mTeam->teamUnread() > 0 && mTeam->smsUnread() > 0);
		QCOMPARE(read("teamUnread").toInt(), mTeam->teamUnread());
		QCOMPARE(read("smsUnread").toInt(), mTeam->smsUnread());

		// Pictures on a host of the service, served as PNG.
		const QStringList avatars = field(users, "avatar").filter("https://");
		QVERIFY(avatars.size() >= users.size() / 2);
		QNetworkReply *reply = Tovik7ServiceTestAccess::network(*mService).get(QNetworkRequest(QUrl(avatars.first())));
		QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitLimit(5000));
		QCOMPARE(reply->error(), QNetworkReply::NoError);
		QCOMPARE(QImage::fromData(reply->readAll()).size(), QSize(96, 96));
		reply->deleteLater();

		// A week of history, oldest first, every message open to reactions.
		openRoom("101", "General");
		const QStringList times = field(mService->messages(), "time");
		QVERIFY(times.size() > 20);
		const auto day = [](const QString &time) { return QDateTime::fromString(time, Qt::ISODateWithMs); };
		QVERIFY(day(times.first()).daysTo(day(times.last())) >= 6);
		for (const QVariant &message : mService->messages())
			QVERIFY(mService->canReact(message.toMap()));

		// Now and then someone comes or goes.
		const QSet<QString> before = online(read("users").toList());
		QVERIFY(!before.isEmpty() && before.size() < users.size());
		QTRY_VERIFY_WITH_TIMEOUT(online(read("users").toList()) != before, waitLimit(5000));
	}

	// A history longer than a page is served a page at a time, the newest first: the opened
	// announcements show their last hundred messages.
	void historyInPages() {
		startTeam({0, Never, Never});
		const QJsonArray all = mTeam->roomMessages(104);
		QVERIFY(all.size() > FakeDemoTeam::PageSize);
		openRoom("104", "Announcements");
		const QStringList shown = field(mService->messages(), "id");
		QCOMPARE(shown.size(), FakeDemoTeam::PageSize);
		QCOMPARE(shown.last(), all.last().toObject().value("id").toString());
		QCOMPARE(shown.first(), all.at(all.size() - FakeDemoTeam::PageSize).toObject().value("id").toString());
	}

	void typingBeforeTheAnswer() {
		startTeam({0, Never, Never});
		openRoom("103", "Product launch");
		mService->sendMessage("Anyone around?", {}, {}, {});
		QTRY_COMPARE_WITH_TIMEOUT(read("typingText").toString(), mTeam->responderName() + " is typing…",
		                          waitLimit(5000));
	}

	// What the user sends is kept and answered, and the answer counts as unread; a number texted
	// for the first time becomes a party of the list (once the send was refused and never confirmed).
	void answers_data() {
		QTest::addColumn<bool>("sms");
		QTest::addColumn<QString>("target");
		QTest::addColumn<QString>("sender");
		QTest::newRow("team room") << false << "102"
		                           << "";
		QTest::newRow("direct room") << false << "201"
		                             << "";
		QTest::newRow("SMS party") << true << "15550198765" << SenderNumber;
		QTest::newRow("new number") << true << "5550142" << SenderNumber;
		QTest::newRow("new number of eleven digits") << true << "15555550142" << SenderNumber;
		// A number abroad keeps its "+", as the service keeps it: its messages came back without it,
		// for 1 472 212 3456.
		QTest::newRow("new number abroad") << true << "+4722123456" << SenderNumber;
	}
	void answers() {
		QFETCH(bool, sms);
		QFETCH(QString, target);
		QFETCH(QString, sender);
		startTeam({0, 0, Never});
		const char *const unread = sms ? "smsUnread" : "teamUnread";
		const int before = read(unread).toInt();
		if (sms)
			openSms(target);
		else
			openRoom(target, "Sales team");
		mService->sendMessage("Hello from the demo", sender, {}, {});
		QTRY_COMPARE_WITH_TIMEOUT(read(unread).toInt(), before + 1, waitLimit(5000));
		// Fewer than two shown is a failure, not a crash.
		const auto lastTwo = [this] {
			const QStringList shown = field(mService->messages(), "msg");
			return shown.mid(qMax<qsizetype>(0, shown.size() - 2));
		};
		QTRY_COMPARE_WITH_TIMEOUT(lastTwo(), (QStringList{"Hello from the demo", "Got it, thanks!"}), waitLimit(5000));
		QVERIFY(read("error").toString().isEmpty());
		QTRY_VERIFY_WITH_TIMEOUT(
		    field(read(sms ? "smsParties" : "rooms").toList(), sms ? "phone" : "id").contains(target), waitLimit(5000));
	}

	// A teammate's direct room: the one there is opens as it is, one is made for a teammate
	// without, and found again at the next click (once every click answered no room and the open
	// conversation closed).
	void directRooms() {
		startTeam({0, 0, Never});
		const QString maya = mTeam->memberId("Maya Chen");
		const QString lena = mTeam->memberId("Lena Vogel");
		mService->openPerson(maya, "Maya Chen");
		QCOMPARE(read("activeTarget").toString(), "201");
		QCOMPARE(calls("createChatGroup"), 0);

		mService->openPerson(lena, "Lena Vogel");
		QTRY_VERIFY_WITH_TIMEOUT(!read("activeTarget").toString().isEmpty() && read("activeTarget").toString() != "201",
		                         waitLimit(5000));
		const QString room = read("activeTarget").toString();
		QCOMPARE(read("activeTitle").toString(), "Lena Vogel");
		QCOMPARE(mTeam->roomRecord(room.toLongLong()).value("roomType").toInt(), 0);
		QCOMPARE(roomUsers(room), (QStringList{OwnId, lena}));
		QTRY_VERIFY_WITH_TIMEOUT(field(read("rooms").toList(), "id").contains(room), waitLimit(5000));
		waitIdle();

		// She answers there.
		mService->setConversationVisible(true);
		QTRY_VERIFY_WITH_TIMEOUT(read("historyReady").toBool(), waitLimit(5000));
		mService->sendMessage("Do you have a minute?", {}, {}, {});
		QTRY_COMPARE_WITH_TIMEOUT(field(mService->messages(), "from").value(mService->messages().size() - 1), lena,
		                          waitLimit(5000));

		mService->openRoom("101", "General");
		mService->openPerson(lena, "Lena Vogel");
		QCOMPARE(read("activeTarget").toString(), room);
		QCOMPARE(calls("createChatGroup"), 1);
	}

	// A group made of two teammates, renamed, one teammate added and another taken out: each step
	// confirmed by the service and seen in the room list.
	void groups() {
		startTeam({0, Never, Never});
		const QString maya = mTeam->memberId("Maya Chen");
		const QString omar = mTeam->memberId("Omar Haddad");
		const QString lena = mTeam->memberId("Lena Vogel");
		QSignalSpy created(mService.get(), &Tovik7Service::groupCreated);
		QSignalSpy updated(mService.get(), &Tovik7Service::groupUpdated);
		mService->createGroup({maya, omar});
		QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, waitLimit(5000));
		const QString room = read("activeTarget").toString();
		QCOMPARE(read("activeTitle").toString(), "Maya Chen, Omar Haddad");
		QCOMPARE(read("groupError").toString(), QString());
		QCOMPARE(roomUsers(room), (QStringList{OwnId, maya, omar}));
		QTRY_VERIFY_WITH_TIMEOUT(field(read("rooms").toList(), "id").contains(room), waitLimit(5000));
		waitIdle();

		mService->loadGroupDetails();
		QTRY_COMPARE_WITH_TIMEOUT(read("groupDetails").toMap().value("canRename"), QVariant(true), waitLimit(5000));
		mService->renameGroup("Launch crew");
		QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, waitLimit(5000));
		QCOMPARE(read("activeTitle").toString(), "Launch crew");
		QCOMPARE(mTeam->roomRecord(room.toLongLong()).value("name").toString(), "Launch crew");
		QTRY_VERIFY_WITH_TIMEOUT(field(read("rooms").toList(), "name").contains("Launch crew"), waitLimit(5000));
		waitIdle();

		mService->updateGroupMembers({OwnId, maya, omar, lena});
		QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 2, waitLimit(5000));
		QCOMPARE(roomUsers(room), (QStringList{OwnId, maya, omar, lena}));
		QCOMPARE(mChat->calls("addChatGroupUser").last().value("params").toArray(), (QJsonArray{room, lena}));
		const auto listed = [this, &room] {
			const QVariantList rooms = read("rooms").toList();
			return rooms.value(field(rooms, "id").indexOf(room)).toMap().value("users").toList().size();
		};
		QTRY_COMPARE_WITH_TIMEOUT(listed(), 4, waitLimit(5000));
		waitIdle();

		mService->updateGroupMembers({maya, lena});
		QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 3, waitLimit(5000));
		QCOMPARE(roomUsers(room), (QStringList{OwnId, maya, lena}));
		QCOMPARE(read("error").toString(), QString());
	}

	// What the service refuses, as the service would: a teammate it does not know, a direct room
	// renamed, a rename from a name that changed meanwhile, a group left with one teammate, read
	// marks past a chunk, a history offset that is no number, a method it does not have.
	void refusals_data() {
		QTest::addColumn<QString>("method");
		QTest::addColumn<QJsonArray>("params");
		QTest::newRow("unknown teammate") << "createChatGroup" << QJsonArray{QJsonArray{"1", "99"}};
		QTest::newRow("own id") << "createChatGroup" << QJsonArray{QJsonArray{"1", OwnId}};
		QTest::newRow("repeated teammate") << "createChatGroup" << QJsonArray{QJsonArray{"1", "1"}};
		QTest::newRow("nobody") << "createChatGroup" << QJsonArray{QJsonArray{}};
		QTest::newRow("direct room renamed") << "renameChatGroup" << QJsonArray{201, "Us", ""};
		QTest::newRow("renamed meanwhile") << "renameChatGroup" << QJsonArray{102, "Sales", "Old name"};
		QTest::newRow("line break in the name") << "renameChatGroup" << QJsonArray{102, "Sales\nteam", "Sales team"};
		QTest::newRow("room of others") << "getChatGroupDetails" << QJsonArray{999};
		QTest::newRow("one teammate left") << "removeChatGroupUser" << QJsonArray{"103", "12"};
		QTest::newRow("room as number") << "addChatGroupUser" << QJsonArray{103, "3"};
		QTest::newRow("no such method") << "deleteChatGroup" << QJsonArray{103};
		QJsonArray many;
		for (int n = 1; n <= 101; ++n)
			many << QString("m101-%1").arg(n);
		QTest::newRow("101 read marks") << "markChatMessagesReadV2" << QJsonArray{101, many};
		QTest::newRow("read mark as number") << "markSmsMessagesReadV2" << QJsonArray{"15550198765", QJsonArray{1}};
		QTest::newRow("offset as text") << "getChatMessagesV2" << QJsonArray{101, "0"};
		QTest::newRow("history of no room") << "getChatMessagesV2" << QJsonArray{999, 0};
		QTest::newRow("SMS from another number")
		    << "sendSmsMessage" << QJsonArray{"5550142", "15550000000", "Hi", QJsonArray{}, "s-1"};
		QTest::newRow("empty SMS") << "sendSmsMessage" << QJsonArray{"5550142", SenderNumber, " ", QJsonArray{}, "s-2"};
	}
	void refusals() {
		QFETCH(QString, method);
		QFETCH(QJsonArray, params);
		startTeam({0, Never, Never});
		// Product launch keeps two teammates before the last removal.
		if (QTest::currentDataTag() == QByteArray("one teammate left"))
			for (const char *id : {"1", "6", "7", "9"})
				QVERIFY(call("removeChatGroupUser", {"103", id}).contains("result"));
		const QJsonObject reply = call(method, params);
		QVERIFY2(reply.contains("error") && !reply.contains("result"), QJsonDocument(reply).toJson());
	}
};

ORVELLE_TEST(FakeDemoTeamTest)
#include "FakeDemoTeamTest.moc"
