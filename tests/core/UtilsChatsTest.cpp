// The chat utilities QML calls: rooms looked up or made (on the chat list's own mirror when it
// has the room), the checks and popups of the derived messages, a reply's insertion, the voice
// message made unsent, and the test for an empty composer text.
#include "../model/ToastWindow.h"
#include "ChatMirrorSupport.h"

#include "app/App.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/chat/event/EventLogCore.h"
#include "core/chat/message/ChatMessageCore.h"
#include "core/chat/message/ChatMessageGui.h"
#include "core/recorder/RecorderGui.h"
#include "tool/Utils.h"

using namespace orvelle::test;
using RoomPtr = std::shared_ptr<kestrova::ChatRoom>;

namespace {
ChatCore *answeredChat(VariantObject *answer) {
	auto *chat = answer ? answer->getValue().value<ChatGui *>() : nullptr;
	return chat ? chat->getCore().get() : nullptr;
}
} // namespace

class UtilsChatsTest : public ChatMirrorTestCase {
	Q_OBJECT
	void drain() {
		syncCoreThread();
		QCoreApplication::processEvents();
		syncCoreThread();
		QCoreApplication::processEvents();
	}

private slots:
	// The look-ups answer only once the core has started.
	void initTestCase() {
		App::getInstance()->setCoreStarted(true);
	}
	void cleanupTestCase() {
		App::getInstance()->setCoreStarted(false);
	}

	void isEmptyMessage_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<bool>("empty");
		QTest::newRow("empty") << "" << true;
		QTest::newRow("blanks") << "   " << true;
		QTest::newRow("tabs and line breaks") << " \t\n\r\n " << true;
		QTest::newRow("one letter between blanks") << "  a  " << false;
	}
	void isEmptyMessage() {
		QFETCH(QString, text);
		QFETCH(bool, empty);
		QCOMPARE(Utils::isEmptyMessage(text), empty);
	}

	void chatForAddress() {
		ToastWindow window;
		// Nothing to interpret: empty, and nothing shown.
		std::unique_ptr<VariantObject> none(Utils::getChatForAddress(""));
		QVERIFY(none);
		drain();
		QVERIFY(!none->getValue().isValid());

		// A room the chat list holds: a handle on the list's own mirror.
		const auto listed = annsRoomWith("sip:bob@example.org");
		auto list = ChatList::create();
		App::getInstance()->setChatList(list);
		QTRY_VERIFY(list->findChatById(QString::fromStdString(listed->getIdentifier())));
		std::unique_ptr<VariantObject> found(Utils::getChatForAddress("sip:bob@example.org"));
		QTRY_VERIFY(answeredChat(found.get()));
		QCOMPARE(answeredChat(found.get()), list->findChatById(QString::fromStdString(listed->getIdentifier())).get());

		// A missing one-to-one room is made.
		std::unique_ptr<VariantObject> made(Utils::getChatForAddress("sip:carol@example.org"));
		QTRY_VERIFY(answeredChat(made.get()));
		QCOMPARE(answeredChat(made.get())->getParticipantAddress(), "sip:carol@example.org");
		QVERIFY(window.toasts().isEmpty());
		App::getInstance()->setChatList(nullptr);
	}

	void groupOfUninterpretableTexts() {
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not interpret address.*not an address"));
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not interpret address.*@@"));
		// The room is still asked for, with no participants: this core refuses such a group.
		QTest::ignoreMessage(QtWarningMsg, "[ToolModel] Failed to create group chat");
		std::unique_ptr<VariantObject> answer(Utils::createGroupChat("Team", {"not an address", "@@"}));
		QVERIFY(answer);
		drain();
		QVERIFY(!answer->getValue().isValid());
	}

	void handleChecks_data() {
		QTest::addColumn<QString>("operation");
		QTest::addColumn<bool>("withMessage");
		QTest::addColumn<bool>("withChat");
		QTest::addColumn<QString>("toast");
		QTest::newRow("forward, both null")
		    << "forward" << false << false
		    << "Error|Could not forward message : Cannot forward an invalid message|false";
		QTest::newRow("forward, no chat")
		    << "forward" << true << false << "Error|Could not forward message : Error in the chat|false";
		QTest::newRow("reply, both null")
		    << "reply" << false << false
		    << "Error|Could not send reply message : Cannot reply to invalid message|false";
		QTest::newRow("reply, no chat") << "reply" << true << false
		                                << "Error|Could not send reply message : Error in the chat|false";
		QTest::newRow("edit, both null") << "edit" << false << false
		                                 << "Error|Could not send edited message : Cannot modify invalid message|false";
		QTest::newRow("edit, no message")
		    << "edit" << false << true << "Error|Could not send edited message : Cannot modify invalid message|false";
		QTest::newRow("voice, both null")
		    << "voice" << false << false << "Error|Could not send voice message : Error with the recorder|false";
		QTest::newRow("voice, no chat") << "voice" << true << false
		                                << "Error|Could not send voice message : Error in the chat|false";
	}
	void handleChecks() {
		QFETCH(QString, operation);
		QFETCH(bool, withMessage);
		QFETCH(bool, withChat);
		QFETCH(QString, toast);
		ToastWindow window;
		const auto room = annsRoomWith("sip:bob@example.org");
		const auto chat = mirror<ChatCore>(room);
		ChatGui chatHandle(chat);
		ChatGui *chatGui = withChat ? &chatHandle : nullptr;
		const auto message = withMessage ? mirror<ChatMessageCore>(send(room, "hello")) : nullptr;
		ChatMessageGui *messageGui = message ? new ChatMessageGui(message) : nullptr;
		RecorderGui recorder;
		// The recorder's model is made in the core thread.
		QTRY_VERIFY(recorder.getCore()->getModel());
		if (operation == "forward")
			Utils::forwardMessageTo(messageGui, chatGui);
		else if (operation == "reply")
			Utils::sendReplyMessage(messageGui, chatGui, "re", {});
		else if (operation == "edit")
			Utils::sendReplaceMessage(messageGui, chatGui, "re", {});
		else
			Utils::sendVoiceRecordingMessage(withMessage ? &recorder : nullptr, chatGui);
		QTRY_COMPARE(window.toasts(), QStringList{toast});
		delete messageGui;
	}

	void replyInsertsOneEvent() {
		kestrova::sim::peer("sip:bob@example.org");
		const auto room = annsRoomWith("sip:bob@example.org");
		const auto chat = mirror<ChatCore>(room);
		const auto original = mirror<ChatMessageCore>(send(room, "question"));
		QList<QSharedPointer<EventLogCore>> inserted;
		connect(chat.get(), &ChatCore::eventsInserted, this,
		        [&inserted](const QList<QSharedPointer<EventLogCore>> &list) { inserted << list; });
		ChatGui chatGui(chat);
		ChatMessageGui messageGui(original);
		// An entry that is no content handle is left out.
		Utils::sendReplyMessage(&messageGui, &chatGui, "", {QVariant(42)});
		settle();
		QTRY_COMPARE(inserted.size(), 1);
		const auto reply = inserted.first()->getChatMessageCore();
		QCOMPARE(reply->getText(), "");
		const int contents = inCore<int>([&] { return int(room->getLastMessageInHistory()->getContents().size()); });
		QCOMPARE(contents, 1);

		// Forward and edit insert nothing.
		Utils::forwardMessageTo(&messageGui, &chatGui);
		Utils::sendReplaceMessage(&messageGui, &chatGui, "better question", {});
		settle();
		drain();
		QCOMPARE(inserted.size(), 1);
	}

	void voiceMessageWithoutRecorder() {
		ToastWindow window;
		const auto chat = mirror<ChatCore>(annsRoomWith("sip:bob@example.org"));
		ChatGui chatGui(chat);
		std::unique_ptr<VariantObject> answer(Utils::createVoiceRecordingMessage(nullptr, &chatGui));
		QVERIFY(answer);
		drain();
		QVERIFY(!answer->getValue().isValid());
		QVERIFY(window.toasts().isEmpty());
	}

	void openChatWithoutChatOnlyShowsTheMainWindow() {
		ToastWindow window;
		Utils::openChat(nullptr);
		drain();
		QVERIFY(window.toasts().isEmpty());
	}
};

ORVELLE_TEST(UtilsChatsTest)
#include "UtilsChatsTest.moc"
