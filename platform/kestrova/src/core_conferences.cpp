// Conferences and chat rooms the core makes from parameters, and the search of chat rooms.
#include "addresses.h"
#include "chat_internal.h"
#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/chat_room.h"
#include "kestrova/conference.h"
#include "kestrova/conference_params.h"
#include "kestrova/core.h"
#include "kestrova/participant.h"
#include "sim_chat.h"

#include <algorithm>

namespace kestrova {
namespace {
using detail::bareAddress;
using detail::identityOf;

// Either sign is enough: a group is hosted whatever its chat backend, and so is a chat with the
// Hosted backend that is not a group.
bool hosted(const std::shared_ptr<const ConferenceParams> &params) {
	const auto chat = params->getChatParams();
	return params->isGroupEnabled() || (chat && chat->getBackend() == ChatParams::Backend::Hosted);
}

// Every participant weakly equals one of the addresses and the other way round.
bool sameParticipants(const std::list<std::shared_ptr<Participant>> &participants,
                      const std::list<std::shared_ptr<Address>> &addresses) {
	if (participants.size() != addresses.size()) return false;
	return std::all_of(addresses.begin(), addresses.end(), [&](const auto &address) {
		// A null address, or a participant without one, matches nothing, so a list holding a null
		// address equals no room's participants.
		return address && std::any_of(participants.begin(), participants.end(), [&](const auto &participant) {
			       return participant->getAddress() && participant->getAddress()->weakEqual(address);
		       });
	});
}
} // namespace

// Gives a copy of the conference's current parameters, so that editing them leaves the conference
// alone. Without a conference, or when it has no parameters, the result is a fresh set.
std::shared_ptr<ConferenceParams> Core::createConferenceParams(const std::shared_ptr<Conference> &conference) const {
	const auto own = conference ? conference->getCurrentParams() : nullptr;
	return own ? own->clone() : std::make_shared<ConferenceParams>();
}

// Returns nullptr without parameters, without an identity to host under, or when the core is not
// On. The chat room is made first because the conference takes it at construction; with chat off,
// the conference gets a null room.
std::shared_ptr<Conference> Core::createConferenceWithParams(const std::shared_ptr<const ConferenceParams> &params) {
	if (!params || mGlobalState != GlobalState::On) return nullptr;
	const auto account = params->getAccount() ? params->getAccount() : getDefaultAccount();
	const auto identity = identityOf(account);
	if (!identity) return nullptr;
	std::shared_ptr<ChatRoom> room;
	if (params->chatEnabled()) {
		// The group and backend settings the room needs are forced on a copy; the conference below
		// is still given the caller's own parameters.
		auto chat = params->clone();
		chat->enableGroup(true);
		chat->getChatParams()->setBackend(ChatParams::Backend::Hosted);
		auto peer = bareAddress(identity);
		// The room's address is the creator's with the user part replaced by a new id, so the
		// rooms of several conferences under one identity stay apart.
		peer->setUsername(nextId("conference-chat-"));
		room = std::make_shared<ChatRoom>(weak_from_this(), identity->clone(), peer, chat,
		                                  std::list<std::shared_ptr<const Address>>());
		// The room of a meeting knows it.
		auto meeting = std::make_shared<ConferenceInfo>();
		meeting->setSubject(params->getSubject());
		meeting->setUri(peer);
		ChatRoomAccess::setConferenceInfo(room, meeting);
		mChatRooms.push_back(room);
		Chat::roomChanged(room);
	}
	// The creator administers the conference it hosts.
	auto me = std::make_shared<Participant>(identity->clone(), true);
	if (account->getContactAddress()) me->addDevice(account->getContactAddress());
	auto conference = std::make_shared<Conference>(weak_from_this(), me, params, room);
	notify([conference](const auto &listener, const auto &core) {
		listener->onConferenceStateChanged(core, conference, Conference::State::Created);
	});
	return conference;
}

// Returns the first room in the list that passes every test. A null params, localAddress or
// remoteAddress leaves its test out, but the participants are always compared: an empty list finds
// only a room that has none.
std::shared_ptr<ChatRoom> Core::searchChatRoom(const std::shared_ptr<const ConferenceParams> &params,
                                               const std::shared_ptr<const Address> &localAddress,
                                               const std::shared_ptr<const Address> &remoteAddress,
                                               const std::list<std::shared_ptr<Address>> &participants) const {
	for (const auto &room : mChatRooms) {
		if (localAddress && !room->getLocalAddress()->weakEqual(localAddress)) continue;
		if (remoteAddress && !(room->getPeerAddress() && room->getPeerAddress()->weakEqual(remoteAddress))) continue;
		if (!sameParticipants(room->getParticipants(), participants)) continue;
		if (params) {
			const auto current = room->getCurrentParams();
			const auto wanted = params->getChatParams();
			const auto has = current->getChatParams();
			if (current->isGroupEnabled() != params->isGroupEnabled()) continue;
			// The backends are compared only when both sides have chat parameters; if either lacks
			// them, the room still matches.
			if (wanted && has && wanted->getBackend() != has->getBackend()) continue;
		}
		return room;
	}
	return nullptr;
}

// Gives nullptr, with no room listed, when the core is not On, chat parameters, participants or an
// identity are missing, a hosted room has no usable factory address, or a room that is not hosted
// has more than one participant.
std::shared_ptr<ChatRoom> Core::createChatRoom(const std::shared_ptr<const ConferenceParams> &params,
                                               const std::list<std::shared_ptr<Address>> &participants) {
	if (!params || !params->getChatParams() || mGlobalState != GlobalState::On || participants.empty()) return nullptr;
	// Checked before anything is built, since the loop below dereferences each address.
	if (std::any_of(participants.begin(), participants.end(), [](const auto &address) { return !address; }))
		return nullptr;
	const auto account = params->getAccount() ? params->getAccount() : getDefaultAccount();
	const auto identity = identityOf(account);
	if (!identity) return nullptr;
	const auto local = bareAddress(identity);
	std::list<std::shared_ptr<const Address>> members;
	for (const auto &address : participants) {
		auto member = address->clone();
		// The name is cleared on the clone, so the caller's address keeps its own.
		member->setDisplayName("");
		members.push_back(member);
	}
	std::shared_ptr<Address> peer;
	std::shared_ptr<Address> factory;
	if (hosted(params)) {
		const std::string factoryUri = account->getParams()->getConferenceFactoryUri();
		factory = factoryUri.empty() ? nullptr : Address::parse(factoryUri);
		if (!factory) return nullptr;
		// The peer is a copy of the factory's address with a unique user part. The factory's own
		// address must stay unchanged, as Chat::create needs it below.
		peer = factory->clone();
		peer->setUsername(sim::detail::uniqueId("chatroom-"));
	} else {
		// A room that is not hosted is one to one, and its peer is that single member: one
		// participant gives a room, two give nullptr.
		if (members.size() != 1) return nullptr;
		peer = bareAddress(members.front());
	}
	auto room = std::make_shared<ChatRoom>(weak_from_this(), local, peer, params, members);
	mChatRooms.push_back(room);
	Chat::roomChanged(room);
	// A hosted room returns from here without the Created notification below, which is sent only
	// for a room that needs no server.
	if (factory) {
		// The factory's chat server creates it.
		Chat::create(shared_from_this(), room, factory);
		return room;
	}
	notify([room](const auto &listener, const auto &core) {
		listener->onChatRoomStateChanged(core, room, ChatRoom::State::Created);
	});
	return room;
}

} // namespace kestrova
