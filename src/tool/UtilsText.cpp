// Rich text of message bodies: highlighting, emoji detection and the escaping they share.
#include "UtilsBase.h"

namespace {
// Escaping of plain text for the rich-text items; "&" first so that the entities made later
// are not escaped again. The invisible separator before "<" and ">" keeps a text that looks
// like a tag from being read as one by a later pass.
QString escapeToRichText(QStringView text) {
	QString result;
	result.reserve(text.size() + text.size() / 8);
	for (const QChar c : text) {
		switch (c.unicode()) {
		case '&':
			result += QLatin1String("&amp;");
			break;
		case '<':
			result += QChar(0x2063) + QLatin1String("&lt;");
			break;
		case '>':
			result += QChar(0x2063) + QLatin1String("&gt;");
			break;
		case '"':
			result += QLatin1String("&quot;");
			break;
		case '\'':
			result += QLatin1String("&#039;");
			break;
		case '\n':
			result += QLatin1String("<br>");
			break;
		default:
			result += c;
		}
	}
	return result;
}
} // namespace

QString UtilsBase::escapeRichText(const QString &text) {
	return escapeToRichText(text);
}

QString UtilsBase::encodeEmojiToQmlRichFormat(const QString &body) {
	return body;
}

QString UtilsBase::boldTextPart(const QString &text, const QString &part) {
	// The text is cut before it becomes markup, so the search never meets a tag or an entity.
	if (part.isEmpty()) return escapeToRichText(text);
	QString result;
	qsizetype from = 0;
	for (qsizetype at = text.indexOf(part, 0, Qt::CaseInsensitive); at >= 0;
	     at = text.indexOf(part, from, Qt::CaseInsensitive)) {
		result += escapeToRichText(QStringView(text).mid(from, at - from));
		result +=
		    QLatin1String("<b>") + escapeToRichText(QStringView(text).mid(at, part.size())) + QLatin1String("</b>");
		from = at + part.size();
	}
	result += escapeToRichText(QStringView(text).mid(from));
	return result;
}

bool UtilsBase::codepointIsEmoji(uint codePoint) {
	static constexpr struct {
		uint from;
		uint to;
	} ranges[] = {{0x200D, 0x200D},   {0x2194, 0x2199},   {0x21A9, 0x21AA},   {0x2300, 0x23FF},  {0x25AA, 0x25AB},
	              {0x25B6, 0x25C0},   {0x25FB, 0x25FE},   {0x2600, 0x27BF},   {0xFE0F, 0xFE0F},  {0x1F000, 0x1F02F},
	              {0x1F0A0, 0x1F64F}, {0x1F680, 0x1F77F}, {0x1F800, 0x1F9FF}, {0x1FA70, 0x1FAFF}};
	for (const auto &range : ranges)
		if (codePoint >= range.from && codePoint <= range.to) return true;
	return false;
}

bool UtilsBase::isOnlyEmojis(const QString &text) {
	if (text.isEmpty()) return false;
	for (const uint codePoint : text.toUcs4())
		if (codePoint > 0x20 && !codepointIsEmoji(codePoint)) return false;
	return true;
}
