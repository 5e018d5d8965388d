// The number to text back from a call's address.
#pragma once

#include <QString>

class Tovik7SmsAddress {
public:
	// The number of a numeric user part or tel number (7 to 15 digits), as Tovik7SmsParty::key
	// reads it; empty when the address holds no usable number, or one of a phone context.
	static QString fromCall(const QString &address);
};
