// Address texts as the core keeps them: without a password. What it keeps of a contact is shown,
// stored in the friends database and sent to CardDAV servers, and no callee needs a password.
#pragma once

#include <string>

namespace kestrova::detail {

// A SIP address as the parser reads it, without its password (asString()); a text the parser
// refuses loses the password of its sip: or sips: URI (at the start or in angle brackets) as
// text: what runs from the first ":" after the scheme to the last "@". Any other text stays.
std::string addressWithoutPassword(const std::string &text);

// A phone number, or an address typed in its place: as addressWithoutPassword, and a text with
// the shape "user:password@host" (after a sip, sips, tel or callto scheme, or none) loses
// ":password". A number stays as it is.
std::string numberWithoutPassword(const std::string &text);

} // namespace kestrova::detail
