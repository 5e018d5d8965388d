// The program's own notification windows with the real notifier: what a click on them does to
// the call, the calls window, the chat room and the main window.
#include "../model/DriverFixture.h"
#include "../tool/CoreThreadHelpers.h"
#include "NotifierTestSupport.h"
#include "TestRegistry.h"

#include "core/call/CallGui.h"
#include "core/chat/ChatGui.h"

#include "WaitLimit.h"
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using namespace orvelle::test;

namespace {
// The room id is fixed because the lookup set in init() returns mListedChat for "room-1" and null
// for other ids. With it, the windows find their chat although createChatCore stays unset here.
Notifier::ReceivedMessages groupMessage(const QString &text) {
	Notifier::ReceivedMessage message;
	message.senderName = "Ada Lovelace";
	message.senderAddress = "sip:ada@example.org";
	message.texts = {text};
	Notifier::ReceivedMessages received;
	received.roomId = "room-1";
	received.messages = {message};
	received.dndEnabled = false;
	return received;
}

// Waits for a visible item with a width, since the centre of an item not laid out yet is no useful
// target. mapToScene() turns that centre into the window coordinates mouseClick() takes: an item
// at (10, 20) sized 40 by 20 is clicked at (30, 30). A failed check returns from click() alone,
// and the calling test goes on.
void click(QQuickItem *item) {
	QVERIFY(item);
	QTRY_VERIFY_WITH_TIMEOUT(item->isVisible() && item->width() > 0, waitLimit(5000));
	QTest::mouseClick(item->window(), Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
}
} // namespace

class NotificationInteractionTest : public QObject {
	Q_OBJECT
private:
	std::unique_ptr<QQmlEngine> mEngine;
	Notifier *mNotifier = nullptr;
	// App is shared by the whole test program, so the engine it held before the test is kept here
	// and put back by cleanup().
	QQmlEngine *mFormerEngine = nullptr;
	QSharedPointer<ChatCore> mListedChat;
	std::unique_ptr<QQuickWindow> mMainWindow;

	// A main window that records the rooms handed to it.
	std::unique_ptr<QQuickWindow> makeMainWindow() {
		QQmlComponent component(mEngine.get());
		component.setData("import QtQuick\n"
		                  "Window { property var opened: []\n"
		                  "  function openChat(chat) { opened = opened.concat([chat]) } }\n",
		                  QUrl("qrc:/test/MainWindow.qml"));
		// create() gives null when the QML has errors; the cast passes that on and init() stops at
		// its QVERIFY. The caller owns the created window, which outlives the local component.
		return std::unique_ptr<QQuickWindow>(qobject_cast<QQuickWindow *>(component.create()));
	}
	int openedChats() const {
		return mMainWindow->property("opened").toList().size();
	}
	static QList<QQuickWindow *> messageWindows() {
		QList<QQuickWindow *> windows;
		// Call windows are told apart by lacking the chatRoomName property. isValid() asks whether
		// the property has a value, so an empty name still counts.
		for (QQuickWindow *window : notificationWindows())
			if (window->property("chatRoomName").isValid()) windows << window;
		return windows;
	}

private slots:
	void init() {
		mEngine = makeModuleEngine();
		mNotifier = new Notifier(mEngine.get());
		// Must be read before the next line replaces it.
		mFormerEngine = App::getInstance()->getEngine();
		App::getInstance()->setEngine(mEngine.get());
		// makeGroupChat() has to run in the core thread. The subject "Design review" is what the
		// avatar check below expects as the display name.
		runInCoreThread([this] { mListedChat = makeGroupChat("review", "Design review"); });
		// The two empty functions are those NotifierTest uses for the chat on display and the
		// interface's DND. The tests here need neither.
		mNotifier->setUiSource(
		    {{}, {}, [this](const QString &roomId) { return roomId == "room-1" ? mListedChat : nullptr; }});
		mMainWindow = makeMainWindow();
		QVERIFY(mMainWindow);
		App::getInstance()->setMainWindow(mMainWindow.get());
	}
	// The order matters: work queued in the core thread ends while the notifier still exists,
	// windows go while their engine lives, and App lets go of each pointer before its object is
	// deleted. The engine is reset last because it deletes the notifier.
	void cleanup() {
		syncCoreThread();
		closeAllNotifications(mNotifier);
		App *app = App::getInstance();
		if (QQuickWindow *calls = app->getCallsWindow()) {
			app->setCallsWindow(nullptr);
			delete calls;
		}
		app->setMainWindow(nullptr);
		mMainWindow.reset();
		app->setEngine(mFormerEngine);
		mListedChat.reset();
		mEngine.reset();
	}

	void acceptShowsTheCallsWindowThenAnswersWithoutVideo() {
		QSharedPointer<CallCore> callCore(new CallCore);
		callCore->setState(KestrovaEnums::CallState::IncomingReceived);
		QList<bool> accepts;
		bool callsWindowShownFirst = false;
		// Stands in for the real answer and records it. Whether the calls window is visible has to
		// be read inside the handler, because after the click the order of the two steps could no
		// longer be told.
		connect(callCore.get(), &CallCore::lAccept, this, [&](bool withVideo) {
			QQuickWindow *calls = App::getInstance()->getCallsWindow();
			callsWindowShownFirst = calls && calls->isVisible();
			accepts << withVideo;
		});
		Notifier::IncomingCall call;
		call.remoteDisplayName = "Ada Lovelace";
		call.createCallCore = [callCore] { return callCore; };
		runInCoreThread([this, call] { mNotifier->notifyReceivedCall(call); });
		// One notification opens a window on each screen, so two screens give two windows for this
		// single call.
		QTRY_COMPARE_WITH_TIMEOUT(int(notificationWindows().size()), int(QGuiApplication::screens().size()),
		                          waitLimit(5000));
		QQuickWindow *window = notificationWindows().first();
		QCOMPARE(findItem(window, "callerName")->property("text").toString(), QString("Ada Lovelace"));

		click(findItem(window, "acceptButton"));
		// Compared without waiting, so lAccept has to be emitted during the click itself. A second
		// emission would give {false, false} and fail as well.
		QCOMPARE(accepts, QList<bool>{false});
		QVERIFY(callsWindowShownFirst);
		auto *shown = App::getInstance()->getCallsWindow()->property("call").value<CallGui *>();
		QVERIFY(shown);
		QCOMPARE(shown->getCore(), callCore);

		// Answered: every window of the call goes.
		callCore->setState(KestrovaEnums::CallState::Connected);
		QTRY_COMPARE_WITH_TIMEOUT(mNotifier->getInstanceCount(), 0, waitLimit(5000));
	}

	// Guards against the picture being looked up by the sender's name, which never finds one.
	void groupMessageShowsTheSenderAndLooksUpTheAddress() {
		runInCoreThread([this] { mNotifier->notifyReceivedMessages(groupMessage("Hello")); });
		QTRY_VERIFY_WITH_TIMEOUT(!messageWindows().isEmpty(), waitLimit(5000));
		for (QQuickWindow *window : messageWindows()) {
			QCOMPARE(window->property("notificationData").toMap().value("senderAddress").toString(),
			         QString("sip:ada@example.org"));
			QQuickItem *sender = findItem(window, "senderName");
			QVERIFY(sender);
			QTRY_VERIFY_WITH_TIMEOUT(sender->isVisible(), waitLimit(5000));
			QCOMPARE(sender->property("text").toString(), QString("Ada Lovelace"));
			// The avatar mixes two sources: the address is the sender's, while the display name is
			// the room's subject.
			QQuickItem *avatar = findItem(window, "avatar");
			QVERIFY(avatar);
			QCOMPARE(avatar->property("_address").toString(), QString("sip:ada@example.org"));
			QCOMPARE(avatar->property("displayNameVal").toString(), QString("Design review"));
		}
	}

	void clickOpensTheRoomAndClosesEveryWindowOfIt() {
		// The room opens once the core has checked that its local address is an account's.
		DriverFixture driver;
		driver.start();
		// Ann's address is the local address of the room makeGroupChat() builds, so the core's
		// check finds an account for it.
		addAccount(driver, "sip:ann@example.org", true);
		QSignalSpy opened(mListedChat.get(), &ChatCore::messageOpen);
		runInCoreThread([this] { mNotifier->notifyReceivedMessages(groupMessage("First")); });
		runInCoreThread([this] { mNotifier->notifyReceivedMessages(groupMessage("Second")); });
		const int perNotification = int(QGuiApplication::screens().size());
		// Messages of the same room are not merged into one window: on two screens, two messages
		// make four windows.
		QTRY_COMPARE_WITH_TIMEOUT(int(messageWindows().size()), 2 * perNotification, waitLimit(5000));

		click(findItem(messageWindows().last(), "clickArea"));
		QCOMPARE(opened.size(), 1);
		// messageOpen is there as soon as the click returns, but the main window gets the chat
		// after the check in the core thread, hence the wait.
		QTRY_COMPARE_WITH_TIMEOUT(openedChats(), 1, waitLimit(5000));
		auto *chat = mMainWindow->property("opened").toList().first().value<ChatGui *>();
		QVERIFY(chat);
		QCOMPARE(chat->getCore(), mListedChat);
		// One window was clicked, yet the count must reach zero: the windows of the other message
		// and of other screens close too.
		QTRY_COMPARE_WITH_TIMEOUT(mNotifier->getInstanceCount(), 0, waitLimit(5000));
	}

	void closeButtonClosesOnlyItsWindow() {
		QSignalSpy opened(mListedChat.get(), &ChatCore::messageOpen);
		runInCoreThread([this] { mNotifier->notifyReceivedMessages(groupMessage("First")); });
		runInCoreThread([this] { mNotifier->notifyReceivedMessages(groupMessage("Second")); });
		QTRY_COMPARE_WITH_TIMEOUT(int(messageWindows().size()), 2 * int(QGuiApplication::screens().size()),
		                          waitLimit(5000));
		const int before = mNotifier->getInstanceCount();

		QQuickItem *close = findItem(messageWindows().first(), "closeButton");
		QVERIFY(close);
		QTRY_VERIFY_WITH_TIMEOUT(close->isVisible() && close->width() > 0, waitLimit(5000));
		// It acts on the press: the release that follows reaches no click area.
		QTest::mousePress(close->window(), Qt::LeftButton, {},
		                  close->mapToScene(close->boundingRect().center()).toPoint());
		// Exactly one window goes, even where the same message shows on several screens: with two
		// screens the count falls from 4 to 3.
		QTRY_COMPARE_WITH_TIMEOUT(mNotifier->getInstanceCount(), before - 1, waitLimit(5000));
		QCOMPARE(opened.size(), 0);
		QCOMPARE(openedChats(), 0);
	}
};

ORVELLE_TEST(NotificationInteractionTest)
#include "NotificationInteractionTest.moc"
