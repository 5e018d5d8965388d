// A scheduled meeting for the UI: the values the meeting pages edit and show, the rules that keep
// start, end and duration consistent, and saving (creation or update with invitations),
// cancelling and deleting through its information model in the core thread. A new meeting has no
// model until its first save; a stored one is built in the core thread from its information.
#pragma once

#include "core/timezone/TimeZoneModel.h"
#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/SafeConnection.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <list>
#include <memory>

namespace kestrova {
// Names from kestrova appear here only inside std::shared_ptr or as references, so forward
// declarations are enough. A source file that calls into these classes includes their kestrova
// headers itself, as ConferenceInfoList.cpp does for account, address and core.
class Address;
class ConferenceInfo;
} // namespace kestrova

class ConferenceInfoModel;
class CoreModel;

// Properties without WRITE (uri, haveModel, participants, state and others) are read-only for QML;
// participants change through the invokable methods instead. Several properties share one
// notifier: dateTimeChanged refreshes dateTime, dateTimeUtc and startEndDateString together. A
// change that moves only the end must therefore also emit dateTimeChanged, or a bound
// startEndDateString keeps its old text.
class ConferenceInfoCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(TimeZoneModel *timeZoneModel READ getTimeZoneModel WRITE setTimeZoneModel NOTIFY timeZoneModelChanged)
	Q_PROPERTY(QDateTime dateTime READ getDateTimeSystem WRITE setDateTime NOTIFY dateTimeChanged)
	Q_PROPERTY(QDateTime endDateTime READ getEndDateTime WRITE setEndDateTime NOTIFY endDateTimeChanged)
	Q_PROPERTY(QDateTime dateTimeUtc READ getDateTimeUtc NOTIFY dateTimeChanged)
	Q_PROPERTY(QString startEndDateString READ getStartEndDateString NOTIFY dateTimeChanged)
	Q_PROPERTY(int duration READ getDuration WRITE setDuration NOTIFY durationChanged)
	Q_PROPERTY(
	    QString organizerAddress READ getOrganizerAddress WRITE setOrganizerAddress NOTIFY organizerAddressChanged)
	Q_PROPERTY(QString organizerName READ getOrganizerName WRITE setOrganizerName NOTIFY organizerNameChanged)
	Q_PROPERTY(QString subject READ getSubject WRITE setSubject NOTIFY subjectChanged)
	Q_PROPERTY(QString description READ getDescription WRITE setDescription NOTIFY descriptionChanged)
	Q_PROPERTY(QString uri READ getUri NOTIFY uriChanged)
	Q_PROPERTY(bool haveModel READ getHaveModel NOTIFY haveModelChanged)
	Q_PROPERTY(bool isScheduled READ isScheduled WRITE setIsScheduled NOTIFY isScheduledChanged)
	Q_PROPERTY(bool isEnded READ isEnded WRITE setIsEnded NOTIFY isEndedChanged)
	Q_PROPERTY(bool inviteEnabled READ inviteEnabled WRITE enableInvite NOTIFY inviteEnabledChanged)
	Q_PROPERTY(int participantCount READ getParticipantCount NOTIFY participantsChanged)
	Q_PROPERTY(QVariantList participants READ getParticipants NOTIFY participantsChanged)
	Q_PROPERTY(KestrovaEnums::ConferenceInfoState state READ getConferenceInfoState NOTIFY conferenceInfoStateChanged)
	Q_PROPERTY(KestrovaEnums::ConferenceSchedulerState schedulerState READ getConferenceSchedulerState NOTIFY
	               conferenceSchedulerStateChanged)
public:
	using ModelBridge = SafeConnection<ConferenceInfoCore, ConferenceInfoModel>;
	using CoreBridge = SafeConnection<ConferenceInfoCore, CoreModel>;

	// With an information: core thread, moved to the UI thread. Null: a new meeting, any thread.
	static QSharedPointer<ConferenceInfoCore> create(std::shared_ptr<kestrova::ConferenceInfo> conferenceInfo);
	explicit ConferenceInfoCore(std::shared_ptr<kestrova::ConferenceInfo> conferenceInfo, QObject *parent = nullptr);
	// A snapshot: the values, the shared zone, the flags and the information state; no model.
	ConferenceInfoCore(const ConferenceInfoCore &other);
	~ConferenceInfoCore() override;

	// Takes the pointer that already owns this object, since a constructor cannot derive a
	// QSharedPointer from this. It therefore has to run after construction, once the owner exists.
	void setSelf(QSharedPointer<ConferenceInfoCore> me);
	std::shared_ptr<ConferenceInfoModel> getModel() const;

	// The pointer is borrowed from mTimeZoneModel. Snapshots share the same zone object, so a
	// change made inside it shows in them too.
	TimeZoneModel *getTimeZoneModel() const;
	void setTimeZoneModel(TimeZoneModel *model);
	// Read by ConferenceInfoList to decide whether a meeting is today's; the list applies
	// toLocalTime() first, so the result must stay a QDateTime that converts correctly.
	QDateTime getDateTimeSystem() const;
	QDateTime getDateTimeUtc() const;
	// Backs the endDateTime property. Export and display strings go through getStoredEndDateTime
	// instead, so the two are not interchangeable.
	QDateTime getEndDateTime() const;
	QDateTime getEndDateTimeUtc() const;
	void setDateTime(const QDateTime &date);
	void setEndDateTime(const QDateTime &date);
	int getDuration() const;
	void setDuration(int duration);
	QString getOrganizerAddress() const;
	void setOrganizerAddress(const QString &address);
	QString getOrganizerName() const;
	void setOrganizerName(const QString &name);
	QString getSubject() const;
	void setSubject(const QString &subject);
	QString getDescription() const;
	void setDescription(const QString &description);
	// ConferenceInfoList parses this text back into an address to recognise a meeting it already
	// lists, so it has to remain a parsable URI.
	QString getUri() const;
	void setUri(const QString &uri);
	bool getHaveModel() const;
	void setHaveModel(const bool &haveModel);
	bool isScheduled() const;
	void setIsScheduled(bool scheduled);
	bool isEnded() const;
	void setIsEnded(bool ended);
	// Being const, it cannot update mIsEnded. A result has to pass through setIsEnded to reach
	// what the isEnded property returns.
	bool computeIsEnded() const;
	bool inviteEnabled() const;
	void enableInvite(bool enable);
	int getParticipantCount() const;
	QVariantList getParticipants() const;
	void resetParticipants(QVariantList participants);
	KestrovaEnums::ConferenceInfoState getConferenceInfoState() const;
	void setConferenceInfoState(KestrovaEnums::ConferenceInfoState state);
	KestrovaEnums::ConferenceSchedulerState getConferenceSchedulerState() const;
	void setConferenceSchedulerState(KestrovaEnums::ConferenceSchedulerState state);
	// The stored end, as the export and the display strings use it.
	QDateTime getStoredEndDateTime() const;

	Q_INVOKABLE void addParticipant(const QString &address);
	Q_INVOKABLE void addParticipants(const QStringList &addresses);
	Q_INVOKABLE void removeParticipant(const QString &address);
	// Overload by position: QML picks it when given a number and the address version when given a
	// string. Positions after the removed entry shift down by one, so an index obtained earlier
	// must be looked up again.
	Q_INVOKABLE void removeParticipant(int index);
	Q_INVOKABLE QString getParticipantAddressAt(int index) const;
	Q_INVOKABLE void clearParticipants();
	Q_INVOKABLE void resetParticipants(const QStringList &adresses);
	Q_INVOKABLE int getParticipantIndex(const QString &address) const;
	Q_INVOKABLE QString getStartEndDateString() const;
	// Returns nothing to the caller; a page learns the outcome from the signals dataSaved and
	// saveFailed.
	Q_INVOKABLE void save();
	Q_INVOKABLE void undo();
	Q_INVOKABLE bool isAllDayConf() const;
	Q_INVOKABLE void exportConferenceToICS();

	void reset(const ConferenceInfoCore &other);
	void writeFromModel(const std::shared_ptr<ConferenceInfoModel> &model);
	void writeIntoModel(std::shared_ptr<ConferenceInfoModel> model);

	virtual void onInvitationsSent(const std::list<std::shared_ptr<kestrova::Address>> &failedInvitations);

signals:
	void dateTimeChanged();
	void endDateTimeChanged();
	void durationChanged();
	void organizerAddressChanged();
	void organizerNameChanged();
	void subjectChanged();
	void descriptionChanged();
	void participantsChanged();
	void uriChanged();
	void haveModelChanged();
	void isScheduledChanged();
	void isEndedChanged();
	void inviteEnabledChanged();
	void conferenceInfoStateChanged();
	void conferenceSchedulerStateChanged();
	void timeZoneModelChanged();
	void saveFailed();
	// A ConferenceInfoList holding this meeting answers by checking today's flag again and
	// refreshing the row; a list that no longer holds it ignores the signal.
	void dataSaved();
	// The failed addresses, in URI form, of the last invitation batch.
	void invitationsSent(QStringList failedAddresses);
	// Carries a raw pointer that receivers use to find their row. ConferenceInfoList drops its
	// shared pointer in response, so the argument must not be kept beyond the handler.
	void removed(ConferenceInfoCore *confInfo);
	void lCancelCreation();
	void lCancelConferenceInfo();
	void lDeleteConferenceInfo();

private:
	void connectRules();
	void subscribeToModel(const QSharedPointer<ModelBridge> &bridge);
	void onDateOrEndChanged(bool startMoved);
	void onDurationChanged();
	// Works on a copy, so the user can go on editing the live meeting while the core thread reads
	// the values. Connections made to the original do not exist on the snapshot.
	void saveCreation(QSharedPointer<ConferenceInfoCore> snapshot);
	void saveUpdate(QSharedPointer<ConferenceInfoCore> snapshot);

	std::shared_ptr<ConferenceInfoModel> mModel;
	QSharedPointer<ModelBridge> mModelConnection;
	QSharedPointer<CoreBridge> mCoreConnection;
	// Weak on purpose: a strong pointer to itself would keep the reference count above zero and
	// the meeting would never be destroyed.
	QWeakPointer<ConferenceInfoCore> mSelf;
	// A meeting subscribes once to its model, however many times setSelf runs.
	ConferenceInfoModel *mSubscribedModel = nullptr;

	// Start, end and duration are stored separately although two of them determine the third.
	// Assigning one member alone leaves the three contradicting each other.
	QDateTime mDateTime;
	QDateTime mEndDateTime;
	int mDuration = 0;
	QString mOrganizerAddress;
	QString mOrganizerName;
	QString mSubject;
	QString mDescription;
	QString mUri;
	QVariantList mParticipants;
	QSharedPointer<TimeZoneModel> mTimeZoneModel;
	// These initial values describe a meeting not stored yet: scheduler idle, state New,
	// scheduled, not ended, invitations on and no model. A constructor that forgets to overwrite
	// one for a stored meeting would show it as new.
	KestrovaEnums::ConferenceSchedulerState mConferenceSchedulerState = KestrovaEnums::ConferenceSchedulerState::Idle;
	KestrovaEnums::ConferenceInfoState mConferenceInfoState = KestrovaEnums::ConferenceInfoState::New;
	bool mHaveModel = false;
	bool mIsScheduled = true;
	bool mIsEnded = false;
	bool mInviteEnabled = true;
	DECLARE_ABSTRACT_OBJECT
};
