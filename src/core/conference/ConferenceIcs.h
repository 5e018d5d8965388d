// The iCalendar request of a meeting (one VEVENT, CR LF line ends, no folding) and its file
// "conference.ics". Values from outside (a received invitation's subject, addresses, URI) can
// never start a property of their own: text values are escaped, and line breaks are taken out of
// the values written as they are.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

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

	// The whole file; stamp is DTSTAMP.
	static QString build(const Values &values, const QDateTime &stamp);
	// The URI, else the UTC start as 14 digits, "-" and the organizer; without "sip:" and with
	// "@" as "-at-".
	static QString uid(const Values &values);
	// Text values: backslash, semicolon, comma and line feed escaped; a carriage return that is
	// not followed by a line feed is dropped.
	static QString escapeText(const QString &text);
	// Values written as they are (addresses, UID, URI): line breaks removed.
	static QString singleLine(const QString &text);
	static QString dateTime(const QDateTime &value);
	// Replaces the file at path; false when it could not be written.
	static bool write(const QString &path, const QString &text);
};
