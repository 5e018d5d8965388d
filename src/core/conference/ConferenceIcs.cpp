#include "ConferenceIcs.h"

#include <QSaveFile>
#include <QStringList>

QString ConferenceIcs::dateTime(const QDateTime &value) {
	return value.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QString ConferenceIcs::singleLine(const QString &text) {
	QString result = text;
	result.remove(QLatin1Char('\r'));
	result.remove(QLatin1Char('\n'));
	return result;
}

QString ConferenceIcs::escapeText(const QString &text) {
	QString result;
	result.reserve(text.size() + 8);
	for (int i = 0; i < text.size(); ++i) {
		const QChar c = text.at(i);
		if (c == QLatin1Char('\\'))
			result += QLatin1String("\\\\");
		else if (c == QLatin1Char(';'))
			result += QLatin1String("\\;");
		else if (c == QLatin1Char(','))
			result += QLatin1String("\\,");
		else if (c == QLatin1Char('\n'))
			result += QLatin1String("\\n");
		// A lone CR would end the line for many readers; the CR of a CR LF pair stays before its
		// escaped LF, on the same line.
		else if (c == QLatin1Char('\r') && (i + 1 >= text.size() || text.at(i + 1) != QLatin1Char('\n')))
			continue;
		else
			result += c;
	}
	return result;
}

QString ConferenceIcs::uid(const Values &values) {
	QString id = values.uri.isEmpty() ? values.start.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")) +
	                                        QLatin1Char('-') + values.organizerAddress
	                                  : values.uri;
	id.remove(QStringLiteral("sip:"));
	id.replace(QLatin1Char('@'), QStringLiteral("-at-"));
	return singleLine(id);
}

QString ConferenceIcs::build(const Values &values, const QDateTime &stamp) {
	QStringList lines{QStringLiteral("BEGIN:VCALENDAR"),
	                  QStringLiteral("VERSION:2.0"),
	                  QStringLiteral("PRODID:-//Quarnell Comms//EN"),
	                  QStringLiteral("METHOD:REQUEST"),
	                  QStringLiteral("BEGIN:VEVENT"),
	                  QStringLiteral("UID:") + uid(values),
	                  QStringLiteral("DTSTAMP:") + dateTime(stamp),
	                  QStringLiteral("DTSTART:") + dateTime(values.start),
	                  QStringLiteral("DTEND:") + dateTime(values.end)};
	if (!values.organizerAddress.isEmpty()) {
		QString line = QStringLiteral("ORGANIZER");
		if (!values.organizerName.isEmpty()) line += QStringLiteral(";CN=") + escapeText(values.organizerName);
		lines << line + QLatin1Char(':') + singleLine(values.organizerAddress);
	}
	for (const Attendee &attendee : values.attendees) {
		if (attendee.address.isEmpty()) continue;
		QString line = QStringLiteral("ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE");
		if (!attendee.displayName.isEmpty()) line += QStringLiteral(";CN=") + escapeText(attendee.displayName);
		lines << line + QLatin1Char(':') + singleLine(attendee.address);
	}
	if (!values.subject.isEmpty()) lines << QStringLiteral("SUMMARY:") + escapeText(values.subject);
	if (!values.description.isEmpty()) lines << QStringLiteral("DESCRIPTION:") + escapeText(values.description);
	if (!values.uri.isEmpty()) {
		const QString uri = singleLine(values.uri);
		lines << QStringLiteral("LOCATION:") + uri << QStringLiteral("URL:") + uri;
	}
	lines << QStringLiteral("STATUS:CONFIRMED") << QStringLiteral("SEQUENCE:0") << QStringLiteral("END:VEVENT")
	      << QStringLiteral("END:VCALENDAR");
	return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool ConferenceIcs::write(const QString &path, const QString &text) {
	// Written whole or not at all: the calendar never opens half a file.
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly)) return false;
	const QByteArray bytes = text.toUtf8();
	if (file.write(bytes) != bytes.size()) {
		file.cancelWriting();
		return false;
	}
	return file.commit();
}
