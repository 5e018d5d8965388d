// Contacts of the telephony core stand-in.
#pragma once

#include "kestrova/base.h"
#include "kestrova/directory.h"
#include "kestrova/enums.h"

#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;
class AuthInfo;
class Core;
class Friend;
class FriendDevice;
class FriendList;
class PresenceModel;
class Vcard;

namespace sim {
void setFriendDevices(const std::shared_ptr<Friend> &contact, const std::list<std::shared_ptr<FriendDevice>> &devices);
} // namespace sim

// A phone number of a contact with its label ("" when none). Immutable. An address given in place
// of a number is kept without its password.
class FriendPhoneNumber {
public:
	FriendPhoneNumber(std::string phoneNumber, std::string label);
	std::string getPhoneNumber() const;
	std::string getLabel() const;

private:
	const std::string mPhoneNumber;
	const std::string mLabel;
};

// One device of a contact and the trust this client has in it. Immutable.
class FriendDevice {
public:
	FriendDevice(std::string name, std::shared_ptr<const Address> address, SecurityLevel level);
	std::string getDisplayName() const;
	std::shared_ptr<const Address> getAddress() const;
	SecurityLevel getSecurityLevel() const;

private:
	const std::string mName;
	const std::shared_ptr<const Address> mAddress;
	const SecurityLevel mLevel;
};

class FriendListener : public Listener {
public:
	// The contact's presence changed (Friend::getPresenceModel); delivered in Core::iterate().
	virtual void onPresenceReceived(const std::shared_ptr<Friend> &contact) {
		(void)contact;
	}
};

// A contact. Its names, organisation, job title and photo live in its vCard, made on demand
// (createVcard); without one the contact has only its name. Once in a list of a core, changes
// reach the friends database when done() is called, and at the core's stop().
class Friend : public Listenable<FriendListener>, public std::enable_shared_from_this<Friend> {
public:
	// Bit values.
	enum class Capability { None = 0, GroupChat = 1, LimeX3Dh = 2, EphemeralMessages = 4 };

	// The vCard's full name when the contact has a card that names it, else its own name.
	std::string getName() const;
	// Also the vCard's full name when there is a card.
	void setName(const std::string &name);

	// The card, null until createVcard or setVcard.
	std::shared_ptr<Vcard> getVcard() const;
	// Makes a card with that full name and the contact's addresses and numbers; false (nothing
	// made) when the contact already has one.
	bool createVcard(const std::string &name);
	// Adopts the card: the contact takes its SIP addresses and phone numbers.
	void setVcard(const std::shared_ptr<Vcard> &vcard);

	// The default address, null when none. Setting one the contact lacks adds it to its
	// addresses; null leaves the contact without default.
	std::shared_ptr<Address> getAddress() const;
	void setAddress(const std::shared_ptr<Address> &address);
	// In the order they were added.
	std::list<std::shared_ptr<Address>> getAddresses() const;
	// A null address or one weakly equal to an address of the contact is not added.
	void addAddress(const std::shared_ptr<Address> &address);
	// Removes the addresses weakly equal to it; removing the default leaves none.
	void removeAddress(const std::shared_ptr<const Address> &address);

	std::list<std::string> getPhoneNumbers() const;
	std::list<std::shared_ptr<FriendPhoneNumber>> getPhoneNumbersWithLabel() const;
	void addPhoneNumber(const std::string &phoneNumber);
	void addPhoneNumberWithLabel(const std::shared_ptr<FriendPhoneNumber> &phoneNumber);
	// Removes every entry with that number text.
	void removePhoneNumber(const std::string &phoneNumber);

	// vCard fields; a setter makes the card (named after the contact) when it has none.
	std::string getPhoto() const;
	void setPhoto(const std::string &photo);
	std::string getOrganization() const;
	void setOrganization(const std::string &organization);
	std::string getJobTitle() const;
	void setJobTitle(const std::string &jobTitle);

	bool getStarred() const;
	void setStarred(bool starred);

	// Devices (see sim::setFriendDevices). The contact's level is that of its least trusted
	// device; for an address, of its least trusted device at that address; None without any.
	std::list<std::shared_ptr<FriendDevice>> getDevices() const;
	SecurityLevel getSecurityLevel() const;
	SecurityLevel getSecurityLevelForAddress(const std::shared_ptr<const Address> &address) const;

	// The last presence the contact published; null before any.
	std::shared_ptr<const PresenceModel> getPresenceModel() const;
	void setPresenceModel(const std::shared_ptr<const PresenceModel> &model);

	// The list that holds the contact; null when none does.
	std::shared_ptr<FriendList> getFriendList() const;

	// Brackets a series of changes; done() stores the contact when its list is a core's.
	void edit();
	void done();
	// Takes the contact out of its list (and so out of the core).
	void remove();

private:
	friend class FriendList;
	friend void sim::setFriendDevices(const std::shared_ptr<Friend> &,
	                                  const std::list<std::shared_ptr<FriendDevice>> &);
	// Writes the addresses and numbers into the card; mMutex held.
	void syncVcardLocked() const;
	std::shared_ptr<Vcard> ensureVcard();

	mutable std::mutex mMutex;
	std::string mName;
	std::shared_ptr<Vcard> mVcard;
	std::shared_ptr<Address> mAddress;
	std::list<std::shared_ptr<Address>> mAddresses;
	std::list<std::shared_ptr<FriendPhoneNumber>> mPhoneNumbers;
	bool mStarred = false;
	std::list<std::shared_ptr<FriendDevice>> mDevices;
	std::shared_ptr<const PresenceModel> mPresence;
	std::weak_ptr<FriendList> mList;
};

class FriendListListener : public Listener {
public:
	// Synchronisation with the list's server: Started, then Successful or Failure with a reason.
	virtual void onSyncStatusChanged(const std::shared_ptr<FriendList> &list, int status, const std::string &message) {
		(void)list;
		(void)status;
		(void)message;
	}
};

// A named list of contacts. The core keeps the lists it was given (addFriendList) in its friends
// database, unless their storage is off, and hands the same objects back by name.
class FriendList : public Listenable<FriendListListener>, public std::enable_shared_from_this<FriendList> {
public:
	// ApplicationCache marks a list that mirrors a remote directory.
	enum class Type { Default = -1, CardDAV = 0, VCard4 = 1, ApplicationCache = 2 };
	enum class SyncStatus { Started = 0, Successful = 1, Failure = 2 };

	std::string getDisplayName() const;
	void setDisplayName(const std::string &name);
	Type getType() const;
	void setType(Type type);
	// The server address of a CardDAV list; "" for a local one.
	std::string getUri() const;
	void setUri(const std::string &uri);
	// The credentials kept for a CardDAV list, as its form gives them: the core's record of that
	// realm and user name with no SIP domain. They alone answer its server, and only at the origin
	// of its address; "" for none. Kept with the directories' secrets from then on.
	void setAuthInfoKey(const std::string &realm, const std::string &username);
	std::string getAuthInfoRealm() const;
	std::string getAuthInfoUsername() const;
	// That record; null when the core holds none.
	std::shared_ptr<const AuthInfo> findAuthInfo() const;
	// Whether that address has the scheme, host and port of the list's (the scheme's own port
	// when none is given): the only origin its credentials answer.
	bool isAtOrigin(const std::string &uri) const;
	// Where the server sent the last synchronisation of a CardDAV list when that was another
	// origin (shown without user information, query and fragment): not followed, the list keeps
	// its address until the user changes it. "" when the server did not move.
	std::string getMovedUri() const;
	bool subscriptionsEnabled() const;
	void enableSubscriptions(bool enabled);
	// Asks the contacts' presence again (recorded as the operation "FriendList::updateSubscriptions <name>").
	void updateSubscriptions();
	// On by default; a list with storage off is never written to the friends database.
	void enableDatabaseStorage(bool enabled);
	bool databaseStorageEnabled() const;

	// In the order they were added.
	std::list<std::shared_ptr<Friend>> getFriends() const;
	// 0, or -1 for a null contact or one already in the list.
	int addFriend(const std::shared_ptr<Friend> &contact);
	// 0, or -1 when the contact is not in the list.
	int removeFriend(const std::shared_ptr<Friend> &contact);
	// The first contact with an address weakly equal to it; null when none has.
	std::shared_ptr<Friend> findFriendByAddress(const std::shared_ptr<const Address> &address) const;
	// The first contact with that number, blanks, dots, dashes and parentheses aside.
	std::shared_ptr<Friend> findFriendByPhoneNumber(const std::string &phoneNumber) const;

	// A CardDAV list with an http(s) address first writes its contacts that have no card on the
	// server yet, then fetches the new and changed cards and drops those the server no longer
	// lists (worker thread); listeners hear Started in the core's next iterate(), then Successful
	// once the cards are applied, or Failure with the reason. Any other list has nothing to fetch
	// and reports Started, then Successful, in the next iterate(). Nothing for a list no core made.
	void synchronizeFriendsFromServer();

	// Library-internal: the core the list belongs to.
	void setCore(const std::weak_ptr<Core> &core);
	// Library-internal: what the last synchronisation's server said of a move.
	void setMovedUri(const std::string &uri);

private:
	// Stores the lists of the core, when the list has one.
	void persist() const;
	friend class Friend;

	mutable std::mutex mMutex;
	std::string mDisplayName;
	std::string mUri;
	std::string mAuthInfoRealm;
	std::string mAuthInfoUsername;
	std::string mMovedUri;
	Type mType = Type::Default;
	bool mSubscriptions = false;
	bool mDatabaseStorage = true;
	std::list<std::shared_ptr<Friend>> mFriends;
	std::weak_ptr<Core> mCore;
};

} // namespace kestrova
