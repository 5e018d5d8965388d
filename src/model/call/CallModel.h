// The core-thread side of one call: listens to the call and re-emits its callbacks as signals,
// samples its duration, quality and microphone level, and carries out what the UI asks of it
// (answer, hold, transfer, mute, devices, video, recording, ZRTP, layout, DTMF). Everything runs
// in the core thread; the model never touches a UI object.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/Listener.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <kestrova/call.h>
#include <memory>

class VideoSourceDescriptorModel;

namespace kestrova {
class Address;
class AudioDevice;
class Conference;
class VideoSourceDescriptor;
} // namespace kestrova

class CallModel : public ::Listener<kestrova::Call, kestrova::CallListener>,
                  public kestrova::CallListener,
                  public AbstractObject {
	Q_OBJECT
public:
	using CallPtr = std::shared_ptr<kestrova::Call>;

	// Starts the microphone-level timer; the call's callbacks arrive once the owner has
	// registered the model as the call's listener (setSelf).
	explicit CallModel(const CallPtr &call, QObject *parent = nullptr);
	~CallModel() override;

	// The parameters for accepting the call: the core's defaults, the local account the call
	// was made to, video as the settings say, the camera as withVideo says, and a record file in
	// the captures folder.
	static std::shared_ptr<kestrova::CallParams> createAcceptParams(const CallPtr &call, bool withVideo);
	// Video follows the global video setting; the direction sends only when enable (or screen
	// sharing) asks for it.
	static void activateLocalVideo(std::shared_ptr<kestrova::CallParams> &params, bool enable);

	// Call control.
	void accept(bool withVideo);
	void decline();
	void terminate();
	// Every call of the core ends, not only this one.
	void terminateAllCalls();
	// Hold leaves the call's conference when it has one; resuming enters it again.
	void setPaused(bool paused);
	void transferTo(const std::shared_ptr<kestrova::Address> &target);
	// Attended transfer: the other call is handed over to this call's remote party.
	void transferToAnother(const CallPtr &other);

	// Audio.
	void setMicrophoneMuted(bool muted);
	void setSpeakerMuted(bool muted);
	float getMicrophoneVolume() const;
	void setInputAudioDevice(const std::shared_ptr<kestrova::AudioDevice> &device);
	std::shared_ptr<const kestrova::AudioDevice> getInputAudioDevice() const;
	void setOutputAudioDevice(const std::shared_ptr<kestrova::AudioDevice> &device);
	std::shared_ptr<const kestrova::AudioDevice> getOutputAudioDevice() const;
	// The first UTF-16 unit as a Latin-1 tone (0 beyond it or for an empty text), sent and
	// played locally for 200 ms.
	void sendDtmf(const QString &dtmf);

	// Video, recording and screen sharing.
	void enableVideo(bool enabled);
	bool videoEnabled() const;
	void setLocalVideoEnabled(bool enabled);
	void setCameraEnabled(bool enabled);
	void startRecording();
	void stopRecording();
	void setRecordFile(const std::string &path);
	std::string getRecordFile() const;
	void setVideoSource(std::shared_ptr<kestrova::VideoSourceDescriptor> descriptor);
	// Shares what the model holds; a null model stops sharing.
	void setVideoSourceDescriptorModel(std::shared_ptr<VideoSourceDescriptorModel> model);
	KestrovaEnums::VideoSourceScreenSharingType getVideoSourceType() const;
	// The shared display's index; -1 while nothing or a window is shared.
	int getScreenSharingIndex() const;

	// ZRTP.
	bool getAuthenticationTokenVerified() const;
	void checkAuthenticationToken(const QString &token);
	void skipZrtpAuthentication();
	std::string getLocalAtuhenticationToken() const;
	QStringList getRemoteAtuhenticationTokens() const;
	bool getZrtpCaseMismatch() const;

	// Conference and statistics.
	// Asked of the call each time (not the stored conference); null outside a conference.
	std::shared_ptr<kestrova::Conference> getConference() const;
	void setConference(const std::shared_ptr<kestrova::Conference> &conference);
	KestrovaEnums::ConferenceLayout getConferenceVideoLayout() const;
	// Asks the call for the layout; announced once the renegotiated call streams again.
	void changeConferenceVideoLayout(KestrovaEnums::ConferenceLayout layout);
	void updateConferenceVideoLayout();
	std::shared_ptr<kestrova::CallStats> getAudioStats() const;
	std::shared_ptr<kestrova::CallStats> getVideoStats() const;
	std::shared_ptr<kestrova::CallStats> getTextStats() const;
	std::shared_ptr<const kestrova::Address> getRemoteAddress() const;
	// The translated text of the reason, empty for a reason outside the table.
	static QString errorText(kestrova::Reason reason);
	void updateCallErrorFromReason(kestrova::Reason reason);

	// The microphone level (0 to 1) of a recording level in dB.
	static float microphoneLevel(float recordVolume);

	// The call's callbacks.
	void onDtmfReceived(const CallPtr &call, int dtmf) override;
	void onGoclearAckSent(const CallPtr &call) override;
	void onEncryptionChanged(const CallPtr &call, bool on, const std::string &authenticationToken) override;
	void onSendMasterKeyChanged(const CallPtr &call, const std::string &key) override;
	void onReceiveMasterKeyChanged(const CallPtr &call, const std::string &key) override;
	void onInfoMessageReceived(const CallPtr &call,
	                           const std::shared_ptr<const kestrova::InfoMessage> &message) override;
	void onStateChanged(const CallPtr &call, kestrova::Call::State state, const std::string &message) override;
	virtual void onStatusChanged(const CallPtr &call, kestrova::Call::Status status);
	virtual void onDirChanged(const CallPtr &call, kestrova::Call::Dir dir);
	void onStatsUpdated(const CallPtr &call, const std::shared_ptr<const kestrova::CallStats> &stats) override;
	void onTransferStateChanged(const CallPtr &call, kestrova::Call::State state) override;
	void onAckProcessing(const CallPtr &call, const std::shared_ptr<kestrova::Headers> &ack, bool isReceived) override;
	void onTmmbrReceived(const CallPtr &call, int streamIndex, int tmmbr) override;
	void onSnapshotTaken(const CallPtr &call, const std::string &filePath) override;
	void onNextVideoFrameDecoded(const CallPtr &call) override;
	void onCameraNotWorking(const CallPtr &call, const std::string &cameraName) override;
	void onVideoDisplayErrorOccurred(const CallPtr &call, int errorCode) override;
	void onAudioDeviceChanged(const CallPtr &call, const std::shared_ptr<kestrova::AudioDevice> &device) override;
	void onRemoteRecording(const CallPtr &call, bool recording) override;
	void onAuthenticationTokenVerified(const CallPtr &call, bool verified) override;
	void onHeadsetAnswerCallRequested(const CallPtr &call) override;
	void onHeadsetEndCallRequested(const CallPtr &call) override;
	void onHeadsetHoldCallRequested(const CallPtr &call) override;
	void onHeadsetMicrophoneMuteToggled(const CallPtr &call, bool muted) override;
	void onHeadsetRejectCallRequested(const CallPtr &call) override;
	void onHeadsetResumeCallRequested(const CallPtr &call) override;

signals:
	void microphoneMutedChanged(bool isMuted);
	void speakerMutedChanged(bool isMuted);
	void durationChanged(int duration);
	void qualityUpdated(float quality);
	void microphoneVolumeChanged(float level);
	void pausedChanged(bool paused);
	void remoteVideoEnabledChanged(bool remoteVideoEnabled);
	void cameraEnabledChanged(bool enabled);
	void localVideoEnabledChanged(bool enabled);
	void recordingChanged(const std::shared_ptr<kestrova::Call> &call, bool recording);
	void speakerVolumeGainChanged(float volume);
	void microphoneVolumeGainChanged(float volume);
	void inputAudioDeviceChanged(const std::string &id);
	void outputAudioDeviceChanged(const std::string &id);
	void conferenceChanged(const std::shared_ptr<kestrova::Conference> &conference);
	void conferenceVideoLayoutChanged(KestrovaEnums::ConferenceLayout layout);
	void videoDescriptorChanged();
	void errorMessageChanged(const QString &error);
	void dtmfReceived(const std::shared_ptr<kestrova::Call> &call, int dtmf);
	void goclearAckSent(const std::shared_ptr<kestrova::Call> &call);
	void encryptionChanged(const std::shared_ptr<kestrova::Call> &call, bool on,
	                       const std::string &authenticationToken);
	void sendMasterKeyChanged(const std::shared_ptr<kestrova::Call> &call, const std::string &sendMasterKey);
	void receiveMasterKeyChanged(const std::shared_ptr<kestrova::Call> &call, const std::string &receiveMasterKey);
	void infoMessageReceived(const std::shared_ptr<kestrova::Call> &call,
	                         const std::shared_ptr<const kestrova::InfoMessage> &message);
	void stateChanged(const std::shared_ptr<kestrova::Call> &call, kestrova::Call::State state,
	                  const std::string &message);
	void statusChanged(kestrova::Call::Status status);
	void dirChanged(kestrova::Call::Dir dir);
	void statsUpdated(const std::shared_ptr<kestrova::Call> &call,
	                  const std::shared_ptr<const kestrova::CallStats> &stats);
	void transferStateChanged(const std::shared_ptr<kestrova::Call> &call, kestrova::Call::State state);
	void ackProcessing(const std::shared_ptr<kestrova::Call> &call, const std::shared_ptr<kestrova::Headers> &ack,
	                   bool isReceived);
	void tmmbrReceived(const std::shared_ptr<kestrova::Call> &call, int streamIndex, int tmmbr);
	void snapshotTaken(const std::shared_ptr<kestrova::Call> &call, const std::string &filePath);
	void nextVideoFrameDecoded(const std::shared_ptr<kestrova::Call> &call);
	void cameraNotWorking(const std::shared_ptr<kestrova::Call> &call, const std::string &cameraName);
	void videoDisplayErrorOccurred(const std::shared_ptr<kestrova::Call> &call, int errorCode);
	void audioDeviceChanged(const std::shared_ptr<kestrova::Call> &call,
	                        const std::shared_ptr<kestrova::AudioDevice> &audioDevice);
	void remoteRecording(const std::shared_ptr<kestrova::Call> &call, bool recording);
	void authenticationTokenVerified(const std::shared_ptr<kestrova::Call> &call, bool verified);
	void headsetAnswerCallRequested();
	void headsetEndCallRequested();
	void headsetHoldCallRequested();
	void headsetMicrophoneMuteToggled(bool muted);
	void headsetRejectCallRequested();
	void headsetResumeCallRequested();

private:
	// Fresh parameters of the call, changed by fn, sent with an update.
	template <class F> void updateParams(F &&fn);
	// "[CallModel]: <signature>", the context of the thread checks.
	void checkThread(const char *signature) const;

	QTimer mDurationTimer;
	QTimer mMicroVolumeTimer;
	std::shared_ptr<kestrova::Conference> mConference;
	KestrovaEnums::ConferenceLayout mConferenceVideoLayout = KestrovaEnums::ConferenceLayout::Grid;
	DECLARE_ABSTRACT_OBJECT
};
