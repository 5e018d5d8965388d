// Link and mention grammar of chat text: IRI (RFC 3987) and URI (RFC 3986) patterns, with
// "www." allowed in place of a scheme, a mention pattern, and the segmenter that cuts a text
// into plain and matching pieces. Links (parseIri) take only the http, https, sip, sips, tel
// and mailto schemes. The patterns are built once at load; any thread may parse, in time
// linear in the text.
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <utility>

class UriTools {
public:
	// true: the text is a match of the pattern. Concatenated in order, the segments of a parse
	// give back its input; no segment is empty except the single one of an empty input.
	using Segment = std::pair<bool, QString>;

	UriTools();

	static QList<Segment> parseIri(const QString &text);
	static QList<Segment> parseUri(const QString &text);
	static QList<Segment> parseMention(const QString &text);
	// Matches found left to right, each search starting where the previous match ended.
	static QList<Segment> parse(const QString &text, QRegularExpression regex);
	// The text with each lone surrogate as U+FFFD, one unit as well so that positions stay those
	// of the text, and no pattern's character: what the engine may search without checking the
	// whole text again at each match (DontCheckSubjectStringMatchOption).
	static QString searchableText(const QString &text);

private:
	void initRegularExpressions();

	QRegularExpression mIriRegularExpression;
	QRegularExpression mUriRegularExpression;
	QRegularExpression mMentionRegularExpression;
};
