// Friend lists of the core and their database ("friends.db" in the data folder).
#include "carddav_sync.h"
#include "directory_store.h"
#include "kestrova/address.h"
#include "kestrova/core.h"
#include "kestrova/friend.h"
#include "kestrova/vcard.h"
#include "sqlite_db.h"
#include "stores.h"
#include "without_password.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace kestrova {
namespace {
constexpr char Schema[] = "CREATE TABLE IF NOT EXISTS friend_lists(id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                          "type INTEGER NOT NULL, subscriptions INTEGER NOT NULL);"
                          "CREATE TABLE IF NOT EXISTS friends(id INTEGER PRIMARY KEY, list_id INTEGER NOT NULL, "
                          "name TEXT NOT NULL, address TEXT NOT NULL);"
                          "CREATE TABLE IF NOT EXISTS friend_addresses(friend_id INTEGER NOT NULL, "
                          "address TEXT NOT NULL);"
                          "CREATE TABLE IF NOT EXISTS friend_phone_numbers(friend_id INTEGER NOT NULL, "
                          "number TEXT NOT NULL, label TEXT NOT NULL);";
// Columns later versions added, each with its type and its default: an upgrade adds them (a
// database that has them already refuses them again, harmlessly), and a database that cannot take
// them (read-only) is read with its default in their place.
struct AddedColumn {
	const char *table;
	const char *name;
	const char *type;
	const char *fallback;
};
constexpr AddedColumn Added[] = {{"friend_lists", "uri", "TEXT NOT NULL DEFAULT ''", "''"},
                                 {"friends", "vcard", "TEXT NOT NULL DEFAULT ''", "''"},
                                 {"friends", "starred", "INTEGER NOT NULL DEFAULT 0", "0"},
                                 // Where a CardDAV contact's card lives on its server, and its version.
                                 {"friends", "remote_href", "TEXT NOT NULL DEFAULT ''", "''"},
                                 {"friends", "remote_etag", "TEXT NOT NULL DEFAULT ''", "''"}};

using detail::Database;
using detail::DatabaseRead;
using detail::Statement;
using detail::Transaction;

// The tables of this version, within the transaction that then reads or writes them (one flush to
// disk rather than one each).
void prepare(sqlite3 *db, Transaction &transaction) {
	// What a save replaces is overwritten in the file, not left in its free pages: an earlier
	// version stored addresses with their passwords.
	sqlite3_exec(db, "PRAGMA secure_delete=ON", nullptr, nullptr, nullptr);
	if (!transaction.exec(Schema)) return;
	for (const AddedColumn &column : Added) {
		const std::string upgrade =
		    std::string("ALTER TABLE ") + column.table + " ADD COLUMN " + column.name + ' ' + column.type;
		sqlite3_exec(db, upgrade.c_str(), nullptr, nullptr, nullptr);
	}
}

// The columns of a table to select, in that order, as the database has them: a later column an
// earlier version's table lacks reads as its default.
std::string selected(DatabaseRead &read, sqlite3 *db, const char *table, std::initializer_list<const char *> names) {
	const std::set<std::string> has = read.columns(db, table);
	std::string list;
	for (const char *name : names) {
		if (!list.empty()) list += ", ";
		const auto added = std::find_if(std::begin(Added), std::end(Added), [&](const AddedColumn &column) {
			return std::string(column.table) == table && std::string(column.name) == name;
		});
		list += has.count(name) || added == std::end(Added) ? std::string(name)
		                                                    : std::string(added->fallback) + " AS " + name;
	}
	return list;
}

// What the database holds of the tables an earlier version had not yet.
struct Layout {
	bool addresses = false;
	bool numbers = false;
};

// The address of a stored text, read without the password an earlier version kept in it; stale
// tells then that the database must be written again.
std::shared_ptr<Address> storedAddress(const std::string &text, bool &stale) {
	const std::string kept = detail::addressWithoutPassword(text);
	stale = stale || kept != text;
	return Address::parse(kept);
}

// A contact as stored. stale tells that the database holds what this version no longer keeps: an
// earlier one kept addresses with their passwords, in the tables and in the card.
std::shared_ptr<Friend> readFriend(sqlite3 *db, const Statement &row, const Layout &layout, DatabaseRead &read,
                                   bool &stale) {
	auto contact = std::make_shared<Friend>();
	const sqlite3_int64 id = sqlite3_column_int64(row.stmt, 0);
	contact->setName(row.text(1));
	const std::string storedCard = row.text(3);
	if (auto vcard = Vcard::parse(storedCard)) contact->setVcard(vcard);
	contact->setStarred(sqlite3_column_int(row.stmt, 4) != 0);
	const std::string href = row.text(5);
	stale = stale || detail::storedCardAddress(href) != href;
	detail::setRemoteCard(contact, {href, row.text(6)});
	std::list<std::shared_ptr<Address>> addresses;
	if (layout.addresses) {
		Statement addressRows(db, "SELECT address FROM friend_addresses WHERE friend_id = ? ORDER BY rowid");
		sqlite3_bind_int64(addressRows.stmt, 1, id);
		while (read.row(addressRows, db))
			if (auto address = storedAddress(addressRows.text(0), stale)) addresses.push_back(address);
	}
	std::list<std::shared_ptr<FriendPhoneNumber>> numbers;
	if (layout.numbers) {
		Statement numberRows(db, "SELECT number, label FROM friend_phone_numbers WHERE friend_id = ? ORDER BY rowid");
		sqlite3_bind_int64(numberRows.stmt, 1, id);
		while (read.row(numberRows, db)) {
			const std::string text = numberRows.text(0);
			numbers.push_back(std::make_shared<FriendPhoneNumber>(text, numberRows.text(1)));
			stale = stale || numbers.back()->getPhoneNumber() != text;
		}
	}
	// The tables hold the addresses and numbers, the card's copies aside. An earlier version kept
	// some contacts' in the card alone: the card's stay when the tables hold none (this version
	// writes the card from the same lists, so that both are empty together).
	if (!addresses.empty()) {
		for (const auto &address : contact->getAddresses())
			contact->removeAddress(address);
		for (const auto &address : addresses)
			contact->addAddress(address);
	}
	if (!numbers.empty()) {
		for (const auto &number : contact->getPhoneNumbers())
			contact->removePhoneNumber(number);
		for (const auto &number : numbers)
			contact->addPhoneNumberWithLabel(number);
	}
	// The default is one of the addresses (setAddress adds it when an older database lacks it).
	if (auto address = storedAddress(row.text(2), stale)) contact->setAddress(address);
	// A card this version writes otherwise held what it no longer keeps, a password in its values.
	const auto card = contact->getVcard();
	stale = stale || (card && card->asVcard4String() != storedCard);
	return contact;
}
} // namespace

void Core::loadFriendLists() const {
	auto &store = stores().contacts;
	if (!store.beginRead()) return;
	auto &core = const_cast<Core &>(*this);
	const std::string &path = store.path();
	// Opened, SQLite would make this version's tables in the database the link names.
	if (detail::isLinkAt(path)) {
		store.settle(core, detail::ReadOutcome::Link, path + " is a link to another file");
		return;
	}
	std::error_code error;
	if (path.empty() || !std::filesystem::exists(path, error)) {
		store.settle(core, detail::ReadOutcome::Whole, {});
		return;
	}
	if (detail::fileKindAt(path) == detail::ReadOutcome::NotAFile) {
		store.settle(core, detail::ReadOutcome::NotAFile, path + " is not a regular file");
		return;
	}
	bool stale = false;
	DatabaseRead read;
	{
		Database database;
		database.open(path, stores().readDeadline());
		sqlite3 *db = database.db;
		Layout layout;
		if (read.ok(database.status, db) && read.check(db)) {
			// This version's tables when the file takes them; a file that does not (read-only) is
			// read as it is.
			Transaction transaction(db);
			prepare(db, transaction);
			transaction.commit();
			layout.addresses = read.hasTable(db, "friend_addresses");
			layout.numbers = read.hasTable(db, "friend_phone_numbers");
		}
		const bool hasLists = !read.failed() && read.hasTable(db, "friend_lists");
		const bool hasFriends = hasLists && read.hasTable(db, "friends");
		// Nothing more is asked of a file that failed: each statement prepared against a database
		// another program holds waited the whole wait again, and the start waited five times over.
		Statement lists(db, !hasLists ? "SELECT 1 WHERE 0"
		                              : ("SELECT " +
		                                 selected(read, db, "friend_lists",
		                                          {"id", "name", "type", "subscriptions", "uri"}) +
		                                 " FROM friend_lists ORDER BY id")
		                                    .c_str());
		Statement friends(db, !hasFriends ? "SELECT 1 WHERE 0"
		                                  : ("SELECT " +
		                                     selected(read, db, "friends",
		                                              {"id", "name", "address", "vcard", "starred", "remote_href",
		                                               "remote_etag"}) +
		                                     " FROM friends WHERE list_id = ? ORDER BY id")
		                                        .c_str());
		const std::weak_ptr<Core> self = core.weak_from_this();
		while (hasLists && !read.failed() && read.row(lists, db)) {
			auto list = std::make_shared<FriendList>();
			list->setDisplayName(lists.text(1));
			list->setType(FriendList::Type(sqlite3_column_int(lists.stmt, 2)));
			list->enableSubscriptions(sqlite3_column_int(lists.stmt, 3) != 0);
			const std::string address = lists.text(4);
			list->setUri(address);
			// An earlier version kept the whole address: it stays there until the application's
			// keychain holds it.
			if (detail::storedListAddress(address) != address)
				directory_store::readFormerListAddress(*this, list, address);
			sqlite3_reset(friends.stmt);
			sqlite3_bind_int64(friends.stmt, 1, sqlite3_column_int64(lists.stmt, 0));
			while (hasFriends && read.row(friends, db))
				list->addFriend(readFriend(db, friends, layout, read, stale));
			// Attached last: filling the list is no change to store.
			list->setCore(self);
			mFriendLists.push_back(list);
		}
	}
	store.settle(core, read.outcome(), read.reason());
	// Written again at once, as this version writes addresses: without their passwords, nor the
	// user information of a card's address (a list's whole address leaves once it is kept). What
	// could be read of a damaged file goes into the new one.
	if (stale || (read.failed() && !mFriendLists.empty())) saveFriendLists();
}

void Core::saveFriendLists() const {
	// Lists not read whole from the database must not replace what it holds.
	auto &store = stores().contacts;
	const std::string &path = store.path();
	if (!store.writable() || path.empty()) return;
	Database database;
	if (!database.openToSave(path, detail::saveWaitMs(store, mGlobalState == GlobalState::Shutdown))) {
		store.reportUnwritten(*this, sqlite3_errstr(database.status));
		return;
	}
	Transaction transaction(database.db);
	prepare(database.db, transaction);
	transaction.exec("DELETE FROM friend_phone_numbers; DELETE FROM friend_addresses; DELETE FROM friends; "
	                 "DELETE FROM friend_lists;");
	// Held by another program: nothing more is asked of the file until the next try.
	if (!transaction.failed()) {
		Statement insertList(database.db,
		                     "INSERT INTO friend_lists(name, type, subscriptions, uri) VALUES(?, ?, ?, ?)");
		Statement insertFriend(database.db,
		                       "INSERT INTO friends(list_id, name, address, vcard, starred, remote_href, remote_etag) "
		                       "VALUES(?, ?, ?, ?, ?, ?, ?)");
		Statement insertAddress(database.db, "INSERT INTO friend_addresses(friend_id, address) VALUES(?, ?)");
		Statement insertNumber(database.db,
		                       "INSERT INTO friend_phone_numbers(friend_id, number, label) VALUES(?, ?, ?)");
		for (const auto &list : mFriendLists) {
			if (!list->databaseStorageEnabled()) continue;
			sqlite3_reset(insertList.stmt);
			insertList.bind(1, list->getDisplayName());
			sqlite3_bind_int(insertList.stmt, 2, int(list->getType()));
			sqlite3_bind_int(insertList.stmt, 3, list->subscriptionsEnabled() ? 1 : 0);
			insertList.bind(4, directory_store::storedListAddress(*this, list));
			transaction.step(insertList);
			const sqlite3_int64 listId = sqlite3_last_insert_rowid(database.db);
			for (const auto &contact : list->getFriends()) {
				const auto address = contact->getAddress();
				const auto vcard = contact->getVcard();
				sqlite3_reset(insertFriend.stmt);
				sqlite3_bind_int64(insertFriend.stmt, 1, listId);
				insertFriend.bind(2, contact->getName());
				insertFriend.bind(3, address ? address->asString() : std::string());
				insertFriend.bind(4, vcard ? vcard->asVcard4String() : std::string());
				sqlite3_bind_int(insertFriend.stmt, 5, contact->getStarred() ? 1 : 0);
				const auto card = detail::remoteCardOf(contact);
				insertFriend.bind(6, detail::storedCardAddress(card.href));
				insertFriend.bind(7, card.etag);
				transaction.step(insertFriend);
				const sqlite3_int64 friendId = sqlite3_last_insert_rowid(database.db);
				for (const auto &entry : contact->getAddresses()) {
					sqlite3_reset(insertAddress.stmt);
					sqlite3_bind_int64(insertAddress.stmt, 1, friendId);
					insertAddress.bind(2, entry->asString());
					transaction.step(insertAddress);
				}
				for (const auto &number : contact->getPhoneNumbersWithLabel()) {
					sqlite3_reset(insertNumber.stmt);
					sqlite3_bind_int64(insertNumber.stmt, 1, friendId);
					insertNumber.bind(2, number->getPhoneNumber());
					insertNumber.bind(3, number->getLabel());
					transaction.step(insertNumber);
				}
			}
		}
	}
	detail::finishSave(transaction, store, *this, mGlobalState == GlobalState::Shutdown);
}

void Core::friendsChanged() {
	saveFriendLists();
	// The whole addresses of the address books are kept with the directories' secrets.
	if (directory_store::loaded(*this)) directoriesChanged();
}

std::shared_ptr<Friend> Core::createFriend() {
	return std::make_shared<Friend>();
}

std::shared_ptr<Friend> Core::createFriendFromVcard(const std::shared_ptr<Vcard> &vcard) {
	if (!vcard) return nullptr;
	auto contact = createFriend();
	contact->setVcard(vcard);
	return contact;
}

std::shared_ptr<FriendList> Core::createFriendList() {
	auto list = std::make_shared<FriendList>();
	list->setCore(weak_from_this());
	return list;
}

void Core::addFriendList(const std::shared_ptr<FriendList> &list) {
	loadFriendLists();
	if (!list || std::find(mFriendLists.begin(), mFriendLists.end(), list) != mFriendLists.end()) return;
	list->setCore(weak_from_this());
	mFriendLists.push_back(list);
	friendsChanged();
	notify([list](const auto &listener, const auto &core) { listener->onFriendListCreated(core, list); });
}

void Core::removeFriendList(const std::shared_ptr<FriendList> &list) {
	loadFriendLists();
	const auto it = std::find(mFriendLists.begin(), mFriendLists.end(), list);
	if (!list || it == mFriendLists.end()) return;
	mFriendLists.erase(it);
	friendsChanged();
	notify([list](const auto &listener, const auto &core) { listener->onFriendListRemoved(core, list); });
}

std::list<std::shared_ptr<FriendList>> Core::getFriendsLists() const {
	loadFriendLists();
	return mFriendLists;
}

std::shared_ptr<FriendList> Core::getFriendListByName(const std::string &name) const {
	loadFriendLists();
	for (const auto &list : mFriendLists)
		if (list->getDisplayName() == name) return list;
	return nullptr;
}

void Core::enableFriendListSubscription(bool enabled) {
	mFriendListSubscription = enabled;
	for (const auto &list : getFriendsLists())
		list->enableSubscriptions(enabled);
}

bool Core::isFriendListSubscriptionEnabled() const {
	return mFriendListSubscription;
}

} // namespace kestrova
