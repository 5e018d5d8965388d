// One reading of a command the interpreter was given: its word and arguments, or the scheme,
// address and method of a link. The interpreter runs what it read, and its log lines and
// notices show that same reading (LogText::command), never a reading of their own.
#pragma once

#include "model/tool/AddressReader.h"

#include <QList>
#include <QString>
#include <utility>

struct CommandReading {
	enum class Kind {
		Command,    // a command line: a word of the table and its arguments
		Link,       // a link of a scheme read as SIP's: its address (or none) and the method it names
		ConfigLink, // the configuration scheme: a provisioning address
		Refused,    // nothing runs; refusal says why
	};
	enum class Refusal {
		None,
		Unreadable,        // neither a command, nor a link, nor the Base64 of one
		UnsupportedScheme, // a link of a scheme the program does not take
		NoAddress,         // an address the reading refuses
		NoMethod,          // a link that names no command at all
		UnknownMethod,     // a link naming a command the program does not know
		RepeatedArgument,  // an argument given twice with different values
		StrayWords,        // words that make no argument ("+1 555 0100" unquoted)
		ActionOnCalls,     // a link asking to end, answer or decline a call
	};
	using Pair = std::pair<QString, QString>;

	Kind kind = Kind::Refused;
	Refusal refusal = Refusal::None;
	qsizetype length = 0; // of the command as decoded (or as given, when it did not decode)

	// Command: the word; Link: the method (a word of the table once read).
	QString word;
	// Command: the pairs after the word (or the word's own pair, "fetch-config=<url>"); Link: the
	// parameters of its headers or query. Names in lower case, values decoded; an address
	// argument ("sip-address") holds the address as it is called.
	QList<Pair> arguments;
	// The address the command acts on (a link's, with its headers; a command's "sip-address").
	AddressReading address;

	// Link and ConfigLink: the scheme in lower case; the provisioning address of a ConfigLink.
	QString scheme;
	QString provisioning;
	// Link: read from a query, there being no address (the program's own links only).
	bool addressLess = false;
	// Link: the deprecated "method" named the method, not "orvelle-action" or another
	// "orvelle-<word>"; ConfigLink: the deprecated "fetch-config" named the address.
	bool deprecatedMethod = false;

	// Refused: the known name given twice (RepeatedArgument), the word or method the program
	// does not know (UnknownMethod: its length is what is shown), or the action a link may not
	// take (ActionOnCalls).
	QString refusedName;
};
