#include "UriTools.h"

#include <QStringList>

namespace {
const UriTools gUriTools;

QString group(const QStringList &alternatives) {
	return "(?:" + alternatives.join('|') + ")";
}

// An alternation of single characters (or of "%" and two hex digits): whichever branch matches
// takes the same text, so an atomic group changes no match. It keeps the engine from retrying
// the overlapping branches (\w and ucschar share every non-ASCII letter), which is exponential
// on a long word and ends at the engine's match limit with the link not found.
QString charGroup(const QStringList &alternatives) {
	return "(?>" + alternatives.join('|') + ")";
}

QString ucschar() {
	QStringList ranges{R"([\x{00A0}-\x{D7FF}])", R"([\x{F900}-\x{FDCF}])", R"([\x{FDF0}-\x{FFEF}])"};
	for (int plane = 1; plane <= 13; ++plane)
		ranges << QStringLiteral(R"([\x{%1}-\x{%2}])")
		              .arg(QString::number(plane * 0x10000, 16).toUpper(),
		                   QString::number(plane * 0x10000 + 0xFFFD, 16).toUpper());
	ranges << R"([\x{E1000}-\x{EFFFD}])";
	return group(ranges);
}

// The IRI grammar of links, or the URI one when iri is false (no ucschar, no iprivate in the
// query, and RFC 3986's any scheme).
QString linkPattern(bool iri) {
	const QString unreserved = R"([\w\._~\-])";
	const QString iunreserved = iri ? group({unreserved, ucschar()}) : unreserved;
	const QString pctEncoded = R"(%[A-Fa-f\d]{2})";
	const QString subDelims = R"([!$&"()*+,;=])";
	const QString ipchar = charGroup({iunreserved, pctEncoded, subDelims, "[:@]"});
	const QString iuserinfo = charGroup({iunreserved, pctEncoded, subDelims, ":"}) + "*";
	const QString iregName = charGroup({iunreserved, pctEncoded, subDelims}) + "*";
	const QString port = R"(\d*)";
	const QString iauthority = "(?:" + iuserinfo + "@)?" + iregName + "(?::" + port + ")?";
	const QString isegment = ipchar + "*";
	const QString isegmentNz = ipchar + "+";
	const QString ipathAbempty = "(?:/" + isegment + ")*";
	const QString ipathAbsolute = "/(?:" + isegmentNz + ipathAbempty + ")?";
	const QString ipathRootless = isegmentNz + ipathAbempty;
	const QString ihierPart = group({"//" + iauthority + ipathAbempty, ipathAbsolute, ipathRootless});
	const QString iprivate =
	    group({R"([\x{E000}-\x{F8FF}])", R"([\x{F0000}-\x{FFFFD}])", R"([\x{100000}-\x{10FFFD}])"});
	const QString iquery = (iri ? charGroup({ipchar, iprivate, "[/?]"}) : charGroup({ipchar, "[/?]"})) + "*";
	const QString ifragment = charGroup({ipchar, "[/?]"}) + "*";
	// Links take only the schemes of the web, mail and calls; any other (javascript:, data:,
	// file:, a word such as "display:") stays text. The scheme starts where the run of scheme
	// characters before the ":" starts, so no word that ends in "http" links.
	const QString scheme =
	    iri ? QStringLiteral(R"((?<![\w+.\-])(?:https?|sips?|tel|mailto))") : QStringLiteral(R"([a-zA-Z][\w+\.\-]*)");
	return group({scheme + ":", R"(www\.)"}) + ihierPart + R"((?:\?)" + iquery + ")?" + "(?:#" + ifragment + ")?";
}
} // namespace

UriTools::UriTools() {
	initRegularExpressions();
}

void UriTools::initRegularExpressions() {
	const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
	mIriRegularExpression = QRegularExpression(linkPattern(true), options);
	mUriRegularExpression = QRegularExpression(linkPattern(false), options);
	// A user name: letters, digits, "_" and "-", with single dots inside; a dot or colon that
	// ends a sentence ("@alice.", "@alice:") is not part of it.
	mMentionRegularExpression = QRegularExpression(R"(@[A-Za-z0-9_\-]+(?:\.[A-Za-z0-9_\-]+)*)", options);
}

QList<UriTools::Segment> UriTools::parseIri(const QString &text) {
	return parse(text, gUriTools.mIriRegularExpression);
}

QList<UriTools::Segment> UriTools::parseUri(const QString &text) {
	return parse(text, gUriTools.mUriRegularExpression);
}

QList<UriTools::Segment> UriTools::parseMention(const QString &text) {
	return parse(text, gUriTools.mMentionRegularExpression);
}

QList<UriTools::Segment> UriTools::parse(const QString &text, QRegularExpression regex) {
	// The engine checks the whole text again on every search unless told not to, which makes a
	// text of many matches quadratic: it is made searchable once here instead.
	const QString subject = searchableText(text);
	QList<Segment> segments;
	qsizetype position = 0;
	while (position < text.size()) {
		const QRegularExpressionMatch match = regex.match(subject, position, QRegularExpression::NormalMatch,
		                                                  QRegularExpression::DontCheckSubjectStringMatchOption);
		if (!match.hasMatch()) break;
		const qsizetype start = match.capturedStart();
		if (start > position) segments.append({false, text.mid(position, start - position)});
		segments.append({true, text.mid(start, match.capturedLength())});
		position = match.capturedEnd();
	}
	if (position < text.size() || segments.isEmpty()) segments.append({false, text.mid(position)});
	return segments;
}

QString UriTools::searchableText(const QString &text) {
	if (text.isValidUtf16()) return text;
	QString subject = text;
	for (qsizetype i = 0; i < subject.size(); ++i) {
		if (subject.at(i).isHighSurrogate() && i + 1 < subject.size() && subject.at(i + 1).isLowSurrogate())
			++i;
		else if (subject.at(i).isSurrogate())
			subject[i] = QChar::ReplacementCharacter;
	}
	return subject;
}
