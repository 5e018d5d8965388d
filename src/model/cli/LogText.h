// What a log line or a notice may show of a text the program was given or received. A text is
// shown as the reading that acts on it gave it back, never read a second time here: a command as
// the interpreter read it (CommandReading), an address as AddressReader read it, without its
// password and its headers, a provisioning address as the URL parser reads it, without its user
// information, query and fragment. What was not read is shown by its length alone, and a word the
// program does not know (a scheme, a method, an argument name) likewise. No shown text holds a
// control character. Any thread.
#pragma once

#include <QString>
#include <memory>

struct AddressReading;
struct CommandReading;

namespace kestrova {
class Address;
}

class LogText {
public:
	// A command or a link as the interpreter read it.
	static QString command(const CommandReading &reading);
	// An address as read, or the length of the text when none was: "sip:alice@example.org",
	// "sip:alice@example.org?…" when it has headers, "an address of 31 characters that is no SIP
	// address".
	static QString address(const AddressReading &reading);
	static QString address(const std::shared_ptr<const kestrova::Address> &address);
	// A web or file address.
	static QString webAddress(const QString &given);
	// A provisioning address, as the telephony core is given it (FetchConfig::addressOf, then
	// FetchConfig::toProvisioningUri).
	static QString provisioning(const QString &given);
	// "a text of 12 characters": for what a user wrote (a message, a search, a key sequence).
	static QString length(const QString &text);
	// A word as it is when the program knows it (known), else "a <kind> of 7 characters".
	static QString word(const QString &word, bool known, const char *kind);
};
