#include "FileNameLimit.h"

#include <QList>
#include <QStringView>
#include <QTextBoundaryFinder>

namespace {
qsizetype utf8Bytes(QStringView text) {
	qsizetype bytes = 0;
	for (qsizetype i = 0; i < text.size(); ++i) {
		const char16_t c = text.at(i).unicode();
		if (c < 0x80)
			bytes += 1;
		else if (c < 0x800)
			bytes += 2;
		else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
			bytes += 4;
			++i;
		} else
			bytes += 3; // a lone surrogate is written as U+FFFD
	}
	return bytes;
}

bool pairAt(QStringView text, qsizetype i) {
	return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
}

// The last place at or before end where a character as it is seen ends: not between a letter and
// its accent, inside a sequence of joined emoji or a flag's two letters, nor before a selector.
qsizetype seenCharacterEnd(QStringView text, qsizetype end) {
	if (end <= 0 || end >= text.size()) return end;
	QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
	finder.setPosition(end);
	return finder.isAtBoundary() ? end : qMax<qsizetype>(0, finder.toPreviousBoundary());
}

// The UTF-16 length of the longest start of text that holds at most count code points and ends
// where a character as it is seen ends.
qsizetype charactersEnd(QStringView text, qsizetype count) {
	qsizetype end = 0;
	for (qsizetype n = 0; n < count && end < text.size(); ++n)
		end += pairAt(text, end) ? 2 : 1;
	return seenCharacterEnd(text, end);
}

qsizetype characters(QStringView text) {
	qsizetype count = 0;
	for (qsizetype i = 0; i < text.size(); i += pairAt(text, i) ? 2 : 1)
		++count;
	return count;
}

// Characters that name a folder or a device on some system, or that make a name read other
// than it is stored: controls, bidirectional controls (an override shows "invoice\u202Efdp.exe"
// as "invoiceexe.pdf") and the line and paragraph separators.
bool unsafe(char16_t c) {
	switch (c) {
	case '<':
	case '>':
	case ':':
	case '"':
	case '|':
	case '?':
	case '*':
	case 0x061C:
	case 0x200E:
	case 0x200F:
	case 0x2028:
	case 0x2029:
		return true;
	default:
		break;
	}
	return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
	       QChar::isSurrogate(c);
}
} // namespace

QString FileNameLimit::leftBytes(const QString &text, qsizetype maxBytes) {
	qsizetype bytes = 0;
	qsizetype end = 0;
	while (end < text.size()) {
		const qsizetype units = pairAt(text, end) ? 2 : 1;
		const qsizetype size = utf8Bytes(QStringView(text).mid(end, units));
		if (bytes + size > maxBytes) break;
		bytes += size;
		end += units;
	}
	return text.left(seenCharacterEnd(text, end));
}

qsizetype FileNameLimit::bytes(QStringView text) {
	return utf8Bytes(text);
}

QString FileNameLimit::extension(const QString &name) {
	const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
	if (dot <= 0 || dot + 1 == name.size()) return {};
	const QStringView suffix = QStringView(name).mid(dot + 1);
	// A lone surrogate reads as U+FFFD, which is no letter.
	for (const char32_t c : suffix.toUcs4())
		if (!QChar::isLetterOrNumber(c)) return {};
	return suffix.left(charactersEnd(suffix, ExtensionLength)).toString();
}

QString FileNameLimit::fit(const QString &name, qsizetype maxBytes) {
	if (utf8Bytes(name) <= maxBytes) return name;
	const QString kept = extension(name);
	if (kept.isEmpty()) return leftBytes(name, maxBytes);
	const QString tail = QLatin1Char('.') + kept;
	const QString stem = leftBytes(name.left(name.lastIndexOf(QLatin1Char('.'))), maxBytes - utf8Bytes(tail));
	return stem.isEmpty() ? leftBytes(name, maxBytes) : stem + tail;
}

QString FileNameLimit::safeName(const QString &name, qsizetype maxBytes) {
	// A name, never a path: "../../x" stays in the folder it is saved to.
	const QStringView last = QStringView(name).mid(qMax(name.lastIndexOf('/'), name.lastIndexOf('\\')) + 1);
	QString result;
	result.reserve(last.size());
	for (qsizetype i = 0; i < last.size(); ++i) {
		if (pairAt(last, i)) {
			result += last.mid(i, 2);
			++i;
		} else {
			result += unsafe(last.at(i).unicode()) ? QChar(u'_') : last.at(i);
		}
	}
	// Blanks that the leading dots uncover go as well: a name of dots and blanks has nothing left,
	// and "." and ".." name folders.
	qsizetype start = 0;
	while (start < result.size() && (result.at(start) == '.' || result.at(start).isSpace()))
		++start;
	result = result.mid(start).trimmed();
	if (result.isEmpty()) return QStringLiteral("Attachment");
	const QString kept = extension(result);
	const QString tail = kept.isEmpty() ? QString() : '.' + kept;
	if (characters(result) > LongName) {
		const QStringView stem =
		    kept.isEmpty() ? QStringView(result) : QStringView(result).left(result.lastIndexOf('.'));
		result = stem.left(charactersEnd(stem, KeptName)).toString() + tail;
	}
	// Characters outside Latin take two to four bytes each: the file system counts bytes. A cut
	// may end on a blank. One character longer than what is left is not cut into: the name is
	// then Attachment, with its extension.
	result = fit(result, maxBytes).trimmed();
	if (result.isEmpty() || result == tail) result = fit(QStringLiteral("Attachment") + tail, maxBytes);
	return result;
}
