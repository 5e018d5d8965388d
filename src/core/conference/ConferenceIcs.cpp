/*
 * Turns the values of a meeting into iCalendar text and saves it. build() takes the logical lines
 * from lines(), passes them through folded() and joins the result; folding comes last because
 * escaping changes the length of a line. Within lines(), a value goes through the cleaner that
 * fits its place: escapeText() for text, paramValue() for a name in a parameter, singleLine() for
 * an address or the URI. The functions share no state, and write() alone touches the disk.
 */
#include "ConferenceIcs.h"

#include <QRegularExpression>
#include <QStringList>
#include <wholefile/WholeFileWriter.h>

namespace {
// A tab is white space in a line; every other control character is out of place there.
bool isControl(QChar c) {
	// Line breaks count as control characters here, so escapeText() has to test for them before it
	// asks.
	return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F;
}
} // namespace

QString ConferenceIcs::dateTime(const QDateTime &value) {
	// The Z is a quoted literal, so the conversion to UTC must come first: 10:00 at UTC+2 is
	// written as 080000Z.
	return value.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QString ConferenceIcs::singleLine(const QString &text) {
	QString result;
	result.reserve(text.size());
	for (const QChar c : text)
		if (!isControl(c)) result += c;
	return result;
}

QString ConferenceIcs::escapeText(const QString &text) {
	QString result;
	result.reserve(text.size() + 8);
	// One pass over the input, so a backslash added by an escape is not escaped again: a;b becomes
	// a\;b.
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
		// A CR LF pair is one line break; a lone CR, like any control character, would end the
		// line for some readers.
		else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
			continue;
		else if (!isControl(c))
			result += c;
	}
	return result;
}

QString ConferenceIcs::paramValue(const QString &text) {
	QString result;
	result.reserve(text.size() + 2);
	for (const QChar c : text)
		if (c != QLatin1Char('"') && !isControl(c)) result += c;
	// A bare separator would end the name early, so Sales, North goes between quotes while Sales
	// North stays bare.
	static const QRegularExpression separators(QStringLiteral("[:;,]"));
	return result.contains(separators) ? QLatin1Char('"') + result + QLatin1Char('"') : result;
}

QByteArray ConferenceIcs::folded(const QString &line) {
	const QByteArray bytes = line.toUtf8();
	QByteArray result;
	result.reserve(bytes.size() + bytes.size() / 37 + 2);
	qsizetype start = 0;
	qsizetype width = FoldOctets;
	// A line of exactly 75 octets stays whole; 80 ASCII characters become 75 and, after the blank,
	// 5.
	while (bytes.size() - start > width) {
		// cut is the first byte of the next line. A three-byte character at offsets 74 to 76 pulls
		// it back from 75 to 74.
		qsizetype cut = start + width;
		// Never inside a character: back off over UTF-8 continuation bytes.
		while (cut > start && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
			--cut;
		result += bytes.mid(start, cut - start) + "\r\n ";
		start = cut;
		width = FoldOctets - 1; // the blank that starts a continuation line counts
	}
	return result + bytes.mid(start) + "\r\n";
}

QString ConferenceIcs::uid(const Values &values) {
	// Built from the meeting's values alone, so a second export of an unchanged meeting carries
	// the same UID.
	QString id = values.uri.isEmpty() ? values.start.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")) +
	                                        QLatin1Char('-') + values.organizerAddress
	                                  : values.uri;
	id.remove(QStringLiteral("sip:"));
	id.replace(QLatin1Char('@'), QStringLiteral("-at-"));
	return singleLine(id);
}

QString ConferenceIcs::build(const Values &values, const QDateTime &stamp) {
	QByteArray text;
	for (const QString &line : lines(values, stamp))
		text += folded(line);
	return QString::fromUtf8(text);
}

QStringList ConferenceIcs::lines(const Values &values, const QDateTime &stamp) {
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
		if (!values.organizerName.isEmpty()) line += QStringLiteral(";CN=") + paramValue(values.organizerName);
		lines << line + QLatin1Char(':') + singleLine(values.organizerAddress);
	}
	for (const Attendee &attendee : values.attendees) {
		// Without an address the line would name nobody, so the attendee is left out.
		if (attendee.address.isEmpty()) continue;
		QString line = QStringLiteral("ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE");
		if (!attendee.displayName.isEmpty()) line += QStringLiteral(";CN=") + paramValue(attendee.displayName);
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
	return lines;
}

bool ConferenceIcs::write(const QString &path, const QString &text) {
	// Written whole or not at all: the calendar never opens half a file.
	return WholeFileWriter::write(path, text.toUtf8());
}
