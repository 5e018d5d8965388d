// What a log line or a notice may show of a text the program was given or received. A text is
// shown as the parser that acts on it reads it, never cut with patterns of its own: an address as
// the telephony core's address parser gives it back, without its password and its headers; a
// provisioning address as the URL parser gives it back, without its password and its query; a
// command as the command interpreter reads it, decoded as it decodes, each of its values by the
// same rule. What the parser cannot read is shown by its length alone. Any thread.
#pragma once

#include <QString>
#include <memory>

namespace kestrova {
class Address;
}

class LogText {
public:
	// A command or a link handed to the interpreter (the command line, a second start, a
	// clicked link).
	static QString command(const QString &given);
	// The same once the interpreter has decoded it.
	static QString decodedCommand(const QString &text);
	// An address given as text (a field, a link, a command's argument), read as the core reads
	// one: "alice:secret@example.org" is "sip:alice@example.org".
	static QString address(const QString &given);
	static QString address(const std::shared_ptr<const kestrova::Address> &address);
	// A provisioning address: a web or file address.
	static QString provisioning(const QString &given);
	// "a text of 12 characters": for what a user wrote (a message, a search, a key sequence).
	static QString length(const QString &text);
};
