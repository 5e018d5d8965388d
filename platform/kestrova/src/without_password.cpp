#include "without_password.h"
#include "kestrova/address.h"
#include "text.h"

namespace kestrova::detail {
namespace {
constexpr auto npos = std::string::npos;

// Where the user information of a URI starting at or after from begins: after the "sip:" or
// "sips:" (in any case) that starts the text or follows a "<"; npos when none does.
size_t sipUserStart(const std::string &text, size_t from) {
	const size_t first = text.find_first_not_of(" \t");
	for (size_t i = from; i < text.size(); ++i) {
		if (i != first && (i == 0 || text[i - 1] != '<')) continue;
		for (const std::string scheme : {"sip:", "sips:"})
			if (text::lower(text.substr(i, scheme.size())) == scheme) return i + scheme.size();
	}
	return npos;
}

// Drops ":password" from the user information starting at start: from its first ":", when that
// comes before the first "@", to the last "@", as a password may hold one; false when there is no
// such ":".
bool erasePassword(std::string &text, size_t start) {
	const size_t at = text.find('@', start);
	const size_t colon = text.find(':', start);
	if (at == npos || colon > at) return false;
	text.erase(colon, text.rfind('@') - colon);
	return true;
}

bool isCallScheme(const std::string &scheme) {
	return scheme == "sip" || scheme == "sips" || scheme == "tel" || scheme == "callto";
}
} // namespace

std::string addressWithoutPassword(const std::string &text) {
	if (const auto address = Address::parse(text)) return address->getPassword().empty() ? text : address->asString();
	std::string kept = text;
	for (size_t start = sipUserStart(kept, 0); start != npos; start = sipUserStart(kept, start))
		if (erasePassword(kept, start)) break; // nothing is left of it up to the last "@"
	return kept;
}

std::string numberWithoutPassword(const std::string &text) {
	if (text.find('@') == npos) return text; // no user part, no password
	// An address, or one once its URI lost a password, stays as it reads: its display name may
	// hold a ":".
	std::string kept = addressWithoutPassword(text);
	if (Address::parse(kept)) return kept;
	// Else whatever password-shaped part remains goes too.
	size_t start = kept.find_first_not_of(" \t");
	const size_t colon = kept.find(':', start);
	if (colon != npos && isCallScheme(text::lower(text::trim(kept.substr(start, colon - start))))) start = colon + 1;
	erasePassword(kept, start);
	return kept;
}

} // namespace kestrova::detail
