// Address and identity helpers shared by the core's sources.
#pragma once

#include "kestrova/account.h"
#include "kestrova/address.h"

#include <algorithm>
#include <list>
#include <memory>

namespace kestrova::detail {

// A copy without display name, URI parameters (but the transport) and headers: how the core
// keys rooms and their ends.
inline std::shared_ptr<Address> bareAddress(const std::shared_ptr<const Address> &address) {
	auto bare = address->clone();
	bare->clean();
	bare->setDisplayName("");
	return bare;
}

// Null without an account or without an identity.
inline std::shared_ptr<const Address> identityOf(const std::shared_ptr<Account> &account) {
	const auto params = account ? account->getParams() : nullptr;
	return params ? params->getIdentityAddress() : nullptr;
}

// The first account whose identity weakly equals address; null when none does.
inline std::shared_ptr<Account> accountWithIdentity(const std::list<std::shared_ptr<Account>> &accounts,
                                                    const std::shared_ptr<const Address> &address) {
	const auto it = std::find_if(accounts.begin(), accounts.end(), [&](const auto &account) {
		const auto identity = identityOf(account);
		return identity && identity->weakEqual(address);
	});
	return it == accounts.end() ? nullptr : *it;
}

} // namespace kestrova::detail
