// The process-wide contact cache of the core thread: contacts the core's friend lists gave for an
// address (known friends), contacts contact searches delivered (unknown friends), and the
// addresses already searched without result (other addresses), so that a remote search is asked
// once. Keyed by the URI-only text of an address, exactly; the maps are ordered by key. It
// forgets contacts by itself on the driver's contact signals; emptied on a restart of the core,
// released when the core thread ends.
#pragma once

#include "tool/AbstractObject.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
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
	// A manager of its own, not the instance; it lives in the thread that makes it.
	static std::shared_ptr<FriendsManager> create(QObject *parent = nullptr);

	explicit FriendsManager(QObject *parent = nullptr);
	~FriendsManager() override;

	// Values hold a std::shared_ptr<kestrova::Friend>.
	QMap<QString, QVariant> getKnownFriends() const;
	QMap<QString, QVariant> getUnknownFriends() const;
	QStringList getOtherAddresses() const;

	bool isInKnownFriends(const QString &key) const;
	std::shared_ptr<kestrova::Friend> getKnownFriendAtKey(const QString &key) const;
	// An existing key keeps its contact.
	void appendKnownFriend(const std::shared_ptr<const kestrova::Address> &address,
	                       const std::shared_ptr<kestrova::Friend> &contact);

	bool isInUnknownFriends(const QString &key) const;
	std::shared_ptr<kestrova::Friend> getUnknownFriendAtKey(const QString &key) const;
	void appendUnknownFriend(const std::shared_ptr<const kestrova::Address> &address,
	                         const std::shared_ptr<kestrova::Friend> &contact);
	void removeUnknownFriend(const QString &key);

	bool isInOtherAddresses(const QString &key) const;
	void appendOtherAddress(const QString &key);
	void removeOtherAddress(const QString &key);

	void clearMaps();

private:
	// On a removal or an update: the first entry of each map holding the contact, and its address
	// among the other addresses. On a creation, the known friends stay, but for the addresses of a
	// contact of a list the user keeps, whose entries of both maps go.
	void forget(const std::shared_ptr<kestrova::Friend> &contact, bool known);

	QMap<QString, QVariant> mKnownFriends;
	QMap<QString, QVariant> mUnknownFriends;
	QStringList mOtherAddresses;

	static std::mutex gInstanceMutex;
	static std::shared_ptr<FriendsManager> gInstance;
	DECLARE_ABSTRACT_OBJECT
};
