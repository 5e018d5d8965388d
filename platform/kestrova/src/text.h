// Small text helpers shared by the stand-in's sources.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace kestrova::text {

inline std::string lower(std::string text) {
	// Taken as unsigned char, since std::tolower is undefined for the negative value a byte above
	// 127 can have as a plain char.
	std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
	return text;
}

inline std::string trim(const std::string &text) {
	const auto begin = text.find_first_not_of(" \t\r\n");
	// Empty or all blanks: substr would throw with begin at npos.
	if (begin == std::string::npos) return {};
	const auto end = text.find_last_not_of(" \t\r\n");
	return text.substr(begin, end - begin + 1);
}

} // namespace kestrova::text
