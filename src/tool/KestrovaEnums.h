// Enums shared by the program's classes and the QML pages. Most mirror an enum of the telephony
// core with the same numbers (values are stored, compared with the core's and passed to QML as
// integers); the namespace also converts them, names some of them for display and registers
// them in QML, where a value is named with its enum: KestrovaEnums.CallState.Released.
// Stateless: any thread.
#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <kestrova/kestrova.h>

namespace KestrovaEnums {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class MediaEncryption : int { None = 0, Srtp = 1, Zrtp = 2, Dtls = 3 };
Q_ENUM_NS(MediaEncryption)

enum class FriendCapability : int { None = 0, GroupChat = 1, LimeX3Dh = 2, EphemeralMessages = 4 };
Q_ENUM_NS(FriendCapability)

enum class EventLogType : int {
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
	ConferenceParticipantDeviceMediaAvailabilityChanged = 23,
	ConferenceSubjectChanged = 12,
	ConferenceAvailableMediaChanged = 18,
	ConferenceSecurityEvent = 13,
	ConferenceEphemeralMessageLifetimeChanged = 14,
	ConferenceEphemeralMessageEnabled = 15,
	ConferenceEphemeralMessageDisabled = 16
};
Q_ENUM_NS(EventLogType)

enum class ChatMessageState : int {
	StateIdle = 0,
	StateInProgress = 1,
	StateDelivered = 2,
	StateNotDelivered = 3,
	StateFileTransferError = 4,
	StateFileTransferDone = 5,
	StateDeliveredToUser = 6,
	StateDisplayed = 7,
	StateFileTransferInProgress = 8,
	StatePendingDelivery = 9,
	StateFileTransferCancelling = 10
};
Q_ENUM_NS(ChatMessageState)

enum class ChatRoomState : int {
	None = 0,
	Instantiated = 1,
	CreationPending = 2,
	Created = 3,
	CreationFailed = 4,
	TerminationPending = 5,
	Terminated = 6,
	TerminationFailed = 7,
	Deleted = 8
};
Q_ENUM_NS(ChatRoomState)

enum class CallState : int {
	Idle = 0,
	IncomingReceived = 1,
	PushIncomingReceived = 2,
	OutgoingInit = 3,
	OutgoingProgress = 4,
	OutgoingRinging = 5,
	OutgoingEarlyMedia = 6,
	Connected = 7,
	StreamsRunning = 8,
	Pausing = 9,
	Paused = 10,
	Resuming = 11,
	Referred = 12,
	Error = 13,
	End = 14,
	PausedByRemote = 15,
	UpdatedByRemote = 16,
	IncomingEarlyMedia = 17,
	Updating = 18,
	Released = 19,
	EarlyUpdatedByRemote = 20,
	EarlyUpdating = 21
};
Q_ENUM_NS(CallState)

enum class CallStatus : int {
	Declined = 3,
	Missed = 2,
	Success = 0,
	Aborted = 1,
	EarlyAborted = 4,
	AcceptedElsewhere = 5,
	DeclinedElsewhere = 6
};
Q_ENUM_NS(CallStatus)

enum class SecurityLevel : int {
	None = 1,
	Unsafe = 0,
	EndToEndEncrypted = 2,
	EndToEndEncryptedAndVerified = 3,
	PointToPointEncrypted = 4
};
Q_ENUM_NS(SecurityLevel)

enum class ConferenceSecurityLevel : int { None = 0, PointToPoint = 1, EndToEnd = 2 };
Q_ENUM_NS(ConferenceSecurityLevel)

enum class CallDir : int { Outgoing = 0, Incoming = 1 };
Q_ENUM_NS(CallDir)

enum class Reason : int {
	None = 0,
	NoResponse = 1,
	Forbidden = 2,
	Declined = 3,
	NotFound = 4,
	NotAnswered = 5,
	Busy = 6,
	UnsupportedContent = 7,
	BadEvent = 8,
	IOError = 9,
	DoNotDisturb = 10,
	Unauthorized = 11,
	NotAcceptable = 12,
	NoMatch = 13,
	MovedPermanently = 14,
	Gone = 15,
	TemporarilyUnavailable = 16,
	AddressIncomplete = 17,
	NotImplemented = 18,
	BadGateway = 19,
	SessionIntervalTooSmall = 20,
	ServerTimeout = 21,
	Unknown = 22,
	Transferred = 23,
	ConditionalRequestFailed = 24,
	SasCheckRequired = 25
};
Q_ENUM_NS(Reason)

// AudioOnly is the program's own: the core only knows Grid and ActiveSpeaker.
enum class ConferenceLayout : int { Grid = 0, ActiveSpeaker = 1, AudioOnly = 2 };
Q_ENUM_NS(ConferenceLayout)

enum class ConferenceInfoState : int { New = 0, Updated = 1, Cancelled = 2 };
Q_ENUM_NS(ConferenceInfoState)

enum class ConferenceSchedulerState : int { Idle = 0, Error = 1, AllocationPending = 2, Ready = 3, Updating = 4 };
Q_ENUM_NS(ConferenceSchedulerState)

// The program's own; stored as its name (toString / fromString).
enum class Presence : int { Undefined = 0, Online = 1, Busy = 2, DoNotDisturb = 3, Offline = 4, Away = 5 };
Q_ENUM_NS(Presence)

enum class MagicSearchAggregation : int { Friend = 1, None = 0 };
Q_ENUM_NS(MagicSearchAggregation)

enum class MagicSearchSource : int {
	None = 0,
	Friends = 1,
	CallLogs = 2,
	LdapServers = 4,
	ChatRooms = 8,
	Request = 16,
	FavoriteFriends = 32,
	ConferencesInfo = 64,
	RemoteCardDAV = 128,
	All = -1
};
Q_ENUM_NS(MagicSearchSource)

enum class ParticipantDeviceState : int {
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
Q_ENUM_NS(ParticipantDeviceState)

enum class ParticipantRole : int { Speaker = 0, Listener = 1, Unknown = 2 };
Q_ENUM_NS(ParticipantRole)

enum class RegistrationState : int { None = 0, Progress = 1, Ok = 2, Cleared = 3, Failed = 4, Refreshing = 5 };
Q_ENUM_NS(RegistrationState)

enum class TunnelMode : int { Disable = 0, Enable = 1, Auto = 2 };
Q_ENUM_NS(TunnelMode)

enum class RecorderState : int { Closed = 0, Paused = 1, Running = 2 };
Q_ENUM_NS(RecorderState)

enum class TransportType : int { Dtls = 3, Tcp = 1, Tls = 2, Udp = 0 };
Q_ENUM_NS(TransportType)

enum class AccountManagerServicesRequestType : int {
	SendAccountCreationTokenByPush = 0,
	AccountCreationRequestToken = 1,
	AccountCreationTokenFromAccountCreationRequestToken = 2,
	CreateAccountUsingToken = 3,
	SendPhoneNumberLinkingCodeBySms = 4,
	LinkPhoneNumberUsingCode = 5,
	SendEmailLinkingCodeByEmail = 6,
	LinkEmailUsingCode = 7,
	GetDevicesList = 8,
	DeleteDevice = 9,
	GetCreationTokenAsAdmin = 100,
	GetAccountInfoAsAdmin = 101,
	DeleteAccountAsAdmin = 102
};
Q_ENUM_NS(AccountManagerServicesRequestType)

enum class VideoSourceScreenSharingType : int {
	VideoSourceScreenSharingTypeArea = 2,
	VideoSourceScreenSharingTypeDisplay = 0,
	VideoSourceScreenSharingTypeWindow = 1
};
Q_ENUM_NS(VideoSourceScreenSharingType)

enum class PlaybackState : int { PlayingState = 0, PausedState = 1, StoppedState = 2, ErrorState = 3 };
Q_ENUM_NS(PlaybackState)

enum class VersionCheckType : int { Release = 0, Nightly = 1, Custom = 2 };
Q_ENUM_NS(VersionCheckType)

// Registers the meta types of the enums QML and queued signals carry, and the namespace as the
// uncreatable QML type "KestrovaEnums" of the main module.
void registerMetaTypes();

// Conversions with the telephony core: the same number both ways.
#define KESTROVA_ENUM_SAME_VALUE(Ours, Theirs)                                                                         \
	inline Theirs toKestrova(const Ours &data) {                                                                       \
		return static_cast<Theirs>(data);                                                                              \
	}                                                                                                                  \
	inline Ours fromKestrova(const Theirs &data) {                                                                     \
		return static_cast<Ours>(data);                                                                                \
	}

KESTROVA_ENUM_SAME_VALUE(MediaEncryption, kestrova::MediaEncryption)
KESTROVA_ENUM_SAME_VALUE(FriendCapability, kestrova::Friend::Capability)
KESTROVA_ENUM_SAME_VALUE(EventLogType, kestrova::EventLog::Type)
KESTROVA_ENUM_SAME_VALUE(ChatMessageState, kestrova::ChatMessage::State)
KESTROVA_ENUM_SAME_VALUE(ChatRoomState, kestrova::ChatRoom::State)
KESTROVA_ENUM_SAME_VALUE(CallState, kestrova::Call::State)
KESTROVA_ENUM_SAME_VALUE(CallStatus, kestrova::Call::Status)
KESTROVA_ENUM_SAME_VALUE(SecurityLevel, kestrova::SecurityLevel)
KESTROVA_ENUM_SAME_VALUE(ConferenceSecurityLevel, kestrova::Conference::SecurityLevel)
KESTROVA_ENUM_SAME_VALUE(CallDir, kestrova::Call::Dir)
KESTROVA_ENUM_SAME_VALUE(Reason, kestrova::Reason)
KESTROVA_ENUM_SAME_VALUE(ConferenceInfoState, kestrova::ConferenceInfo::State)
KESTROVA_ENUM_SAME_VALUE(ConferenceSchedulerState, kestrova::ConferenceScheduler::State)
KESTROVA_ENUM_SAME_VALUE(MagicSearchAggregation, kestrova::MagicSearch::Aggregation)
KESTROVA_ENUM_SAME_VALUE(MagicSearchSource, kestrova::MagicSearch::Source)
KESTROVA_ENUM_SAME_VALUE(ParticipantDeviceState, kestrova::ParticipantDevice::State)
KESTROVA_ENUM_SAME_VALUE(ParticipantRole, kestrova::Participant::Role)
KESTROVA_ENUM_SAME_VALUE(TunnelMode, kestrova::Tunnel::Mode)
KESTROVA_ENUM_SAME_VALUE(RecorderState, kestrova::Recorder::State)
KESTROVA_ENUM_SAME_VALUE(RegistrationState, kestrova::RegistrationState)
KESTROVA_ENUM_SAME_VALUE(TransportType, kestrova::TransportType)
KESTROVA_ENUM_SAME_VALUE(VideoSourceScreenSharingType, kestrova::VideoSourceScreenSharingType)

#undef KESTROVA_ENUM_SAME_VALUE

// The core has no audio-only layout: it gets the grid.
kestrova::Conference::Layout toKestrova(const ConferenceLayout &data);
ConferenceLayout fromKestrova(const kestrova::Conference::Layout &data);

// Qt message types and the core's log levels.
kestrova::LogLevel toKestrova(const QtMsgType &data);
QtMsgType fromKestrova(const kestrova::LogLevel &data);

// Display texts; translated ones use the context "QObject". Empty for a value out of range.
QString toString(MediaEncryption data);
QString toString(const ChatMessageState &data);
QString toString(ConferenceLayout data); // any unknown value reads as audio only
QString toString(const CallDir &data);
QString toString(const CallStatus &data);
QString toString(const kestrova::Conference::SecurityLevel &level);
QString toString(const TransportType &type);
// Case-insensitive; anything else gives Udp.
void fromString(const QString &text, TransportType *transport);

// Presence as stored text: the enumerator's name, exact and case-sensitive (unknown: Undefined).
QString toString(Presence data);
Presence fromString(const QString &text);

// Entries of the settings' choice lists: {"id": value, "display_name": text}.
QVariantMap toVariant(MediaEncryption data);
QVariantMap toVariant(ConferenceLayout data);
QVariantList mediaEncryptionsToVariant(QList<MediaEncryption> list);
QVariantList conferenceLayoutsToVariant(QList<ConferenceLayout> list);

} // namespace KestrovaEnums
