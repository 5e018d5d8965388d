// The core-thread model of a chat message, between Ann's core (the driver's) and Bob's: delivery
// states up to Displayed, reactions, retraction, the read reports of whole rooms and the
// expiry of ephemeral messages.
#include "ChatTestSupport.h"

#include "model/chat/ChatMessageModel.h"

#include "WaitLimit.h"
#include <QMutex>
#include <kestrova/chat_message.h>
#include <kestrova/content.h>

using namespace orvelle::test;
using Backend = kestrova::ChatParams::Backend;
using State = kestrova::ChatMessage::State;

namespace {
// What a message model emits, with the values the tests look at.
class MessageSignals : public QObject {
public:
	// Each connection names this recorder as its context, so they end with it and, as watch()
	// builds it in the core thread, the lambdas run there. States go to a list of their own, which
	// lets a test compare the delivery sequence without the other notes in between.
	explicit MessageSignals(ChatMessageModel *model) {
		connect(model, &ChatMessageModel::msgStateChanged, this, [this](const auto &, State state) { add(state); });
		connect(model, &ChatMessageModel::newMessageReaction, this, [this](const auto &, const auto &reaction) {
			note("reaction " + QString::fromStdString(reaction->getBody()));
		});
		connect(model, &ChatMessageModel::reactionRemoved, this, [this](const auto &, const auto &address) {
			note("removed " + QString::fromStdString(address->getUsername()));
		});
		connect(model, &ChatMessageModel::retracted, this, [this] { note("retracted"); });
		connect(model, &ChatMessageModel::contentEdited, this, [this] { note("edited"); });
		connect(model, &ChatMessageModel::messageRead, this, [this] { note("read"); });
		connect(model, &ChatMessageModel::messageDeleted, this,
		        [this](bool byUser) { note(QString("deleted %1").arg(byUser)); });
		connect(model, &ChatMessageModel::ephemeralMessageTimeUpdated, this, [this] { note("tick"); });
	}
	// Returns a copy and clears nothing, unlike take(): a later last() still sees the states from
	// the start.
	QList<int> states() {
		QMutexLocker guard(&mMutex);
		return mStates;
	}
	// Hands the notes out and leaves an empty list in one locked step, so each call covers just
	// what came since the one before.
	QStringList take() {
		QMutexLocker guard(&mMutex);
		return std::exchange(mNotes, {});
	}
	// Leaves the notes in place, so a polling check can call it repeatedly and a later take()
	// still finds everything. The text must match a note exactly.
	int count(const QString &note) {
		QMutexLocker guard(&mMutex);
		return int(mNotes.count(note));
	}

private:
	void add(State state) {
		QMutexLocker guard(&mMutex);
		mStates << int(state);
	}
	void note(const QString &text) {
		QMutexLocker guard(&mMutex);
		mNotes << text;
	}
	// Guards both lists: the lambdas fill them in the core thread while the test thread reads
	// them.
	QMutex mMutex;
	QList<int> mStates;
	QStringList mNotes;
};
} // namespace

class ChatMessageModelTest : public ChatTestCase {
	Q_OBJECT
	std::shared_ptr<kestrova::ChatRoom> bobsRoomWithAnn() {
		const auto bob = fixture().bob();
		const auto room = inCore<std::shared_ptr<kestrova::ChatRoom>>([&] {
			// The first account becomes the default before the room is created. The account list
			// must not be empty, since front() has no check.
			bob->setDefaultAccount(bob->getAccountList().front());
			return bob->createChatRoom(chatRoomParams(Backend::Basic, false),
			                           {kestrova::Address::parse("sip:ann@example.org")});
		});
		fixture().exchange();
		return room;
	}
	// A message model with its recorder, made in the core thread.
	struct Watched {
		std::shared_ptr<ChatMessageModel> model;
		// Lives in the core thread, so it must be destroyed there; release() does that.
		std::unique_ptr<MessageSignals> recorded;
	};
	// Building, setSelf() and recording happen in a single run in the core thread. The recorder
	// comes last, so whatever the model emits while being set up is not noted.
	Watched watch(const std::shared_ptr<kestrova::ChatMessage> &message) {
		Watched watched;
		runInCoreThread([&] {
			watched.model = Utils::makeQObject_ptr<ChatMessageModel>(message);
			// Needs the finished shared pointer, which does not exist yet while the constructor
			// runs.
			watched.model->setSelf(watched.model);
			watched.recorded = std::make_unique<MessageSignals>(watched.model.get());
		});
		return watched;
	}
	void release(Watched &watched) {
		// The recorder goes first, in the thread that made it, so it hears nothing of the model's
		// own release.
		runInCoreThread([&] { watched.recorded.reset(); });
		releaseModel(watched.model);
	}

private slots:
	// The two rooms are the two ends of one conversation, each held by its own core. Every action
	// is followed by exchange() before the other side is checked.
	void roundTripBetweenTwoCores() {
		const auto bobRoom = bobsRoomWithAnn();
		auto bobChat = makeListeningModel<ChatModel>(bobRoom);
		const auto bobSignals = SignalRecorder::inThreadOf(bobChat.get());
		const auto annRoom = fixture().createRoom(chatRoomParams(Backend::Basic, false), {"sip:bob@example.org"});
		const auto hi = annRoom->createMessageFromUtf8("hi");
		// Watched before it is sent; otherwise InProgress could be missed.
		auto sent = watch(hi);
		runInCoreThread([&] { sent.model->send(); });
		fixture().exchange();
		QVERIFY(bobSignals->take().contains("chatMessagesReceived"));
		// Compares the whole sequence, so a repeated, missing or misplaced state fails. Displayed
		// must not be there yet: Bob has the message but has not read it.
		QCOMPARE(sent.recorded->states(),
		         (QList<int>{int(State::InProgress), int(State::Delivered), int(State::DeliveredToUser)}));

		// Bob reads the room: Ann's message is Displayed.
		const auto received = bobRoom->getLastMessageInHistory();
		QCOMPARE(received->getUtf8Text(), std::string("hi"));
		auto theirs = watch(received);
		QCOMPARE(inCore<QString>([&] { return theirs.model->getText(); }), "hi");
		QCOMPARE(inCore<QString>([&] { return theirs.model->getFromAddress(); }), "sip:ann@example.org");
		// For a received message the peer is the sender, so both addresses are Ann's.
		QCOMPARE(inCore<QString>([&] { return theirs.model->getPeerAddress(); }), "sip:ann@example.org");
		// The read goes through the room's model, not the message's, and still has to reach the
		// model of Ann's message.
		runInCoreThread([&] { bobChat->markAsRead(); });
		fixture().exchange();
		QCOMPARE(sent.recorded->states().last(), int(State::Displayed));

		// Bob reacts, then takes it back; a removal without a reaction is sent all the same.
		runInCoreThread([&] { theirs.model->sendReaction("❤️"); });
		fixture().exchange();
		QCOMPARE(inCore<QString>([&] { return theirs.model->getOwnReaction(); }), "❤️");
		// The own reaction belongs to one side: Ann's model was told of Bob's heart, yet Ann has
		// not reacted herself, so hers is null.
		QVERIFY(inCore<QString>([&] { return sent.model->getOwnReaction(); }).isNull());
		runInCoreThread([&] { theirs.model->removeReaction(); });
		fixture().exchange();
		QVERIFY(inCore<QString>([&] { return theirs.model->getOwnReaction(); }).isNull());
		runInCoreThread([&] { theirs.model->removeReaction(); });
		fixture().exchange();
		// First take() on this recorder, so the list covers everything since the message was
		// watched: one reaction and two removals, the second with nothing left to remove.
		QCOMPARE(sent.recorded->take(), (QStringList{"reaction ❤️", "removed bob", "removed bob"}));

		// Bob answers, then retracts his answer: Ann's copy says so.
		const auto answer = bobRoom->createMessageFromUtf8("oops");
		auto answerModel = watch(answer);
		runInCoreThread([&] { answerModel.model->send(); });
		fixture().exchange();
		// Fetched after the exchange, when the answer is the last message in Ann's room, and
		// before the retraction, so the signal is caught.
		auto annCopy = watch(annRoom->getLastMessageInHistory());
		runInCoreThread([&] { answerModel.model->retractMessageFromChatRoom(); });
		fixture().exchange();
		QVERIFY(answer->isRetracted());
		QCOMPARE(annCopy.recorded->take(), QStringList{"retracted"});
		QCOMPARE(inCore<QString>([&] { return annCopy.model->getText(); }), "<i>This message has been deleted</i>");

		// Pointers, because a Watched owns its recorder through a unique_ptr and cannot be copied
		// into the list.
		for (auto *watched : {&sent, &theirs, &answerModel, &annCopy})
			release(*watched);
		releaseModel(bobChat);
	}

	void ephemeralMessageExpires() {
		// Set before any room or message exists, so that expiry depends on the advance() below.
		kestrova::sim::useManualClock();
		const auto bobRoom = bobsRoomWithAnn();
		const auto annRoom = fixture().createRoom(chatRoomParams(Backend::Basic, false), {"sip:bob@example.org"});
		// Only Ann's room is made ephemeral; the lifetime of 5 still reaches Bob's copy with the
		// message. The second value is the not-read lifetime.
		runInCoreThread([&] { annRoom->activateEphemeral(5, 0); });
		const auto message = annRoom->createMessageFromUtf8("soon gone");
		runInCoreThread([&] { message->send(); });
		fixture().exchange();
		auto received = watch(bobRoom->getLastMessageInHistory());
		// Not read: no countdown yet.
		QVERIFY(!inCore<bool>([&] { return received.model->isEphemeralTimerActive(); }));
		runInCoreThread([&] { received.model->markAsRead(); });
		fixture().exchange();
		QVERIFY(inCore<bool>([&] { return received.model->isEphemeralTimerActive(); }));
		// Polls with count() rather than take(), which would throw away notes on each try.
		QTRY_VERIFY_WITH_TIMEOUT(received.recorded->count("tick") > 0, waitLimit(5000));
		kestrova::sim::advance(5000);
		fixture().exchange();
		// The filter drops the read and tick notes, as the number of ticks is not fixed. The 0 is
		// byUser as false: the expiry deleted the message, not a user.
		QCOMPARE(received.recorded->take().filter("deleted"), QStringList{"deleted 0"});
		QVERIFY(!inCore<bool>([&] { return received.model->isEphemeralTimerActive(); }));
		QCOMPARE(bobRoom->getHistoryEventsSize(), 0);
		release(received);
	}

	void readReportsAndDeletion() {
		const auto room = fixture().createRoom(chatRoomParams(Backend::Basic, false), {"sip:bob@remote.org"});
		const auto other = fixture().createRoom(chatRoomParams(Backend::Basic, false), {"sip:carol@remote.org"});
		const auto core = fixture().ann();
		// The simulator hands Ann's core both messages directly, so Bob's core takes no part in
		// this test.
		const auto messages = inCore<std::list<std::shared_ptr<kestrova::ChatMessage>>>([&] {
			return kestrova::sim::receiveMessages(core, {{"sip:bob@remote.org", "sip:ann@example.org", "one"},
			                                             {"sip:bob@remote.org", "sip:ann@example.org", "two"}});
		});
		auto first = watch(messages.front());
		auto second = watch(messages.back());
		// Atomic because the lambda adds in the core thread and the test thread loads it.
		std::atomic<int> roomReads{0};
		runInCoreThread([&] {
			QObject::connect(CoreModel::getInstance().get(), &CoreModel::messageReadInChatRoom, first.model.get(),
			                 [&](const auto &chatRoom) { roomReads += chatRoom == room; });
		});
		// Another room read, then this one while the message is still unread: nothing.
		runInCoreThread([&] {
			other->markAsRead();
			// Emitted by hand, so the report names the right room while its messages are unread.
			// The model must look at its own message's state as well as at the room.
			emit CoreModel::getInstance()->chatRoomRead(core, room);
		});
		fixture().exchange();
		QCOMPARE(first.recorded->take(), QStringList{});
		// Read twice: announced twice.
		runInCoreThread([&] {
			first.model->markAsRead();
			first.model->markAsRead();
		});
		QCOMPARE(first.recorded->take(), (QStringList{"read", "read"}));
		// The comparison adds 1 for this room and 0 for another, so 2 means that both calls named
		// the right room.
		QCOMPARE(roomReads.load(), 2);
		// The whole room read elsewhere.
		runInCoreThread([&] { room->markAsRead(); });
		fixture().exchange();
		// This also shows that reading the first message twice announced nothing on the second.
		QCOMPARE(second.recorded->take(), QStringList{"read"});

		runInCoreThread([&] { second.model->deleteMessageFromChatRoom(true); });
		QCOMPARE(second.recorded->take(), QStringList{"deleted 1"});
		// Two messages were received and one deleted, which leaves one event.
		QCOMPARE(room->getHistoryEventsSize(), 1);
		release(first);
		release(second);
	}

	// With an empty weak pointer there is no room to act on: deleting and retracting must neither
	// crash nor emit, while text and addresses still come from the message itself.
	void messageWithoutRoomAndUploads() {
		const auto orphan = std::make_shared<kestrova::ChatMessage>(
		    std::weak_ptr<kestrova::ChatRoom>(), "id", kestrova::Address::parse("sip:ann@example.org"),
		    kestrova::Address::parse("sip:bob@remote.org"), true,
		    std::list<std::shared_ptr<kestrova::Content>>{kestrova::Content::createText("alone")});
		auto watched = watch(orphan);
		runInCoreThread([&] {
			watched.model->deleteMessageFromChatRoom(true);
			watched.model->retractMessageFromChatRoom();
			// The model never supplies the bytes of an upload.
			QVERIFY(!watched.model->onFileTransferSend(orphan, orphan->getContents().front(), 0, 10));
		});
		QCOMPARE(watched.recorded->take(), QStringList{});
		QVERIFY(!orphan->isRetracted());
		QVERIFY(inCore<bool>([&] { return watched.model->getHasTextContent(); }));
		QCOMPARE(inCore<QString>([&] { return watched.model->getUtf8Text(); }), "alone");
		QCOMPARE(inCore<QString>([&] { return watched.model->getToAddress(); }), "sip:bob@remote.org");
		release(watched);
	}
};

// The test class has Q_OBJECT inside a .cpp file, so its moc output is included below; without it
// the meta-object code would be undefined.
ORVELLE_TEST(ChatMessageModelTest)
#include "ChatMessageModelTest.moc"
