// The core-thread side of one call-history entry: its call log, which it can delete from the
// core, and the chat room that goes with it.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <memory>

namespace kestrova {
class CallLog;
class ChatRoom;
} // namespace kestrova

class CallHistoryModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit CallHistoryModel(const std::shared_ptr<kestrova::CallLog> &callLog, QObject *parent = nullptr);

	// Deletes the log from the core (never a chat room).
	void removeCallHistory();
	// Null without a log or when the log has no chat room.
	std::shared_ptr<kestrova::ChatRoom> getChatRoom() const;
	// Set at construction and never changed: any thread may compare it.
	std::shared_ptr<kestrova::CallLog> getCallLog() const;

private:
	const std::shared_ptr<kestrova::CallLog> mCallLog;
	DECLARE_ABSTRACT_OBJECT
};
