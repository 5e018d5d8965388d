// The iCalendar request of a meeting (one VEVENT, CR LF line ends, lines folded at 75 octets) and
// its file "conference.ics". Values from outside (a received invitation's subject, names,
// addresses, URI) can never start a property of their own nor move the address a calendar reads:
// text values are escaped, parameter values quoted, and control characters are taken out of
// everything written as it is.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class ConferenceIcs {
public:
	struct Attendee {
		QString address;
		QString displayName;
	};
	struct Values {
		QList<Attendee> attendees;
		QString uri;
		QString organizerAddress;
		QString organizerName;
		QString subject;
		QString description;
		QDateTime start;
		QDateTime end;
	};

	static constexpr const char *FileName = "conference.ics";

	// Longest line in octets, its CR LF not counted.
	static constexpr int FoldOctets = 75;

	// The whole file; stamp is DTSTAMP.
	static QString build(const Values &values, const QDateTime &stamp);
	// Its logical lines, before folding.
	static QStringList lines(const Values &values, const QDateTime &stamp);
	// The URI, else the UTC start as 14 digits, "-" and the organizer; without "sip:" and with
	// "@" as "-at-".
	static QString uid(const Values &values);
	// Text values: backslash, semicolon, comma and line breaks (LF, CR LF) escaped; other control
	// characters, a lone CR among them, dropped.
	static QString escapeText(const QString &text);
	// A parameter value (CN): without double quotes and control characters, and between double
	// quotes when it holds ":", ";" or ",".
	static QString paramValue(const QString &text);
	// Values written as they are (addresses, UID, URI): control characters removed.
	static QString singleLine(const QString &text);
	// The line in UTF-8 with its CR LF, cut into lines of at most 75 octets (never inside a
	// character), each continuation line starting with a blank.
	static QByteArray folded(const QString &line);
	static QString dateTime(const QDateTime &value);
	// Replaces the file at path; false when it could not be written.
	static bool write(const QString &path, const QString &text);
};
