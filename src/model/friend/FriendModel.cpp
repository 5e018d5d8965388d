#include "FriendModel.h"

#include "tool/Utils.h"

#include <kestrova/address.h>
#include <kestrova/friend.h>

DEFINE_ABSTRACT_OBJECT(FriendModel)

FriendModel::FriendModel(const std::shared_ptr<kestrova::Friend> &contact, const QString &name, QObject *parent)
    : QObject(parent), mFriend(contact) {
	if (mFriend && !name.isEmpty()) mFriend->setName(Utils::appStringToCoreString(name));
}

QString FriendModel::getFullName() const {
	return mFriend ? Utils::coreStringToAppString(mFriend->getName()) : QString();
}

void FriendModel::setFullName(const QString &name) {
	if (!mFriend || getFullName() == name) return;
	mFriend->setName(Utils::appStringToCoreString(name));
	emit fullNameChanged(name);
}

std::list<std::shared_ptr<kestrova::Address>> FriendModel::getAddresses() const {
	const auto address = mFriend ? mFriend->getAddress() : nullptr;
	return address ? std::list<std::shared_ptr<kestrova::Address>>{address}
	               : std::list<std::shared_ptr<kestrova::Address>>{};
}

std::shared_ptr<kestrova::Friend> FriendModel::getFriend() const {
	return mFriend;
}
