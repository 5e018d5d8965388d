// Callbacks of the telephony core, delivered in Core::iterate() to every listener, in the order
// the events happened. Every callback does nothing by default.
#pragma once

#include "kestrova/base.h"
#include "kestrova/call.h"
#include "kestrova/chat_room.h"
#include "kestrova/conference.h"
#include "kestrova/enums.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>

namespace kestrova {

class Account;
class AudioDevice;
class AuthInfo;
class CallLog;
class CallStats;
class ChatMessage;
class ChatMessageReaction;
class Core;
class Friend;
class FriendList;
class PresenceModel;

class CoreListener : public Listener {
public:
	using CorePtr = std::shared_ptr<Core>;

	virtual void onGlobalStateChanged(const CorePtr &core, GlobalState state, const std::string &message) {
		(void)core, (void)state, (void)message;
	}
	virtual void onConfiguringStatus(const CorePtr &core, ConfiguringState status, const std::string &message) {
		(void)core, (void)status, (void)message;
	}
	virtual void onDefaultAccountChanged(const CorePtr &core, const std::shared_ptr<Account> &account) {
		(void)core, (void)account;
	}
	virtual void onEcCalibrationResult(const CorePtr &core, EcCalibratorStatus status, int delayMs) {
		(void)core, (void)status, (void)delayMs;
	}
	virtual void onLogCollectionUploadStateChanged(const CorePtr &core, LogCollectionUploadState state,
	                                               const std::string &info) {
		(void)core, (void)state, (void)info;
	}
	virtual void onLogCollectionUploadProgressIndication(const CorePtr &core, size_t offset, size_t total) {
		(void)core, (void)offset, (void)total;
	}
	virtual void onVersionUpdateCheckResultReceived(const CorePtr &core, VersionUpdateCheckResult result,
	                                                const std::string &version, const std::string &url) {
		(void)core, (void)result, (void)version, (void)url;
	}
	virtual void onFriendListCreated(const CorePtr &core, const std::shared_ptr<FriendList> &list) {
		(void)core, (void)list;
	}
	virtual void onFriendListRemoved(const CorePtr &core, const std::shared_ptr<FriendList> &list) {
		(void)core, (void)list;
	}
	// A file of the core could not be read whole at this start, so what it holds was not taken;
	// fault says why. file: its path. keptAs: the path it was set aside under, beside it (the
	// store starts anew); empty: the file was left as it is (in use, not readable now, no file, or
	// damaged where it could not be moved), and nothing is written into it until the next start.
	virtual void onStoreReadFailed(const CorePtr &core, StoreKind store, const std::string &file,
	                               const std::string &keptAs, StoreReadFault fault = StoreReadFault::InUse) {
		(void)core, (void)store, (void)file, (void)keptAs, (void)fault;
	}
	// A file of the data folder could not be written (a full disk, a database opened read-only):
	// it keeps what it held, and what changed since is held in memory only. Once a run per file.
	// file: its path.
	virtual void onStoreWriteFailed(const CorePtr &core, StoreKind store, const std::string &file) {
		(void)core, (void)store, (void)file;
	}

	// Accounts and credentials.
	virtual void onAccountAdded(const CorePtr &core, const std::shared_ptr<Account> &account) {
		(void)core, (void)account;
	}
	virtual void onAccountRemoved(const CorePtr &core, const std::shared_ptr<Account> &account) {
		(void)core, (void)account;
	}
	virtual void onAccountRegistrationStateChanged(const CorePtr &core, const std::shared_ptr<Account> &account,
	                                               RegistrationState state, const std::string &message) {
		(void)core, (void)account, (void)state, (void)message;
	}
	// The core needs credentials: answer with Core::addAuthInfo, or give up with
	// Core::abortAuthentication.
	virtual void onAuthenticationRequested(const CorePtr &core, const std::shared_ptr<AuthInfo> &authInfo,
	                                       AuthMethod method) {
		(void)core, (void)authInfo, (void)method;
	}

	// Calls.
	virtual void onCallCreated(const CorePtr &core, const std::shared_ptr<Call> &call) {
		(void)core, (void)call;
	}
	virtual void onCallStateChanged(const CorePtr &core, const std::shared_ptr<Call> &call, Call::State state,
	                                const std::string &message) {
		(void)core, (void)call, (void)state, (void)message;
	}
	virtual void onCallEncryptionChanged(const CorePtr &core, const std::shared_ptr<Call> &call, bool on,
	                                     const std::string &authenticationToken) {
		(void)core, (void)call, (void)on, (void)authenticationToken;
	}
	virtual void onCallLogUpdated(const CorePtr &core, const std::shared_ptr<CallLog> &callLog) {
		(void)core, (void)callLog;
	}
	virtual void onCallStatsUpdated(const CorePtr &core, const std::shared_ptr<Call> &call,
	                                const std::shared_ptr<const CallStats> &stats) {
		(void)core, (void)call, (void)stats;
	}
	virtual void onDtmfReceived(const CorePtr &core, const std::shared_ptr<Call> &call, int dtmf) {
		(void)core, (void)call, (void)dtmf;
	}
	virtual void onTransferStateChanged(const CorePtr &core, const std::shared_ptr<Call> &call, Call::State state) {
		(void)core, (void)call, (void)state;
	}
	// The number of running calls went from 0 to 1, and back to 0.
	virtual void onFirstCallStarted(const CorePtr &core) {
		(void)core;
	}
	virtual void onLastCallEnded(const CorePtr &core) {
		(void)core;
	}

	// Chat.
	virtual void onChatRoomRead(const CorePtr &core, const std::shared_ptr<ChatRoom> &chatRoom) {
		(void)core, (void)chatRoom;
	}
	virtual void onChatRoomStateChanged(const CorePtr &core, const std::shared_ptr<ChatRoom> &chatRoom,
	                                    ChatRoom::State state) {
		(void)core, (void)chatRoom, (void)state;
	}
	virtual void onIsComposingReceived(const CorePtr &core, const std::shared_ptr<ChatRoom> &room) {
		(void)core, (void)room;
	}
	// One message (Peer::sendMessage).
	virtual void onMessageReceived(const CorePtr &core, const std::shared_ptr<ChatRoom> &room,
	                               const std::shared_ptr<ChatMessage> &message) {
		(void)core, (void)room, (void)message;
	}
	// A batch of messages of one room (sim::receiveMessages), oldest first.
	virtual void onMessagesReceived(const CorePtr &core, const std::shared_ptr<ChatRoom> &room,
	                                const std::list<std::shared_ptr<ChatMessage>> &messages) {
		(void)core, (void)room, (void)messages;
	}
	virtual void onNewMessageReaction(const CorePtr &core, const std::shared_ptr<ChatRoom> &chatRoom,
	                                  const std::shared_ptr<ChatMessage> &message,
	                                  const std::shared_ptr<const ChatMessageReaction> &reaction) {
		(void)core, (void)chatRoom, (void)message, (void)reaction;
	}
	virtual void onReactionRemoved(const CorePtr &core, const std::shared_ptr<ChatRoom> &chatRoom,
	                               const std::shared_ptr<ChatMessage> &message,
	                               const std::shared_ptr<const Address> &address) {
		(void)core, (void)chatRoom, (void)message, (void)address;
	}

	// Conferences and meetings (not simulated yet: never reported).
	virtual void onConferenceInfoReceived(const CorePtr &core, const std::shared_ptr<const ConferenceInfo> &info) {
		(void)core, (void)info;
	}
	virtual void onConferenceStateChanged(const CorePtr &core, const std::shared_ptr<Conference> &conference,
	                                      Conference::State state) {
		(void)core, (void)conference, (void)state;
	}

	// Presence of contacts.
	virtual void onNotifyPresenceReceived(const CorePtr &core, const std::shared_ptr<Friend> &contact) {
		(void)core, (void)contact;
	}
	virtual void onNotifyPresenceReceivedForUriOrTel(const CorePtr &core, const std::shared_ptr<Friend> &contact,
	                                                 const std::string &uriOrTel,
	                                                 const std::shared_ptr<const PresenceModel> &presenceModel) {
		(void)core, (void)contact, (void)uriOrTel, (void)presenceModel;
	}

	// Devices.
	virtual void onAudioDevicesListUpdated(const CorePtr &core) {
		(void)core;
	}
	virtual void onAudioDeviceChanged(const CorePtr &core, const std::shared_ptr<AudioDevice> &device) {
		(void)core, (void)device;
	}
	virtual void onQrcodeFound(const CorePtr &core, const std::string &result) {
		(void)core, (void)result;
	}
};

} // namespace kestrova
