// How the program names the party of a call whose address came from outside (a link, a call
// command, a directory's answer, an incoming call): by the address reached, its user and its host
// as the call uses them, and the name the party gives itself only beside it, when that name reads
// as no other address or host. A name that could pass for another party's is never what tells the
// user whom the call reaches. Any thread.
#pragma once

#include <QString>

namespace kestrova {
class Address;
}

class PartyName {
public:
	// The user and the host of the address, "alice@example.org": the user decoded and shown as
	// AddressReader::showable() writes it, the host in its ASCII form, an internationalised one
	// followed by its own form in parentheses ("bob@xn--bcher-kva.example (bücher.example)"); the
	// host alone when there is no user.
	static QString reached(const kestrova::Address &address);
	// The display name the address carries, or a name given for it (a directory's), as shown
	// (AddressReader::showable()), when it reads as no other address or host than the one
	// reached; empty otherwise.
	static QString claimed(const kestrova::Address &address);
	static QString claimed(const QString &name, const kestrova::Address &address);
	// Whether a name reads as another address or host than the address: it holds a scheme of a
	// call or of the web ("sip:", "https://"), a user at a host (an "@" of any form) other than the
	// address itself, a host a reader sees (HostsAsRead: "X.Com", "paypal.cоm", "bank·example·org",
	// "192.0.2.7") that is neither the host reached nor a domain it lies within, or a telephone
	// number other than the user's ("+1 800 555 0100").
	static bool readsAsAnotherAddress(const QString &name, const kestrova::Address &address);
};
