// History entries: the notice of each kind of event (shown or not, important, ephemeral, its
// text and identifier) with the pre-check agreeing, message and call entries, and the handles.
#include "ChatMirrorSupport.h"

#include "core/call-history/CallHistoryCore.h"
#include "core/chat/event/EventLogCore.h"
#include "core/chat/event/EventLogGui.h"
#include "core/chat/message/ChatMessageCore.h"
#include "core/chat/message/ChatMessageGui.h"
#include "model/chat/EventLogModel.h"

#include <QMetaEnum>
#include <kestrova/call.h>

using namespace orvelle::test;
using Backend = kestrova::ChatParams::Backend;
using Type = kestrova::EventLog::Type;
using Security = kestrova::EventLog::SecurityEventType;

class EventLogCoreTest : public ChatMirrorTestCase {
	Q_OBJECT
	std::shared_ptr<kestrova::ChatRoom> groupRoom() {
		return fixture().createRoom(chatRoomParams(Backend::Hosted, true), {"sip:bob@example.org"});
	}

private slots:
	void notices_data() {
		QTest::addColumn<bool>("group");
		QTest::addColumn<int>("type");
		QTest::addColumn<QString>("participant");
		QTest::addColumn<QString>("faultyDevice");
		QTest::addColumn<int>("security");
		QTest::addColumn<int>("lifetime");
		QTest::addColumn<bool>("handled");
		QTest::addColumn<bool>("important");
		QTest::addColumn<bool>("ephemeral");
		QTest::addColumn<QString>("text");
		const QString carol = "sip:carol@remote.org";
		auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
		row("joined a group") << true << int(Type::ConferenceCreated) << ""
		                      << "" << 0 << 0 << true << false << false << "You have joined the group";
		row("created, one-to-one") << false << int(Type::ConferenceCreated) << ""
		                           << "" << 0 << 0 << false << false << false << "";
		row("left a group") << true << int(Type::ConferenceTerminated) << ""
		                    << "" << 0 << 0 << true << true << false << "You have left the group";
		row("participant added") << true << int(Type::ConferenceParticipantAdded) << carol << "" << 0 << 0 << true
		                         << false << false << "carol has joined";
		row("participant removed") << true << int(Type::ConferenceParticipantRemoved) << carol << "" << 0 << 0 << true
		                           << true << false << "carol is no longer in the conversation";
		row("admin set") << true << int(Type::ConferenceParticipantSetAdmin) << carol << "" << 0 << 0 << true << false
		                 << false << "carol is now an admin";
		row("admin unset") << true << int(Type::ConferenceParticipantUnsetAdmin) << carol << "" << 0 << 0 << true
		                   << false << false << "carol is no longer an admin";
		row("subject") << true << int(Type::ConferenceSubjectChanged) << ""
		               << "" << 0 << 0 << true << false << false << "New subject: Team";
		row("security degraded by a device") << true << int(Type::ConferenceSecurityEvent) << carol
		                                     << "sip:dave@remote.org" << int(Security::SecurityLevelDowngraded) << 0
		                                     << true << true << false << "Security level degraded by dave";
		row("security degraded by a participant")
		    << true << int(Type::ConferenceSecurityEvent) << carol << "" << int(Security::SecurityLevelDowngraded) << 0
		    << true << true << false << "Security level degraded by carol";
		row("security degraded by nobody named")
		    << true << int(Type::ConferenceSecurityEvent) << ""
		    << "" << int(Security::SecurityLevelDowngraded) << 0 << true << true << false << "";
		row("other security event") << true << int(Type::ConferenceSecurityEvent) << carol << ""
		                            << int(Security::ParticipantMaxDeviceCountExceeded) << 0 << false << false << false
		                            << "";
		row("lifetime changed to 0") << true << int(Type::ConferenceEphemeralMessageLifetimeChanged) << ""
		                             << "" << 0 << 0 << false << false << true << "";
		row("lifetime changed to 60 s") << true << int(Type::ConferenceEphemeralMessageLifetimeChanged) << ""
		                                << "" << 0 << 60 << true << false << true
		                                << "Ephemeral messages updated\nExpiration : 1 minute";
		row("ephemeral on") << true << int(Type::ConferenceEphemeralMessageEnabled) << ""
		                    << "" << 0 << 60 << true << false << true
		                    << "Ephemeral messages enabled\nExpiration : 1 minute";
		row("ephemeral off") << true << int(Type::ConferenceEphemeralMessageDisabled) << ""
		                     << "" << 0 << 0 << true << true << true << "Ephemeral messages disabled";
		row("device added") << true << int(Type::ConferenceParticipantDeviceAdded) << carol << "" << 0 << 0 << false
		                    << false << false << "";
	}
	void notices() {
		QFETCH(bool, group);
		QFETCH(int, type);
		QFETCH(QString, participant);
		QFETCH(QString, faultyDevice);
		QFETCH(int, security);
		QFETCH(int, lifetime);
		QFETCH(bool, handled);
		QFETCH(bool, important);
		QFETCH(bool, ephemeral);
		QFETCH(QString, text);
		const auto room = group ? groupRoom() : annsRoomWith();
		kestrova::EventLog::Details details;
		if (!participant.isEmpty()) details.participant = kestrova::Address::parse(participant.toStdString());
		if (!faultyDevice.isEmpty()) details.faultyDevice = kestrova::Address::parse(faultyDevice.toStdString());
		details.security = Security(security);
		details.ephemeralLifetime = lifetime;
		details.subject = "Team";
		const auto event = inCore<std::shared_ptr<kestrova::EventLog>>(
		    [&] { return kestrova::sim::addChatRoomEvent(room, Type(type), details); });
		QVERIFY(event);
		const auto entry = mirror<EventLogCore>(std::shared_ptr<const kestrova::EventLog>(event), room);
		QCOMPARE(int(entry->getType()), type);
		QCOMPARE(entry->isHandled(), handled);
		QCOMPARE(entry->isImportant(), important);
		QCOMPARE(entry->isEphemeralRelated(), ephemeral);
		QCOMPARE(entry->getEventDetails(), text);
		QCOMPARE(inCore<bool>([&] { return EventLogCore::isEventHandled(event, room); }), handled);
		const char *name = QMetaEnum::fromType<KestrovaEnums::EventLogType>().valueToKey(type);
		QCOMPARE(entry->getEventLogId(), QString(name) + QString::number(event->getCreationTime()));
		QCOMPARE(entry->getTimestamp(), QDateTime::fromSecsSinceEpoch(event->getCreationTime()));
		QVERIFY(!entry->getChatMessageGui());
		QVERIFY(!entry->getCallHistoryCorePointer());
		QCOMPARE(entry->getModel()->getEventLog(), event);
		QCOMPARE(entry->thread(), qApp->thread());
	}

	void messageEntry() {
		const auto core = fixture().ann();
		const auto message = inCore<std::shared_ptr<kestrova::ChatMessage>>([&] {
			return kestrova::sim::peer("sip:carol@remote.org")->sendMessage(core, "sip:ann@example.org", "hello");
		});
		const auto entry = mirror<EventLogCore>(std::shared_ptr<const kestrova::EventLog>(message->getEventLog()),
		                                        message->getChatRoom());
		QCOMPARE(int(entry->getType()), int(KestrovaEnums::EventLogType::ConferenceChatMessage));
		QCOMPARE(entry->getEventLogId(), QString::fromStdString(message->getMessageId()));
		QCOMPARE(entry->getTimestamp(), QDateTime::fromSecsSinceEpoch(message->getTime()));
		QVERIFY(!entry->isHandled());
		QVERIFY(!entry->isImportant());
		QVERIFY(!entry->isEphemeralRelated());
		QVERIFY(entry->getEventDetails().isEmpty());
		QVERIFY(!inCore<bool>(
		    [&] { return EventLogCore::isEventHandled(message->getEventLog(), message->getChatRoom()); }));
		QCOMPARE(entry->getChatMessageCore()->getText(), "hello");
		// Each read is a new handle on the same message mirror.
		std::unique_ptr<ChatMessageGui> first(entry->getChatMessageGui());
		std::unique_ptr<ChatMessageGui> second(entry->getChatMessageGui());
		QVERIFY(first && second && first != second);
		QCOMPARE(first->getCore(), entry->getChatMessageCore());
		QCOMPARE(second->getCoreRaw(), entry->getChatMessageCorePointer());
	}

	void callEntry() {
		const auto room = annsRoomWith();
		const auto log = std::make_shared<kestrova::CallLog>("call-42", kestrova::Call::Dir::Incoming,
		                                                     kestrova::Address::parse("sip:ann@example.org"),
		                                                     kestrova::Address::parse("sip:bob@example.org"), nullptr);
		kestrova::EventLog::Details details;
		details.callLog = log;
		const auto event = inCore<std::shared_ptr<kestrova::EventLog>>(
		    [&] { return kestrova::sim::addChatRoomEvent(room, Type::ConferenceCallEnded, details); });
		const auto entry = mirror<EventLogCore>(std::shared_ptr<const kestrova::EventLog>(event), room);
		QCOMPARE(entry->getEventLogId(), "call-42");
		QVERIFY(entry->getCallHistoryCorePointer());
		QCOMPARE(entry->getCallHistoryCorePointer()->getRemoteAddress(), "sip:bob@example.org");
		QVERIFY(!entry->getChatMessageGui());
		QVERIFY(!entry->isHandled());
		QVERIFY(entry->getEventDetails().isEmpty());
	}

	void handleMadeInTheCoreThreadMovesToTheUiThread() {
		const auto room = groupRoom();
		const auto event = inCore<std::shared_ptr<kestrova::EventLog>>(
		    [&] { return kestrova::sim::addChatRoomEvent(room, Type::ConferenceSubjectChanged, {}); });
		const auto entry = mirror<EventLogCore>(std::shared_ptr<const kestrova::EventLog>(event), room);
		std::unique_ptr<EventLogGui> handle(inCore<EventLogGui *>([&] { return new EventLogGui(entry); }));
		QCOMPARE(handle->thread(), qApp->thread());
		QCOMPARE(handle->getCoreRaw(), entry.get());
	}
};

ORVELLE_TEST(EventLogCoreTest)
#include "EventLogCoreTest.moc"
