// The core-thread model of a chat room: its title rule, participant update, ephemeral settings,
// message creation, read reports and the room's callbacks as signals.
#include "ChatTestSupport.h"

#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/EventLogModel.h"

#include <kestrova/chat_message.h>
#include <kestrova/content.h>

using namespace orvelle::test;
using Backend = kestrova::ChatParams::Backend;

class ChatModelTest : public ChatTestCase {
	Q_OBJECT
	void setNotReadSetting(int seconds) {
		// The model reads this value when it is built and again in setEphemeralLifetime(), so a
		// test has to write it before creating the model.
		fixture().driver().config()->setInt("misc", "ephemeral_not_read_lifetime", seconds);
	}

private slots:
	// Qt Test pairs each _data slot with the slot of the same name and runs that once per row. The
	// isNull column is needed because a null QString compares equal to an empty one, and the title
	// rule tells them apart.
	void title_data() {
		QTest::addColumn<QString>("kind");
		QTest::addColumn<QStringList>("participants");
		QTest::addColumn<QString>("title");
		QTest::addColumn<bool>("isNull");
		QTest::newRow("basic: the peer") << "basic" << QStringList{"sip:bob@remote.org"} << "bob" << false;
		// Nobody to name gives an empty title that is not null, unlike the next row, where a
		// participant exists but has no address.
		QTest::newRow("one-to-one without participants") << "one-to-one" << QStringList{} << "" << false;
		QTest::newRow("one-to-one, participant without address") << "one-to-one" << QStringList{""} << "" << true;
		QTest::newRow("one-to-one") << "one-to-one" << QStringList{"sip:carol@remote.org"} << "carol" << false;
		// Participant order decides: dave stands before carol, so the title is "dave".
		QTest::newRow("one-to-one with two: the first")
		    << "one-to-one" << QStringList{"sip:dave@remote.org", "sip:carol@remote.org"} << "dave" << false;
		// A group ignores its participants: the title is the subject and not "carol".
		QTest::newRow("conference: the subject") << "group" << QStringList{"sip:carol@remote.org"} << "Team" << false;
		// Default conference parameters have no chat part, so the title is null although carol is
		// there.
		QTest::newRow("no chat capability") << "none" << QStringList{"sip:carol@remote.org"} << "" << true;
	}
	void title() {
		QFETCH(QString, kind);
		QFETCH(QStringList, participants);
		QFETCH(QString, title);
		QFETCH(bool, isNull);
		// Stays null for a kind that none of the four tests below matches, so a new row needs one
		// of these names or a branch of its own.
		std::shared_ptr<kestrova::ConferenceParams> params;
		if (kind == "basic") params = chatRoomParams(Backend::Basic, false);
		if (kind == "one-to-one") params = chatRoomParams(Backend::Hosted, false);
		if (kind == "group") params = chatRoomParams(Backend::Hosted, true);
		if (kind == "none") params = std::make_shared<kestrova::ConferenceParams>();
		// A basic room's peer is its participant.
		const auto room = fixture().makeRoom(params, participants, kind == "basic" ? "sip:bob@remote.org" : nullptr);
		auto model = makeListeningModel<ChatModel>(room);
		const QString computed = inCore<QString>([&] { return model->getTitle(); });
		QCOMPARE(computed, title);
		// Checked apart from the text, since the comparison above passes for null and empty alike.
		QCOMPARE(computed.isNull(), isNull);
		releaseModel(model);
	}

	// The wanted list is a target, not an addition: participants absent from it leave, new ones
	// join, and the whole update is announced at most once. Kept participants hold their place and
	// added ones follow, so bob, carol with dave, bob wanted becomes bob, dave.
	void participantAddresses_data() {
		QTest::addColumn<bool>("group");
		QTest::addColumn<QStringList>("before");
		QTest::addColumn<QStringList>("wanted");
		QTest::addColumn<QStringList>("after");
		QTest::addColumn<QStringList>("announcements"); // "changed <success>"
		const QString bob = "sip:bob@remote.org", carol = "sip:carol@remote.org", dave = "sip:dave@remote.org";
		const QString own = "sip:ann@example.org";
		// Neither the different order nor Ann's own address counts as a change, so nothing is
		// announced.
		QTest::newRow("the same, with the own address")
		    << true << QStringList{bob, carol} << QStringList{carol, own, bob} << QStringList{bob, carol}
		    << QStringList{};
		QTest::newRow("empty list: every participant goes")
		    << true << QStringList{bob, carol} << QStringList{} << QStringList{} << QStringList{"changed 1"};
		// Nothing to remove and nothing to add: the empty list alone causes no announcement.
		QTest::newRow("empty list on an empty room")
		    << true << QStringList{} << QStringList{} << QStringList{} << QStringList{};
		// dave is asked for twice, joins once and causes a single announcement.
		QTest::newRow("a duplicate is added once") << true << QStringList{bob} << QStringList{bob, dave, dave}
		                                           << QStringList{bob, dave} << QStringList{"changed 1"};
		QTest::newRow("one replaced") << true << QStringList{bob, carol} << QStringList{dave, bob}
		                              << QStringList{bob, dave} << QStringList{"changed 1"};
		// The text that cannot become an address is dropped silently. What is left, bob, is
		// already there, so the update counts as no change.
		QTest::newRow("an address the factory rejects")
		    << true << QStringList{bob} << QStringList{bob, "not an address"} << QStringList{bob} << QStringList{};
		// The capital B makes a different string, so sip:bob leaves and sip:Bob joins, though a
		// reader may take them for one person.
		QTest::newRow("comparison is exact") << true << QStringList{bob} << QStringList{"sip:Bob@remote.org"}
		                                     << QStringList{"sip:Bob@remote.org"} << QStringList{"changed 1"};
		// A basic room cannot take dave: the participants stay as they were and the announcement
		// carries false, shown as 0.
		QTest::newRow("a room that takes no one")
		    << false << QStringList{bob} << QStringList{bob, dave} << QStringList{bob} << QStringList{"changed 0"};
	}
	void participantAddresses() {
		QFETCH(bool, group);
		QFETCH(QStringList, before);
		QFETCH(QStringList, wanted);
		QFETCH(QStringList, after);
		QFETCH(QStringList, announcements);
		const auto room = group
		                      ? fixture().makeRoom(chatRoomParams(Backend::Hosted, true), before)
		                      : fixture().makeRoom(chatRoomParams(Backend::Basic, false), before, "sip:bob@remote.org");
		auto model = makeListeningModel<ChatModel>(room);
		QStringList announced;
		runInCoreThread([&] {
			// Connected before the call and in the same thread as the model, so the lambda runs
			// directly and the list is complete when this block ends; no exchange() is needed.
			connect(model.get(), &ChatModel::participantAddressesChanged, model.get(),
			        [&](const auto &chatRoom, bool success) {
				        // The room is checked through the text: a signal for another room would
				        // give a string that no row expects.
				        announced << QString(chatRoom == room ? "changed %1" : "another room %1").arg(success);
			        });
			model->setParticipantAddresses(wanted);
		});
		QCOMPARE(participantUris(room), after);
		QCOMPARE(announced, announcements);
		releaseModel(model);
	}

	void removeAndPromoteParticipants() {
		const QString bob = "sip:bob@remote.org", carol = "sip:carol@remote.org";
		// The participant without an address stands between bob and carol, so a search for carol
		// has to pass over it without failing.
		const auto room = fixture().makeRoom(chatRoomParams(Backend::Hosted, true), {bob, "", carol});
		auto model = makeListeningModel<ChatModel>(room);
		const auto recorder = SignalRecorder::inThreadOf(model.get());
		runInCoreThread([&] {
			// Neither this address nor the one without the sip: prefix matches a participant, so
			// both calls must leave the room alone.
			model->removeParticipant("sip:zoe@remote.org");
			model->removeParticipant("bob@remote.org"); // not the URI form
			// Promotes carol, who is not an admin yet; the same call further down demotes her
			// again.
			model->toggleParticipantAdminStatus(carol);
		});
		fixture().exchange();
		QCOMPARE(participantUris(room), (QStringList{bob, "", carol}));
		QVERIFY(room->getParticipants().back()->isAdmin());
		runInCoreThread([&] {
			model->toggleParticipantAdminStatus(carol);
			model->removeParticipant(bob);
		});
		fixture().exchange();
		QCOMPARE(participantUris(room), (QStringList{"", carol}));
		QVERIFY(!room->getParticipants().back()->isAdmin());
		// Each change that took effect gives its own signal and then newEvent: two toggles and one
		// removal make three pairs. The two removals that matched nobody add none.
		QCOMPARE(recorder->take(),
		         (QStringList{"participantAdminStatusChanged", "newEvent", "participantAdminStatusChanged", "newEvent",
		                      "participantRemoved", "newEvent"}));
		releaseModel(model);
	}

	// Three groups of rows: building the model alone, setting the lifetime, and setting the
	// not-read lifetime. The expected columns describe the room afterwards, the last one the
	// signals of the action.
	void ephemeral_data() {
		QTest::addColumn<int>("setting");  // the configured not-read lifetime
		QTest::addColumn<bool>("enabled"); // the room's ephemeral mode before
		QTest::addColumn<int>("lifetime"); // the room's lifetime before
		QTest::addColumn<QString>("action");
		QTest::addColumn<int>("expectedLifetime");
		QTest::addColumn<int>("expectedNotRead");
		QTest::addColumn<bool>("expectedEnabled");
		QTest::addColumn<QStringList>("emitted");
		// The room's own not-read lifetime is 120 before each row.
		QTest::newRow("built, setting unset (-1): left alone")
		    << -1 << true << 600 << "build" << 600 << 120 << true << QStringList{};
		// Zero counts like unset: only a positive setting replaces the room's 120.
		QTest::newRow("built, setting 0") << 0 << true << 600 << "build" << 600 << 120 << true << QStringList{};
		// The room is ephemeral with a lifetime above 0, so building the model is enough to turn
		// 120 into 3600.
		QTest::newRow("built, setting 3600") << 3600 << true << 600 << "build" << 600 << 3600 << true << QStringList{};
		// Without ephemeral mode the setting is not applied, and building the model must not
		// switch the mode on.
		QTest::newRow("built, room not ephemeral")
		    << 3600 << false << 600 << "build" << 600 << 120 << false << QStringList{};
		// A lifetime of 0 also blocks the setting, even with the mode on.
		QTest::newRow("built, room lifetime 0") << 3600 << true << 0 << "build" << 0 << 120 << true << QStringList{};
		// The 0 is announced but not stored: the room keeps 600 and only the mode goes off.
		QTest::newRow("lifetime 0 switches off")
		    << -1 << true << 600 << "lifetime 0" << 600 << 120 << false << QStringList{"lifetime 0", "enabled 0"};
		// A positive lifetime switches the mode on as well. With no setting, the not-read lifetime
		// stays at the room's 120.
		QTest::newRow("lifetime, setting unset: the room's not-read")
		    << -1 << false << 600 << "lifetime 60" << 60 << 120 << true << QStringList{"lifetime 60", "enabled 1"};
		// The setting wins over the room's 120. That change to 30 has no signal of its own; only
		// the lifetime and the mode are announced.
		QTest::newRow("lifetime, setting 30")
		    << 30 << false << 600 << "lifetime 60" << 60 << 30 << true << QStringList{"lifetime 60", "enabled 1"};
		QTest::newRow("not-read 0: nothing") << -1 << true << 600 << "notRead 0" << 600 << 120 << true << QStringList{};
		// Refused because the room's lifetime is 0: 120 stays and nothing is emitted.
		QTest::newRow("not-read in a room of lifetime 0")
		    << -1 << true << 0 << "notRead 45" << 0 << 120 << true << QStringList{};
		QTest::newRow("not-read 45") << -1 << true << 600 << "notRead 45" << 600 << 45 << true
		                             << QStringList{"notRead 45"};
	}
	void ephemeral() {
		QFETCH(int, setting);
		QFETCH(bool, enabled);
		QFETCH(int, lifetime);
		QFETCH(QString, action);
		QFETCH(int, expectedLifetime);
		QFETCH(int, expectedNotRead);
		QFETCH(bool, expectedEnabled);
		QFETCH(QStringList, emitted);
		// Has to come before the model is built, as the constructor already acts on it.
		setNotReadSetting(setting);
		const auto room = fixture().makeRoom(chatRoomParams(Backend::Hosted, true), {"sip:bob@remote.org"});
		// Always activates first, to store both lifetimes. Deactivating afterwards keeps them,
		// which is how a row can have the mode off and still start from 600 and 120.
		room->activateEphemeral(lifetime, 120);
		if (!enabled) room->deactivateEphemeral();
		QStringList seen;
		// Declared out here to outlive the lambda, but built inside it, in the core thread.
		std::shared_ptr<ChatModel> model;
		runInCoreThread([&] {
			// What the constructor does shows on the room; the signals are those of the action.
			model = Utils::makeQObject_ptr<ChatModel>(room);
			model->setSelf(model);
			connect(model.get(), &ChatModel::ephemeralNotReadLifetimeChanged, model.get(),
			        [&](int time) { seen << QString("notRead %1").arg(time); });
			connect(model.get(), &ChatModel::ephemeralLifetimeChanged, model.get(),
			        [&](int time) { seen << QString("lifetime %1").arg(time); });
			connect(model.get(), &ChatModel::ephemeralEnableChanged, model.get(),
			        [&](bool enable) { seen << QString("enabled %1").arg(enable); });
			// "lifetime 60" splits into a name and a number. "build" is a single word that matches
			// neither test, so words[1] is not touched and only the constructor has acted.
			const QStringList words = action.split(' ');
			if (words[0] == "lifetime") model->setEphemeralLifetime(words[1].toInt());
			if (words[0] == "notRead") model->setEphemeralNotReadLifetime(words[1].toInt());
		});
		// The cast gives both sides the same type, which QCOMPARE requires.
		QCOMPARE(room->getEphemeralLifetime(), long(expectedLifetime));
		QCOMPARE(room->getEphemeralNotReadLifetime(), long(expectedNotRead));
		QCOMPARE(room->ephemeralEnabled(), expectedEnabled);
		QCOMPARE(seen, emitted);
		releaseModel(model);
	}

	void messagesWithContents_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<int>("count");
		QTest::newRow("no text: the contents alone") << "" << 2;
		// The two contents plus the text make three; the text comes last.
		QTest::newRow("text after the contents") << "see attached" << 3;
	}
	void messagesWithContents() {
		QFETCH(QString, text);
		QFETCH(int, count);
		const auto room =
		    fixture().makeRoom(chatRoomParams(Backend::Basic, false), {"sip:bob@remote.org"}, "sip:bob@remote.org");
		auto model = makeListeningModel<ChatModel>(room);
		const auto file = fixture().ann()->createContent();
		file->setName("a.pdf");
		const auto voice = kestrova::Content::createVoiceRecording("/tmp/voice.mka", 1000);
		std::shared_ptr<kestrova::ChatMessage> message;
		runInCoreThread([&] {
			// The content models live only inside this block and are destroyed in the core thread;
			// the message holds on to the contents themselves.
			QList<std::shared_ptr<ChatMessageContentModel>> contents{
			    Utils::makeQObject_ptr<ChatMessageContentModel>(file, nullptr),
			    Utils::makeQObject_ptr<ChatMessageContentModel>(voice, nullptr)};
			message = model->createMessage(text, contents);
		});
		const auto contents = message->getContents();
		QCOMPARE(int(contents.size()), count);
		// Compares pointers: the message must carry the very content objects it was given, in the
		// order given.
		QCOMPARE(contents.front(), file);
		QCOMPARE(*std::next(contents.begin()), voice);
		// Only the row with a text has a text part; in the other row the last content is the voice
		// recording.
		if (count == 3) QCOMPARE(QString::fromStdString(contents.back()->getUtf8Text()), text);
		QCOMPARE(message->getState(), kestrova::ChatMessage::State::Idle); // not sent
		releaseModel(model);
	}

	// A read report of another room is not this model's; a mark-as-read, the model's own included,
	// announces messagesRead once (it came twice: at the request and at the core's report).
	void readReportsOfThisRoomOnly() {
		const auto mine = fixture().createRoom(chatRoomParams(Backend::Basic, false), {"sip:bob@remote.org"});
		const auto other = fixture().createRoom(chatRoomParams(Backend::Basic, false), {"sip:carol@remote.org"});
		auto model = makeListeningModel<ChatModel>(mine);
		const auto recorder = SignalRecorder::inThreadOf(model.get());
		// The spy is never cleared, so its count grows from 1 to 2 over the two reads, while each
		// take() on the recorder starts afresh.
		QSignalSpy read(model.get(), &ChatModel::messagesRead);
		runInCoreThread([&] { other->markAsRead(); });
		fixture().exchange();
		QCOMPARE(recorder->take(), QStringList{});
		runInCoreThread([&] { mine->markAsRead(); });
		fixture().exchange();
		QCOMPARE(recorder->take(), (QStringList{"chatRoomRead", "messagesRead"}));
		QCOMPARE(read.count(), 1);
		runInCoreThread([&] { model->markAsRead(); });
		fixture().exchange();
		// The model's own call gives the same two signals as the room's did above.
		QCOMPARE(recorder->take(), (QStringList{"chatRoomRead", "messagesRead"}));
		QCOMPARE(read.count(), 2);
		releaseModel(model);
	}

	// Follows one group room through its life: changes and a message, then cleared history,
	// leaving and deletion. Each take() must match exactly, so an extra or missing signal at any
	// stage fails.
	void roomCallbacksAsSignals() {
		const auto room = fixture().createRoom(chatRoomParams(Backend::Hosted, true), {"sip:bob@remote.org"});
		auto model = makeListeningModel<ChatModel>(room);
		const auto recorder = SignalRecorder::inThreadOf(model.get());
		runInCoreThread([&] {
			model->setSubject("Renamed");
			model->setMuted(true);
			model->compose(); // nobody to tell
			// Sent on the message itself, not through the model; the model still reports it, from
			// the room's callback.
			model->createTextMessageFromText("hello")->send();
		});
		fixture().exchange();
		QCOMPARE(room->getSubject(), std::string("Renamed"));
		QVERIFY(room->getMuted());
		QCOMPARE(inCore<QString>([&] { return model->getTitle(); }), "Renamed");
		// This is the order of arrival, not of the calls: the subject was set first, yet
		// mutedChanged precedes it. compose() leaves no entry.
		QCOMPARE(recorder->take(), (QStringList{"mutedChanged", "subjectChanged", "newEvent", "chatMessageSending"}));
		const auto history = inCore<ChatModel::EventList>([&] { return model->getHistory(); });
		QCOMPARE(inCore<int>([&] { return model->getHistorySizeEvents(); }), int(history.size()));
		// The message was the last thing to happen, so the newest event in the history must hold
		// the same message object.
		QCOMPARE(inCore<ChatModel::MessagePtr>([&] { return model->getLastChatMessage(); }),
		         history.back()->getChatMessage());
		QCOMPARE(inCore<std::list<ChatModel::MessagePtr>>([&] { return model->getChatMessageHistory(); }).size(),
		         size_t(1));
		// An event holder keeps the very event.
		auto holder = inCore<std::shared_ptr<EventLogModel>>(
		    [&] { return Utils::makeQObject_ptr<EventLogModel>(history.back()); });
		QCOMPARE(holder->getEventLog(), history.back());
		// Built in the core thread, so released there too.
		runInCoreThread([&] { holder.reset(); });

		runInCoreThread([&] {
			model->deleteHistory();
			model->leave();
		});
		fixture().exchange();
		// Leaving passes through two state changes and ends in Terminated, and has an event of its
		// own after conferenceLeft.
		QCOMPARE(recorder->take(),
		         (QStringList{"historyDeleted", "stateChanged", "stateChanged", "conferenceLeft", "newEvent"}));
		QCOMPARE(room->getState(), kestrova::ChatRoom::State::Terminated);
		// Only after leaving: from Terminated a single further change leads to Deleted. The core
		// then lists no room, but the shared pointers keep the room and its model usable for the
		// checks.
		runInCoreThread([&] { model->deleteChatRoom(); });
		fixture().exchange();
		QCOMPARE(recorder->take(), QStringList{"stateChanged"});
		QCOMPARE(inCore<kestrova::ChatRoom::State>([&] { return model->getState(); }),
		         kestrova::ChatRoom::State::Deleted);
		QVERIFY(fixture().ann()->getChatRooms().empty());
		releaseModel(model);
	}
};

// Stands outside the class and takes its name, as in the other test file; the moc include must
// follow the class definition.
ORVELLE_TEST(ChatModelTest)
#include "ChatModelTest.moc"
