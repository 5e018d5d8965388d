// The number to text back from a call's address.
#pragma once

#include <QString>

class Tovik7SmsAddress {
public:
	// The digits of a numeric user part or tel number (7 to 15 of them, a "1" in front of
	// exactly 10); empty when the address holds no usable number.
	static QString fromCall(const QString &address);
};
