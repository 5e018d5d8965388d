/*
 * Reads and writes the folded lines of vCard and iCalendar text. On the way in, unfold joins
 * physical lines and parse splits a logical line into name, parameters and value; on the way out,
 * appendFolded cuts a finished line to the width. Only the parameters are decoded: the value is
 * left to the caller. No state is kept between calls.
 */
#include "content_lines.h"

#include "text.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace kestrova::content_lines {
namespace {
constexpr size_t FoldWidth = 75;

std::string upper(std::string value) {
	// The unsigned char matters: std::toupper is undefined for a negative char.
	std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return char(std::toupper(c)); });
	return value;
}

std::string decodeParam(std::string value) {
	if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
	std::string decoded;
	for (size_t i = 0; i < value.size(); ++i) {
		if (value[i] == '^' && i + 1 < value.size()) {
			const char next = value[i + 1];
			// Any other pair, such as "^x", and a caret at the end stay as written.
			if (next == '^' || next == 'n' || next == '\'') {
				decoded += next == '^' ? '^' : next == 'n' ? '\n' : '"';
				++i;
				continue;
			}
		}
		// Tests raw characters only, so a line feed decoded from "^n" above is kept.
		if (!isControl(value[i]) || value[i] == '\t') decoded += value[i];
	}
	return decoded;
}

// Splits at the separator where it stands outside double quotes.
std::vector<std::string> splitOutsideQuotes(const std::string &text, char separator) {
	// Starts with one empty part, so the result is never empty and parse may call front().
	std::vector<std::string> parts(1);
	bool quoted = false;
	for (char c : text) {
		if (c == '"') quoted = !quoted;
		if (c == separator && !quoted)
			parts.emplace_back();
		else
			parts.back() += c;
	}
	return parts;
}
} // namespace

std::string Property::param(const std::string &wanted) const {
	for (const auto &[key, value] : params)
		if (key == wanted) return value;
	return {};
}

// Parameters are appended, so property should come in empty.
bool parse(const std::string &line, Property &property) {
	bool quoted = false;
	size_t colon = std::string::npos;
	// In TEL;X="a:b":123 the quoted colon is passed over and the value is "123".
	for (size_t i = 0; i < line.size() && colon == std::string::npos; ++i) {
		if (line[i] == '"')
			quoted = !quoted;
		else if (line[i] == ':' && !quoted)
			colon = i;
	}
	if (colon == std::string::npos) return false;
	const auto head = splitOutsideQuotes(line.substr(0, colon), ';');
	std::string name = head.front();
	if (const auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);
	property.name = upper(text::trim(name));
	for (size_t i = 1; i < head.size(); ++i) {
		const auto equal = head[i].find('=');
		// vCard 3.0 also writes a bare type ("TEL;WORK:").
		if (equal == std::string::npos)
			property.params.emplace_back("TYPE", decodeParam(head[i]));
		else
			property.params.emplace_back(upper(head[i].substr(0, equal)), decodeParam(head[i].substr(equal + 1)));
	}
	property.value = line.substr(colon + 1);
	return true;
}

void appendFolded(std::string &out, const std::string &line) {
	size_t start = 0;
	size_t width = FoldWidth;
	// A line of 200 ASCII bytes comes out in pieces of 75, 74 and 51. Backing off takes three
	// bytes at most, so each round moves on.
	while (line.size() - start > width) {
		size_t cut = start + width;
		// Never inside a UTF-8 sequence: back off over its continuation bytes (three at most).
		// Where none starts that close (not UTF-8), the cut stays at the width.
		const auto continuation = [&](size_t at) { return (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80; };
		size_t back = 0;
		while (back < 3 && continuation(cut - back))
			++back;
		if (!continuation(cut - back)) cut -= back;
		out += line.substr(start, cut - start) + "\r\n ";
		start = cut;
		width = FoldWidth - 1; // the leading blank counts
	}
	out += line.substr(start) + "\r\n";
}

std::vector<std::string> unfold(const std::string &text) {
	std::vector<std::string> lines;
	std::istringstream stream(text);
	std::string line;
	while (std::getline(stream, line)) {
		if (!line.empty() && line.back() == '\r') line.pop_back();
		// A continuation with no line before it is kept as a line of its own, blank included.
		if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !lines.empty())
			lines.back() += line.substr(1);
		else
			lines.push_back(line);
	}
	return lines;
}

} // namespace kestrova::content_lines
