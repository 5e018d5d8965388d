// Friend lists of the core and their database ("friends.db" in the data folder).
#include "kestrova/address.h"
#include "kestrova/core.h"
#include "kestrova/friend.h"
#include "sqlite_db.h"

#include <algorithm>
#include <filesystem>

namespace kestrova {
namespace {
constexpr char Schema[] = "CREATE TABLE IF NOT EXISTS friend_lists(id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                          "type INTEGER NOT NULL, subscriptions INTEGER NOT NULL);"
                          "CREATE TABLE IF NOT EXISTS friends(id INTEGER PRIMARY KEY, list_id INTEGER NOT NULL, "
                          "name TEXT NOT NULL, address TEXT NOT NULL);";

using detail::Database;
using detail::Statement;
} // namespace

std::string Core::friendsDatabasePath() const {
	return mDataDir.empty() ? std::string() : (std::filesystem::path(mDataDir) / "friends.db").string();
}

void Core::loadFriendLists() const {
	if (mFriendListsLoaded) return;
	mFriendListsLoaded = true;
	const std::string path = friendsDatabasePath();
	std::error_code error;
	if (path.empty() || !std::filesystem::exists(path, error)) return;
	Database database;
	if (sqlite3_open_v2(path.c_str(), &database.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return;
	Statement lists(database.db, "SELECT id, name, type, subscriptions FROM friend_lists ORDER BY id");
	Statement friends(database.db, "SELECT name, address FROM friends WHERE list_id = ? ORDER BY id");
	if (!lists.stmt || !friends.stmt) return;
	while (sqlite3_step(lists.stmt) == SQLITE_ROW) {
		auto list = std::make_shared<FriendList>();
		list->setDisplayName(lists.text(1));
		list->setType(FriendList::Type(sqlite3_column_int(lists.stmt, 2)));
		list->enableSubscriptions(sqlite3_column_int(lists.stmt, 3) != 0);
		sqlite3_reset(friends.stmt);
		sqlite3_bind_int64(friends.stmt, 1, sqlite3_column_int64(lists.stmt, 0));
		while (sqlite3_step(friends.stmt) == SQLITE_ROW) {
			auto contact = std::make_shared<Friend>();
			contact->setName(friends.text(0));
			contact->setAddress(Address::parse(friends.text(1)));
			list->addFriend(contact);
		}
		mFriendLists.push_back(list);
	}
}

void Core::saveFriendLists() const {
	// Lists never read from the database cannot have changed it.
	const std::string path = friendsDatabasePath();
	if (!mFriendListsLoaded || path.empty()) return;
	Database database;
	if (sqlite3_open(path.c_str(), &database.db) != SQLITE_OK) return;
	if (sqlite3_exec(database.db, Schema, nullptr, nullptr, nullptr) != SQLITE_OK) return;
	sqlite3_exec(database.db, "BEGIN; DELETE FROM friends; DELETE FROM friend_lists;", nullptr, nullptr, nullptr);
	{
		Statement insertList(database.db, "INSERT INTO friend_lists(name, type, subscriptions) VALUES(?, ?, ?)");
		Statement insertFriend(database.db, "INSERT INTO friends(list_id, name, address) VALUES(?, ?, ?)");
		for (const auto &list : mFriendLists) {
			sqlite3_reset(insertList.stmt);
			insertList.bind(1, list->getDisplayName());
			sqlite3_bind_int(insertList.stmt, 2, int(list->getType()));
			sqlite3_bind_int(insertList.stmt, 3, list->subscriptionsEnabled() ? 1 : 0);
			sqlite3_step(insertList.stmt);
			const sqlite3_int64 listId = sqlite3_last_insert_rowid(database.db);
			for (const auto &contact : list->getFriends()) {
				const auto address = contact->getAddress();
				sqlite3_reset(insertFriend.stmt);
				sqlite3_bind_int64(insertFriend.stmt, 1, listId);
				insertFriend.bind(2, contact->getName());
				insertFriend.bind(3, address ? address->asString() : std::string());
				sqlite3_step(insertFriend.stmt);
			}
		}
	}
	sqlite3_exec(database.db, "COMMIT;", nullptr, nullptr, nullptr);
}

std::shared_ptr<FriendList> Core::createFriendList() {
	return std::make_shared<FriendList>();
}

void Core::addFriendList(const std::shared_ptr<FriendList> &list) {
	loadFriendLists();
	if (!list || std::find(mFriendLists.begin(), mFriendLists.end(), list) != mFriendLists.end()) return;
	mFriendLists.push_back(list);
	saveFriendLists();
	notify([list](const auto &listener, const auto &core) { listener->onFriendListCreated(core, list); });
}

void Core::removeFriendList(const std::shared_ptr<FriendList> &list) {
	loadFriendLists();
	const auto it = std::find(mFriendLists.begin(), mFriendLists.end(), list);
	if (!list || it == mFriendLists.end()) return;
	mFriendLists.erase(it);
	saveFriendLists();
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
