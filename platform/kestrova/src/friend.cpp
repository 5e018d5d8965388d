#include "kestrova/friend.h"
#include "locked.h"

#include <algorithm>

namespace kestrova {

KESTROVA_LOCKED_PROPERTY(Friend, std::string, getName, setName, mName)
KESTROVA_LOCKED_PROPERTY(Friend, std::shared_ptr<Address>, getAddress, setAddress, mAddress)
KESTROVA_LOCKED_PROPERTY(Friend, std::shared_ptr<const PresenceModel>, getPresenceModel, setPresenceModel, mPresence)
KESTROVA_LOCKED_PROPERTY(FriendList, std::string, getDisplayName, setDisplayName, mDisplayName)
KESTROVA_LOCKED_PROPERTY(FriendList, FriendList::Type, getType, setType, mType)
KESTROVA_LOCKED_PROPERTY(FriendList, bool, subscriptionsEnabled, enableSubscriptions, mSubscriptions)
KESTROVA_LOCKED_GETTER(FriendList, std::list<std::shared_ptr<Friend>>, getFriends, mFriends)

int FriendList::addFriend(const std::shared_ptr<Friend> &contact) {
	std::lock_guard<std::mutex> guard(mMutex);
	if (!contact || std::find(mFriends.begin(), mFriends.end(), contact) != mFriends.end()) return -1;
	mFriends.push_back(contact);
	return 0;
}

int FriendList::removeFriend(const std::shared_ptr<Friend> &contact) {
	std::lock_guard<std::mutex> guard(mMutex);
	const auto it = std::find(mFriends.begin(), mFriends.end(), contact);
	if (it == mFriends.end()) return -1;
	mFriends.erase(it);
	return 0;
}

RemoteContactDirectory::RemoteContactDirectory(Type type, std::string serverUrl)
    : mType(type), mServerUrl(std::move(serverUrl)) {
}

RemoteContactDirectory::Type RemoteContactDirectory::getType() const {
	return mType;
}

std::string RemoteContactDirectory::getServerUrl() const {
	return mServerUrl;
}

} // namespace kestrova
