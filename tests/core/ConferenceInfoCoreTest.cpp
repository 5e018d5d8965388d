// The meeting object: its date rules, participants, display strings and time zone, then the
// whole road of a meeting between Ann's program (organizer) and Bea's core: save, updates,
// cancellation, deletion, the export to a calendar file, and a save without a registered account.
#include "../model/DriverFixture.h"
#include "../model/ToastWindow.h"
#include "FakeDesktopLauncher.h"
#include "FullDisk.h"

#include "core/conference/ConferenceInfoCore.h"
#include "model/conference/ConferenceInfoModel.h"

#include "WaitLimit.h"
#include <QSignalSpy>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/conference.h>
#include <kestrova/factory.h>
#include <optional>

using namespace orvelle::test;
using SchedulerState = KestrovaEnums::ConferenceSchedulerState;
using InfoState = KestrovaEnums::ConferenceInfoState;

namespace {
// Built without a zone, so it means 14:00 on the clock of the machine that runs the tests.
// Expected values are derived from Start rather than written out, which keeps them right in any
// local zone.
const QDateTime Start(QDate(2030, 6, 3), QTime(14, 0));

// Gives a meeting from 14:00 to 15:00 local time. The start has to be set before the duration: a
// new start leaves the stored end where it was, while a duration moves the end to start plus 60
// minutes. In the other order the end would stay about an hour after the moment of creation.
QSharedPointer<ConferenceInfoCore> newMeeting() {
	auto meeting = ConferenceInfoCore::create(nullptr);
	meeting->setDateTime(Start);
	meeting->setDuration(60);
	return meeting;
}
} // namespace

// Each test function, and each row of a data-driven one, gets a new fixture through init() and
// cleanup(). Meeting objects are driven from the test's own thread, while the kestrova objects are
// reached through runInCoreThread() or inCore(). Results therefore arrive later, and the tests
// wait for them with the QTRY macros.
class ConferenceInfoCoreTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;
	// Second core inside the same process. It stays null unless the test calls startBea(), and it
	// is created, iterated, read and stopped on the core thread.
	std::shared_ptr<kestrova::Core> mBea;

	std::shared_ptr<kestrova::Core> core() {
		return mFixture->core();
	}
	// Several rounds, because a message that one core sends in one round may be picked up, and
	// answered, by the other in a later one. The closing processEvents() delivers the signals that
	// the rounds queued for the test's thread.
	void pump() {
		for (int i = 0; i < 4; ++i) {
			if (mBea) runInCoreThread([this] { mBea->iterate(); });
			mFixture->pump();
		}
		QCoreApplication::processEvents();
	}
	// The registrar's answer is set before the account exists, so that the first registration
	// attempt already meets it. With false the account is there but its registration is refused.
	void addAnn(bool registered) {
		kestrova::sim::setRegistrar("example.org", {registered ? kestrova::sim::Registrar::Mode::Accept
		                                                       : kestrova::sim::Registrar::Mode::Reject});
		addAccount(*mFixture, "sip:ann@example.org", true, [](kestrova::AccountParams &params) {
			params.setConferenceFactoryUri("sip:factory@conference.example.org");
		});
	}
	void startBea() {
		// The whole setup runs on the core thread, since pump() and beasMeetings() use this core
		// there too.
		runInCoreThread([this] {
			const QString folder = mFixture->path("bea");
			// The folder must exist before the core gets it for its data and its "rc" file.
			// Calling mkpath() on a folder that is already there does no harm.
			QDir().mkpath(folder);
			mBea = std::make_shared<kestrova::Core>(
			    kestrova::Config::newWithFactory((folder + "/rc").toStdString(), ""), folder.toStdString());
			mBea->start();
			auto params = mBea->createAccountParams();
			params->setIdentityAddress(kestrova::Address::parse("sip:bea@example.org"));
			// Bea does not register, so the registrar mode chosen in addAnn() has no effect on her
			// account.
			params->enableRegister(false);
			mBea->addAccount(mBea->createAccount(params));
			mBea->iterate();
		});
	}
	// Needs startBea() first: it dereferences mBea and takes the front account, which is the one
	// added there. The list is fetched anew at each call, so a check after pump() sees the current
	// state.
	std::list<std::shared_ptr<kestrova::ConferenceInfo>> beasMeetings() {
		return inCore<std::list<std::shared_ptr<kestrova::ConferenceInfo>>>(
		    [this] { return mBea->getAccountList().front()->getConferenceInformationList(); });
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		// The expected texts in displayStrings(), such as "Mon 3 Jun", are British English, so the
		// locale is fixed instead of taken from the machine. cleanup() puts the C locale back.
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
	}
	void cleanup() {
		// Qt Test calls cleanup() even after a failed check, so Bea's core is also stopped when a
		// test returns early. It is released on the core thread and before the fixture goes.
		runInCoreThread([this] {
			if (mBea) mBea->stop();
			mBea.reset();
		});
		mFixture.reset();
		QLocale::setDefault(QLocale::c());
	}

	void newMeetingDefaults() {
		addAnn(true);
		// The default start is the current time, which can't be compared exactly. Two clock
		// readings, one before the creation and one after it, enclose it instead.
		const QDateTime before = QDateTime::currentDateTime();
		auto meeting = ConferenceInfoCore::create(nullptr);
		QVERIFY(meeting->getDateTimeSystem() >= before && meeting->getDateTimeSystem() <= QDateTime::currentDateTime());
		QCOMPARE(meeting->getDuration(), 60);
		QCOMPARE(meeting->getEndDateTime(), meeting->getDateTimeSystem().addSecs(3600));
		QVERIFY(meeting->isScheduled());
		QVERIFY(!meeting->getHaveModel());
		QVERIFY(meeting->inviteEnabled());
		QCOMPARE(meeting->getConferenceInfoState(), InfoState::New);
		QCOMPARE(meeting->getParticipantCount(), 0);
		// The default account's contact address, shortly after.
		QTRY_VERIFY_WITH_TIMEOUT(meeting->getOrganizerAddress().startsWith("sip:ann@"), waitLimit(5000));
	}

	// What one change of start, end or duration does to the others.
	void rules_data() {
		QTest::addColumn<QString>("change");
		QTest::addColumn<int>("duration");
		// The end as the object stores it, in seconds after 14:00. It is checked apart from
		// getEndDateTime(), because after an invalid start there is still a stored end but no
		// start to calculate from.
		QTest::addColumn<int>("storedEndSecs"); // after the first start
		QTest::addColumn<bool>("scheduled");
		QTest::newRow("end 90 minutes after") << "end+5400" << 90 << 5400 << true;
		// 90 seconds hold one whole minute, so the duration becomes 1 and the stored end moves
		// from 14:01:30 to 14:01:00, keeping both in agreement.
		QTest::newRow("end 90 seconds after: pulled back to a minute") << "end+90" << 1 << 60 << true;
		// The new start is 15:00 and the end is still 15:00, which leaves a duration of 0. The
		// meeting counts as scheduled all the same.
		QTest::newRow("start an hour later keeps the end") << "start+3600" << 0 << 3600 << true;
		// Start 16:00 with the end kept at 15:00 gives 15:00 - 16:00 = -60 minutes. The setter
		// lets the negative value stand and doesn't move the end, so code that reads the duration
		// has to expect it.
		QTest::newRow("start after the end") << "start+7200" << -60 << 3600 << true;
		QTest::newRow("duration moves the end") << "duration30" << 30 << 1800 << true;
		QTest::newRow("invalid start: 60, not scheduled, end kept") << "invalid" << 60 << 3600 << false;
	}
	void rules() {
		QFETCH(QString, change);
		QFETCH(int, duration);
		QFETCH(int, storedEndSecs);
		QFETCH(bool, scheduled);
		auto meeting = newMeeting();
		// The number after the prefix is an offset in seconds: mid(4) cuts off "end+" and mid(6)
		// cuts off "start+". Anything that matches no branch, here "invalid", sets a null date.
		if (change.startsWith("end+"))
			meeting->setEndDateTime(Start.addSecs(change.mid(4).toInt()));
		else if (change.startsWith("start+"))
			meeting->setDateTime(Start.addSecs(change.mid(6).toInt()));
		else if (change == "duration30")
			meeting->setDuration(30);
		else
			meeting->setDateTime(QDateTime());
		QCOMPARE(meeting->getDuration(), duration);
		QCOMPARE(meeting->getStoredEndDateTime(), Start.addSecs(storedEndSecs));
		QCOMPARE(meeting->isScheduled(), scheduled);
		// Also holds for the negative row: 16:00 plus -60 * 60 seconds is 15:00, the stored end.
		// The invalid row is left out because there is no start to add to.
		if (scheduled) QCOMPARE(meeting->getEndDateTime(), meeting->getDateTimeSystem().addSecs(duration * 60));
	}

	void participants() {
		auto meeting = newMeeting();
		QSignalSpy changed(meeting.get(), &ConferenceInfoCore::participantsChanged);
		meeting->addParticipant("sip:bea@example.org");
		// A second add of the same address is ignored and emits nothing, so both the count and the
		// signal count stay at 1.
		meeting->addParticipant("sip:bea@example.org");
		QCOMPARE(meeting->getParticipantCount(), 1);
		QCOMPARE(changed.count(), 1);
		// A list that brings nothing new is silent as well, so views aren't refreshed for no
		// reason.
		meeting->addParticipants({"sip:bea@example.org"});
		QCOMPARE(changed.count(), 1);
		// Bea is skipped and the other two are appended in the order given: bea 0, carl 1, dan 2.
		// The whole call emits a single signal, not one per address.
		meeting->addParticipants({"sip:carl@example.org", "sip:bea@example.org", "sip:dan@example.org"});
		QCOMPARE(changed.count(), 2);
		QCOMPARE(meeting->getParticipantIndex("sip:dan@example.org"), 2);
		QCOMPARE(meeting->getParticipantIndex("sip:nobody@example.org"), -1);
		// Positions outside the list, here -1 and 3 with three participants, give an empty string.
		QCOMPARE(meeting->getParticipantAddressAt(-1), QString());
		QCOMPARE(meeting->getParticipantAddressAt(3), QString());
		QCOMPARE(meeting->getParticipants().first().toMap().value("role").toInt(), 1);
		// An index out of range and an unknown address both change nothing and emit nothing.
		// Wrapping the text in QString picks the overload that takes an address.
		meeting->removeParticipant(7);
		meeting->removeParticipant(QString("sip:nobody@example.org"));
		QCOMPARE(changed.count(), 2);
		// Removing carl from the middle closes the gap: dan moves from index 2 to 1.
		meeting->removeParticipant(QString("sip:carl@example.org"));
		QCOMPARE(meeting->getParticipantAddressAt(1), QString("sip:dan@example.org"));
		// Unlike the add methods, resetParticipants() takes the list as it is, so the repeated
		// address counts twice.
		meeting->resetParticipants(QStringList{"sip:x@example.org", "sip:x@example.org"});
		QCOMPARE(meeting->getParticipantCount(), 2);
		meeting->clearParticipants();
		// Drops the signals counted so far. The next clearParticipants() meets an empty list and
		// still emits once.
		changed.clear();
		meeting->clearParticipants();
		QCOMPARE(changed.count(), 1);
	}

	void displayStrings_data() {
		QTest::addColumn<QDateTime>("start");
		QTest::addColumn<QDateTime>("end");
		QTest::addColumn<QString>("text");
		QTest::addColumn<bool>("allDay");
		const QDate monday(2024, 6, 3);
		// The text shows hours without minutes, and the end's date is left out when it falls on
		// the start's day.
		QTest::newRow("one day") << QDateTime(monday, QTime(14, 0)) << QDateTime(monday, QTime(15, 0))
		                         << "Mon 3 Jun - 14h - 15h" << false;
		QTest::newRow("over two days") << QDateTime(monday, QTime(22, 0)) << QDateTime(monday.addDays(1), QTime(1, 0))
		                               << "Mon 3 Jun - 22h - Tue 4 Jun - 01h" << false;
		// The times alone decide: 00:00 to 23:59 is all day even across three dates. The 23:59 end
		// appears as 23h, since minutes aren't shown.
		QTest::newRow("all day, any dates")
		    << QDateTime(monday, QTime(0, 0)) << QDateTime(monday.addDays(2), QTime(23, 59))
		    << "Mon 3 Jun - 00h - Wed 5 Jun - 23h" << true;
		// Covers exactly 24 hours, yet an end at 00:00 instead of 23:59 doesn't qualify.
		QTest::newRow("midnight to midnight is not all day")
		    << QDateTime(monday, QTime(0, 0)) << QDateTime(monday.addDays(1), QTime(0, 0))
		    << "Mon 3 Jun - 00h - Tue 4 Jun - 00h" << false;
	}
	void displayStrings() {
		QFETCH(QDateTime, start);
		QFETCH(QDateTime, end);
		QFETCH(QString, text);
		QFETCH(bool, allDay);
		auto meeting = ConferenceInfoCore::create(nullptr);
		meeting->setDateTime(start);
		meeting->setEndDateTime(end);
		QCOMPARE(meeting->getStartEndDateString(), text);
		QCOMPARE(meeting->isAllDayConf(), allDay);
	}

	void timeZone() {
		auto meeting = newMeeting();
		QSignalSpy changed(meeting.get(), &ConferenceInfoCore::timeZoneModelChanged);
		TimeZoneModel same{QTimeZone::systemTimeZone()};
		// The zone equals the one a new meeting already has, so no change is signalled.
		meeting->setTimeZoneModel(&same);
		QCOMPARE(changed.count(), 0);
		{
			// Destroyed at the closing brace, before the checks below read the zone from the
			// meeting.
			TimeZoneModel other{QTimeZone("Asia/Kolkata")};
			meeting->setTimeZoneModel(&other);
		}
		QCOMPARE(changed.count(), 1);
		// The meeting keeps its own copy of the zone.
		QCOMPARE(meeting->getTimeZoneModel()->getTimeZone().id(), QByteArray("Asia/Kolkata"));
	}

	// The whole road: save, Ready and the invitation, Bea's copy, edit, cancel, delete.
	void organizerRoad() {
		addAnn(true);
		startBea();
		// Listens to the driver of Ann's program. The count reaches 1 with the first save and must
		// stay there after the edit further down.
		QSignalSpy received(CoreModel::getInstance().get(), &CoreModel::conferenceInfoReceived);
		auto meeting = newMeeting();
		// The organizer address is filled in some time after the creation. Saving waits for it,
		// because this meeting is to be Ann's own.
		QTRY_VERIFY_WITH_TIMEOUT(!meeting->getOrganizerAddress().isEmpty(), waitLimit(5000));
		meeting->setSubject("Budget");
		meeting->addParticipant("sip:bea@example.org");
		QSignalSpy saved(meeting.get(), &ConferenceInfoCore::dataSaved);
		QSignalSpy states(meeting.get(), &ConferenceInfoCore::conferenceSchedulerStateChanged);
		QList<SchedulerState> seen;
		// Records the state at every signal. Reading it once after the wait would show just the
		// last one, and the steps before Ready would go unchecked.
		connect(meeting.get(), &ConferenceInfoCore::conferenceSchedulerStateChanged, this,
		        [&] { seen << meeting->getConferenceSchedulerState(); });
		meeting->save();
		QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, waitLimit(5000));
		QVERIFY(meeting->getHaveModel());
		QTRY_COMPARE_WITH_TIMEOUT(
		    seen, (QList<SchedulerState>{SchedulerState::AllocationPending, SchedulerState::Ready}), waitLimit(5000));
		QCOMPARE(received.count(), 1);
		QCOMPARE(meeting->getConferenceInfoState(), InfoState::New);
		// Ready is the state on Ann's side. The invitation still has to travel to Bea's core,
		// which happens while both cores are iterated.
		pump();
		const auto batches = kestrova::sim::invitationBatches();
		// One batch with one recipient: the participant is invited, and Ann as the organizer isn't
		// sent her own meeting.
		QCOMPARE(int(batches.size()), 1);
		QCOMPARE(batches.front().subject, std::string("Meeting invitation"));
		QCOMPARE(batches.front().recipients, std::vector<std::string>{"sip:bea@example.org"});
		QCOMPARE(beasMeetings().size(), size_t(1));
		QCOMPARE(beasMeetings().front()->getSubject(), std::string("Budget"));

		// An edit goes through the update path.
		seen.clear();
		meeting->setSubject("Budget, revised");
		meeting->save();
		// The spy isn't cleared between saves, so the second save shows as 2.
		QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 2, waitLimit(5000));
		// Starts with Updating where the first save had AllocationPending: the meeting is already
		// allocated, and the edit doesn't allocate it again.
		QTRY_COMPARE_WITH_TIMEOUT(seen, (QList<SchedulerState>{SchedulerState::Updating, SchedulerState::Ready}),
		                          waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(meeting->getConferenceInfoState(), InfoState::Updated, waitLimit(5000));
		pump();
		QCOMPARE(beasMeetings().front()->getState(), kestrova::ConferenceInfo::State::Updated);
		// Ann's own edit isn't reported back to her as a newly received meeting.
		QCOMPARE(received.count(), 1);

		seen.clear();
		// Cancelling runs through the same two states as an edit. What tells them apart is the
		// meeting's own state, Cancelled instead of Updated, here and in Bea's copy.
		emit meeting->lCancelConferenceInfo();
		QTRY_COMPARE_WITH_TIMEOUT(seen, (QList<SchedulerState>{SchedulerState::Updating, SchedulerState::Ready}),
		                          waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(meeting->getConferenceInfoState(), InfoState::Cancelled, waitLimit(5000));
		pump();
		QCOMPARE(beasMeetings().front()->getState(), kestrova::ConferenceInfo::State::Cancelled);

		QSignalSpy removed(meeting.get(), &ConferenceInfoCore::removed);
		emit meeting->lDeleteConferenceInfo();
		QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, waitLimit(5000));
		// The signal carries the object itself, so a listener holding many meetings can tell which
		// one to drop. The first first() picks the emission, the second its argument.
		QCOMPARE(removed.first().first().value<ConferenceInfoCore *>(), meeting.get());
		QCOMPARE(inCore<int>([this] { return int(core()->getConferenceInformationList().size()); }), 0);
	}

	// The creation given up once the meeting is saved: it leaves the core's store and the list.
	// Before the save there is nothing to give up.
	void cancelCreation() {
		addAnn(true);
		auto meeting = newMeeting();
		QTRY_VERIFY_WITH_TIMEOUT(!meeting->getOrganizerAddress().isEmpty(), waitLimit(5000));
		QSignalSpy removed(meeting.get(), &ConferenceInfoCore::removed);
		emit meeting->lCancelCreation();
		// Nothing is expected to happen, so there is no signal to wait for. Pumping gives the
		// request time to run before the count is checked.
		pump();
		QCOMPARE(removed.count(), 0);

		meeting->setSubject("Short-lived");
		QSignalSpy saved(meeting.get(), &ConferenceInfoCore::dataSaved);
		meeting->save();
		QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, waitLimit(5000));
		// Waits until the scheduling is finished, so that the creation is given up on a settled
		// meeting.
		QTRY_COMPARE_WITH_TIMEOUT(meeting->getConferenceSchedulerState(), SchedulerState::Ready, waitLimit(5000));
		// Proves that the meeting is in the store, which gives the 0 after the cancellation its
		// meaning.
		QCOMPARE(inCore<int>([this] { return int(core()->getConferenceInformationList().size()); }), 1);
		emit meeting->lCancelCreation();
		QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, waitLimit(5000));
		QCOMPARE(removed.first().first().value<ConferenceInfoCore *>(), meeting.get());
		QCOMPARE(inCore<int>([this] { return int(core()->getConferenceInformationList().size()); }), 0);
	}

	// Cancelling a meeting organized by somebody else sends nothing.
	void onlyTheOrganizerCancels() {
		addAnn(true);
		// Builds the kestrova object and the wrapper around it on the core thread. Ann has the
		// account here, while carl is the organizer.
		const auto meeting = inCore<QSharedPointer<ConferenceInfoCore>>([] {
			auto info = kestrova::Factory::get()->createConferenceInfo();
			info->setOrganizer(kestrova::Address::parse("sip:carl@example.org"));
			info->setUri(kestrova::Address::parse("sip:meeting-x@example.org"));
			info->setDuration(30);
			return ConferenceInfoCore::create(info);
		});
		QVERIFY(meeting->getHaveModel());
		QCOMPARE(meeting->getOrganizerAddress(), QString("sip:carl@example.org"));
		QSignalSpy states(meeting.get(), &ConferenceInfoCore::conferenceSchedulerStateChanged);
		emit meeting->lCancelConferenceInfo();
		pump();
		QCOMPARE(states.count(), 0);
		QSignalSpy removed(meeting.get(), &ConferenceInfoCore::removed);
		// Deleting isn't tied to being the organizer: Ann may drop the meeting from her own list.
		emit meeting->lDeleteConferenceInfo();
		QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, waitLimit(5000));
	}

	void saveWithoutRegisteredAccountFails() {
		// The account exists, but the registrar refuses it. The save must then report failure
		// once, leave the meeting without a model and send no invitation.
		addAnn(false);
		auto meeting = newMeeting();
		QSignalSpy failed(meeting.get(), &ConferenceInfoCore::saveFailed);
		meeting->save();
		QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, waitLimit(5000));
		QVERIFY(!meeting->getHaveModel());
		QVERIFY(kestrova::sim::invitationBatches().empty());
	}

	// 10:00 chosen in a zone two hours ahead of local time is the instant 10:00 there: 08:00 here.
	void startInAnotherZone() {
		addAnn(true);
		auto meeting = newMeeting();
		const QDateTime localTen(QDate(2030, 6, 3), QTime(10, 0));
		// The offset is taken at the meeting's date, so summer time is counted. With local time at
		// UTC+1 it is 3600 + 7200 = 10800 seconds, UTC+3: 10:00 there is 07:00 UTC, or 08:00
		// local.
		const QTimeZone ahead(localTen.offsetFromUtc() + 7200);
		meeting->setDateTime(localTen);
		meeting->setDuration(30);
		TimeZoneModel zone{ahead};
		meeting->setTimeZoneModel(&zone);
		QSignalSpy saved(meeting.get(), &ConferenceInfoCore::dataSaved);
		meeting->save();
		QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, waitLimit(5000));
		// A second save takes the update path, which reads the values back with undo().
		meeting->save();
		QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 2, waitLimit(5000));
		QTRY_COMPARE_WITH_TIMEOUT(meeting->getDateTimeSystem().time(), QTime(8, 0), waitLimit(5000));
		// QDateTime compares instants, so 08:00 local equals 10:00 in the zone ahead. The start
		// read back is in local time, and the zone has gone back to the system's to match.
		QCOMPARE(meeting->getDateTimeSystem(), QDateTime(QDate(2030, 6, 3), QTime(10, 0), ahead));
		QCOMPARE(meeting->getTimeZoneModel()->getTimeZone(), QTimeZone::systemTimeZone());
		QCOMPARE(meeting->getDuration(), 30);
	}

	// The calendar file goes to the desktop's launcher, whose answer decides whether the user is
	// told that nothing opened it; a file that could not be written is said so, and an earlier
	// meeting's file is never opened in its place.
	void exportOpensTheWrittenFile_data() {
		QTest::addColumn<QString>("desktop"); // "takes", "refuses" or "full disk"
		QTest::addColumn<QStringList>("notices");
		QTest::newRow("the calendar takes it") << "takes" << QStringList{};
		QTest::newRow("no calendar application")
		    << "refuses" << QStringList{"Error|No app on this computer could open the meeting's calendar file.|false"};
		QTest::newRow("the disk is full") << "full disk"
		                                  << QStringList{"Error|Could not write the meeting's calendar file. Check the "
		                                                 "free space and the permissions of the program's data "
		                                                 "folder.|false"};
	}
	void exportOpensTheWrittenFile() {
		QFETCH(QString, desktop);
		QFETCH(QStringList, notices);
		ToastWindow toasts;
		FakeDesktopLauncher launcher;
		// The full-disk row gets a launcher that would accept. An empty launcher.take() there
		// shows that no opening was asked for, not that one was refused.
		launcher.setAnswers(desktop == u"refuses" ? FakeDesktopLauncher::Refuses : FakeDesktopLauncher::Takes,
		                    FakeDesktopLauncher::Takes);
		const QString path = Paths::getAppLocalDirPath() + "conference.ics";
		{
			// The inner scope closes the file, so its content is on the disk before the export
			// starts.
			QFile earlier(path);
			QVERIFY(earlier.open(QIODevice::WriteOnly));
			earlier.write("an earlier meeting");
		}
		auto meeting = newMeeting();
		meeting->setSubject("Plan; budget");
		// This test adds no account that could supply an organizer, and the UID checked at the end
		// is built from this address.
		meeting->setOrganizerAddress("sip:ann@example.org");
		meeting->addParticipant("sip:bea@example.org");
		std::optional<FullDisk> full;
		// The disk fills up only once the earlier file is written, and is given back with reset()
		// before that file is read again.
		if (desktop == u"full disk") full.emplace(16);
		meeting->exportConferenceToICS();
		if (full) {
			QTRY_COMPARE_WITH_TIMEOUT(toasts.toasts(), notices, waitLimit(5000));
			full.reset();
			QFile file(path);
			QVERIFY(file.open(QIODevice::ReadOnly));
			// The failed export must leave the earlier file whole, neither emptied nor half
			// overwritten.
			QCOMPARE(file.readAll(), "an earlier meeting");
			QCOMPARE(launcher.take(), QStringList{});
			return;
		}
		// Gathered, not replaced: the wait evaluates its condition once more after it holds.
		QStringList opened;
		QTRY_VERIFY_WITH_TIMEOUT((opened += launcher.take(), !opened.isEmpty()), waitLimit(5000));
		QCOMPARE(opened, QStringList{path});
		QTRY_COMPARE_WITH_TIMEOUT(toasts.toasts(), notices, waitLimit(5000));
		QFile file(opened.first());
		QVERIFY(file.open(QIODevice::ReadOnly));
		// Long lines come folded at 75 octets: read as a calendar reads them, joined again.
		const QByteArray text = file.readAll().replace("\r\n ", "");
		// A semicolon separates values in the iCalendar format, so one inside a subject is written
		// with a backslash before it.
		QVERIFY(text.contains("SUMMARY:Plan\\; budget\r\n"));
		QVERIFY(text.contains(
		    "ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=bea:sip:bea@example.org\r\n"));
		// The UID joins the start in UTC with the organizer's address, "@" replaced by "-at-". On
		// a machine at UTC+2 it reads 20300603120000-ann-at-example.org.
		QVERIFY(
		    text.contains("UID:" + Start.toUTC().toString("yyyyMMddHHmmss").toLatin1() + "-ann-at-example.org\r\n"));
	}
};

ORVELLE_TEST_STARTING_PROCESSES(ConferenceInfoCoreTest)
#include "ConferenceInfoCoreTest.moc"
