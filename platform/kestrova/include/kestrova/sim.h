// Test-control side of the telephony core stand-in.
#pragma once

#include "kestrova/enums.h"
#include "kestrova/event_log.h"

#include <ctime>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kestrova {
class Address;
class Call;
class ChatMessage;
class ChatRoom;
class ConferenceInfo;
class Core;
class DialPlan;
class ErrorInfo;
class Friend;
class FriendDevice;
class PresenceModel;
} // namespace kestrova

namespace kestrova::sim {

// Brings the process-wide simulation back to its initial state between tests: also the
// logging service's domain and level, the log collection settings (not its listeners) and the
// simulated servers.
void reset();

// Whether database commits wait for the disk (on by default; reset() leaves it). Tests turn it
// off: the data is the same, only a machine crash could lose the last commit.
void setSynchronousStorage(bool synchronous);

// Every read of an entry of a core's configuration (getInt, getBool, getFloat, getString,
// hasEntry), with its section and key as the file reader names them, on the thread that reads it,
// while a watcher is set (none by default; reset() leaves it). A listing of what the file holds
// (a document's merge going over every entry) is no such read. The watcher must not use the
// configuration. Tests hold every entry the program reads to the provisioning table this way.
using ConfigReadWatcher = std::function<void(const std::string &section, const std::string &key)>;
void watchConfigReads(ConfigReadWatcher watcher);

// How long a database another connection holds is waited for (ms; 10 s by default, and again
// after reset()). Tests of a database held past the wait shorten it.
void setStorageBusyTimeout(int ms);

// A message of the library itself (any domain), written from the calling thread.
void writeLibraryLog(const std::string &domain, LogLevel level, const std::string &message);

struct ListenerCall {
	bool added;           // addListener when true, removeListener otherwise
	const void *object;   // the library object (its Listenable part)
	const void *listener; // the listener object
};

// Every addListener/removeListener made since the last reset, in order.
std::vector<ListenerCall> listenerCalls();
void clearListenerCalls();

// Calls made on the library that tests follow, in order, with the thread that made them:
// "AuthInfo::setPassword", "Core::addAuthInfo", "Core::refreshRegisters",
// "Core::startHidDevicesDetection", "Core::stopHidDevicesDetection", "Core::stop",
// "Core::playDtmf <code> <ms>".
struct Operation {
	std::string name;
	std::thread::id thread;
};
std::vector<Operation> operations();
void clearOperations();

// Puts a message in a state (a ChatMessage::State value) without reporting it.
void setMessageState(const std::shared_ptr<ChatMessage> &message, int state);
// Moves the wall-clock end of an ephemeral message's countdown (seconds since the epoch) without
// touching its deadline on the simulated clock: a countdown seen after its end.
void setEphemeralExpireTime(const std::shared_ptr<ChatMessage> &message, time_t expireTime);

// Contents: which files the core keeps encrypted, and whether plain-file exports fail.
void setFileEncrypted(const std::string &filePath, bool encrypted);
void setPlainFileExportFails(bool fails);

// Remote provisioning server: content answered at an http(s) URI, XML ("<config>…") or INI.
// A URI without an answer fails; file: URIs are read from disk.
void setProvisioningAnswer(const std::string &uri, const std::string &content);

// Version server answering under urlRoot (the core's "misc" "version_check_url_root").
void setVersionServer(const std::string &urlRoot, const std::string &latestVersion, const std::string &downloadUrl);

// Log server accepting uploads at url and answering with link.
void setLogUploadServer(const std::string &url, const std::string &link);
// Everything uploaded to url, one entry per upload (the collected files, oldest first).
std::vector<std::string> uploadedLogs(const std::string &url);

// Whether the end-to-end encryption engine is available (default true).
void setLimeAvailable(bool available);

// The cameras, by default "sim:camera". A core reads them when it first lists its cameras and
// again at reloadVideoDevices().
void setVideoDevices(const std::vector<std::string> &ids);

// Conference servers: a call placed to the uri is answered and joins this device to a conference
// of the server (Call::getConference), which the test side scripts through Conference's test side.
void addConferenceServer(const std::string &uri);
// Whether the call parameters the core makes from now on are valid (true after reset()).
void setCallParamsValid(bool valid);

// Native video windows. The renderers that Core::createNativePreviewWindowId and
// Call/ParticipantDevice::createNativeVideoWindowId hand out come from this factory, called in the
// creating thread; without one (the default) they hand out none. What it returns is passed on
// untouched: the program casts it back to its own renderer type.
void setVideoRendererFactory(std::function<void *()> factory);
// A renderer handed to a source (setNative…WindowId; null detaches).
struct WindowIdAttachment {
	std::string source; // "Core::setNativePreviewWindowId", "Call::setNativeVideoWindowId", …
	const void *object; // the core, call or device
	void *windowId;
	std::thread::id thread;
};
// Every attachment since the last reset, in order.
std::vector<WindowIdAttachment> windowIdAttachments();

// User names of the authentications aborted through Core::abortAuthentication, in order.
std::vector<std::string> abortedAuthentications();

// The simulated clock (milliseconds) that registration and call time-outs follow. It runs with
// the system's steady clock until useManualClock(); from then on only advance() moves it, until
// reset().
void useManualClock();
void advance(long long ms);
long long now();

// Registrars, one per domain (the domain of an account's server address, else of its identity).
// An account whose domain has none fails to register with "Service Unavailable". One that asks for
// credentials asks the account's outgoing calls for them too (a proxy's 407): a call it cannot
// answer ends at once ("Proxy Authentication Required", Unauthorized; Forbidden with wrong ones).
struct Registrar {
	enum class Mode {
		Accept,        // registers at once
		RequireDigest, // asks for a password (onAuthenticationRequested, HttpDigest)
		RequireBearer, // asks for an access token from authorizationServer (Bearer)
		Reject,        // fails with reason
		NoAnswer       // stays in progress, fails after RegistrationTimeoutMs
	};
	Mode mode = Mode::Accept;
	std::string realm; // the domain when empty
	std::string password;
	std::string authorizationServer;
	std::string token;
	std::string reason = "Forbidden";
};
constexpr long long RegistrationTimeoutMs = 32000;
void setRegistrar(const std::string &domain, const Registrar &registrar);

// A voicemail server's notice to the account of that identity on core: its listeners get
// onMessageWaitingIndicationChanged in the core's next iterate(). False when no account of the
// core has that identity.
struct MwiSummary {
	int nbNew = 0;
	int nbNewUrgent = 0;
	int nbOld = 0;
	int nbOldUrgent = 0;
};
bool notifyMessageWaiting(const std::shared_ptr<Core> &core, const std::string &identity, bool messageWaiting,
                          const std::vector<MwiSummary> &summaries);

// The account-manager server (AccountManagerServices). Answers are scripted per kind of request
// (the number of AccountManagerServicesRequest::Type): each request of that kind takes the next
// answer, the last one staying for the following ones. Without a scripted success, a devices
// request lists the devices of its address and a deletion removes its device; any other request
// without an answer fails with 503.
struct AccountManagerAnswer {
	int statusCode = 200; // 200 to 299: success
	std::string data;     // the result of a success
	std::string errorMessage;
	std::vector<std::pair<std::string, std::string>> parameterErrors; // the faulty fields of a failure
};
void setAccountManagerAnswers(int requestType, const std::vector<AccountManagerAnswer> &answers);
// A device of the account at identity (its URI).
void addAccountDevice(const std::string &identity, const std::string &uuid, const std::string &name,
                      const std::string &userAgent, long long lastUpdateTimestamp);
// Every request submitted since the last reset, in order: its kind and arguments.
struct AccountManagerRequest {
	int type;
	std::vector<std::string> arguments;
};
std::vector<AccountManagerRequest> accountManagerRequests();

// How a peer calls in.
struct CallOptions {
	std::shared_ptr<ConferenceInfo> meeting; // the call comes from that meeting
	bool video = false;
};

// A simulated remote party at one address: it calls in, answers, declines and hangs up, sends
// messages, reactions and DTMF, and publishes its presence. Whatever it does is reported in the
// core's next iterate(). It reaches the core in the core's own thread, as a network's events do,
// whichever thread acts: from another thread than the one iterating the core, an act is taken at
// the start of the core's next iterate(), and what hands something back (a call, a message, a
// room, an event) waits for that turn. The same holds for every function below that acts on a
// core, a call, a room or a message.
class Peer {
public:
	// What the peer does with a call placed to it.
	enum class Answer { Ring, Accept, Decline, Busy };

	explicit Peer(std::shared_ptr<const Address> address);
	std::shared_ptr<const Address> getAddress() const;
	void setAnswer(Answer answer);
	Answer getAnswer() const;

	// A call from this peer ringing in on core to the address `to`; null when the core is not On
	// or `to` is not an address.
	std::shared_ptr<Call> call(const std::shared_ptr<Core> &core, const std::string &to,
	                           const CallOptions &options = {});
	// The remote side of a call: answers an outgoing call ringing at the peer, declines it, or
	// hangs up (an incoming call still ringing is then missed).
	void answer(const std::shared_ptr<Call> &call);
	void decline(const std::shared_ptr<Call> &call);
	void hangUp(const std::shared_ptr<Call> &call);
	void sendDtmf(const std::shared_ptr<Call> &call, char dtmf);
	// Puts a running call on hold from the peer's side (PausedByRemote) and takes it back.
	void hold(const std::shared_ptr<Call> &call);
	void resume(const std::shared_ptr<Call> &call);
	// What reached the peer: the tones sent to it, in order, and the error its last call was
	// ended with (Call::terminateWithErrorInfo); null when none was.
	std::string getReceivedDtmfs() const;
	std::shared_ptr<const ErrorInfo> getLastErrorInfo() const;
	void recordDtmf(char dtmf);
	void recordErrorInfo(const std::shared_ptr<const ErrorInfo> &errorInfo);

	// A text message to the address `to` (onMessageReceived), in the room between them.
	std::shared_ptr<ChatMessage> sendMessage(const std::shared_ptr<Core> &core, const std::string &to,
	                                         const std::string &text);
	void react(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatMessage> &message, const std::string &body);
	void removeReaction(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatMessage> &message);
	// The peer reads what the address `to` sent it: a read report (Displayed) for each message of
	// the room between them that has none yet.
	void read(const std::shared_ptr<Core> &core, const std::string &to);
	// The peer starts or stops typing to the address `to` (onIsComposingReceived of the room).
	void compose(const std::shared_ptr<Core> &core, const std::string &to, bool composing);
	// Every contact of the core's friend lists at this address takes the model
	// (onNotifyPresenceReceivedForUriOrTel, then onNotifyPresenceReceived, per contact).
	void publishPresence(const std::shared_ptr<Core> &core, const std::shared_ptr<const PresenceModel> &model);

private:
	const std::shared_ptr<const Address> mAddress;
	mutable std::mutex mMutex;
	Answer mAnswer = Answer::Ring;
	std::string mDtmfs;
	std::shared_ptr<const ErrorInfo> mLastErrorInfo;
};

// The peer at that address (one per address until reset()); null when address is not one.
// A call placed to an address without a peer rings until it is ended, unless another core has
// an account registered at that address: the call then rings in that core.
std::shared_ptr<Peer> peer(const std::string &address);

// A batch of messages of one room as the core's message aggregation delivers it
// (onMessagesReceived). outgoing marks one the local user sent from another device; replaces
// makes the message an edit of the message of that identifier, and room puts it in the hosted
// room of that conference address (the basic room between from and to otherwise).
struct ReceivedMessage {
	std::string from;
	std::string to;
	std::string text;
	bool outgoing = false;
	std::string replaces;
	std::string room;
};
std::list<std::shared_ptr<ChatMessage>> receiveMessages(const std::shared_ptr<Core> &core,
                                                        const std::vector<ReceivedMessage> &messages);

// A room's history written at once (the history tests' script): count messages from `from` to
// `to`, "<text> 1" the oldest … "<text> <count>" the newest, each arriving on its own, and after
// every noticeEvery-th one (0: never) a notice of type noticeType about the sender. Reported in
// the next iterate() like any arrival. Answers the room; null when nothing could be received.
std::shared_ptr<ChatRoom> scriptHistory(const std::shared_ptr<Core> &core, const std::string &from,
                                        const std::string &to, const std::string &text, int count, int noticeEvery = 0,
                                        EventLog::Type noticeType = EventLog::Type::ConferenceParticipantDeviceAdded);

// Chat between the cores of the process: a message sent to an address reaches every running core
// with an account at that address (next iterate() of each); an address of a simulated peer (see
// peer()) takes messages without a core behind it; any other address leaves them NotDelivered.

// A history event that reaches room from the network (a notice about participants, admins, the
// subject, security or ephemeral messages, or a call event with its log): the room keeps it and
// reports it in the next iterate(), with the kind's own callback, then onNewEvent. Null for a
// message event (messages come through sendMessage or receiveMessages).
std::shared_ptr<EventLog> addChatRoomEvent(const std::shared_ptr<ChatRoom> &room, EventLog::Type type,
                                           EventLog::Details details = {});

// The chat server behind a conference factory (an account's conference factory URI) creates the
// hosted rooms made through it; every factory accepts until told otherwise. A refusing one leaves
// new rooms CreationFailed.
void setChatServerAccepts(const std::string &factoryUri, bool accepts);

// The file server (in process, at https://127.0.0.1/sim-files/…) that keeps the files of messages:
// a transfer takes `steps` iterate() calls, one progress indication each; a failing server ends
// transfers in FileTransferError.
struct FileServer {
	int steps = 4;
	bool fails = false;
};
void setFileServer(const FileServer &server);
// How many files were uploaded to it since the last reset.
int uploadedFileCount();

// The meeting server behind every ConferenceScheduler: it allocates "sip:meeting-<random
// token>@<domain of the account's identity>" (a conference server from then on) unless told to
// fail, and takes an update or a cancellation of a meeting only from the account that made it
// (one it has no record of, from the account its submitting core keeps as the organiser); the
// invitations a scheduler sends, batch by batch; addresses whose invitation fails. A core keeps
// an invitation only when its sender is the meeting's organiser, the one it has already for a
// meeting it knows.
void setMeetingServerFails(bool fails);
struct InvitationBatch {
	std::string subject;
	bool group = false;
	int backend = 0;
	int securityLevel = 0;
	bool ephemeral = false;
	std::vector<std::string> recipients;
};
std::vector<InvitationBatch> invitationBatches();
void setInvitationFailures(const std::vector<std::string> &addresses);

// A scheduled meeting at uri (Core::findConferenceInformationFromUri finds it).
std::shared_ptr<ConferenceInfo> addMeeting(const std::string &uri, const std::string &subject);

// An entry of the simulated directory at serverUrl (an LDAP server or CardDAV address book).
void addDirectoryContact(const std::string &serverUrl, const std::string &name, const std::string &address);
// How many searches reached the directory at serverUrl.
int directorySearchCount(const std::string &serverUrl);

// The devices of a contact and the trust in each (Friend::getDevices, getSecurityLevel…).
void setFriendDevices(const std::shared_ptr<Friend> &contact, const std::list<std::shared_ptr<FriendDevice>> &devices);
// The plans Factory::getDialPlans gives instead of the library's table, in this order, until reset().
void setDialPlans(const std::list<std::shared_ptr<DialPlan>> &plans);

// The sound devices the cores see (Core::getExtendedAudioDevices).
struct AudioDeviceSpec {
	std::string id;
	std::string name;
	int capabilities; // AudioDevice::Capabilities bits
};
void setAudioDevices(const std::vector<AudioDeviceSpec> &devices);

// What the microphone hears while a recorder runs: the level Recorder::getCaptureVolume reports
// and the tone written into its recording (0 Hz: silence, the default).
struct CaptureSignal {
	float volume = 0;
	int toneHz = 0;
};
void setCaptureSignal(const CaptureSignal &signal);
// Whether players can make native video surfaces (Player::createWindowId); true by default.
void setVideoRendererAvailable(bool available);
// Players and recorders alive in the process (not changed by reset()).
int livePlayers();
int liveRecorders();

// The codecs a new core lists (Core::get…PayloadTypes), in order; by default opus, PCMU and PCMA,
// VP8 and H264, and t140. A plug-in codec appears among the video codecs of a core once it
// reloads its media plug-ins (Core::reloadFwPlugins).
enum class PayloadKind { Audio, Video, Text };
struct PayloadTypeOffer {
	std::string mimeType;
	int clockRate = 8000;
	std::string recvFmtp;
	std::string encoderDescription;
	bool enabled = true; // until the configuration says otherwise
};
void setPayloadTypes(PayloadKind kind, const std::vector<PayloadTypeOffer> &codecs);
void offerPluginPayloadType(const PayloadTypeOffer &codec);

} // namespace kestrova::sim
