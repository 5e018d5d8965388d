#include "kestrova/magic_search.h"
#include "kestrova/address.h"
#include "kestrova/core.h"
#include "kestrova/friend.h"
#include "ldap_client.h"
#include "sim_state.h"
#include "text.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <thread>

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
	static std::mutex mutex;
	static std::map<std::string, std::chrono::steady_clock::time_point> last;
	std::chrono::steady_clock::time_point due;
	{
		std::lock_guard<std::mutex> guard(mutex);
		const auto now = std::chrono::steady_clock::now();
		const auto it = last.find(url);
		due = it == last.end() ? now : std::max(now, it->second + std::chrono::milliseconds(std::max(delayMs, 0)));
		last[url] = due;
	}
	std::this_thread::sleep_until(due);
}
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
	sim::detail::recordOperation("MagicSearch::getContactsListAsync \"" + filter + "\" " + std::to_string(sourceFlags));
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
	std::list<std::pair<ldap_client::Query, int>> ldapQueries;
	// Remote directories: an LDAP server answers the LdapServers source, a CardDAV address book
	// the RemoteCardDAV one.
	for (const auto &directory : core->getRemoteContactDirectories()) {
		const bool ldap = directory->getType() == RemoteContactDirectory::Type::Ldap;
		const int source = ldap ? int(Source::LdapServers) : int(Source::RemoteCardDAV);
		if (!(sourceFlags & source) || !directory->enabled()) continue;
		if (filter.size() < directory->getMinCharacters()) continue;
		const std::string url = directory->getServerUrl();
		// A real server unless the test side simulates one at that address.
		if (ldap && isLdapUrl(url) && !sim::detail::hasDirectory(url)) {
			ldapQueries.push_back({ldapQuery(*directory, filter, core->getRootCa()), directory->getDelay()});
			continue;
		}
		for (const auto &contact : sim::detail::searchDirectory(url))
			consider(contact, source);
	}
	std::weak_ptr<MagicSearch> weak = weak_from_this();
	if (ldapQueries.empty()) {
		publish(core, results);
		return;
	}
	// The servers are asked on a worker; the results come in the core's iterate() all the same.
	std::weak_ptr<Core> weakCore = core;
	std::thread([weak, weakCore, results, ldapQueries]() mutable {
		for (const auto &[query, delay] : ldapQueries) {
			keepDelay(query.url, delay);
			std::string error;
			for (const auto &entry : ldap_client::search(query, &error)) {
				auto contact = std::make_shared<Friend>();
				contact->setName(entry.name);
				contact->setAddress(Address::parse(entry.sipAddress));
				if (contact->getAddress())
					results.push_back(
					    std::make_shared<SearchResult>(contact, contact->getAddress(), int(Source::LdapServers)));
			}
		}
		auto self = weak.lock();
		if (auto core = weakCore.lock(); self && core) self->publish(core, results);
	}).detach();
}

void MagicSearch::publish(const std::shared_ptr<Core> &core, std::list<std::shared_ptr<SearchResult>> results) {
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
