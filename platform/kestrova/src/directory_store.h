// Where a core keeps its LDAP directories: their values in the configuration (sections
// "ldap_<n>"), their bind passwords in an owner-only file of the data folder
// ("directory-secrets.json"), never in the configuration.
#pragma once

#include <string>

namespace kestrova {
class Config;
class Core;

namespace directory_store {
// Registers the stored directories with a core that has none yet.
void load(Core &core, Config &config, const std::string &dataDir);
// Writes the core's LDAP directories over the stored ones.
void save(const Core &core, Config &config, const std::string &dataDir);
} // namespace directory_store
} // namespace kestrova
