// Where a core keeps its LDAP directories: their values in the configuration (sections
// "ldap_<n>"); their bind passwords, and the credentials its address books use, in a document the
// application keeps for it (in its keychain) and hands back before the next start. No secret is
// written to the configuration or to any other file of the core.
#pragma once

#include <list>
#include <memory>
#include <string>

namespace kestrova {
class AuthInfo;
class Config;
class Core;

namespace directory_store {
// Registers the stored directories with a core that has none yet, with the secrets of the
// document (empty: none).
void load(Core &core, Config &config, const std::string &secrets);
// Writes the core's LDAP directories into the configuration and returns the secrets document of
// them and of the address-book credentials (empty when there is no secret to keep).
std::string save(const Core &core, Config &config);
// The credentials of that realm and user answered an address book's server: kept from the next
// save on, as long as the core holds them (with the names of the books they are kept for). False
// when they already were.
bool rememberCredentials(const Core &core, const std::string &realm, const std::string &username);
// Per remembered realm and user, the core's record that answers (the newest, of no SIP domain).
std::list<std::shared_ptr<const AuthInfo>> credentials(const Core &core);
// Those an earlier version kept without naming their book: a book with no credentials of its own
// may take them, once (claimCredentials).
std::list<std::shared_ptr<const AuthInfo>> unclaimedCredentials(const Core &core);
void claimCredentials(const Core &core, const std::string &realm, const std::string &username);
} // namespace directory_store
} // namespace kestrova
