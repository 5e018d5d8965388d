// The core-thread side of one conference scheduler: relays its states and its report on sent
// invitations as signals. It works for the core's default account of the time it is made.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/thread/Listener.h"

#include <QObject>
#include <QString>
#include <kestrova/conference.h>
#include <list>
#include <memory>

class ConferenceSchedulerModel
    : public ::Listener<kestrova::ConferenceScheduler, kestrova::ConferenceSchedulerListener>,
      public kestrova::ConferenceSchedulerListener,
      public AbstractObject {
	Q_OBJECT
public:
	using SchedulerPtr = std::shared_ptr<kestrova::ConferenceScheduler>;

	explicit ConferenceSchedulerModel(const SchedulerPtr &scheduler, QObject *parent = nullptr);
	~ConferenceSchedulerModel() override;

	// The confirmed meeting's URI; empty without one.
	QString getUri();
	kestrova::ConferenceScheduler::State getState() const;
	std::shared_ptr<kestrova::ConferenceInfo> getConferenceInfo() const;
	void setInfo(const std::shared_ptr<kestrova::ConferenceInfo> &info);
	void cancelConference(const std::shared_ptr<kestrova::ConferenceInfo> &info);

	void onStateChanged(const SchedulerPtr &scheduler, kestrova::ConferenceScheduler::State state) override;
	void onInvitationsSent(const SchedulerPtr &scheduler,
	                       const std::list<std::shared_ptr<kestrova::Address>> &failedInvitations) override;

signals:
	void stateChanged(kestrova::ConferenceScheduler::State state);
	void invitationsSent(std::list<std::shared_ptr<kestrova::Address>> failedInvitations);

private:
	void checkThread(const char *signature) const;

	kestrova::ConferenceScheduler::State mLastState = kestrova::ConferenceScheduler::State::Idle;
	DECLARE_ABSTRACT_OBJECT
};
