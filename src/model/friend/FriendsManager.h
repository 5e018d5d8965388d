// The process-wide contact cache of the core thread: contacts already resolved for an address
// (the known map), contacts found by contact searches (the unknown map), and the addresses that
// were searched without result. Keyed by the URI-only text of an address. Emptied on a restart
// of the core; released when the core thread ends.
#pragma once

#include "tool/AbstractObject.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

namespace kestrova {
class Address;
class Friend;
} // namespace kestrova

class FriendsManager : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// Made on the first call, in the core thread.
	static std::shared_ptr<FriendsManager> getInstance();

	bool isInKnownFriends(const QString &key) const;
	std::shared_ptr<kestrova::Friend> getKnownFriendAtKey(const QString &key) const;
	// An existing key keeps its contact.
	void appendKnownFriend(const std::shared_ptr<const kestrova::Address> &address,
	                       const std::shared_ptr<kestrova::Friend> &contact);

	bool isInUnknownFriends(const QString &key) const;
	std::shared_ptr<kestrova::Friend> getUnknownFriendAtKey(const QString &key) const;
	void appendUnknownFriend(const std::shared_ptr<const kestrova::Address> &address,
	                         const std::shared_ptr<kestrova::Friend> &contact);

	bool isInOtherAddresses(const QString &key) const;
	void appendOtherAddress(const QString &key);
	void removeOtherAddress(const QString &key);

	void clearMaps();

private:
	FriendsManager();

	QHash<QString, std::shared_ptr<kestrova::Friend>> mKnownFriends;
	QHash<QString, std::shared_ptr<kestrova::Friend>> mUnknownFriends;
	QStringList mOtherAddresses;

	static std::mutex gInstanceMutex;
	static std::shared_ptr<FriendsManager> gInstance;
	DECLARE_ABSTRACT_OBJECT
};
