// The chat-room mirror: what it reads of each kind of room, the read-only rule, its setters and
// last message, its requests (sending, marking read, deleting, members) and its reactions to
// another core's messages, typing, renaming and to contact changes; and its end.
#include "../model/ToastWindow.h"
#include "ChatMirrorSupport.h"

#include "core/chat/ChatCore.h"
#include "core/chat/event/EventLogCore.h"
#include "core/chat/message/ChatMessageCore.h"
#include "core/chat/message/ChatMessageGui.h"
#include "core/chat/message/content/ChatMessageContentCore.h"
#include "core/chat/message/content/ChatMessageContentGui.h"
#include "core/participant/ParticipantCore.h"
#include "core/participant/ParticipantGui.h"
#include "model/core/CoreModel.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQuickWindow>
#include <kestrova/account.h>
#include <kestrova/friend.h>
#include <kestrova/participant.h>

#include "WaitLimit.h"
#include <algorithm>

using namespace orvelle::test;
using Backend = kestrova::ChatParams::Backend;
using RoomState = KestrovaEnums::ChatRoomState;

namespace {
using Entries = QList<QSharedPointer<EventLogCore>>;

// Changes the account's rule on a clone of its parameters and sets the clone back, in one step of
// the core thread. The lambda holds `core` and `mandatory` by reference, so this relies on
// runInCoreThread returning after it has run.
void setImEncryptionMandatory(const std::shared_ptr<kestrova::Core> &core, bool mandatory) {
	runInCoreThread([&] {
		const auto account = core->getDefaultAccount();
		auto params = account->getParams()->clone();
		params->setInstantMessagingEncryptionMandatory(mandatory);
		account->setParams(params);
	});
}

// A contact of Ann's address book, and the driver's report of it (core thread).
std::shared_ptr<kestrova::Friend> addContact(const std::shared_ptr<kestrova::Core> &core, const char *name,
                                             const char *address) {
	return inCore<std::shared_ptr<kestrova::Friend>>([&] {
		auto contact = core->createFriend();
		contact->setName(name);
		contact->setAddress(kestrova::Address::parse(address));
		auto lists = core->getFriendsLists();
		// With no list at first, one is added and the lists are read again: `lists` would still be
		// empty, and front() on an empty list is undefined.
		if (lists.empty()) {
			core->addFriendList(core->createFriendList());
			lists = core->getFriendsLists();
		}
		// The tests that need CoreModel's friendCreated or friendUpdated emit it themselves after
		// this call, which lets them choose the moment the mirror hears of the contact.
		lists.front()->addFriend(contact);
		return contact;
	});
}
} // namespace

// Most tests here follow one pattern: act in the core thread or emit one of the mirror's `l...`
// requests, settle(), then wait with QTRY for the mirror in the UI thread. Checks that nothing
// happened come after settle() without a wait, since there is no change to wait for. A slot ending
// in `_data` gives the rows for the slot of the same name.
class ChatCoreTest : public ChatMirrorTestCase {
	Q_OBJECT
	QSharedPointer<ChatCore> chatMirror(const std::shared_ptr<kestrova::ChatRoom> &room) {
		return mirror<ChatCore>(room);
	}
	// Everything a mirror inserted into its conversation, batch by batch.
	QList<Entries> *collectInserted(const QSharedPointer<ChatCore> &chat) {
		// The list is freed by the mirror's destroyed signal, so the returned pointer may be read
		// only while `chat` is alive.
		auto *batches = new QList<Entries>;
		connect(chat.get(), &ChatCore::eventsInserted, this, [batches](const Entries &list) { *batches << list; });
		connect(chat.get(), &QObject::destroyed, this, [batches] { delete batches; });
		return batches;
	}
	// A group Bob hosts with Ann (Bob is its administrator), and Ann's copy of it.
	std::pair<std::shared_ptr<kestrova::ChatRoom>, std::shared_ptr<kestrova::ChatRoom>> bobsGroupWithAnn() {
		const auto bob = fixture().bob();
		const auto ann = fixture().ann();
		const auto bobRoom = inCore<std::shared_ptr<kestrova::ChatRoom>>([&] {
			const auto account = bob->getAccountList().front();
			// The default account and its factory address are in place before createChatRoom, as
			// the hosted group is made through them.
			bob->setDefaultAccount(account);
			auto params = account->getParams()->clone();
			params->setConferenceFactoryUri("sip:factory@conference.example.org");
			account->setParams(params);
			return bob->createChatRoom(chatRoomParams(Backend::Hosted, true),
			                           {kestrova::Address::parse("sip:ann@example.org")});
		});
		// Ann's core learns of the group only by what the two cores exchange, so her copy can't be
		// looked up before this.
		settle();
		// Ann's copy is a different object from Bob's room; the two are matched by the peer
		// address they share. A room that has no peer address is passed over. The lambda's return
		// type is written out because it returns a room in one place and nullptr in the other.
		const auto annRoom = inCore<std::shared_ptr<kestrova::ChatRoom>>([&]() -> std::shared_ptr<kestrova::ChatRoom> {
			for (const auto &room : ann->getChatRooms())
				if (room->getPeerAddress() && room->getPeerAddress()->weakEqual(bobRoom->getPeerAddress())) return room;
			// Callers must check the second room of the pair: it is null when the group did not
			// reach Ann.
			return nullptr;
		});
		return {bobRoom, annRoom};
	}

private slots:
	// A peer address is expected only where the room has exactly one remote participant and is
	// neither a group nor without chat: with two, a one-to-one room still takes the first one's
	// name, "carol", but its peer is empty. The `kind` texts are more than labels, as the test
	// builds the room from them.
	void constructionByRoomKind_data() {
		QTest::addColumn<QString>("kind");
		QTest::addColumn<QStringList>("participants");
		QTest::addColumn<QString>("title");
		QTest::addColumn<QString>("peer");
		QTest::addColumn<bool>("group");
		QTest::addColumn<bool>("basic");
		QTest::addColumn<bool>("admin");
		const QStringList one{"sip:carol@example.org"};
		const QStringList two{"sip:carol@example.org", "sip:dan@example.org"};
		QTest::newRow("basic") << "basic" << QStringList{"sip:bob@example.org"} << "bob"
		                       << "sip:bob@example.org" << false << true << false;
		QTest::newRow("one-to-one, nobody") << "one-to-one" << QStringList() << ""
		                                    << "" << false << false << false;
		QTest::newRow("one-to-one, one") << "one-to-one" << one << "carol"
		                                 << "sip:carol@example.org" << false << false << false;
		QTest::newRow("one-to-one, two: the first names it") << "one-to-one" << two << "carol"
		                                                     << "" << false << false << false;
		QTest::newRow("group, administrator") << "group" << two << "Team"
		                                      << "" << true << false << true;
		QTest::newRow("group, not administrator") << "group, member" << two << "Team"
		                                          << "" << true << false << false;
		QTest::newRow("no capability") << "none" << one << ""
		                               << "" << false << false << false;
	}
	void constructionByRoomKind() {
		QFETCH(QString, kind);
		QFETCH(QStringList, participants);
		QFETCH(QString, title);
		QFETCH(QString, peer);
		QFETCH(bool, group);
		QFETCH(bool, basic);
		QFETCH(bool, admin);
		// `kind` is read by its text: "basic" alone gives the basic backend, and both "group" and
		// "group, member" give a group through their common start. A new row with another word
		// gets a hosted one-to-one room.
		auto params = chatRoomParams(kind == "basic" ? Backend::Basic : Backend::Hosted, kind.startsWith("group"));
		if (kind == "none") params->enableChat(false);
		const auto room = fixture().makeRoom(params, participants, kind == "basic" ? "sip:bob@example.org" : nullptr);
		// The right is taken away before the mirror is made, so getMeAdmin() shows what the mirror
		// reads at construction and not a later report.
		if (kind == "group, member") runInCoreThread([&] { room->setParticipantAdminStatus(room->getMe(), false); });

		const auto chat = chatMirror(room);
		QCOMPARE(chat->getTitle(), title);
		// The avatar's text is the title, also when both are empty, as for the room with nobody in
		// it.
		QCOMPARE(chat->getAvatarUri(), title);
		QCOMPARE(chat->getParticipantAddress(), peer);
		QCOMPARE(chat->getChatRoomAddress(), uri(room->getPeerAddress()));
		QCOMPARE(chat->isGroupChat(), group);
		QCOMPARE(chat->isBasic(), basic);
		QCOMPARE(chat->getMeAdmin(), admin);
		QCOMPARE(chat->getIdentifier(), QString::fromStdString(room->getIdentifier()));
		QCOMPARE(int(chat->getChatRoomState()), int(RoomState::Created));
		QVERIFY(!chat->getIsReadOnly());
		QCOMPARE(chat->getLocalAddress(), "sip:ann@example.org");
		// The remote participants in the room's order, then the user's own entry.
		QStringList expected = participants;
		// The user is added to every row's expectation: the row without participants still expects
		// one entry, Ann's.
		expected << "sip:ann@example.org";
		QCOMPARE(chat->getParticipantsAddresses(), expected);
		QVERIFY(!chat->isSecured()); // nobody is verified
		QVERIFY(chat->getModel());
		QCOMPARE(chat->thread(), qApp->thread());
	}

	// The account's rule holds at creation and after every state report.
	void readOnlyWithMandatoryEncryption_data() {
		// A mirror is read-only when encryption is mandatory and the room is not encrypted. The
		// fourth combination, an encrypted room with optional encryption, has no row.
		QTest::addColumn<bool>("mandatory");
		QTest::addColumn<bool>("encrypted");
		QTest::addColumn<bool>("readOnly");
		QTest::newRow("plain room, encryption mandatory") << true << false << true;
		QTest::newRow("encrypted room, encryption mandatory") << true << true << false;
		QTest::newRow("plain room, encryption optional") << false << false << false;
	}
	void readOnlyWithMandatoryEncryption() {
		QFETCH(bool, mandatory);
		QFETCH(bool, encrypted);
		QFETCH(bool, readOnly);
		const auto core = fixture().ann();
		// The rule is set before the room and the mirror exist, so that the mirror meets it at its
		// creation.
		setImEncryptionMandatory(core, mandatory);
		auto params = chatRoomParams(Backend::Hosted, true);
		if (encrypted) params->setSecurityLevel(kestrova::Conference::SecurityLevel::EndToEnd);
		// The room and its mirror made in one step of the core thread, which runs no turn in between:
		// the mirror sees the room before its creation reports.
		std::shared_ptr<kestrova::ChatRoom> room;
		const auto chat = inCore<QSharedPointer<ChatCore>>([&] {
			room = core->createChatRoom(params, {kestrova::Address::parse("sip:bob@example.org")});
			return ChatCore::create(room);
		});
		QCOMPARE(chat->isEncrypted(), encrypted);
		// Holds for each row, also for those that end up writable: here the room's state decides,
		// and the account's rule shows only once the room is created.
		QVERIFY(chat->getIsReadOnly()); // not created yet
		QSignalSpy states(chat.get(), &ChatCore::chatRoomStateChanged);
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(int(chat->getChatRoomState()), int(RoomState::Created), waitLimit(5000));
		// The room itself is writable in each row, so a read-only mirror at this point can only
		// come from the account's rule.
		QVERIFY(!room->isReadOnly());
		QCOMPARE(chat->getIsReadOnly(), readOnly);
		// At least one report and not an exact number: the states passed on the way to Created are
		// not what is tested.
		QVERIFY(states.count() >= 1);
	}

	// Each value must differ from what a fresh room's mirror holds, or the write would be no
	// change and the expected signal would not come. muted, ephemeralLifetime and
	// participantsAddresses don't belong here, as writing them changes nothing at once.
	void settersAnnounceOnlyChanges_data() {
		QTest::addColumn<QString>("property");
		QTest::addColumn<QVariant>("value");
		QTest::newRow("title") << "title" << QVariant("Renamed");
		QTest::newRow("avatarUri") << "avatarUri" << QVariant("R");
		QTest::newRow("lastUpdatedTime") << "lastUpdatedTime" << QVariant(QDateTime::fromSecsSinceEpoch(1000));
		QTest::newRow("unreadMessagesCount") << "unreadMessagesCount" << QVariant(4);
		QTest::newRow("composingName") << "composingName" << QVariant("bob");
		QTest::newRow("composingAddress") << "composingAddress" << QVariant("sip:bob@example.org");
		QTest::newRow("isReadOnly") << "isReadOnly" << QVariant(true);
		QTest::newRow("isSecured") << "isSecured" << QVariant(true);
		QTest::newRow("sendingText") << "sendingText" << QVariant("draft");
		QTest::newRow("meAdmin") << "meAdmin" << QVariant(true);
	}
	void settersAnnounceOnlyChanges() {
		QFETCH(QString, property);
		QFETCH(QVariant, value);
		const auto chat = chatMirror(annsRoomWith());
		// Properties are written through the meta-object, as QML does, so the test covers the
		// declared write and notify functions too. A misspelt name gives an invalid property, and
		// the first write then fails.
		const QMetaProperty meta =
		    chat->metaObject()->property(chat->metaObject()->indexOfProperty(qPrintable(property)));
		QSignalSpy notify(chat.get(), meta.notifySignal());
		const QVariant before = meta.read(chat.get());
		// Writing back the value just read must stay silent. Of the two writes of the new value
		// that follow, the first notifies and the second doesn't, which leaves a count of 1.
		QVERIFY(meta.write(chat.get(), before));
		QCOMPARE(notify.count(), 0);
		QVERIFY(meta.write(chat.get(), value));
		QVERIFY(meta.write(chat.get(), value));
		QCOMPARE(notify.count(), 1);
		QCOMPARE(meta.read(chat.get()), value);
	}

	// muted, ephemeralLifetime and participantsAddresses only ask: the room's report changes them.
	void requestPropertiesWaitForTheReport() {
		const auto room = fixture().createRoom(chatRoomParams(Backend::Hosted, true), {"sip:bob@example.org"});
		const auto chat = chatMirror(room);
		SignalRecorder recorder(chat.get());
		chat->setProperty("muted", true);
		chat->setProperty("ephemeralLifetime", 60);
		chat->setProperty("participantsAddresses", QStringList{"sip:bob@example.org", "sip:carol@example.org"});
		// No event loop has run since the writes, so the old values still stand: two participants,
		// Bob and Ann herself. The recorder has the three requests in the order of the writes and
		// no change signal.
		QVERIFY(!chat->isMuted());
		QCOMPARE(chat->getEphemeralLifetime(), 0);
		QCOMPARE(chat->getParticipants().size(), 2);
		QCOMPARE(recorder.take(), (QStringList{"lSetMuted", "lSetEphemeralLifetime", "lSetParticipantsAddresses"}));
		settle();
		QTRY_VERIFY_WITH_TIMEOUT(chat->isMuted(), waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(chat->getEphemeralLifetime(), 60, waitLimit(5000));
		// Nothing asked for ephemeral messages apart from the lifetime: a lifetime of 60 turns
		// them on as well.
		QVERIFY(chat->isEphemeralEnabled());
		// The written list had no entry for Ann; the mirror adds her own at the end, so writing
		// Bob and Carol reads back as three addresses.
		QTRY_COMPARE_WITH_TIMEOUT(chat->getParticipantsAddresses(),
		                          (QStringList{"sip:bob@example.org", "sip:carol@example.org", "sip:ann@example.org"}),
		                          waitLimit(5000));
		// take() also empties the recorder, so this holds what came after the three requests.
		const QStringList seen = recorder.take();
		QVERIFY2(seen.contains("participantAddressesChanged") && seen.contains("participantsChanged"),
		         qPrintable(seen.join(' ')));
		QVERIFY(room->getMuted());
	}

	// The three messages arrive before the mirror exists, so it reads the count of 3 and the last
	// text at construction.
	void unreadCountReachingZeroMarksReadOnce() {
		const auto core = fixture().ann();
		const auto room = inCore<std::shared_ptr<kestrova::ChatRoom>>([&] {
			std::shared_ptr<kestrova::ChatMessage> last;
			for (const char *text : {"one", "two", "three"})
				last = kestrova::sim::peer("sip:carol@remote.org")->sendMessage(core, "sip:ann@example.org", text);
			return last->getChatRoom();
		});
		settle();
		const auto chat = chatMirror(room);
		QCOMPARE(chat->getUnreadMessagesCount(), 3);
		QCOMPARE(chat->getLastMessageText(), "three");
		QSignalSpy counts(chat.get(), &ChatCore::unreadMessagesCountChanged);
		QSignalSpy marks(chat.get(), &ChatCore::lMarkAsRead);
		chat->setUnreadMessagesCount(0);
		// A second 0 is no change and must not ask again. From 3, the first call gives one count
		// signal carrying 0 and one lMarkAsRead; the second gives neither. Marking makes the
		// mirror read the count again, so a request on every 0 would feed itself.
		chat->setUnreadMessagesCount(0);
		QCOMPARE(counts.count(), 1);
		QCOMPARE(counts.first().first().toInt(), 0);
		QCOMPARE(marks.count(), 1);
	}

	void lastMessageFollowsOnlyTheCurrentMessage() {
		const auto room = annsRoomWith();
		const auto chat = chatMirror(room);
		// Without a last message the getters must still answer: null for the mirror and its
		// handle, an empty text, and the idle state.
		QVERIFY(!chat->getLastMessageCore());
		QVERIFY(!chat->getLastMessage());
		QCOMPARE(chat->getLastMessageText(), "");
		QCOMPARE(int(chat->getLastMessageState()), int(KestrovaEnums::ChatMessageState::StateIdle));
		const auto first = mirror<ChatMessageCore>(
		    inCore<std::shared_ptr<kestrova::ChatMessage>>([&] { return room->createMessageFromUtf8("first"); }));
		const auto second = mirror<ChatMessageCore>(
		    inCore<std::shared_ptr<kestrova::ChatMessage>>([&] { return room->createMessageFromUtf8("second"); }));
		// The count goes 1 for setting `first` (setting it twice counts once), 2 for its new
		// state, 3 for the change to `second`, still 3 when `first` changes again, and 4 for the
		// state of `second`. Were the former message's connection kept, the count would be 4 one
		// step too early.
		QSignalSpy changed(chat.get(), &ChatCore::lastMessageChanged);
		chat->setLastMessage(first);
		chat->setLastMessage(first);
		QCOMPARE(changed.count(), 1);
		first->setMessageState(KestrovaEnums::ChatMessageState::StateInProgress);
		QCOMPARE(changed.count(), 2);
		chat->setLastMessage(second);
		QCOMPARE(changed.count(), 3);
		first->setMessageState(KestrovaEnums::ChatMessageState::StateDelivered);
		QCOMPARE(changed.count(), 3); // no longer followed
		second->setMessageState(KestrovaEnums::ChatMessageState::StateInProgress);
		QCOMPARE(changed.count(), 4);
		QCOMPARE(chat->getLastMessageText(), "second");
		QCOMPARE(int(chat->getLastMessageState()), int(KestrovaEnums::ChatMessageState::StateInProgress));
		// Each call makes a new handle that belongs to the caller, hence the unique_ptr; the two
		// handles share one message mirror.
		std::unique_ptr<ChatMessageGui> a(chat->getLastMessage());
		std::unique_ptr<ChatMessageGui> b(chat->getLastMessage());
		QVERIFY(a && b && a != b && a->getCore() == b->getCore());
	}

	// Another core's batch: one insertion, then last message, unread count and update time.
	void receivedBatchReachesTheMirrorInOrder() {
		const auto bobRoom = bobsRoomWithAnn();
		const auto annRoom = annsRoomWith();
		const auto chat = chatMirror(annRoom);
		// Done before the recorder is made, so that this change is not among the signals compared
		// below.
		chat->setLastUpdatedTime(QDateTime::fromSecsSinceEpoch(0)); // any new event is later
		const auto inserted = collectInserted(chat);
		SignalRecorder recorder(chat.get());
		runInCoreThread([&] {
			// Both messages are sent in one step of the core thread, so that they reach Ann's room
			// together and give one batch of two, not two batches of one.
			for (const char *text : {"first", "second"})
				bobRoom->createMessageFromUtf8(text)->send();
		});
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(chat->getUnreadMessagesCount(), 2, waitLimit(5000));
		// The update time is the last of the four signals, so the recorder must not be read before
		// it has come.
		QTRY_VERIFY_WITH_TIMEOUT(chat->getLastUpdatedTime() > QDateTime::fromSecsSinceEpoch(0), waitLimit(5000));
		QCOMPARE(inserted->size(), 1);
		QCOMPARE(inserted->first().size(), 2);
		QCOMPARE(inserted->first().at(0)->getChatMessageCore()->getText(), "first");
		QCOMPARE(inserted->first().at(1)->getChatMessageCore()->getText(), "second");
		QCOMPARE(chat->getLastMessageText(), "second");
		QStringList seen;
		// Requests and other signals of the mirror are left out; the order is checked among the
		// change signals and the insertion alone. Views thus have the new events before the last
		// message, the count and the time change.
		for (const QString &name : recorder.take())
			if (name.endsWith("Changed") || name == "eventsInserted") seen << name;
		QCOMPARE(seen, (QStringList{"eventsInserted", "lastMessageChanged", "unreadMessagesCountChanged",
		                            "lastUpdatedTimeChanged"}));
	}

	void typingNoticeEndsAfterAPause() {
		// The driver's clock is taken over before Bob starts typing, so that the notice ends by
		// advance() and not by real time passing during the test.
		kestrova::sim::useManualClock();
		const auto bobRoom = bobsRoomWithAnn();
		const auto chat = chatMirror(annsRoomWith());
		QSignalSpy composing(chat.get(), &ChatCore::composingUserChanged);
		runInCoreThread([&] { bobRoom->composeTextMessage(); });
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(chat->getComposingName(), "bob", waitLimit(5000));
		QCOMPARE(chat->getComposingAddress(), "sip:bob@example.org");
		// Name and address share one signal: setting both counts 2. When the notice ends only the
		// name is emptied, which makes 3.
		QCOMPARE(composing.count(), 2);
		kestrova::sim::advance(6000);
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(chat->getComposingName(), "", waitLimit(5000));
		QCOMPARE(chat->getComposingAddress(), "sip:bob@example.org"); // the last composer is kept
		QCOMPARE(composing.count(), 3);
	}

	void groupRenamedByItsAdministrator() {
		const auto [bobRoom, annRoom] = bobsGroupWithAnn();
		// The group may not have reached Ann, and a null room must stop the test before a mirror
		// is made of it.
		QVERIFY(annRoom);
		const auto chat = chatMirror(annRoom);
		QVERIFY(chat->isGroupChat());
		QVERIFY(!chat->getMeAdmin());
		const QString avatar = chat->getAvatarUri();
		QSignalSpy titles(chat.get(), &ChatCore::titleChanged);
		runInCoreThread([&] { bobRoom->setSubject("Renamed"); });
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(chat->getTitle(), "Renamed", waitLimit(5000));
		QCOMPARE(titles.count(), 1);
		// Unlike a change of the peer's contact, which renames title and avatar together
		// (contactChangesRenameTheRoom).
		QCOMPARE(chat->getAvatarUri(), avatar); // a subject change names the title only
	}

	void membersRequestsAndTheirReports() {
		const auto room = fixture().createRoom(chatRoomParams(Backend::Hosted, true), {"sip:bob@example.org"});
		const auto chat = chatMirror(room);
		QVERIFY(chat->getMeAdmin());
		SignalRecorder recorder(chat.get());
		// The requests are emitted directly, without the property, and each one waits for its
		// report before the next: the second needs Carol to be a member already.
		emit chat->lSetParticipantsAddresses({"sip:bob@example.org", "sip:carol@example.org"});
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(chat->getParticipants().size(), 3, waitLimit(5000));
		emit chat->lToggleParticipantAdminStatus("sip:carol@example.org");
		settle();
		// Index 1 is Carol: the remote participants come in the room's order, Bob then Carol, and
		// Ann's own entry is last.
		QTRY_VERIFY_WITH_TIMEOUT(chat->getParticipants().at(1)->isAdmin(), waitLimit(5000));
		emit chat->lRemoveParticipant("sip:bob@example.org");
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(chat->getParticipantsAddresses(),
		                          (QStringList{"sip:carol@example.org", "sip:ann@example.org"}), waitLimit(5000));
		const QStringList seen = recorder.take();
		// Adding Carol, changing her status and removing Bob each announce the participants once.
		// The addresses are announced only once over the three steps, although the removal changes
		// them too, so who needs every change must listen to participantsChanged.
		QCOMPARE(seen.count("participantsChanged"), 3);
		QCOMPARE(seen.count("participantAddressesChanged"), 1);
		// The room's own list has no entry for Ann; that entry exists in the mirror's list alone.
		QCOMPARE(participantUris(room), QStringList{"sip:carol@example.org"});
	}

	// QML reads the participants' list again for each element it looks at: every read gives the
	// same handles, which the mirror owns; a new member list lets the old handles go, and the
	// mirror's end takes the participants' mirrors with it.
	void participantHandlesAreTheMirrors() {
		const auto room = fixture().createRoom(chatRoomParams(Backend::Hosted, true), {"sip:bob@example.org"});
		auto chat = inCore<QSharedPointer<ChatCore>>([&] { return ChatCore::create(room); });
		// Reads the property as QML does and keeps QPointers, which turn null when a handle is
		// deleted and so show its end without touching it.
		const auto handles = [&] {
			QList<QPointer<ParticipantGui>> list;
			for (const QVariant &value : chat->property("participants").toList())
				list << value.value<ParticipantGui *>();
			return list;
		};
		const QList<QPointer<ParticipantGui>> first = handles();
		QCOMPARE(first.size(), 2);
		QCOMPARE(handles(), first);
		for (const auto &handle : first)
			QCOMPARE(handle->parent(), chat.get());

		emit chat->lSetParticipantsAddresses({"sip:bob@example.org", "sip:carol@example.org"});
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(chat->getParticipants().size(), 3, waitLimit(5000));
		const QList<QPointer<ParticipantGui>> second = handles();
		QCOMPARE(second.size(), 3);
		// A QPointer can be tested after the handle is gone. The old handles need not go in the
		// same turn as the new list arrives, hence the wait.
		QTRY_VERIFY_WITH_TIMEOUT(
		    std::all_of(first.begin(), first.end(), [](const auto &handle) { return handle.isNull(); }),
		    waitLimit(5000));

		// Weak references: a strong one held here would keep the participants' mirrors alive and
		// the last check could not succeed.
		QList<QWeakPointer<ParticipantCore>> participants;
		for (const auto &handle : second)
			participants << handle->getCore().toWeakRef();
		QPointer<ChatCore> watched = chat.get();
		chat.reset();
		QTRY_VERIFY_WITH_TIMEOUT(!watched, waitLimit(5000));
		// No wait is needed here: the handles are children of the mirror, and Qt deletes children
		// with their parent. The participants' mirrors are held by shared pointers and may end
		// later, so the next check waits.
		QVERIFY(std::all_of(second.begin(), second.end(), [](const auto &handle) { return handle.isNull(); }));
		QTRY_VERIFY_WITH_TIMEOUT(std::all_of(participants.begin(), participants.end(),
		                                     [](const auto &participant) { return participant.isNull(); }),
		                         waitLimit(5000));
	}

	void deletedRoomAnnouncesItBeforeItsState() {
		const auto room = fixture().createRoom(chatRoomParams(Backend::Hosted, true), {"sip:bob@example.org"});
		const auto chat = chatMirror(room);
		SignalRecorder recorder(chat.get());
		emit chat->lDelete();
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(int(chat->getChatRoomState()), int(RoomState::Deleted), waitLimit(5000));
		QVERIFY(chat->getIsReadOnly());
		const QStringList seen = recorder.take();
		// Both signals are required: a missing "deleted" gives -1 and fails the first test, and a
		// missing "chatRoomStateChanged" gives -1 and fails the second.
		QVERIFY2(seen.indexOf("deleted") >= 0 && seen.indexOf("deleted") < seen.indexOf("chatRoomStateChanged"),
		         qPrintable(seen.join(' ')));
	}

	void markAsReadWaitsForTheActiveWindow() {
		ToastWindow toasts;
		QQuickWindow *window = App::getInstance()->getMainWindow();
		Utils::setLastActiveWindow(window);
		QVERIFY(window && !window->isActive());
		const auto core = fixture().ann();
		const auto room = inCore<std::shared_ptr<kestrova::ChatRoom>>([&] {
			return kestrova::sim::peer("sip:carol@remote.org")
			    ->sendMessage(core, "sip:ann@example.org", "unread")
			    ->getChatRoom();
		});
		settle();
		const auto chat = chatMirror(room);
		// The model emits in the core thread, so its recorder is made for the model's thread.
		const auto modelSignals = SignalRecorder::inThreadOf(chat->getModel().get());
		for (int i = 0; i < 3; ++i)
			emit chat->lMarkAsRead();
		settle();
		// Three requests with the window inactive leave the message unread; they are kept until it
		// becomes active.
		QCOMPARE(room->getUnreadMessagesCount(), 1);

		window->show();
		window->requestActivate();
		QTRY_VERIFY_WITH_TIMEOUT(window->isActive(), waitLimit(5000));
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(chat->getUnreadMessagesCount(), 0, waitLimit(5000));
		settle();
		// The room is marked once for the three requests, and once more when the count reaches 0
		// (whose re-read then stays at 0).
		QStringList seen;
		// take() empties the recorder, so each try adds to `seen`; comparing one take() alone
		// could miss a signal that an earlier try had removed.
		QTRY_COMPARE_WITH_TIMEOUT((seen += modelSignals->take()).count("chatRoomRead"), 2, waitLimit(5000));
		window->hide();
		// This setting outlives the test, so it is cleared lest it point to a window that is gone.
		Utils::setLastActiveWindow(nullptr);
	}

	void sendingRules_data() {
		QTest::addColumn<bool>("withFiles"); // lSendMessage; else lSendTextMessage
		QTest::addColumn<QString>("text");
		QTest::addColumn<int>("files");
		QTest::addColumn<bool>("sent");
		QTest::newRow("text") << false << "hello" << 0 << true;
		QTest::newRow("three blanks") << false << "   " << 0 << false;
		QTest::newRow("a file and no text") << true << "" << 1 << true;
		QTest::newRow("blanks and no file") << true << "  " << 0 << false;
		QTest::newRow("text and a file") << true << "look" << 1 << true;
	}
	void sendingRules() {
		QFETCH(bool, withFiles);
		QFETCH(QString, text);
		QFETCH(int, files);
		QFETCH(bool, sent);
		// Calling peer() first makes Dora known to the simulated network before Ann's room with
		// her is made.
		kestrova::sim::peer("sip:dora@remote.org");
		const auto room = annsRoomWith("sip:dora@remote.org");
		const auto chat = chatMirror(room);
		const auto inserted = collectInserted(chat);
		QVariantList handles;
		// The variants in `handles` hold bare pointers, so `owned` keeps the handles alive until
		// the test ends, past the sending in the core thread.
		std::vector<std::unique_ptr<ChatMessageContentGui>> owned;
		const QString path = fixture().driver().path("picture.png");
		writeFileAt(path, "png");
		for (int i = 0; i < files; ++i) {
			const auto content = mirror<ChatMessageContentCore>(std::make_shared<kestrova::Content>(path.toStdString()),
			                                                    std::shared_ptr<ChatMessageModel>());
			owned.push_back(std::make_unique<ChatMessageContentGui>(content));
			handles << QVariant::fromValue(owned.back().get());
		}
		// An entry that is no content handle must not stop the others or become a content. It goes
		// along only in the rows with a file, as the rows without one send an empty list.
		handles << QVariant::fromValue(QString("not a content")); // skipped
		if (withFiles)
			emit chat->lSendMessage(text, files ? handles : QVariantList());
		else
			emit chat->lSendTextMessage(text);
		settle();
		if (!sent) {
			// Blank text with no file must leave no trace, neither in the room's history nor in
			// the conversation.
			QCOMPARE(room->getHistoryEventsSize(), 0);
			QCOMPARE(inserted->size(), 0);
			return;
		}
		QTRY_COMPARE_WITH_TIMEOUT(inserted->size(), 1, waitLimit(5000));
		QCOMPARE(inserted->first().size(), 1);
		const auto message = inserted->first().first()->getChatMessageCore();
		// Empty text adds no text part: the row with just a file gives a message with a file
		// content alone.
		QCOMPARE(message->hasTextContent(), !text.isEmpty());
		if (!files) QCOMPARE(message->getText(), text);
		QCOMPARE(message->hasFileContent(), files > 0);
		// Text and file together make one message, hence one event and not two.
		QCOMPARE(room->getHistoryEventsSize(), 1);
		// The sent message becomes the last one; count and time are not asked for.
		QTRY_COMPARE_WITH_TIMEOUT(chat->getLastMessageCore() ? chat->getLastMessageCore()->getMessageId() : QString(),
		                          message->getMessageId(), waitLimit(5000));
	}

	// Deleting the history also forgets the last message it held.
	void historyDeletionClearsTheConversation() {
		ToastWindow toasts;
		const auto bobRoom = bobsRoomWithAnn();
		const auto annRoom = annsRoomWith();
		// Sent before the mirror is made, so the mirror has a last message to forget.
		send(bobRoom, "hello");
		const auto chat = chatMirror(annRoom);
		QCOMPARE(chat->getLastMessageText(), "hello");
		QSignalSpy cleared(chat.get(), &ChatCore::eventListCleared);
		emit chat->lDeleteHistory();
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(cleared.count(), 1, waitLimit(5000));
		QCOMPARE(toasts.toasts(), QStringList{"Deleted|Message history has been deleted|true"});
		QVERIFY(!chat->getLastMessageCore());
		QCOMPARE(chat->getLastMessageText(), "");
		QCOMPARE(annRoom->getHistoryEventsSize(), 0);
	}

	void contactChangesRenameTheRoom_data() {
		QTest::addColumn<bool>("contactFirst"); // the peer already is a contact when the mirror is made
		QTest::addColumn<QString>("address");   // of the contact created later
		QTest::addColumn<QString>("title");
		QTest::newRow("created for the peer") << false << "sip:dora@remote.org"
		                                      << "Dora Explorer";
		QTest::newRow("unrelated contact") << false << "sip:erin@remote.org"
		                                   << "dora";
		QTest::newRow("peer already a contact: created is not heard") << true << "sip:dora@remote.org"
		                                                              << "Dora";
	}
	// The row with an unrelated contact gives it the name "Dora Explorer" too, but Erin's address:
	// the title stays "dora", which shows that contacts are matched by address and not by name.
	void contactChangesRenameTheRoom() {
		QFETCH(bool, contactFirst);
		QFETCH(QString, address);
		QFETCH(QString, title);
		const auto core = fixture().ann();
		std::shared_ptr<kestrova::Friend> existing;
		if (contactFirst) existing = addContact(core, "Dora", "sip:dora@remote.org");
		const auto chat = chatMirror(annsRoomWith("sip:dora@remote.org"));
		QCOMPARE(chat->getTitle(), contactFirst ? "Dora" : "dora");
		// The contact has its new name from here on, but the mirror must keep "Dora" until
		// friendUpdated. This also makes the row telling: had the mirror listened to
		// friendCreated, it would read the new name and fail the title check.
		if (existing) runInCoreThread([&] { existing->setName("Dora Explorer"); }); // not announced yet
		const auto created = addContact(core, "Dora Explorer", qPrintable(address));
		runInCoreThread([&] { emit CoreModel::getInstance()->friendCreated(created); });
		settle();
		// Compared right after settle(), with no wait: two of the three rows expect the title to
		// stay, and waiting would prove nothing for them.
		QCOMPARE(chat->getTitle(), title);
		QCOMPARE(chat->getAvatarUri(), title);
		if (!existing) return;
		// An update of the peer's contact is heard.
		runInCoreThread([&] { emit CoreModel::getInstance()->friendUpdated(existing); });
		settle();
		QTRY_COMPARE_WITH_TIMEOUT(chat->getTitle(), "Dora Explorer", waitLimit(5000));
		QCOMPARE(chat->getAvatarUri(), "Dora Explorer");
	}

	// Regression: the core thread's handlers must never reach a mirror that is gone.
	void mirrorGoneWhileMessagesArrive() {
		const auto bobRoom = bobsRoomWithAnn();
		const auto annRoom = annsRoomWith();
		auto chat = inCore<QSharedPointer<ChatCore>>([&] { return ChatCore::create(annRoom); });
		QPointer<ChatCore> watched = chat.get();
		// A weak pointer, so that the test itself doesn't keep the model alive and its end can be
		// seen below.
		const std::weak_ptr<ChatModel> model = chat->getModel();
		runInCoreThread([&] { bobRoom->createMessageFromUtf8("before")->send(); });
		// settle() is left out on purpose here: the mirror must be let go while its updates for
		// "before" may still be on their way to the UI thread.
		fixture().exchange(); // handled in the core thread, applied later in the UI thread
		chat.reset();
		QTRY_VERIFY_WITH_TIMEOUT(!watched, waitLimit(5000));
		// These arrive with no mirror left; a handler still connected to it would use a deleted
		// object.
		for (const char *text : {"after", "and after"}) {
			runInCoreThread([&] { bobRoom->createMessageFromUtf8(text)->send(); });
			settle();
		}
		syncCoreThread();
		QTRY_VERIFY_WITH_TIMEOUT(model.expired(), waitLimit(5000));
		// The model must have left the room's listeners, or the room would go on calling it.
		QVERIFY(annRoom->getListeners().empty());
		// All three messages, one before and two after the mirror's end, are in the room and
		// unread: losing the mirror doesn't disturb the room, and nothing marked them read.
		QCOMPARE(annRoom->getUnreadMessagesCount(), 3);
	}
};

ORVELLE_TEST(ChatCoreTest)
#include "ChatCoreTest.moc"
