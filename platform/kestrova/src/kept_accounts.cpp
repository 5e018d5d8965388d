/*
 * Matches credentials, known by a realm and a user name, to the accounts of a core, and reduces an
 * account to the strings it is kept under. Both lookups keep the accounts of that user first and
 * then compare the realm with their identity and server domains; ownerOf goes on to pick one
 * account and returns it as a KeptAccount. The accounts and address books are read anew from the
 * core on each call.
 */
#include "kept_accounts.h"

#include "kestrova/account.h"
#include "kestrova/address.h"
#include "kestrova/core.h"
#include "kestrova/friend.h"

#include <QString>
#include <QUrl>
#include <algorithm>
#include <vector>

namespace kestrova {
namespace kept_accounts {
namespace {
// Whether the identity's or the server's domain is that realm.
bool names(const AccountParams &params, const std::string &realm) {
	const auto identity = params.getIdentityAddress();
	return (identity && identity->getDomain() == realm) || params.getRegistrationDomain() == realm;
}

std::string usernameOf(const AccountParams &params) {
	const auto identity = params.getIdentityAddress();
	return identity ? identity->getUsername() : std::string();
}

// Whether an address book of the core without credentials of its own could be the one credentials
// of that user are for: its address names that user, or none.
bool bookMayTake(const Core &core, const std::string &username) {
	const auto lists = core.getFriendsLists();
	return std::any_of(lists.begin(), lists.end(), [&username](const auto &list) {
		const std::string user = QUrl(QString::fromStdString(list->getUri())).userName().toStdString();
		// A book that names a realm already has its credentials. One without a user in its URI
		// could take those of any user name, so it alone is enough to stop the fallback in
		// ownerOf.
		return list->getType() == FriendList::Type::CardDAV && list->getAuthInfoRealm().empty() &&
		       (user.empty() || user == username);
	});
}
} // namespace

KeptAccount keptAccountOf(const AccountParams &params) {
	const auto uri = [](const std::shared_ptr<const Address> &address) {
		return address ? address->asStringUriOnly() : std::string();
	};
	// Routes are joined by single spaces in their given order, so the same routes in another order
	// make a different KeptAccount.
	std::string route;
	for (const auto &address : params.getRoutesAddresses())
		route += (route.empty() ? "" : " ") + uri(address);
	return {uri(params.getIdentityAddress()), uri(params.getServerAddress()), route};
}

std::string domainOf(const KeptAccount &account) {
	const auto identity = Address::parse(account.identity);
	return identity ? identity->getDomain() : std::string();
}

bool namesAccount(const Core &core, const std::string &realm, const std::string &username) {
	const auto accounts = core.getAccountList();
	return std::any_of(accounts.begin(), accounts.end(), [&](const auto &account) {
		const auto params = account->getParams();
		return params && usernameOf(*params) == username && names(*params, realm);
	});
}

std::optional<KeptAccount> ownerOf(const Core &core, const std::string &realm, const std::string &username) {
	std::vector<std::shared_ptr<const AccountParams>> own, named;
	bool namedElsewhere = false;
	for (const auto &account : core.getAccountList()) {
		const auto params = account->getParams();
		if (!params || usernameOf(*params) != username) continue;
		if (core.accountAddressedByDocument(*account)) {
			// Such an account is no candidate, but a realm that names it is remembered, so that
			// the fallback below does not give its credentials to another account.
			namedElsewhere = namedElsewhere || names(*params, realm);
			continue;
		}
		own.push_back(params);
		if (names(*params, realm)) named.push_back(params);
	}
	if (named.size() == 1) return keptAccountOf(*named.front());
	// With one account alice at a.example and the realm b.example, named is empty and own holds
	// one, so that account is returned unless a document's account or a book claims the
	// credentials.
	if (!named.empty() || namedElsewhere || own.size() != 1 || bookMayTake(core, username)) return std::nullopt;
	return keptAccountOf(*own.front());
}

} // namespace kept_accounts
} // namespace kestrova
