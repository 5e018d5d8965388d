// The top-level domains a reader knows a host by: those of the public suffix list the build took
// from Debian's publicsuffix package (compiled in, so that every machine reads a name alike), and
// the names set aside for special use that never reach the public list ("example", "test",
// "invalid", "localhost", "local", "internal"). Any thread.
#pragma once

#include <QString>

class TopLevelDomains {
public:
	// Whether a label, of any case, in its Unicode or its ASCII ("xn--") form, is one.
	static bool contains(const QString &label);
};
