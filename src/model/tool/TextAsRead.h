// A text as a reader sees it: its characters in their composed form, each a letter of a word, a
// mark or a blank, and what each reads as. Decided by Unicode's tables as ICU keeps them (the
// compatibility forms, the confusables, the identifier profile of its spoof checker, the scripts
// and the contextual rules of international domain names), never by a list of the look-alikes
// found so far. A host a reader sees (HostsAsRead) is made of its words. Any thread.
#pragma once

#include <QList>
#include <QString>

class TextAsRead {
public:
	enum class Kind { Letter, Mark, Blank };
	struct Character {
		char32_t code = 0;
		Kind kind = Kind::Mark;
		// What it reads as: the ASCII it looks like, or itself.
		QString reading;
		// A letter that begins a word of its own, its script being none the letters before it
		// share (the Canadian syllabic raised dot between Latin letters).
		bool newScript = false;
	};

	explicit TextAsRead(const QString &text);

	const QList<Character> &characters() const;
	qsizetype size() const;
	// The characters from one place up to another, in their composed form and as they read.
	QString text(qsizetype from, qsizetype to) const;
	QString reading(qsizetype from, qsizetype to) const;
	QString reading() const;

	// What a character reads as, in this order:
	// - ASCII is itself; a blank of any script, or a character no font draws (a Hangul filler),
	//   is the space it shows;
	// - one with a compatibility form is that form read character by character ("．" is ".",
	//   "…" is "...", "ｂ" is "b"), a spacing mark ("˙") without the space it stands on;
	// - one that Unicode's confusables give as an ASCII mark is that mark ("։" is ":", "ǃ" is "!",
	//   "’" is "'", "٠" is ".");
	// - any other is itself.
	static QString of(char32_t c);
	static QString of(const QString &text);
	// What Unicode's confusables give a text as (its skeleton); the text itself where ICU can't say.
	static QString skeleton(const QString &text);
	// The text without the characters no font draws (those Unicode says to ignore where they are
	// not supported, blanks apart): a grapheme joiner, a variation selector or a Hangul filler
	// that parts two words for the reading parts nothing to the eye.
	static QString drawn(const QString &text);

private:
	QList<Character> mCharacters;
};
