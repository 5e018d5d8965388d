// UI-side mirror of one running conference: subject, address, device count, the active speaker's
// device, the local participant, who shares a screen, recording and chat flags. Built in the core
// thread with its ConferenceModel; the model's events are read in the core thread and their
// results posted to the mirror. Passes the participant events on to the participant lists and the
// screen-share toggle on to the model.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/thread/SafeConnection.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <kestrova/conference.h>
#include <memory>

class ConferenceModel;
class ParticipantCore;
class ParticipantDeviceCore;
class ParticipantDeviceGui;
class ParticipantGui;

class ConferenceCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/participant/ParticipantDeviceGui.h")
	Q_MOC_INCLUDE("core/participant/ParticipantGui.h")
	Q_PROPERTY(QDateTime startDate READ getStartDate CONSTANT)
	Q_PROPERTY(bool isChatEnabled READ isChatEnabled CONSTANT)
	Q_PROPERTY(bool isReady MEMBER mIsReady WRITE setIsReady NOTIFY isReadyChanged)
	Q_PROPERTY(bool isRecording READ isRecording WRITE setRecording NOTIFY isRecordingChanged)
	Q_PROPERTY(QString subject READ getSubject WRITE setSubject NOTIFY subjectChanged)
	Q_PROPERTY(QString uri READ getUri WRITE setUri NOTIFY conferenceUriChanged)
	Q_PROPERTY(bool isLocalScreenSharing MEMBER mIsLocalScreenSharing WRITE setIsLocalScreenSharing NOTIFY
	               isLocalScreenSharingChanged)
	Q_PROPERTY(bool isScreenSharingEnabled MEMBER mIsScreenSharingEnabled WRITE setIsScreenSharingEnabled NOTIFY
	               isScreenSharingEnabledChanged)
	Q_PROPERTY(int participantDeviceCount READ getParticipantDeviceCount NOTIFY participantDeviceCountChanged)
	Q_PROPERTY(
	    ParticipantDeviceGui *activeSpeakerDevice READ getActiveSpeakerDeviceGui NOTIFY activeSpeakerDeviceChanged)
	Q_PROPERTY(ParticipantGui *me READ getMeGui)
public:
	// Core thread: built, joined to its model, then moved to the UI thread. Null for no conference.
	static QSharedPointer<ConferenceCore> create(const std::shared_ptr<kestrova::Conference> &conference);
	~ConferenceCore() override;
	void setSelf(QSharedPointer<ConferenceCore> me);

	std::shared_ptr<ConferenceModel> getModel() const;
	QSharedPointer<ParticipantCore> getMe() const;
	ParticipantGui *getMeGui() const;
	ParticipantDeviceCore *getActiveSpeakerDevice() const;
	ParticipantDeviceGui *getActiveSpeakerDeviceGui() const;
	QDateTime getStartDate() const;
	bool isRecording() const;
	bool isChatEnabled() const;
	QString getSubject() const;
	QString getUri() const;
	int getParticipantDeviceCount() const;
	bool isLocalScreenSharing() const;
	bool isScreenSharingEnabled() const;
	Q_INVOKABLE qint64 getElapsedSeconds() const;

	void setSubject(const QString &subject);
	void setRecording(bool recording);
	void setUri(const QString &uri);
	void setParticipantDeviceCount(int count);
	void setIsReady(bool ready);
	void setIsLocalScreenSharing(bool sharing);
	void setIsScreenSharingEnabled(bool enabled);
	void setActiveSpeakerDevice(const QSharedPointer<ParticipantDeviceCore> &device);

signals:
	void isReadyChanged();
	void isLocalScreenSharingChanged();
	void isScreenSharingEnabledChanged();
	void participantDeviceCountChanged();
	void activeSpeakerDeviceChanged();
	void subjectChanged();
	void isRecordingChanged();
	void conferenceUriChanged();
	void participantAdminStatusChanged();
	void participantAdded();
	void participantRemoved();
	void participantDeviceAdded(std::shared_ptr<kestrova::ParticipantDevice> device);
	// The full address of the device that left, read in the core thread.
	void participantDeviceRemoved(QString uniqueAddress);
	void conferenceStateChanged(kestrova::Conference::State state);
	void lToggleScreenSharing();

private:
	explicit ConferenceCore(const std::shared_ptr<kestrova::Conference> &conference);

	QSharedPointer<SafeConnection<ConferenceCore, ConferenceModel>> mConferenceModelConnection;
	std::shared_ptr<ConferenceModel> mConferenceModel;
	QSharedPointer<ParticipantDeviceCore> mActiveSpeakerDevice;
	QSharedPointer<ParticipantCore> mMe;
	int mParticipantDeviceCount = 0;
	bool mIsReady = false;
	bool mIsRecording = false;
	bool mIsLocalScreenSharing = false;
	bool mIsScreenSharingEnabled = false;
	bool mIsChatEnabled = false;
	QString mSubject;
	QString mUri;
	QDateTime mStartDate;
	DECLARE_ABSTRACT_OBJECT
};
