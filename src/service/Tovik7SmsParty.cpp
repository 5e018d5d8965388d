#include "Tovik7SmsParty.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace {
// What a number may hold beside its digits. The page's rule (Tovik7Messaging.js) reads the same
// tables; one table of forms tests both.
constexpr char32_t Blanks[] = {0x20,   0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
                               0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x202F, 0x205F, 0x3000};
// Tabs and line breaks: around a number only. Inside one, they join what a pasted list keeps
// apart ("555-0100\n555-0199").
constexpr char32_t Breaks[] = {0x09, 0x0A, 0x0B, 0x0C, 0x0D};
// Brackets, dots and hyphens, with their full-width and small forms and the dashes a document
// writes between groups of digits.
constexpr char32_t Marks[] = {'(',    ')',    '.',    '-',    0x2010, 0x2011, 0x2012, 0x2013, 0x2212,
                              0xFE52, 0xFE59, 0xFE5A, 0xFE63, 0xFF08, 0xFF09, 0xFF0D, 0xFF0E};
// The plus sign, full-width and small.
constexpr char32_t Pluses[] = {'+', 0xFE62, 0xFF0B};
// The opening brackets among the marks.
constexpr char32_t Openings[] = {'(', 0xFE59, 0xFF08};

template <size_t N> bool among(const char32_t (&table)[N], char32_t c) {
	return std::find(std::begin(table), std::end(table), c) != std::end(table);
}
bool blank(char32_t c) {
	return among(Blanks, c) || among(Breaks, c);
}

// The text without the blanks around it (every blank is of the basic plane).
QStringView trimmed(QStringView view) {
	while (!view.isEmpty() && blank(view.front().unicode()))
		view = view.mid(1);
	while (!view.isEmpty() && blank(view.back().unicode()))
		view.chop(1);
	return view;
}

// A number as written: its ASCII digits and whether a "+" came before them. Not read when it
// names no number; numeric while it holds only digits, pluses and separators, so that, not read,
// it is no name either.
struct Written {
	QString digits;
	bool plus = false;
	bool read = false;
	bool numeric = true;
};

Written written(const QString &text) {
	// A lone surrogate comes as U+FFFD: a name's, refused there.
	const QList<uint> points = trimmed(text).toString().toUcs4();
	auto point = points.cbegin();
	const auto scheme = [&point, end = points.cend()] {
		static constexpr char Tel[] = "tel:";
		for (int i = 0; i < 4; ++i)
			if (end - point <= i || point[i] >= 0x80 || QChar::toLower(char32_t(point[i])) != char32_t(Tel[i]))
				return false;
		return true;
	};
	if (scheme()) point += 4;
	Written number;
	bool misread = false; // a "+" that is not the first character, or a trunk prefix
	bool opened = false;  // the last character but blanks opened a bracket
	for (; point != points.cend(); ++point) {
		const uint c = *point;
		if (QChar::category(c) == QChar::Number_DecimalDigit) {
			// After the country code, a 0 in brackets is a trunk prefix ("+44 (0)20 …", "+49 (030)
			// …"): left out when dialled from abroad, kept by some countries' numbers, so it names
			// another party whichever way it is read.
			misread = misread || (opened && number.plus && QChar::digitValue(c) == 0);
			number.digits += QChar(u'0' + QChar::digitValue(c));
		} else if (among(Pluses, c)) {
			misread = misread || number.plus || !number.digits.isEmpty();
			number.plus = true;
		} else if (among(Breaks, c) || (!blank(c) && !among(Marks, c))) {
			return {{}, false, false, false};
		}
		if (!blank(c)) opened = among(Openings, c);
	}
	if (misread || number.digits.isEmpty()) return {};
	// No country code begins with 0; "00" and "011" dial abroad from one country or another, and
	// in others "00" is followed by a carrier's code, not the country's.
	if (number.plus ? number.digits.startsWith('0')
	                : number.digits.startsWith(QLatin1String("00")) || number.digits.startsWith(QLatin1String("011")))
		return {};
	number.read = true;
	return number;
}

// Whether a character hides, reorders or breaks the text around it, or stands for no character.
bool unshown(char32_t c) {
	switch (QChar::category(c)) {
	case QChar::Other_Control:
	case QChar::Other_Format:
	case QChar::Other_Surrogate:
	case QChar::Separator_Line:
	case QChar::Separator_Paragraph:
		return true;
	default:
		return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
	}
}

// The zero-width non-joiner and joiner: they join or part the letters of a word (Persian,
// Indic scripts) and the pictures of an emoji sequence, and turn nothing around them.
bool joiner(char32_t c) {
	return c == 0x200C || c == 0x200D;
}

// Whether a joiner's neighbour is one it joins: a character of a script or a picture shown as it
// is. Between ASCII characters, digits or blanks it changes nothing shown, and only makes one
// party pass for another ("AMA\u200DZON", "555\u200D0100").
bool joins(char32_t c) {
	return c >= 0x80 && QChar::category(c) != QChar::Number_DecimalDigit && !blank(c) && !unshown(c);
}

// The code points of a text, a lone surrogate kept as it is (QString::toUcs4 makes it U+FFFD).
QList<char32_t> pointsOf(QStringView text) {
	QList<char32_t> points;
	for (qsizetype i = 0; i < text.size(); ++i) {
		if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
			points << QChar::surrogateToUcs4(text[i], text[i + 1]);
			++i;
		} else {
			points << text[i].unicode();
		}
	}
	return points;
}

// Whether a name shows as it is: no character hides, reorders or breaks it, but a joiner inside
// it between two characters it joins.
bool showable(QStringView name) {
	const QList<char32_t> points = pointsOf(name);
	for (qsizetype i = 0; i < points.size(); ++i) {
		const char32_t c = points.at(i);
		if (joiner(c) ? i == 0 || i + 1 == points.size() || !joins(points.at(i - 1)) || !joins(points.at(i + 1))
		              : unshown(c))
			return false;
	}
	return true;
}
} // namespace

QString Tovik7SmsParty::key(const QString &text) {
	const Written number = written(text);
	if (number.read) {
		// Ten digits are a North American number without its country code, unless a "+" came
		// before them: then they carry their own code, and a "1" would name another party. The
		// "+" stays, so that the key reads the same when it is read again.
		if (number.digits.size() > Longest) return {};
		if (number.digits.size() != 10) return number.digits;
		return (number.plus ? u'+' : u'1') + number.digits;
	}
	if (number.numeric) return {};
	const QStringView name = trimmed(text);
	return name.size() <= Longest && showable(name) ? name.toString() : QString();
}

bool Tovik7SmsParty::isNumber(const QString &key) {
	static const QRegularExpression number(QRegularExpression::anchoredPattern(QStringLiteral("\\+?[0-9]{3,15}")));
	return number.match(key).hasMatch();
}

QString Tovik7SmsParty::ofService(const QString &text) {
	if (QString party = key(text); !party.isEmpty()) return party;
	const QStringView given = trimmed(text);
	return given.size() <= Longest && showable(given) ? given.toString() : QString();
}

bool Tovik7SmsParty::isKey(const QString &text) {
	return !text.isEmpty() && ofService(text) == text;
}

QString Tovik7SmsParty::display(const QString &text) {
	const Written number = written(text);
	if (!number.read) return text;
	QStringView digits(number.digits);
	if (digits.size() == 11 && digits.front() == u'1')
		digits = digits.mid(1);
	else if (number.plus)
		return text; // its own country code, shown as written
	if (digits.size() != 10) return text;
	return QStringLiteral("%1(%2) %3-%4")
	    .arg(number.plus ? QStringLiteral("+1 ") : QString(), digits.left(3), digits.mid(3, 3), digits.mid(6));
}
