// The core-thread side of one scheduled meeting: reads and writes its values, submits it through
// its scheduler model, cancels and deletes it, and sends the invitations when the scheduler
// reports the meeting ready. It keeps no copy of the values: every getter reads the meeting.
#pragma once

#include "ConferenceSchedulerModel.h"
#include "tool/AbstractObject.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <kestrova/conference.h>
#include <list>
#include <memory>

class ConferenceInfoModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit ConferenceInfoModel(const std::shared_ptr<kestrova::ConferenceInfo> &conferenceInfo,
	                             QObject *parent = nullptr);
	~ConferenceInfoModel() override;

	std::shared_ptr<kestrova::ConferenceInfo> getConferenceInfo() const;
	std::shared_ptr<ConferenceSchedulerModel> getConferenceScheduler() const;
	// Attaches the scheduler model and registers it with its scheduler; null detaches the current
	// one and deletes the meeting from the core's store.
	void setConferenceScheduler(const std::shared_ptr<ConferenceSchedulerModel> &model);

	void deleteConferenceInfo();
	QDateTime getDateTime() const;
	int getDuration() const;
	QDateTime getEndTime() const;
	QString getSubject() const;
	kestrova::ConferenceInfo::State getState() const;
	QString getOrganizerName() const;
	QString getOrganizerAddress() const;
	QString getDescription() const;
	QString getUri() const;
	std::list<std::shared_ptr<kestrova::ParticipantInfo>> getParticipantInfos() const;
	bool inviteEnabled() const;

	// An invalid date is stored as no start (-1).
	void setDateTime(const QDateTime &date);
	void setDuration(int duration);
	void setSubject(const QString &subject);
	// A text that is no address changes nothing.
	void setOrganizer(const QString &organizer);
	void setDescription(const QString &description);
	void setParticipantInfos(const std::list<std::shared_ptr<kestrova::ParticipantInfo>> &infos);
	void cancelConference();
	// Submits the meeting (creation or update); a scheduler model must be attached.
	void updateConferenceInfo();
	void enableInvite(bool enable);

signals:
	void dateTimeChanged(QDateTime date);
	void durationChanged(int duration);
	void organizerChanged(QString organizer);
	void subjectChanged(QString subject);
	void descriptionChanged(QString description);
	void participantsChanged();
	void conferenceInfoDeleted();
	void conferenceInfoCanceled();
	void schedulerStateChanged(kestrova::ConferenceScheduler::State state);
	void infoStateChanged(kestrova::ConferenceInfo::State state);
	void invitationsSent(std::list<std::shared_ptr<kestrova::Address>> failedInvitations);
	void inviteEnabledChanged(bool enable);

private:
	void checkThread(const char *signature) const;
	void onSchedulerStateChanged(kestrova::ConferenceScheduler::State state);
	// Sends the current meeting to its participants; false when the parameters have no chat.
	bool sendInvitations();

	std::shared_ptr<kestrova::ConferenceInfo> mConferenceInfo;
	std::shared_ptr<ConferenceSchedulerModel> mConferenceSchedulerModel;
	bool mInviteEnabled = true;
	DECLARE_ABSTRACT_OBJECT
};
