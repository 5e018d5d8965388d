// What a remote provisioning document may set: one row for every entry of the configuration that
// the program and its telephony core read, each decided once. A document can be named by a link
// and is fetched again at every start, so it may set accounts, codecs, NAT and the look and
// features of the program, but nothing that runs something, answers, silences or hands on a call,
// fetches from or sends to an address of its choosing, chooses where files go or which file is
// read, hides the settings, or weakens the protection of a password or secret the user keeps. An
// entry of no row is not settable; "<key>/readonly" follows its key.
#pragma once

#include <kestrova/enums.h>
#include <string>
#include <vector>

class ProvisioningKeyTable {
public:
	struct Row {
		// A name, or a family of names: "<n>" stands for a number, any other "<…>" for a name, and
		// "|" separates the names of one row.
		const char *section;
		const char *key;
		kestrova::ProvisioningRule rule;
		// The section's name in any letter case, as its reader takes it.
		bool sectionInAnyCase = false;
	};
	static const std::vector<Row> &rows();

	// The row of an entry named as the configuration reads it back; null when there is none.
	static const Row *rowOf(const std::string &section, const std::string &key);
	// The rule of an entry: its row's, its key's for "<key>/readonly", NotSettable without a row.
	// The telephony core's provisioning rules.
	static kestrova::ProvisioningRule ruleOf(const std::string &section, const std::string &key);
};
