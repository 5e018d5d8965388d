// Enumerations of the telephony core stand-in.
#pragma once

namespace kestrova {

enum class GlobalState { Off = 0, Startup = 1, On = 2, Shutdown = 3, Configuring = 4, Ready = 5 };

// Outcome of remote provisioning at start.
enum class ConfiguringState { Successful = 0, Failed = 1, Skipped = 2 };

// Whether a remote provisioning document may set an entry: always, never, or while no password is
// kept for its section (a directory's bind password, an account's credentials, the secret of an
// OAuth client the section names), whose transport, server or client the entry decides.
enum class ProvisioningRule { Settable = 0, NotSettable = 1, SettableWithoutKeptPassword = 2 };

enum class VersionUpdateCheckResult { UpToDate = 0, NewVersionAvailable = 1, Error = 2 };

enum class EcCalibratorStatus { InProgress = 0, Done = 1, Failed = 2, DoneNoEcho = 3 };

enum class AuthMethod { HttpDigest = 0, Tls = 1, Bearer = 2, Basic = 3 };

// How the core orders the video codecs it offers.
enum class CodecPriorityPolicy { Basic = 0, Auto = 1 };

// Bit values: a level mask may combine them.
enum class LogLevel { Debug = 1, Trace = 2, Message = 4, Warning = 8, Error = 16, Fatal = 32 };

enum class LogCollectionState { Disabled = 0, Enabled = 1, EnabledWithoutPreviousLogHandler = 2 };

enum class LogCollectionUploadState { InProgress = 0, Delivered = 1, NotDelivered = 2 };

enum class MediaEncryption { None = 0, SRTP = 1, ZRTP = 2, DTLS = 3 };

enum class SecurityLevel {
	Unsafe = 0,
	None = 1,
	EndToEndEncrypted = 2,
	EndToEndEncryptedAndVerified = 3,
	PointToPointEncrypted = 4
};

enum class Reason {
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

enum class RegistrationState { None = 0, Progress = 1, Ok = 2, Cleared = 3, Failed = 4, Refreshing = 5 };

enum class TransportType { Udp = 0, Tcp = 1, Tls = 2, Dtls = 3 };

// Default: as the core's own switch.
enum class AVPFMode { Default = -1, Disabled = 0, Enabled = 1 };

enum class VideoSourceScreenSharingType { Display = 0, Window = 1, Area = 2 };

enum class MediaDirection { Invalid = -1, Inactive = 0, SendOnly = 1, RecvOnly = 2, SendRecv = 3 };

enum class StreamType { Audio = 0, Video = 1, Text = 2, Unknown = 3 };

// Basic status of a presence: Open is "reachable".
enum class PresenceBasicStatus { Open = 0, Closed = 1 };

// The files the core keeps: friends.db, call-history.db, chats.json and meetings.ics in its data
// folder, and its configuration file.
enum class StoreKind { Contacts = 0, CallHistory = 1, ChatRooms = 2, Meetings = 3, Configuration = 4 };
// Why such a file could not be read at a start: in use or not readable now, damaged, no file at
// all (a folder, a FIFO, a socket or a device stands at its name), or a link to another file.
enum class StoreReadFault { InUse = 0, Damaged = 1, NotAFile = 2, Link = 3 };

} // namespace kestrova
