// The core-thread side of one running conference: listens to it, logs and re-emits each event
// for the conference mirror, and carries out what the UI asks of it (participants, administrator
// rights, microphone, sound devices, recording and the local screen share). It keeps no copy of
// the conference's state: every query reads the conference. While anybody shares a screen, a grid
// layout with video becomes the active-speaker layout.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/thread/Listener.h"

#include <QObject>
#include <kestrova/conference.h>
#include <memory>
#include <string>

namespace kestrova {
class Address;
class AudioDevice;
class CallParams;
class ChatRoom;
} // namespace kestrova

class ConferenceModel : public ::Listener<kestrova::Conference, kestrova::ConferenceListener>,
                        public kestrova::ConferenceListener,
                        public AbstractObject {
	Q_OBJECT
public:
	using ConferencePtr = std::shared_ptr<kestrova::Conference>;
	using DevicePtr = std::shared_ptr<const kestrova::ParticipantDevice>;

	// Builds the model and registers it as the conference's listener.
	static std::shared_ptr<ConferenceModel> create(const ConferencePtr &conference);
	explicit ConferenceModel(const ConferencePtr &conference, QObject *parent = nullptr);
	~ConferenceModel() override;

	void terminate();
	void addParticipant(const std::shared_ptr<kestrova::Address> &address);
	void removeParticipant(const std::shared_ptr<kestrova::Participant> &participant);
	// Every participant whose address is the same URI.
	void removeParticipant(const std::shared_ptr<kestrova::Address> &address);
	void setParticipantAdminStatus(const std::shared_ptr<kestrova::Participant> participant, bool status);
	// Every device in the conference, the local ones included.
	int getParticipantDeviceCount() const;
	std::shared_ptr<kestrova::ChatRoom> getChatRoom() const;
	void setMicrophoneMuted(bool isMuted);
	void startRecording();
	void stopRecording();
	void setRecordFile(const std::string &file);
	void setInputAudioDevice(const std::shared_ptr<kestrova::AudioDevice> &device);
	std::shared_ptr<const kestrova::AudioDevice> getInputAudioDevice() const;
	void setOutputAudioDevice(const std::shared_ptr<kestrova::AudioDevice> &device);
	std::shared_ptr<const kestrova::AudioDevice> getOutputAudioDevice() const;
	// Starts the local screen share when nobody shares, stops it when this device shares, and
	// leaves another participant's share alone.
	void toggleScreenSharing();
	bool isLocalScreenSharing() const;
	bool isScreenSharingEnabled() const;

	void onActiveSpeakerParticipantDevice(const ConferencePtr &conference, const DevicePtr &device) override;
	void onParticipantAdded(const ConferencePtr &conference,
	                        const std::shared_ptr<kestrova::Participant> &participant) override;
	void onParticipantRemoved(const ConferencePtr &conference,
	                          const std::shared_ptr<const kestrova::Participant> &participant) override;
	void onParticipantAdminStatusChanged(const ConferencePtr &conference,
	                                     const std::shared_ptr<const kestrova::Participant> &participant) override;
	void onParticipantDeviceAdded(const ConferencePtr &conference,
	                              const std::shared_ptr<kestrova::ParticipantDevice> &device) override;
	void onParticipantDeviceRemoved(const ConferencePtr &conference, const DevicePtr &device) override;
	void onParticipantDeviceStateChanged(const ConferencePtr &conference, const DevicePtr &device,
	                                     kestrova::ParticipantDevice::State state) override;
	void onParticipantDeviceMediaCapabilityChanged(const ConferencePtr &conference, const DevicePtr &device) override;
	void onParticipantDeviceMediaAvailabilityChanged(const ConferencePtr &conference, const DevicePtr &device) override;
	void onParticipantDeviceIsSpeakingChanged(const ConferencePtr &conference, const DevicePtr &device,
	                                          bool isSpeaking) override;
	void onParticipantDeviceScreenSharingChanged(const ConferencePtr &conference, const DevicePtr &device,
	                                             bool enabled) override;
	void onStateChanged(const ConferencePtr &conference, kestrova::Conference::State state) override;
	void onSubjectChanged(const ConferencePtr &conference, const std::string &subject) override;
	void onAudioDeviceChanged(const ConferencePtr &conference,
	                          const std::shared_ptr<const kestrova::AudioDevice> &device) override;
	void onParticipantDeviceIsMuted(const ConferencePtr &conference, const DevicePtr &device, bool isMuted) override;

signals:
	void microphoneMutedChanged(bool isMuted);
	void inputAudioDeviceChanged(std::string id);
	void outputAudioDeviceChanged(std::string id);
	void isLocalScreenSharingChanged(bool enabled);
	void isScreenSharingEnabledChanged(bool enabled);
	void participantDeviceCountChanged(const std::shared_ptr<kestrova::Conference> &conference, int count);
	void activeSpeakerParticipantDevice(const std::shared_ptr<kestrova::Conference> &conference,
	                                    const std::shared_ptr<kestrova::ParticipantDevice> &participantDevice);
	void participantAdded(const std::shared_ptr<kestrova::Participant> &participant);
	void participantRemoved(const std::shared_ptr<const kestrova::Participant> &participant);
	void participantAdminStatusChanged(const std::shared_ptr<const kestrova::Participant> &participant);
	void participantDeviceAdded(const std::shared_ptr<kestrova::ParticipantDevice> &participantDevice);
	void participantDeviceRemoved(const std::shared_ptr<const kestrova::ParticipantDevice> &participantDevice);
	void participantDeviceStateChanged(const std::shared_ptr<kestrova::Conference> &conference,
	                                   const std::shared_ptr<const kestrova::ParticipantDevice> &device,
	                                   kestrova::ParticipantDevice::State state);
	void participantDeviceMediaCapabilityChanged(const std::shared_ptr<const kestrova::ParticipantDevice> &device);
	void participantDeviceMediaAvailabilityChanged(const std::shared_ptr<const kestrova::ParticipantDevice> &device);
	void participantDeviceIsSpeakingChanged(const std::shared_ptr<const kestrova::ParticipantDevice> &device,
	                                        bool isSpeaking);
	void participantDeviceScreenSharingChanged(const std::shared_ptr<const kestrova::ParticipantDevice> &device,
	                                           bool enabled);
	void conferenceStateChanged(const std::shared_ptr<kestrova::Conference> &conference,
	                            kestrova::Conference::State newState);
	void subjectChanged(std::string subject);
	void participantDeviceIsMuted(const std::shared_ptr<kestrova::Conference> &conference,
	                              const std::shared_ptr<const kestrova::ParticipantDevice> &participantDevice,
	                              bool isMuted);

private:
	// Grid with video becomes active speaker; the call is updated in every case.
	void onIsScreenSharingEnabledChanged();
	void checkThread(const char *signature) const;
	// Fresh parameters for the conference's call.
	std::shared_ptr<kestrova::CallParams> freshCallParams() const;
	DECLARE_ABSTRACT_OBJECT
};
