#include "kestrova/magic_search.h"
#include "kestrova/address.h"
#include "kestrova/core.h"
#include "kestrova/friend.h"
#include "sim_state.h"
#include "text.h"

#include <algorithm>
#include <cctype>

namespace kestrova {
namespace {
using text::lower;
} // namespace

SearchResult::SearchResult(std::shared_ptr<Friend> contact, std::shared_ptr<const Address> address, int sourceFlags)
    : mFriend(std::move(contact)), mAddress(std::move(address)), mSourceFlags(sourceFlags) {
}

std::shared_ptr<Friend> SearchResult::getFriend() const {
	return mFriend;
}

std::shared_ptr<const Address> SearchResult::getAddress() const {
	return mAddress;
}

int SearchResult::getSourceFlags() const {
	return mSourceFlags;
}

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

void MagicSearch::setSearchLimit(int limit) {
	std::lock_guard<std::mutex> guard(mMutex);
	mLimit = limit;
}

int MagicSearch::getSearchLimit() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mLimit;
}

void MagicSearch::getContactsListAsync(const std::string &filter, const std::string &domain, int sourceFlags,
                                       Aggregation) {
	auto core = mCore.lock();
	if (!core) return;
	const std::string needle = lower(filter);
	std::list<std::shared_ptr<SearchResult>> results;
	// Keeps a contact of the domain (any without one) whose name or address holds the filter.
	const auto consider = [&](const std::shared_ptr<Friend> &contact, int source) {
		const auto address = contact->getAddress();
		if (!domain.empty() && (!address || address->getDomain() != domain)) return;
		const std::string text = lower(contact->getName() + " " + (address ? address->asString() : ""));
		if (text.find(needle) == std::string::npos) return;
		results.push_back(std::make_shared<SearchResult>(contact, address, source));
	};
	if (sourceFlags & int(Source::Friends)) {
		for (const auto &list : core->getFriendsLists())
			for (const auto &contact : list->getFriends())
				consider(contact, int(Source::Friends));
	}
	// Remote directories: an LDAP server answers the LdapServers source, a CardDAV address book
	// the RemoteCardDAV one.
	for (const auto &directory : core->getRemoteContactDirectories()) {
		const bool ldap = directory->getType() == RemoteContactDirectory::Type::Ldap;
		const int source = ldap ? int(Source::LdapServers) : int(Source::RemoteCardDAV);
		if (!(sourceFlags & source)) continue;
		for (const auto &contact : sim::detail::searchDirectory(directory->getServerUrl()))
			consider(contact, source);
	}
	{
		std::lock_guard<std::mutex> guard(mMutex);
		if (mLimited && mLimit >= 0 && results.size() > size_t(mLimit)) results.resize(size_t(mLimit));
	}
	std::weak_ptr<MagicSearch> weak = weak_from_this();
	core->post([weak, results] {
		auto self = weak.lock();
		if (!self) return;
		{
			std::lock_guard<std::mutex> guard(self->mMutex);
			self->mLastSearch = results;
		}
		self->forEachListener([&](const auto &listener) { listener->onSearchResultsReceived(self); });
	});
}

std::list<std::shared_ptr<SearchResult>> MagicSearch::getLastSearch() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mLastSearch;
}

} // namespace kestrova
