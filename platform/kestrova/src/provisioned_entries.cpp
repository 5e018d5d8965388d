#include "provisioned_entries.h"

#include "config_reads.h"
#include "kestrova/auth_info.h"
#include "kestrova/config.h"

#include <algorithm>
#include <set>

namespace kestrova {
namespace provisioned_entries {

Entries of(const Config &config) {
	// Every entry the file holds, whatever its name: no read of an entry of the program's.
	const detail::UntoldReads listing;
	Entries entries;
	for (const auto &section : config.getSectionsNamesList())
		for (const auto &key : config.getKeysNamesList(section))
			entries.emplace(Name{section, key}, config.getString(section, key, ""));
	return entries;
}

bool namesKeptClient(const std::string &section, const Entries &before, const Entries &after,
                     const std::list<std::shared_ptr<const AuthInfo>> &credentials) {
	std::set<std::string> clients;
	for (const auto &record : credentials)
		if (!record->getClientId().empty() && !record->getClientSecret().empty()) clients.insert(record->getClientId());
	const auto names = [&](const Entries &entries) {
		return std::any_of(entries.begin(), entries.end(), [&](const auto &entry) {
			return entry.first.first == section && clients.count(entry.second);
		});
	};
	return !clients.empty() && (names(before) || names(after));
}

std::vector<Name> undoRefused(Config &config, const Entries &before, const Core::ProvisioningRules &rules,
                              const std::function<bool(const std::string &section)> &passwordKept) {
	std::vector<Name> refused;
	std::set<std::string> sectionsBefore;
	for (const auto &[name, value] : before)
		sectionsBefore.insert(name.first);
	// Asked once per section: the answer is of the section as it stood before the document.
	std::map<std::string, bool> kept;
	const auto keepsPassword = [&](const std::string &section) {
		const auto found = kept.find(section);
		if (found != kept.end()) return found->second;
		return kept[section] = passwordKept && passwordKept(section);
	};
	std::set<std::string> touched;
	for (const auto &[name, value] : of(config)) {
		const auto previous = before.find(name);
		if (previous != before.end() && previous->second == value) continue;
		const ProvisioningRule rule = rules ? rules(name.first, name.second) : ProvisioningRule::Settable;
		if (rule == ProvisioningRule::Settable ||
		    (rule == ProvisioningRule::SettableWithoutKeptPassword && !keepsPassword(name.first)))
			continue;
		if (previous == before.end())
			config.cleanEntry(name.first, name.second);
		else
			config.setString(name.first, name.second, previous->second);
		refused.push_back(name);
		touched.insert(name.first);
	}
	// A section the document made for entries it may not set is no section of the user's: left
	// empty, it would still be read (an empty directory, an account without an identity).
	for (const auto &section : touched)
		if (!sectionsBefore.count(section) && config.getKeysNamesList(section).empty()) config.cleanSection(section);
	return refused;
}

} // namespace provisioned_entries
} // namespace kestrova
