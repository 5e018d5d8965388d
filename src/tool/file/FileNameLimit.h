// File names that fit the file system: at most 255 bytes of UTF-8 in one name, the limit of the
// common Linux and macOS file systems. A name from outside (a received file) is cut to fit at a
// character boundary and keeps its extension, so that the save does not fail on its length.
#pragma once

#include <QString>

class FileNameLimit {
public:
	static constexpr qsizetype NameBytes = 255;

	// name when its UTF-8 fits in maxBytes; else its stem cut to the longest run of whole
	// characters (a surrogate pair is one) that fits together with the extension (the text from
	// the last "."), or the whole name cut when the extension alone takes more than half.
	static QString fit(const QString &name, qsizetype maxBytes = NameBytes);
	// The longest start of text made of whole characters with at most maxBytes of UTF-8.
	static QString leftBytes(const QString &text, qsizetype maxBytes);
};
