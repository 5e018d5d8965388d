// The demo's team as the service meets it through the messaging channel: what `make demo` shows
// must stay what the service understands.
#include "FakeDemoTeam.h"
#include "ChatServiceFixture.h"
#include "TestRegistry.h"

#include <QImage>
#include <QNetworkReply>
#include <QtTest>

using namespace orvelle::test;

namespace {
constexpr char SenderNumber[] = "15555550100";
// Long enough never to come during a test.
constexpr int Never = 600000;

QStringList field(const QVariantList &list, const QString &key) {
	QStringList values;
	for (const QVariant &entry : list)
		values << entry.toMap().value(key).toString();
	return values;
}

QSet<QString> online(const QVariantList &users) {
	QSet<QString> ids;
	for (const QVariant &user : users)
		if (user.toMap().value("presence") == "online") ids.insert(user.toMap().value("id").toString());
	return ids;
}
} // namespace

class FakeDemoTeamTest : public QObject, public ChatServiceFixture {
	Q_OBJECT
	std::unique_ptr<FakeDemoTeam> mTeam;

	void startTeam(FakeDemoTeam::Timing timing) {
		mTeam = std::make_unique<FakeDemoTeam>(*mServer, *mChat, mChat->userId.toString(), SenderNumber, timing);
		connectChat();
	}

private slots:
	void init() {
		startFixture();
	}
	void cleanup() {
		stopFixture();
		mTeam.reset();
	}

	void directoryHistoryAndPresence() {
		startTeam({0, Never, 200});
		const QVariantList users = read("users").toList();
		QCOMPARE(users.size(), mTeam->memberCount());
		QCOMPARE(users.size(), 12);
		QVERIFY(!field(users, "name").join(',').contains("Team member"));
		QCOMPARE(field(read("rooms").toList(), "name").size(), 3);
		QVERIFY(field(read("rooms").toList(), "name").contains("General"));
		QCOMPARE(read("smsParties").toList().size(), 2);
		QVERIFY(mTeam->teamUnread() > 0 && mTeam->smsUnread() > 0);
		QCOMPARE(read("teamUnread").toInt(), mTeam->teamUnread());
		QCOMPARE(read("smsUnread").toInt(), mTeam->smsUnread());

		// Pictures on a host of the service, served as PNG.
		const QStringList avatars = field(users, "avatar").filter("https://");
		QVERIFY(avatars.size() >= users.size() / 2);
		QNetworkReply *reply = Tovik7ServiceTestAccess::network(*mService).get(QNetworkRequest(QUrl(avatars.first())));
		QTRY_VERIFY(reply->isFinished());
		QCOMPARE(reply->error(), QNetworkReply::NoError);
		QCOMPARE(QImage::fromData(reply->readAll()).size(), QSize(96, 96));
		reply->deleteLater();

		// A week of history, oldest first.
		mService->openRoom("101", "General");
		mService->setConversationVisible(true);
		QTRY_VERIFY(read("historyReady").toBool());
		const QStringList times = field(mService->messages(), "time");
		QVERIFY(times.size() > 20);
		const auto day = [](const QString &time) { return QDateTime::fromString(time, Qt::ISODateWithMs); };
		QVERIFY(day(times.first()).daysTo(day(times.last())) >= 6);

		// Now and then someone comes or goes.
		const QSet<QString> before = online(read("users").toList());
		QVERIFY(!before.isEmpty() && before.size() < users.size());
		QTRY_VERIFY(online(read("users").toList()) != before);
	}

	void typingBeforeTheAnswer() {
		startTeam({0, Never, Never});
		mService->openRoom("103", "Product launch");
		mService->setConversationVisible(true);
		QTRY_VERIFY(read("historyReady").toBool());
		mService->sendMessage("Anyone around?", {}, {}, {});
		QTRY_COMPARE(read("typingText").toString(), mTeam->responderName() + " is typing…");
	}

	// What the user sends is kept and answered, and the answer counts as unread.
	void answers_data() {
		QTest::addColumn<bool>("sms");
		QTest::addColumn<QString>("target");
		QTest::addColumn<QString>("sender");
		QTest::newRow("team room") << false << "102"
		                           << "";
		QTest::newRow("SMS party") << true << "15550198765" << SenderNumber;
	}
	void answers() {
		QFETCH(bool, sms);
		QFETCH(QString, target);
		QFETCH(QString, sender);
		startTeam({0, 0, Never});
		const char *const unread = sms ? "smsUnread" : "teamUnread";
		const int before = read(unread).toInt();
		if (sms)
			mService->openSms(target);
		else
			mService->openRoom(target, "Sales team");
		mService->setConversationVisible(true);
		QTRY_VERIFY(read("historyReady").toBool());
		mService->sendMessage("Hello from the demo", sender, {}, {});
		QTRY_COMPARE(read(unread).toInt(), before + 1);
		QTRY_COMPARE(field(mService->messages(), "msg").last(2),
		             (QStringList{"Hello from the demo", "Got it, thanks!"}));
		QVERIFY(read("error").toString().isEmpty());
	}
};

ORVELLE_TEST(FakeDemoTeamTest)
#include "FakeDemoTeamTest.moc"
