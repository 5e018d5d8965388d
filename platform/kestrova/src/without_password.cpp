#include "without_password.h"
#include "kestrova/address.h"
#include "text.h"

#include <array>

namespace kestrova::detail {
namespace {
constexpr auto npos = std::string::npos;

// What ends a URI in a text: a list's comma, the space before it, a display name's quote and the
// brackets around it.
bool endsUri(char c) {
	return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '<' || c == '>';
}

// Schemes an address may be written with. A word naming none before "user:password@" is read as
// the user, so that "nina:secret@host" loses its password while "xmpp:nina@host" stays.
bool isScheme(const std::string &word) {
	static const std::array<const char *, 20> schemes{
	    "sip", "sips", "tel", "callto", "x-sip", "urn", "xmpp", "im",    "pres",  "mailto",
	    "h323", "skype", "aim", "icq", "msnim", "ymsgr", "irc", "ircs", "gtalk", "facetime"};
	const std::string lowered = text::lower(word);
	for (const char *scheme : schemes)
		if (lowered == scheme) return true;
	return false;
}

// Drops the password of the URI in text[begin, end): from the ":" after its user, which follows
// its schemes, to its last "@", as a password may hold one. A URI without "@" has no user part.
void erasePassword(std::string &text, size_t begin, size_t &end) {
	const size_t at = text.rfind('@', end - 1);
	if (at == npos || at < begin) return;
	const size_t firstAt = text.find('@', begin);
	size_t user = begin;
	for (size_t colon = text.find(':', user); colon < firstAt; colon = text.find(':', user)) {
		if (!isScheme(text.substr(user, colon - user))) break;
		user = colon + 1;
	}
	// The user holds no ":"; the password runs from the first, so what is kept reads the same again.
	const size_t colon = text.find(':', user);
	if (colon > firstAt) return;
	text.erase(colon, at - colon);
	end -= at - colon;
}
} // namespace

std::string addressWithoutPassword(const std::string &text) {
	if (text.find('@') == npos) return text; // no user part, no password
	if (const auto address = Address::parse(text)) return address->getPassword().empty() ? text : address->asString();
	// Else every URI of the text, each of a list, loses its password as text.
	std::string kept = text;
	for (size_t begin = 0; begin < kept.size();) {
		if (endsUri(kept[begin])) {
			++begin;
			continue;
		}
		size_t end = begin;
		while (end < kept.size() && !endsUri(kept[end]))
			++end;
		erasePassword(kept, begin, end);
		begin = end;
	}
	return kept;
}

std::string numberWithoutPassword(const std::string &text) {
	return addressWithoutPassword(text);
}

} // namespace kestrova::detail
