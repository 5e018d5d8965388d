// The simulated network of kestrova::sim: the clock, registrars, remote peers, meetings,
// directories and sound devices.
#include "addresses.h"
#include "chat_internal.h"
#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/call.h"
#include "kestrova/chat_message.h"
#include "kestrova/chat_room.h"
#include "kestrova/conference.h"
#include "kestrova/content.h"
#include "kestrova/core.h"
#include "kestrova/event_log.h"
#include "kestrova/friend.h"
#include "kestrova/media.h"
#include "kestrova/message_waiting.h"
#include "kestrova/presence.h"
#include "sim_chat.h"
#include "sim_state.h"

#include <fluxwane/sim.h>
#include <fluxwane/snd_card.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace kestrova::sim {
namespace {
// One contact of a directory. The address stays text until the first search parses it.
struct DirectoryEntry {
	std::string name;
	std::string address;
	std::shared_ptr<Friend> contact; // made on first search, then the same object
};

// The media library's default cards: the hardware both libraries share.
std::vector<std::shared_ptr<AudioDevice>> defaultAudioDevices() {
	std::vector<std::shared_ptr<AudioDevice>> devices;
	for (const auto &card : fluxwane::sim::defaultCards()) {
		// The media library's flags are translated one by one: a card that does both gets both
		// bits, and a card with neither is still listed, with 0.
		int capabilities = 0;
		if (card.capabilities & FW_SND_CARD_CAP_CAPTURE) capabilities |= AudioDevice::CapabilityRecord;
		if (card.capabilities & FW_SND_CARD_CAP_PLAYBACK) capabilities |= AudioDevice::CapabilityPlay;
		devices.push_back(std::make_shared<AudioDevice>(card.id, card.name, capabilities));
	}
	return devices;
}

// Everything a reset brings back to its start.
struct NetworkState {
	bool manualClock = false;
	// Read only while manualClock is on; useManualClock() gives it its first value.
	long long manualNow = 0;
	std::map<std::string, Registrar> registrars;
	std::map<std::string, std::shared_ptr<Peer>> peers; // by URI
	std::map<std::string, std::shared_ptr<ConferenceInfo>> meetings;
	std::map<std::string, std::vector<DirectoryEntry>> directories;
	std::map<std::string, int> directorySearches;
	// Built again for each new state, so after a reset the devices are new objects even for the
	// same cards.
	std::vector<std::shared_ptr<AudioDevice>> audioDevices = defaultAudioDevices();
};

// The mutex stays outside the state, so resetNetwork() can assign a new one while holding it.
struct Network : NetworkState {
	std::mutex mutex;
};

Network &network() {
	static Network instance;
	return instance;
}

long long steadyMs() {
	using namespace std::chrono;
	// The steady clock does not jump when the system time is changed; its values serve only to be
	// compared with each other.
	return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// What a peer does reaches the core in the core's own thread (Core::fromNetwork), whichever
// thread the test acts from: an act is sent and the core takes it in its next turn; what hands
// something back (a call, a message) waits for that turn. Without a core, nothing runs it.
// The events a core keeps for its next turn hold it only weakly.
void act(const std::shared_ptr<Core> &core, std::function<void()> event) {
	// With no core there is no turn to wait for: the event runs at once, in the caller's thread.
	if (core)
		core->fromNetwork(std::move(event), false);
	else
		event();
}
template <typename Result> Result taken(const std::shared_ptr<Core> &core, const std::function<Result()> &event) {
	// Without a core this stays the default of its type, such as null or false. The lambda below
	// refers to this local and to the caller's event, which holds only because the call waits
	// until the event has run.
	Result result{};
	if (core) core->fromNetwork([&result, &event] { result = event(); }, true);
	return result;
}

// Peers and meetings are found the way addresses compare weakly: user, domain and port.
std::string uriKey(const std::shared_ptr<const Address> &address) {
	// Null gives an empty key. Stored keys contain at least "@" and ":", so a lookup with a null
	// address finds nothing.
	if (!address) return {};
	// The display name and URI parameters are left out, so two spellings that differ only there
	// share one peer or meeting.
	return address->getUsername() + "@" + address->getDomain() + ":" + std::to_string(address->getPort());
}
} // namespace

void useManualClock() {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	// Manual time starts from the real clock and then stands still until advance(). A second call
	// keeps the time already reached.
	if (!n.manualClock) n.manualNow = steadyMs();
	n.manualClock = true;
}

void advance(long long ms) {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	// Takes effect only after useManualClock(): before that nowMs() reads the steady clock, and
	// the switch overwrites whatever was added here.
	n.manualNow += ms;
}

long long now() {
	return detail::nowMs();
}

void setRegistrar(const std::string &domain, const Registrar &registrar) {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	n.registrars[domain] = registrar;
}

std::shared_ptr<Peer> peer(const std::string &address) {
	auto parsed = Address::parse(address);
	if (!parsed) return nullptr;
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	// Finds or makes the peer under one lock, so two threads asking for the same address get the
	// same object. Its address is the one it was first asked for with.
	auto &slot = n.peers[uriKey(parsed)];
	if (!slot) slot = std::make_shared<Peer>(parsed);
	return slot;
}

std::shared_ptr<ConferenceInfo> addMeeting(const std::string &uri, const std::string &subject) {
	auto address = Address::parse(uri);
	if (!address) return nullptr;
	// Filled in before it is put in the map, so no other thread can find it half set. A second
	// meeting at the same address replaces the first.
	auto info = std::make_shared<ConferenceInfo>();
	info->setSubject(subject);
	info->setUri(address);
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	n.meetings[uriKey(address)] = info;
	return info;
}

void addDirectoryContact(const std::string &serverUrl, const std::string &name, const std::string &address) {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	// The first contact also creates the directory, which is what hasDirectory() looks for.
	n.directories[serverUrl].push_back({name, address, nullptr});
}

int directorySearchCount(const std::string &serverUrl) {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	// Looked up with find(), as the map's [] would add an entry just for asking.
	const auto it = n.directorySearches.find(serverUrl);
	return it == n.directorySearches.end() ? 0 : it->second;
}

void setAudioDevices(const std::vector<AudioDeviceSpec> &devices) {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	// The old devices leave the list but live on for whoever still holds them; a device given
	// again with the same id is a new object.
	n.audioDevices.clear();
	for (const auto &device : devices)
		n.audioDevices.push_back(std::make_shared<AudioDevice>(device.id, device.name, device.capabilities));
}

namespace detail {
long long nowMs() {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	return n.manualClock ? n.manualNow : steadyMs();
}

bool registrar(const std::string &domain, Registrar &registrar) {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	const auto it = n.registrars.find(domain);
	// An unknown domain leaves the caller's registrar as it was.
	if (it == n.registrars.end()) return false;
	registrar = it->second;
	return true;
}

bool peerAt(const std::shared_ptr<const Address> &address) {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	return address && n.peers.count(uriKey(address)) > 0;
}

Peer::Answer peerAnswer(const std::shared_ptr<const Address> &address) {
	// The pointer is taken out so that getAnswer(), which locks the peer's own mutex, is called
	// after the network's lock is let go. The two locks are thus never held together here.
	std::shared_ptr<Peer> found;
	{
		Network &n = network();
		std::lock_guard<std::mutex> guard(n.mutex);
		const auto it = n.peers.find(uriKey(address));
		if (it != n.peers.end()) found = it->second;
	}
	// An address without a peer rings, so a test need not create the peer first.
	return found ? found->getAnswer() : Peer::Answer::Ring;
}

// Unlike peer(), this never makes one: null means that no test has asked for a peer at that
// address.
std::shared_ptr<Peer> existingPeer(const std::shared_ptr<const Address> &address) {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	const auto it = n.peers.find(uriKey(address));
	return it == n.peers.end() ? nullptr : it->second;
}

std::shared_ptr<ConferenceInfo> meetingAt(const std::shared_ptr<const Address> &uri) {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	const auto it = n.meetings.find(uriKey(uri));
	// Hands out the stored object itself, so what a test changes in it later is seen by every
	// holder.
	return it == n.meetings.end() ? nullptr : it->second;
}

bool hasDirectory(const std::string &serverUrl) {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	return n.directories.count(serverUrl) > 0;
}

std::list<std::shared_ptr<Friend>> searchDirectory(const std::string &serverUrl) {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	// Counted before the contacts are looked at, so a search that finds nobody counts too.
	++n.directorySearches[serverUrl];
	std::list<std::shared_ptr<Friend>> contacts;
	for (auto &entry : n.directories[serverUrl]) {
		// The contact is made at the first search and kept, so later searches give the same object
		// with whatever was changed in it since. A reset drops it and the next search of a
		// directory set up again makes another.
		if (!entry.contact) {
			entry.contact = std::make_shared<Friend>();
			entry.contact->setName(entry.name);
			entry.contact->setAddress(Address::parse(entry.address));
		}
		contacts.push_back(entry.contact);
	}
	return contacts;
}

std::list<std::shared_ptr<AudioDevice>> audioDevices() {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	// A list of its own for the caller, who can go through it while a test replaces the devices.
	return {n.audioDevices.begin(), n.audioDevices.end()};
}

void resetNetwork() {
	Network &n = network();
	std::lock_guard<std::mutex> guard(n.mutex);
	static_cast<NetworkState &>(n) = NetworkState{};
}
} // namespace detail

// Peers -------------------------------------------------------------------------------------

Peer::Peer(std::shared_ptr<const Address> address) : mAddress(std::move(address)) {
}

std::shared_ptr<const Address> Peer::getAddress() const {
	// No lock: the address is set by the constructor and nothing here changes it.
	return mAddress;
}

void Peer::setAnswer(Answer answer) {
	std::lock_guard<std::mutex> guard(mMutex);
	mAnswer = answer;
}

Peer::Answer Peer::getAnswer() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mAnswer;
}

std::shared_ptr<Call> Peer::call(const std::shared_ptr<Core> &core, const std::string &to, const CallOptions &options) {
	const auto toAddress = Address::parse(to);
	if (!core || !toAddress) return nullptr;
	// The peer is the caller and `to` the one called. Capturing by reference works because taken()
	// returns only after the core has handled the event.
	return taken<std::shared_ptr<Call>>(
	    core, [&] { return core->receiveCall(mAddress, toAddress, options.meeting, options.video); });
}

namespace {
// A call of the core to this peer that the peer has not answered yet.
bool awaitingAnswer(const std::shared_ptr<Call> &call) {
	// Both tests are needed: the direction leaves out calls the peer made itself, the state leaves
	// out those already answered or ended.
	return call && call->getDir() == Call::Dir::Outgoing && Call::isOutgoingRinging(call->getState());
}

// What the peer does to a call reaches the call's core.
void actOn(const std::shared_ptr<Call> &call, std::function<void()> event) {
	// The call is tested before its core is asked for, so the acts below accept a null call and do
	// nothing.
	if (call) act(call->getCore(), std::move(event));
}
} // namespace

void Peer::answer(const std::shared_ptr<Call> &call) {
	actOn(call, [call] {
		// Tested when the core takes the event, not when the test sends it: the call may have been
		// ended in between, and a late answer must not revive it.
		if (awaitingAnswer(call)) call->answeredByPeer();
	});
}

void Peer::decline(const std::shared_ptr<Call> &call) {
	actOn(call, [call] {
		if (awaitingAnswer(call)) call->end(Call::Status::Declined, Reason::Declined, "Call declined", true);
	});
}

void Peer::hangUp(const std::shared_ptr<Call> &call) {
	actOn(call, [call] {
		// The state at the core's turn decides how the call ends: still ringing at the core it is
		// missed, ringing at the peer it is declined, otherwise it ends with success, and an ended
		// call is left alone. OutgoingInit has its place in the middle branch so that it does not
		// fall through to the last one and end as a success.
		const auto state = call->getState();
		if (Call::isIncomingRinging(state))
			call->end(Call::Status::Missed, Reason::None, "Call missed");
		else if (state == Call::State::OutgoingInit || Call::isOutgoingRinging(state)) {
			// As decline(): only a call ringing at the peer.
			if (awaitingAnswer(call)) call->end(Call::Status::Declined, Reason::Declined, "Call declined", true);
		} else if (!Call::isEnded(state))
			call->end(Call::Status::Success, Reason::None, "Call ended");
	});
}

void Peer::sendDtmf(const std::shared_ptr<Call> &call, char dtmf) {
	// The digit is captured by value, since the event can run after this function has returned.
	actOn(call, [call, dtmf] { call->notifyDtmf(dtmf); });
}

void Peer::hold(const std::shared_ptr<Call> &call) {
	// Hold and resume send the same event with opposite flags, and neither looks at the state of
	// the call here.
	actOn(call, [call] { call->remotePaused(true); });
}

void Peer::resume(const std::shared_ptr<Call> &call) {
	actOn(call, [call] { call->remotePaused(false); });
}

std::string Peer::getReceivedDtmfs() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mDtmfs;
}

std::shared_ptr<const ErrorInfo> Peer::getLastErrorInfo() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mLastErrorInfo;
}

void Peer::recordDtmf(char dtmf) {
	std::lock_guard<std::mutex> guard(mMutex);
	// Digits are added in the order received: 1 and then 2 read back as "12". Nothing here empties
	// them, so a peer used for two calls holds the digits of both.
	mDtmfs += dtmf;
}

void Peer::recordErrorInfo(const std::shared_ptr<const ErrorInfo> &errorInfo) {
	std::lock_guard<std::mutex> guard(mMutex);
	// Only the latest is kept; a new one, null included, replaces it.
	mLastErrorInfo = errorInfo;
}

std::shared_ptr<ChatMessage> Peer::sendMessage(const std::shared_ptr<Core> &core, const std::string &to,
                                               const std::string &text) {
	const auto toAddress = Address::parse(to);
	if (!core || !toAddress) return nullptr;
	ChatPayload payload;
	payload.messageId = detail::uniqueId("msg-");
	payload.from = mAddress;
	payload.to = toAddress;
	payload.contents.push_back(Content::createText(text));
	return taken<std::shared_ptr<ChatMessage>>(core, [&] {
		// A payload for which the core gives no message ends in null, not in front() of an empty
		// list.
		const auto messages = Core::Chat::receive(core, {payload}, false);
		return messages.empty() ? nullptr : messages.front();
	});
}

void Peer::react(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatMessage> &message,
                 const std::string &body) {
	if (!core || !message) return;
	// The reaction is made now, with the peer's address, and the event holds both it and the
	// message, so they last until the core's turn.
	act(core, [message, reaction = std::make_shared<const ChatMessageReaction>(body, mAddress)] {
		ChatMessageAccess::applyReaction(message, reaction, true);
	});
}

void Peer::removeReaction(const std::shared_ptr<Core> &core, const std::shared_ptr<ChatMessage> &message) {
	react(core, message, "");
}

void Peer::read(const std::shared_ptr<Core> &core, const std::string &to) {
	const auto toAddress = Address::parse(to);
	if (!core || !toAddress) return;
	// The event waits inside the core, so a strong pointer to the core would keep it alive through
	// itself. Address and sender are copied, as this peer may be gone by then.
	act(core, [weak = std::weak_ptr<Core>(core), toAddress, from = mAddress] {
		const auto core = weak.lock();
		const auto room = core ? core->getOrCreateChatRoom(toAddress, from) : nullptr;
		// Without a core or a room the list is empty and the loop does nothing. Events that carry
		// no message are passed over, and only outgoing messages are marked: those are the ones
		// this peer can have read.
		for (const auto &event : room ? room->getHistoryEvents(0) : std::list<std::shared_ptr<EventLog>>{})
			if (const auto message = event->getChatMessage(); message && message->isOutgoing())
				ChatMessageAccess::applyImdn(message, from, ChatMessage::State::Displayed);
	});
}

void Peer::compose(const std::shared_ptr<Core> &core, const std::string &to, bool composing) {
	const auto toAddress = Address::parse(to);
	if (!core || !toAddress) return;
	act(core, [weak = std::weak_ptr<Core>(core), toAddress, from = mAddress, composing] {
		// A core that is gone by its turn is simply not told.
		if (const auto core = weak.lock())
			Core::Chat::compose(core, core->getOrCreateChatRoom(toAddress, from), from, composing);
	});
}

void Peer::publishPresence(const std::shared_ptr<Core> &core, const std::shared_ptr<const PresenceModel> &model) {
	if (!core) return;
	act(core, [weak = std::weak_ptr<Core>(core), from = mAddress, model] {
		const auto core = weak.lock();
		if (!core) return;
		const std::string uri = from->asStringUriOnly();
		// Runs over all the core's lists, since the same peer may be a contact in more than one.
		for (const auto &list : core->getFriendsLists()) {
			for (const auto &contact : list->getFriends()) {
				const auto addresses = contact->getAddresses();
				// One matching address is enough for a contact with several; the comparison is
				// weak, so URI parameters do not stand in the way.
				if (std::none_of(addresses.begin(), addresses.end(),
				                 [&from](const auto &address) { return from->weakEqual(address); }))
					continue;
				// Set before anyone is told, so a listener that asks the contact already sees the
				// new model.
				contact->setPresenceModel(model);
				core->notifyObjectAndCore(
				    contact, [contact](const auto &listener) { listener->onPresenceReceived(contact); },
				    [contact, uri, model](const auto &listener, const auto &current) {
					    // A core listener hears first which URI the presence came for, then that
					    // the contact changed.
					    listener->onNotifyPresenceReceivedForUriOrTel(current, contact, uri, model);
					    listener->onNotifyPresenceReceived(current, contact);
				    });
			}
		}
	});
}

std::list<std::shared_ptr<ChatMessage>> receiveMessages(const std::shared_ptr<Core> &core,
                                                        const std::vector<ReceivedMessage> &received) {
	std::vector<ChatPayload> payloads;
	for (const auto &entry : received) {
		ChatPayload payload;
		payload.messageId = detail::uniqueId("msg-");
		payload.from = Address::parse(entry.from);
		payload.to = Address::parse(entry.to);
		// An entry whose sender or receiver does not parse is left out, so the result can be
		// shorter than received and its positions need not match.
		if (!payload.from || !payload.to) continue;
		payload.outgoing = entry.outgoing;
		payload.replacesId = entry.replaces;
		// An entry that names no room leaves roomPeer null.
		payload.roomPeer = entry.room.empty() ? nullptr : Address::parse(entry.room);
		payload.contents.push_back(Content::createText(entry.text));
		payloads.push_back(std::move(payload));
	}
	// When no entry is left, the core is not bothered and the result is empty.
	if (!core || payloads.empty()) return {};
	// All the payloads go to the core in one turn, in the order given.
	return taken<std::list<std::shared_ptr<ChatMessage>>>(core,
	                                                      [&] { return Core::Chat::receive(core, payloads, true); });
}

std::shared_ptr<ChatRoom> scriptHistory(const std::shared_ptr<Core> &core, const std::string &from,
                                        const std::string &to, const std::string &text, int count, int noticeEvery,
                                        EventLog::Type noticeType) {
	if (!core) return nullptr;
	// The whole history is made in a single event, so other events of the core do not come between
	// its messages.
	return taken<std::shared_ptr<ChatRoom>>(core, [&] {
		std::shared_ptr<ChatRoom> room;
		for (int i = 1; i <= count; ++i) {
			// Numbers start at 1: "hi" with a count of 3 gives "hi 1", "hi 2", "hi 3". This goes
			// through taken() again from within the core's turn, so it relies on fromNetwork()
			// running an event at once there; waiting for a later turn would never end.
			const auto received = receiveMessages(core, {{from, to, text + " " + std::to_string(i)}});
			// The first message that yields nothing ends the script, with the room so far, or null
			// when there is none yet.
			if (received.empty()) return room;
			room = received.front()->getChatRoom();
			// With noticeEvery 2 and a count of 5, notices follow messages 2 and 4. Zero or less
			// means no notices, and testing it first also keeps the remainder from dividing by
			// zero.
			if (noticeEvery > 0 && i % noticeEvery == 0) {
				EventLog::Details details;
				details.participant = Address::parse(from);
				addChatRoomEvent(room, noticeType, details);
			}
		}
		return room;
	});
}

bool notifyMessageWaiting(const std::shared_ptr<Core> &core, const std::string &identity, bool messageWaiting,
                          const std::vector<MwiSummary> &summaries) {
	const auto address = Address::parse(identity);
	if (!core || !address) return false;
	std::list<std::shared_ptr<const MessageWaitingIndicationSummary>> parts;
	for (const auto &summary : summaries)
		parts.push_back(std::make_shared<MessageWaitingIndicationSummary>(summary.nbNew, summary.nbNewUrgent,
		                                                                  summary.nbOld, summary.nbOldUrgent));
	const auto mwi = std::make_shared<const MessageWaitingIndication>(messageWaiting, std::move(parts));
	// The accounts are the core's own: looked for in its thread.
	return taken<bool>(core, [&] {
		const auto account = kestrova::detail::accountWithIdentity(core->getAccountList(), address);
		// False also stands for a core without that account, not just for a missing core or an
		// identity that does not parse.
		if (!account) return false;
		// The listeners are told in a later event, so true means that the account was found, not
		// that they have heard already. Account and indication are captured by value, as this
		// function may have returned by then.
		core->post([account, mwi] {
			for (const auto &listener : account->getListeners())
				listener->onMessageWaitingIndicationChanged(account, mwi);
		});
		return true;
	});
}

} // namespace kestrova::sim
