// Address texts as the core keeps them: without a password. What it keeps of a contact is shown,
// stored in the friends database and sent to CardDAV servers, and no callee needs a password.
#pragma once

#include <string>

namespace kestrova::detail {

// A SIP address as the parser reads it, without its password (asString()); in a text the parser
// refuses, each URI (whatever its scheme, or none; each of a list) loses the ":password" of its
// "user:password@" as text, the rest kept. A text without "@" stays.
std::string addressWithoutPassword(const std::string &text);

// A phone number, or an address typed in its place: as addressWithoutPassword. A number stays.
std::string numberWithoutPassword(const std::string &text);

} // namespace kestrova::detail
