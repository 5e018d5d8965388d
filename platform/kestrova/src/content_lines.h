// The line form that vCard and iCalendar share: lines end with CR LF and are folded at 75 octets
// (a continuation line starts with a blank), never inside a UTF-8 character; readers join the
// continuation lines again before reading a property, and take a bare LF for a line end too.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kestrova::content_lines {

inline bool isControl(char c) {
	return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// One logical line: NAME;PARAM=value;PARAM="quoted: value":value.
struct Property {
	std::string name;                                        // upper case, group ("item1.") dropped
	std::vector<std::pair<std::string, std::string>> params; // upper-case names, decoded values
	std::string value;                                       // as written

	// The first value of that parameter; "" when absent.
	std::string param(const std::string &wanted) const;
};

// Reads a logical line; false when it has no ":" outside double quotes. A parameter without
// "=" (vCard 3.0's "TEL;WORK:") is a TYPE. Parameter values lose their quotes and their control
// characters; "^^", "^n" and "^'" stand for "^", a line feed and a double quote.
bool parse(const std::string &line, Property &property);

// Appends line to out, folded, with its CR LF.
void appendFolded(std::string &out, const std::string &line);
// The logical lines of text: CR LF or LF ends a line, and a line that starts with a blank or a
// tab continues the one before it (without that first character).
std::vector<std::string> unfold(const std::string &text);

} // namespace kestrova::content_lines
