/*
 * Wraps one call log for the core thread: construction and removal check that they run there,
 * while the getters make no such check and return null when there is no log.
 */
#include "CallHistoryModel.h"

#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <kestrova/call.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(CallHistoryModel)

CallHistoryModel::CallHistoryModel(const std::shared_ptr<kestrova::CallLog> &callLog, QObject *parent)
    : QObject(parent), mCallLog(callLog) {
	Thread::mustBeInKestrovaThread(getClassName());
}

void CallHistoryModel::removeCallHistory() {
	Thread::mustBeInKestrovaThread(log().arg("void CallHistoryModel::removeCallHistory()"));
	if (!mCallLog) return;
	qInfo().noquote() << log().arg("Removing call log: ") << UtilsBase::coreStringToAppString(mCallLog->getCallId());
	// Without a current core nothing is deleted. mCallLog stays set either way, so getCallLog()
	// still returns the log afterwards.
	if (const auto core = CoreModel::currentCore()) core->removeCallLog(mCallLog);
}

std::shared_ptr<kestrova::ChatRoom> CallHistoryModel::getChatRoom() const {
	return mCallLog ? mCallLog->getChatRoom() : nullptr;
}

std::shared_ptr<kestrova::CallLog> CallHistoryModel::getCallLog() const {
	return mCallLog;
}
