// The UI-thread mirror of one call: every value the call pages show, cached as properties, and
// every action the user takes, emitted as a request (l…) that the wiring (CallCoreWiring.cpp)
// hands to the call's model in the core thread. Built in the core thread with its CallModel,
// joined to it by setSelf, then moved to the UI thread; QML holds it through CallGui.
#pragma once

#include "core/call/CallStats.h"
#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/SafeConnection.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <memory>

class CallModel;
class ConferenceCore;
class ConferenceGui;
class MagicSearchModel;
class VideoSourceDescriptorCore;
class VideoSourceDescriptorGui;

namespace kestrova {
class Call;
}

class CallCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/conference/ConferenceGui.h")
	Q_MOC_INCLUDE("core/videoSource/VideoSourceDescriptorGui.h")
	Q_PROPERTY(KestrovaEnums::CallStatus status READ getStatus NOTIFY statusChanged)
	Q_PROPERTY(KestrovaEnums::CallDir dir READ getDir NOTIFY dirChanged)
	Q_PROPERTY(KestrovaEnums::CallState state READ getState NOTIFY stateChanged)
	Q_PROPERTY(QString lastErrorMessage READ getLastErrorMessage NOTIFY lastErrorMessageChanged)
	Q_PROPERTY(int duration READ getDuration NOTIFY durationChanged)
	Q_PROPERTY(int quality READ getCurrentQuality NOTIFY qualityChanged)
	Q_PROPERTY(bool speakerMuted READ getSpeakerMuted WRITE lSetSpeakerMuted NOTIFY speakerMutedChanged)
	Q_PROPERTY(bool microphoneMuted READ getMicrophoneMuted WRITE lSetMicrophoneMuted NOTIFY microphoneMutedChanged)
	Q_PROPERTY(bool paused READ getPaused WRITE lSetPaused NOTIFY pausedChanged)
	// The party as the program names it (ToolModel::getPartyName): a contact's name the user keeps,
	// else the address reached. What the party calls itself is shown beside it only as
	// remoteClaimedName, empty where it would read as another address or host.
	Q_PROPERTY(QString remoteName READ getRemoteName WRITE setRemoteName NOTIFY remoteNameChanged)
	Q_PROPERTY(QString remoteClaimedName READ getRemoteClaimedName NOTIFY remoteClaimedNameChanged)
	Q_PROPERTY(QString remoteAddress READ getRemoteAddress CONSTANT)
	Q_PROPERTY(QString localAddress READ getLocalAddress CONSTANT)
	Q_PROPERTY(bool tokenVerified READ getTokenVerified WRITE setTokenVerified NOTIFY securityUpdated)
	Q_PROPERTY(bool isMismatch READ isMismatch WRITE setIsMismatch NOTIFY securityUpdated)
	Q_PROPERTY(KestrovaEnums::MediaEncryption encryption READ getEncryption NOTIFY securityUpdated)
	Q_PROPERTY(KestrovaEnums::ConferenceSecurityLevel conferenceSecurityLevel READ getConferenceSecurityLevel NOTIFY
	               conferenceSecurityLevelChanged)
	Q_PROPERTY(QString encryptionString READ getEncryptionString NOTIFY securityUpdated)
	Q_PROPERTY(QString localToken READ getLocalToken WRITE setLocalToken NOTIFY localTokenChanged)
	Q_PROPERTY(QStringList remoteTokens READ getRemoteTokens WRITE setRemoteTokens NOTIFY remoteTokensChanged)
	Q_PROPERTY(
	    bool remoteVideoEnabled READ getRemoteVideoEnabled WRITE setRemoteVideoEnabled NOTIFY remoteVideoEnabledChanged)
	Q_PROPERTY(bool localVideoEnabled READ getLocalVideoEnabled NOTIFY localVideoEnabledChanged)
	Q_PROPERTY(bool cameraEnabled READ getCameraEnabled WRITE lSetCameraEnabled NOTIFY cameraEnabledChanged)
	Q_PROPERTY(bool recording READ getRecording WRITE setRecording NOTIFY recordingChanged)
	Q_PROPERTY(bool remoteRecording READ getRemoteRecording WRITE setRemoteRecording NOTIFY remoteRecordingChanged)
	Q_PROPERTY(bool recordable READ getRecordable WRITE setRecordable NOTIFY recordableChanged)
	Q_PROPERTY(float microVolume READ getMicrophoneVolume WRITE setMicrophoneVolume NOTIFY microphoneVolumeChanged)
	Q_PROPERTY(KestrovaEnums::CallState transferState READ getTransferState NOTIFY transferStateChanged)
	Q_PROPERTY(ConferenceGui *conference READ getConferenceGui NOTIFY conferenceChanged)
	Q_PROPERTY(bool isConference READ isConference NOTIFY isConferenceChanged)
	Q_PROPERTY(KestrovaEnums::ConferenceLayout conferenceVideoLayout READ getConferenceVideoLayout WRITE
	               lSetConferenceVideoLayout NOTIFY conferenceVideoLayoutChanged)
	Q_PROPERTY(VideoSourceDescriptorGui *videoSourceDescriptor READ getVideoSourceDescriptorGui WRITE
	               lSetVideoSourceDescriptor NOTIFY videoSourceDescriptorChanged)
	Q_PROPERTY(ZrtpStats zrtpStats READ getZrtpStats WRITE setZrtpStats NOTIFY zrtpStatsChanged)
	Q_PROPERTY(AudioStats audioStats READ getAudioStats WRITE setAudioStats NOTIFY audioStatsChanged)
	Q_PROPERTY(VideoStats videoStats READ getVideoStats WRITE setVideoStats NOTIFY videoStatsChanged)
	Q_PROPERTY(bool isStarted READ isStarted WRITE setIsStarted NOTIFY isStartedChanged)
public:
	// Core thread: the mirror with its model, joined to it, then moved to the UI thread.
	static QSharedPointer<CallCore> create(const std::shared_ptr<kestrova::Call> &call);

	// A mirror of no call (no model): what the lists and windows show before a call exists.
	explicit CallCore(QObject *parent = nullptr);
	~CallCore() override;

	// The core's call identifier (the call list finds calls by it).
	QString getCallId() const;
	void setCallId(const QString &callId);
	// The model, for work posted to the core thread (the camera items).
	std::shared_ptr<CallModel> getModel() const;
	QSharedPointer<ConferenceCore> getConferenceCore() const;

	KestrovaEnums::CallStatus getStatus() const;
	void setStatus(KestrovaEnums::CallStatus status);
	KestrovaEnums::CallDir getDir() const;
	void setDir(KestrovaEnums::CallDir dir);
	KestrovaEnums::CallState getState() const;
	void setState(KestrovaEnums::CallState state);
	QString getLastErrorMessage() const;
	void setLastErrorMessage(const QString &message);
	int getDuration() const;
	void setDuration(int seconds);
	// The integer part of the quality.
	int getCurrentQuality() const;
	void setCurrentQuality(float quality);
	bool getSpeakerMuted() const;
	void setSpeakerMuted(bool muted);
	bool getMicrophoneMuted() const;
	void setMicrophoneMuted(bool muted);
	bool getPaused() const;
	void setPaused(bool paused);
	QString getRemoteName() const;
	void setRemoteName(const QString &name);
	QString getRemoteClaimedName() const;
	void setRemoteClaimedName(const QString &name);
	QString getRemoteAddress() const;
	QString getLocalAddress() const;
	bool getTokenVerified() const;
	void setTokenVerified(bool verified);
	bool isMismatch() const;
	void setIsMismatch(bool mismatch);
	// Srtp whenever the call is in a conference.
	KestrovaEnums::MediaEncryption getEncryption() const;
	void setEncryption(KestrovaEnums::MediaEncryption encryption);
	KestrovaEnums::ConferenceSecurityLevel getConferenceSecurityLevel() const;
	void setConferenceSecurityLevel(KestrovaEnums::ConferenceSecurityLevel level);
	QString getEncryptionString() const;
	QString getLocalToken() const;
	void setLocalToken(const QString &token);
	QStringList getRemoteTokens() const;
	void setRemoteTokens(const QStringList &tokens);
	bool getRemoteVideoEnabled() const;
	void setRemoteVideoEnabled(bool enabled);
	bool getLocalVideoEnabled() const;
	void setLocalVideoEnabled(bool enabled);
	bool getCameraEnabled() const;
	void setCameraEnabled(bool enabled);
	bool getRecording() const;
	void setRecording(bool recording);
	bool getRemoteRecording() const;
	void setRemoteRecording(bool recording);
	bool getRecordable() const;
	void setRecordable(bool recordable);
	float getMicrophoneVolume() const;
	void setMicrophoneVolume(float volume);
	KestrovaEnums::CallState getTransferState() const;
	void setTransferState(KestrovaEnums::CallState state);
	// A new handle at every read, owned by the QML engine; null without a conference.
	ConferenceGui *getConferenceGui() const;
	// Also sets isConference.
	void setConference(const QSharedPointer<ConferenceCore> &conference);
	bool isConference() const;
	void setIsConference(bool isConference);
	KestrovaEnums::ConferenceLayout getConferenceVideoLayout() const;
	void setConferenceVideoLayout(KestrovaEnums::ConferenceLayout layout);
	// A new handle at every read, owned by the QML engine.
	VideoSourceDescriptorGui *getVideoSourceDescriptorGui() const;
	void setVideoSourceDescriptor(const QSharedPointer<VideoSourceDescriptorCore> &descriptor);
	ZrtpStats getZrtpStats() const;
	void setZrtpStats(ZrtpStats stats);
	AudioStats getAudioStats() const;
	void setAudioStats(AudioStats stats);
	VideoStats getVideoStats() const;
	void setVideoStats(VideoStats stats);
	bool isStarted() const;
	void setIsStarted(bool started);

	// Joins the mirror to its model (CallCoreWiring.cpp); core thread, before the move.
	void setSelf(const QSharedPointer<CallCore> &me);
	// Looks the remote party up in the remote contact directories, once; core thread. The search
	// lets its listener go at its answer, or when the mirror goes first.
	void findRemoteFriend(const QSharedPointer<CallCore> &me);

signals:
	void isStartedChanged();
	void statusChanged(KestrovaEnums::CallStatus status);
	void stateChanged(KestrovaEnums::CallState state);
	void dirChanged(KestrovaEnums::CallDir dir);
	void lastErrorMessageChanged();
	void durationChanged(int duration);
	void qualityChanged(float quality);
	void speakerMutedChanged();
	void microphoneMutedChanged();
	void pausedChanged();
	void transferStateChanged();
	void securityUpdated();
	void conferenceSecurityLevelChanged();
	void tokenVerified();
	void localTokenChanged();
	void remoteTokensChanged();
	void remoteVideoEnabledChanged(bool remoteVideoEnabled);
	void localVideoEnabledChanged();
	void cameraEnabledChanged();
	void recordingChanged();
	void remoteRecordingChanged();
	void recordableChanged();
	void microphoneVolumeChanged();
	void conferenceChanged();
	void isConferenceChanged();
	void conferenceVideoLayoutChanged();
	void videoSourceDescriptorChanged();
	void zrtpStatsChanged();
	void audioStatsChanged();
	void videoStatsChanged();
	void remoteNameChanged();
	void remoteClaimedNameChanged();

	// Requests, handed to the model in the core thread.
	void lAccept(bool withVideo);
	void lDecline();
	void lTerminate();
	void lTerminateAllCalls();
	void lSetSpeakerMuted(bool muted);
	void lSetMicrophoneMuted(bool isMuted);
	void lSetCameraEnabled(bool enabled);
	// Declared only: nothing handles it.
	void lSetVideoEnabled(bool enabled);
	void lSetPaused(bool paused);
	void lTransferCall(QString address);
	void lTransferCallToAnother(QString uri);
	void lStartRecording();
	void lStopRecording();
	void lCheckAuthenticationTokenSelected(const QString &token);
	void lSkipZrtpAuthentication();
	void lSetInputAudioDevice(QString id);
	void lSetOutputAudioDevice(QString id);
	void lSetConferenceVideoLayout(KestrovaEnums::ConferenceLayout layout);
	void lSetVideoSourceDescriptor(VideoSourceDescriptorGui *gui);
	void lSendDtmf(QString dtmf);

private:
	explicit CallCore(const std::shared_ptr<kestrova::Call> &call);
	// Stores value and emits notify when it differs.
	template <class T, class Signal> void change(T &member, const T &value, Signal notify);
	// The model's events, handed to the mirror (CallCoreWiring.cpp).
	void connectRequests();
	void connectEvents();
	void onRecordingEnded(const QString &file);
	// Drops the finished remote friend search; UI thread.
	void releaseRemoteSearch();

	bool mIsStarted = false;
	std::shared_ptr<CallModel> mCallModel;
	QSharedPointer<ConferenceCore> mConference;
	QSharedPointer<VideoSourceDescriptorCore> mVideoSourceDescriptor;
	KestrovaEnums::CallStatus mStatus = KestrovaEnums::CallStatus::Success;
	KestrovaEnums::CallState mState = KestrovaEnums::CallState::Idle;
	KestrovaEnums::CallState mTransferState = KestrovaEnums::CallState::Idle;
	KestrovaEnums::CallDir mDir = KestrovaEnums::CallDir::Outgoing;
	KestrovaEnums::ConferenceLayout mConferenceVideoLayout = KestrovaEnums::ConferenceLayout::ActiveSpeaker;
	KestrovaEnums::MediaEncryption mEncryption = KestrovaEnums::MediaEncryption::None;
	KestrovaEnums::ConferenceSecurityLevel mConferenceSecurityLevel = KestrovaEnums::ConferenceSecurityLevel::None;
	QString mLastErrorMessage;
	QString mRemoteName;
	QString mRemoteClaimedName;
	QString mRemoteUsername;
	QString mRemoteAddress;
	QString mLocalAddress;
	QString mCallId;
	bool mTokenVerified = false;
	bool mIsMismatch = false;
	int mDuration = 0;
	float mQuality = 0;
	bool mSpeakerMuted = false;
	bool mMicrophoneMuted = false;
	bool mLocalVideoEnabled = false;
	bool mCameraEnabled = false;
	bool mPaused = false;
	bool mRemoteVideoEnabled = false;
	bool mRecording = false;
	bool mRemoteRecording = false;
	bool mRecordable = false;
	bool mIsConference = false;
	QString mLocalToken;
	QStringList mRemoteTokens;
	float mMicrophoneVolume = 0;
	QSharedPointer<SafeConnection<CallCore, CallModel>> mCallModelConnection;
	ZrtpStats mZrtpStats;
	AudioStats mAudioStats;
	VideoStats mVideoStats;
	std::shared_ptr<MagicSearchModel> mRemoteMagicSearchModel;
	bool mShouldFindRemoteFriend = false;
	QSharedPointer<SafeConnection<CallCore, MagicSearchModel>> mRemoteMagicSearchModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
