/*
 * Searches contacts, call history, chat rooms and remote directories for a text and delivers one
 * merged list to listeners. getContactsListAsync reads the local sources at once into a Gatherer,
 * which filters and merges, and queues queries to real servers as functions. Without such queries
 * it publishes directly; otherwise a detached worker runs them one after another on its own copy
 * of the Gatherer and publishes the whole list at the end. publish cuts the list to the limit and
 * posts the rest to the core, where the last search is stored before the listeners are called.
 */
#include "kestrova/magic_search.h"
#include "carddav_sync.h"
#include "kestrova/address.h"
#include "kestrova/call.h"
#include "kestrova/chat_room.h"
#include "kestrova/core.h"
#include "kestrova/friend.h"
#include "kestrova/participant.h"
#include "ldap_client.h"
#include "sim_state.h"
#include "text.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace kestrova {
namespace {
using text::lower;

bool isLdapUrl(const std::string &url) {
	return url.rfind("ldap://", 0) == 0 || url.rfind("ldaps://", 0) == 0;
}

ldap_client::Query ldapQuery(const RemoteContactDirectory &directory, const std::string &text, const std::string &ca) {
	const auto params = directory.getLdapRemoteContactDirectory();
	ldap_client::Query query;
	query.url = params->getServer();
	query.startTls = params->tlsEnabled();
	// Only the Disabled mode turns the certificate check off; other modes all demand it.
	query.verifyCertificate = params->getServerCertificatesVerificationMode() != Ldap::CertVerificationMode::Disabled;
	query.caFile = ca;
	query.anonymous = params->getAuthMethod() == Ldap::AuthMethod::Anonymous;
	query.bindDn = params->getBindDn();
	query.password = params->getPassword();
	query.base = params->getBaseObject();
	query.filterTemplate = params->getFilter();
	query.nameAttributes = params->getNameAttribute();
	query.sipAttributes = params->getSipAttribute();
	query.sipDomain = params->getSipDomain();
	query.timeoutSeconds = directory.getTimeout();
	query.limit = directory.getLimit();
	query.text = text;
	return query;
}

// Keeps the delay between two requests to one server: waits for what is left of it.
void keepDelay(const std::string &url, int delayMs) {
	// Shared by all searches in the process, so the delay also holds between different MagicSearch
	// objects and their workers.
	static std::mutex mutex;
	static std::map<std::string, std::chrono::steady_clock::time_point> last;
	std::chrono::steady_clock::time_point due;
	{
		std::lock_guard<std::mutex> guard(mutex);
		const auto now = std::chrono::steady_clock::now();
		const auto it = last.find(url);
		// With a delay of 500 ms and a last slot at 1000, a request at 1200 is due at 1500, and
		// another at 1300 is due at 2000. A negative delay counts as 0.
		due = it == last.end() ? now : std::max(now, it->second + std::chrono::milliseconds(std::max(delayMs, 0)));
		// The slot is booked under the lock but waited for outside it, so requests queue up for
		// one server without holding up those to another.
		last[url] = due;
	}
	std::this_thread::sleep_until(due);
}

// The default address, else the first one.
std::shared_ptr<const Address> mainAddress(const Friend &contact) {
	if (auto address = contact.getAddress()) return address;
	const auto addresses = contact.getAddresses();
	return addresses.empty() ? nullptr : addresses.front();
}

// Lowers only the text; the needle has to be in lower case already, which the Gatherer constructor
// sees to. An empty needle is found in everything, so an empty filter matches all.
bool holds(const std::string &text, const std::string &needle) {
	return lower(text).find(needle) != std::string::npos;
}

bool addressHolds(const std::shared_ptr<const Address> &address, const std::string &needle) {
	return address && (holds(address->getDisplayName(), needle) || holds(address->getUsername(), needle) ||
	                   holds(address->asStringUriOnly(), needle));
}

// The results of one search in the order they were found, merged as the aggregation asks: by
// friend (Friend), or by friend and address (None); an address alone merges with an equal one.
class Gatherer {
public:
	Gatherer(const std::string &filter, std::string domain, MagicSearch::Aggregation aggregation)
	    : mNeedle(lower(filter)), mDomain(std::move(domain)),
	      mByFriend(aggregation == MagicSearch::Aggregation::Friend) {
	}

	bool matches(const Friend &contact) const {
		if (holds(contact.getName(), mNeedle)) return true;
		for (const auto &address : contact.getAddresses())
			if (addressHolds(address, mNeedle)) return true;
		for (const auto &number : contact.getPhoneNumbers())
			if (holds(number, mNeedle)) return true;
		return false;
	}

	// A contact that matches the filter, in the domain when one is asked (any without one).
	void addFriend(const std::shared_ptr<Friend> &contact, int source) {
		// The domain is tested on the main address alone. When a domain is asked, a contact
		// without an address is left out, and so is one whose main address lies elsewhere.
		if (!contact || !inDomain(mainAddress(*contact)) || !matches(*contact)) return;
		const auto addresses = contact->getAddresses();
		// One result stands for the contact when aggregating by friend, or when there is neither
		// address nor number to list separately.
		if (mByFriend || (addresses.empty() && contact->getPhoneNumbers().empty())) {
			merge({contact, mainAddress(*contact), {}, source});
			return;
		}
		for (const auto &address : addresses)
			merge({contact, address, {}, source});
		if (addresses.empty())
			for (const auto &number : contact->getPhoneNumbers())
				merge({contact, nullptr, number, source});
	}

	// An entry a real directory server chose: kept whatever its text.
	void addDirectoryEntry(const std::shared_ptr<Friend> &contact, int source) {
		// Skips the domain test as well as the text match.
		merge({contact, mainAddress(*contact), {}, source});
	}

	// A remote address (call history, chat room): the contact that has it, else the address alone.
	void addAddress(const Core &core, const std::shared_ptr<const Address> &address, int source) {
		if (!address || !inDomain(address)) return;
		if (auto contact = core.findFriend(address)) {
			// The contact may match by its name or another of its addresses even when the address
			// from the history does not.
			if (!matches(*contact) && !addressHolds(address, mNeedle)) return;
			merge({contact, mByFriend ? mainAddress(*contact) : address, {}, source});
			return;
		}
		if (addressHolds(address, mNeedle)) merge({nullptr, address, {}, source});
	}

	// Builds new SearchResult objects in the order of first discovery; the contacts and addresses
	// in them are shared with the entries.
	std::list<std::shared_ptr<SearchResult>> results() const {
		std::list<std::shared_ptr<SearchResult>> out;
		for (const auto &entry : mEntries)
			out.push_back(std::make_shared<SearchResult>(entry.contact, entry.address, entry.flags, entry.number));
		return out;
	}

private:
	struct Entry {
		std::shared_ptr<Friend> contact;
		std::shared_ptr<const Address> address;
		std::string number;
		int flags;
	};

	bool inDomain(const std::shared_ptr<const Address> &address) const {
		return mDomain.empty() || (address && address->getDomain() == mDomain);
	}
	// Two null addresses count as equal, which lets entries that have only a phone number be
	// compared by that number.
	static bool sameAddress(const std::shared_ptr<const Address> &a, const std::shared_ptr<const Address> &b) {
		return a == b || (a && b && a->weakEqual(b));
	}
	// Contacts are compared by pointer, not by content. A friend found in a list and again in the
	// call history stays one entry at its first place, with both source flags set. A contact newly
	// made from an LDAP entry is a different object and so does not merge with a local friend of
	// the same address.
	void merge(Entry entry) {
		for (auto &known : mEntries) {
			const bool same =
			    entry.contact
			        ? known.contact == entry.contact &&
			              (mByFriend || (sameAddress(known.address, entry.address) && known.number == entry.number))
			        : !known.contact && sameAddress(known.address, entry.address);
			if (!same) continue;
			known.flags |= entry.flags;
			return;
		}
		mEntries.push_back(std::move(entry));
	}

	// The const members still let a Gatherer be copied into the worker, though not assigned.
	const std::string mNeedle;
	const std::string mDomain;
	const bool mByFriend;
	std::vector<Entry> mEntries;
};
} // namespace

SearchResult::SearchResult(std::shared_ptr<Friend> contact, std::shared_ptr<const Address> address, int sourceFlags,
                           std::string phoneNumber)
    : mFriend(std::move(contact)), mAddress(std::move(address)), mSourceFlags(sourceFlags),
      mPhoneNumber(std::move(phoneNumber)) {
}

std::shared_ptr<Friend> SearchResult::getFriend() const {
	return mFriend;
}

std::shared_ptr<const Address> SearchResult::getAddress() const {
	return mAddress;
}

std::string SearchResult::getPhoneNumber() const {
	return mPhoneNumber;
}

int SearchResult::getSourceFlags() const {
	return mSourceFlags;
}

bool SearchResult::hasSourceFlag(MagicSearch::Source source) const {
	return (mSourceFlags & int(source)) != 0;
}

// Held weakly, so a search object does not keep the core alive.
MagicSearch::MagicSearch(std::weak_ptr<Core> core) : mCore(std::move(core)) {
}

void MagicSearch::setLimitedSearch(bool limited) {
	std::lock_guard<std::mutex> guard(mMutex);
	mLimited = limited;
}

bool MagicSearch::getLimitedSearch() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mLimited;
}

// Applies only while the limited search is on; publish treats a negative limit as none.
void MagicSearch::setSearchLimit(int limit) {
	std::lock_guard<std::mutex> guard(mMutex);
	mLimit = limit;
}

int MagicSearch::getSearchLimit() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mLimit;
}

void MagicSearch::getContactsListAsync(const std::string &filter, const std::string &domain, int sourceFlags,
                                       Aggregation aggregation) {
	auto core = mCore.lock();
	// No result is posted in this case, so listeners hear nothing.
	if (!core) return;
	sim::detail::recordOperation("MagicSearch::getContactsListAsync \"" + filter + "\" " + std::to_string(sourceFlags));
	const auto asked = [sourceFlags](Source source) { return (sourceFlags & int(source)) != 0; };
	Gatherer found(filter, domain, aggregation);
	if (asked(Source::Friends))
		for (const auto &list : core->getFriendsLists())
			for (const auto &contact : list->getFriends())
				found.addFriend(contact, int(Source::Friends));
	// A second pass over the same lists. When Friends was asked too, merge finds the entries
	// already there and only adds the FavoriteFriends flag.
	if (asked(Source::FavoriteFriends))
		for (const auto &list : core->getFriendsLists())
			for (const auto &contact : list->getFriends())
				if (contact->getStarred()) found.addFriend(contact, int(Source::FavoriteFriends));
	if (asked(Source::CallLogs))
		for (const auto &log : core->getCallLogs())
			found.addAddress(*core, log->getRemoteAddress(), int(Source::CallLogs));
	if (asked(Source::ChatRooms))
		for (const auto &room : core->getChatRooms()) {
			const auto participants = room->getParticipants();
			// The peer address stands in only for a room without participants; otherwise each
			// participant is looked up.
			if (participants.empty()) found.addAddress(*core, room->getPeerAddress(), int(Source::ChatRooms));
			for (const auto &participant : participants)
				found.addAddress(*core, participant->getAddress(), int(Source::ChatRooms));
		}
	// Searches of real servers, run on a worker: each adds what it found.
	std::list<std::function<void(Gatherer &)>> remoteQueries;
	// Remote directories: an LDAP server answers the LdapServers source, a CardDAV address book
	// the RemoteCardDAV one.
	for (const auto &directory : core->getRemoteContactDirectories()) {
		const bool ldap = directory->getType() == RemoteContactDirectory::Type::Ldap;
		const int source = ldap ? int(Source::LdapServers) : int(Source::RemoteCardDAV);
		// Skipped unless its source was asked for and the directory is switched on.
		if (!(sourceFlags & source) || !directory->enabled()) continue;
		if (filter.size() < directory->getMinCharacters()) continue;
		const std::string url = directory->getServerUrl();
		// A real server unless the test side simulates one at that address.
		if (ldap && isLdapUrl(url) && !sim::detail::hasDirectory(url)) {
			// The query is filled in here, on the calling thread, and captured by value, so the
			// worker needs neither the directory nor the core's settings. The Gatherer is passed
			// in later because the worker has its own copy.
			remoteQueries.push_back([query = ldapQuery(*directory, filter, core->getRootCa()),
			                         delay = directory->getDelay()](Gatherer &found) {
				// May sleep, which is a reason to run it on the worker and not on the caller's
				// thread.
				keepDelay(query.url, delay);
				std::string error;
				// A server that fails yields an empty list, so the search goes on with the
				// remaining ones and what was found so far.
				for (const auto &entry : ldap_client::search(query, &error)) {
					auto contact = std::make_shared<Friend>();
					contact->setName(entry.name);
					contact->setAddress(Address::parse(entry.sipAddress));
					// The server matched the entry itself, by attributes a search here does not see.
					if (contact->getAddress()) found.addDirectoryEntry(contact, int(Source::LdapServers));
				}
			});
			continue;
		}
		// An address book on a real server answers an addressbook-query.
		if (!ldap && detail::CarddavSync::isServerAddress(url) && !sim::detail::hasDirectory(url)) {
			// As with LDAP, the settings are copied before the worker starts.
			remoteQueries.push_back([settings = detail::settingsOf(*core, url), url, filter,
			                         delay = directory->getDelay(), limit = directory->getLimit()](Gatherer &found) {
				keepDelay(url, delay);
				carddav::Client client(settings);
				std::vector<carddav::Resource> cards;
				std::string error;
				client.query(url, filter, limit, cards, error);
				for (const auto &card : cards)
					if (const auto contact = detail::contactFromCard(card.vcard))
						found.addDirectoryEntry(contact, int(Source::RemoteCardDAV));
			});
			continue;
		}
		// These contacts come unfiltered as far as this code relies on it: addFriend applies the
		// text and the domain to them, unlike the entries of real servers.
		for (const auto &contact : sim::detail::searchDirectory(url))
			found.addFriend(contact, source);
	}
	if (remoteQueries.empty()) {
		publish(core, found.results());
		return;
	}
	// The servers are asked on a worker; the results come in the core's iterate() all the same.
	std::weak_ptr<MagicSearch> weak = weak_from_this();
	std::weak_ptr<Core> weakCore = core;
	// The lambda is mutable because the queries add to its copy of found. The thread is detached
	// and holds weak references only, so it may outlive both objects; its results are dropped if
	// either is gone when it finishes.
	std::thread([weak, weakCore, found, remoteQueries]() mutable {
		for (const auto &query : remoteQueries)
			query(found);
		auto self = weak.lock();
		if (auto core = weakCore.lock(); self && core) self->publish(core, found.results());
	}).detach();
}

// The limit applies after merging, so it counts distinct results and keeps those found first.
// Local sources are gathered before the servers, so remote results are cut before local ones.
void MagicSearch::publish(const std::shared_ptr<Core> &core, std::list<std::shared_ptr<SearchResult>> results) {
	int cutSources = 0;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		if (mLimited && mLimit >= 0 && results.size() > size_t(mLimit)) {
			auto first = std::next(results.begin(), mLimit);
			// With a limit of 2 and 5 results, the flags of the last 3 are collected before they
			// are erased, to tell listeners which sources had more.
			for (auto it = first; it != results.end(); ++it)
				cutSources |= (*it)->getSourceFlags();
			results.erase(first, results.end());
		}
	}
	std::weak_ptr<MagicSearch> weak = weak_from_this();
	core->post([weak, results, cutSources] {
		auto self = weak.lock();
		if (!self) return;
		{
			// Stored first, so a listener can read getLastSearch. The lock ends before the
			// listeners are called, because that getter takes the same mutex and would otherwise
			// deadlock.
			std::lock_guard<std::mutex> guard(self->mMutex);
			self->mLastSearch = results;
		}
		// Goes through the source bits from 1 upward, one call for each bit set in cutSources.
		// RemoteCardDAV must stay the highest source value, as bits above it are not reported.
		for (int bit = 1; bit <= int(Source::RemoteCardDAV); bit <<= 1)
			if (cutSources & bit)
				self->forEachListener(
				    [&](const auto &listener) { listener->onMoreResultsAvailable(self, Source(bit)); });
		self->forEachListener([&](const auto &listener) { listener->onSearchResultsReceived(self); });
	});
}

// Returns a copy of the list whose results are shared. It holds the search delivered last and is
// not cleared when a new one starts.
std::list<std::shared_ptr<SearchResult>> MagicSearch::getLastSearch() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mLastSearch;
}

} // namespace kestrova
