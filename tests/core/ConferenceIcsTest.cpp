// The iCalendar file of a meeting: the whole text against a golden one, the UID rule, the
// optional lines, the escaping, and values from outside that try to start a property.
#include "core/conference/ConferenceIcs.h"

#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {
const QDateTime Stamp(QDate(2024, 6, 1), QTime(8, 30, 5), Qt::UTC);

ConferenceIcs::Values fullMeeting() {
	ConferenceIcs::Values values;
	values.attendees = {{"sip:bob@example.org", "Bob, the builder"}, {"", "nobody"}, {"sip:carol@example.org", ""}};
	values.uri = "sip:conf-42@conf.example.org";
	values.organizerAddress = "sip:alice@example.org";
	values.organizerName = "Alice";
	values.subject = "Plan; budget, \\ review";
	values.description = "Line one\r\nLine two";
	// Start and end in a zone two hours ahead of UTC: written in UTC.
	const QTimeZone plusTwo(7200);
	values.start = QDateTime(QDate(2024, 6, 3), QTime(14, 0), plusTwo);
	// The stored end, not start plus a duration.
	values.end = QDateTime(QDate(2024, 6, 3), QTime(15, 30), plusTwo);
	return values;
}

QString crlf(const QStringList &lines) {
	return lines.join("\r\n") + "\r\n";
}
} // namespace

class ConferenceIcsTest : public QObject {
	Q_OBJECT

private slots:
	void goldenFile() {
		const QString expected = crlf({
		    "BEGIN:VCALENDAR",
		    "VERSION:2.0",
		    "PRODID:-//Quarnell Comms//EN",
		    "METHOD:REQUEST",
		    "BEGIN:VEVENT",
		    "UID:conf-42-at-conf.example.org",
		    "DTSTAMP:20240601T083005Z",
		    "DTSTART:20240603T120000Z",
		    "DTEND:20240603T133000Z",
		    "ORGANIZER;CN=Alice:sip:alice@example.org",
		    "ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Bob\\, the builder:sip:bob@example.org",
		    "ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:sip:carol@example.org",
		    "SUMMARY:Plan\\; budget\\, \\\\ review",
		    "DESCRIPTION:Line one\r\\nLine two",
		    "LOCATION:sip:conf-42@conf.example.org",
		    "URL:sip:conf-42@conf.example.org",
		    "STATUS:CONFIRMED",
		    "SEQUENCE:0",
		    "END:VEVENT",
		    "END:VCALENDAR",
		});
		QCOMPARE(ConferenceIcs::build(fullMeeting(), Stamp), expected);
	}

	void minimalMeeting() {
		ConferenceIcs::Values values;
		values.organizerName = "Name without an address";
		values.start = QDateTime(QDate(2024, 6, 3), QTime(12, 0), Qt::UTC);
		values.end = values.start;
		const QString text = ConferenceIcs::build(values, Stamp);
		for (const char *absent : {"ORGANIZER", "ATTENDEE", "SUMMARY", "DESCRIPTION", "LOCATION", "URL"})
			QVERIFY2(!text.contains(QLatin1String(absent)), absent);
		QVERIFY(text.contains("DTEND:20240603T120000Z\r\nSTATUS:CONFIRMED\r\n"));
	}

	void uid_data() {
		QTest::addColumn<QString>("uri");
		QTest::addColumn<QString>("organizer");
		QTest::addColumn<QString>("uid");
		QTest::newRow("from the URI") << "sip:room@conf.example.org;transport=tls"
		                              << "sip:a@b"
		                              << "room-at-conf.example.org;transport=tls";
		QTest::newRow("from the start and organizer") << ""
		                                              << "sip:alice@example.org"
		                                              << "20240603120000-alice-at-example.org";
		QTest::newRow("only the exact sip: is removed") << "SIP:x@y asip:z"
		                                                << ""
		                                                << "SIP:x-at-y az";
		QTest::newRow("no line break from outside") << "sip:a\r\nSUMMARY:x@y"
		                                            << ""
		                                            << "aSUMMARY:x-at-y";
	}
	void uid() {
		QFETCH(QString, uri);
		QFETCH(QString, organizer);
		QFETCH(QString, uid);
		ConferenceIcs::Values values;
		values.uri = uri;
		values.organizerAddress = organizer;
		values.start = QDateTime(QDate(2024, 6, 3), QTime(14, 0), QTimeZone(7200));
		QCOMPARE(ConferenceIcs::uid(values), uid);
	}

	void escapeText_data() {
		QTest::addColumn<QString>("text");
		QTest::addColumn<QString>("escaped");
		QTest::newRow("semicolon, comma, backslash") << ";,\\"
		                                             << "\\;\\,\\\\";
		QTest::newRow("backslash first") << "\\n"
		                                 << "\\\\n";
		QTest::newRow("line feed") << "a\nb"
		                           << "a\\nb";
		QTest::newRow("CR of CR LF kept") << "a\r\nb"
		                                  << "a\r\\nb";
		QTest::newRow("bare CR dropped") << "a\rb\r"
		                                 << "ab";
		QTest::newRow("colon and quote untouched") << "a:\"b\""
		                                           << "a:\"b\"";
	}
	void escapeText() {
		QFETCH(QString, text);
		QFETCH(QString, escaped);
		QCOMPARE(ConferenceIcs::escapeText(text), escaped);
	}

	// Guards a remote subject or address with a line break that would add a property of its own.
	void injectedLinesStartNoProperty() {
		ConferenceIcs::Values values = fullMeeting();
		values.subject = "Hi\rATTENDEE:sip:eve@evil.example\nX-A:1";
		values.organizerName = "Al\nORGANIZER:sip:eve@evil.example";
		values.organizerAddress = "sip:alice@example.org\r\nATTENDEE:sip:eve@evil.example";
		values.attendees = {{"sip:bob@example.org\nMETHOD:CANCEL", "Bob\r"}};
		values.uri = "sip:conf@x\r\nURL:http://evil.example";
		const QStringList lines = ConferenceIcs::build(values, Stamp).split("\r\n");
		QCOMPARE(lines.size(), 20); // 19 properties and the empty rest after the last CR LF
		QCOMPARE(lines.last(), QString());
		for (const QString &line : lines) {
			// The one CR left is that of a CR LF pair in the description, before its escaped LF.
			QVERIFY2(!line.contains('\n') && !QString(line).remove("\r\\n").contains('\r'), qPrintable(line));
			QVERIFY2(!line.startsWith("X-A") && !line.startsWith("METHOD:CANCEL"), qPrintable(line));
		}
		QCOMPARE(lines.filter(QRegularExpression("^ATTENDEE")).size(), 1);
		QCOMPARE(lines.filter(QRegularExpression("^ORGANIZER")).size(), 1);
		QCOMPARE(lines.filter(QRegularExpression("^URL:")).size(), 1);
	}

	void writesAndReplacesTheFile() {
		QTemporaryDir dir;
		const QString path = dir.filePath(ConferenceIcs::FileName);
		QVERIFY(ConferenceIcs::write(path, "first\r\n"));
		QVERIFY(ConferenceIcs::write(path, QString::fromUtf8("R\xc3\xa9union\r\n")));
		QFile file(path);
		QVERIFY(file.open(QIODevice::ReadOnly));
		QCOMPARE(file.readAll(), QByteArray("R\xc3\xa9union\r\n"));
		QVERIFY(!ConferenceIcs::write(dir.filePath("missing/folder/conference.ics"), "x"));
	}
};

ORVELLE_TEST(ConferenceIcsTest)
#include "ConferenceIcsTest.moc"
