/*
 * Turns one event of a room's history into a fixed set of values that the UI thread can read
 * without touching the core. The constructor runs in the core thread and takes one of two paths:
 * an event with a message or call identifier wraps that mirror, while one left without an
 * identifier gets a made-up one and goes through computeEvent, which decides whether it is shown,
 * how it stands out and what it says. After that come only plain getters. isEventHandled answers
 * the "is it shown" question alone, from the event and its room, so it can be asked before an
 * entry exists.
 */
#include "EventLogCore.h"

#include "core/call-history/CallHistoryCore.h"
#include "core/chat/message/ChatMessageCore.h"
#include "core/chat/message/ChatMessageGui.h"
#include "model/chat/EventLogModel.h"
#include "model/tool/ToolModel.h"
#include "tool/TranslatedText.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QQmlEngine>
#include <kestrova/call.h>
#include <kestrova/chat_message.h>
#include <kestrova/chat_room.h>
#include <kestrova/event_log.h>

DEFINE_ABSTRACT_OBJECT(EventLogCore)

namespace {
using Type = kestrova::EventLog::Type;

// The same context as the literals in the QT_TRANSLATE_NOOP marks below. The marks need literals
// for text extraction, so the name is repeated there and the two have to stay equal.
constexpr char Context[] = "EventLogCore";
const TranslatedText Joined{QT_TRANSLATE_NOOP("EventLogCore", "conference_created_event"), "You have joined the group",
                            Context};
const TranslatedText Left{QT_TRANSLATE_NOOP("EventLogCore", "conference_created_terminated"), "You have left the group",
                          Context};
const TranslatedText ParticipantAdded{QT_TRANSLATE_NOOP("EventLogCore", "conference_participant_added_event"),
                                      "%1 has joined", Context};
const TranslatedText ParticipantRemoved{QT_TRANSLATE_NOOP("EventLogCore", "conference_participant_removed_event"),
                                        "%1 is no longer in the conversation", Context};
const TranslatedText AdminSet{QT_TRANSLATE_NOOP("EventLogCore", "conference_participant_set_admin_event"),
                              "%1 is now an admin", Context};
const TranslatedText AdminUnset{QT_TRANSLATE_NOOP("EventLogCore", "conference_participant_unset_admin_event"),
                                "%1 is no longer an admin", Context};
const TranslatedText SubjectChanged{QT_TRANSLATE_NOOP("EventLogCore", "conference_subject_changed_event"),
                                    "New subject: %1", Context};
const TranslatedText SecurityDegraded{QT_TRANSLATE_NOOP("EventLogCore", "conference_security_event"),
                                      "Security level degraded by %1", Context};
const TranslatedText LifetimeChanged{
    QT_TRANSLATE_NOOP("EventLogCore", "conference_ephemeral_message_lifetime_changed_event"),
    "Ephemeral messages updated\nExpiration : %1", Context};
const TranslatedText EphemeralEnabled{QT_TRANSLATE_NOOP("EventLogCore", "conference_ephemeral_message_enabled_event"),
                                      "Ephemeral messages enabled\nExpiration : %1", Context};
const TranslatedText EphemeralDisabled{QT_TRANSLATE_NOOP("EventLogCore", "conference_ephemeral_message_disabled_event"),
                                       "Ephemeral messages disabled", Context};

// The group notices are shown in group rooms only.
bool isGroupRoom(const std::shared_ptr<kestrova::ChatRoom> &chatRoom) {
	// Both tests are needed: a room can have the Conference capability and still be a one-to-one
	// conversation. A null room counts as no group.
	return chatRoom && chatRoom->hasCapability(kestrova::ChatRoom::Conference) &&
	       !chatRoom->hasCapability(kestrova::ChatRoom::OneToOne);
}

bool isDegradation(const std::shared_ptr<const kestrova::EventLog> &eventLog) {
	return eventLog->getSecurityEventType() == kestrova::EventLog::SecurityEventType::SecurityLevelDowngraded;
}
} // namespace

QSharedPointer<EventLogCore> EventLogCore::create(const std::shared_ptr<const kestrova::EventLog> &eventLog,
                                                  const std::shared_ptr<kestrova::ChatRoom> &chatRoom) {
	// The deleter stands in for a plain delete because the last reference may be dropped in
	// another thread than the one the entry lives in.
	QSharedPointer<EventLogCore> me(new EventLogCore(eventLog, chatRoom), &ThreadHandoff::deleteLater);
	// A QObject can only be pushed away by the thread it lives in, so the move happens here, in
	// the core thread, before anyone else sees the entry.
	if (QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

EventLogCore::EventLogCore(const std::shared_ptr<const kestrova::EventLog> &eventLog,
                           const std::shared_ptr<kestrova::ChatRoom> &chatRoom) {
	Thread::mustBeInKestrovaThread(getClassName());
	// The shared pointer owns the entry. Without this the QML engine could claim a parentless
	// object handed to it and delete it a second time.
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	mEventLogType = KestrovaEnums::fromKestrova(eventLog->getType());
	mEventLogModel = UtilsBase::makeQObject_ptr<EventLogModel>(eventLog);
	// Seconds become milliseconds, 1700000000 giving 1700000000000; the cast comes before the
	// product so that it is computed in 64 bits.
	mTimestamp = QDateTime::fromMSecsSinceEpoch(qint64(eventLog->getCreationTime()) * 1000);
	// A message wins over a call log, and its own time replaces the event's creation time set
	// above. A call keeps the creation time.
	if (const auto message = eventLog->getChatMessage()) {
		mChatMessageCore = ChatMessageCore::create(message);
		mEventId = UtilsBase::coreStringToAppString(message->getMessageId());
		mTimestamp = QDateTime::fromSecsSinceEpoch(qint64(message->getTime()));
	} else if (const auto callLog = eventLog->getCallLog()) {
		mCallHistoryCore = CallHistoryCore::create(callLog);
		mEventId = UtilsBase::coreStringToAppString(callLog->getCallId());
	}
	// Messages and calls with an identifier stop here, so their handled and important flags stay
	// false and their text empty. Readers have to look at the message or call mirror first and use
	// these flags for notices.
	if (!mEventId.isEmpty()) return;
	const char *typeName = QMetaEnum::fromType<KestrovaEnums::EventLogType>().valueToKey(int(mEventLogType));
	// With type key K and creation time 1700000000 the identifier is K1700000000. A type without a
	// key gives a null name, which becomes an empty string, leaving the number alone.
	mEventId = QString::fromLatin1(typeName) + QString::number(qint64(eventLog->getCreationTime()));
	computeEvent(eventLog, chatRoom);
}

EventLogCore::~EventLogCore() = default;

void EventLogCore::setSelf(const QSharedPointer<EventLogCore> &) {
}

void EventLogCore::computeEvent(const std::shared_ptr<const kestrova::EventLog> &eventLog,
                                const std::shared_ptr<kestrova::ChatRoom> &chatRoom) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	// Starts from "shown, ordinary, not ephemeral"; the cases below change only what differs.
	mHandled = true;
	mImportant = false;
	mEphemeralRelated = false;
	const auto participant = eventLog->getParticipantAddress();
	const auto name = [](const std::shared_ptr<const kestrova::Address> &address) {
		return ToolModel::getDisplayName(address);
	};
	// A lambda, so that the lifetime is read and formatted only by the two cases that print it.
	const auto expiration = [&eventLog] {
		return UtilsBase::getEphemeralFormatedTime(int(eventLog->getEphemeralMessageLifetime()));
	};
	switch (eventLog->getType()) {
	case Type::ConferenceCreated:
		// The text is set whatever the room; outside a group the clearing after the switch removes
		// it again.
		mHandled = isGroupRoom(chatRoom);
		mEventDetails = Joined.translated();
		break;
	case Type::ConferenceTerminated:
		mHandled = isGroupRoom(chatRoom);
		mImportant = true;
		mEventDetails = Left.translated();
		break;
	case Type::ConferenceParticipantAdded:
		mEventDetails = ParticipantAdded.translated().arg(name(participant));
		break;
	case Type::ConferenceParticipantRemoved:
		mImportant = true;
		mEventDetails = ParticipantRemoved.translated().arg(name(participant));
		break;
	case Type::ConferenceParticipantSetAdmin:
		mEventDetails = AdminSet.translated().arg(name(participant));
		break;
	case Type::ConferenceParticipantUnsetAdmin:
		mEventDetails = AdminUnset.translated().arg(name(participant));
		break;
	case Type::ConferenceSubjectChanged:
		mEventDetails = SubjectChanged.translated().arg(UtilsBase::coreStringToAppString(eventLog->getSubject()));
		break;
	case Type::ConferenceSecurityEvent:
		// Of the security events only a downgrade is shown; the others leave before any text is
		// made.
		if (!isDegradation(eventLog)) {
			mHandled = false;
			break;
		}
		mImportant = true;
		// The device at fault is named if the event gives one, else the participant. With neither,
		// the text stays empty although the notice counts as handled.
		if (const auto faulty = eventLog->getSecurityEventFaultyDeviceAddress())
			mEventDetails = SecurityDegraded.translated().arg(name(faulty));
		else if (participant)
			mEventDetails = SecurityDegraded.translated().arg(name(participant));
		break;
	case Type::ConferenceEphemeralMessageLifetimeChanged:
		// A lifetime of 0 hides the notice; the text built below for it is then cleared.
		mHandled = eventLog->getEphemeralMessageLifetime() != 0;
		mEphemeralRelated = true;
		mEventDetails = LifetimeChanged.translated().arg(expiration());
		break;
	case Type::ConferenceEphemeralMessageEnabled:
		mEphemeralRelated = true;
		mEventDetails = EphemeralEnabled.translated().arg(expiration());
		break;
	case Type::ConferenceEphemeralMessageDisabled:
		mImportant = true;
		mEphemeralRelated = true;
		mEventDetails = EphemeralDisabled.translated();
		break;
	default:
		mHandled = false;
		break;
	}
	if (!mHandled) mEventDetails.clear(); // a notice not shown has no text
}

// Makes the same choice as mHandled in computeEvent, with a switch of its own. The two have to
// change together: EventLogList asks this one before it builds an entry, so a notice type added
// only to computeEvent would not get a row there. Calls fall under the default and are refused.
bool EventLogCore::isEventHandled(const std::shared_ptr<const kestrova::EventLog> &eventLog,
                                  const std::shared_ptr<kestrova::ChatRoom> &chatRoom) {
	Thread::mustBeInKestrovaThread(QStringLiteral("EventLogCore::isEventHandled"));
	switch (eventLog->getType()) {
	case Type::ConferenceParticipantAdded:
	case Type::ConferenceParticipantRemoved:
	case Type::ConferenceParticipantSetAdmin:
	case Type::ConferenceParticipantUnsetAdmin:
	case Type::ConferenceSubjectChanged:
	case Type::ConferenceEphemeralMessageEnabled:
	case Type::ConferenceEphemeralMessageDisabled:
		return true;
	case Type::ConferenceSecurityEvent:
		return isDegradation(eventLog);
	case Type::ConferenceEphemeralMessageLifetimeChanged:
		return eventLog->getEphemeralMessageLifetime() != 0;
	case Type::ConferenceCreated:
	case Type::ConferenceTerminated:
		return isGroupRoom(chatRoom);
	default:
		return false;
	}
}

QString EventLogCore::getEventLogId() const {
	return mEventId;
}

KestrovaEnums::EventLogType EventLogCore::getType() const {
	return mEventLogType;
}

bool EventLogCore::isHandled() const {
	return mHandled;
}

bool EventLogCore::isImportant() const {
	return mImportant;
}

bool EventLogCore::isEphemeralRelated() const {
	return mEphemeralRelated;
}

QString EventLogCore::getEventDetails() const {
	return mEventDetails;
}

QSharedPointer<ChatMessageCore> EventLogCore::getChatMessageCore() const {
	return mChatMessageCore;
}

// The pointer is borrowed: it is valid as long as something holds the entry or the message mirror.
ChatMessageCore *EventLogCore::getChatMessageCorePointer() const {
	return mChatMessageCore.get();
}

ChatMessageGui *EventLogCore::getChatMessageGui() const {
	return mChatMessageCore ? new ChatMessageGui(mChatMessageCore) : nullptr;
}

QSharedPointer<CallHistoryCore> EventLogCore::getCallHistoryCore() const {
	return mCallHistoryCore;
}

CallHistoryCore *EventLogCore::getCallHistoryCorePointer() const {
	return mCallHistoryCore.get();
}

QDateTime EventLogCore::getTimestamp() const {
	return mTimestamp;
}

std::shared_ptr<EventLogModel> EventLogCore::getModel() const {
	return mEventLogModel;
}
