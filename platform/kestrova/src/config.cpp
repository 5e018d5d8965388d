#include "kestrova/config.h"

namespace kestrova {

std::string Config::getString(const std::string &section, const std::string &key,
							  const std::string &defaultValue) const {
	auto entry = mEntries.find({section, key});
	return entry == mEntries.end() ? defaultValue : entry->second;
}

int Config::getInt(const std::string &section, const std::string &key, int defaultValue) const {
	auto entry = mEntries.find({section, key});
	if (entry == mEntries.end()) return defaultValue;
	try {
		return std::stoi(entry->second, nullptr, 0);
	} catch (const std::exception &) {
		return defaultValue;
	}
}

void Config::setString(const std::string &section, const std::string &key, const std::string &value) {
	mEntries[{section, key}] = value;
}

void Config::setInt(const std::string &section, const std::string &key, int value) {
	mEntries[{section, key}] = std::to_string(value);
}

bool Config::hasEntry(const std::string &section, const std::string &key) const {
	return mEntries.count({section, key}) > 0;
}

} // namespace kestrova
