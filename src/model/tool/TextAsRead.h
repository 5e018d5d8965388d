// A text as a reader sees it, one character at a time: what each character reads as, decided by
// one rule from what Unicode says of it (its compatibility form, its name, its confusables and its
// category), never by a list of the look-alikes found so far. The address reading judges a user
// part and a display name on this text: a host a reader sees there is a host. Any thread.
#pragma once

#include <QString>

class TextAsRead {
public:
	// What a character reads as, in this order:
	// - ASCII is itself; a character no font draws (a Hangul filler) is the blank it shows;
	// - one with a compatibility form is that form read character by character ("．" is ".",
	//   "…" is "...", "ｂ" is "b"), a spacing mark ("˙", DOT ABOVE) without the space it stands on;
	// - a letter or a digit stays itself, unless Unicode's confusables give it as an ASCII mark
	//   ("ǃ" as "!", "ː" as ":");
	// - any other character is the ASCII mark the confusables give it as ("։" as ":", "’" as
	//   "'"), unless that is a dot or a word's hyphen or low line; else a dot when its name or its
	//   confusable holds a full stop or a dot ("·", "•", "⸳", "۔", a combining dot below); else
	//   the hyphen it looks like; a combining overlay ("̸") is the stroke it draws, "/"; and a
	//   punctuation mark that looks like none of these ("჻", "।", "་") separates as a dot does.
	static QString of(char32_t c);
	// The text, each character as it reads; a combining mark of a script after a letter of that
	// script is that letter's, as the script writes it (the Tamil pulli of "கிருஷ்ணன்"), and reads as
	// itself.
	static QString of(const QString &text);
};
