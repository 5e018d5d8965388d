// Contacts of the telephony core stand-in.
#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;
class PresenceModel;

class Friend {
public:
	// Bit values.
	enum class Capability { None = 0, GroupChat = 1, LimeX3Dh = 2, EphemeralMessages = 4 };

	std::string getName() const;
	void setName(const std::string &name);
	// The contact's main address, null when it has none.
	std::shared_ptr<Address> getAddress() const;
	void setAddress(const std::shared_ptr<Address> &address);
	// The last presence the contact published; null before any.
	std::shared_ptr<const PresenceModel> getPresenceModel() const;
	void setPresenceModel(const std::shared_ptr<const PresenceModel> &model);

private:
	mutable std::mutex mMutex;
	std::string mName;
	std::shared_ptr<Address> mAddress;
	std::shared_ptr<const PresenceModel> mPresence;
};

// A named list of contacts. The core keeps the lists it was given (addFriendList) in its friends
// database and hands the same objects back by name.
class FriendList {
public:
	// ApplicationCache marks a list that mirrors a remote directory.
	enum class Type { Default = -1, CardDAV = 0, VCard4 = 1, ApplicationCache = 2 };

	std::string getDisplayName() const;
	void setDisplayName(const std::string &name);
	Type getType() const;
	void setType(Type type);
	bool subscriptionsEnabled() const;
	void enableSubscriptions(bool enabled);

	// In the order they were added.
	std::list<std::shared_ptr<Friend>> getFriends() const;
	// 0, or -1 for a null contact or one already in the list.
	int addFriend(const std::shared_ptr<Friend> &contact);
	// 0, or -1 when the contact is not in the list.
	int removeFriend(const std::shared_ptr<Friend> &contact);

private:
	mutable std::mutex mMutex;
	std::string mDisplayName;
	Type mType = Type::Default;
	bool mSubscriptions = false;
	std::list<std::shared_ptr<Friend>> mFriends;
};

// A remote directory of contacts (an LDAP server or a CardDAV address book) that contact searches
// may query (MagicSearch sources LdapServers and RemoteCardDAV). Its entries are those of the
// simulated directory at its server URL (sim::addDirectoryContact).
class RemoteContactDirectory {
public:
	enum class Type { CardDav = 0, Ldap = 1 };

	RemoteContactDirectory(Type type, std::string serverUrl);
	Type getType() const;
	std::string getServerUrl() const;

private:
	const Type mType;
	const std::string mServerUrl;
};

} // namespace kestrova
