// Meetings a core keeps: every value survives a restart through the core's own iCalendar file,
// texts that could break a line included; a deleted meeting stays deleted. Invitations as real
// calendars write them: folded lines, LF line ends, quoted parameters.
#include "../../platform/kestrova/src/icalendar.h"
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

using namespace kestrova;

namespace {
// Starts a core that keeps its files in the given folder. Calling it twice on one folder stands
// for a restart: the second core knows only what the first left on disk.
std::shared_ptr<Core> startedCore(const QString &folder) {
	auto core =
	    std::make_shared<Core>(Config::newWithFactory((folder + "/rc").toStdString(), ""), folder.toStdString());
	core->start();
	return core;
}
} // namespace

class CoreMeetingsTest : public QObject {
	Q_OBJECT
private slots:
	void init() {
		sim::reset();
	}

	void meetingsSurviveARestart_data() {
		QTest::addColumn<QString>("subject");
		QTest::addColumn<QString>("description");
		QTest::newRow("plain") << "Budget"
		                       << "";
		// The text holds the characters iCalendar escapes in a value, and a line break followed by
		// a property name. Written without escaping, the last line would be read as a second
		// SUMMARY and could replace the subject.
		QTest::newRow("separators and breaks") << "a;b,c\\d"
		                                       << "line one\r\nline two\nSUMMARY:forged";
		// The letters are given as UTF-8 bytes, so the expected value does not depend on how the
		// source file is encoded.
		QTest::newRow("non-ASCII") << QString::fromUtf8("R\xc3\xa9union") << QString::fromUtf8("\xe2\x9c\x93");
		// Written folded at 75 octets, read unfolded: nothing is cut short.
		QTest::newRow("long, folded") << QString::fromUtf8("Quarterly review \xc3\xa9\xf0\x9f\x98\x80 ").repeated(12)
		                              << QString("word ").repeated(100) + "END";
	}
	void meetingsSurviveARestart() {
		QFETCH(QString, subject);
		QFETCH(QString, description);
		QTemporaryDir dir;
		auto core = startedCore(dir.path());
		auto info = Factory::get()->createConferenceInfo();
		info->setUri(Address::parse("sip:meeting-1@example.org"));
		info->setSubject(subject.toStdString());
		info->setDescription(description.toStdString());
		info->setDateTime(1717423200);
		info->setDuration(45);
		info->setOrganizer(Address::parse("sip:ann@example.org"));
		auto bea = Factory::get()->createParticipantInfo(Address::parse("sip:bea@example.org"));
		bea->setRole(Participant::Role::Speaker);
		// Bea has a role and carl has none, so both a stored role and a missing one are checked
		// after the restart.
		info->setParticipantInfos({bea, Factory::get()->createParticipantInfo(Address::parse("sip:carl@example.org"))});
		info->setState(ConferenceInfo::State::Updated);
		info->setSecurityLevel(Conference::SecurityLevel::EndToEnd);
		info->setCapability(StreamType::Video, true);
		core->storeConferenceInformation(info);
		// The first core object stays alive to the end of the test, so it is stopped here; two
		// running cores would otherwise work on the same folder.
		core->stop();

		auto again = startedCore(dir.path());
		const auto meetings = again->getConferenceInformationList();
		// The casts here and below are needed because QCOMPARE takes two values of the same type.
		QCOMPARE(meetings.size(), size_t(1));
		const auto read = meetings.front();
		QCOMPARE(read->getUri()->asStringUriOnly(), std::string("sip:meeting-1@example.org"));
		// A lone CR does not survive; everything else does.
		QCOMPARE(QString::fromStdString(read->getSubject()), subject);
		// The row with breaks is written as "line one\r\nline two" and comes back with a plain LF.
		// QString::remove() edits in place, so it works on a copy.
		QCOMPARE(QString::fromStdString(read->getDescription()), QString(description).remove('\r'));
		QCOMPARE(read->getDateTime(), time_t(1717423200));
		QCOMPARE(read->getDuration(), 45u);
		QCOMPARE(read->getOrganizer()->asStringUriOnly(), std::string("sip:ann@example.org"));
		const auto participants = read->getParticipantInfos();
		QCOMPARE(participants.size(), size_t(2));
		QCOMPARE(participants.front()->getAddress()->asStringUriOnly(), std::string("sip:bea@example.org"));
		QCOMPARE(participants.front()->getRole(), Participant::Role::Speaker);
		QCOMPARE(participants.back()->getRole(), Participant::Role::Unknown);
		QCOMPARE(read->getState(), ConferenceInfo::State::Updated);
		QCOMPARE(read->getSecurityLevel(), Conference::SecurityLevel::EndToEnd);
		QVERIFY(read->getCapability(StreamType::Video));
		// Audio and text were not set above: they show that a capability left at its default is
		// read back as on or off, as it was.
		QVERIFY(read->getCapability(StreamType::Audio));
		QVERIFY(!read->getCapability(StreamType::Text));
		// Shared pointers are compared by identity, so the lookup must return the very object the
		// list holds.
		QCOMPARE(again->findConferenceInformationFromUri(Address::parse("sip:meeting-1@example.org")), read);

		again->deleteConferenceInformation(read);
		again->stop();
		// A third core shows that the deletion reached the disk and not just the memory of the
		// second.
		QVERIFY(startedCore(dir.path())->getConferenceInformationList().empty());
	}

	void invitationsAsCalendarsWriteThem_data() {
		QTest::addColumn<QByteArray>("text"); // the VEVENT's lines
		QTest::addColumn<QString>("subject");
		QTest::addColumn<QString>("description");
		QTest::addColumn<QStringList>("attendees"); // "<address> <role>"
		// The first line is 8 octets of name and 67 of text, 75 together. Unfolding removes the
		// line break and one space, so "man" and "agers" join without a gap.
		QTest::newRow("subject folded at 75 octets")
		    << QByteArray("SUMMARY:Planning of the second quarter for the whole sales team and its man\r\n"
		                  " agers\r\n")
		    << "Planning of the second quarter for the whole sales team and its managers"
		    << "" << QStringList();
		// The fold splits the two bytes of one UTF-8 letter. Lines have to be joined as bytes
		// before the text is decoded; decoding them one by one would leave two broken characters.
		QTest::newRow("folded with a tab, inside a character")
		    << QByteArray("SUMMARY:R\xc3\r\n\t\xa9union\r\n") << QString::fromUtf8("R\xc3\xa9union") << ""
		    << QStringList();
		// The escaped \n is part of the text and becomes a line break; the real LF after it,
		// followed by a space, is a fold and disappears.
		QTest::newRow("LF line ends, folded description") << QByteArray("SUMMARY:a\nDESCRIPTION:one\\n\n two\n") << "a"
		                                                  << "one\ntwo" << QStringList();
		// The leading space makes the second line part of the description, so no attendee may come
		// of it.
		QTest::newRow("continuation that looks like a property")
		    << QByteArray("DESCRIPTION:see\r\n ATTENDEE:sip:eve@evil.example\r\n") << ""
		    << "seeATTENDEE:sip:eve@evil.example" << QStringList();
		// The colon, semicolon and comma inside the quotes belong to the name; the address starts
		// after the first colon outside them.
		QTest::newRow("quoted parameter with separators")
		    << QByteArray("ATTENDEE;CN=\"Lee: Ann; Sales, EMEA\";X-KESTROVA-ROLE=1:sip:ann@example.org\r\n") << ""
		    << "" << QStringList{"sip:ann@example.org 1"};
		// Of the two spaces after the break one belongs to the fold and one to the name. The
		// quoted comma must not end the value, although its closing quote is on the next line.
		QTest::newRow("folded attendee")
		    << QByteArray("ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=\"Bob, the\r\n"
		                  "  builder\":sip:bob@example.org\r\n")
		    << ""
		    << "" << QStringList{"sip:bob@example.org 2"};
		// Found by fuzzing: a duration without its minutes stopped the reader on an assertion.
		QTest::newRow("duration without minutes") << QByteArray("DURATION:P\r\nDURATION:PTM\r\nSUMMARY:a\r\n") << "a"
		                                          << "" << QStringList();
		// Found by fuzzing: control characters were kept on reading and dropped on writing, so the
		// meeting written back was not the meeting read.
		QTest::newRow("control characters in a text") << QByteArray("DESCRIPTION:one\\ntwo\r\0\x01\n", 24) << ""
		                                              << "one\ntwo" << QStringList();
	}
	void invitationsAsCalendarsWriteThem() {
		QFETCH(QByteArray, text);
		QFETCH(QString, subject);
		QFETCH(QString, description);
		QFETCH(QStringList, attendees);
		// The row's text is placed between complete lines, so it has to end its own last line, or
		// END:VEVENT would run into it.
		const QByteArray calendar =
		    "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:sip:m@example.org\r\n" + text + "END:VEVENT\r\nEND:VCALENDAR\r\n";
		const auto meetings = detail::readIcalendar(calendar.toStdString());
		QCOMPARE(meetings.size(), size_t(1));
		const auto read = meetings.front();
		QCOMPARE(QString::fromStdString(read->getSubject()), subject);
		QCOMPARE(QString::fromStdString(read->getDescription()), description);
		QStringList found;
		// Each attendee becomes "<address> <role number>", the form of the expected column, so one
		// comparison covers number, order and roles.
		for (const auto &participant : read->getParticipantInfos())
			found << QString::fromStdString(participant->getAddress()->asStringUriOnly()) + ' ' +
			             QString::number(int(participant->getRole()));
		QCOMPARE(found, attendees);

		// Written again, no line is longer than 75 octets, and it reads back the same.
		const std::string written = detail::writeIcalendar(meetings);
		// Splitting a QByteArray counts bytes, as the limit does: an accented letter counts as
		// two, an emoji as four.
		for (const QByteArray &line : QByteArray::fromStdString(written).split('\n'))
			QVERIFY2(line.size() <= 76, line.constData()); // and its CR
		const auto again = detail::readIcalendar(written);
		QCOMPARE(again.size(), size_t(1));
		QCOMPARE(again.front()->getSubject(), read->getSubject());
		QCOMPARE(again.front()->getDescription(), read->getDescription());
	}

	// A meeting without a start keeps none.
	void meetingWithoutStart() {
		// The start is never set here, and must come back as -1: a reader that put 0 in its place
		// would show a meeting in 1970.
		QTemporaryDir dir;
		auto core = startedCore(dir.path());
		auto info = Factory::get()->createConferenceInfo();
		info->setUri(Address::parse("sip:meeting-2@example.org"));
		core->storeConferenceInformation(info);
		core->stop();
		const auto meetings = startedCore(dir.path())->getConferenceInformationList();
		QCOMPARE(meetings.size(), size_t(1));
		QCOMPARE(meetings.front()->getDateTime(), time_t(-1));
	}
};

ORVELLE_TEST(CoreMeetingsTest)
#include "CoreMeetingsTest.moc"
