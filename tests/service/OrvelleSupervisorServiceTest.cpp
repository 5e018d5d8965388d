#include "FakeAssistant.h"
#include "FakeTovik7Account.h"
#include "MemoryKeychain.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "service/OrvelleSupervisor.h"
#include "service/OrvelleSupervisorTransfer.h"

#include <QtTest>

using namespace orvelle::test;

// The Assistant through the service: bound at sign-in, opened against the service's Assistant,
// its saved state in the keychain across a sign-out, its unread count from the service.
class OrvelleSupervisorServiceTest : public QObject {
	Q_OBJECT
	std::unique_ptr<FakeTovik7Server> mServer;
	std::unique_ptr<FakeTovik7Account> mAccount;
	std::unique_ptr<FakeAssistant> mAssistant;
	std::unique_ptr<MemoryKeychain> mKeychain;
	std::unique_ptr<Tovik7Service> mService;

	OrvelleSupervisor *supervisor() const {
		return qobject_cast<OrvelleSupervisor *>(mService->getSupervisor());
	}
	void signIn() {
		Tovik7ServiceTestAccess::signIn(*mService, mAccount->loginDocument());
		mService->setProperty("lineIdentity", mAccount->sipIdentity); // emits changed: the Assistant follows
	}

private slots:
	void init() {
		mServer = std::make_unique<FakeTovik7Server>();
		mAccount = std::make_unique<FakeTovik7Account>(*mServer);
		mAssistant = std::make_unique<FakeAssistant>(*mServer, *mAccount);
		mKeychain = std::make_unique<MemoryKeychain>();
		mService = std::make_unique<Tovik7Service>();
		Tovik7ServiceTestAccess::setKeychain(*mService, mKeychain->backend());
	}
	void cleanup() {
		mService.reset();
		mKeychain.reset();
		mAssistant.reset();
		mAccount.reset();
		mServer.reset();
	}

	void signInOpens() {
		const QString conversation = "0f8fad5b-d9cb-469f-a165-70867728950e";
		mAssistant->unread = {{conversation, 2}};
		signIn();
		QVERIFY(supervisor()->isAvailable());
		QTRY_VERIFY2(supervisor()->isLoaded(), qPrintable(supervisor()->getError()));
		QVERIFY(supervisor()->isAuthorized());
		QCOMPARE(supervisor()->getError(), "");
		QTRY_COMPARE(supervisor()->getUnread(), 1);
		QCOMPARE(supervisor()->getUnreadConversations(), (QVariantMap{{conversation, 2}}));
		QCOMPARE(mAssistant->notificationBodies(), (QList<QJsonObject>{QJsonObject{{"action", "status"}}}));

		// The next status follows the service: the conversation was read elsewhere.
		mAssistant->unread = {};
		++mAssistant->revision;
		supervisor()->notificationRequest({{"action", "status"}});
		QTRY_COMPARE(supervisor()->getUnread(), 0);
		QVERIFY(supervisor()->getUnreadConversations().isEmpty());

		// The service's work phase of the open conversation.
		mAssistant->phase = "thinking";
		supervisor()->setProperty("conversationReady", true);
		supervisor()->transfer()->setProperty("replyStatus", true);
		supervisor()->refreshWorkStatus();
		QTRY_COMPARE(supervisor()->getWorkPhase(), "thinking");
	}

	void anotherUserIsRefused() {
		mAssistant->userId = 43;
		signIn();
		QTRY_COMPARE(supervisor()->getError(), "Assistant is available only to the client account owner.");
		QVERIFY(!supervisor()->isAuthorized());
	}

	// The saved state outlives the sign-out: a draft typed just before it is there again.
	void savedStateSurvivesSignOut() {
		signIn();
		QTRY_VERIFY(supervisor()->isLoaded());
		supervisor()->setDraft("keep me");
		mService->signOut();
		QVERIFY(!supervisor()->isAvailable());
		QCOMPARE(supervisor()->getDraft(), "");
		signIn();
		QTRY_VERIFY(supervisor()->isLoaded());
		QCOMPARE(supervisor()->getDraft(), "keep me");
	}
};

ORVELLE_TEST(OrvelleSupervisorServiceTest)
#include "OrvelleSupervisorServiceTest.moc"
