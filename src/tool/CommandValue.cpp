#include "CommandValue.h"

#include <QList>

namespace {
// Punctuation a value keeps as it stands: what addresses and numbers need, the middle dots of
// Catalan and of names in katakana, and the joiners that shape Persian and Indic names.
constexpr char16_t Kept[] = u".-_@+:\u00B7\u30FB\u200C\u200D";

// Name punctuation, as the modifier letter of the same look: letters to every program, where
// PowerShell takes U+2018–U+201E for quotes.
struct LookAlike {
	QStringView from;
	char32_t to;
};
const LookAlike LookAlikes[] = {
    {u"'`\u00B4\u2018\u2019\u201B\u2032", U'\u02BC'},
    {u"\"\u201C\u201D\u201E\u201F\u2033", U'\u02EE'},
};

bool isNameCharacter(char32_t c) {
	return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool isIn(QStringView characters, char32_t c) {
	return c < 0x10000 && characters.contains(QChar(char16_t(c)));
}

// What a character of the value becomes, before the words are trimmed; a space when it is none
// of the table.
char32_t filledIn(char32_t c) {
	if (isIn(Kept, c)) return c;
	for (const LookAlike &lookAlike : LookAlikes)
		if (isIn(lookAlike.from, c)) return lookAlike.to;
	if (QChar::category(c) == QChar::Punctuation_Dash) return U'-';
	if (!isNameCharacter(c)) return U' ';
	if (QChar::decompositionTag(c) == QChar::NoDecomposition) return c;
	// A program that folds compatibility forms reads what they hold.
	const QString folded = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC);
	for (const char32_t part : folded.toUcs4())
		if (!isNameCharacter(part) && !isIn(Kept, part) && part != U' ') return U' ';
	return c;
}

// Whether a word may begin here: a letter, a mark, a digit, or a "+" before a digit (a number).
bool beginsWord(const QList<char32_t> &text, qsizetype at) {
	const char32_t c = text.at(at);
	return isNameCharacter(c) || (c == U'+' && at + 1 < text.size() && QChar::isDigit(text.at(at + 1)));
}
} // namespace

QString CommandValue::reduced(const QString &value, const QString &enclosing) {
	QList<char32_t> text;
	for (char32_t c : value.toUcs4()) {
		c = filledIn(c);
		text.append(isIn(enclosing, c) ? U' ' : c);
	}
	QList<char32_t> out;
	bool inWord = false;
	for (qsizetype at = 0; at < text.size(); ++at) {
		const char32_t c = text.at(at);
		if (c == U' ') {
			inWord = false;
			continue;
		}
		if (!inWord) {
			if (!beginsWord(text, at)) continue;
			if (!out.isEmpty()) out.append(U' ');
			inWord = true;
		}
		out.append(c);
	}
	return QString::fromUcs4(out.constData(), out.size());
}

QString CommandValue::enclosing(QStringView before, QStringView after) {
	QString both;
	for (const QChar c : QStringView(Kept))
		if (before.contains(c) && after.contains(c)) both += c;
	return both;
}
