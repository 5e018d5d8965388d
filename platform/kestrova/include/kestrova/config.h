// Configuration of the telephony core stand-in: sections of key/value entries.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace kestrova {

class Config {
public:
	Config() = default;

	std::string getString(const std::string &section, const std::string &key, const std::string &defaultValue) const;
	int getInt(const std::string &section, const std::string &key, int defaultValue) const;
	void setString(const std::string &section, const std::string &key, const std::string &value);
	void setInt(const std::string &section, const std::string &key, int value);
	bool hasEntry(const std::string &section, const std::string &key) const;

private:
	std::map<std::pair<std::string, std::string>, std::string> mEntries;
};

} // namespace kestrova
