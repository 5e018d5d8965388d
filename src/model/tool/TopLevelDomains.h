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
	// Whether a label reads as one to a reader: it is one, or Unicode's confusables give it the
	// look of one ("cоm" with a Cyrillic "о", "c0m", "corn"). Digits alone read as a number.
	static bool readsAsOne(const QString &label);
	// What a text looks like, as Unicode's confusables give it, without case: two texts a reader
	// takes for one another look alike.
	static QString look(const QString &text);
};
