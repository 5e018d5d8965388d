/*
 * Parses SIP and SIPS addresses, with or without a display name and angle brackets, into an
 * Address and writes them back as text. parse takes off the display name and hands the URI to
 * parseUri, which cuts it from left to right and decodes each component against its own character
 * class; uriOf encodes with the same classes on the way out. The fields live in mParts under
 * mMutex. That mutex is not recursive, so a method holding it must not call another that locks;
 * methods needing several fields work on a snapshot instead.
 */
#include "kestrova/address.h"
#include "locked.h"
#include "text.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>
#include <vector>

namespace kestrova {
namespace {
using text::lower;
using text::trim;

// The character classes of the SIP URI grammar; ASCII only, whatever the locale.
bool isAlpha(char c) {
	return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
	return c >= '0' && c <= '9';
}
bool isAlnum(char c) {
	return isAlpha(c) || isDigit(c);
}
bool isHex(char c) {
	return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isOneOf(char c, std::string_view set) {
	return set.find(c) != std::string_view::npos;
}
bool isUnreserved(char c) {
	return isAlnum(c) || isOneOf(c, "-_.!~*'()");
}
// Lacks ":" and "@", so the first of each can end the user name and the userinfo. encode writes
// them as %3A and %40.
bool isUserChar(char c) {
	return isUnreserved(c) || isOneOf(c, "&=+$,;?/");
}
// Narrower than the user name's class: ";", "?" and "/" must be escaped in a password.
bool isPasswordChar(char c) {
	return isUnreserved(c) || isOneOf(c, "&=+$,");
}
// Lacks ";", "=" and "?", the marks that parameters are split at, so none of them can stand raw
// inside a name or a value.
bool isParamChar(char c) {
	return isUnreserved(c) || isOneOf(c, "[]/:&+$");
}
// Allows a raw "?", since only the first one after the host starts the headers, but neither "&"
// nor "=", which separate them.
bool isHeaderChar(char c) {
	return isUnreserved(c) || isOneOf(c, "[]/?:+$");
}
using CharClass = bool (*)(char);

// Expects a character that isHex accepts. Bit 0x20 turns an upper-case letter into its lower case:
// 'B' (0x42) becomes 'b' (0x62) and gives 1 + 10 = 11.
int hexValue(char c) {
	return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}

// One component of a URI, its escapes decoded; false when it holds a character its class does
// not allow unescaped or a "%" that does not start an escape.
bool decode(std::string_view text, CharClass allowed, std::string &out) {
	// After a failure out holds what was decoded so far, so callers must drop it.
	out.clear();
	for (size_t i = 0; i < text.size(); ++i) {
		const char c = text[i];
		if (c == '%') {
			// Both digits must lie inside the text: "%41" gives 4 * 16 + 1 = 65, an 'A', while a
			// final "%4" is refused.
			if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return false;
			out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
			i += 2;
		} else if (allowed(c)) {
			out += c;
		} else {
			return false;
		}
	}
	return true;
}

// The reverse of decode: what the class does not allow is escaped.
std::string encode(const std::string &text, CharClass allowed) {
	static const char digits[] = "0123456789ABCDEF";
	std::string out;
	out.reserve(text.size());
	for (const char c : text) {
		if (allowed(c)) {
			out += c;
		} else {
			out += '%';
			// Where char is signed, bytes from 0x80 up would give a negative index without the
			// cast; 0xE9 becomes "%E9".
			out += digits[(unsigned char)c >> 4];
			out += digits[(unsigned char)c & 0xF];
		}
	}
	return out;
}

// Splits text at every separator, empty pieces kept.
std::vector<std::string_view> split(std::string_view text, char separator) {
	// The pieces are views into text, whose storage must outlive them. An empty text gives one
	// empty piece, and "a;;b" gives "a", "" and "b"; callers rely on this to refuse stray
	// separators.
	std::vector<std::string_view> pieces;
	size_t start = 0;
	for (;;) {
		const size_t end = text.find(separator, start);
		pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
		if (end == std::string_view::npos) return pieces;
		start = end + 1;
	}
}

// 1*3DIGIT, at most 255.
bool validDecOctet(std::string_view text) {
	// These checks come first so that std::stoi can neither throw nor overflow. "256" passes them
	// and fails the range; "007" is accepted.
	if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), isDigit)) return false;
	return std::stoi(std::string(text)) <= 255;
}

bool validIpv4(std::string_view text) {
	const auto octets = split(text, '.');
	return octets.size() == 4 && std::all_of(octets.begin(), octets.end(), validDecOctet);
}

// hostname = *( domainlabel "." ) toplabel [ "." ]; labels start and end with a letter or a
// digit, the top label with a letter.
bool validHostname(std::string_view text) {
	// The final dot goes before the split, which would otherwise yield an empty last label. A lone
	// "." is left empty and refused.
	if (!text.empty() && text.back() == '.') text.remove_suffix(1);
	if (text.empty()) return false;
	const auto labels = split(text, '.');
	for (const auto label : labels) {
		if (label.empty() || !isAlnum(label.front()) || !isAlnum(label.back())) return false;
		if (!std::all_of(label.begin(), label.end(), [](char c) { return isAlnum(c) || c == '-'; })) return false;
	}
	return isAlpha(labels.back().front());
}

// Groups of one to four hexadecimal digits separated by ":", the last one possibly an IPv4
// address (worth two groups); counts them into groups.
bool countIpv6Groups(std::string_view text, bool ipv4Tail, int &groups) {
	// Empty text is the side of a "::" that stands at the start or the end of the address; it adds
	// no group.
	if (text.empty()) return true;
	const auto pieces = split(text, ':');
	for (size_t i = 0; i < pieces.size(); ++i) {
		const auto piece = pieces[i];
		// Six hexadecimal groups followed by an IPv4 address count 6 + 2 = 8, a full address.
		if (ipv4Tail && i + 1 == pieces.size() && piece.find('.') != std::string_view::npos) {
			if (!validIpv4(piece)) return false;
			groups += 2;
		} else if (piece.empty() || piece.size() > 4 || !std::all_of(piece.begin(), piece.end(), isHex)) {
			return false;
		} else {
			++groups;
		}
	}
	return true;
}

// Eight groups, or fewer around a single "::".
bool validIpv6(std::string_view text) {
	int groups = 0;
	const size_t gap = text.find("::");
	if (gap == std::string_view::npos) return countIpv6Groups(text, true, groups) && groups == 8;
	// Searching from one character further on also catches ":::", where the two matches overlap.
	if (text.find("::", gap + 1) != std::string_view::npos) return false;
	// Only the right side may end in an IPv4 address, as that form belongs at the very end of the
	// text. The gap stands for at least one group, hence the limit of seven: "::1" counts 0 + 1.
	return countIpv6Groups(text.substr(0, gap), false, groups) && countIpv6Groups(text.substr(gap + 2), true, groups) &&
	       groups <= 7;
}

// The value under key; empty when absent.
std::string valueOf(const std::map<std::string, std::string> &values, const std::string &key) {
	const auto it = values.find(key);
	return it == values.end() ? std::string() : it->second;
}

// token of RFC 3261 (and UTF-8, which names carry in practice), for an unquoted display name.
bool isNameChar(char c) {
	return isAlnum(c) || isOneOf(c, "-.!%*_+`'~") || (unsigned char)c >= 0x80;
}

// name [ "=" value ] pairs (headers: the value is mandatory and may be empty) into values,
// names in lower case.
bool parsePairs(std::string_view text, char separator, CharClass allowed, bool header,
                std::map<std::string, std::string> &into) {
	// Empty text still gives one item, whose empty name is refused, so a URI ending in a bare ";"
	// or "?" fails as a whole.
	for (const auto item : split(text, separator)) {
		const size_t eq = item.find('=');
		if (header && eq == std::string_view::npos) return false;
		std::string name, value;
		// Without a "=", eq is npos and substr takes the whole item as the name. With two, the
		// second falls into the value and is refused, as neither class allows it.
		if (!decode(item.substr(0, eq), allowed, name) || name.empty()) return false;
		if (eq != std::string_view::npos) {
			if (!decode(item.substr(eq + 1), allowed, value) || (!header && value.empty())) return false;
		}
		// A repeated name keeps its last value. Only the name is lowered: "Transport=TCP" is
		// stored as "transport" with the value "TCP".
		into[lower(name)] = value;
	}
	return true;
}

} // namespace

// SIP-URI / SIPS-URI of RFC 3261 (with the IPv6 reference of RFC 5954): scheme, optional
// userinfo ending at the only "@" the grammar allows, hostport, ";" parameters and, from the
// first "?" after the host, headers.
bool Address::parseUri(std::string_view uri, Parts &parts) {
	// Fills parts as it goes, so after a false return they may be half set and must be discarded,
	// as parse does with its local copy.
	const size_t colon = uri.find(':');
	if (colon == std::string_view::npos) return false;
	const std::string scheme = lower(std::string(uri.substr(0, colon)));
	if (scheme != "sip" && scheme != "sips") return false;
	parts.secure = scheme == "sips";
	std::string_view rest = uri.substr(colon + 1);

	// No character after the userinfo may be an unescaped "@": the first one ends it.
	const size_t at = rest.find('@');
	// The userinfo has to be cut off before parameters and headers are looked for, because a user
	// name may hold a raw ";" or "?".
	if (at != std::string_view::npos) {
		const std::string_view userinfo = rest.substr(0, at);
		const size_t separator = userinfo.find(':');
		// An "@" with no user name before it is refused, while an empty password after the ":" is
		// accepted.
		if (!decode(userinfo.substr(0, separator), isUserChar, parts.username) || parts.username.empty()) return false;
		if (separator != std::string_view::npos &&
		    !decode(userinfo.substr(separator + 1), isPasswordChar, parts.password))
			return false;
		rest = rest.substr(at + 1);
	}

	// end becomes the length of the host within rest. For "[::1]" the bracket is found at 4, the
	// three characters between are checked, and end moves to 5, so the domain keeps its brackets
	// and uriOf can write it as it is.
	size_t end = 0;
	if (!rest.empty() && rest.front() == '[') {
		end = rest.find(']');
		if (end == std::string_view::npos || !validIpv6(rest.substr(1, end - 1))) return false;
		++end;
	} else {
		while (end < rest.size() && (isAlnum(rest[end]) || rest[end] == '-' || rest[end] == '.'))
			++end;
		const std::string_view host = rest.substr(0, end);
		// IPv4 is tried apart from host names because its last label is numeric, which
		// validHostname refuses.
		if (!validIpv4(host) && !validHostname(host)) return false;
	}
	parts.domain = lower(std::string(rest.substr(0, end)));
	rest = rest.substr(end);

	if (!rest.empty() && rest.front() == ':') {
		size_t digits = 1;
		long value = 0;
		while (digits < rest.size() && isDigit(rest[digits])) {
			// The cap keeps a long run of digits from overflowing and still lies above 65535, so
			// such a port is refused below.
			value = std::min(value * 10 + (rest[digits] - '0'), 100000L);
			++digits;
		}
		// digits is still 1 when no digit follows the colon. Port 0 is refused too.
		if (digits == 1 || value <= 0 || value > 65535) return false;
		parts.port = int(value);
		rest = rest.substr(digits);
	}

	const size_t question = rest.find('?');
	const std::string_view paramText = rest.substr(0, question);
	// Whatever follows the host and port must start with ";" or "?"; any other leftover character,
	// such as a "/", is caught here.
	if (!paramText.empty()) {
		if (paramText.front() != ';' || !parsePairs(paramText.substr(1), ';', isParamChar, false, parts.params))
			return false;
	}
	return question == std::string_view::npos ||
	       parsePairs(rest.substr(question + 1), '&', isHeaderChar, true, parts.headers);
}

std::shared_ptr<Address> Address::parse(const std::string &input) {
	// Returns null for anything that does not parse in full. Without angle brackets, the whole
	// trimmed text is taken as the URI.
	const std::string text = trim(input);
	Parts parts;
	std::string_view uri = text;

	// A quoted or unquoted display name, then the URI in angle brackets and nothing more.
	size_t open = std::string::npos;
	if (!text.empty() && text.front() == '"') {
		size_t i = 1;
		for (; i < text.size() && text[i] != '"'; ++i) {
			char c = text[i];
			if (c == '\\') {
				// The character after a backslash is taken literally, so an escaped quote does not
				// end the name. asString writes such pairs.
				if (++i >= text.size()) return nullptr;
				c = text[i];
				if (c == '\r' || c == '\n' || (unsigned char)c >= 0x80) return nullptr;
			} else if (((unsigned char)c < 0x20 && c != '\t') || c == 0x7F) {
				return nullptr;
			}
			parts.displayName += c;
		}
		// The loop stops on the closing quote; running to the end means there was none.
		if (i >= text.size()) return nullptr;
		open = text.find_first_not_of(" \t", i + 1);
		if (open == std::string::npos || text[open] != '<') return nullptr;
	} else if ((open = text.find('<')) != std::string::npos) {
		const std::string name = trim(text.substr(0, open));
		if (!std::all_of(name.begin(), name.end(), [](char c) { return isNameChar(c) || c == ' ' || c == '\t'; }))
			return nullptr;
		parts.displayName = name;
	}
	if (open != std::string::npos) {
		// The search starts at the opening bracket, so a ">" inside a quoted name is not mistaken
		// for the end of the URI.
		const size_t close = text.find('>', open);
		if (close == std::string::npos || !trim(text.substr(close + 1)).empty()) return nullptr;
		uri = std::string_view(text).substr(open + 1, close - open - 1);
	}

	if (!parseUri(uri, parts)) return nullptr;
	auto address = std::make_shared<Address>();
	// No lock is needed, as no other thread can know the new object yet.
	address->mParts = std::move(parts);
	return address;
}

Address::Parts Address::snapshot() const {
	// Copies all fields under one lock, so callers get values that belong together and can format
	// or compare them without holding the mutex.
	std::lock_guard<std::mutex> guard(mMutex);
	return mParts;
}

std::shared_ptr<Address> Address::clone() const {
	auto copy = std::make_shared<Address>();
	copy->mParts = snapshot();
	return copy;
}

std::string Address::getScheme() const {
	return getSecure() ? "sips" : "sip";
}
KESTROVA_LOCKED_GETTER(Address, std::string, getDisplayName, mParts.displayName)
KESTROVA_LOCKED_GETTER(Address, std::string, getUsername, mParts.username)
KESTROVA_LOCKED_GETTER(Address, std::string, getPassword, mParts.password)
KESTROVA_LOCKED_GETTER(Address, std::string, getDomain, mParts.domain)
KESTROVA_LOCKED_GETTER(Address, int, getPort, mParts.port)
KESTROVA_LOCKED_GETTER(Address, bool, getSecure, mParts.secure)
std::string Address::getTransport() const {
	return lower(getUriParam("transport"));
}
namespace {
// Transport types by their URI parameter value, in the enum's order.
constexpr const char *TransportNames[] = {"udp", "tcp", "tls", "dtls"};
} // namespace
TransportType Address::getTransportType() const {
	const std::string name = getTransport();
	for (int i = 0; i < int(std::size(TransportNames)); ++i)
		if (name == TransportNames[i]) return TransportType(i);
	// Reached when the parameter is absent or names no known transport. setTransport stores no
	// "udp", so a plain sip address without the parameter reads as Udp.
	return getSecure() ? TransportType::Tls : TransportType::Udp;
}
std::string Address::getUriParam(const std::string &name) const {
	std::lock_guard<std::mutex> guard(mMutex);
	return valueOf(mParts.params, lower(name));
}
bool Address::hasUriParam(const std::string &name) const {
	std::lock_guard<std::mutex> guard(mMutex);
	// Tells a parameter without a value, such as "lr", from an absent one; getUriParam returns an
	// empty string for both.
	return mParts.params.count(lower(name)) > 0;
}
std::string Address::getHeader(const std::string &name) const {
	std::lock_guard<std::mutex> guard(mMutex);
	return valueOf(mParts.headers, lower(name));
}
std::map<std::string, std::string> Address::getHeaders() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mParts.headers;
}

void Address::setDisplayName(const std::string &name) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.displayName = name;
}
void Address::setUsername(const std::string &username) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.username = username;
}
void Address::setPassword(const std::string &password) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.password = password;
}
void Address::setDomain(const std::string &domain) {
	std::lock_guard<std::mutex> guard(mMutex);
	// Lowered as in parseUri, because weakEqual compares domains byte by byte.
	mParts.domain = lower(domain);
}
void Address::setPort(int port) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.port = port;
}
void Address::setSecure(bool secure) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.secure = secure;
}
void Address::setTransport(const std::string &transport) {
	std::lock_guard<std::mutex> guard(mMutex);
	// UDP is expressed by the absence of the parameter, so an empty name and "udp" in any case
	// both remove it.
	if (transport.empty() || lower(transport) == "udp")
		mParts.params.erase("transport");
	else
		mParts.params["transport"] = lower(transport);
}
void Address::setTransport(TransportType transport) {
	const int index = int(transport);
	// A value outside the table becomes an empty name, which removes the parameter. The lock is
	// left to the other overload.
	setTransport(index >= 0 && index < int(std::size(TransportNames)) ? TransportNames[index] : "");
}
void Address::setUriParam(const std::string &name, const std::string &value) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.params[lower(name)] = value;
}
void Address::removeUriParam(const std::string &name) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.params.erase(lower(name));
}
void Address::setHeader(const std::string &name, const std::string &value) {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.headers[lower(name)] = value;
}
void Address::clearHeaders() {
	std::lock_guard<std::mutex> guard(mMutex);
	mParts.headers.clear();
}

void Address::clean() {
	std::lock_guard<std::mutex> guard(mMutex);
	const auto transport = mParts.params.find("transport");
	std::map<std::string, std::string> kept;
	// The transport is the one parameter kept; the user name, domain, port, scheme and display
	// name are not touched.
	if (transport != mParts.params.end()) kept.insert(*transport);
	mParts.params = kept;
	mParts.headers.clear();
}

std::string Address::uriOf(const Parts &parts) {
	std::string uri = parts.secure ? "sips:" : "sip:";
	// Never the password: what is written of an address is logged, shown, stored and sent to
	// peers, and no callee needs it.
	if (!parts.username.empty()) uri += encode(parts.username, isUserChar) + "@";
	uri += parts.domain;
	// A port of 0 or less counts as not set and is left out.
	if (parts.port > 0) uri += ":" + std::to_string(parts.port);
	// The map yields names in sorted order, so the text does not depend on the order in which
	// parameters were set. An empty value is written without "=", as in ";lr", whereas headers
	// below always get one, as parsePairs demands.
	for (const auto &[name, value] : parts.params)
		uri += ";" + encode(name, isParamChar) + (value.empty() ? "" : "=" + encode(value, isParamChar));
	bool first = true;
	for (const auto &[name, value] : parts.headers) {
		uri += (first ? "?" : "&") + encode(name, isHeaderChar) + "=" + encode(value, isHeaderChar);
		first = false;
	}
	return uri;
}

std::string Address::asStringUriOnly() const {
	return uriOf(snapshot());
}

std::string Address::asString() const {
	const auto parts = snapshot();
	if (parts.displayName.empty()) return uriOf(parts);
	// A quoted-string cannot hold a line break; other control characters go as quoted pairs.
	std::string quoted;
	for (char c : parts.displayName) {
		if (c == '\r' || c == '\n') c = ' ';
		// The name a"b is written as "a\"b", which parse turns back into the same name.
		if (c == '"' || c == '\\' || ((unsigned char)c < 0x20 && c != '\t') || c == 0x7F) quoted += '\\';
		quoted += c;
	}
	return "\"" + quoted + "\" <" + uriOf(parts) + ">";
}

bool Address::weakEqual(const std::shared_ptr<const Address> &other) const {
	if (!other) return false;
	// The snapshots are taken one after the other, so the two mutexes are never held together and
	// comparing an address with itself does not deadlock. Scheme, parameters, headers and display
	// name do not count.
	const auto a = snapshot(), b = other->snapshot();
	return a.username == b.username && a.domain == b.domain && a.port == b.port;
}

bool Address::equal(const std::shared_ptr<const Address> &other) const {
	if (!other) return false;
	// Compares what uriOf writes: scheme, parameters and headers count, but display name and
	// password do not.
	return asStringUriOnly() == other->asStringUriOnly();
}

} // namespace kestrova
