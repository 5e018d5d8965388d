// The core-thread side of one device of a conference participant: reads its name, address,
// state and media flags, and turns every change the core reports of it into a signal. It listens
// to the device from construction (once its owner hands it its own pointer) to destruction.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/Listener.h"

#include <QObject>
#include <QString>
#include <ctime>
#include <kestrova/participant.h>
#include <memory>

class ParticipantDeviceModel : public ::Listener<kestrova::ParticipantDevice, kestrova::ParticipantDeviceListener>,
                               public kestrova::ParticipantDeviceListener,
                               public AbstractObject {
	Q_OBJECT
public:
	explicit ParticipantDeviceModel(const std::shared_ptr<kestrova::ParticipantDevice> &device,
	                                QObject *parent = nullptr);

	QString getName() const;
	// The display name of the device's address alone; empty when it carries none.
	QString getDisplayName() const;
	int getSecurityLevel() const;
	time_t getTimeOfJoining() const;
	// The bare URI.
	QString getAddress() const;
	// Out of the conference, or on hold.
	bool getPaused() const;
	bool getIsSpeaking() const;
	bool getIsMuted() const;
	KestrovaEnums::ParticipantDeviceState getState() const;
	// In the conference, video available, and sending it (send-only or send-and-receive).
	bool isVideoEnabled() const;

	void onIsSpeakingChanged(const DevicePtr &device, bool isSpeaking) override;
	void onIsMuted(const DevicePtr &device, bool isMuted) override;
	void onStateChanged(const DevicePtr &device, kestrova::ParticipantDevice::State state) override;
	void onStreamCapabilityChanged(const DevicePtr &device, kestrova::MediaDirection direction,
	                               kestrova::StreamType streamType) override;
	void onStreamAvailabilityChanged(const DevicePtr &device, bool available, kestrova::StreamType streamType) override;

signals:
	void isSpeakingChanged(bool speaking);
	void isMutedChanged(bool muted);
	void stateChanged(KestrovaEnums::ParticipantDeviceState state);
	void streamCapabilityChanged(kestrova::StreamType streamType);
	void streamAvailabilityChanged(kestrova::StreamType streamType);

private:
	void checkThread(const char *signature) const;
	DECLARE_ABSTRACT_OBJECT
};
