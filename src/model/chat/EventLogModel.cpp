#include "EventLogModel.h"

#include "tool/thread/Thread.h"

#include <kestrova/event_log.h>

DEFINE_ABSTRACT_OBJECT(EventLogModel)

EventLogModel::EventLogModel(const std::shared_ptr<const kestrova::EventLog> &eventLog, QObject *)
    : mEventLog(eventLog) {
	Thread::mustBeInKestrovaThread(getClassName());
}

EventLogModel::~EventLogModel() {
	Thread::mustBeInKestrovaThread("~" + getClassName());
}

std::shared_ptr<const kestrova::EventLog> EventLogModel::getEventLog() const {
	return mEventLog;
}
