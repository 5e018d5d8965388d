// File names that fit the file system: at most 255 bytes of UTF-8 in one name, the limit of the
// common Linux and macOS file systems. And the one rule for a name that comes from outside (a
// peer, a server): every road that saves a received file names it with safeName, so that the
// save neither fails on the name nor lands somewhere else, and the name shows what it is.
#pragma once

#include <QString>
#include <QStringView>

class FileNameLimit {
public:
	static constexpr qsizetype NameBytes = 255;
	// A name longer than LongName characters keeps its first KeptName characters and its extension.
	static constexpr qsizetype LongName = 180;
	static constexpr qsizetype KeptName = 160;
	// The extension a cut keeps: the text after the last "." when it is letters and digits only,
	// at most this many of them (a longer one keeps its first ones).
	static constexpr qsizetype ExtensionLength = 16;

	// The local name of a file whose name came from outside: its last path component ("/" and
	// "\\" both part folders); "_" for each control character (C0, DEL, C1), bidirectional control,
	// line or paragraph separator, lone surrogate and < > : " | ? *; blanks at both ends and leading
	// dots gone; "Attachment" when nothing is left; cut to KeptName characters when longer than
	// LongName, then to maxBytes of UTF-8, at whole characters (as they are seen, see leftBytes),
	// the extension kept; "Attachment" and the extension when not one character of the name fits.
	// Never empty, never "." or "..", and the same name again when given its own result.
	static QString safeName(const QString &name, qsizetype maxBytes = NameBytes);
	// The extension that name keeps when cut (without its dot); empty when it has none.
	static QString extension(const QString &name);
	// name when its UTF-8 fits in maxBytes; else its stem cut to the longest run of whole
	// characters that fits together with the extension.
	static QString fit(const QString &name, qsizetype maxBytes = NameBytes);
	// The longest start of text made of whole characters with at most maxBytes of UTF-8. A whole
	// character is one as it is seen (a grapheme cluster): a letter with its accents, joined
	// emoji, a flag, an emoji with its selector or skin tone; a surrogate pair is never split.
	static QString leftBytes(const QString &text, qsizetype maxBytes);
	// The bytes of text in UTF-8, a lone surrogate counted as the U+FFFD it is written as.
	static qsizetype bytes(QStringView text);
};
