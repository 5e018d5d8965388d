#include "FakeLiveChat.h"
#include "FakeTovik7Account.h"
#include "MemoryKeychain.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "service/Tovik7LiveChatService.h"

#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

// The live chat of a signed-in session, through the session's own transport, against the fake
// service: readiness, presence, sites, the list and the unread badge.
class Tovik7LiveChatRoadTest : public QObject {
	Q_OBJECT

private slots:
	void signedIn() {
		FakeTovik7Server server;
		FakeTovik7Account account(server);
		FakeLiveChat live(server, account);
		const QString site = "5a1e0000-0000-4000-8000-00000000000a";
		const QString first = "c0000000-0000-4000-8000-00000000000a";
		const QString second = "c0000000-0000-4000-8000-00000000000b";
		live.sites = {QJsonObject{{"id", site}, {"name", "Shop"}, {"capabilities", QJsonObject{{"text", true}}}}};
		live.operations.append("messages");
		live.operations.append("send");
		live.conversations = {QJsonObject{{"id", first},
		                                  {"site_id", site},
		                                  {"site_name", "Shop"},
		                                  {"updated_at", "2024-01-02T00:00:00Z"},
		                                  {"last_message_id", 7},
		                                  {"unread", true},
		                                  {"unreadCount", 2}},
		                      QJsonObject{{"id", second},
		                                  {"site_id", site},
		                                  {"site_name", "Shop"},
		                                  {"updated_at", "2024-01-01T00:00:00Z"},
		                                  {"last_message_id", 3},
		                                  {"unread", false},
		                                  {"unreadCount", 0}}};
		MemoryKeychain keychain;
		Tovik7Service service;
		Tovik7ServiceTestAccess::setKeychain(service, keychain.backend());
		auto *chat = qobject_cast<Tovik7LiveChatService *>(service.getLiveChat());
		chat->setApplicationState([] { return Qt::ApplicationActive; });
		chat->setActive(true);

		Tovik7ServiceTestAccess::signIn(service, account.loginDocument());
		service.setProperty("lineIdentity", account.sipIdentity);
		QTRY_VERIFY(chat->isReady());
		QTRY_COMPARE(chat->getState().value("unreadCount").toInt(), 2);
		QTRY_COMPARE(chat->getState().value("threads").toList().size(), 2);
		QCOMPARE(chat->getState().value("sites").toList().size(), 1);
		QTRY_COMPARE(chat->getState().value("presence").toString(), "available");
		const auto presence = server.requests("POST", FakeLiveChat::path("presence"));
		QCOMPARE(presence.size(), 1);
		QCOMPARE(presence.first().json(), QJsonObject({{"deviceId", service.getDeviceId()}, {"status", "available"}}));
		QCOMPARE(presence.first().host, "app.tovik7.example");
		QCOMPARE(server.count("GET", FakeLiveChat::path("sites")), 1);
		// The first page, beside the alert scan's unread page, in whichever order they went.
		QStringList lists;
		for (const FakeRequest &request : server.requests("GET", FakeLiveChat::path("list")))
			lists << request.query.toString();
		QVERIFY2(lists.contains("limit=50"), qPrintable(lists.join(' ')));

		// A visitor writes in the second conversation: the next scan announces it and counts it.
		QSignalSpy notified(chat, &Tovik7LiveChatService::notification);
		QJsonObject news = live.conversations.at(1).toObject();
		news.insert("last_message_id", 4);
		news.insert("unread", true);
		news.insert("unreadCount", 1);
		news.insert("name", "Ann");
		live.conversations[1] = news;
		chat->pollTick();
		QTRY_COMPARE(chat->getState().value("unreadCount").toInt(), 3);
		QCOMPARE(notified.size(), 1);
		QCOMPARE(notified.first(), (QVariantList{second, "Ann · Shop", "livechat-4"}));

		// A conversation opened from the list, a reply sent, an attachment fetched without a token.
		QJsonObject incoming{
		    {"id", 1},
		    {"conversation_id", first},
		    {"direction", "incoming"},
		    {"attachments", QJsonArray{QJsonObject{{"mime", "application/pdf"},
		                                           {"name", "plan.pdf"},
		                                           {"data_url", "/sms_chat_api/livechat/file/plan.pdf"}}}}};
		live.messages.insert(first, QJsonArray{incoming});
		live.files.insert("plan.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
		chat->openThread(first);
		QTRY_COMPARE(chat->getState().value("messages").toList().size(), 1);
		chat->attachment("1", 0, "thumbnail");
		QTRY_COMPARE(chat->getState().value("media").toMap().size(), 1);
		QVERIFY(!server.requests("GET", "/sms_chat_api/livechat/file/plan.pdf").first().hasHeader("Authorization"));
		chat->draft("Thanks, have a look at page 2.");
		chat->send();
		QTRY_COMPARE(chat->getState().value("messages").toList().size(), 2);
		QCOMPARE(live.sent.size(), 1);
		QVERIFY(chat->getState().value("draft").toString().isEmpty());
		QVERIFY(!chat->getState().value("pending").toBool());

		// Signing out says "away" once more.
		service.signOut();
		QTRY_COMPARE(server.count("POST", FakeLiveChat::path("presence")), 2);
		QCOMPARE(server.requests("POST", FakeLiveChat::path("presence")).last().json().value("status").toString(),
		         "away");
		QVERIFY(!chat->isReady());
		QCOMPARE(chat->getState().value("unreadCount").toInt(), 0);
	}
};

ORVELLE_TEST(Tovik7LiveChatRoadTest)
#include "Tovik7LiveChatRoadTest.moc"
