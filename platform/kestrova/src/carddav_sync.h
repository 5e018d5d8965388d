// The server side of one CardDAV friend list. Its network work runs on a worker thread, one job at
// a time in the order the list asked for it (a contact's write before the synchronisation that
// follows it); what a synchronisation brings back is applied to the list, and reported, in the
// core's iterate().
#pragma once

#include "carddav_client.h"

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {
class Core;
class Friend;
class FriendList;

namespace detail {

// What work on that list queued now may use: its origin, the credentials kept for it, the core's
// authorities. Core thread.
carddav::Settings settingsOf(const Core &core, const std::shared_ptr<FriendList> &list);
// The same for a search of the address book at that address: a list's at the same address, or
// none but the origin and the authorities.
carddav::Settings settingsOf(const Core &core, const std::string &url);

// Where a contact's card lives on its server (absolute URL, "" before it was written there) and the
// version the contact holds. Any thread; kept with the contact in the friends database.
struct RemoteCard {
	std::string href;
	std::string etag;
};
RemoteCard remoteCardOf(const std::shared_ptr<const Friend> &contact);
void setRemoteCard(const std::shared_ptr<const Friend> &contact, const RemoteCard &card);

// The addresses as the friends database keeps them: a list's without the user information, query
// and fragment that may carry a password or a token; a card's without user information and
// fragment (its query, the server's, names the card). An address that holds none stays as it is;
// the core holds whole what it read until it stops.
std::string storedListAddress(const std::string &uri);
std::string storedCardAddress(const std::string &href);

// A contact in no list (names, addresses, numbers; the first address its
// default); null for a text that holds no card.
std::shared_ptr<Friend> contactFromCard(const std::string &text);

class CarddavSync : public std::enable_shared_from_this<CarddavSync> {
public:
	explicit CarddavSync(std::weak_ptr<Core> core);

	// The server side of the list of that core: one per CardDAV list whose address is http:// or
	// https:// (the scheme in any case); null for any other list.
	static std::shared_ptr<CarddavSync> of(const std::shared_ptr<FriendList> &list, const std::weak_ptr<Core> &core);
	static bool isServerAddress(const std::string &uri);
	// While a synchronisation applies the server's cards to a list in the core's thread: nothing is
	// written back to the server, and the list is stored once at the end.
	static bool applying();

	// Writes the contact's card: created where the contact has no card on the server yet, else
	// over the version it holds. Core thread.
	void upload(const std::shared_ptr<FriendList> &list, const std::shared_ptr<Friend> &contact);
	// Deletes the contact's card on the server (that version only). Core thread.
	void erase(const std::shared_ptr<FriendList> &list, const std::shared_ptr<Friend> &contact);
	// Started now, then Successful or Failure once the server has answered. Core thread.
	void synchronize(const std::shared_ptr<FriendList> &list);

private:
	using Job = std::function<void()>;
	void enqueue(Job job);
	void drain();
	// The list's contacts as the worker sees them: with those a finished synchronisation is
	// about to add, without those it is about to remove.
	std::list<std::shared_ptr<Friend>> knownContacts(const std::shared_ptr<FriendList> &list);

	const std::weak_ptr<Core> mCore;
	std::mutex mMutex;
	std::deque<Job> mJobs;
	bool mRunning = false;
	std::list<std::shared_ptr<Friend>> mPendingAdds;
	std::list<std::shared_ptr<Friend>> mPendingRemovals;
};

} // namespace detail
} // namespace kestrova
