/*
 * Keeps contacts and the lists that hold them, and carries their changes to storage and to an
 * address book's server. A contact's addresses and numbers live both in its own fields and in its
 * vCard: edits go from the fields to the card through syncVcardLocked, while setVcard fills the
 * fields from the card. Editing a contact saves nothing until done() is called; adding to or
 * removing from a list saves at once. Contacts and lists have separate mutexes, and one is
 * released before the other is taken or before a method that locks again is called.
 */
#include "kestrova/friend.h"
#include "carddav_sync.h"
#include "directory_store.h"
#include "kestrova/address.h"
#include "kestrova/auth_info.h"
#include "kestrova/core.h"
#include "kestrova/vcard.h"
#include "locked.h"
#include "sim_state.h"
#include "without_password.h"

#include <algorithm>
#include <cctype>

namespace kestrova {
namespace {
// Trust order of the levels, least trusted first.
int trust(SecurityLevel level) {
	// None ranks above Unsafe: a device known to be unsafe lowers the result further than one with
	// no level.
	switch (level) {
	case SecurityLevel::Unsafe:
		return 0;
	case SecurityLevel::None:
		return 1;
	case SecurityLevel::PointToPointEncrypted:
		return 2;
	case SecurityLevel::EndToEndEncrypted:
		return 3;
	case SecurityLevel::EndToEndEncryptedAndVerified:
		return 4;
	}
	// Reached only by a value outside the enumerators, which then ranks like None.
	return 1;
}

// Returns the lowest level among the devices, or among those at the given address when there is
// one; None when no device qualifies. Levels EndToEndEncrypted (3) and PointToPointEncrypted (2)
// give PointToPointEncrypted.
SecurityLevel leastTrusted(const std::list<std::shared_ptr<FriendDevice>> &devices,
                           const std::shared_ptr<const Address> &address) {
	bool found = false;
	SecurityLevel level = SecurityLevel::None;
	for (const auto &device : devices) {
		if (address && !address->weakEqual(device->getAddress())) continue;
		// The first match is taken whatever its level. Without the found flag, the initial None
		// (1) would win over a lone EndToEndEncrypted (3).
		if (!found || trust(device->getSecurityLevel()) < trust(level)) level = device->getSecurityLevel();
		found = true;
	}
	return level;
}

// The digits of a phone number, with its leading "+".
std::string dialable(const std::string &number) {
	// A "+" counts only while nothing has been collected: "(+33) 6-12" becomes "+33612", and
	// "06+12" becomes "0612". Text without digits or "+" gives an empty string.
	std::string result;
	for (char c : number)
		if (std::isdigit(static_cast<unsigned char>(c)) || (c == '+' && result.empty())) result += c;
	return result;
}
} // namespace

// Every number a contact keeps, typed, read from a card or from the friends database, is made
// here: an address typed in its place loses its password once, for every road.
FriendPhoneNumber::FriendPhoneNumber(std::string phoneNumber, std::string label)
    : mPhoneNumber(detail::numberWithoutPassword(phoneNumber)), mLabel(std::move(label)) {
}

std::string FriendPhoneNumber::getPhoneNumber() const {
	return mPhoneNumber;
}

std::string FriendPhoneNumber::getLabel() const {
	return mLabel;
}

FriendDevice::FriendDevice(std::string name, std::shared_ptr<const Address> address, SecurityLevel level)
    : mName(std::move(name)), mAddress(std::move(address)), mLevel(level) {
}

std::string FriendDevice::getDisplayName() const {
	return mName;
}

std::shared_ptr<const Address> FriendDevice::getAddress() const {
	return mAddress;
}

SecurityLevel FriendDevice::getSecurityLevel() const {
	return mLevel;
}

// Friend ------------------------------------------------------------------------------------

KESTROVA_LOCKED_GETTER(Friend, std::shared_ptr<Vcard>, getVcard, mVcard)
KESTROVA_LOCKED_GETTER(Friend, std::shared_ptr<Address>, getAddress, mAddress)
KESTROVA_LOCKED_GETTER(Friend, std::list<std::shared_ptr<Address>>, getAddresses, mAddresses)
KESTROVA_LOCKED_GETTER(Friend, std::list<std::shared_ptr<FriendPhoneNumber>>, getPhoneNumbersWithLabel, mPhoneNumbers)
KESTROVA_LOCKED_PROPERTY(Friend, bool, getStarred, setStarred, mStarred)
KESTROVA_LOCKED_GETTER(Friend, std::list<std::shared_ptr<FriendDevice>>, getDevices, mDevices)
KESTROVA_LOCKED_PROPERTY(Friend, std::shared_ptr<const PresenceModel>, getPresenceModel, setPresenceModel, mPresence)

std::string Friend::getName() const {
	// The card's full name wins; mName shows only when there is no card or its name is empty.
	std::lock_guard<std::mutex> guard(mMutex);
	const std::string fullName = mVcard ? mVcard->getFullName() : std::string();
	return fullName.empty() ? mName : fullName;
}

void Friend::setName(const std::string &name) {
	std::lock_guard<std::mutex> guard(mMutex);
	// Kept beside the card's name too, so the contact still has this name if the card is taken
	// away.
	mName = name;
	if (mVcard) mVcard->setFullName(name);
}

bool Friend::createVcard(const std::string &name) {
	std::lock_guard<std::mutex> guard(mMutex);
	// An existing card is left untouched, its name included.
	if (mVcard) return false;
	mVcard = std::make_shared<Vcard>();
	mVcard->setFullName(name);
	// Addresses and numbers added before the card existed are copied into it here.
	syncVcardLocked();
	return true;
}

void Friend::setVcard(const std::shared_ptr<Vcard> &vcard) {
	std::lock_guard<std::mutex> guard(mMutex);
	mVcard = vcard;
	// Taking the card away leaves the addresses and numbers already held in place.
	if (!vcard) return;
	// The card's content replaces the lists rather than joining them. The default address is
	// cleared as well, so getAddress() returns null until setAddress() is called; texts that do
	// not parse are skipped.
	mAddresses.clear();
	mAddress.reset();
	for (const auto &text : vcard->getSipAddresses())
		if (auto address = Address::parse(text)) mAddresses.push_back(address);
	mPhoneNumbers = vcard->getPhoneNumbersWithLabel();
}

std::shared_ptr<Vcard> Friend::ensureVcard() {
	// getName() takes and releases the mutex before createVcard() takes it again. When a card
	// exists, createVcard() returns false and changes nothing.
	createVcard(getName());
	return getVcard();
}

// The caller must already hold mMutex, which is not recursive, so nothing here may call the
// locking getters. It rewrites both of the card's lists whole, so removals reach it as well as
// additions.
void Friend::syncVcardLocked() const {
	if (!mVcard) return;
	std::list<std::string> addresses;
	for (const auto &address : mAddresses)
		addresses.push_back(address->asStringUriOnly());
	mVcard->setSipAddresses(addresses);
	mVcard->setPhoneNumbersWithLabel(mPhoneNumbers);
}

void Friend::setAddress(const std::shared_ptr<Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	if (!address) {
		// Null only clears the default; the address stays in the contact's list.
		mAddress.reset();
		return;
	}
	// Looks for an address already held that is weakly equal, so choosing a default does not add a
	// second copy of it.
	const auto known = std::find_if(mAddresses.begin(), mAddresses.end(),
	                                [&](const auto &candidate) { return candidate->weakEqual(address); });
	if (known == mAddresses.end()) {
		mAddresses.push_back(address);
		syncVcardLocked();
	}
	// If the address was known, the object already in the list becomes the default, not the one
	// passed in. The comparison still holds after push_back because adding to a std::list does not
	// invalidate its iterators, end() included.
	mAddress = known == mAddresses.end() ? address : *known;
}

void Friend::addAddress(const std::shared_ptr<Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	// Null and weakly equal addresses are ignored. The default address is not changed, even when
	// this is the first one.
	if (!address || std::any_of(mAddresses.begin(), mAddresses.end(),
	                            [&](const auto &candidate) { return candidate->weakEqual(address); }))
		return;
	mAddresses.push_back(address);
	syncVcardLocked();
}

void Friend::removeAddress(const std::shared_ptr<const Address> &address) {
	std::lock_guard<std::mutex> guard(mMutex);
	if (!address) return;
	mAddresses.remove_if([&](const auto &candidate) { return candidate->weakEqual(address); });
	// No other address is promoted when the default is removed.
	if (mAddress && mAddress->weakEqual(address)) mAddress.reset();
	syncVcardLocked();
}

std::list<std::string> Friend::getPhoneNumbers() const {
	std::list<std::string> numbers;
	for (const auto &number : getPhoneNumbersWithLabel())
		numbers.push_back(number->getPhoneNumber());
	return numbers;
}

void Friend::addPhoneNumber(const std::string &phoneNumber) {
	addPhoneNumberWithLabel(std::make_shared<FriendPhoneNumber>(phoneNumber, ""));
}

void Friend::addPhoneNumberWithLabel(const std::shared_ptr<FriendPhoneNumber> &phoneNumber) {
	// Empty numbers are refused, but duplicates are not: the same number may be held under two
	// labels.
	if (!phoneNumber || phoneNumber->getPhoneNumber().empty()) return;
	std::lock_guard<std::mutex> guard(mMutex);
	mPhoneNumbers.push_back(phoneNumber);
	syncVcardLocked();
}

void Friend::removePhoneNumber(const std::string &phoneNumber) {
	std::lock_guard<std::mutex> guard(mMutex);
	// Compares the exact text and removes every match whatever its label; "+33612" does not remove
	// "+33 612".
	mPhoneNumbers.remove_if([&](const auto &entry) { return entry->getPhoneNumber() == phoneNumber; });
	syncVcardLocked();
}

std::string Friend::getPhoto() const {
	const auto vcard = getVcard();
	return vcard ? vcard->getPhoto() : std::string();
}

void Friend::setPhoto(const std::string &photo) {
	// Creates a card when there is none, named as the contact is, since the photo is held only
	// there. The organization and job title setters work the same way.
	ensureVcard()->setPhoto(photo);
}

std::string Friend::getOrganization() const {
	const auto vcard = getVcard();
	return vcard ? vcard->getOrganization() : std::string();
}

void Friend::setOrganization(const std::string &organization) {
	ensureVcard()->setOrganization(organization);
}

std::string Friend::getJobTitle() const {
	const auto vcard = getVcard();
	return vcard ? vcard->getJobTitle() : std::string();
}

void Friend::setJobTitle(const std::string &jobTitle) {
	ensureVcard()->setJobTitle(jobTitle);
}

SecurityLevel Friend::getSecurityLevel() const {
	return leastTrusted(getDevices(), nullptr);
}

SecurityLevel Friend::getSecurityLevelForAddress(const std::shared_ptr<const Address> &address) const {
	// Without an address the answer is None, as passing null on would consider all devices.
	return address ? leastTrusted(getDevices(), address) : SecurityLevel::None;
}

std::shared_ptr<FriendList> Friend::getFriendList() const {
	std::lock_guard<std::mutex> guard(mMutex);
	// The contact holds its list weakly, so the two do not keep each other alive; null once the
	// list is gone.
	return mList.lock();
}

// Does nothing: changes apply as they are made, and done() is what saves them.
void Friend::edit() {
}

void Friend::done() {
	const auto list = getFriendList();
	// While the address-book sync reports that it is applying, the change is neither saved nor
	// uploaded from here.
	if (!list || detail::CarddavSync::applying()) return;
	list->persist();
	// A contact of an address book on a server goes there too.
	std::weak_ptr<Core> core;
	{
		// Copied out under the list's mutex, which is released before the server lookup and
		// upload.
		std::lock_guard<std::mutex> guard(list->mMutex);
		core = list->mCore;
	}
	if (const auto server = detail::CarddavSync::of(list, core)) server->upload(list, shared_from_this());
}

void Friend::remove() {
	if (const auto list = getFriendList()) list->removeFriend(shared_from_this());
}

// FriendList --------------------------------------------------------------------------------

KESTROVA_LOCKED_PROPERTY(FriendList, std::string, getDisplayName, setDisplayName, mDisplayName)
KESTROVA_LOCKED_PROPERTY(FriendList, FriendList::Type, getType, setType, mType)
KESTROVA_LOCKED_PROPERTY(FriendList, std::string, getUri, setUri, mUri)
KESTROVA_LOCKED_PROPERTY(FriendList, bool, subscriptionsEnabled, enableSubscriptions, mSubscriptions)
KESTROVA_LOCKED_PROPERTY(FriendList, bool, databaseStorageEnabled, enableDatabaseStorage, mDatabaseStorage)
KESTROVA_LOCKED_GETTER(FriendList, std::list<std::shared_ptr<Friend>>, getFriends, mFriends)
KESTROVA_LOCKED_SETTER(FriendList, std::weak_ptr<Core>, setCore, mCore)
KESTROVA_LOCKED_GETTER(FriendList, std::string, getAuthInfoRealm, mAuthInfoRealm)
KESTROVA_LOCKED_GETTER(FriendList, std::string, getAuthInfoUsername, mAuthInfoUsername)
KESTROVA_LOCKED_PROPERTY(FriendList, std::string, getMovedUri, setMovedUri, mMovedUri)

void FriendList::setAuthInfoKey(const std::string &realm, const std::string &username) {
	// Sets which stored record answers for this list. The core is taken under the lock but used
	// after it, because findAuthInfo() locks the same mutex.
	std::shared_ptr<Core> core;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mAuthInfoRealm = realm;
		mAuthInfoUsername = username;
		core = mCore.lock();
	}
	// Before directory_store::load() has run for the core, the key is only set: nothing is
	// remembered or reported as changed.
	if (!core || !directory_store::loaded(*core)) return;
	// Given to the book as its own (its form saved them): kept from now on, whether or not its
	// server takes them.
	if (findAuthInfo()) directory_store::rememberCredentials(*core, realm, username);
	core->directoriesChanged();
}

std::shared_ptr<const AuthInfo> FriendList::findAuthInfo() const {
	std::string realm, username;
	std::shared_ptr<Core> core;
	{
		// Realm, user name and core are read under one lock so that they belong together.
		std::lock_guard<std::mutex> guard(mMutex);
		realm = mAuthInfoRealm;
		username = mAuthInfoUsername;
		core = mCore.lock();
	}
	if (!core || realm.empty() || username.empty()) return nullptr;
	// Exactly that record: one of no realm, or of a SIP domain, is another party's.
	const auto records = core->getAuthInfoList();
	// Searched from the end, so among several matching records the last in the core's list is
	// returned.
	for (auto it = records.rbegin(); it != records.rend(); ++it)
		if ((*it)->getRealm() == realm && (*it)->getUsername() == username && (*it)->getDomain().empty()) return *it;
	return nullptr;
}

bool FriendList::isAtOrigin(const std::string &uri) const {
	return carddav::sameOrigin(getUri(), uri);
}

void FriendList::updateSubscriptions() {
	sim::detail::recordOperation("FriendList::updateSubscriptions " + getDisplayName());
}

int FriendList::addFriend(const std::shared_ptr<Friend> &contact) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// Null contacts and those already in the list give -1, with nothing saved.
		if (!contact || std::find(mFriends.begin(), mFriends.end(), contact) != mFriends.end()) return -1;
		mFriends.push_back(contact);
	}
	{
		// Taken only after the list's mutex is released, so the two are not held together. The
		// contact now points to this list, whichever it pointed to before.
		std::lock_guard<std::mutex> guard(contact->mMutex);
		contact->mList = weak_from_this();
	}
	// Past this point the change is saved and uploaded; during a sync the contact only joins the
	// list.
	if (detail::CarddavSync::applying()) return 0;
	persist();
	std::weak_ptr<Core> core;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		core = mCore;
	}
	if (const auto server = detail::CarddavSync::of(shared_from_this(), core))
		server->upload(shared_from_this(), contact);
	return 0;
}

int FriendList::removeFriend(const std::shared_ptr<Friend> &contact) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		const auto it = std::find(mFriends.begin(), mFriends.end(), contact);
		if (it == mFriends.end()) return -1;
		mFriends.erase(it);
	}
	{
		std::lock_guard<std::mutex> guard(contact->mMutex);
		// The link is cleared only if it still points here: a contact since added to another list
		// keeps that one.
		if (contact->mList.lock().get() == this) contact->mList.reset();
	}
	if (detail::CarddavSync::applying()) return 0;
	persist();
	std::weak_ptr<Core> core;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		core = mCore;
	}
	// Reached after the contact left the list and the list was saved; only a list with a server
	// has anything to erase there.
	if (const auto server = detail::CarddavSync::of(shared_from_this(), core))
		server->erase(shared_from_this(), contact);
	return 0;
}

std::shared_ptr<Friend> FriendList::findFriendByAddress(const std::shared_ptr<const Address> &address) const {
	if (!address) return nullptr;
	// Contacts are tried in list order, and the first with a weakly equal address wins.
	for (const auto &contact : getFriends())
		for (const auto &candidate : contact->getAddresses())
			if (address->weakEqual(candidate)) return contact;
	return nullptr;
}

std::shared_ptr<Friend> FriendList::findFriendByPhoneNumber(const std::string &phoneNumber) const {
	const std::string wanted = dialable(phoneNumber);
	// A text that reduces to nothing must stop here, or it would match a contact whose number also
	// reduces to nothing, such as a SIP address without digits.
	if (wanted.empty()) return nullptr;
	for (const auto &contact : getFriends())
		for (const auto &number : contact->getPhoneNumbers())
			if (dialable(number) == wanted) return contact;
	return nullptr;
}

void FriendList::synchronizeFriendsFromServer() {
	std::shared_ptr<Core> core;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		core = mCore.lock();
	}
	if (!core) return;
	const auto self = shared_from_this();
	if (const auto server = detail::CarddavSync::of(self, core)) {
		server->synchronize(self);
		return;
	}
	// Nothing to fetch without a server.
	core->post([self] {
		for (const auto &status : {SyncStatus::Started, SyncStatus::Successful})
			for (const auto &listener : self->getListeners())
				listener->onSyncStatusChanged(self, int(status), "");
	});
}

// Tells the core that contacts changed; a list without a living core does nothing.
void FriendList::persist() const {
	std::shared_ptr<Core> core;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		core = mCore.lock();
	}
	if (core) core->friendsChanged();
}

} // namespace kestrova
