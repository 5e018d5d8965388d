// Participants of chat rooms and conferences, and the devices they join a conference from.
#pragma once

#include "kestrova/base.h"
#include "kestrova/enums.h"

#include <atomic>
#include <ctime>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;
class Conference;
class Participant;
class ParticipantDeviceListener;

// A device of a conference participant. Its conference changes it (Conference's test side) and
// reports each change to the device's listeners in the core's iterate().
class ParticipantDevice : public Listenable<ParticipantDeviceListener> {
public:
	enum class State {
		Joining = 0,
		Present = 1,
		Leaving = 2,
		Left = 3,
		ScheduledForJoining = 4,
		ScheduledForLeaving = 5,
		OnHold = 6,
		Alerting = 7,
		MutedByFocus = 8
	};

	explicit ParticipantDevice(std::shared_ptr<const Address> address, std::string name = {});
	std::shared_ptr<const Address> getAddress() const;
	std::string getName() const;
	// Null once its participant is gone, or for a device made alone.
	std::shared_ptr<Participant> getParticipant() const;
	State getState() const;
	bool getIsSpeaking() const;
	bool getIsMuted() const;
	// Audio and video are send-and-receive and available until the conference says otherwise;
	// text is inactive and unavailable.
	MediaDirection getStreamCapability(StreamType type) const;
	bool getStreamAvailability(StreamType type) const;
	// False once the device left.
	bool isInConference() const;
	// Seconds since the epoch.
	time_t getTimeOfJoining() const;
	SecurityLevel getSecurityLevel() const;
	bool screenSharingEnabled() const;

	// The renderer the device's video draws into: a new one (see sim::setVideoRendererFactory),
	// and the one in use (null: none).
	void *createNativeVideoWindowId() const;
	void setNativeVideoWindowId(void *windowId);
	void *getNativeVideoWindowId() const;

private:
	friend class Conference;
	friend class Participant;

	const std::shared_ptr<const Address> mAddress;
	const std::string mName;
	mutable std::mutex mMutex;
	std::weak_ptr<Participant> mParticipant;
	State mState = State::Joining;
	bool mSpeaking = false;
	bool mMuted = false;
	bool mInConference = true;
	bool mScreenSharing = false;
	time_t mTimeOfJoining = 0;
	SecurityLevel mSecurityLevel = SecurityLevel::None;
	std::map<StreamType, MediaDirection> mCapabilities;
	std::map<StreamType, bool> mAvailabilities;
	std::atomic<void *> mNativeVideoWindowId{nullptr};
};

class ParticipantDeviceListener : public Listener {
public:
	using DevicePtr = std::shared_ptr<ParticipantDevice>;
	virtual void onIsSpeakingChanged(const DevicePtr &device, bool isSpeaking) {
		(void)device, (void)isSpeaking;
	}
	virtual void onIsMuted(const DevicePtr &device, bool isMuted) {
		(void)device, (void)isMuted;
	}
	virtual void onStateChanged(const DevicePtr &device, ParticipantDevice::State state) {
		(void)device, (void)state;
	}
	virtual void onStreamCapabilityChanged(const DevicePtr &device, MediaDirection direction, StreamType type) {
		(void)device, (void)direction, (void)type;
	}
	virtual void onStreamAvailabilityChanged(const DevicePtr &device, bool available, StreamType type) {
		(void)device, (void)available, (void)type;
	}
	virtual void onScreenSharingChanged(const DevicePtr &device, bool enabled) {
		(void)device, (void)enabled;
	}
};

// A participant of a chat room or conference.
class Participant : public std::enable_shared_from_this<Participant> {
public:
	enum class Role { Speaker = 0, Listener = 1, Unknown = 2 };

	// Created now (the wall clock).
	explicit Participant(std::shared_ptr<const Address> address, bool admin = false);

	// Null for a participant known without an address.
	std::shared_ptr<const Address> getAddress() const;
	// Whether the participant administers its group chat room or conference;
	// ChatRoom/Conference::setParticipantAdminStatus changes it.
	bool isAdmin() const;
	// Whether it is the conference server's own participant (never, here).
	bool isFocus() const;
	// When it joined, seconds since the epoch.
	time_t getCreationTime() const;
	SecurityLevel getSecurityLevel() const;
	// The devices it takes part from, in the order they joined.
	std::list<std::shared_ptr<ParticipantDevice>> getDevices() const;

	// Test side.
	void setCreationTime(time_t time);
	// A new device of the participant (its conference reports nothing).
	std::shared_ptr<ParticipantDevice> addDevice(const std::shared_ptr<const Address> &address,
	                                             const std::string &name = {});

private:
	friend class ChatRoom;
	friend class Conference;
	friend struct ChatRoomAccess;
	const std::shared_ptr<const Address> mAddress;
	std::atomic<bool> mAdmin;
	std::atomic<time_t> mCreationTime{std::time(nullptr)};
	mutable std::mutex mDevicesMutex;
	std::list<std::shared_ptr<ParticipantDevice>> mDevices;
};

} // namespace kestrova
