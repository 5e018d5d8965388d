/*
 * Edits one meeting on the core's thread and follows it through its scheduler. Setters write
 * straight into the held meeting and emit a change signal; nothing is submitted until
 * updateConferenceInfo() hands the meeting to the attached scheduler model. State reports come
 * back through onSchedulerStateChanged(), which replaces the held meeting with a clone of the
 * scheduler's copy, sends the invitations at Ready and passes the state on. A pointer taken from
 * getConferenceInfo() may therefore no longer be the current meeting after a report.
 */
#include "ConferenceInfoModel.h"

#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <kestrova/address.h>
#include <kestrova/chat_room.h>
#include <kestrova/conference_params.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(ConferenceInfoModel)

ConferenceInfoModel::ConferenceInfoModel(const std::shared_ptr<kestrova::ConferenceInfo> &conferenceInfo, QObject *)
    : mConferenceInfo(conferenceInfo) {
	Thread::mustBeInKestrovaThread(getClassName());
}

ConferenceInfoModel::~ConferenceInfoModel() {
	Thread::mustBeInKestrovaThread("~ConferenceInfoModel");
	// The scheduler model is shared and may outlive this object, so removeListener is signalled
	// here; Qt drops the connections made to this object by itself.
	if (mConferenceSchedulerModel) emit mConferenceSchedulerModel->removeListener();
}

void ConferenceInfoModel::checkThread(const char *signature) const {
	Thread::mustBeInKestrovaThread(log().arg(QString::fromLatin1(signature)));
}

std::shared_ptr<kestrova::ConferenceInfo> ConferenceInfoModel::getConferenceInfo() const {
	return mConferenceInfo;
}

std::shared_ptr<ConferenceSchedulerModel> ConferenceInfoModel::getConferenceScheduler() const {
	return mConferenceSchedulerModel;
}

void ConferenceInfoModel::setConferenceScheduler(const std::shared_ptr<ConferenceSchedulerModel> &model) {
	checkThread("void ConferenceInfoModel::setConferenceScheduler(const std::shared_ptr<ConferenceSchedulerModel> &)");
	// Giving the model already attached changes nothing. That includes null when none is attached:
	// the meeting is then not deleted.
	if (model == mConferenceSchedulerModel) return;
	// The old model may live on in other hands. Without the disconnects, a late Ready from it
	// would run onSchedulerStateChanged(), which works on mConferenceSchedulerModel, by then the
	// new one.
	if (mConferenceSchedulerModel) {
		disconnect(mConferenceSchedulerModel.get(), &ConferenceSchedulerModel::stateChanged, this, nullptr);
		disconnect(mConferenceSchedulerModel.get(), &ConferenceSchedulerModel::invitationsSent, this, nullptr);
		emit mConferenceSchedulerModel->removeListener();
	}
	mConferenceSchedulerModel = model;
	if (!model) {
		// Detaching discards the meeting: how a creation in progress is cancelled.
		deleteConferenceInfo();
		return;
	}
	// Connected before setSelf(), so that the handlers are in place by the time the scheduler can
	// report.
	connect(model.get(), &ConferenceSchedulerModel::stateChanged, this, &ConferenceInfoModel::onSchedulerStateChanged);
	connect(model.get(), &ConferenceSchedulerModel::invitationsSent, this, &ConferenceInfoModel::invitationsSent);
	// This pointer shares the model's reference count and only shows it as a listener. A
	// shared_ptr made from model.get() alone would count separately and delete the model a second
	// time.
	model->setSelf(std::shared_ptr<kestrova::ConferenceSchedulerListener>(model, model.get()));
}

void ConferenceInfoModel::onSchedulerStateChanged(kestrova::ConferenceScheduler::State state) {
	// From now on the model works on the server's confirmed copy (its URI and state).
	if (const auto confirmed = mConferenceSchedulerModel ? mConferenceSchedulerModel->getConferenceInfo() : nullptr) {
		// Read before the clone takes the meeting's place, as the comparison needs the old state.
		// With no meeting held, New is the starting point, so a first copy in state New emits
		// nothing.
		const auto previous = mConferenceInfo ? mConferenceInfo->getState() : kestrova::ConferenceInfo::State::New;
		mConferenceInfo = confirmed->clone();
		if (mConferenceInfo->getState() != previous) emit infoStateChanged(mConferenceInfo->getState());
	}
	// Invitations go out only at Ready and while they are enabled. When their chat parameters
	// cannot be had, the method ends here and schedulerStateChanged is not emitted for Ready;
	// otherwise it follows the request to send.
	if (state == kestrova::ConferenceScheduler::State::Ready && mInviteEnabled && !sendInvitations()) return;
	emit schedulerStateChanged(state);
}

bool ConferenceInfoModel::sendInvitations() {
	// The scheduler does the sending; this method prepares the chat parameters it sends with. True
	// means that the request was made, not that everyone was reached: the failed addresses come
	// with invitationsSent.
	const auto core = CoreModel::getInstance()->getCore();
	const auto scheduler = mConferenceSchedulerModel->mMonitor;
	auto params = core->createConferenceParams(nullptr);
	// One-to-one messages from the scheduler's account, end-to-end whatever the meeting's level.
	params->enableChat(true);
	params->enableGroup(false);
	params->setAccount(scheduler->getAccount());
	params->setSubject("Meeting invitation");
	const auto chatParams = params->getChatParams();
	if (!chatParams) return false;
	chatParams->deactivateEphemeral();
	chatParams->setBackend(kestrova::ChatParams::Backend(2));
	params->setSecurityLevel(kestrova::Conference::SecurityLevel::EndToEnd);
	scheduler->sendInvitations(params);
	return true;
}

void ConferenceInfoModel::deleteConferenceInfo() {
	checkThread("void ConferenceInfoModel::deleteConferenceInfo()");
	// The held pointer is not cleared, so the getters still answer from the meeting after its
	// deletion.
	CoreModel::getInstance()->getCore()->deleteConferenceInformation(mConferenceInfo);
	emit conferenceInfoDeleted();
}

QDateTime ConferenceInfoModel::getDateTime() const {
	checkThread("QDateTime ConferenceInfoModel::getDateTime() const");
	// The meeting counts seconds since the epoch and Qt milliseconds: 1700000000 becomes
	// 1700000000000. Widening to qint64 before the product keeps it from overflowing where time_t
	// has 32 bits.
	return QDateTime::fromMSecsSinceEpoch(qint64(mConferenceInfo->getDateTime()) * 1000);
}

int ConferenceInfoModel::getDuration() const {
	checkThread("int ConferenceInfoModel::getDuration() const");
	return int(mConferenceInfo->getDuration());
}

QDateTime ConferenceInfoModel::getEndTime() const {
	checkThread("QDateTime ConferenceInfoModel::getEndTime() const");
	// The duration is in minutes: a meeting at 14:00 with a duration of 90 gets 5400 seconds added
	// and ends at 15:30.
	return getDateTime().addSecs(qint64(getDuration()) * 60);
}

QString ConferenceInfoModel::getSubject() const {
	checkThread("QString ConferenceInfoModel::getSubject() const");
	return UtilsBase::coreStringToAppString(mConferenceInfo->getSubject());
}

kestrova::ConferenceInfo::State ConferenceInfoModel::getState() const {
	checkThread("kestrova::ConferenceInfo::State ConferenceInfoModel::getState() const");
	return mConferenceInfo->getState();
}

QString ConferenceInfoModel::getOrganizerName() const {
	checkThread("QString ConferenceInfoModel::getOrganizerName() const");
	return ToolModel::getDisplayName(mConferenceInfo->getOrganizer());
}

QString ConferenceInfoModel::getOrganizerAddress() const {
	const auto organizer = mConferenceInfo->getOrganizer();
	return organizer ? UtilsBase::coreStringToAppString(organizer->asStringUriOnly()) : QString();
}

QString ConferenceInfoModel::getDescription() const {
	checkThread("QString ConferenceInfoModel::getDescription() const");
	return UtilsBase::coreStringToAppString(mConferenceInfo->getDescription());
}

QString ConferenceInfoModel::getUri() const {
	checkThread("QString ConferenceInfoModel::getUri() const");
	// The meeting's own URI comes first. Until it has one the attached scheduler model is asked,
	// and with neither the result is empty.
	if (const auto uri = mConferenceInfo->getUri()) return UtilsBase::coreStringToAppString(uri->asString());
	return mConferenceSchedulerModel ? mConferenceSchedulerModel->getUri() : QString();
}

std::list<std::shared_ptr<kestrova::ParticipantInfo>> ConferenceInfoModel::getParticipantInfos() const {
	checkThread(
	    "std::list<std::shared_ptr<kestrova::ParticipantInfo>> ConferenceInfoModel::getParticipantInfos() const");
	return mConferenceInfo->getParticipantInfos();
}

bool ConferenceInfoModel::inviteEnabled() const {
	checkThread("bool ConferenceInfoModel::inviteEnabled() const");
	return mInviteEnabled;
}

void ConferenceInfoModel::setDateTime(const QDateTime &date) {
	// The integer division drops the milliseconds: 12:00:00.750 is stored as 12:00:00. The time
	// zone of the date does not matter, as the count from the epoch is the same instant in each
	// zone.
	mConferenceInfo->setDateTime(date.isValid() ? time_t(date.toUTC().toMSecsSinceEpoch() / 1000) : time_t(-1));
	emit dateTimeChanged(date);
}

void ConferenceInfoModel::setDuration(int duration) {
	checkThread("void ConferenceInfoModel::setDuration(int)");
	mConferenceInfo->setDuration(unsigned(duration));
	emit durationChanged(duration);
}

void ConferenceInfoModel::setSubject(const QString &subject) {
	checkThread("void ConferenceInfoModel::setSubject(const QString &)");
	mConferenceInfo->setSubject(UtilsBase::appStringToCoreString(subject));
	emit subjectChanged(subject);
}

void ConferenceInfoModel::setOrganizer(const QString &organizer) {
	checkThread("void ConferenceInfoModel::setOrganizer(const QString &)");
	const auto address = ToolModel::interpretUrl(organizer);
	if (!address) return;
	mConferenceInfo->setOrganizer(address);
	// The signal carries the text as it was given; getOrganizerAddress() returns the URI of the
	// interpreted address, which may be written differently.
	emit organizerChanged(organizer);
}

void ConferenceInfoModel::setDescription(const QString &description) {
	checkThread("void ConferenceInfoModel::setDescription(const QString &)");
	mConferenceInfo->setDescription(UtilsBase::appStringToCoreString(description));
	emit descriptionChanged(description);
}

void ConferenceInfoModel::setParticipantInfos(const std::list<std::shared_ptr<kestrova::ParticipantInfo>> &infos) {
	checkThread(
	    "void ConferenceInfoModel::setParticipantInfos(const std::list<std::shared_ptr<kestrova::ParticipantInfo>> &)");
	mConferenceInfo->setParticipantInfos(infos);
	emit participantsChanged();
}

void ConferenceInfoModel::cancelConference() {
	checkThread("void ConferenceInfoModel::cancelConference()");
	if (!mConferenceSchedulerModel) return;
	mConferenceSchedulerModel->cancelConference(mConferenceInfo);
	// Emitted once the request has been passed on, whatever comes of it. Without a scheduler model
	// there is no request and no signal.
	emit conferenceInfoCanceled();
}

void ConferenceInfoModel::updateConferenceInfo() {
	checkThread("void ConferenceInfoModel::updateConferenceInfo()");
	if (mConferenceSchedulerModel) mConferenceSchedulerModel->setInfo(mConferenceInfo);
}

void ConferenceInfoModel::enableInvite(bool enable) {
	checkThread("void ConferenceInfoModel::enableInvite(bool)");
	// An unchanged value emits nothing, unlike setSubject() or setDuration(), which emit at each
	// call. The new value counts from the next Ready report on; invitations already sent are not
	// affected.
	if (enable == mInviteEnabled) return;
	mInviteEnabled = enable;
	emit inviteEnabledChanged(enable);
}
