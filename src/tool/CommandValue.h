// A value from outside (a caller's user name, display name or meeting subject) as a command line
// receives it: text alone, whatever program reads it and wherever it stands, known or not.
//
// It keeps what a name and an address need: the letters, marks and digits of every script, the
// joiners and middle dots within names, blanks and ".-_@+:". An apostrophe or a double quote
// becomes the modifier letter of its look (U+02BC "ʼ", U+02EE "ˮ"; the curly quotes are quotes
// to PowerShell), a dash "-", any blank a space; every other character, or one whose
// compatibility form holds another (⑴ reads "(1)"), becomes a space. Each word then begins with
// a letter, a mark, a digit or a "+" before a digit, its other leading characters left out: a
// name is never an option ("-o", "+cmd") nor a command of the program it reaches (".shell",
// ":!"). So no quote, escape, separator, substitution, bracket, brace, pipe, redirection,
// comment, glob or format reaches any program.
#pragma once

#include <QString>

class CommandValue {
public:
	// The value as it is filled in. The characters of `enclosing` (those the line writes on both
	// sides of the value, as sed's "s:^:$2:" does) become spaces too, so that the value cannot
	// end what they delimit.
	static QString reduced(const QString &value, const QString &enclosing = QString());
	// Of the characters a value keeps besides letters, marks and digits, those that stand in
	// `before` and in `after` both: what a line writes around a value, as delimiters.
	static QString enclosing(QStringView before, QStringView after);
};
