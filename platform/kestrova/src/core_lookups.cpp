// Address interpretation, contacts and their directories, presence, sound devices and the chat
// rooms the core keeps.
#include "addresses.h"
#include "directory_store.h"
#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/chat_message.h"
#include "kestrova/chat_room.h"
#include "kestrova/core.h"
#include "kestrova/friend.h"
#include "kestrova/media.h"
#include "kestrova/presence.h"
#include "sim_state.h"
#include "text.h"

#include <algorithm>
#include <cctype>

namespace kestrova {
namespace {
using text::lower;
using text::trim;
// A phone number's digits (and a leading "+"), or empty when the text is not one.
std::string phoneNumber(const std::string &text) {
	// Separators are dropped and the digits joined, so "+1 (555) 010-0199" gives "+15550100199".
	std::string digits;
	for (char c : text) {
		// The cast matters because isdigit is undefined for negative char values, which UTF-8
		// bytes can be. A "+" counts only before the first digit: in "12+3" it falls to the next
		// branch and the whole text is refused.
		if (std::isdigit(static_cast<unsigned char>(c)) || (c == '+' && digits.empty()))
			digits += c;
		else if (std::string(" .-()").find(c) == std::string::npos)
			return {};
	}
	// A lone "+" or nothing but separators passes the loop, so at least one real digit is required
	// here.
	return digits.find_first_of("0123456789") == std::string::npos ? std::string() : digits;
}
} // namespace

// Tries the text as it stands, then with "sip:" in front, then as a user or number at the default
// account's domain. The first form that fits the text decides, and a null result means it could
// not be read as an address.
std::shared_ptr<Address> Core::interpretUrl(const std::string &input, bool) const {
	const std::string text = trim(input);
	if (text.empty()) return nullptr;
	const auto colon = text.find(':');
	const auto at = text.find('@');
	// A complete address (with a SIP scheme, maybe a display name): itself or nothing. Without a
	// user it names a server, whose host must be a domain or an IP address: "sip:bob" is no address.
	const std::string scheme = colon == std::string::npos ? std::string() : lower(text.substr(0, colon));
	// Text that already has a SIP scheme but does not parse must stop here. With an "@" in it, it
	// would otherwise get a second "sip:" further down.
	if (auto address = Address::parse(text); address || scheme == "sip" || scheme == "sips") {
		if (!address) return nullptr;
		const std::string host = address->getDomain();
		// A dot marks a domain or an IPv4 address, a colon an IPv6 address.
		const bool server = host.find('.') != std::string::npos || host.find(':') != std::string::npos;
		return !address->getUsername().empty() || server ? address : nullptr;
	}
	// Before an "@", a ":" separates user and password ("alice:secret@example.org"); without
	// one, it stands after another scheme.
	if (at != std::string::npos) return Address::parse("sip:" + text);
	if (colon != std::string::npos) return nullptr;
	// A bare name or number can only be completed with a domain, so without a default account, or
	// with one whose domain is empty, there is no result.
	const auto account = getDefaultAccount();
	const std::string domain = account ? account->getParams()->getDomain() : std::string();
	if (domain.empty()) return nullptr;
	const std::string number = phoneNumber(text);
	return Address::parse("sip:" + (number.empty() ? text : number) + "@" + domain);
}

// Contacts ----------------------------------------------------------------------------------

std::shared_ptr<Friend> Core::findFriend(const std::shared_ptr<const Address> &address) const {
	// Every list is searched by address before any is searched by number, so an address match in
	// the last list wins over a number match in the first.
	if (!address) return nullptr;
	const auto lists = getFriendsLists();
	for (const auto &list : lists)
		if (auto contact = list->findFriendByAddress(address)) return contact;
	// A number dialled at a SIP domain ("sip:+15550199@example.org") reaches the contact who has
	// that number, whatever the domain.
	const std::string number = phoneNumber(address->getUsername());
	// A user name such as "alice" has no number to look for, which ends the search here.
	if (number.empty()) return nullptr;
	for (const auto &list : lists)
		if (auto contact = list->findFriendByPhoneNumber(number)) return contact;
	return nullptr;
}

void Core::addRemoteContactDirectory(const std::shared_ptr<RemoteContactDirectory> &directory) {
	// Null and directories already held are ignored, so the list has no duplicates and nothing is
	// saved for them.
	if (!directory || std::find(mDirectories.begin(), mDirectories.end(), directory) != mDirectories.end()) return;
	mDirectories.push_back(directory);
	directoriesChanged();
}

void Core::removeRemoteContactDirectory(const std::shared_ptr<RemoteContactDirectory> &directory) {
	// The size before and after tells whether anything was removed; an unknown directory causes no
	// save.
	const auto before = mDirectories.size();
	mDirectories.remove(directory);
	if (mDirectories.size() != before) directoriesChanged();
}

void Core::setDirectorySecrets(const std::string &document) {
	// Set before directoriesChanged, which compares the newly saved document with this one and
	// calls the sink only if they differ.
	mDirectorySecrets = document;
	// Until the directories are loaded the document is only remembered; saving at this point would
	// write a state that does not have them yet.
	if (!directory_store::loaded(*this)) return;
	if (directory_store::kept(*this, document)) saveFriendLists();
	directoriesChanged();
}

void Core::setDirectorySecretsRead(bool read) {
	mDirectorySecretsRead = read;
}

bool Core::holdsFormerDirectorySecrets() const {
	return directory_store::holdsFormerSecrets(*this);
}

bool Core::readsDirectorySecrets(const std::string &document) {
	return directory_store::readable(document);
}

bool Core::holdsEveryDirectory() const {
	// The contacts have to be loaded before asking whether their store was read whole.
	loadFriendLists();
	return storeReadWhole(StoreKind::Contacts) && directory_store::serversReadWhole(*mConfig);
}

std::list<std::string> Core::takeBooksWithoutPassword() {
	return directory_store::takeBooksWithoutPassword(*this);
}

void Core::setDirectorySecretsSink(std::function<void(const std::string &document)> sink) {
	mDirectorySecretsSink = std::move(sink);
}

void Core::directoriesChanged() {
	// Directories added while loading come from the store itself, so they must not trigger a save
	// of a half-filled list.
	if (mLoadingDirectories) return;
	std::string document = directory_store::save(*this, *mConfig);
	if (document == mDirectorySecrets) return;
	// Updated before the sink runs, so a nested change that yields the same document stops at the
	// comparison above.
	mDirectorySecrets = std::move(document);
	if (mDirectorySecretsSink) mDirectorySecretsSink(mDirectorySecrets);
}

std::list<std::shared_ptr<RemoteContactDirectory>> Core::getRemoteContactDirectories() const {
	return mDirectories;
}

std::shared_ptr<LdapParams> Core::createLdapParams() const {
	return std::make_shared<LdapParams>();
}

std::shared_ptr<RemoteContactDirectory>
Core::createLdapRemoteContactDirectory(const std::shared_ptr<LdapParams> &params) const {
	return std::make_shared<RemoteContactDirectory>(params);
}

// Presence and devices ------------------------------------------------------------------------

std::shared_ptr<PresenceModel> Core::createPresenceModel() const {
	return std::make_shared<PresenceModel>();
}

std::shared_ptr<const PresenceModel> Core::getPresenceModel() const {
	// Without a model set, each call makes a new one that the core does not keep.
	return mPresenceModel ? mPresenceModel : createPresenceModel();
}

void Core::setPresenceModel(const std::shared_ptr<const PresenceModel> &model) {
	mPresenceModel = model;
}

std::shared_ptr<PresenceNote> Core::createPresenceNote(const std::string &content, const std::string &lang) const {
	return std::make_shared<PresenceNote>(content, lang);
}

std::list<std::shared_ptr<AudioDevice>> Core::getExtendedAudioDevices() const {
	return sim::detail::audioDevices();
}

void Core::reloadSoundDevices() {
	// The device list is asked for anew by each getter, so there is no cached list to refresh,
	// only listeners to tell.
	notify([](const auto &listener, const auto &core) { listener->onAudioDevicesListUpdated(core); });
}

// Chat rooms --------------------------------------------------------------------------------

std::list<std::shared_ptr<ChatRoom>> Core::getChatRooms() const {
	return mChatRooms;
}

int Core::getUnreadChatMessageCountFromActiveLocals() const {
	int count = 0;
	const auto accounts = getAccountList();
	for (const auto &room : mChatRooms) {
		// Rooms whose local address belongs to no listed account add nothing: with 2, 5 and 1
		// unread messages and no account for the second room, the result is 3.
		if (detail::accountWithIdentity(accounts, room->getLocalAddress())) count += room->getUnreadMessagesCount();
	}
	return count;
}

std::shared_ptr<ChatRoom> Core::getOrCreateChatRoom(const std::shared_ptr<const Address> &local,
                                                    const std::shared_ptr<const Address> &peer) {
	// An existing room for the same pair is returned, so callers share one object per
	// conversation.
	for (const auto &room : mChatRooms)
		if (room->getLocalAddress()->weakEqual(local) && room->getPeerAddress()->weakEqual(peer)) return room;
	// The core owns its rooms through mChatRooms, so the room is handed only a weak reference to
	// the core.
	auto room = std::make_shared<ChatRoom>(weak_from_this(), detail::bareAddress(local), detail::bareAddress(peer));
	mChatRooms.push_back(room);
	return room;
}

void Core::notifyChatRoomRead(const std::shared_ptr<ChatRoom> &room) {
	notify([room](const auto &listener, const auto &core) { listener->onChatRoomRead(core, room); });
}

} // namespace kestrova
