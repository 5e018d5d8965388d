// Meetings a core keeps: every value survives a restart through the core's own iCalendar file,
// texts that could break a line included; a deleted meeting stays deleted.
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>
#include <kestrova/kestrova.h>
#include <kestrova/sim.h>

using namespace kestrova;

namespace {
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
		QTest::newRow("separators and breaks") << "a;b,c\\d"
		                                       << "line one\r\nline two\nSUMMARY:forged";
		QTest::newRow("non-ASCII") << QString::fromUtf8("R\xc3\xa9union") << QString::fromUtf8("\xe2\x9c\x93");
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
		info->setParticipantInfos({bea, Factory::get()->createParticipantInfo(Address::parse("sip:carl@example.org"))});
		info->setState(ConferenceInfo::State::Updated);
		info->setSecurityLevel(Conference::SecurityLevel::EndToEnd);
		info->setCapability(StreamType::Video, true);
		core->storeConferenceInformation(info);
		core->stop();

		auto again = startedCore(dir.path());
		const auto meetings = again->getConferenceInformationList();
		QCOMPARE(meetings.size(), size_t(1));
		const auto read = meetings.front();
		QCOMPARE(read->getUri()->asStringUriOnly(), std::string("sip:meeting-1@example.org"));
		// A lone CR does not survive; everything else does.
		QCOMPARE(QString::fromStdString(read->getSubject()), subject);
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
		QVERIFY(read->getCapability(StreamType::Audio));
		QVERIFY(!read->getCapability(StreamType::Text));
		QCOMPARE(again->findConferenceInformationFromUri(Address::parse("sip:meeting-1@example.org")), read);

		again->deleteConferenceInformation(read);
		again->stop();
		QVERIFY(startedCore(dir.path())->getConferenceInformationList().empty());
	}

	// A meeting without a start keeps none.
	void meetingWithoutStart() {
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
