#include "FriendsManager.h"

#include "model/tool/ToolModel.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDebug>
#include <QThread>
#include <kestrova/address.h>

DEFINE_ABSTRACT_OBJECT(FriendsManager)

std::mutex FriendsManager::gInstanceMutex;
std::shared_ptr<FriendsManager> FriendsManager::gInstance;

FriendsManager::FriendsManager() {
	Thread::mustBeInKestrovaThread(getClassName());
	// Emitted in the thread itself, right before it ends.
	connect(QThread::currentThread(), &QThread::finished, this, [] {
		std::lock_guard<std::mutex> guard(gInstanceMutex);
		gInstance.reset();
	});
}

std::shared_ptr<FriendsManager> FriendsManager::getInstance() {
	std::lock_guard<std::mutex> guard(gInstanceMutex);
	if (!gInstance) gInstance = std::shared_ptr<FriendsManager>(new FriendsManager(), &ThreadHandoff::deleteLater);
	return gInstance;
}

bool FriendsManager::isInKnownFriends(const QString &key) const {
	return mKnownFriends.contains(key);
}

std::shared_ptr<kestrova::Friend> FriendsManager::getKnownFriendAtKey(const QString &key) const {
	return mKnownFriends.value(key);
}

void FriendsManager::appendKnownFriend(const std::shared_ptr<const kestrova::Address> &address,
                                       const std::shared_ptr<kestrova::Friend> &contact) {
	const QString key = ToolModel::uriOnly(address);
	if (mKnownFriends.contains(key)) {
		qDebug().noquote() << log().arg("friend is already in konwn list, return");
		return;
	}
	mKnownFriends.insert(key, contact);
}

bool FriendsManager::isInUnknownFriends(const QString &key) const {
	return mUnknownFriends.contains(key);
}

std::shared_ptr<kestrova::Friend> FriendsManager::getUnknownFriendAtKey(const QString &key) const {
	return mUnknownFriends.value(key);
}

void FriendsManager::appendUnknownFriend(const std::shared_ptr<const kestrova::Address> &address,
                                         const std::shared_ptr<kestrova::Friend> &contact) {
	const QString key = ToolModel::uriOnly(address);
	if (mUnknownFriends.contains(key)) {
		qDebug().noquote() << log().arg("friend is already in unknown list, return");
		return;
	}
	mUnknownFriends.insert(key, contact);
}

bool FriendsManager::isInOtherAddresses(const QString &key) const {
	return mOtherAddresses.contains(key);
}

void FriendsManager::appendOtherAddress(const QString &key) {
	if (mOtherAddresses.contains(key)) {
		qDebug().noquote() << log().arg("friend is already in other addresses, return");
		return;
	}
	mOtherAddresses.append(key);
}

void FriendsManager::removeOtherAddress(const QString &key) {
	mOtherAddresses.removeAll(key);
}

void FriendsManager::clearMaps() {
	mKnownFriends.clear();
	mUnknownFriends.clear();
	mOtherAddresses.clear();
}
