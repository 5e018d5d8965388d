// Where a core keeps its LDAP directories: their values in the configuration (sections
// "ldap_<n>"), their bind passwords, and the credentials its address books use, in an owner-only
// file of the data folder ("directory-secrets.json"), never in the configuration.
#pragma once

#include <list>
#include <memory>
#include <string>

namespace kestrova {
class AuthInfo;
class Config;
class Core;

namespace directory_store {
// Registers the stored directories with a core that has none yet.
void load(Core &core, Config &config, const std::string &dataDir);
// Writes the core's LDAP directories and address-book credentials over the stored ones.
void save(const Core &core, Config &config, const std::string &dataDir);
// The credentials of that realm and user answered an address book's server: stored from the next
// save on, as long as the core holds them.
void rememberCredentials(const Core &core, const std::string &realm, const std::string &username);
// Per remembered realm and user, the core's record that answers (the newest, of no SIP domain).
std::list<std::shared_ptr<const AuthInfo>> credentials(const Core &core);
} // namespace directory_store
} // namespace kestrova
