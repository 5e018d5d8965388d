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
class MagicSearchListener;
class SearchResult;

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

	// Searches the given sources for filter (ignoring case, over names, user names, addresses and
	// numbers; empty matches everything) and reports through onSearchResultsReceived in the
	// core's next iterate(). Friends searches every friend list, FavoriteFriends their starred
	// contacts, CallLogs and ChatRooms the remote addresses (as the friend that has one, else as
	// the address alone), LdapServers and RemoteCardDAV the remote directories; ConferencesInfo
	// and Request find nothing. Results keep the order of the sources in that list; aggregation
	// Friend gives one result per friend with the bits of every source that found it, None one
	// per address (or number) of a friend.
	void getContactsListAsync(const std::string &filter, const std::string &domain, int sourceFlags,
	                          Aggregation aggregation);
	// The results of the last search reported.
	std::list<std::shared_ptr<SearchResult>> getLastSearch() const;

private:
	// Keeps the results (cut to the limit) and reports them in the core's next iterate(), after
	// onMoreResultsAvailable for each source whose results the limit cut.
	void publish(const std::shared_ptr<Core> &core, std::list<std::shared_ptr<SearchResult>> results);

	const std::weak_ptr<Core> mCore;
	mutable std::mutex mMutex;
	bool mLimited = false;
	int mLimit = 30;
	std::list<std::shared_ptr<SearchResult>> mLastSearch;
};

// One contact found: a friend (with its default address), an address alone (a call log's, a
// chat room's), or a phone number alone. Immutable.
class SearchResult {
public:
	SearchResult(std::shared_ptr<Friend> contact, std::shared_ptr<const Address> address, int sourceFlags,
	             std::string phoneNumber = {});

	std::shared_ptr<Friend> getFriend() const;
	std::shared_ptr<const Address> getAddress() const;
	// The number the result stands for; "" for a result found by its address.
	std::string getPhoneNumber() const;
	// The MagicSearch::Source bits of every source that found it.
	int getSourceFlags() const;
	bool hasSourceFlag(MagicSearch::Source source) const;

private:
	const std::shared_ptr<Friend> mFriend;
	const std::shared_ptr<const Address> mAddress;
	const int mSourceFlags;
	const std::string mPhoneNumber;
};

class MagicSearchListener : public Listener {
public:
	virtual void onSearchResultsReceived(const std::shared_ptr<MagicSearch> &magicSearch) {
		(void)magicSearch;
	}
	// A limited search left results of that source out.
	virtual void onMoreResultsAvailable(const std::shared_ptr<MagicSearch> &magicSearch, MagicSearch::Source source) {
		(void)magicSearch;
		(void)source;
	}
};

} // namespace kestrova
