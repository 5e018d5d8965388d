// The telephony core: owns the callback queue that iterate() drains.
#pragma once

#include "kestrova/base.h"
#include "kestrova/conference.h"
#include "kestrova/core_listener.h"
#include "kestrova/enums.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace kestrova {

class Account;
class AccountManagerServices;
class AccountParams;
class Address;
class AudioDevice;
class AuthInfo;
class CallParams;
class ChatMessage;
class ChatRoom;
class Conference;
class ConferenceParams;
class Config;
class Content;
class ConferenceInfo;
class ConferenceScheduler;
class Friend;
class FriendList;
class MagicSearch;
class NatPolicy;
class PayloadType;
class Player;
class PresenceModel;
class PresenceNote;
class Recorder;
class RecorderParams;
class RemoteContactDirectory;
class LdapParams;
class Vcard;
namespace sim {
struct Registrar;
}

// Created by Factory::createCore over a configuration file; used in one thread (start, iterate,
// stop and every call), except post() and the static log-collection calls.
class Core : public Listenable<CoreListener>, public std::enable_shared_from_this<Core> {
public:
	using LogCollectionUploadState = kestrova::LogCollectionUploadState;

	// dataDir holds the core's databases; empty keeps everything in memory.
	explicit Core(std::shared_ptr<Config> config = nullptr, std::string dataDir = {});
	~Core() override;

	std::shared_ptr<Config> getConfig() const;

	// Lifecycle. start() leaves the core On when it returns, after applying the remote
	// provisioning when a provisioning URI is set (Configuring, then a configuring status);
	// every state change is reported in the next iterate(). stop() brings it back Off and
	// writes the configuration file and the friends database.
	int start();
	void stop();
	GlobalState getGlobalState() const;

	// Delivers every queued callback, first in first out. Callbacks queued while
	// delivering are delivered in the same call.
	void iterate();

	// Queues a callback for the next iterate(); any thread may queue.
	void post(std::function<void()> callback);
	// Queues callback(core) for the next iterate(); the queue does not keep its own core alive,
	// so a core dropped before then runs nothing.
	void postWithCore(std::function<void(const std::shared_ptr<Core> &)> callback);
	size_t pendingCallbacks() const;

	// Remote provisioning: a file:, http: or https: URI fetched at every start. 0 when the
	// URI is usable, -1 otherwise (nothing is stored then); the empty text removes it.
	int setProvisioningUri(const std::string &uri);
	std::string getProvisioningUri() const;
	// What a provisioning document may set, entry by entry, named as the configuration reads them
	// back. A document's change to an entry the rules do not let it set is undone as the document
	// is applied, before anything reads the configuration: the entry set back, or removed when
	// it was not there, and a section the document alone made removed once empty. Without rules,
	// a document sets everything.
	using ProvisioningRules = std::function<ProvisioningRule(const std::string &section, const std::string &key)>;
	void setProvisioningRules(ProvisioningRules rules);

	// Asks the version server found under "misc" "version_check_url_root" whether a newer
	// version than currentVersion exists; answered in iterate().
	void checkForUpdate(const std::string &currentVersion);

	// "name/version".
	void setUserAgent(const std::string &name, const std::string &version);
	std::string getUserAgent() const;

	// Video and the preview.
	void usePreviewWindow(bool yes);
	bool previewWindowUsed() const;
	void enableVideoPreview(bool enabled);
	bool videoPreviewEnabled() const;
	void enableVideoCapture(bool enabled);
	bool videoCaptureEnabled() const;
	void enableVideoDisplay(bool enabled);
	bool videoDisplayEnabled() const;
	// Capture or display enabled.
	bool videoEnabled() const;
	// The renderer the camera preview draws into: a new one (see sim::setVideoRendererFactory;
	// the context is not used), and the one in use (null: none).
	void *createNativePreviewWindowId(void *context);
	void setNativePreviewWindowId(void *windowId);
	void *getNativePreviewWindowId() const;

	// Audio processing and tones.
	void enableEchoCancellation(bool enabled);
	bool echoCancellationEnabled() const;
	void enableNoiseSuppression(bool enabled);
	bool noiseSuppressionEnabled() const;
	void enableCallToneIndications(bool enabled);
	bool callToneIndicationsEnabled() const;
	// The calibration reports through onEcCalibrationResult; its delay is kept.
	int startEchoCancellerCalibration();
	int getEchoCancellationCalibration() const;

	void enableIpv6(bool enabled);
	bool ipv6Enabled() const;

	// Sound and video devices in use (core_media.cpp), among the simulated ones (sim.h). The
	// default devices are kept in the "sound" section; the input and output devices in use fall
	// back on them while unset or unplugged. A new input or output device in use is reported by
	// onAudioDeviceChanged.
	std::shared_ptr<AudioDevice> getInputAudioDevice() const;
	void setInputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::shared_ptr<AudioDevice> getDefaultInputAudioDevice() const;
	void setDefaultInputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::shared_ptr<AudioDevice> getOutputAudioDevice() const;
	void setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::shared_ptr<AudioDevice> getDefaultOutputAudioDevice() const;
	void setDefaultOutputAudioDevice(const std::shared_ptr<AudioDevice> &device);
	std::list<std::string> getVideoDevicesList() const;
	void reloadVideoDevices();
	// An identifier the core does not list leaves it without a camera ("").
	int setVideoDevice(const std::string &id);
	std::string getVideoDevice() const;
	// The ring file; without one set, "ring.wav" of the factory's sound resources.
	void setRing(const std::string &path);
	std::string getRing() const;
	// Defaults of new conferences and calls.
	void setDefaultConferenceLayout(Conference::Layout layout);
	Conference::Layout getDefaultConferenceLayout() const;
	int setMediaEncryption(MediaEncryption encryption);
	MediaEncryption getMediaEncryption() const;
	void setMediaEncryptionMandatory(bool mandatory);
	bool isMediaEncryptionMandatory() const;

	void setVideoCodecPriorityPolicy(CodecPriorityPolicy policy);
	CodecPriorityPolicy getVideoCodecPriorityPolicy() const;

	// Where the files of chat messages are kept, and whether they go with their messages.
	void setChatMessageFilesDirectories(const std::list<std::string> &directories);
	std::list<std::string> getChatMessageFilesDirectories() const;
	void enableChatMessageFilesDeletion(bool enabled);
	bool chatMessageFilesDeletionEnabled() const;

	// A local tone of a keypad character, sent into no call; recorded as the operation
	// "Core::playDtmf <character code> <duration>".
	void playDtmf(char dtmf, int durationMs);

	// Detection of headsets' call buttons; nothing is simulated behind it.
	void startHidDevicesDetection();
	void stopHidDevicesDetection();
	bool hidDevicesDetectionRunning() const;

	// -1: never download incoming files by themselves; 0: always; above: up to that size.
	void setMaxSizeForAutoDownloadIncomingFiles(int size);
	int getMaxSizeForAutoDownloadIncomingFiles() const;

	// Security files and folders.
	void setZrtpSecretsFile(const std::string &path);
	std::string getZrtpSecretsFile() const;
	void setUserCertificatesPath(const std::string &path);
	std::string getUserCertificatesPath() const;
	void setRootCa(const std::string &path);
	std::string getRootCa() const;
	// The end-to-end encryption engine (see sim::setLimeAvailable), and whether this core uses
	// it ("lime" "enabled", on by default; never while the engine is unavailable).
	bool limeX3DhAvailable() const;
	void enableLimeX3Dh(bool enabled);
	bool limeX3DhEnabled() const;

	// Log collection, process-wide and usable from any thread: the logging service's messages
	// are appended to "<path>/<prefix>1.log"; a full file becomes "<prefix>2.log".
	static void setLogCollectionPath(const std::string &path);
	static std::string getLogCollectionPath();
	static void setLogCollectionPrefix(const std::string &prefix);
	static std::string getLogCollectionPrefix();
	static void setLogCollectionMaxFileSize(size_t size);
	static size_t getLogCollectionMaxFileSize();
	static void enableLogCollection(LogCollectionState state);
	static LogCollectionState logCollectionEnabled();
	// Deletes the collected files.
	static void resetLogCollection();
	// Upload of the collected files to a log server (see sim::setLogUploadServer): reported as
	// InProgress, progress, then Delivered (info: the link to the logs) or NotDelivered
	// (info: the reason), all in iterate().
	void setLogCollectionUploadServerUrl(const std::string &url);
	std::string getLogCollectionUploadServerUrl() const;
	void uploadLogCollection();

	// Contacts in no list yet.
	std::shared_ptr<Friend> createFriend();
	// A contact made from a card: its names, addresses and numbers.
	std::shared_ptr<Friend> createFriendFromVcard(const std::shared_ptr<Vcard> &vcard);
	// Friend lists, kept in the friends database of the data folder with their contacts (card,
	// addresses, labelled numbers, favourite flag).
	std::shared_ptr<FriendList> createFriendList();
	// Reports onFriendListCreated; a list already in the core is left alone.
	void addFriendList(const std::shared_ptr<FriendList> &list);
	// Reports onFriendListRemoved when the list was in the core.
	void removeFriendList(const std::shared_ptr<FriendList> &list);
	std::list<std::shared_ptr<FriendList>> getFriendsLists() const;
	// The first list bearing that name, null when none does.
	std::shared_ptr<FriendList> getFriendListByName(const std::string &name) const;
	void enableFriendListSubscription(bool enabled);
	bool isFriendListSubscriptionEnabled() const;

	std::shared_ptr<MagicSearch> createMagicSearch();

	// Accounts, kept in the "proxy_<n>" sections of the configuration, in the order of their
	// numbers ("sip" "default_proxy" holds the default's). A section that could not be read whole
	// holds no account and keeps its number: no account is written there, and it is not cleaned.
	// An account with an identity and register enabled starts registering when it is added or the
	// core starts (see Account).
	std::shared_ptr<AccountParams> createAccountParams() const;
	std::shared_ptr<Account> createAccount(const std::shared_ptr<AccountParams> &params);
	// 0, or -1 for a null account or one already added. Reports onAccountAdded.
	int addAccount(const std::shared_ptr<Account> &account);
	// Unregisters the account (Cleared) and reports onAccountRemoved; a removed default leaves
	// no default. The sections of the accounts behind it move up one free place with every key
	// they hold, the program's own keys included.
	void removeAccount(const std::shared_ptr<Account> &account);
	// The section that holds an added account's keys ("proxy_<n>"); "" for another account.
	std::string getAccountConfigSection(const std::shared_ptr<Account> &account) const;
	// The same, and the account's chat rooms and call logs go with it.
	void removeAccountWithData(const std::shared_ptr<Account> &account);
	// A new NAT policy with STUN and ICE off, attached to nothing.
	std::shared_ptr<NatPolicy> createNatPolicy() const;
	// A client of the account-manager service (see sim::setAccountManagerAnswers).
	std::shared_ptr<AccountManagerServices> createAccountManagerServices();
	std::list<std::shared_ptr<Account>> getAccountList() const;
	// Registers every account with register enabled again.
	void refreshRegisters();
	// Reports onDefaultAccountChanged when the default changes.
	void setDefaultAccount(const std::shared_ptr<Account> &account);
	std::shared_ptr<Account> getDefaultAccount() const;

	// Credentials, in memory only (never written to the configuration). Adding one retries the
	// registrations that wait for credentials.
	void addAuthInfo(const std::shared_ptr<const AuthInfo> &authInfo);
	void removeAuthInfo(const std::shared_ptr<const AuthInfo> &authInfo);
	std::list<std::shared_ptr<const AuthInfo>> getAuthInfoList() const;
	// The newest record for that user that matches the realm and domain (AuthInfo::matches).
	std::shared_ptr<const AuthInfo> findAuthInfo(const std::string &realm, const std::string &username,
	                                             const std::string &domain) const;
	void clearAllAuthInfo();
	// Ends the authentication an authentication request asked for: the registrations waiting
	// for that user's credentials fail.
	void abortAuthentication(const std::shared_ptr<const AuthInfo> &authInfo);

	// Addresses: a full sip/sips address, or "user", "user@domain" or a phone number (blanks,
	// dots, dashes and parentheses dropped) completed with the default account's domain. A text
	// with a scheme must name a user and a domain. Null when it does not interpret.
	// applyInternationalPrefix is accepted and has no effect.
	std::shared_ptr<Address> interpretUrl(const std::string &text, bool applyInternationalPrefix) const;

	// Calls. Running calls are those not yet ended (End, Error, Released).
	// Parameters for a call: the core's defaults without one; with one, a copy of all it runs
	// with (microphone, camera, encryption, record file, layout…), on the account it belongs to.
	std::shared_ptr<CallParams> createCallParams(const std::shared_ptr<Call> &call) const;
	// Places an outgoing call (OutgoingInit, OutgoingProgress, then what the remote party does:
	// see sim::Peer); null when the core is not On or the address is null.
	std::shared_ptr<Call> inviteAddressWithParams(const std::shared_ptr<const Address> &address,
	                                              const std::shared_ptr<const CallParams> &params);
	int getCallsNb() const;
	std::list<std::shared_ptr<Call>> getCalls() const;
	// The running call that is answered and not paused; null when none is.
	std::shared_ptr<Call> getCurrentCall() const;
	// The running call whose remote address weakly equals the address; null when none does.
	std::shared_ptr<Call> getCallByRemoteAddress2(const std::shared_ptr<const Address> &remoteAddress) const;
	void terminateAllCalls();
	// Incoming calls missed since the last reset.
	int getMissedCallsCount() const;
	void resetMissedCallsCount();
	// The logs of ended calls, newest first, kept with the missed count in the call history
	// database ("call-history.db" in the data folder).
	std::list<std::shared_ptr<CallLog>> getCallLogs() const;
	// Deletes a log from the history (and the database).
	void removeCallLog(const std::shared_ptr<CallLog> &log);
	// The logs between the remote and the local address (weakly equal), newest first.
	std::list<std::shared_ptr<CallLog>> getCallHistory(const std::shared_ptr<const Address> &remote,
	                                                   const std::shared_ptr<const Address> &local) const;
	// The meeting at that address (this core's stored meetings, then sim::addMeeting); null for a
	// plain address.
	std::shared_ptr<ConferenceInfo> findConferenceInformationFromUri(const std::shared_ptr<const Address> &uri) const;
	// Scheduled meetings (meetings.cpp): those this core's schedulers got confirmed and those its
	// accounts were invited to, one per URI.
	std::shared_ptr<ConferenceScheduler> createConferenceScheduler(const std::shared_ptr<Account> &account);
	std::list<std::shared_ptr<ConferenceInfo>> getConferenceInformationList() const;
	// Removes the meeting (by URI, or that very object) from the store; the server is not told.
	void deleteConferenceInformation(const std::shared_ptr<ConferenceInfo> &info);
	// Library-internal: keeps a copy in place of the stored meeting of the same URI.
	void storeConferenceInformation(const std::shared_ptr<ConferenceInfo> &info);

	// Chat rooms made for messages received so far (see sim::Peer::sendMessage) and those
	// created (core_conferences.cpp). Rooms, their history and messages are kept in the data
	// folder ("chats.json", written at stop()): a new core over the same folder has them back.
	std::list<std::shared_ptr<ChatRoom>> getChatRooms() const;
	// Removes the room and its history; its listeners and the core's get the state Deleted.
	void deleteChatRoom(const std::shared_ptr<ChatRoom> &room);
	// An empty content to describe a file to send (type, subtype, size, name, file path).
	std::shared_ptr<Content> createContent() const;
	// Unread messages of the rooms whose local address is one of the core's accounts.
	int getUnreadChatMessageCountFromActiveLocals() const;

	// Conferences and chat rooms made from parameters (core_conferences.cpp).
	// Defaults (audio only, no chat), or a copy of the conference's own parameters.
	std::shared_ptr<ConferenceParams> createConferenceParams(const std::shared_ptr<Conference> &conference) const;
	// A conference hosted by this core, with its chat room when the parameters enable chat; null
	// for null parameters, without an account (the parameters' or the default) or when the core
	// is not On. Reports onConferenceStateChanged (Created).
	std::shared_ptr<Conference> createConferenceWithParams(const std::shared_ptr<const ConferenceParams> &params);
	// The first room of this core with that local address (when given), that remote address (when
	// given, the room's peer), exactly those participants (weakly equal, any order) and, when
	// parameters are given, the same group flag and chat backend. Null parameters match any kind
	// of room.
	std::shared_ptr<ChatRoom> searchChatRoom(const std::shared_ptr<const ConferenceParams> &params,
	                                         const std::shared_ptr<const Address> &localAddress,
	                                         const std::shared_ptr<const Address> &remoteAddress,
	                                         const std::list<std::shared_ptr<Address>> &participants) const;
	// A new room of the parameters' account (the default one when they name none) with these
	// participants. Null when the core is not On, for null parameters or parameters without chat,
	// without an account, for a null or missing participant, for a basic room that is not
	// one-to-one, and for a hosted room (group or end-to-end backend) of an account without a
	// conference factory. Reports onChatRoomStateChanged (Created).
	std::shared_ptr<ChatRoom> createChatRoom(const std::shared_ptr<const ConferenceParams> &params,
	                                         const std::list<std::shared_ptr<Address>> &participants);

	// Contacts: the first contact of the friend lists with an address weakly equal to it; else,
	// when its user part is a phone number, the first contact with that number.
	std::shared_ptr<Friend> findFriend(const std::shared_ptr<const Address> &address) const;
	// Registers a directory (once); removing one the core does not hold does nothing.
	void addRemoteContactDirectory(const std::shared_ptr<RemoteContactDirectory> &directory);
	void removeRemoteContactDirectory(const std::shared_ptr<RemoteContactDirectory> &directory);
	std::list<std::shared_ptr<RemoteContactDirectory>> getRemoteContactDirectories() const;
	// Fresh LDAP parameters (certificates verified), and an LDAP directory over them that is not
	// registered yet.
	std::shared_ptr<LdapParams> createLdapParams() const;
	std::shared_ptr<RemoteContactDirectory>
	createLdapRemoteContactDirectory(const std::shared_ptr<LdapParams> &params) const;
	// The directories' secrets (LDAP bind passwords, the address books' credentials, the whole
	// addresses of address books) are in none of the core's files: the
	// application keeps them and hands them back, as the document the sink last gave it, before
	// start(). The sink runs in the core's thread each time that document changes; an empty
	// document means there is nothing to keep. A document handed after start() is one the
	// application's keychain now holds (read late, or just kept): the directories take what they
	// lack of it, and what an earlier version's files held for it leaves them.
	void setDirectorySecrets(const std::string &document);
	void setDirectorySecretsSink(std::function<void(const std::string &document)> sink);
	// Whether the document handed in is the one the keychain holds (true at first). While it is not
	// (the keychain's could not be read, or has not answered), what it may keep counts as kept.
	void setDirectorySecretsRead(bool read);
	// Whether an earlier version's files (the configuration, the friends database) still hold
	// directory secrets that no document handed in holds.
	bool holdsFormerDirectorySecrets() const;
	// Whether the core reads that document whole (an empty one holds nothing): one it cannot read
	// (cut short, trailing bytes) is taken as holding nothing, and is not to be kept over.
	static bool readsDirectorySecrets(const std::string &document);
	// The address books an earlier version's document kept credentials for without naming them,
	// where more than one could be theirs: none was given, their passwords are to be typed again.
	// Each is named once, after the document that held them was handed in.
	std::list<std::string> takeBooksWithoutPassword();

	// Presence.
	std::shared_ptr<PresenceModel> createPresenceModel() const;
	// What this client publishes: reachable with no activity until an account publishes (then
	// that account's model, see Account::setPresenceModel).
	std::shared_ptr<const PresenceModel> getPresenceModel() const;
	void setPresenceModel(const std::shared_ptr<const PresenceModel> &model);
	std::shared_ptr<PresenceNote> createPresenceNote(const std::string &content, const std::string &lang) const;

	// Sound devices: the simulated ones (sim::setAudioDevices). reloadSoundDevices() reports
	// onAudioDevicesListUpdated.
	std::list<std::shared_ptr<AudioDevice>> getExtendedAudioDevices() const;
	void reloadSoundDevices();

	// Players and recorders (core_players.cpp). A local player plays to the sound card of that
	// identifier, the default output when empty; null when no such playback device exists. Its
	// end of file is reported in iterate(). The display name and window are taken and unused.
	std::shared_ptr<Player> createLocalPlayer(const std::string &soundCardName, const std::string &videoDisplayName,
	                                          void *windowId);
	std::shared_ptr<RecorderParams> createRecorderParams() const;

	// Codecs (core_codecs.cpp): the same objects at each call; their enabled state is kept in
	// the configuration. Reloading the media plug-ins (path: their folder, empty: the library's
	// own) lists the video codecs that plug-ins offer.
	std::list<std::shared_ptr<PayloadType>> getAudioPayloadTypes() const;
	std::list<std::shared_ptr<PayloadType>> getVideoPayloadTypes() const;
	std::list<std::shared_ptr<PayloadType>> getTextPayloadTypes() const;
	void reloadFwPlugins(const std::string &path);
	// Null for null parameters or without a capture device.
	std::shared_ptr<Recorder> createRecorder(const std::shared_ptr<const RecorderParams> &params);

	// Test side: how many times iterate() ran.
	size_t getIterateCount() const;

	// Library-internal (the objects of the core report through these).
	// What a file of the data folder keeps changed: it is written before the next callback that
	// reports something reaches a listener, or at the end of this turn of iterate() (chat rooms
	// and meetings; the databases are written as they change).
	void storeChanged(StoreKind store);
	// Whether that file of the data folder was read whole at this start (or found absent or
	// empty); false before its read and after one that left it or set it aside. What another
	// store keeps made from it (the directories' secrets of the contacts' address books, a chat
	// event's link to its call) is kept as it stands until a start reads it whole.
	bool storeReadWhole(StoreKind store) const;
	// Whether every account of the configuration was read whole: the file was read, and none of
	// its account sections is kept unread, holds a line the reader could not read or is given twice.
	bool accountsReadWhole() const;
	// Whether the provisioning document of this start gave that account its identity, server or
	// route (it made the account, or changed them): credentials kept for another are not its.
	bool accountAddressedByDocument(const Account &account) const;
	// Whether the core holds every directory and address book its files keep: false while an
	// LDAP section of the configuration or the contacts' database was not read whole (the
	// directories' secrets of those it could not read are then handed out as they were handed in).
	bool holdsEveryDirectory() const;
	void notify(std::function<void(const std::shared_ptr<CoreListener> &, const std::shared_ptr<Core> &)> fn);
	// Reports a change of object to its own listeners (own), then to the core's (shared), both
	// delivered in iterate() in that order.
	template <typename Object, typename Own>
	void notifyObjectAndCore(
	    const std::shared_ptr<Object> &object, Own own,
	    std::function<void(const std::shared_ptr<CoreListener> &, const std::shared_ptr<Core> &)> shared) {
		post([object, own] {
			for (const auto &listener : object->getListeners())
				own(listener);
		});
		notify(std::move(shared));
	}
	void onAccountParamsChanged(const std::shared_ptr<Account> &account,
	                            const std::shared_ptr<const AccountParams> &previous);
	void startRegistration(const std::shared_ptr<Account> &account);
	void onCallEnded(const std::shared_ptr<Call> &call);
	// A call to a simulated conference server: answered, and this device joins its conference.
	void joinConferenceServer(const std::shared_ptr<Call> &call, const std::shared_ptr<const Address> &address);
	void notifyChatRoomRead(const std::shared_ptr<ChatRoom> &room);
	// A contact or list changed: the friends database is written again.
	void friendsChanged();
	// A directory, an address book's own credentials or those its server accepted changed: the
	// directories are written into the configuration, and their secrets handed to the sink when
	// they changed.
	void directoriesChanged();
	// What the simulated network does to this core (sim.h) reaches it in its own thread, the one
	// that iterates it, as a network's events do: at once in that thread (or before its first
	// iterate()), otherwise at the start of its next iterate(), before anything else that turn.
	// With wait, the caller waits until it has run (or was dropped with the core).
	void fromNetwork(std::function<void()> event, bool wait);
	// A call that came in from the network (sim::Peer::call); null when the core is not On.
	std::shared_ptr<Call> receiveCall(const std::shared_ptr<const Address> &from,
	                                  const std::shared_ptr<const Address> &to, std::shared_ptr<ConferenceInfo> meeting,
	                                  bool withVideo);
	// The room between local and peer, made when missing.
	std::shared_ptr<ChatRoom> getOrCreateChatRoom(const std::shared_ptr<const Address> &local,
	                                              const std::shared_ptr<const Address> &peer);
	// The chat side of the core (chat_*.cpp): deliveries from other cores, transfers, countdowns.
	struct Chat;
	Chat &chat() const;
	std::string nextId(const std::string &prefix);

private:
	struct MediaDevices;

	void setGlobalState(GlobalState state, const std::string &message);
	void applyProvisioning();
	// Whether a password is kept for that section as it stood before the document (its entries
	// then): a directory's bind password, or credentials of an account's user; or whether the
	// directory the document makes of it (its entries after) would be given a kept bind password
	// (core_accounts.cpp).
	bool passwordKeptFor(const std::string &section,
	                     const std::map<std::pair<std::string, std::string>, std::string> &before,
	                     const std::map<std::pair<std::string, std::string>, std::string> &after) const;
	// The files of the data folder and how their reads went (store_file.h, stores.h).
	struct Stores;
	Stores &stores() const;
	// Writes the chat rooms and the meetings when they changed since their last write.
	void writeChangedStores();
	void loadFriendLists() const;
	void saveFriendLists() const;
	// Accounts (core_accounts.cpp).
	void loadAccounts() const;
	// Writes each account into its section: the free numbers in turn, those of sections that
	// could not be read or that the provisioning document named skipped (an account of such a
	// section stays in it); a section that moves takes every key it holds. released: the
	// sections of accounts removed, cleaned unless another account takes them.
	void saveAccounts(const std::set<size_t> &released = {});
	// Drops whatever registration was under way; attemptDue: try again in the next iterate().
	void resetRegistrationAttempt(const std::shared_ptr<Account> &account, bool attemptDue);
	void processRegistrations();
	void attemptRegistration(const std::shared_ptr<Account> &account);
	// A request of an account challenged by its server (a registrar's 401, a proxy's 407): answered
	// with the newest credentials of that realm (or of none) the account may use
	// (Account::mayUseAuthInfo), whatever else the core keeps; without any, the listeners are asked
	// for them (onAuthenticationRequested).
	enum class ChallengeOutcome { Passed, Refused, Asked };
	ChallengeOutcome answerChallenge(const std::shared_ptr<Account> &account, const sim::Registrar &registrar);
	// The accounts' sections whose identity, server or route the document of this start gave, once
	// it is applied (entries: the configuration's before it).
	void noteAccountsAddressedByDocument(const std::map<std::pair<std::string, std::string>, std::string> &before);
	void setRegistrationState(const std::shared_ptr<Account> &account, RegistrationState state,
	                          const std::string &message);
	void registerCall(const std::shared_ptr<Call> &call);
	// Calls (core_calls.cpp): a call to an address another core has registered rings there;
	// running calls report their statistics.
	void routeToCore(const std::shared_ptr<Call> &call, const std::shared_ptr<Core> &callee);
	// Whether the outgoing call passes the challenge of its account's server; false once it ended
	// for want of credentials or with refused ones.
	bool passesServer(const std::shared_ptr<Call> &call, const std::shared_ptr<Account> &account);
	void processCalls();
	// The call history database (core_call_logs.cpp).
	void loadCallLogs() const;
	void saveCallLogs() const;
	// Reports the players that reached the end of their file.
	void processPlayers();

	std::shared_ptr<Config> mConfig;
	const std::string mDataDir;
	mutable std::mutex mQueueMutex;
	struct Queued {
		std::function<void()> callback;
		bool report = true; // a callback that may tell a listener of something (see storeChanged)
	};
	std::deque<Queued> mQueue;
	void enqueue(std::function<void()> callback, bool report);
	// What the network brought from other threads since the last turn (fromNetwork), under
	// mQueueMutex; and the thread of the last iterate().
	std::deque<std::function<void()>> mFromNetwork;
	std::atomic<std::thread::id> mOwnThread{};
	std::atomic<size_t> mIterations{0};
	GlobalState mGlobalState = GlobalState::Off;

	std::string mUserAgentName;
	std::string mUserAgentVersion;
	bool mPreviewWindow = false;
	CodecPriorityPolicy mVideoCodecPriorityPolicy = CodecPriorityPolicy::Basic;
	std::list<std::string> mChatMessageFilesDirectories;
	bool mChatMessageFilesDeletion = false;
	bool mHidDevicesDetection = false;
	mutable int mMissedCallsCount = 0;
	bool mVideoPreview = false;
	std::atomic<void *> mNativePreviewWindowId{nullptr};
	std::string mLogUploadUrl;
	ProvisioningRules mProvisioningRules;
	// The sections the provisioning document of this start named (every section, when the document
	// could not be read): they keep their names when the accounts and directories are written
	// back, so that the document finds at the next start what it made at this one.
	std::set<std::string> mProvisionedSections;
	std::set<std::string> mDocumentAccountSections;
	bool mConfigNotReadTold = false;

	// Read from the database on first use.
	mutable std::list<std::shared_ptr<FriendList>> mFriendLists;
	bool mFriendListSubscription = false;

	mutable bool mAccountsLoaded = false;
	mutable std::list<std::shared_ptr<Account>> mAccounts;
	mutable std::shared_ptr<Account> mDefaultAccount;
	// The numbers of "proxy_<n>" sections that could not be read: kept as they stand, never taken.
	mutable std::set<size_t> mUnreadAccountSections;
	std::list<std::shared_ptr<const AuthInfo>> mAuthInfos;
	std::shared_ptr<const PresenceModel> mPresenceModel;

	std::list<std::shared_ptr<Call>> mCalls;
	mutable std::list<std::shared_ptr<CallLog>> mCallLogs;
	std::list<std::shared_ptr<ChatRoom>> mChatRooms;
	std::list<std::shared_ptr<ConferenceInfo>> mMeetings;
	std::list<std::shared_ptr<RemoteContactDirectory>> mDirectories;
	std::string mDirectorySecrets;
	bool mDirectorySecretsRead = true;
	std::function<void(const std::string &)> mDirectorySecretsSink;
	// While start() registers the stored directories, each registration hands nothing out.
	bool mLoadingDirectories = false;
	std::atomic<unsigned> mNextId{1};

	// Chat rooms from and to the data folder (chat_storage.cpp).
	void loadChatRooms();
	void saveChatRooms() const;
	mutable std::shared_ptr<Chat> mChat;
	const std::shared_ptr<Stores> mStores;
	// Meetings from and to the data folder (meetings.cpp).
	void loadMeetings();
	void saveMeetings();

	// Read on first use (core_media.cpp).
	MediaDevices &media() const;
	mutable std::shared_ptr<MediaDevices> mMedia;
	std::list<std::weak_ptr<Player>> mPlayers;
	// Made on first use, per kind (audio, video, text).
	std::list<std::shared_ptr<PayloadType>> &payloadTypes(int kind) const;
	mutable std::map<int, std::list<std::shared_ptr<PayloadType>>> mPayloadTypes;
};

} // namespace kestrova
