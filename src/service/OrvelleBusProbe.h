// Whether a D-Bus message bus answers at all, asked without holding any thread. Qt's D-Bus thread
// connects to a bus that accepts and never answers for ever, and the program's exit waits for that
// thread; a bus that replied to the opening of the authentication is one Qt can connect to.
#pragma once

#include <QString>
#include <functional>

class OrvelleBusProbe {
public:
	// The system bus's address: DBUS_SYSTEM_BUS_ADDRESS, else the usual socket.
	static QString systemBusAddress();
	// Calls answered once, in this thread, at once or later: true when the bus at address replied (a refusal
	// is a reply) or when the address is not a local socket this can ask (then only a connection
	// tells); false when the bus cannot be reached, closes, or says nothing within waitMs.
	static void ask(const QString &address, int waitMs, std::function<void(bool answers)> answered);
	// The local socket of a D-Bus address ("unix:path=…" or "unix:abstract=…", its first entry);
	// empty for any other kind.
	static QString socketOf(const QString &address, bool *abstract = nullptr);
};
