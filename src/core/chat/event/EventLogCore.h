// The UI-thread mirror of one entry of a chat room's history: a message, a call, or a notice
// about the room (participants, admins, subject, security, ephemeral messages). Everything QML
// shows is computed once in the core thread when it is built; it never changes afterwards (the
// message and call mirrors it holds change on their own). QML holds it through EventLogGui.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class CallHistoryCore;
class ChatMessageCore;
class ChatMessageGui;
class EventLogModel;

namespace kestrova {
class ChatRoom;
class EventLog;
} // namespace kestrova

class EventLogCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/chat/message/ChatMessageGui.h")
	Q_MOC_INCLUDE("core/call-history/CallHistoryCore.h")
	Q_PROPERTY(KestrovaEnums::EventLogType type MEMBER mEventLogType CONSTANT)
	Q_PROPERTY(ChatMessageGui *chatMessageGui READ getChatMessageGui CONSTANT)
	Q_PROPERTY(CallHistoryCore *callLog READ getCallHistoryCorePointer CONSTANT)
	Q_PROPERTY(bool important MEMBER mImportant CONSTANT)
	Q_PROPERTY(bool handled MEMBER mHandled CONSTANT)
	Q_PROPERTY(QString eventDetails MEMBER mEventDetails CONSTANT)
	Q_PROPERTY(QDateTime timestamp READ getTimestamp CONSTANT)
public:
	// Core thread: the entry of that event of the room, moved to the UI thread.
	static QSharedPointer<EventLogCore> create(const std::shared_ptr<const kestrova::EventLog> &eventLog,
	                                           const std::shared_ptr<kestrova::ChatRoom> &chatRoom);
	~EventLogCore() override;

	// Nothing to join: the entry never changes.
	void setSelf(const QSharedPointer<EventLogCore> &me);
	// Core thread: whether the notice of that event would be shown; builds nothing.
	static bool isEventHandled(const std::shared_ptr<const kestrova::EventLog> &eventLog,
	                           const std::shared_ptr<kestrova::ChatRoom> &chatRoom);

	// The message identifier, the call identifier, or the type's name followed by the event's
	// creation time in seconds.
	QString getEventLogId() const;
	KestrovaEnums::EventLogType getType() const;
	bool isHandled() const;
	bool isImportant() const;
	// A notice about ephemeral messages (the history list's "ephemeralEvent" rows).
	bool isEphemeralRelated() const;
	QString getEventDetails() const;
	QSharedPointer<ChatMessageCore> getChatMessageCore() const;
	ChatMessageCore *getChatMessageCorePointer() const;
	// A new handle at every read, owned by the QML engine; null without a message.
	ChatMessageGui *getChatMessageGui() const;
	QSharedPointer<CallHistoryCore> getCallHistoryCore() const;
	CallHistoryCore *getCallHistoryCorePointer() const;
	QDateTime getTimestamp() const;
	// Core-thread holder of the event: only passed back into core-thread work.
	std::shared_ptr<EventLogModel> getModel() const;

private:
	EventLogCore(const std::shared_ptr<const kestrova::EventLog> &eventLog,
	             const std::shared_ptr<kestrova::ChatRoom> &chatRoom);
	// Core thread: handled, important, the ephemeral flag and the notice's text.
	void computeEvent(const std::shared_ptr<const kestrova::EventLog> &eventLog,
	                  const std::shared_ptr<kestrova::ChatRoom> &chatRoom);

	QString mEventId;
	QSharedPointer<ChatMessageCore> mChatMessageCore;
	QSharedPointer<CallHistoryCore> mCallHistoryCore;
	KestrovaEnums::EventLogType mEventLogType = KestrovaEnums::EventLogType::None;
	bool mHandled = false;
	bool mImportant = false;
	bool mEphemeralRelated = false;
	QString mEventDetails;
	QDateTime mTimestamp;
	std::shared_ptr<EventLogModel> mEventLogModel;
	DECLARE_ABSTRACT_OBJECT
};
