// Events of the chat and conference history of the telephony core stand-in. A chat room keeps one
// event object per entry of its history and hands out that same object each time (an event and
// its message are never copied).
#pragma once

#include <ctime>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;
class CallLog;
class ChatMessage;

class EventLog {
public:
	enum class Type {
		None = 0,
		ConferenceCreated = 1,
		ConferenceTerminated = 2,
		ConferenceCallStarted = 3,
		ConferenceCallEnded = 4,
		ConferenceChatMessage = 5,
		ConferenceParticipantAdded = 6,
		ConferenceParticipantRemoved = 7,
		ConferenceParticipantSetAdmin = 8,
		ConferenceParticipantUnsetAdmin = 9,
		ConferenceParticipantDeviceAdded = 10,
		ConferenceParticipantDeviceRemoved = 11,
		ConferenceSubjectChanged = 12,
		ConferenceSecurityEvent = 13,
		ConferenceEphemeralMessageLifetimeChanged = 14,
		ConferenceEphemeralMessageEnabled = 15,
		ConferenceEphemeralMessageDisabled = 16,
		ConferenceAvailableMediaChanged = 18,
		ConferenceParticipantDeviceMediaAvailabilityChanged = 23
	};
	enum class SecurityEventType {
		None = 0,
		SecurityLevelDowngraded = 1,
		ParticipantMaxDeviceCountExceeded = 2,
		EncryptionIdentityKeyChanged = 3,
		ManInTheMiddleDetected = 4
	};

	// What an event carries besides its type and time; each kind fills the fields it has.
	struct Details {
		std::shared_ptr<ChatMessage> message;       // ConferenceChatMessage
		std::shared_ptr<CallLog> callLog;           // call events
		std::shared_ptr<const Address> participant; // participant and admin events
		std::string subject;                        // ConferenceSubjectChanged
		long ephemeralLifetime = 0;                 // ephemeral events, seconds
		SecurityEventType security = SecurityEventType::None;
		std::shared_ptr<const Address> faultyDevice; // security events: the device that caused it
		// A call event whose log was not read (the call history could not be read whole): the id
		// of its call, kept with it.
		std::string callId;
	};

	EventLog(Type type, time_t creationTime);
	EventLog(Type type, time_t creationTime, Details details);

	Type getType() const;
	// Seconds since the epoch.
	time_t getCreationTime() const;
	// The message of a ConferenceChatMessage event; null for every other kind.
	std::shared_ptr<ChatMessage> getChatMessage() const;
	// The call of a call event; null for every other kind.
	std::shared_ptr<CallLog> getCallLog() const;
	// The id of the call of a call event: its log's, or the one it was kept with; "" for none.
	std::string getCallId() const;
	// The participant a participant or admin event is about; null for other kinds.
	std::shared_ptr<const Address> getParticipantAddress() const;
	std::string getSubject() const;
	long getEphemeralMessageLifetime() const;
	SecurityEventType getSecurityEventType() const;
	// The device a security event is about; null when the event names none.
	std::shared_ptr<const Address> getSecurityEventFaultyDeviceAddress() const;

private:
	const Type mType;
	const time_t mCreationTime;
	const Details mDetails;
};

} // namespace kestrova
