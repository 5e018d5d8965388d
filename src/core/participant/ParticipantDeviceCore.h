// UI-side mirror of one device of a conference participant: its names and addresses, state,
// whether it is the user's own or a local device, and whether it is paused, speaking, muted and
// sending video. Read in the core thread at construction; the device's later changes reach it
// through its model (speaking, muted, state and the video rule re-read in the core thread). The
// UI thread never calls the telephony core: security level and time of joining are read once.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/SafeConnection.h"

#include <QObject>
#include <QSharedPointer>
#include <ctime>
#include <memory>

class ParticipantDeviceModel;

namespace kestrova {
class ParticipantDevice;
}

class ParticipantDeviceCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString displayName READ getDisplayName CONSTANT)
	Q_PROPERTY(QString name READ getName CONSTANT)
	Q_PROPERTY(QString address READ getAddress CONSTANT)
	Q_PROPERTY(QString uniqueAddress READ getUniqueAddress CONSTANT)
	Q_PROPERTY(int securityLevel READ getSecurityLevel NOTIFY securityLevelChanged)
	Q_PROPERTY(time_t timeOfJoining READ getTimeOfJoining CONSTANT)
	Q_PROPERTY(bool videoEnabled READ isVideoEnabled NOTIFY videoEnabledChanged)
	Q_PROPERTY(bool isMe READ isMe CONSTANT)
	Q_PROPERTY(bool isLocal READ isLocal WRITE setIsLocal NOTIFY isLocalChanged)
	Q_PROPERTY(bool isPaused READ getPaused WRITE setPaused NOTIFY isPausedChanged)
	Q_PROPERTY(bool isSpeaking READ getIsSpeaking WRITE setIsSpeaking NOTIFY isSpeakingChanged)
	Q_PROPERTY(bool isMuted READ getIsMuted NOTIFY isMutedChanged)
	Q_PROPERTY(KestrovaEnums::ParticipantDeviceState state READ getState WRITE setState NOTIFY stateChanged)
public:
	using DevicePtr = std::shared_ptr<kestrova::ParticipantDevice>;

	// Core thread: built, wired to its model, then moved to the UI thread. A null device gives an
	// empty mirror without a model.
	static QSharedPointer<ParticipantDeviceCore> create(DevicePtr device, QObject *parent = nullptr);
	ParticipantDeviceCore(const DevicePtr &device, QObject *parent);
	~ParticipantDeviceCore() override;
	void setSelf(QSharedPointer<ParticipantDeviceCore> me);

	QString getName() const;
	QString getDisplayName() const;
	QString getAddress() const;
	QString getUniqueAddress() const;
	int getSecurityLevel() const;
	time_t getTimeOfJoining() const;
	bool isVideoEnabled() const;
	bool isMe() const;
	bool isLocal() const;
	bool getPaused() const;
	bool getIsSpeaking() const;
	bool getIsMuted() const;
	KestrovaEnums::ParticipantDeviceState getState() const;
	// Used in the core thread; null without a device.
	std::shared_ptr<ParticipantDeviceModel> getModel() const;

	void setPaused(bool paused);
	void setIsSpeaking(bool speaking);
	void setIsMuted(bool muted);
	void setIsLocal(bool local);
	void setState(KestrovaEnums::ParticipantDeviceState state);
	void setIsVideoEnabled(bool enabled);

	// On hold pauses, present resumes; then the state is stored.
	virtual void onStateChanged(KestrovaEnums::ParticipantDeviceState state);
	virtual void onIsSpeakingChanged(const DevicePtr &device, bool speaking);
	virtual void onIsMuted(const DevicePtr &device, bool muted);

signals:
	void securityLevelChanged();
	void videoEnabledChanged();
	void isPausedChanged();
	void isSpeakingChanged();
	void isMutedChanged();
	void isLocalChanged();
	void stateChanged();

private:
	QString mName;
	QString mDisplayName;
	QString mUniqueAddress;
	QString mAddress;
	bool mMe = false;
	bool mIsLocal = false;
	bool mVideoEnabled = false;
	bool mIsMuted = false;
	bool mIsPaused = false;
	bool mIsSpeaking = false;
	int mSecurityLevel = 0;
	time_t mTimeOfJoining = 0;
	KestrovaEnums::ParticipantDeviceState mState = KestrovaEnums::ParticipantDeviceState::Joining;
	std::shared_ptr<ParticipantDeviceModel> mModel;
	QSharedPointer<SafeConnection<ParticipantDeviceCore, ParticipantDeviceModel>> mModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
