// Chat of the stand-in core: history queries over one room, and two cores of the process that
// message each other (delivery reports, reactions, edits, retraction, files, ephemeral messages,
// hosted rooms), with everything back after both restart.
#include "FullDisk.h"
#include "PlatformTestHelpers.h"
#include "TestRegistry.h"
#include "TwoCores.h"

#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

using namespace kestrova;
using platform_test::readFile;
using platform_test::writeFile;

namespace {
using Events = std::list<std::shared_ptr<EventLog>>;

// A message's text, or "on"/"off" for the ephemeral notices of the fixture.
QString label(const std::shared_ptr<const EventLog> &event) {
	// Null has a label too, so a search without a hit can be compared as text like the others.
	if (!event) return "none";
	if (const auto message = event->getChatMessage()) return QString::fromStdString(message->getUtf8Text());
	// Whatever is neither a message nor the "enabled" notice reads "off". That holds for the
	// fixture's two kinds of notice; a room with other events needs another label.
	return event->getType() == EventLog::Type::ConferenceEphemeralMessageEnabled ? "on" : "off";
}

QStringList labels(const Events &events) {
	QStringList result;
	for (const auto &event : events)
		result << label(event);
	return result;
}

// Writes the callbacks into one list in the order they come, so a test compares which ones came,
// how often and in what order. Callbacks it does not override, such as onNewEvent, leave no entry,
// and lists compared whole stay free of them.
class RoomRecorder : public ChatRoomListener {
public:
	QStringList calls;
	void onChatMessagesReceived(const RoomPtr &, const std::list<std::shared_ptr<EventLog>> &events) override {
		calls << QString("received %1").arg(events.size());
	}
	void onChatMessageSending(const RoomPtr &, const EventPtr &) override {
		calls << "sending";
	}
	void onChatMessageSent(const RoomPtr &, const EventPtr &) override {
		calls << "sent";
	}
	void onStateChanged(const RoomPtr &, ChatRoom::State state) override {
		// The state goes in as its enum number, so expectations such as "state 8" depend on the
		// order of the enum's values.
		calls << QString("state %1").arg(int(state));
	}
	void onConferenceJoined(const RoomPtr &, const EventPtr &) override {
		calls << "joined";
	}
	void onChatRoomRead(const RoomPtr &) override {
		calls << "read";
	}
	void onIsComposingReceived(const RoomPtr &, const std::shared_ptr<const Address> &from, bool composing) override {
		// The flag is written as a number: 1 when composing begins, 0 when it ends.
		calls << QString("composing %1 %2").arg(QString::fromStdString(from->getUsername())).arg(composing);
	}
	void onNewMessageReaction(const RoomPtr &, const MessagePtr &,
	                          const std::shared_ptr<const ChatMessageReaction> &reaction) override {
		calls << "reaction " + QString::fromStdString(reaction->getBody());
	}
	void onEphemeralMessageDeleted(const RoomPtr &, const EventPtr &) override {
		calls << "expired";
	}
};

// The notices a room reports.
class NoticeRecorder : public ChatRoomListener {
public:
	QStringList calls;
	void onNewEvent(const RoomPtr &, const EventPtr &event) override {
		calls << QString("event %1").arg(int(event->getType()));
	}
	void onSecurityEvent(const RoomPtr &, const EventPtr &) override {
		calls << "security";
	}
	void onParticipantAdded(const RoomPtr &, const EventPtr &) override {
		calls << "added";
	}
};

// States, other callbacks and progress are kept apart. The order within states and within calls is
// recorded, but not how a state change falls against a call.
class MessageRecorder : public ChatMessageListener {
public:
	QList<int> states;
	QStringList calls;
	int progress = 0;
	void onMsgStateChanged(const MessagePtr &, ChatMessage::State state) override {
		states << int(state);
	}
	void onNewMessageReaction(const MessagePtr &, const std::shared_ptr<const ChatMessageReaction> &reaction) override {
		calls << "reaction " + QString::fromStdString(reaction->getBody());
	}
	void onReactionRemoved(const MessagePtr &, const std::shared_ptr<const Address> &from) override {
		calls << "removed " + QString::fromStdString(from->getUsername());
	}
	void onRetracted(const MessagePtr &) override {
		calls << "retracted";
	}
	void onContentEdited(const MessagePtr &) override {
		calls << "edited";
	}
	void onFileTransferProgressIndication(const MessagePtr &, const std::shared_ptr<Content> &, size_t,
	                                      size_t) override {
		++progress;
	}
	void onFileTransferTerminated(const MessagePtr &, const std::shared_ptr<Content> &) override {
		calls << "terminated";
	}
	void onEphemeralMessageTimerStarted(const MessagePtr &) override {
		calls << "countdown";
	}
	void onEphemeralMessageDeleted(const MessagePtr &) override {
		calls << "expired";
	}
};

// Leaves the backend at its default, which is enough for the one-to-one rooms here. groupParams
// starts from this and adds what a hosted group needs.
std::shared_ptr<ConferenceParams> basicParams() {
	auto params = std::make_shared<ConferenceParams>();
	params->enableChat(true);
	// Ephemeral mode is switched off explicitly, so a room has it just when a test activates it.
	params->getChatParams()->deactivateEphemeral();
	return params;
}

std::shared_ptr<ConferenceParams> groupParams(const std::string &subject) {
	auto params = basicParams();
	params->enableGroup(true);
	params->setSubject(subject);
	params->getChatParams()->setBackend(ChatParams::Backend::Hosted);
	return params;
}

std::list<std::shared_ptr<Address>> addresses(std::initializer_list<const char *> texts) {
	std::list<std::shared_ptr<Address>> result;
	for (const char *text : texts)
		result.push_back(Address::parse(text));
	return result;
}
} // namespace

class CoreChatTest : public QObject {
	Q_OBJECT
	platform_test::TwoCores mCores;
	// References to the members of mCores and not copies: the cores do not exist until init()
	// starts them, and restart() puts others in their place. mCores is declared first, so it is
	// there when these are bound.
	std::shared_ptr<Core> &mAnn = mCores.ann;
	std::shared_ptr<Core> &mBob = mCores.bob;

	// The default is enough rounds for a message, its reports and the file transfers of these
	// tests to finish. A test that looks at a state half-way must run fewer, as
	// noticesFromTheNetwork does with 1.
	void pump(int rounds = 8) {
		mCores.pump(rounds);
	}
	std::shared_ptr<ChatRoom> annToBob() {
		return mAnn->createChatRoom(basicParams(), addresses({"sip:bob@example.org"}));
	}
	// Ann sends Bob a file of 64 bytes by the file server, which takes two steps for it; Bob's
	// message and its offered file.
	std::pair<std::shared_ptr<ChatMessage>, std::shared_ptr<Content>> sendFileToBob(const QString &name) {
		sim::setFileServer({2, false});
		const QString path = mCores.dir.filePath(name);
		writeFile(path, QByteArray(64, 'x'));
		auto file = mAnn->createContent();
		file->setName(name.toStdString());
		file->setFilePath(path.toStdString());
		const auto message = annToBob()->createEmptyMessage();
		message->addFileContent(file);
		message->send();
		pump();
		// Bob's core has no room until the message arrives, so the pump above has to come first;
		// without it bobsRoom() is null here.
		const auto received = bobsRoom()->getLastMessageInHistory();
		// The content is the message's own object. downloadContent refuses one that is not, so
		// callers set the path on this one.
		return {received, received->getContents().front()};
	}
	// Null until something of ann's has reached Bob. Callers that dereference the result must have
	// pumped first, and a test that gives him more than one room cannot rely on this.
	std::shared_ptr<ChatRoom> bobsRoom() {
		const auto rooms = mBob->getChatRooms();
		return rooms.empty() ? nullptr : rooms.front();
	}
	void restart() {
		mCores.restart();
	}

	// One room of ann's: "hello one", "world", on, "Hello two", off, "bye" (on and off: the
	// ephemeral notices).
	std::shared_ptr<ChatRoom> fixtureRoom() {
		const auto received = [this](const char *text) {
			return sim::receiveMessages(mAnn, {{"sip:carol@remote.org", "sip:ann@example.org", text}});
		};
		received("hello one");
		received("world");
		// Carol's first message made the room, so it can be fetched without creating it.
		const auto room = mAnn->getChatRooms().front();
		// Switching ephemeral mode on and off leaves one notice each. The history then has six
		// events; counted from the newest they are 0 "bye", 1 "off", 2 "Hello two", 3 "on", 4
		// "world", 5 "hello one".
		room->activateEphemeral(60, 0);
		received("Hello two");
		room->deactivateEphemeral();
		received("bye");
		return room;
	}
	std::shared_ptr<EventLog> eventLabelled(const std::shared_ptr<ChatRoom> &room, const QString &wanted) {
		// A count of 0 asks for the entire history. A label that no event has gives null, which
		// the tests use on purpose for an open end or a missing anchor.
		for (const auto &event : room->getHistoryEvents(0))
			if (label(event) == wanted) return event;
		return nullptr;
	}

private slots:
	void init() {
		mCores.start();
	}
	void cleanup() {
		mCores.stop();
	}

	void historyRanges_data() {
		QTest::addColumn<int>("begin");
		QTest::addColumn<int>("end");
		QTest::addColumn<QStringList>("expected");
		// Positions count back from the newest event and the end is left out, while the result
		// runs from old to new. Here 0 and 1 are "bye" and "off", returned as "off", "bye".
		QTest::newRow("two newest, oldest first") << 0 << 2 << QStringList{"off", "bye"};
		QTest::newRow("middle") << 2 << 4 << QStringList{"on", "Hello two"};
		// The end is cut to the six events there are, which leaves positions 4 and 5.
		QTest::newRow("end past the oldest") << 4 << 100 << QStringList{"hello one", "world"};
		QTest::newRow("negative end: to the oldest") << 5 << -1 << QStringList{"hello one"};
		QTest::newRow("empty range") << 3 << 3 << QStringList{};
		QTest::newRow("begin past the oldest") << 10 << 12 << QStringList{};
		// A negative begin counts as 0, so -2 to 1 covers position 0 alone and does not wrap round
		// to the oldest.
		QTest::newRow("negative begin") << -2 << 1 << QStringList{"bye"};
	}
	void historyRanges() {
		QFETCH(int, begin);
		QFETCH(int, end);
		QFETCH(QStringList, expected);
		QCOMPARE(labels(fixtureRoom()->getHistoryRangeEvents(begin, end)), expected);
	}

	void historyNear_data() {
		QTest::addColumn<QString>("anchor");
		QTest::addColumn<int>("before");
		QTest::addColumn<int>("after");
		QTest::addColumn<int>("filters");
		QTest::addColumn<QStringList>("expected");
		// The anchor is part of the result, between the events before and after it. Filter 0 lets
		// events of both kinds through.
		QTest::newRow("all kinds") << "Hello two" << 1 << 1 << 0 << QStringList{"on", "Hello two", "off"};
		// The filter applies before the counting: the one event before "Hello two" is "world",
		// since the notice "on" is passed over and does not use up the count.
		QTest::newRow("messages only") << "Hello two" << 1 << 1 << 2 << QStringList{"world", "Hello two", "bye"};
		// The filters are bits that add up: 18 is 2 for messages plus 16 for notices.
		QTest::newRow("messages and notices, older only")
		    << "Hello two" << 3 << 0 << 18 << QStringList{"hello one", "world", "on", "Hello two"};
		// Five are asked for on either side, but the room has two notices, so the result is
		// shorter than requested.
		QTest::newRow("notices around a notice") << "on" << 5 << 5 << 16 << QStringList{"on", "off"};
		QTest::newRow("anchor not in the history") << "none" << 2 << 2 << 0 << QStringList{};
	}
	void historyNear() {
		QFETCH(QString, anchor);
		QFETCH(int, before);
		QFETCH(int, after);
		QFETCH(int, filters);
		QFETCH(QStringList, expected);
		const auto room = fixtureRoom();
		auto event = eventLabelled(room, anchor);
		// An event made here belongs to no room. The query must answer such an anchor with an
		// empty list and not with the nearest events.
		if (!event) event = std::make_shared<EventLog>(EventLog::Type::ConferenceChatMessage, 0);
		QCOMPARE(labels(room->getHistoryRangeNear(before, after, event, filters)), expected);
	}

	void historyBetween_data() {
		QTest::addColumn<QString>("first");
		QTest::addColumn<QString>("last");
		QTest::addColumn<int>("filters");
		QTest::addColumn<QStringList>("expected");
		// Both ends are left out of the result, so two neighbours have nothing between them, as
		// the last row shows.
		QTest::newRow("all kinds") << "hello one"
		                           << "bye" << 0 << QStringList{"world", "on", "Hello two", "off"};
		// The ends may come in either order; the result still runs from old to new.
		QTest::newRow("either order") << "bye"
		                              << "hello one" << 0 << QStringList{"world", "on", "Hello two", "off"};
		QTest::newRow("messages only") << "hello one"
		                               << "bye" << 2 << QStringList{"world", "Hello two"};
		// A label without an event makes eventLabelled return null, and a null end leaves the
		// range open on that side. The end that is given is still left out.
		QTest::newRow("no last: up to the newest") << "Hello two"
		                                           << "" << 0 << QStringList{"off", "bye"};
		QTest::newRow("no first: from the oldest") << ""
		                                           << "on" << 0 << QStringList{"hello one", "world"};
		QTest::newRow("neighbours") << "hello one"
		                            << "world" << 0 << QStringList{};
	}
	void historyBetween() {
		QFETCH(QString, first);
		QFETCH(QString, last);
		QFETCH(int, filters);
		QFETCH(QStringList, expected);
		const auto room = fixtureRoom();
		QCOMPARE(labels(room->getHistoryRangeBetween(eventLabelled(room, first), eventLabelled(room, last), filters)),
		         expected);
	}

	void historySearch_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("from");
		QTest::addColumn<int>("direction");
		QTest::addColumn<QString>("expected");
		const int up = ChatRoom::SearchUp;
		const int down = ChatRoom::SearchDown;
		// Case is ignored, so "hello" fits both "hello one" and "Hello two". Going up means
		// towards older events, and the newer of the two is met first.
		QTest::newRow("up from the newest, any case") << "hello"
		                                              << "" << up << "Hello two";
		// The starting event itself is not searched again. A caller can therefore pass the last
		// hit to get the next: from "Hello two" the search passes "on" and "world" and stops at
		// "hello one".
		QTest::newRow("up from a hit") << "hello"
		                               << "Hello two" << up << "hello one";
		// There is no wrapping round to the other end: beyond the last hit the search gives null,
		// which label() turns into "none".
		QTest::newRow("up past the oldest") << "hello"
		                                    << "hello one" << up << "none";
		QTest::newRow("down from the oldest") << "HELLO"
		                                      << "" << down << "hello one";
		QTest::newRow("down from a hit") << "hello"
		                                 << "hello one" << down << "Hello two";
		QTest::newRow("no text") << ""
		                         << "" << up << "none";
		QTest::newRow("no match") << "xyz"
		                          << "" << up << "none";
	}
	void historySearch() {
		QFETCH(QString, text);
		QFETCH(QString, from);
		QFETCH(int, direction);
		QFETCH(QString, expected);
		const auto room = fixtureRoom();
		QCOMPARE(label(room->searchChatMessageByText(text.toStdString(), eventLabelled(room, from), direction)),
		         expected);
	}

	void historyCountsAndIdentity() {
		const auto room = fixtureRoom();
		QCOMPARE(room->getHistoryEventsSize(), 6);
		// The limit counts what the filter lets through: the last two messages are returned
		// although "off" stands between them.
		QCOMPARE(labels(room->getHistory(2, ChatRoom::FilterChatMessage)), (QStringList{"Hello two", "bye"}));
		QCOMPARE(labels(room->getHistory(0, ChatRoom::FilterInfo)), (QStringList{"on", "off"}));
		QCOMPARE(labels(room->getHistoryEvents(1)), QStringList{"bye"});
		QCOMPARE(room->getLastMessageInHistory()->getUtf8Text(), std::string("bye"));
		// The four received messages count as unread; the two notices do not.
		QCOMPARE(room->getUnreadMessagesCount(), 4);
		// One object per event and message, whichever query returns it.
		QCOMPARE(room->getHistoryEvents(0).back(), room->getHistoryRangeEvents(0, 1).front());
		QCOMPARE(room->getHistoryEvents(0).back()->getChatMessage(), room->getLastMessageInHistory());
		QCOMPARE(room->getLastMessageInHistory()->getEventLog(), room->getHistoryEvents(0).back());
		// Deleting a message takes its event out of the history too, so the newest event is now
		// the notice before it.
		room->deleteMessage(room->getLastMessageInHistory());
		QCOMPARE(labels(room->getHistoryEvents(1)), QStringList{"off"});
		// The notices go as well, not just the messages.
		room->deleteHistory();
		QCOMPARE(room->getHistoryEventsSize(), 0);
		QVERIFY(!room->getLastMessageInHistory());
	}

	// Takes one message through its life: sent, read, reacted to, edited, retracted, restored. The
	// steps build on each other and the recorders are not cleared between them, so each later
	// comparison also covers what came before; a step put in between changes the lists expected
	// after it.
	void twoCoresRoundTrip() {
		const auto room = annToBob();
		const auto roomListener = std::make_shared<RoomRecorder>();
		room->addListener(roomListener);
		const auto message = room->createMessageFromUtf8("hi");
		const auto sent = std::make_shared<MessageRecorder>();
		// Has to be added before send(), which moves the message to InProgress at once; a later
		// listener would miss the first state.
		message->addListener(sent);
		QCOMPARE(message->getState(), ChatMessage::State::Idle);
		message->send();
		// The event exists at once, in the history.
		QVERIFY(message->getEventLog());
		// Checked before the pump: a sent message is in the history without waiting for the
		// network.
		QCOMPARE(room->getHistoryEvents(0).back(), message->getEventLog());
		QCOMPARE(message->getState(), ChatMessage::State::InProgress);
		pump();
		// The list has the states passed through, not just the last, so a skipped or repeated one
		// fails here.
		QCOMPARE(sent->states, (QList<int>{1, 2, 6}));
		QCOMPARE(roomListener->calls, (QStringList{"sending", "sent"}));

		const auto theirs = bobsRoom();
		QVERIFY(theirs);
		QCOMPARE(theirs->getPeerAddress()->asStringUriOnly(), std::string("sip:ann@example.org"));
		const auto received = theirs->getLastMessageInHistory();
		QCOMPARE(received->getUtf8Text(), std::string("hi"));
		QCOMPARE(received->getMessageId(), message->getMessageId());
		QVERIFY(!received->isOutgoing());
		QCOMPARE(theirs->getUnreadMessagesCount(), 1);
		// A recorder added after the message arrived, so its list begins with the reading and has
		// no "received".
		const auto read = std::make_shared<RoomRecorder>();
		theirs->addListener(read);
		// Reading on Bob's side sends a report back, and after the pump ann's copy turns to
		// Displayed.
		theirs->markAsRead();
		pump();
		QCOMPARE(read->calls, QStringList{"read"});
		QCOMPARE(theirs->getUnreadMessagesCount(), 0);
		QCOMPARE(sent->states.last(), int(ChatMessage::State::Displayed));
		const auto displayed = message->getParticipantsByImdnState(ChatMessage::State::Displayed);
		QCOMPARE(displayed.size(), size_t(1));
		QCOMPARE(displayed.front()->getParticipant()->getAddress()->getUsername(), std::string("bob"));

		// Bob reacts, then takes it back.
		received->createReaction("👍")->send();
		pump();
		QCOMPARE(received->getOwnReaction()->getBody(), std::string("👍"));
		QCOMPARE(message->getReactions().size(), size_t(1));
		// Ann's copy lists Bob's reaction, but it is not her own; the two queries must not be
		// mixed up.
		QVERIFY(!message->getOwnReaction());
		received->createReaction("")->send();
		pump();
		QVERIFY(!received->getOwnReaction());
		QVERIFY(message->getReactions().empty());
		QCOMPARE(sent->calls, (QStringList{"reaction 👍", "removed bob"}));
		// The first two entries are "sending" and "sent" from before. The removal shows in the
		// message's recorder alone, as RoomRecorder has no callback for it.
		QCOMPARE(roomListener->calls.mid(2), QStringList{"reaction 👍"});

		// Ann edits it, then deletes it for everyone.
		const auto theirsListener = std::make_shared<MessageRecorder>();
		received->addListener(theirsListener);
		// An edit is built and sent like a message but changes the one it replaces: both histories
		// still have a single event afterwards, checked below.
		const auto edit = room->createReplacesMessage(message);
		edit->addUtf8TextContent("hi!");
		edit->send();
		pump();
		QCOMPARE(received->getUtf8Text(), std::string("hi!"));
		QCOMPARE(message->getUtf8Text(), std::string("hi!"));
		QVERIFY(received->isEdited());
		QCOMPARE(theirs->getHistoryEventsSize(), 1);
		QCOMPARE(room->getHistoryEventsSize(), 1);
		QVERIFY(message->isRetractable());
		// A message can be retracted by its sender's side alone; Bob's received copy says so
		// before he tries.
		QVERIFY(!received->isRetractable());
		theirs->retractMessage(received); // not Bob's to retract
		room->retractMessage(message);
		pump();
		QVERIFY(message->isRetracted());
		QVERIFY(received->isRetracted());
		// There is one "retracted", from ann's call; Bob's attempt just before it added nothing.
		QCOMPARE(theirsListener->calls, (QStringList{"edited", "retracted"}));

		// Everything is there again after both cores restart.
		restart();
		// The rooms and messages held so far belong to the stopped cores. They stay readable
		// through their shared pointers, but what was restored has to be fetched anew.
		const auto annRoom = mAnn->getChatRooms().front();
		const auto annMessage = annRoom->getLastMessageInHistory();
		QCOMPARE(annMessage->getMessageId(), message->getMessageId());
		QCOMPARE(annMessage->getState(), ChatMessage::State::Displayed);
		QVERIFY(annMessage->isRetracted());
		QCOMPARE(annMessage->getParticipantsByImdnState(ChatMessage::State::Displayed).size(), size_t(1));
		QCOMPARE(annMessage->getEventLog(), annRoom->getHistoryEvents(0).back());
		const auto bobMessage = bobsRoom()->getLastMessageInHistory();
		// Retraction marks the message and does not wipe it: the copy still has its edited text.
		QCOMPARE(bobMessage->getUtf8Text(), std::string("hi!"));
		QVERIFY(bobMessage->isRead());
		QVERIFY(bobMessage->isEdited());
		QCOMPARE(bobsRoom()->getIdentifier(), theirs->getIdentifier());
	}

	void composingReachesTheOtherSide() {
		const auto room = annToBob();
		// A first message gives Bob's core a room with ann; without one there would be nothing to
		// listen on. The recorder is added after it arrived, so that message is not in the list.
		room->createMessageFromUtf8("hi")->send();
		pump();
		const auto listener = std::make_shared<RoomRecorder>();
		bobsRoom()->addListener(listener);
		room->composeTextMessage();
		// Carol composes to Bob as well, but he has no room with her. Her notice must not turn up
		// in ann's room.
		sim::peer("sip:carol@remote.org")->compose(mBob, "sip:bob@example.org", true);
		pump();
		QCOMPARE(listener->calls, QStringList{"composing ann 1"});
	}

	void messagesThatGoNowhere() {
		const auto room = mAnn->createChatRoom(basicParams(), addresses({"sip:carol@nowhere.org"}));
		const auto message = room->createMessageFromUtf8("anyone?");
		message->send();
		message->send(); // sent once
		pump();
		QCOMPARE(message->getState(), ChatMessage::State::NotDelivered);
		QVERIFY(!message->isRetractable());
		// A simulated peer takes messages without a core.
		sim::peer("sip:dave@remote.org");
		const auto toPeer =
		    mAnn->createChatRoom(basicParams(), addresses({"sip:dave@remote.org"}))->createMessageFromUtf8("hello");
		toPeer->send();
		pump();
		QCOMPARE(toPeer->getState(), ChatMessage::State::DeliveredToUser);
		// It reads it when told: one read report, however often told.
		sim::peer("sip:dave@remote.org")->read(mAnn, "sip:ann@example.org");
		sim::peer("sip:dave@remote.org")->read(mAnn, "sip:ann@example.org");
		pump();
		QCOMPARE(toPeer->getState(), ChatMessage::State::Displayed);
		QCOMPARE(int(toPeer->getParticipantsByImdnState(ChatMessage::State::Displayed).size()), 1);
		// Dave's read reports touch the room with him alone and leave the failed message as it
		// was.
		QCOMPARE(message->getState(), ChatMessage::State::NotDelivered);
	}

	void hostedRoomsAreCreatedByTheirServer_data() {
		QTest::addColumn<bool>("accepts");
		QTest::addColumn<QStringList>("calls");
		// Both outcomes share the first two states and part at the server's answer, where "joined"
		// follows a success only.
		QTest::newRow("accepted") << true << QStringList{"state 1", "state 2", "state 3", "joined"};
		QTest::newRow("refused") << false << QStringList{"state 1", "state 2", "state 4"};
	}
	void hostedRoomsAreCreatedByTheirServer() {
		QFETCH(bool, accepts);
		QFETCH(QStringList, calls);
		// Set before the room is created, since the server's answer arrives during the pump that
		// follows.
		sim::setChatServerAccepts("sip:factory@conference.example.org", accepts);
		const auto room =
		    mAnn->createChatRoom(groupParams("Team"), addresses({"sip:bob@example.org", "sip:carol@x.org"}));
		const auto listener = std::make_shared<RoomRecorder>();
		room->addListener(listener);
		// createChatRoom returns before the server has answered. A listener added now still hears
		// of the first state, and the room takes no messages until the answer is in.
		QCOMPARE(room->getState(), ChatRoom::State::Instantiated);
		QVERIFY(room->isReadOnly());
		pump();
		QCOMPARE(listener->calls, calls);
		QCOMPARE(room->hasCapability(ChatRoom::Conference), true);
		QCOMPARE(room->hasCapability(ChatRoom::OneToOne), false);
		if (!accepts) {
			// A refused room must not have reached those invited either.
			QVERIFY(mBob->getChatRooms().empty());
			return;
		}
		// Bob's core joined it, and messages of the room reach his copy.
		const auto theirs = bobsRoom();
		QVERIFY(theirs);
		QCOMPARE(theirs->getSubject(), std::string("Team"));
		// Both copies go by the address the server gave the room, not by that of the other person
		// as in a one-to-one room.
		QCOMPARE(theirs->getPeerAddress()->asStringUriOnly(), room->getPeerAddress()->asStringUriOnly());
		QVERIFY(room->getMe()->isAdmin());
		QVERIFY(!theirs->getMe()->isAdmin());
		// A participant list leaves out the core's own user, who is found through getMe().
		QCOMPARE(theirs->getParticipants().size(), size_t(2)); // Ann and Carol
		room->createMessageFromUtf8("welcome")->send();
		pump();
		QCOMPARE(theirs->getLastMessageInHistory()->getUtf8Text(), std::string("welcome"));
		// The group message went into the copy he had joined and did not open a one-to-one room
		// with ann.
		QCOMPARE(mBob->getChatRooms().size(), size_t(1));
	}

	void filesTravelThroughTheFileServer() {
		sim::setFileServer({3, false});
		const QString path = mCores.dir.filePath("report.pdf");
		writeFile(path, "%PDF report bytes");
		const auto room = annToBob();
		auto content = mAnn->createContent();
		content->setType("application");
		content->setSubtype("pdf");
		content->setName("report.pdf");
		content->setFilePath(path.toStdString());
		// With a path on the disk a content is a file. Bob gets the same content as an offer, a
		// file transfer, until he has downloaded it.
		QVERIFY(content->isFile());
		const auto message = room->createEmptyMessage();
		message->addFileContent(content);
		const auto sent = std::make_shared<MessageRecorder>();
		message->addListener(sent);
		message->send();
		pump();
		// The upload puts 8 and 5 between the first state and the delivery; a plain text message
		// goes 1, 2, 6. The download below passes the same 8 and 5.
		QCOMPARE(sent->states, (QList<int>{1, 8, 5, 2, 6}));
		// Progress is reported once per step of the file server, which was set to three.
		QCOMPARE(sent->progress, 3);
		QCOMPARE(sim::uploadedFileCount(), 1);
		// The type sorts a content: a PDF is among the documents and not among the media, where
		// the image of the next test is found.
		QCOMPARE(room->getDocumentContents().size(), size_t(1));
		QVERIFY(room->getMediaContents().empty());

		const auto received = bobsRoom()->getLastMessageInHistory();
		const auto offered = received->getContents().front();
		QVERIFY(offered->isFileTransfer());
		QVERIFY(!offered->isFile());
		QCOMPARE(offered->getName(), std::string("report.pdf"));
		// The size is known before the download: "%PDF report bytes" has 17 characters.
		QCOMPARE(offered->getFileSize(), size_t(17));
		QVERIFY(!received->downloadContent(offered)); // nowhere to write it yet
		const QString target = mCores.dir.filePath("downloads/report.pdf");
		offered->setFilePath(target.toStdString());
		const auto listener = std::make_shared<MessageRecorder>();
		received->addListener(listener);
		QVERIFY(received->downloadContent(offered));
		QVERIFY(!received->downloadContent(offered)); // already running
		QCOMPARE(received->getState(), ChatMessage::State::FileTransferInProgress);
		pump();
		QCOMPARE(readFile(target), QByteArray("%PDF report bytes"));
		// The content object itself changes from offer to file, so whoever holds it sees the
		// result without asking for the message again.
		QVERIFY(offered->isFile());
		QVERIFY(!offered->isFileTransfer());
		QCOMPARE(listener->states, (QList<int>{8, 5}));
		QCOMPARE(listener->progress, 3);
		QCOMPARE(listener->calls, QStringList{"terminated"});
	}

	void fileTransfersThatFailOrAreCancelled() {
		// Four steps leave room to stop a transfer in the middle.
		sim::setFileServer({4, false});
		const QString path = mCores.dir.filePath("a.png");
		writeFile(path, QByteArray(64, 'x'));
		auto file = mAnn->createContent();
		file->setName("a.png");
		file->setFilePath(path.toStdString());
		const auto withFile = annToBob()->createEmptyMessage();
		withFile->addFileContent(file);
		withFile->send();
		pump();
		const auto received = bobsRoom()->getLastMessageInHistory();
		const auto transfer = received->getContents().front();
		QCOMPARE(bobsRoom()->getMediaContents().front(), transfer);
		// A sent message takes no more contents, and only its own can be downloaded.
		const auto stranger = Content::createFileTransfer("b.png");
		received->addFileContent(stranger);
		QCOMPARE(received->getContents().size(), size_t(1));
		// The path is set so that its absence cannot be the reason for the refusal, as it is in
		// filesTravelThroughTheFileServer. What remains is that the content is not the message's.
		stranger->setFilePath(mCores.dir.filePath("in/b.png").toStdString());
		QVERIFY(!received->downloadContent(stranger));

		// Cancelled half-way: nothing is written.
		transfer->setFilePath(mCores.dir.filePath("in/a.png").toStdString());
		QVERIFY(received->downloadContent(transfer));
		// One turn of Bob's core and not pump(), whose rounds would bring the file to its end
		// before it could be cancelled.
		mBob->iterate();
		QVERIFY(received->isFileTransferInProgress());
		received->cancelFileTransfer();
		pump();
		// The message stays in this state after a cancelled transfer, so the state alone does not
		// tell that one is running; isFileTransferInProgress() does.
		QCOMPARE(received->getState(), ChatMessage::State::FileTransferCancelling);
		QVERIFY(!received->isFileTransferInProgress());
		QVERIFY(!QFile::exists(mCores.dir.filePath("in/a.png")));
		// A failing server ends the transfer in an error; the file stays offered.
		sim::setFileServer({4, true});
		// The same content can be requested again after a cancelled download.
		QVERIFY(received->downloadContent(transfer));
		pump();
		QCOMPARE(received->getState(), ChatMessage::State::FileTransferError);
		QVERIFY(transfer->isFileTransfer());
	}

	// A received file that the disk has no room for ends its download in an error and stays offered:
	// its few bytes waited in the file's buffer, whose refusal at the close went unheard, and the
	// message showed an empty file as downloaded.
	void aDownloadOnAFullDiskEndsInAnError() {
		const auto [received, transfer] = sendFileToBob("note.txt");
		const QString target = mCores.dir.filePath("in/note.txt");
		transfer->setFilePath(target.toStdString());
		// The folder is made while the disk still has room, so what fails later is the writing of
		// the file itself.
		QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
		QVERIFY(received->downloadContent(transfer));
		{
			// Lasts to the end of the block, so the download's steps run against the full disk
			// while the checks and the second try below have room again.
			const orvelle::test::FullDisk full(16);
			pump();
		}
		QCOMPARE(received->getState(), ChatMessage::State::FileTransferError);
		QVERIFY(transfer->isFileTransfer());
		QVERIFY(!transfer->isFile());
		// No empty or partial file may be left at the target, where it would pass for a finished
		// download.
		QVERIFY(!QFile::exists(target));
		// With room again, the download brings it whole.
		QVERIFY(received->downloadContent(transfer));
		pump();
		QCOMPARE(readFile(target), QByteArray(64, 'x'));
	}

	// Regression: the received file was written over the one at its name in place, and a disk
	// that refused it emptied and removed that file.
	void aDownloadOnAFullDiskKeepsTheFileAtItsName() {
		const auto [received, transfer] = sendFileToBob("report.txt");
		const QString target = mCores.dir.filePath("kept/report.txt");
		QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
		// Content and length differ from the 64 bytes being sent, so an overwritten or shortened
		// file shows.
		writeFile(target, "kept");
		transfer->setFilePath(target.toStdString());
		QVERIFY(received->downloadContent(transfer));
		{
			const orvelle::test::FullDisk full(16);
			pump();
		}
		QCOMPARE(received->getState(), ChatMessage::State::FileTransferError);
		QCOMPARE(readFile(target), QByteArray("kept"));
		// Hidden files are listed too, so a temporary one left beside the target would fail the
		// test.
		QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden),
		         QStringList{"report.txt"});
	}

	void ephemeralMessagesExpireAfterReading() {
		// Time now moves by sim::advance() alone, which lets the test stop a millisecond before
		// the expiry.
		sim::useManualClock();
		const auto room = annToBob();
		// Activated before the message is created, so the message gets the lifetime of 10 seconds.
		// It also puts the "on" notice into ann's history, but not into Bob's.
		room->activateEphemeral(10, 0);
		const auto message = room->createMessageFromUtf8("secret");
		const auto sent = std::make_shared<MessageRecorder>();
		message->addListener(sent);
		message->send();
		pump();
		const auto theirs = bobsRoom();
		const auto received = theirs->getLastMessageInHistory();
		QVERIFY(received->isEphemeral());
		QCOMPARE(received->getEphemeralLifetime(), 10L);
		QCOMPARE(received->getEphemeralExpireTime(), time_t(0)); // not read yet
		const auto listener = std::make_shared<RoomRecorder>();
		theirs->addListener(listener);
		// Reading starts the countdown on Bob's side, and his report starts it on ann's copy,
		// whose recorder then has "countdown".
		theirs->markAsRead();
		pump();
		QVERIFY(received->getEphemeralExpireTime() != 0);
		QCOMPARE(sent->calls, QStringList{"countdown"});
		sim::advance(9999);
		pump();
		// The lifetime is 10000 milliseconds: after 9999 the message must still be there, and one
		// more takes it away.
		QCOMPARE(theirs->getHistoryEventsSize(), 1);
		sim::advance(1);
		pump();
		QCOMPARE(theirs->getHistoryEventsSize(), 0);
		QCOMPARE(labels(room->getHistoryEvents(0)), QStringList{"on"}); // the notice stays
		// The sender's copy expires too, not just the one that was read.
		QCOMPARE(sent->calls, (QStringList{"countdown", "expired"}));
		QCOMPARE(listener->calls, (QStringList{"read", "expired"}));
	}

	void deletedRoomsAreGoneForGood() {
		const auto room = annToBob();
		const auto listener = std::make_shared<RoomRecorder>();
		room->addListener(listener);
		mAnn->deleteChatRoom(room);
		pump();
		// The deletion is reported as a state change, heard by a listener that still holds the
		// room after the core has dropped it.
		QCOMPARE(listener->calls, QStringList{"state 8"});
		QVERIFY(mAnn->getChatRooms().empty());
		// The restart reads back what was stored, so a room gone from memory alone would return
		// here.
		restart();
		QVERIFY(mAnn->getChatRooms().empty());
	}

	void noticesFromTheNetwork() {
		const auto room = annToBob();
		// Lets the reports of the room's creation go by before the recorder is added, which leaves
		// its list to the notices below.
		pump();
		const auto listener = std::make_shared<NoticeRecorder>();
		room->addListener(listener);
		// Built by hand and not by a call of the core, so the core has no log with this id. That
		// is why the event comes back without one after the restart.
		const auto callLog =
		    std::make_shared<CallLog>("call-7", Call::Dir::Outgoing, Address::parse("sip:ann@example.org"),
		                              Address::parse("sip:bob@example.org"), nullptr);
		// Each event type reads its own fields of the details, so every event gets a separate
		// object with just those filled in.
		EventLog::Details security;
		security.security = EventLog::SecurityEventType::SecurityLevelDowngraded;
		security.faultyDevice = Address::parse("sip:bob@example.org;gr=phone");
		EventLog::Details added;
		added.participant = Address::parse("sip:carol@remote.org");
		EventLog::Details call;
		call.callLog = callLog;
		QVERIFY(sim::addChatRoomEvent(room, EventLog::Type::ConferenceSecurityEvent, security));
		QVERIFY(sim::addChatRoomEvent(room, EventLog::Type::ConferenceParticipantAdded, added));
		QVERIFY(sim::addChatRoomEvent(room, EventLog::Type::ConferenceCallEnded, call));
		QVERIFY(!sim::addChatRoomEvent(room, EventLog::Type::ConferenceChatMessage, {})); // messages travel otherwise
		QVERIFY(listener->calls.isEmpty());                                               // reported in the next turn
		pump(1);
		// Events are reported in the order they were added, and a kind with its own callback calls
		// that one before the general onNewEvent: "security" then "event 13", "added" then "event
		// 6". The ended call has no callback in the recorder but the general one, hence a lone
		// "event 4".
		QCOMPARE(listener->calls, (QStringList{"security", "event 13", "added", "event 6", "event 4"}));
		// The two filter bits let security events and calls through, so the added participant is
		// left out and two of the three events remain.
		auto events = room->getHistory(0, ChatRoom::FilterSecurity | ChatRoom::FilterCall);
		QCOMPARE(events.size(), size_t(2));
		QCOMPARE(events.front()->getSecurityEventFaultyDeviceAddress()->asStringUriOnly(),
		         std::string("sip:bob@example.org;gr=phone"));
		// Within one run the event returns the very log object it was given.
		QCOMPARE(events.back()->getCallLog(), callLog);
		QVERIFY(!events.front()->getCallLog());

		// The device is kept with the room; a call the core has no log of comes back without one.
		restart();
		events = mAnn->getChatRooms().front()->getHistory(0, ChatRoom::FilterSecurity | ChatRoom::FilterCall);
		QCOMPARE(events.size(), size_t(2));
		QCOMPARE(events.front()->getSecurityEventFaultyDeviceAddress()->asStringUriOnly(),
		         std::string("sip:bob@example.org;gr=phone"));
		QVERIFY(!events.back()->getCallLog());
	}
};

ORVELLE_TEST(CoreChatTest)
#include "CoreChatTest.moc"
