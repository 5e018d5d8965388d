#include "kestrova/friend.h"

#include <algorithm>

namespace kestrova {

std::string Friend::getName() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mName;
}

void Friend::setName(const std::string &name) {
	std::lock_guard<std::mutex> guard(mMutex);
	mName = name;
}

std::shared_ptr<Address> Friend::getAddress() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mAddress;
}

void Friend::setAddress(const std::shared_ptr<Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	mAddress = address;
}

std::shared_ptr<const PresenceModel> Friend::getPresenceModel() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mPresence;
}

void Friend::setPresenceModel(const std::shared_ptr<const PresenceModel> &model) {
	std::lock_guard<std::mutex> guard(mMutex);
	mPresence = model;
}

std::string FriendList::getDisplayName() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mDisplayName;
}

void FriendList::setDisplayName(const std::string &name) {
	std::lock_guard<std::mutex> guard(mMutex);
	mDisplayName = name;
}

FriendList::Type FriendList::getType() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mType;
}

void FriendList::setType(Type type) {
	std::lock_guard<std::mutex> guard(mMutex);
	mType = type;
}

bool FriendList::subscriptionsEnabled() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mSubscriptions;
}

void FriendList::enableSubscriptions(bool enabled) {
	std::lock_guard<std::mutex> guard(mMutex);
	mSubscriptions = enabled;
}

std::list<std::shared_ptr<Friend>> FriendList::getFriends() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mFriends;
}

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
