#include "kestrova/chat_room.h"

#include "kestrova/participant.h"

namespace kestrova {

Participant::Participant(std::shared_ptr<const Address> address) : mAddress(std::move(address)) {
}

std::shared_ptr<const Address> Participant::getAddress() const {
	return mAddress;
}

std::list<std::shared_ptr<Participant>> ChatRoom::getParticipants() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mParticipants;
}

void ChatRoom::addParticipant(const std::shared_ptr<const Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParticipants.push_back(std::make_shared<Participant>(address));
}

} // namespace kestrova
