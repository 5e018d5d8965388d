/*
 * Checks what the notifier decides about calls and messages, and what data its windows receive.
 * Tests fill an IncomingCall or ReceivedMessages by hand, with callbacks that count or record
 * their use. Some ask evaluateMessages() for its verdict directly; the others hand the value over
 * in the core thread through notifyInCore() and then look at the open windows in the UI thread.
 * The functions init() gives to setUiSource() read the test's members when they are called, so a
 * test sets the state of the interface by assigning mDnd, mCurrentChatId or mListedChat before it
 * notifies.
 */
#include "../tool/CoreThreadHelpers.h"
#include "NotifierTestSupport.h"
#include "TestRegistry.h"

#include "app/App.h"
#include "core/call/CallGui.h"
#include "core/chat/ChatGui.h"

#include <kestrova/address.h>
#include <kestrova/chat_room.h>
#include <kestrova/conference_params.h>

#include "WaitLimit.h"
#include <QPointer>
#include <QtTest>
#include <atomic>

using namespace orvelle::test;

// Lets the struct travel in a QVariant, which addColumn() and QFETCH need. It has to stand outside
// any namespace and before the first use.
Q_DECLARE_METATYPE(Notifier::ReceivedMessages)

namespace {
using Message = Notifier::ReceivedMessage;

// texts holds the text parts of one message, so {"Hi", " there"} is a single message reading "Hi
// there", and an empty list is a message without text.
Message text(const QString &sender, const QStringList &texts, bool read = false) {
	Message message;
	message.senderName = sender;
	message.texts = texts;
	message.read = read;
	return message;
}

// Describes a plain message in an unmuted room with its content shown; the rows below change
// single fields of it. DND is set to false explicitly because an unset value means no sound.
Notifier::ReceivedMessages messages(const QList<Message> &list) {
	Notifier::ReceivedMessages received;
	received.roomId = "room-1";
	received.messages = list;
	received.dndEnabled = false;
	return received;
}

// The lambda writes to a local by reference, so this counts on runInCoreThread() returning after
// the lambda has run.
QSharedPointer<ChatCore> groupChat(const QString &name, const QString &subject) {
	QSharedPointer<ChatCore> chat;
	runInCoreThread([&] { chat = makeGroupChat(name, subject); });
	return chat;
}
QString chatId(const QString &name) {
	return "sip:ann@example.org~sip:" + name + "@conference.example.org";
}

// With several screens this reads the first of the windows. Without a window it returns an empty
// map, so the caller's comparisons fail instead of reading through a null pointer.
QVariantMap dataOfOnlyWindow() {
	const QList<QQuickWindow *> windows = notificationWindows();
	return windows.isEmpty() ? QVariantMap() : windows.first()->property("notificationData").toMap();
}
} // namespace

class NotifierTest : public QObject {
	Q_OBJECT
private:
	std::unique_ptr<QQmlEngine> mEngine;
	Notifier *mNotifier = nullptr;
	bool mDnd = false;
	QString mCurrentChatId;
	QSharedPointer<ChatCore> mListedChat;

	// The struct is captured by value, but callbacks in it may still refer to locals of the test.
	// Windows open in the UI thread, so callers wait or process events before they count them.
	void notifyInCore(const Notifier::IncomingCall &call) {
		runInCoreThread([this, call] { mNotifier->notifyReceivedCall(call); });
	}
	void notifyInCore(const Notifier::ReceivedMessages &received) {
		runInCoreThread([this, received] { mNotifier->notifyReceivedMessages(received); });
	}

private slots:
	void init() {
		mEngine = makeModuleEngine();
		mNotifier = new Notifier(mEngine.get());
		mDnd = false;
		mCurrentChatId.clear();
		mListedChat.reset();
		mNotifier->setUiSource({[this] { return mCurrentChatId; }, [this] { return mDnd; },
		                        [this](const QString &roomId) {
			                        // Null both when no chat is listed and when another one is;
			                        // the notifier then turns to createChatCore.
			                        return mListedChat && mListedChat->getIdentifier() == roomId ? mListedChat
			                                                                                     : nullptr;
		                        }});
	}
	void cleanup() {
		mListedChat.reset();
		syncCoreThread();
		closeAllNotifications(mNotifier);
		mEngine.reset();
		// One test gives App a window from its own stack, and that pointer must not reach the next
		// test.
		App::getInstance()->setMainWindow(nullptr);
	}

	// Where notify is false, messageRules() returns before it compares text and sender, so the
	// empty strings in those rows are fillers.
	void messageRules_data() {
		QTest::addColumn<Notifier::ReceivedMessages>("received");
		QTest::addColumn<bool>("notify");
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("sender");

		Notifier::ReceivedMessages muted = messages({text("Ada", {"Hi"})});
		muted.roomMuted = true;
		QTest::newRow("muted room") << muted << false << ""
		                            << "";
		QTest::newRow("no message") << messages({}) << false << ""
		                            << "";

		Notifier::ReceivedMessages own = messages({text("Ada", {"Hi"})});
		own.receiver = Notifier::AccountRules{};
		own.senderIsCurrentAccount = true;
		QTest::newRow("sent by the current account") << own << false << ""
		                                             << "";
		// senderIsCurrentAccount stays true here. The message is announced all the same, because
		// that rule applies only when there is a receiving account.
		own.receiver.reset();
		QTest::newRow("no receiving account: no account rules") << own << true << "Hi"
		                                                        << "Ada";

		Notifier::ReceivedMessages off = messages({text("Ada", {"Hi"})});
		off.receiver = Notifier::AccountRules{false, false, {}};
		QTest::newRow("notifications off for the account") << off << false << ""
		                                                   << "";

		QTest::newRow("one unread, content shown") << messages({text("Ada", {"Hi", " there"})}) << true << "Hi there"
		                                           << "Ada";
		QTest::newRow("one read") << messages({text("Ada", {"Hi"}, true)}) << false << ""
		                          << "";
		QTest::newRow("one without text") << messages({text("Ada", {})}) << false << ""
		                                  << "";

		Notifier::ReceivedMessages hidden = messages({text("Ada", {"Hi"})});
		hidden.displayNotificationContent = false;
		QTest::newRow("content hidden") << hidden << true << "New message received!"
		                                << "Ada";
		QTest::newRow("two unread") << messages({text("Ada", {"Hi"}), text("Bob", {"Yo"})}) << true
		                            << "New messages received !"
		                            << "Ada";
		// Ada's read message is dropped, which leaves Bob as the sender and the wording in the
		// singular. His "Yo" is still not shown, since the list held two messages; a list of one
		// shows the text itself.
		QTest::newRow("first of two read")
		    << messages({text("Ada", {"Hi"}, true), text("Bob", {"Yo"})}) << true << "New message received!"
		    << "Bob";
		QTest::newRow("two read") << messages({text("Ada", {"Hi"}, true), text("Bob", {"Yo"}, true)}) << false << ""
		                          << "";

		// A voice recording is flagged as a file too, so the voice check has to win over "File
		// received!".
		Message voice = text("Ada", {});
		voice.hasFileTransfer = true;
		voice.isVoiceRecording = true;
		QTest::newRow("voice message") << messages({voice}) << true << "Voice message received!"
		                               << "Ada";
		Message file = text("Ada", {"ignored"});
		file.hasFileTransfer = true;
		QTest::newRow("file") << messages({file}) << true << "File received!"
		                      << "Ada";

		Message invitation = text("Ada", {});
		invitation.hasConferenceInvitation = true;
		invitation.invitationText = "Meeting: Review";
		QTest::newRow("meeting invitation") << messages({invitation}) << true << "Meeting: Review"
		                                    << "Ada";
		// The row above keeps its own copy of the message, so the variable can be changed for this
		// one. A text of the sender's own takes the place of the invitation text.
		invitation.texts = {"Join us"};
		QTest::newRow("invitation with text") << messages({invitation}) << true << "Join us"
		                                      << "Ada";
	}
	void messageRules() {
		QFETCH(Notifier::ReceivedMessages, received);
		QFETCH(bool, notify);
		QFETCH(QString, text);
		QFETCH(QString, sender);
		const Notifier::MessagesOutcome outcome = mNotifier->evaluateMessages(received);
		QCOMPARE(outcome.notify, notify);
		if (!notify) return;
		QCOMPARE(outcome.text, text);
		QCOMPARE(outcome.senderName, sender);
	}

	void chatSoundFollowsTheModelsDnd_data() {
		QTest::addColumn<std::optional<bool>>("dnd");
		QTest::addColumn<bool>("sound");
		QTest::newRow("dnd off") << std::optional<bool>(false) << true;
		QTest::newRow("dnd on") << std::optional<bool>(true) << false;
		// An empty optional counts as silence, not as DND off.
		QTest::newRow("no settings") << std::optional<bool>() << false;
	}
	void chatSoundFollowsTheModelsDnd() {
		QFETCH(std::optional<bool>, dnd);
		QFETCH(bool, sound);
		Notifier::ReceivedMessages received = messages({text("Ada", {"Hi"})});
		// This is the DND value the core sends along with the message. The interface's own DND,
		// mDnd, is a separate switch that stops windows.
		received.dndEnabled = dnd;
		QCOMPARE(mNotifier->evaluateMessages(received).playSound, sound);
	}

	void callWithNotificationsOffMayGoToVoicemail_data() {
		QTest::addColumn<bool>("forward");
		QTest::newRow("forward to voicemail") << true;
		QTest::newRow("no forward") << false;
	}
	void callWithNotificationsOffMayGoToVoicemail() {
		QFETCH(bool, forward);
		// The callbacks run in the core thread while the test reads the counters in the UI thread,
		// hence the atomics.
		std::atomic<int> transfers{0};
		std::atomic<int> callCores{0};
		QString transferredTo;
		Notifier::IncomingCall call;
		call.account = Notifier::AccountRules{false, forward, "sip:voicemail@example.org"};
		call.transferTo = [&](const QString &address) {
			QVERIFY(Thread::isInKestrovaThread());
			transferredTo = address;
			++transfers;
		};
		call.createCallCore = [&] {
			++callCores;
			return QSharedPointer<CallCore>(new CallCore);
		};
		notifyInCore(call);
		// Gives a window opened by mistake the chance to appear before the count is compared with
		// zero.
		QCoreApplication::processEvents();
		QCOMPARE(transfers.load(), forward ? 1 : 0);
		if (forward) QCOMPARE(transferredTo, QString("sip:voicemail@example.org"));
		// No CallCore may be made for a call that gets no window, whether it is forwarded or not.
		QCOMPARE(callCores.load(), 0);
		QCOMPARE(mNotifier->getInstanceCount(), 0);
	}

	void callWindowShowsTheCaller_data() {
		QTest::addColumn<std::optional<QString>>("subject");
		QTest::addColumn<bool>("hideAddresses");
		QTest::addColumn<QString>("displayName");
		QTest::addColumn<QString>("remoteAddress");
		QTest::newRow("plain call") << std::optional<QString>() << false << "Ada"
		                            << "sip:ada@example.org";
		// The subject replaces the caller's name, while the address stays the caller's.
		QTest::newRow("conference") << std::optional<QString>("Weekly") << false << "Weekly"
		                            << "sip:ada@example.org";
		QTest::newRow("addresses hidden") << std::optional<QString>() << true << "Ada"
		                                  << "ada";
	}
	void callWindowShowsTheCaller() {
		QFETCH(std::optional<QString>, subject);
		QFETCH(bool, hideAddresses);
		QFETCH(QString, displayName);
		QFETCH(QString, remoteAddress);
		std::atomic<bool> madeInCore{false};
		QSharedPointer<CallCore> callCore(new CallCore);
		Notifier::IncomingCall call;
		call.account = Notifier::AccountRules{};
		call.conferenceSubject = subject;
		call.remoteDisplayName = "Ada";
		call.remoteAddress = "sip:ada@example.org";
		call.hideSipAddresses = hideAddresses;
		call.createCallCore = [&] {
			madeInCore = Thread::isInKestrovaThread();
			return callCore;
		};
		notifyInCore(call);
		QTRY_COMPARE_WITH_TIMEOUT(mNotifier->getInstanceCount(), int(QGuiApplication::screens().size()),
		                          waitLimit(5000));
		QVERIFY(madeInCore);
		const QVariantMap data = dataOfOnlyWindow();
		QCOMPARE(data.value("displayName").toString(), displayName);
		QCOMPARE(data.value("remoteAddress").toString(), remoteAddress);
		auto *gui = data.value("call").value<CallGui *>();
		QVERIFY(gui);
		QCOMPARE(gui->getCore(), callCore);
	}

	// Guards against the handle given to the windows outliving them (or dying before them).
	void callHandleLivesAsLongAsItsWindows() {
		QSharedPointer<CallCore> callCore(new CallCore);
		Notifier::IncomingCall call;
		call.createCallCore = [callCore] { return callCore; };
		notifyInCore(call);
		// The test drops its own reference, but call still holds one through its lambda. What is
		// watched below is the CallGui handle, not the core.
		callCore.reset();
		QTRY_VERIFY_WITH_TIMEOUT(!notificationWindows().isEmpty(), waitLimit(5000));
		QPointer<CallGui> gui = dataOfOnlyWindow().value("call").value<CallGui *>();
		QVERIFY(gui);
		QList<QQuickWindow *> windows = notificationWindows();
		mNotifier->deleteNotification(QVariant::fromValue(windows.takeFirst()));
		flushDeletions();
		// On one screen the deleted window was the last, so the handle must be gone; on two, the
		// remaining window must still keep it alive. The flush comes first because the deletions
		// are deferred.
		QCOMPARE(bool(gui), !windows.isEmpty());
		closeAllNotifications(mNotifier);
		QVERIFY(!gui);
	}

	void dndInTheUserInterfaceStopsEveryWindow() {
		mDnd = true;
		Notifier::IncomingCall call;
		call.createCallCore = [callCore = QSharedPointer<CallCore>(new CallCore)] { return callCore; };
		notifyInCore(call);
		std::atomic<int> sounds{0};
		Notifier::ReceivedMessages received = messages({text("Ada", {"Hi"})});
		received.playChatSound = [&] { ++sounds; };
		notifyInCore(received);
		syncCoreThread();
		QCoreApplication::processEvents();
		QCOMPARE(mNotifier->getInstanceCount(), 0);
		// The interface's DND stops the window but not the sound, which follows the dndEnabled
		// value of the message, false here.
		QCOMPARE(sounds.load(), 1);
	}

	// The window is held back when both conditions meet: the message belongs to the chat on
	// display and the main window is active. The sound plays in all three rows.
	void chatOnDisplayInTheActiveWindowGetsOnlyTheSound_data() {
		QTest::addColumn<QString>("roomId");
		QTest::addColumn<bool>("mainWindowActive");
		QTest::addColumn<bool>("window");
		QTest::newRow("chat on display") << "room-1" << true << false;
		QTest::newRow("another chat") << "room-2" << true << true;
		QTest::newRow("main window inactive") << "room-1" << false << true;
	}
	void chatOnDisplayInTheActiveWindowGetsOnlyTheSound() {
		QFETCH(QString, roomId);
		QFETCH(bool, mainWindowActive);
		QFETCH(bool, window);
		QQuickWindow mainWindow;
		// A second window to take the focus, so that the main window can be shown and yet
		// inactive.
		QWindow other;
		mainWindow.show();
		other.show();
		(mainWindowActive ? static_cast<QWindow &>(mainWindow) : other).requestActivate();
		QTRY_COMPARE_WITH_TIMEOUT(mainWindow.isActive(), mainWindowActive, waitLimit(5000));
		App::getInstance()->setMainWindow(&mainWindow);
		mCurrentChatId = chatId("room-1");
		// The listed chat is the one the message is for, which may differ from the chat on
		// display. It lets the lookup succeed, as createChatCore is not set.
		mListedChat = groupChat(roomId, "Team");

		std::atomic<int> sounds{0};
		Notifier::ReceivedMessages received = messages({text("Ada", {"Hi"})});
		received.roomId = chatId(roomId);
		received.playChatSound = [&] {
			QVERIFY(Thread::isInKestrovaThread());
			++sounds;
		};
		notifyInCore(received);
		QCoreApplication::processEvents();
		QCOMPARE(sounds.load(), 1);
		QCOMPARE(mNotifier->getInstanceCount() > 0, window);
	}

	void listedChatGivesTheWindowItsData() {
		mListedChat = groupChat("team", "Team");
		Notifier::ReceivedMessages received = messages({text("Ada", {"Hi"})});
		received.roomId = mListedChat->getIdentifier();
		std::atomic<int> created{0};
		received.createChatCore = [&] {
			++created;
			return mListedChat;
		};
		notifyInCore(received);
		QTRY_VERIFY_WITH_TIMEOUT(mNotifier->getInstanceCount() > 0, waitLimit(5000));
		// A chat found in the list must be used as it is, without making a second one for the same
		// room.
		QCOMPARE(created.load(), 0);
		const QVariantMap data = dataOfOnlyWindow();
		QCOMPARE(data.value("message").toString(), QString("Hi"));
		// The key says address, but for a message it carries the sender's name. In the same way
		// avatarUri below holds the room's subject.
		QCOMPARE(data.value("remoteAddress").toString(), QString("Ada"));
		QCOMPARE(data.value("chatRoomName").toString(), QString("Team"));
		QCOMPARE(data.value("chatRoomAddress").toString(), QString("sip:team@conference.example.org"));
		QCOMPARE(data.value("avatarUri").toString(), QString("Team"));
		QCOMPARE(data.value("isGroupChat").toBool(), true);
		auto *gui = data.value("chat").value<ChatGui *>();
		QVERIFY(gui);
		QCOMPARE(gui->getCore(), mListedChat);
	}

	void unlistedChatIsMadeInTheCoreThread() {
		// Has to exist before the hand-over to catch the warning counted at the end.
		MessageCapture capture;
		std::atomic<bool> madeInCore{false};
		Notifier::ReceivedMessages received = messages({text("Ada", {"Hi"})});
		received.createChatCore = [&] {
			madeInCore = Thread::isInKestrovaThread();
			// Calls makeGroupChat() directly rather than groupChat(), because the notifier already
			// runs this callback in the core thread.
			return makeGroupChat("room-1", "New room");
		};
		notifyInCore(received);
		QTRY_VERIFY_WITH_TIMEOUT(mNotifier->getInstanceCount() > 0, waitLimit(5000));
		QVERIFY(madeInCore);
		QCOMPARE(dataOfOnlyWindow().value("chatRoomName").toString(), QString("New room"));
		QCOMPARE(capture.count(QtWarningMsg, "chat was not found in chat list, create one"), 1);
	}
};

ORVELLE_TEST(NotifierTest)
#include "NotifierTest.moc"
