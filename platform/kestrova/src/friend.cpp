#include "kestrova/friend.h"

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

} // namespace kestrova
