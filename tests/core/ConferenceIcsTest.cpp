// The iCalendar file of a meeting: the whole text against a golden one, the UID rule, the
// optional lines, the escaping, parameter quoting and folding, and values from outside that try
// to start a property or move an address.
#include "core/conference/ConferenceIcs.h"

#include "FullDisk.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {
// Passed to build as the creation time, so the expected text doesn't depend on the clock: 08:30:05
// here becomes DTSTAMP:20240601T083005Z.
const QDateTime Stamp(QDate(2024, 6, 1), QTime(8, 30, 5), Qt::UTC);

// Fills every optional field, so tests can overwrite just the one they care about. The attendee
// with an empty address must leave no line: three entries give two ATTENDEE lines. Carol, who has
// no name, gets a line without CN.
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
	// 14:00 at +02:00 comes out as 120000Z, and the 15:30 end as 133000Z.
	values.start = QDateTime(QDate(2024, 6, 3), QTime(14, 0), plusTwo);
	// The stored end, not start plus a duration.
	values.end = QDateTime(QDate(2024, 6, 3), QTime(15, 30), plusTwo);
	return values;
}

// join puts CR LF only between the entries, so the one that ends the last line is added by hand.
QString crlf(const QStringList &lines) {
	return lines.join("\r\n") + "\r\n";
}

// The logical lines of a calendar, as a reader joins its folded lines.
QStringList unfolded(const QString &text) {
	// Removes exactly one blank after each CR LF, so a space before the fold survives: "the \r\n
	// builder" reads "the builder". The CR LF at the end of the text leaves an empty last entry,
	// which callers have to count.
	return QString(text).replace(QRegularExpression("\r\n[ \t]"), QString()).split("\r\n");
}

// Parameters and value of a logical line as a calendar reads them: ";" and ":" inside double
// quotes belong to the parameter value.
struct ContentLine {
	// In written order and without the property name; the double quotes are kept, so an entry
	// compares directly with text such as CN="Lee, Ann".
	QStringList params;
	QString value;
};
// For ORGANIZER;CN="Eve:x":sip:a@b the name ends at the ";", the colon after Eve is skipped as
// quoted, and the colon after the closing quote ends the parameter. The value is then sip:a@b.
ContentLine readLine(const QString &line) {
	ContentLine result;
	QString current;
	bool quoted = false;
	for (qsizetype i = 0; i < line.size(); ++i) {
		const QChar c = line.at(i);
		if (c == '"') quoted = !quoted;
		if (!quoted && (c == ';' || c == ':')) {
			result.params << current;
			current.clear();
			if (c == ':') {
				result.value = line.mid(i + 1);
				break;
			}
		} else {
			current += c;
		}
	}
	// Needs a line with a ";" or ":" outside quotes; without one nothing was collected and there
	// is no first entry to remove.
	result.params.removeFirst(); // the name
	return result;
}
} // namespace

class ConferenceIcsTest : public QObject {
	Q_OBJECT

private slots:
	// A meeting saved over an earlier export on a full disk: the earlier file stays as it was, and
	// the save says it failed.
	void aFullDiskKeepsTheEarlierFile() {
		QTemporaryDir folder;
		const QString path = folder.filePath("meeting.ics");
		QVERIFY(ConferenceIcs::write(path, "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"));
		bool written = true;
		{
			// The inner block ends the full-disk condition right after the failing write, so the
			// checks and the read below run under normal conditions.
			const orvelle::test::FullDisk full(64);
			written = ConferenceIcs::write(path, QString(4000, 'x'));
		}
		QVERIFY(!written);
		QFile file(path);
		QVERIFY(file.open(QIODevice::ReadOnly));
		QCOMPARE(file.readAll(), QByteArray("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"));
	}

	void goldenFile() {
		// Both ATTENDEE entries carry their own fold. The parameters up to RSVP=TRUE take 61
		// octets; ;CN="Bob, the with its trailing space adds 14, as does :sip:carol@exa, so each
		// first line is exactly 75 octets long.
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
		    "ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=\"Bob, the \r\n"
		    " builder\":sip:bob@example.org",
		    "ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:sip:carol@exa\r\n"
		    " mple.org",
		    "SUMMARY:Plan\\; budget\\, \\\\ review",
		    "DESCRIPTION:Line one\\nLine two",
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
		// A meeting of no length still gets its DTEND line.
		values.end = values.start;
		const QString text = ConferenceIcs::build(values, Stamp);
		for (const char *absent : {"ORGANIZER", "ATTENDEE", "SUMMARY", "DESCRIPTION", "LOCATION", "URL"})
			QVERIFY2(!text.contains(QLatin1String(absent)), absent);
		// STATUS directly after DTEND also shows that the left-out properties leave no blank line
		// behind.
		QVERIFY(text.contains("DTEND:20240603T120000Z\r\nSTATUS:CONFIRMED\r\n"));
	}

	void uid_data() {
		QTest::addColumn<QString>("uri");
		QTest::addColumn<QString>("organizer");
		QTest::addColumn<QString>("uid");
		// With a URI present the organizer plays no part, and the URI's own parameters stay in the
		// UID.
		QTest::newRow("from the URI") << "sip:room@conf.example.org;transport=tls"
		                              << "sip:a@b"
		                              << "room-at-conf.example.org;transport=tls";
		// The start is converted to UTC first: 14:00 at +02:00 gives 20240603120000.
		QTest::newRow("from the start and organizer") << ""
		                                              << "sip:alice@example.org"
		                                              << "20240603120000-alice-at-example.org";
		// The match is case-sensitive but not tied to the start of the text: "SIP:" stays, while
		// the "sip:" inside "asip:z" goes and leaves "az".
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
		// The input is two characters, a backslash and an n, not a line feed. Doubling the
		// backslash keeps it distinct from the escape written for a real line break.
		QTest::newRow("backslash first") << "\\n"
		                                 << "\\\\n";
		QTest::newRow("line feed") << "a\nb"
		                           << "a\\nb";
		QTest::newRow("CR LF is one line break") << "a\r\nb"
		                                         << "a\\nb";
		QTest::newRow("bare CR dropped") << "a\rb\r"
		                                 << "ab";
		// The literal is split after \x01 because the b that follows is a hex digit and would
		// otherwise be read as part of the escape.
		QTest::newRow("other control characters dropped, tab kept") << QString("a\x01"
		                                                                       "b\x7f\tc")
		                                                            << "ab\tc";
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
		// Has both a bare CR, which is dropped, and a bare LF, which becomes a written \n; neither
		// may survive as a real break.
		values.subject = "Hi\rATTENDEE:sip:eve@evil.example\nX-A:1";
		values.organizerName = "Al\nORGANIZER:sip:eve@evil.example";
		values.organizerAddress = "sip:alice@example.org\r\nATTENDEE:sip:eve@evil.example";
		values.attendees = {{"sip:bob@example.org\nMETHOD:CANCEL", "Bob\r"}};
		values.uri = "sip:conf@x\r\nURL:http://evil.example";
		const QString text = ConferenceIcs::build(values, Stamp);
		// After splitting at CR LF, a CR or LF still inside a piece is a raw break that came in
		// with a value.
		for (const QString &line : text.split("\r\n"))
			QVERIFY2(!line.contains('\n') && !line.contains('\r'), qPrintable(line));
		const QStringList lines = unfolded(text);
		// The golden file has 20 logical lines with two attendees; the single attendee here makes
		// it 19.
		QCOMPARE(lines.size(), 20); // 19 properties and the empty rest after the last CR LF
		QCOMPARE(lines.last(), QString());
		for (const QString &line : lines)
			QVERIFY2(!line.startsWith("X-A") && !line.startsWith("METHOD:CANCEL"), qPrintable(line));
		QCOMPARE(lines.filter(QRegularExpression("^ATTENDEE")).size(), 1);
		QCOMPARE(lines.filter(QRegularExpression("^ORGANIZER")).size(), 1);
		QCOMPARE(lines.filter(QRegularExpression("^URL:")).size(), 1);
	}

	// Guards a name that moved the address a calendar reads as organizer or attendee.
	void namesAreQuotedParameters_data() {
		QTest::addColumn<QString>("name");
		QTest::addColumn<QString>("cn"); // the CN parameter as written
		QTest::newRow("plain") << "Bob"
		                       << "CN=Bob";
		QTest::newRow("comma") << "Lee, Ann"
		                       << "CN=\"Lee, Ann\"";
		QTest::newRow("colon moves the address") << "Eve:sip:eve@evil.example"
		                                         << "CN=\"Eve:sip:eve@evil.example\"";
		QTest::newRow("semicolon adds a parameter") << "Eve;ROLE=CHAIR"
		                                            << "CN=\"Eve;ROLE=CHAIR\"";
		// With the inner quotes gone, the colon and semicolon left in the name still force
		// quoting, and the name cannot close the quotes early.
		QTest::newRow("double quotes dropped") << "\"Eve\":sip:eve@evil.example;x=\""
		                                       << "CN=\"Eve:sip:eve@evil.example;x=\"";
		QTest::newRow("backslash stays") << "A\\B"
		                                 << "CN=A\\B";
		QTest::newRow("line breaks dropped") << "Al\r\nORGANIZER:sip:eve@evil.example"
		                                     << "CN=\"AlORGANIZER:sip:eve@evil.example\"";
	}
	void namesAreQuotedParameters() {
		QFETCH(QString, name);
		QFETCH(QString, cn);
		ConferenceIcs::Values values = fullMeeting();
		values.organizerName = name;
		values.attendees = {{"sip:bob@example.org", name}};
		// mid(3) cuts off "CN=", so one column serves both this direct check and the whole
		// parameter below.
		QCOMPARE(ConferenceIcs::paramValue(name), cn.mid(3));
		const QStringList lines = unfolded(ConferenceIcs::build(values, Stamp));
		const QStringList organizer = lines.filter(QRegularExpression("^ORGANIZER"));
		const QStringList attendee = lines.filter(QRegularExpression("^ATTENDEE"));
		QCOMPARE(organizer.size(), 1);
		QCOMPARE(attendee.size(), 1);
		const ContentLine readOrganizer = readLine(organizer.first());
		QCOMPARE(readOrganizer.params, QStringList{cn});
		QCOMPARE(readOrganizer.value, "sip:alice@example.org");
		const ContentLine readAttendee = readLine(attendee.first());
		// CN follows ROLE, PARTSTAT and RSVP on an attendee line, hence last; on the organizer
		// line it is the only parameter.
		QCOMPARE(readAttendee.params.last(), cn);
		QCOMPARE(readAttendee.value, "sip:bob@example.org");
	}

	// Guards a long subject cut short by calendars, or a line broken inside a character.
	void linesAreFoldedAt75Octets_data() {
		QTest::addColumn<QString>("subject");
		// "SUMMARY:" takes 8 octets, so 67 letters fill the line to 75 and the 68 of the next row
		// go one over.
		QTest::newRow("67 characters: one line of 75 octets") << QString(67, 'a');
		QTest::newRow("68 characters: folded") << QString(68, 'a');
		QTest::newRow("several folds") << QString("word ").repeated(60);
		// After the 8 octets of the name, 33 of these characters reach octet 74; the next would
		// straddle the limit, so the fold must come before it.
		QTest::newRow("two-byte characters across the folds") << QString(100, QChar(0xe9));
		QTest::newRow("four-byte characters across the folds")
		    << QString::fromUtf8("\xf0\x9f\x98\x80").repeated(50) + "x";
		QTest::newRow("escapes across the folds") << QString("a;b,").repeated(40);
	}
	void linesAreFoldedAt75Octets() {
		QFETCH(QString, subject);
		ConferenceIcs::Values values = fullMeeting();
		values.subject = subject;
		const QString text = ConferenceIcs::build(values, Stamp);
		const QByteArray bytes = text.toUtf8();
		for (const QByteArray &line : bytes.split('\n')) {
			QVERIFY2(line.size() <= ConferenceIcs::FoldOctets + 1, line.constData()); // and its CR
			// A character cut in half decodes to a replacement character, which encodes to other
			// bytes, so the comparison fails.
			QVERIFY(QString::fromUtf8(line).toUtf8() == line);                        // whole characters only
		}
		const QStringList lines = unfolded(text);
		// Folding must be fully reversible: joined again, the text equals the unfolded lines, plus
		// the empty entry after the last CR LF.
		QCOMPARE(lines, ConferenceIcs::lines(values, Stamp) << QString());
		QCOMPARE(lines.filter(QRegularExpression("^SUMMARY:")),
		         QStringList{"SUMMARY:" + ConferenceIcs::escapeText(subject)});
	}

	void writesAndReplacesTheFile() {
		QTemporaryDir dir;
		const QString path = dir.filePath(ConferenceIcs::FileName);
		QVERIFY(ConferenceIcs::write(path, "first\r\n"));
		// The second write must replace the first rather than append, and the two-byte é shows
		// that the file is written as UTF-8.
		QVERIFY(ConferenceIcs::write(path, QString::fromUtf8("R\xc3\xa9union\r\n")));
		QFile file(path);
		QVERIFY(file.open(QIODevice::ReadOnly));
		QCOMPARE(file.readAll(), QByteArray("R\xc3\xa9union\r\n"));
		// A missing folder is not created; the write reports failure.
		QVERIFY(!ConferenceIcs::write(dir.filePath("missing/folder/conference.ics"), "x"));
	}
};

ORVELLE_TEST(ConferenceIcsTest)
#include "ConferenceIcsTest.moc"
