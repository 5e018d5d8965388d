/*
 * Keeps a friend list and a CardDAV collection in step, with the network work on a worker thread
 * for each list and changes to the list posted back to the core. Uploading, erasing and
 * synchronising take what they need from the core first, then queue a job that opens its own
 * client. Both threads share two registries with a mutex each: where each contact's card lives,
 * and which server side belongs to which list. A synchronisation writes the unsent contacts, lists
 * the collection, fetches what differs, and parks additions and removals as pending until the core
 * has applied them.
 */
#include "carddav_sync.h"

#include "carddav_client.h"
#include "directory_store.h"
#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/auth_info.h"
#include "kestrova/config.h"
#include "kestrova/core.h"
#include "kestrova/friend.h"
#include "kestrova/logging.h"
#include "kestrova/vcard.h"
#include "text.h"

#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <map>
#include <thread>
#include <vector>

namespace kestrova {
namespace detail {
namespace { // Weakly held keys: an entry goes with its contact or list.
// The order by owner rests on the control block, not on the object, so a key keeps its place in
// the map after its contact or list has died. The struct takes no lock itself: hold the mutex for
// every access to the entries.
template <typename T, typename V> struct Registry {
	std::mutex mutex;
	std::map<std::weak_ptr<T>, V, std::owner_less<std::weak_ptr<T>>> entries;

	// The caller holds the mutex. Walks the whole map, so the cost grows with the number of
	// entries.
	void prune() {
		for (auto it = entries.begin(); it != entries.end();)
			it = it->first.expired() ? entries.erase(it) : std::next(it);
	}
};

Registry<const Friend, RemoteCard> &remoteCards() {
	static Registry<const Friend, RemoteCard> registry;
	return registry;
}

// The registry owns each server side, so one whose list has died stays until the next prune, which
// happens when another list gets its own.
Registry<FriendList, std::shared_ptr<CarddavSync>> &servers() {
	static Registry<FriendList, std::shared_ptr<CarddavSync>> registry;
	return registry;
}

// Per thread, so a worker that asks while the core's thread applies cards still reads false.
thread_local bool applyingCards = false;

// Marks the thread as applying the server's cards while it lives.
struct Applying {
	Applying() {
		applyingCards = true;
	}
	// Clears the flag outright instead of restoring an earlier value, so two of these must not be
	// nested on one thread.
	~Applying() {
		applyingCards = false;
	}
};
} // namespace

// Hands out a copy, usable without the lock. A contact with no entry yields an empty href, which
// the rest of the code reads as not yet written to the server.
RemoteCard remoteCardOf(const std::shared_ptr<const Friend> &contact) {
	auto &registry = remoteCards();
	std::lock_guard<std::mutex> guard(registry.mutex);
	const auto it = registry.entries.find(contact);
	return it == registry.entries.end() ? RemoteCard() : it->second;
}

void setRemoteCard(const std::shared_ptr<const Friend> &contact, const RemoteCard &card) {
	auto &registry = remoteCards();
	std::lock_guard<std::mutex> guard(registry.mutex);
	registry.prune();
	// An entry goes only when both parts are empty: a card whose server told no ETag still keeps
	// its href.
	if (card.href.empty() && card.etag.empty())
		registry.entries.erase(contact);
	else
		registry.entries[contact] = card;
}

namespace {
// The origin and the authorities, with no credentials.
carddav::Settings settingsFor(const Core &core, const std::string &url) {
	// Credentials stay null here; the overload for a list adds them. The struct's own 20000 ms is
	// passed as the fallback for the configured timeout.
	carddav::Settings settings;
	settings.book = url;
	settings.caFile = core.getRootCa();
	// How long a request may go without a byte before it is given up.
	if (const auto config = core.getConfig())
		settings.timeoutMs = config->getInt("carddav", "transfer_timeout_ms", settings.timeoutMs);
	return settings;
}
} // namespace

// Called while queuing, so a job carries the list's address as it was then; a later change of
// address counts for jobs queued after it.
carddav::Settings settingsOf(const Core &core, const std::shared_ptr<FriendList> &list) {
	carddav::Settings settings = settingsFor(core, list->getUri());
	// Its own alone: a book without credentials answers no challenge.
	settings.credentials = list->findAuthInfo();
	return settings;
}

carddav::Settings settingsOf(const Core &core, const std::string &url) {
	// Reduces both addresses to the collection they name: /book/ and /book?x=1 on one host both
	// become /book, so a search finds the credentials of the list that holds that book.
	const auto collection = [](const std::string &address) {
		return QUrl(QString::fromStdString(address))
		    .adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
	};
	for (const auto &list : core.getFriendsLists())
		if (list->getType() == FriendList::Type::CardDAV && carddav::sameOrigin(list->getUri(), url) &&
		    collection(list->getUri()) == collection(url)) {
			auto settings = settingsOf(core, list);
			// The search keeps the address it was given; only the credentials, authorities and
			// timeout come from the matching list.
			settings.book = url;
			return settings;
		}
	return settingsFor(core, url);
}

namespace {
using carddav::shown;
using carddav::warn;

// The address without those of the parts that it holds; as it is when it holds none of them.
std::string without(const std::string &url, QUrl::FormattingOptions parts) {
	if (!CarddavSync::isServerAddress(url)) return url;
	const QUrl address(QString::fromStdString(url));
	// Returns the given text untouched when there is nothing to strip, because a trip through QUrl
	// can respell an address, for example by lower-casing its host.
	if (!((parts & QUrl::RemoveUserInfo) && !address.userInfo().isEmpty()) &&
	    !((parts & QUrl::RemoveQuery) && address.hasQuery()) &&
	    !((parts & QUrl::RemoveFragment) && address.hasFragment()))
		return url;
	return address.toString(parts).toStdString();
}

// The contact takes the card's names, addresses and numbers; its first address is its default.
void applyCard(Friend &contact, const std::shared_ptr<Vcard> &card) {
	// The card goes in first, since the addresses read next are to be those of the new card. A
	// card without addresses leaves the default address alone here.
	contact.setVcard(card);
	const auto addresses = contact.getAddresses();
	if (!addresses.empty()) contact.setAddress(addresses.front());
}

// The card text of a contact about to be written, with the UID its resource is named after.
struct Upload {
	std::shared_ptr<Friend> contact;
	std::string vcard;
	std::string name;
};

// Changes the contact: it gains a card when it has none and a UID when that is empty. The UID is
// set before the text is produced, so the text and the resource name agree: UID ab12 is written as
// ab12.vcf. The text is fixed now, so the job writes the contact as it was when queued.
Upload prepare(const std::shared_ptr<Friend> &contact) {
	if (!contact->getVcard()) contact->createVcard(contact->getName());
	const auto card = contact->getVcard();
	if (card->getUid().empty()) card->setUid(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
	return {contact, card->asVcard4String(), card->getUid() + ".vcf"};
}

// Asks the core's listeners for the credentials no record answered, and has the core keep those
// the server accepted.
void settleCredentials(const std::shared_ptr<Core> &core, const std::string &url, const carddav::Client &client) {
	const std::weak_ptr<Core> weak = core;
	// The accepted credentials are read into the closure at once, because the client ends with its
	// job while this runs later. The weak pointer keeps the posted work from holding the core
	// alive.
	core->post([weak, accepted = client.acceptedCredentials()] {
		const auto owner = weak.lock();
		if (!owner || accepted.empty()) return;
		for (const auto &[realm, username] : accepted)
			directory_store::rememberCredentials(*owner, realm, username);
		// Kept from now on, not from the next change of a directory.
		owner->directoriesChanged();
	});
	const QUrl address(QString::fromStdString(url));
	// One request goes out for each challenge, carrying the user name written in the address, if
	// there is one.
	for (const auto &challenge : client.unansweredChallenges()) {
		auto request = std::make_shared<AuthInfo>();
		request->setUsername(address.userName().toStdString());
		request->setRealm(challenge.realm);
		request->setDomain(address.host().toStdString());
		const AuthMethod method = challenge.digest ? AuthMethod::HttpDigest : AuthMethod::Basic;
		core->notify([request, method](const auto &listener, const auto &owner) {
			listener->onAuthenticationRequested(owner, request, method);
		});
	}
}

void report(const std::shared_ptr<Core> &core, const std::shared_ptr<FriendList> &list, FriendList::SyncStatus status,
            const std::string &message, const std::string &movedTo = {}) {
	core->post([list, status, message, movedTo] {
		// Set before the listeners run, so that one of them can read the new address in its
		// callback. Reports without an address clear an earlier one.
		list->setMovedUri(movedTo);
		for (const auto &listener : list->getListeners())
			listener->onSyncStatusChanged(list, int(status), message);
	});
}

// Writes one card; the contact learns where it lives and which version it holds.
void write(carddav::Client &client, const std::string &collection, const Upload &upload) {
	// Read when the job runs, not when it was queued: of two uploads queued in a row for a new
	// contact, the first creates the card and the second then finds its href and overwrites it.
	const RemoteCard known = remoteCardOf(upload.contact);
	std::string href = known.href;
	const bool create = href.empty();
	if (create) href = carddav::Client::resourceUrl(collection, upload.name);
	std::string etag;
	std::string error;
	if (!client.put(href, upload.vcard, create, known.etag, etag, error)) {
		// A refused precondition leaves the server's card: the next synchronisation brings it.
		warn("could not write " + shown(href) + ": " + error);
		return;
	}
	// The ETag may be empty when the server did not tell it; the next synchronisation then fetches
	// the card again and learns it.
	setRemoteCard(upload.contact, {href, etag});
}
} // namespace

std::string storedListAddress(const std::string &uri) {
	return without(uri, QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

std::string storedCardAddress(const std::string &href) {
	return without(href, QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

// The contact gets no remote card, so once added to a CardDAV list it counts as unsent there.
std::shared_ptr<Friend> contactFromCard(const std::string &text) {
	const auto card = Vcard::parse(text);
	if (!card) return nullptr;
	auto contact = std::make_shared<Friend>();
	applyCard(*contact, card);
	return contact;
}

CarddavSync::CarddavSync(std::weak_ptr<Core> core) : mCore(std::move(core)) {
}

std::shared_ptr<CarddavSync> CarddavSync::of(const std::shared_ptr<FriendList> &list, const std::weak_ptr<Core> &core) {
	if (!list || list->getType() != FriendList::Type::CardDAV || !isServerAddress(list->getUri()) || core.expired())
		return nullptr;
	auto &registry = servers();
	std::lock_guard<std::mutex> guard(registry.mutex);
	// Looked up and filled under one lock, so two callers get the same object. The reference
	// survives the prune below: erasing from a map leaves other entries in place, and this list is
	// alive because the caller holds it.
	auto &server = registry.entries[list];
	if (!server) {
		registry.prune();
		server = std::make_shared<CarddavSync>(core);
	}
	return server;
}

bool CarddavSync::applying() {
	return applyingCards;
}

bool CarddavSync::isServerAddress(const std::string &uri) {
	const std::string scheme = text::lower(uri.substr(0, uri.find(':')));
	return uri.find("://") != std::string::npos && (scheme == "http" || scheme == "https");
}

void CarddavSync::enqueue(Job job) {
	std::lock_guard<std::mutex> guard(mMutex);
	mJobs.push_back(std::move(job));
	// The flag is guarded by the same mutex as the queue, which keeps it to one worker at a time.
	// The thread is detached and holds a shared pointer to this object, so nothing has to wait for
	// it.
	if (mRunning) return;
	mRunning = true;
	std::thread([self = shared_from_this()] { self->drain(); }).detach();
}

void CarddavSync::drain() {
	for (;;) {
		Job job;
		{
			std::lock_guard<std::mutex> guard(mMutex);
			// Finding the queue empty and clearing the flag happen under one lock. Otherwise a job
			// queued in between would see a running worker that is about to leave, and would wait
			// until another job came.
			if (mJobs.empty()) {
				mRunning = false;
				return;
			}
			job = std::move(mJobs.front());
			mJobs.pop_front();
		}
		// Runs without the lock: a synchronisation takes the mutex itself, and the core can go on
		// queuing while a request blocks.
		job();
	}
}

std::list<std::shared_ptr<Friend>> CarddavSync::knownContacts(const std::shared_ptr<FriendList> &list) {
	auto contacts = list->getFriends();
	std::lock_guard<std::mutex> guard(mMutex);
	// A contact can appear twice for a moment, when the list already has it and its pending entry
	// is not cleared yet; the caller's map by href folds the two into one.
	contacts.insert(contacts.end(), mPendingAdds.begin(), mPendingAdds.end());
	contacts.remove_if([this](const auto &contact) {
		return std::find(mPendingRemovals.begin(), mPendingRemovals.end(), contact) != mPendingRemovals.end();
	});
	return contacts;
}

void CarddavSync::upload(const std::shared_ptr<FriendList> &list, const std::shared_ptr<Friend> &contact) {
	const auto core = mCore.lock();
	if (!core || !contact) return;
	const Upload upload = prepare(contact);
	const std::string collection = list->getUri();
	const std::weak_ptr<Core> weakCore = mCore;
	// The settings are worked out here, on the core's thread, before the job exists; the worker
	// only uses the copy.
	enqueue([settings = settingsOf(*core, list), collection, upload, list, weakCore] {
		carddav::Client client(settings);
		write(client, collection, upload);
		if (const auto owner = weakCore.lock()) {
			settleCredentials(owner, collection, client);
			// Where the card lives is kept with the contact.
			owner->post([weakCore] {
				if (const auto core = weakCore.lock()) core->friendsChanged();
			});
		}
	});
}

void CarddavSync::erase(const std::shared_ptr<FriendList> &list, const std::shared_ptr<Friend> &contact) {
	const auto core = mCore.lock();
	if (!core || !contact) return;
	const std::string collection = list->getUri();
	const std::weak_ptr<Core> weakCore = mCore;
	enqueue([settings = settingsOf(*core, list), collection, list, contact, weakCore] {
		// Read here: a write queued before this job may have placed the card.
		const RemoteCard card = remoteCardOf(contact);
		// Never placed on the server, so no request is made.
		if (card.href.empty()) return;
		carddav::Client client(settings);
		std::string error;
		if (client.remove(card.href, card.etag, error)) {
			// Forgotten, so the same contact added again is created as a new card.
			setRemoteCard(contact, {});
		} else {
			// A card changed on the server stays there: the next synchronisation brings it back.
			warn("could not delete " + shown(card.href) + ": " + error);
		}
		if (const auto owner = weakCore.lock()) settleCredentials(owner, collection, client);
	});
}

void CarddavSync::synchronize(const std::shared_ptr<FriendList> &list) {
	const auto core = mCore.lock();
	if (!core) return;
	// Stored as it is asked for: its name, its address, and what the address hides kept apart.
	core->friendsChanged();
	report(core, list, FriendList::SyncStatus::Started, "");
	// Contacts never written to the server go there first.
	std::list<Upload> unsent;
	// The texts are prepared on the core's thread; the job looks at the href once more before it
	// writes.
	for (const auto &contact : list->getFriends())
		if (remoteCardOf(contact).href.empty()) unsent.push_back(prepare(contact));
	const std::string url = list->getUri();
	const std::weak_ptr<Core> weakCore = mCore;
	auto self = shared_from_this();
	enqueue([self, settings = settingsOf(*core, list), url, unsent, list, weakCore] {
		carddav::Client client(settings);
		for (const auto &upload : unsent)
			// A write queued before this job may have placed it already.
			if (remoteCardOf(upload.contact).href.empty()) write(client, url, upload);

		std::vector<carddav::Resource> listed;
		std::string error;
		bool ok = client.list(url, listed, error);
		// Built after the unsent contacts were written: they have their href by now, so their
		// listed cards are recognised and not added a second time.
		std::map<std::string, std::pair<std::shared_ptr<Friend>, std::string>> byHref; // contact, ETag
		for (const auto &contact : self->knownContacts(list))
			if (const RemoteCard card = remoteCardOf(contact); !card.href.empty())
				byHref[card.href] = {contact, card.etag};
		std::vector<std::string> wanted;
		for (const auto &resource : listed) {
			const auto known = byHref.find(resource.href);
			// Fetches a card that is unknown, has another version or shows no ETag. Holding a1
			// while a2 is listed means a fetch; a2 on both sides means none.
			if (known == byHref.end() || known->second.second != resource.etag || resource.etag.empty())
				wanted.push_back(resource.href);
		}
		std::vector<carddav::Resource> fetched;
		if (ok) ok = client.multiget(url, wanted, fetched, error);

		struct Update {
			std::shared_ptr<Friend> contact;
			std::shared_ptr<Vcard> card;
			std::string etag;
		};
		std::list<Update> updates;
		std::list<std::shared_ptr<Friend>> adds;
		std::list<std::shared_ptr<Friend>> removals;
		// Differences are drawn only from complete answers: a failed listing taken as it stands
		// would look like an emptied collection and remove the known contacts.
		if (ok) {
			for (const auto &resource : fetched) {
				const auto card = Vcard::parse(resource.vcard);
				// A known contact keeps its old ETag here, so a changed card that cannot be read
				// is fetched again next time. It is not removed, since it is still listed.
				if (!card) {
					warn("unreadable card " + shown(resource.href));
					continue;
				}
				if (const auto known = byHref.find(resource.href); known != byHref.end()) {
					updates.push_back({known->second.first, card, resource.etag});
					continue;
				}
				auto contact = std::make_shared<Friend>();
				applyCard(*contact, card);
				// Recorded before the contact reaches the list, so that it never counts as unsent
				// there.
				setRemoteCard(contact, {resource.href, resource.etag});
				adds.push_back(contact);
			}
			for (const auto &entry : byHref) {
				const auto &href = entry.first;
				// Compared with the listing, not with the fetched cards, which leave out those
				// that have not changed.
				if (std::none_of(listed.begin(), listed.end(), [&](const auto &r) { return r.href == href; }))
					removals.push_back(entry.second.first);
			}
			// The next job may start before the core has applied this one; the pending lists let
			// it count these contacts already, so it does not add the same card twice.
			std::lock_guard<std::mutex> guard(self->mMutex);
			self->mPendingAdds.insert(self->mPendingAdds.end(), adds.begin(), adds.end());
			self->mPendingRemovals.insert(self->mPendingRemovals.end(), removals.begin(), removals.end());
		}

		const auto owner = weakCore.lock();
		if (!owner) return;
		settleCredentials(owner, url, client);
		if (!ok) {
			report(owner, list, FriendList::SyncStatus::Failure, error, client.movedTo());
			return;
		}
		owner->post([self, list, updates, adds, removals, weakCore] {
			{
				// Ends with this block, before friendsChanged is called, so the list is stored
				// after the flag is down.
				const Applying applying;
				for (const auto &update : updates) {
					applyCard(*update.contact, update.card);
					// Only the version changes; the href is read again and kept.
					setRemoteCard(update.contact, {remoteCardOf(update.contact).href, update.etag});
				}
				for (const auto &contact : adds)
					list->addFriend(contact);
				for (const auto &contact : removals) {
					list->removeFriend(contact);
					setRemoteCard(contact, {});
				}
			}
			{
				// Cleared only after the list itself shows the changes; earlier, a waiting job
				// could take an added card for a new one.
				std::lock_guard<std::mutex> guard(self->mMutex);
				for (const auto &contact : adds)
					self->mPendingAdds.remove(contact);
				for (const auto &contact : removals)
					self->mPendingRemovals.remove(contact);
			}
			if (const auto core = weakCore.lock()) core->friendsChanged();
			list->setMovedUri({});
			for (const auto &listener : list->getListeners())
				listener->onSyncStatusChanged(list, int(FriendList::SyncStatus::Successful), "");
		});
	});
}

} // namespace detail
} // namespace kestrova
