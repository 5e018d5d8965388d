#include "ConferenceSchedulerModel.h"

#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <kestrova/address.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(ConferenceSchedulerModel)

ConferenceSchedulerModel::ConferenceSchedulerModel(const SchedulerPtr &scheduler, QObject *parent)
    : ::Listener<kestrova::ConferenceScheduler, kestrova::ConferenceSchedulerListener>(scheduler, parent) {
	Thread::mustBeInKestrovaThread(getClassName());
	const auto driver = CoreModel::getInstance();
	const auto core = driver ? driver->getCore() : nullptr;
	if (mMonitor && core) mMonitor->setAccount(core->getDefaultAccount());
}

ConferenceSchedulerModel::~ConferenceSchedulerModel() {
	Thread::mustBeInKestrovaThread("~ConferenceSchedulerModel");
}

void ConferenceSchedulerModel::checkThread(const char *signature) const {
	Thread::mustBeInKestrovaThread(log().arg(QString::fromLatin1(signature)));
}

QString ConferenceSchedulerModel::getUri() {
	checkThread("QString ConferenceSchedulerModel::getUri()");
	const auto info = mMonitor ? mMonitor->getInfo() : nullptr;
	const auto uri = info ? info->getUri() : nullptr;
	return uri ? UtilsBase::coreStringToAppString(uri->asString()) : QString();
}

kestrova::ConferenceScheduler::State ConferenceSchedulerModel::getState() const {
	return mLastState;
}

std::shared_ptr<kestrova::ConferenceInfo> ConferenceSchedulerModel::getConferenceInfo() const {
	return mMonitor ? mMonitor->getInfo() : nullptr;
}

void ConferenceSchedulerModel::setInfo(const std::shared_ptr<kestrova::ConferenceInfo> &info) {
	checkThread("void ConferenceSchedulerModel::setInfo(const std::shared_ptr<kestrova::ConferenceInfo> &)");
	if (mMonitor) mMonitor->setInfo(info);
}

void ConferenceSchedulerModel::cancelConference(const std::shared_ptr<kestrova::ConferenceInfo> &info) {
	checkThread("void ConferenceSchedulerModel::cancelConference(const std::shared_ptr<kestrova::ConferenceInfo> &)");
	if (mMonitor) mMonitor->cancelConference(info);
}

void ConferenceSchedulerModel::onStateChanged(const SchedulerPtr &, kestrova::ConferenceScheduler::State state) {
	mLastState = state;
	emit stateChanged(state);
}

void ConferenceSchedulerModel::onInvitationsSent(
    const SchedulerPtr &, const std::list<std::shared_ptr<kestrova::Address>> &failedInvitations) {
	emit invitationsSent(failedInvitations);
}
