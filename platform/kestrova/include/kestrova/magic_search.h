// Contact search of the telephony core stand-in: the core's own friend lists and its remote
// contact directories.
#pragma once

#include "kestrova/base.h"

#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Address;
class Core;
class Friend;
class MagicSearch;

class SearchResult {
public:
	SearchResult(std::shared_ptr<Friend> contact, std::shared_ptr<const Address> address, int sourceFlags);

	std::shared_ptr<Friend> getFriend() const;
	std::shared_ptr<const Address> getAddress() const;
	int getSourceFlags() const;

private:
	const std::shared_ptr<Friend> mFriend;
	const std::shared_ptr<const Address> mAddress;
	const int mSourceFlags;
};

class MagicSearchListener : public Listener {
public:
	virtual void onSearchResultsReceived(const std::shared_ptr<MagicSearch> &magicSearch) {
		(void)magicSearch;
	}
};

class MagicSearch : public Listenable<MagicSearchListener>, public std::enable_shared_from_this<MagicSearch> {
public:
	enum class Aggregation { None = 0, Friend = 1 };
	// Bit values; All selects every source.
	enum class Source {
		All = -1,
		None = 0,
		Friends = 1,
		CallLogs = 2,
		LdapServers = 4,
		ChatRooms = 8,
		Request = 16,
		FavoriteFriends = 32,
		ConferencesInfo = 64,
		RemoteCardDAV = 128
	};

	explicit MagicSearch(std::weak_ptr<Core> core);

	// A limited search returns at most getSearchLimit() results.
	void setLimitedSearch(bool limited);
	bool getLimitedSearch() const;
	void setSearchLimit(int limit);
	int getSearchLimit() const;

	// Searches the given sources for filter (ignoring case; empty matches everything) and
	// reports through onSearchResultsReceived in the core's next iterate().
	void getContactsListAsync(const std::string &filter, const std::string &domain, int sourceFlags,
	                          Aggregation aggregation);
	// The results of the last search reported.
	std::list<std::shared_ptr<SearchResult>> getLastSearch() const;

private:
	// Keeps the results (cut to the limit) and reports them in the core's next iterate().
	void publish(const std::shared_ptr<Core> &core, std::list<std::shared_ptr<SearchResult>> results);

	const std::weak_ptr<Core> mCore;
	mutable std::mutex mMutex;
	bool mLimited = false;
	int mLimit = 30;
	std::list<std::shared_ptr<SearchResult>> mLastSearch;
};

} // namespace kestrova
