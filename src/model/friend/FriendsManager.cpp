/*
 * Caches which contact answers for an address, in two maps, plus a list of addresses kept apart
 * from them. Callers look a key up and append what they found; the driver's signals lead to
 * forget(), which drops entries that may be stale so that the next lookup starts afresh. The maps
 * and the list have no lock and belong to the thread the object lives in. The mutex guards only
 * the shared instance pointer.
 */
#include "FriendsManager.h"

#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDebug>
#include <QThread>
#include <kestrova/address.h>
#include <kestrova/friend.h>

DEFINE_ABSTRACT_OBJECT(FriendsManager)

std::mutex FriendsManager::gInstanceMutex;
std::shared_ptr<FriendsManager> FriendsManager::gInstance;

namespace {
using FriendPtr = std::shared_ptr<kestrova::Friend>;

// Null for a missing key as well as for a key stored with a null contact; isInKnownFriends() and
// isInUnknownFriends() tell the two apart.
FriendPtr contactOf(const QVariant &value) {
	return value.value<FriendPtr>();
}

// Removes the first key, in key order, whose value is the contact.
void removeFirst(QMap<QString, QVariant> &map, const FriendPtr &contact) {
	// Compares contact objects, not addresses. erase() invalidates the iterator, so the loop has
	// to end there; a second key with the same contact stays.
	for (auto it = map.begin(); it != map.end(); ++it) {
		if (contactOf(*it) != contact) continue;
		map.erase(it);
		return;
	}
}
} // namespace

FriendsManager::FriendsManager(QObject *parent) : QObject(parent) {
	const auto driver = CoreModel::getInstance();
	if (!driver) return;
	// Qt cannot move an object that has a parent, so only one without a parent goes to the
	// driver's thread. With this object as context, the handlers below run in the thread it lives
	// in.
	if (!parent) moveToThread(driver->thread());
	connect(driver.get(), &CoreModel::friendRemoved, this, [this](const FriendPtr &contact) { forget(contact, true); });
	connect(driver.get(), &CoreModel::friendCreated, this,
	        [this](const FriendPtr &contact) { forget(contact, false); });
	connect(driver.get(), &CoreModel::friendUpdated, this, [this](const FriendPtr &contact) { forget(contact, true); });
}

FriendsManager::~FriendsManager() {
	clearMaps();
}

std::shared_ptr<FriendsManager> FriendsManager::getInstance() {
	// Held while the constructor runs, so nothing reached from there may call getInstance():
	// std::mutex is not recursive. The thread check applies only to the call that creates the
	// instance.
	std::lock_guard<std::mutex> guard(gInstanceMutex);
	if (gInstance) return gInstance;
	Thread::mustBeInKestrovaThread(QString::fromUtf8(gClassName));
	gInstance = std::shared_ptr<FriendsManager>(new FriendsManager(), &ThreadHandoff::deleteLater);
	// Emitted in the thread itself, right before it ends.
	connect(QThread::currentThread(), &QThread::finished, gInstance.get(), [] {
		std::lock_guard<std::mutex> guard(gInstanceMutex);
		gInstance.reset();
	});
	return gInstance;
}

std::shared_ptr<FriendsManager> FriendsManager::create(QObject *parent) {
	return std::shared_ptr<FriendsManager>(new FriendsManager(parent), &ThreadHandoff::deleteLater);
}

QMap<QString, QVariant> FriendsManager::getKnownFriends() const {
	return mKnownFriends;
}

QMap<QString, QVariant> FriendsManager::getUnknownFriends() const {
	return mUnknownFriends;
}

QStringList FriendsManager::getOtherAddresses() const {
	return mOtherAddresses;
}

bool FriendsManager::isInKnownFriends(const QString &key) const {
	return mKnownFriends.contains(key);
}

FriendPtr FriendsManager::getKnownFriendAtKey(const QString &key) const {
	return contactOf(mKnownFriends.value(key));
}

void FriendsManager::appendKnownFriend(const std::shared_ptr<const kestrova::Address> &address,
                                       const FriendPtr &contact) {
	const QString key = ToolModel::uriOnly(address);
	if (mKnownFriends.contains(key)) {
		qDebug() << "friend is already in konwn list, return";
		return;
	}
	mKnownFriends.insert(key, QVariant::fromValue(contact));
}

bool FriendsManager::isInUnknownFriends(const QString &key) const {
	return mUnknownFriends.contains(key);
}

FriendPtr FriendsManager::getUnknownFriendAtKey(const QString &key) const {
	return contactOf(mUnknownFriends.value(key));
}

void FriendsManager::appendUnknownFriend(const std::shared_ptr<const kestrova::Address> &address,
                                         const FriendPtr &contact) {
	const QString key = ToolModel::uriOnly(address);
	if (mUnknownFriends.contains(key)) {
		qDebug() << "friend is already in unkonwn list, return";
		return;
	}
	mUnknownFriends.insert(key, QVariant::fromValue(contact));
}

void FriendsManager::removeUnknownFriend(const QString &key) {
	mUnknownFriends.remove(key);
}

bool FriendsManager::isInOtherAddresses(const QString &key) const {
	return mOtherAddresses.contains(key);
}

// The check for duplicates makes the list act as a set. Keys must have the form
// ToolModel::uriOnly() gives, or forget() will not find them.
void FriendsManager::appendOtherAddress(const QString &key) {
	if (mOtherAddresses.contains(key)) {
		qDebug() << "friend is already in other addresses, return";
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

void FriendsManager::forget(const FriendPtr &contact, bool known) {
	// Skipped for a creation, where only the address loop below can drop known contacts.
	if (known) removeFirst(mKnownFriends, contact);
	removeFirst(mUnknownFriends, contact);
	// A contact the user saves, new or given another address, answers for its addresses from now
	// on, in place of what the directories answered of them or of a contact found before it.
	if (contact && contact->getFriendList() &&
	    contact->getFriendList()->getType() != kestrova::FriendList::Type::ApplicationCache) {
		// Goes by address, whichever contact is stored there: saving a contact with addresses a
		// and b drops a known entry X under a and an unknown entry Y under b.
		for (const auto &address : contact->getAddresses()) {
			const QString key = ToolModel::uriOnly(address);
			mKnownFriends.remove(key);
			mUnknownFriends.remove(key);
		}
	}
	// Only the default address leaves the other addresses, so it can be looked up again.
	if (const auto address = contact ? contact->getAddress() : nullptr) removeOtherAddress(ToolModel::uriOnly(address));
}
