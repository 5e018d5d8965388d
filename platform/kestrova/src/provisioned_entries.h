// The entries of a configuration as its reader reads them back, and the undoing of what a
// provisioning document changed that the rules do not let it set.
#pragma once

#include "kestrova/core.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kestrova {
class AuthInfo;
class Config;

namespace provisioned_entries {
// Section and key, as the reader names them.
using Name = std::pair<std::string, std::string>;
using Entries = std::map<Name, std::string>;

// Every entry the configuration reads (its factory file's too), by the names the reader reads back.
Entries of(const Config &config);

// Whether an entry of that section, before or after the document, names an OAuth client whose
// secret one of the credentials keeps: the client a document would lend that secret to.
bool namesKeptClient(const std::string &section, const Entries &before, const Entries &after,
                     const std::list<std::shared_ptr<const AuthInfo>> &credentials);

// Sets back, or removes, each entry that differs from before and that the rules refuse (an entry
// settable without a kept password is refused when passwordKept says one is kept for its section),
// and removes a section that was not there before and holds nothing now. The refused names, in
// order.
std::vector<Name> undoRefused(Config &config, const Entries &before, const Core::ProvisioningRules &rules,
                              const std::function<bool(const std::string &section)> &passwordKept);
} // namespace provisioned_entries
} // namespace kestrova
