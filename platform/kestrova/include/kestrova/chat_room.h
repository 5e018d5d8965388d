// Chat rooms of the telephony core stand-in. A basic room joins the local address and one peer;
// the core keeps one room object per pair and hands it out again (see Core::getChatRooms). A room
// made with parameters (Core::createChatRoom) keeps a copy of them; a hosted one (a group, or
// an end-to-end room) has an address of the account's conference factory as peer.
#pragma once

#include "kestrova/base.h"

#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;
class ChatMessage;
class ConferenceParams;
class Core;
class Participant;

class ChatRoom : public std::enable_shared_from_this<ChatRoom> {
public:
	enum class State {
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

	ChatRoom() = default;
	ChatRoom(std::weak_ptr<Core> core, std::shared_ptr<const Address> local, std::shared_ptr<const Address> peer);
	ChatRoom(std::weak_ptr<Core> core, std::shared_ptr<const Address> local, std::shared_ptr<const Address> peer,
	         std::shared_ptr<const ConferenceParams> params,
	         const std::list<std::shared_ptr<const Address>> &participants);

	std::shared_ptr<Core> getCore() const;
	// "<local URI>~<peer URI>" for a basic room; empty for a room not made by a core.
	std::string getIdentifier() const;
	std::shared_ptr<const Address> getLocalAddress() const;
	std::shared_ptr<const Address> getPeerAddress() const;
	State getState() const;
	bool getMuted() const;
	void setMuted(bool muted);
	// What the room was made with: a basic one-to-one room's when it came from the network.
	std::shared_ptr<const ConferenceParams> getCurrentParams() const;
	std::string getSubject() const;

	// The remote participants (the local user is not among them), in the order they joined.
	std::list<std::shared_ptr<Participant>> getParticipants() const;
	// Adds a remote participant; null stands for one whose address is unknown.
	void addParticipant(const std::shared_ptr<const Address> &address);

	// Messages sent and received, oldest first.
	std::list<std::shared_ptr<ChatMessage>> getHistory() const;
	int getUnreadMessagesCount() const;
	// Marks every message read and reports onChatRoomRead.
	void markAsRead();

private:
	friend class Core;
	void append(const std::shared_ptr<ChatMessage> &message);

	const std::weak_ptr<Core> mCore;
	const std::shared_ptr<const Address> mLocal;
	const std::shared_ptr<const Address> mPeer;
	const std::shared_ptr<const ConferenceParams> mParams;
	mutable std::mutex mMutex;
	bool mMuted = false;
	std::list<std::shared_ptr<Participant>> mParticipants;
	std::list<std::shared_ptr<ChatMessage>> mHistory;
};

} // namespace kestrova
