// The chat utilities QML calls: rooms looked up or made (on the chat list's own mirror when it
// has the room) for an address, a call and a call-history entry; opening a chat, also after a
// switch of the default account; the checks and popups of the derived messages; a reply and a
// voice message as the other core receives them; and the test for an empty composer text.
#include "../model/ToastWindow.h"
#include "ChatMirrorSupport.h"

#include "app/App.h"
#include "app/utils/Utils.h"
#include "core/call-history/CallHistoryCore.h"
#include "core/call-history/CallHistoryGui.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/chat/event/EventLogCore.h"
#include "core/chat/message/ChatMessageCore.h"
#include "core/chat/message/ChatMessageGui.h"
#include "core/chat/message/content/ChatMessageContentCore.h"
#include "core/chat/message/content/ChatMessageContentGui.h"
#include "core/recorder/RecorderGui.h"
#include "model/chat/ChatMessageModel.h"

#include "WaitLimit.h"
#include <kestrova/account.h>
#include <kestrova/call.h>
#include <kestrova/conference.h>

using namespace orvelle::test;
using RoomPtr = std::shared_ptr<kestrova::ChatRoom>;

namespace {
// Frees an answer and the handle it holds, as the QML engine frees both once done with them.
struct AnswerAndHandle {
	void operator()(VariantObject *answer) const {
		const QVariant value = answer->getValue();
		if (value.metaType().flags() & QMetaType::PointerToQObject)
			delete *static_cast<QObject *const *>(value.constData());
		delete answer;
	}
};
using Answer = std::unique_ptr<VariantObject, AnswerAndHandle>;

ChatCore *answeredChat(VariantObject *answer) {
	auto *chat = answer ? answer->getValue().value<ChatGui *>() : nullptr;
	return chat ? chat->getCore().get() : nullptr;
}

// The contents of a message as "text:<text>", "voice" or the file's name, in order.
QStringList contentsOf(const std::shared_ptr<kestrova::ChatMessage> &message) {
	QStringList result;
	if (!message) return result;
	for (const auto &content : message->getContents()) {
		if (content->isText())
			result << "text:" + QString::fromStdString(content->getUtf8Text());
		else if (content->isVoiceRecording())
			result << "voice";
		else
			result << QString::fromStdString(content->getName());
	}
	return result;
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
	int roomCount() {
		return inCore<int>([this] { return int(fixture().ann()->getChatRooms().size()); });
	}
	// What reached Bob last, as contentsOf() writes it.
	QStringList bobsLastMessage(const std::shared_ptr<kestrova::ChatRoom> &bobsRoom) {
		return inCore<QStringList>([&] { return contentsOf(bobsRoom->getLastMessageInHistory()); });
	}
	// A recorder of the driver's core, ready, that has recorded once and is closed again.
	void record(RecorderGui &recorder) {
		const QString folder = fixture().driver().path("records");
		QVERIFY(QDir().mkpath(folder));
		runInCoreThread(
		    [&] { fixture().ann()->getConfig()->setString("ui", "saved_calls_folder", folder.toStdString()); });
		QTRY_VERIFY_WITH_TIMEOUT(recorder.getCore()->getModel(), waitLimit(5000));
		emit recorder.getCore()->lStart();
		QTRY_COMPARE_WITH_TIMEOUT(recorder.getState(), KestrovaEnums::RecorderState::Running, waitLimit(5000));
		emit recorder.getCore()->lStop();
		QTRY_COMPARE_WITH_TIMEOUT(recorder.getState(), KestrovaEnums::RecorderState::Closed, waitLimit(5000));
		QVERIFY(!recorder.getCore()->getFile().isEmpty());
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
		Answer none(Utils::getChatForAddress(""));
		QVERIFY(none);
		drain();
		QVERIFY(!none->getValue().isValid());

		// A room the chat list holds: a handle on the list's own mirror.
		const auto listed = annsRoomWith("sip:bob@example.org");
		auto list = ChatList::create();
		App::getInstance()->setChatList(list);
		QTRY_VERIFY_WITH_TIMEOUT(list->findChatById(QString::fromStdString(listed->getIdentifier())), waitLimit(5000));
		Answer found(Utils::getChatForAddress("sip:bob@example.org"));
		QTRY_VERIFY_WITH_TIMEOUT(answeredChat(found.get()), waitLimit(5000));
		QCOMPARE(answeredChat(found.get()), list->findChatById(QString::fromStdString(listed->getIdentifier())).get());

		// A missing one-to-one room is made.
		Answer made(Utils::getChatForAddress("sip:carol@example.org"));
		QTRY_VERIFY_WITH_TIMEOUT(answeredChat(made.get()), waitLimit(5000));
		QCOMPARE(answeredChat(made.get())->getParticipantAddress(), "sip:carol@example.org");
		QVERIFY(window.toasts().isEmpty());
		App::getInstance()->setChatList(nullptr);
	}

	// Regression: an address's password was logged as the chat was looked for and made, and kept
	// in the room's participant.
	void chatForAnAddressWithAPassword() {
		MessageCapture capture;
		Answer made(Utils::getChatForAddress("sip:dora:dora-Pw7x@example.org"));
		QTRY_VERIFY_WITH_TIMEOUT(answeredChat(made.get()), waitLimit(5000));
		QCOMPARE(answeredChat(made.get())->getParticipantAddress(), "sip:dora@example.org");
		QVERIFY(capture.count(QtInfoMsg, "participant sip:dora@example.org") > 0);
		Answer found(Utils::getChatForAddress("sip:dora:dora-Pw8y@example.org"));
		QTRY_VERIFY_WITH_TIMEOUT(answeredChat(found.get()), waitLimit(5000));
		QCOMPARE(answeredChat(found.get())->getParticipantAddress(), "sip:dora@example.org");
		// The passwords' own values: a word could be in the build's path.
		QCOMPARE(capture.all().filter("dora-Pw7x"), QStringList());
		QCOMPARE(capture.all().filter("dora-Pw8y"), QStringList());
	}

	// Regression: a participant's text that is no address was logged as typed.
	void groupOfUninterpretableTexts() {
		QTest::ignoreMessage(QtWarningMsg,
		                     "Could not interpret address an address of 14 characters that is no SIP address");
		QTest::ignoreMessage(QtWarningMsg,
		                     "Could not interpret address an address of 2 characters that is no SIP address");
		// The room is still asked for, with no participants: this core refuses such a group.
		QTest::ignoreMessage(QtWarningMsg, "[ToolModel] Failed to create group chat");
		Answer answer(Utils::createGroupChat("Team", {"not an address", "@@"}));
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
		QTRY_VERIFY_WITH_TIMEOUT(recorder.getCore()->getModel(), waitLimit(5000));
		if (operation == "forward")
			Utils::forwardMessageTo(messageGui, chatGui);
		else if (operation == "reply")
			Utils::sendReplyMessage(messageGui, chatGui, "re", {});
		else if (operation == "edit")
			Utils::sendReplaceMessage(messageGui, chatGui, "re", {});
		else
			Utils::sendVoiceRecordingMessage(withMessage ? &recorder : nullptr, chatGui);
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts(), QStringList{toast}, waitLimit(5000));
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
		QTRY_COMPARE_WITH_TIMEOUT(inserted.size(), 1, waitLimit(5000));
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

	// Guards against the user's edit of a received message going out as an edit of its sender's
	// words: none is made, and the user is told.
	void editOfAReceivedMessageIsRefused() {
		ToastWindow window;
		const auto core = fixture().ann();
		const auto received = inCore<std::shared_ptr<kestrova::ChatMessage>>([&] {
			return kestrova::sim::peer("sip:carol@remote.org")
			    ->sendMessage(core, "sip:ann@example.org", "I will pay 100");
		});
		settle();
		const auto chat = mirror<ChatCore>(received->getChatRoom());
		ChatGui chatGui(chat);
		ChatMessageGui messageGui(mirror<ChatMessageCore>(received));
		QVERIFY(!messageGui.getCore()->isEditable()); // the bubble offers no "Edit"
		Utils::sendReplaceMessage(&messageGui, &chatGui, "I will pay 10000", {});
		QTRY_COMPARE_WITH_TIMEOUT(window.toasts(), QStringList{"Error|Failed to create edited message|false"},
		                          waitLimit(5000));
		QCOMPARE(inCore<QStringList>([&] { return contentsOf(received); }), QStringList{"text:I will pay 100"});
		QVERIFY(!inCore<bool>([&] { return received->isEdited(); }));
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

	// A room the core refuses: the warning, and the popup on the calls window with the address
	// written without its display name (and without its password: it was shown).
	void refusedCreationShowsThePopupOnTheCallsWindow_data() {
		QTest::addColumn<QString>("address");
		QTest::newRow("display name") << "\"Carol\" <sip:carol@example.org>";
		QTest::newRow("display name and password") << "\"Carol\" <sip:carol:carol-Pw9z@example.org>";
	}
	void refusedCreationShowsThePopupOnTheCallsWindow() {
		QFETCH(QString, address);
		MessageCapture capture;
		ToastWindow main;
		ToastWindow calls(ToastWindow::Role::Calls);
		// Secure mode with a peer of the account's own domain asks for a hosted room, which the
		// core cannot make without a conference factory.
		runInCoreThread([this] {
			const auto core = fixture().ann();
			core->getConfig()->setString("app", "default_domain", "example.org");
			const auto account = core->getDefaultAccount();
			auto params = account->getParams()->clone();
			params->setInstantMessagingEncryptionMandatory(true);
			params->setConferenceFactoryUri("");
			account->setParams(params);
		});
		const int roomsBefore = roomCount();
		QTest::ignoreMessage(QtWarningMsg, "[Utils] Failed to create 1-1 conversation with sip:carol@example.org !");
		Answer answer(Utils::getChatForAddress(address));
		QTRY_COMPARE_WITH_TIMEOUT(
		    calls.toasts(), QStringList{"Error|Failed to create 1-1 conversation with sip:carol@example.org !|false"},
		    waitLimit(5000));
		QVERIFY(main.toasts().isEmpty());
		QCOMPARE(capture.all().filter("carol-Pw9z"), QStringList());
		QVERIFY(!answer->getValue().isValid());
		QCOMPARE(roomCount(), roomsBefore);
	}

	// The room of a running call: a plain call gets its one-to-one room (made once, then found);
	// a conference call whose conference has no chat room gets nothing, and nothing is made.
	void currentCallChat_data() {
		QTest::addColumn<bool>("conference");
		QTest::newRow("plain call") << false;
		QTest::newRow("conference call without chat room") << true;
	}
	void currentCallChat() {
		QFETCH(bool, conference);
		const std::string remote = conference ? "sip:conference@conf.example.org" : "sip:bob@example.org";
		if (conference) kestrova::sim::addConferenceServer(remote);
		const auto call = inCore<std::shared_ptr<kestrova::Call>>([&] {
			const auto core = fixture().ann();
			return conference ? core->inviteAddressWithParams(kestrova::Address::parse(remote), nullptr)
			                  : kestrova::sim::peer(remote)->call(core, "sip:ann@example.org");
		});
		settle();
		QVERIFY(call);
		QCOMPARE(inCore<bool>([&] { return call->getConference() != nullptr; }), conference);
		// Someone else in the conference: a room with them could be made, and must not be.
		if (conference)
			runInCoreThread([&] { call->getConference()->join(kestrova::Address::parse("sip:bob@example.org")); });
		CallGui callGui(mirror<CallCore>(call));
		const int roomsBefore = roomCount();
		if (conference) {
			QTest::ignoreMessage(QtWarningMsg,
			                     "[Utils] Failed to create 1-1 conversation with sip:conference@conf.example.org !");
			Answer answer(Utils::getCurrentCallChat(&callGui));
			QVERIFY(answer);
			drain();
			QVERIFY(!answer->getValue().isValid());
			QCOMPARE(roomCount(), roomsBefore);
			return;
		}
		Answer made(Utils::getCurrentCallChat(&callGui));
		QTRY_VERIFY_WITH_TIMEOUT(answeredChat(made.get()), waitLimit(5000));
		QCOMPARE(answeredChat(made.get())->getParticipantAddress(), "sip:bob@example.org");
		QCOMPARE(roomCount(), roomsBefore + 1);
		Answer found(Utils::getCurrentCallChat(&callGui));
		QTRY_VERIFY_WITH_TIMEOUT(answeredChat(found.get()), waitLimit(5000));
		QCOMPARE(answeredChat(found.get())->getIdentifier(), answeredChat(made.get())->getIdentifier());
		QCOMPARE(roomCount(), roomsBefore + 1);
	}

	// The room of a call-history entry is looked up, never made.
	void chatForCallLog() {
		const auto log = inCore<std::shared_ptr<kestrova::CallLog>>([this] {
			const auto bob = kestrova::sim::peer("sip:bob@example.org");
			const auto call = bob->call(fixture().ann(), "sip:ann@example.org");
			bob->hangUp(call);
			return call->getCallLog();
		});
		settle();
		CallHistoryGui entry(mirror<CallHistoryCore>(log));
		const int roomsBefore = roomCount();
		Answer none(Utils::getChatForCallLog(&entry));
		QVERIFY(none);
		drain();
		QVERIFY(!none->getValue().isValid());
		QCOMPARE(roomCount(), roomsBefore);

		const auto room = annsRoomWith("sip:bob@example.org");
		runInCoreThread([&] { log->setChatRoom(room); });
		Answer linked(Utils::getChatForCallLog(&entry));
		QTRY_VERIFY_WITH_TIMEOUT(answeredChat(linked.get()), waitLimit(5000));
		QCOMPARE(answeredChat(linked.get())->getIdentifier(), QString::fromStdString(room->getIdentifier()));
	}

	// Every mirror a look-up makes goes once the answer and its handle do (the QML engine frees
	// both); a room the chat list has gets no mirror of its own at all.
	void lookUpsLetTheirMirrorsGo_data() {
		QTest::addColumn<QString>("road");
		QTest::addColumn<bool>("listed"); // the chat list holds the room
		QTest::newRow("a call's chat, made") << "call" << false;
		QTest::newRow("a call's chat, listed") << "call" << true;
		QTest::newRow("a history entry's chat") << "history" << false;
		QTest::newRow("a history entry's chat, listed") << "history" << true;
		QTest::newRow("an address's chat") << "address" << false;
	}
	void lookUpsLetTheirMirrorsGo() {
		QFETCH(QString, road);
		QFETCH(bool, listed);
		MessageCapture capture;
		const auto room = listed ? annsRoomWith("sip:bob@example.org") : nullptr;
		QSharedPointer<ChatList> list;
		if (listed) {
			list = ChatList::create();
			App::getInstance()->setChatList(list);
			QTRY_VERIFY_WITH_TIMEOUT(list->findChatById(QString::fromStdString(room->getIdentifier())),
			                         waitLimit(5000));
		}
		Answer answer;
		QSharedPointer<CallCore> call;
		QSharedPointer<CallHistoryCore> entry;
		int madeBefore = 0;
		if (road == "call") {
			const auto made = inCore<std::shared_ptr<kestrova::Call>>([&] {
				return kestrova::sim::peer("sip:bob@example.org")->call(fixture().ann(), "sip:ann@example.org");
			});
			settle();
			call = inCore<QSharedPointer<CallCore>>([&] { return CallCore::create(made); });
			CallGui handle(call);
			madeBefore = capture.count(QtDebugMsg, "[ChatCore] new");
			answer.reset(Utils::getCurrentCallChat(&handle));
		} else if (road == "history") {
			const auto log = inCore<std::shared_ptr<kestrova::CallLog>>([this] {
				const auto bob = kestrova::sim::peer("sip:bob@example.org");
				const auto made = bob->call(fixture().ann(), "sip:ann@example.org");
				bob->hangUp(made);
				return made->getCallLog();
			});
			const auto linked = room ? room : annsRoomWith("sip:bob@example.org");
			runInCoreThread([&] { log->setChatRoom(linked); });
			settle();
			entry = inCore<QSharedPointer<CallHistoryCore>>([&] { return CallHistoryCore::create(log); });
			CallHistoryGui handle(entry);
			madeBefore = capture.count(QtDebugMsg, "[ChatCore] new");
			answer.reset(Utils::getChatForCallLog(&handle));
		} else {
			madeBefore = capture.count(QtDebugMsg, "[ChatCore] new");
			answer.reset(Utils::getChatForAddress("sip:carol@example.org"));
		}
		QTRY_VERIFY_WITH_TIMEOUT(answeredChat(answer.get()), waitLimit(5000));
		drain();
		QCOMPARE(capture.count(QtDebugMsg, "[ChatCore] new") - madeBefore, listed ? 0 : 1);
		if (listed)
			QCOMPARE(answeredChat(answer.get()), list->findChatById(answeredChat(answer.get())->getIdentifier()).get());
		const QWeakPointer<ChatCore> chat = answer->getValue().value<ChatGui *>()->getCore();

		answer.reset();
		call.reset();
		entry.reset();
		App::getInstance()->setChatList(nullptr);
		list.reset();
		for (int round = 0; round < 3; ++round) {
			QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
			syncCoreThread();
		}
		QVERIFY(chat.isNull());
		QVERIFY(capture.count(QtDebugMsg, "[ChatCore] new") > 0);
		QCOMPARE(capture.count(QtDebugMsg, "[ChatCore] delete"), capture.count(QtDebugMsg, "[ChatCore] new"));
	}

	// openChat opens a chat of the default account at once; one of another account once that
	// account is the default (after the switch is reported, and not again at a later switch); one
	// whose local address is no account's not at all.
	void openChat_data() {
		QTest::addColumn<QString>("local");
		QTest::addColumn<QStringList>("order"); // of the default-account reports and openings
		QTest::newRow("the default account's chat") << "sip:ann@example.org" << QStringList{"opened"};
		QTest::newRow("another account's chat") << "sip:ann@work.example.org" << QStringList{"switched", "opened"};
		QTest::newRow("no account's chat") << "sip:nobody@example.org" << QStringList{};
	}
	void openChat() {
		QFETCH(QString, local);
		QFETCH(QStringList, order);
		const auto ann =
		    inCore<std::shared_ptr<kestrova::Account>>([this] { return fixture().ann()->getDefaultAccount(); });
		const auto work = addAccount(fixture().driver(), "sip:ann@work.example.org", false,
		                             [](kestrova::AccountParams &params) { params.enableRegister(false); });
		const auto room = std::make_shared<kestrova::ChatRoom>(
		    fixture().ann(), kestrova::Address::parse(local.toStdString()),
		    kestrova::Address::parse("sip:bob@example.org"),
		    chatRoomParams(kestrova::ChatParams::Backend::Basic, false), addressList({"sip:bob@example.org"}));
		const auto chat = mirror<ChatCore>(room);
		ChatGui chatGui(chat);
		ToastWindow window;
		SignalRecorder recorder(window.window());
		const auto reported = connect(
		    CoreModel::getInstance().get(), &CoreModel::defaultAccountChanged, &recorder,
		    [&recorder] { recorder.note("switched"); }, Qt::DirectConnection);
		const auto sequence = [&recorder] {
			QStringList result;
			for (const QString &entry : recorder.take())
				if (entry == "switched" || entry == "openedChanged")
					result << (entry == "switched" ? "switched" : "opened");
			return result;
		};

		Utils::openChat(&chatGui);
		QTRY_COMPARE_WITH_TIMEOUT(window.openedChats().size(), int(order.count("opened")), waitLimit(5000));
		fixture().driver().pump();
		drain();
		QCOMPARE(sequence(), order);
		if (!window.openedChats().isEmpty()) {
			// A handle of its own over the same mirror.
			auto *opened = qobject_cast<ChatGui *>(window.openedChats().first().value<QObject *>());
			QVERIFY(opened && opened != &chatGui);
			QCOMPARE(opened->getCore(), chat);
		}
		const bool switches = order.contains("switched");
		QCOMPARE(inCore<std::shared_ptr<kestrova::Account>>([this] { return fixture().ann()->getDefaultAccount(); }),
		         switches ? work : ann);

		// A later switch opens nothing again.
		runInCoreThread([&] { fixture().ann()->setDefaultAccount(switches ? ann : work); });
		fixture().driver().pump();
		drain();
		QCOMPARE(sequence(), QStringList{"switched"});
		QCOMPARE(window.openedChats().size(), int(order.count("opened")));
		disconnect(reported);
	}

	// Bob receives a reply as it was composed: the text first, then the files in the order given;
	// the sending chat gets one event for it.
	void replyReachesThePeerInOrder() {
		kestrova::sim::setFileServer({2, false});
		const auto bobsRoom = bobsRoomWithAnn();
		const auto annsRoom = annsRoomWith();
		send(bobsRoom, "question");
		const auto question =
		    inCore<std::shared_ptr<kestrova::ChatMessage>>([&] { return annsRoom->getLastMessageInHistory(); });
		QVERIFY(question && !question->isOutgoing());
		const auto chat = mirror<ChatCore>(annsRoom);
		QList<QSharedPointer<EventLogCore>> inserted;
		QObject listening;
		connect(chat.get(), &ChatCore::eventsInserted, &listening,
		        [&inserted](const QList<QSharedPointer<EventLogCore>> &list) { inserted << list; });
		// Not in name order, so that an order of the core's own would show.
		std::vector<std::unique_ptr<ChatMessageContentGui>> handles;
		QVariantList files;
		for (const QString name : {"zeta.txt", "alpha.txt"}) {
			const QString path = fixture().driver().path("outbox/" + name);
			writeFileAt(path, name.toUtf8());
			handles.push_back(std::make_unique<ChatMessageContentGui>(mirror<ChatMessageContentCore>(
			    std::make_shared<kestrova::Content>(path.toStdString()), std::shared_ptr<ChatMessageModel>())));
			files << QVariant::fromValue(handles.back().get());
		}
		ChatGui chatGui(chat);
		ChatMessageGui questionGui(mirror<ChatMessageCore>(question));

		Utils::sendReplyMessage(&questionGui, &chatGui, "answer", files);
		const auto arrived = [&] {
			settle();
			return bobsLastMessage(bobsRoom);
		};
		QTRY_COMPARE_WITH_TIMEOUT(arrived(), (QStringList{"text:answer", "zeta.txt", "alpha.txt"}), waitLimit(5000));
		QVERIFY(inCore<bool>([&] { return bobsRoom->getLastMessageInHistory()->isReply(); }));
		QTRY_COMPARE_WITH_TIMEOUT(inserted.size(), 1, waitLimit(5000));
		QCOMPARE(inserted.first()->getChatMessageCore()->getText(), "answer");
	}

	// A voice message made from a finished recording is answered unsent; sent, it reaches Bob as
	// a voice recording and inserts no event into the chat.
	void voiceMessageAfterARecording() {
		kestrova::sim::setFileServer({2, false});
		const auto bobsRoom = bobsRoomWithAnn();
		const auto chat = mirror<ChatCore>(annsRoomWith());
		ChatGui chatGui(chat);
		RecorderGui recorder;
		record(recorder);
		if (QTest::currentTestFailed()) return;

		std::unique_ptr<VariantObject> answer(Utils::createVoiceRecordingMessage(&recorder, &chatGui));
		QVERIFY(answer);
		QTRY_VERIFY_WITH_TIMEOUT(answer->getValue().value<ChatMessageGui *>(), waitLimit(5000));
		std::unique_ptr<ChatMessageGui> made(answer->getValue().value<ChatMessageGui *>());
		const auto contents = made->getCore()->getChatMessageContentList();
		QCOMPARE(contents.size(), 1);
		QVERIFY(contents.first()->isVoiceRecording());
		const auto unsent = made->getCore()->getModel()->mMonitor;
		QCOMPARE(inCore<kestrova::ChatMessage::State>([&] { return unsent->getState(); }),
		         kestrova::ChatMessage::State::Idle);
		made.reset();
		const auto arrived = [&] {
			settle();
			return bobsLastMessage(bobsRoom);
		};
		QCOMPARE(arrived(), QStringList{});

		QList<QSharedPointer<EventLogCore>> inserted;
		QObject listening;
		connect(chat.get(), &ChatCore::eventsInserted, &listening,
		        [&inserted](const QList<QSharedPointer<EventLogCore>> &list) { inserted << list; });
		Utils::sendVoiceRecordingMessage(&recorder, &chatGui);
		QTRY_COMPARE_WITH_TIMEOUT(arrived(), QStringList{"voice"}, waitLimit(5000));
		drain();
		QVERIFY(inserted.isEmpty());
	}
};

ORVELLE_TEST(UtilsChatsTest)
#include "UtilsChatsTest.moc"
