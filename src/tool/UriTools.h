// Link and mention grammar of chat text: IRI (RFC 3987) and URI (RFC 3986) patterns, with
// "www." allowed in place of a scheme, a mention pattern, and the segmenter that cuts a text
// into plain and matching pieces. Links (parseIri) take only the http, https, sip, sips, tel
// and mailto schemes. The patterns are built once at load; any thread may parse, in time
// linear in the text. Besides, the passwords of addresses' user parts taken out of a text
// (UriPasswords.cpp), in linear time as well.
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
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
	// The text with the password of every user part taken out, whatever the address's form: with
	// a scheme ("sip:alice:secret@host" gives "sip:alice@host", "https://u:p@host/" gives
	// "https://u@host/"), without one ("alice:secret@host", read as the telephony core reads it),
	// in a display-name form, as the value of a command's argument or of a query's parameter. The
	// user part runs to the last "@" before the host, so a password may hold "/", "?", "#",
	// blanks, quotes or angle brackets; an "@" in a URL's path or fragment ends no user part.
	static QString withoutPassword(const QString &text);
	// The address without the password of its own user part: the addresses and URLs its headers
	// or query carry are arguments of a command and stay whole.
	static QString withoutOwnPassword(const QString &address);
	// The schemes of the links the program takes (SIP's, those it reads as SIP, its own), which
	// withoutPassword knows as schemes rather than user names.
	static const QStringList &commandSchemes();

private:
	void initRegularExpressions();

	QRegularExpression mIriRegularExpression;
	QRegularExpression mUriRegularExpression;
	QRegularExpression mMentionRegularExpression;
};
