#include "without_password.h"
#include "kestrova/address.h"
#include "text.h"

#include <array>
#include <string_view>
#include <vector>

namespace kestrova::detail {
namespace {
constexpr auto npos = std::string::npos;

bool isBlank(char c) {
	return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isLetter(char c) {
	return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
	return c >= '0' && c <= '9';
}

// What parts the words of a text: a blank, a display name's quote, the brackets around an
// address, a list's comma. No user holds one; a password may hold any.
bool partsWords(char c) {
	return isBlank(c) || c == '"' || c == '<' || c == '>' || c == ',';
}

// The length of the scheme and its ":" at text[at], before end; 0 without one. Schemes an address
// may be written with: a word naming none before "user:password@" is read as the user, so that
// "nina:secret@host" loses its password while "xmpp:nina@host" stays.
size_t schemeLength(const std::string &text, size_t at, size_t end) {
	static const std::array<const char *, 20> schemes{"sip",   "sips",  "tel",    "callto", "x-sip", "urn",     "xmpp",
	                                                  "im",    "pres",  "mailto", "h323",   "skype", "aim",     "icq",
	                                                  "msnim", "ymsgr", "irc",    "ircs",   "gtalk", "facetime"};
	constexpr size_t longest = 8;
	size_t colon = at;
	while (colon < end && colon - at <= longest && text[colon] != ':')
		++colon;
	if (colon >= end || text[colon] != ':') return 0;
	const std::string word = text::lower(text.substr(at, colon - at));
	for (const char *scheme : schemes)
		if (word == scheme) return colon + 1 - at;
	return 0;
}

// The length of a web address's "scheme://" at text[at], or 0: its user information ends where
// its authority does.
size_t authorityLength(const std::string &text, size_t at) {
	if (at >= text.size() || !isLetter(text[at])) return 0;
	size_t end = at + 1;
	while (end < text.size() &&
	       (isLetter(text[end]) || isDigit(text[end]) || text[end] == '+' || text[end] == '-' || text[end] == '.'))
		++end;
	return text.compare(end, 3, "://") == 0 ? end + 3 - at : 0;
}

// The end of the quoted display name at text[at], before the "<" of its address; npos when none
// begins there. A quote elsewhere may be a password's.
size_t displayNameEnd(const std::string &text, size_t at) {
	if (text[at] != '"') return npos;
	const size_t close = text.find('"', at + 1);
	if (close == npos) return npos;
	const size_t next = text.find_first_not_of(" \t", close + 1);
	return next != npos && text[next] == '<' ? close + 1 : npos;
}

bool endsAuthority(char c) {
	return c == '/' || c == '?' || c == '#';
}

// Whether the ":" at text[colon] of a web address begins its port ("host:8080/…"): no password.
// After a user ("nina@host:8080"), the port may end the word too.
bool beginsPort(const std::string &text, size_t colon, bool afterUser) {
	size_t digits = colon + 1;
	while (digits < text.size() && isDigit(text[digits]))
		++digits;
	return digits > colon + 1 &&
	       (digits < text.size() ? endsAuthority(text[digits]) || (afterUser && partsWords(text[digits])) : afterUser);
}

// The ":" that begins the first password of text from begin on, its user coming first in a word of
// its own, after the schemes; npos without one. authority tells a web address's, whose user may
// hold "@" and whose authority ends at its path. A user may be empty after a scheme
// ("https://:token@host"). A display name holds no user, nor does an IP literal.
size_t passwordColon(const std::string &text, size_t begin, bool &authority) {
	const size_t end = text.size();
	for (size_t word = begin; word < end;) {
		if (const size_t close = displayNameEnd(text, word); close != npos) {
			word = close;
			continue;
		}
		if (partsWords(text[word])) {
			++word;
			continue;
		}
		size_t user = word;
		for (size_t length; (length = schemeLength(text, user, end)) > 0;)
			user += length;
		const size_t length = authorityLength(text, user);
		authority = length > 0;
		user += length;
		size_t stop = user;
		if (stop < end && text[stop] == '[') {
			const size_t close = text.find_first_not_of("0123456789abcdefABCDEF:.", stop + 1);
			if (close < end && text[close] == ']') stop = close + 1;
		}
		while (stop < end && !partsWords(text[stop]) && text[stop] != ':' &&
		       !(authority ? endsAuthority(text[stop]) : text[stop] == '@'))
			++stop;
		if (stop < end && text[stop] == ':' && (stop > user || user > word) &&
		    !(authority && beginsPort(text, stop, text.find('@', user) < stop)))
			return stop;
		while (stop < end && !partsWords(text[stop]))
			++stop;
		word = stop;
	}
	return npos;
}

// The "@" that ends the password begun at colon, before end; npos without one. A password may
// hold "@": the last one ends it, but in a web address the last before its path.
size_t passwordEnd(const std::string &text, size_t colon, size_t end, bool authority) {
	const size_t first = text.find('@', colon);
	if (first >= end) return npos;
	if (!authority) return text.rfind('@', end - 1);
	const size_t path = std::string_view(text).substr(first, end - first).find_first_of("/?#");
	return text.rfind('@', (path == std::string_view::npos ? end : first + path) - 1);
}

// Whether text[at, end), after an address's last "@", is its host and what may follow an address
// before the next: its port, parameters and headers (a web address's path, query and fragment),
// its ">", blanks, a comma, a display name.
bool endsAddress(const std::string &text, size_t at, size_t end, bool authority) {
	const auto isHostChar = [](char c) { return isLetter(c) || isDigit(c) || c == '.' || c == '-'; };
	if (at < end && text[at] == '[') {
		at = text.find(']', at);
		if (at >= end) return false;
		++at;
	} else {
		const size_t host = at;
		while (at < end && isHostChar(text[at]))
			++at;
		if (at == host) return false;
	}
	if (at < end && text[at] == ':') {
		const size_t port = ++at;
		while (at < end && isDigit(text[at]))
			++at;
		if (at == port) return false;
	}
	if (at < end && (text[at] == ';' || text[at] == '?' || (authority && endsAuthority(text[at]))))
		while (at < end && !partsWords(text[at]) && text[at] != '@')
			++at;
	for (; at < end; ++at)
		if (!isHostChar(text[at]) && !partsWords(text[at]) && text[at] != '_') return false;
	return true;
}

// Whether a scheme begins at text[at]: an address's, or a web address's "scheme://".
bool beginsScheme(const std::string &text, size_t at) {
	return schemeLength(text, at, text.size()) > 0 || authorityLength(text, at) > 0;
}

// Whether an address begins at text[at], after blanks: a scheme, or a display name (quoted or
// not) before "<" and a scheme.
bool beginsAddress(const std::string &text, size_t at) {
	at = text.find_first_not_of(" \t\r\n", at);
	if (at == npos) return false;
	if (beginsScheme(text, at)) return true;
	if (const size_t close = displayNameEnd(text, at); close != npos) at = text.find('<', close);
	at = text.find_first_of("<@:,\"", at);
	return at != npos && text[at] == '<' && beginsScheme(text, at + 1);
}

// Where each address of a text may begin: at a scheme after "<", a blank, a quote or a ">", and
// after a list's comma where an address begins; never inside the angle brackets around one.
std::vector<size_t> addressStarts(const std::string &text) {
	std::vector<size_t> starts;
	bool bracketed = false;
	for (size_t at = 1; at < text.size(); ++at) {
		const char before = text[at - 1];
		if (before == '>') bracketed = false;
		if (bracketed) continue;
		if (before == ','
		        ? beginsAddress(text, at)
		        : (before == '<' || isBlank(before) || before == '"' || before == '>') && beginsScheme(text, at)) {
			starts.push_back(at);
			bracketed = before == '<';
		}
	}
	return starts;
}
} // namespace

std::string addressWithoutPassword(const std::string &text) {
	if (text.find('@') == npos) return text; // no user part, no password
	if (const auto address = Address::parse(text)) return address->getPassword().empty() ? text : address->asString();
	// Else every address of the text, each of a list, loses its password as text: from the ":"
	// after its user to the "@" before its host, whatever lies between. A place where another
	// address might begin, inside a password not ended yet by an "@" and a host, is part of the
	// password: what may be a password is dropped rather than kept.
	std::vector<size_t> starts = addressStarts(text);
	starts.push_back(text.size());
	std::string kept;
	size_t begin = 0;
	bool authority = false;
	size_t colon = passwordColon(text, begin, authority);
	size_t firstAt = colon == npos ? npos : text.find('@', colon);
	for (const size_t start : starts) {
		// Each address before start loses its password, one that no scheme begins too (a web
		// address's ends before its path, and what follows may hold another).
		bool inside = false;
		while (colon < start) {
			inside = start < text.size() &&
			         (firstAt >= start || !endsAddress(text, text.rfind('@', start - 1) + 1, start, authority));
			const size_t at = inside || firstAt >= start ? npos : passwordEnd(text, colon, start, authority);
			if (at == npos) break;
			kept.append(text, begin, colon - begin);
			begin = at;
			colon = passwordColon(text, begin, authority);
			firstAt = colon == npos ? npos : text.find('@', colon);
		}
		if (inside) continue;
		kept.append(text, begin, start - begin);
		begin = start;
		if (colon < begin) {
			colon = passwordColon(text, begin, authority);
			firstAt = colon == npos ? npos : text.find('@', colon);
		}
	}
	return kept;
}

std::string numberWithoutPassword(const std::string &text) {
	return addressWithoutPassword(text);
}

} // namespace kestrova::detail
