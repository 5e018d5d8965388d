// The accounts credentials are kept with in the directories' secrets document: what tells an
// account (its identity, server and route), and which account credentials kept for none are for.
#pragma once

#include <optional>
#include <string>

namespace kestrova {
class AccountParams;
class Core;

namespace kept_accounts {
// An account as credentials are kept with it: its identity, server and route (their URIs, which
// name the transport).
struct KeptAccount {
	std::string identity;
	std::string server;
	std::string route;
	bool operator==(const KeptAccount &other) const {
		return identity == other.identity && server == other.server && route == other.route;
	}
};

KeptAccount keptAccountOf(const AccountParams &params);
// The domain of the identity: that of the record kept with the account ("" for none).
std::string domainOf(const KeptAccount &account);
// Whether the realm names the domain (the identity's or the server's) of an account of that user:
// credentials of that realm are no address book's.
bool namesAccount(const Core &core, const std::string &realm, const std::string &username);
// The account that credentials kept for no book and no account are given, once, when they are
// kept: among the accounts of that user a provisioning document did not give their identity,
// server or route at this start, the one whose domain (the identity's or the server's) the realm
// names; else the only one, while the realm names no domain of another account and no address
// book may take them. Where more than one could be theirs, none is given: they answer nobody, and
// each account asks for its own.
std::optional<KeptAccount> ownerOf(const Core &core, const std::string &realm, const std::string &username);
} // namespace kept_accounts
} // namespace kestrova
