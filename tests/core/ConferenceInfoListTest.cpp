// The shared meeting list and its view over meetings kept in Ann's core: which meetings are
// listed, the current-date row, rebuild requests that arrive during a rebuild, the section
// labels, and the view's filter, order, search and paged window. Run once more in time zones far
// east and far west of UTC, where the local day and the UTC day differ.
#include "../model/DriverFixture.h"

#include "app/utils/Utils.h"
#include "core/conference/ConferenceInfoProxy.h"

#include "WaitLimit.h"
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/conference.h>
#include <kestrova/factory.h>

using namespace orvelle::test;

namespace {
// Plain description of a meeting that store() turns into a kestrova object. The defaults make it
// an hour long and organized by Ann, so a test names only what differs. The tests fill it by
// position, so a new field belongs at the end.
struct Meeting {
	QString subject;
	QDateTime start;
	int minutes = 60;
	const char *organizer = "sip:ann@example.org";
	const char *participant = nullptr;
	bool cancelled = false;
};

// Local date and local time, read at the moment of the call. Adding days to the result keeps the
// hour on the clock.
QDateTime today(int hour, int minute = 0) {
	return QDateTime(QDate::currentDate(), QTime(hour, minute));
}

// Reads the view as the interface would, through role 0, and gives the subjects in view order. A
// row without a meeting behind it is the current-date row and appears as "<today>".
QStringList subjects(const ConferenceInfoProxy &proxy) {
	QStringList result;
	for (int row = 0; row < proxy.rowCount(); ++row) {
		auto *gui = proxy.data(proxy.index(row, 0), 0).value<ConferenceInfoGui *>();
		result << (gui && gui->getCore() ? gui->getCore()->getSubject() : QString("<today>"));
		// The handle from data() belongs to the caller here. For a row that gives a null handle
		// the delete does nothing.
		delete gui;
	}
	return result;
}
} // namespace

class ConferenceInfoListTest : public QObject {
	Q_OBJECT
	std::unique_ptr<DriverFixture> mFixture;

	void addAnn(bool registered = true) {
		// The registrar's answer must be in place before the account is added and tries to
		// register.
		kestrova::sim::setRegistrar("example.org", {registered ? kestrova::sim::Registrar::Mode::Accept
		                                                       : kestrova::sim::Registrar::Mode::Reject});
		addAccount(*mFixture, "sip:ann@example.org", true);
	}
	// Writes straight into the core's storage, without scheduling or invitations. Tests call it
	// before loadedList(), so that the first rebuild already finds the meetings.
	void store(const QList<Meeting> &meetings) {
		const auto core = mFixture->core();
		runInCoreThread([&] {
			// Numbers the addresses meeting-1, meeting-2 and so on, which keeps the meetings
			// distinct. The count starts again at each call, so a second store() in the same test
			// would reuse the same addresses.
			int id = 0;
			for (const Meeting &meeting : meetings) {
				auto info = kestrova::Factory::get()->createConferenceInfo();
				info->setSubject(meeting.subject.toStdString());
				// Stored as seconds since the epoch. The local zone is lost here, and the list has
				// to work out the local day again.
				info->setDateTime(meeting.start.toSecsSinceEpoch());
				info->setDuration(unsigned(meeting.minutes));
				info->setOrganizer(kestrova::Address::parse(meeting.organizer));
				info->setUri(kestrova::Address::parse("sip:meeting-" + std::to_string(++id) + "@example.org"));
				if (meeting.participant)
					info->setParticipantInfos({kestrova::Factory::get()->createParticipantInfo(
					    kestrova::Address::parse(meeting.participant))});
				if (meeting.cancelled) info->setState(kestrova::ConferenceInfo::State::Cancelled);
				core->storeConferenceInformation(info);
			}
		});
	}
	// A fresh shared list, loaded.
	QSharedPointer<ConferenceInfoList> loadedList() {
		// Replaces the application's shared list, so a proxy made afterwards works on this one.
		// Loading runs on its own; the wait needs both a started rebuild and none under way.
		App::getInstance()->setConferenceInfoList(ConferenceInfoList::create());
		auto list = App::getInstance()->getConferenceInfoList();
		// On a timeout the QTRY macro leaves with a bare return, which a function that returns a
		// pointer can't contain. The lambda takes that return, so after a failure the method still
		// goes on and returns the list.
		[&] { QTRY_VERIFY_WITH_TIMEOUT(list->rebuildCount() > 0 && !list->isRebuilding(), waitLimit(5000)); }();
		mFixture->pump();
		QCoreApplication::processEvents();
		return list;
	}
	// Null for the current-date row, which has no meeting. The tests use that to recognize it.
	QSharedPointer<ConferenceInfoCore> rowAt(ConferenceInfoList &list, int row) {
		return list.getAt<ConferenceInfoCore>(row);
	}
	// The count goes up when a rebuild begins, not when it ends, so reaching a higher number isn't
	// enough. The pump and processEvents() that follow let the rebuild finish and its rows arrive.
	void rebuild(ConferenceInfoList &list) {
		const int before = list.rebuildCount();
		emit list.lUpdate();
		QTRY_VERIFY_WITH_TIMEOUT(list.rebuildCount() > before, waitLimit(5000));
		mFixture->pump();
		QCoreApplication::processEvents();
	}

private slots:
	void init() {
		mFixture = std::make_unique<DriverFixture>();
		mFixture->start();
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
	}
	void cleanup() {
		// The list is let go while the fixture still exists. Objects waiting for deleteLater() are
		// then deleted at once by the line below, instead of outliving the core they refer to.
		App::getInstance()->setConferenceInfoList(nullptr);
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		mFixture.reset();
		QLocale::setDefault(QLocale::c());
	}

	void weekLabel_data() {
		QTest::addColumn<QDate>("date");
		QTest::addColumn<QString>("label");
		// 2 January 2025 is a Thursday in the week from Monday 30 December to Sunday 5 January.
		// The label is cut to the month of the given date, which leaves 1-5 Jan.
		QTest::newRow("week starting in the month before") << QDate(2025, 1, 2) << "1-5 Jan";
		// A day of the same week as in the row above, but seen from December: one week across two
		// months has two labels.
		QTest::newRow("week ending in the next month") << QDate(2024, 12, 31) << "30-31 Dec";
		QTest::newRow("whole week") << QDate(2025, 3, 12) << "10-16 Mar";
		// The week runs from 26 May to 1 June, so only its Sunday lies in June. A range of a
		// single day is still written with both ends.
		QTest::newRow("a Sunday on the first") << QDate(2025, 6, 1) << "1-1 Jun";
	}
	void weekLabel() {
		QFETCH(QDate, date);
		QFETCH(QString, label);
		QCOMPARE(ConferenceInfoList::weekLabel(date), label);
	}

	void registeredWithoutMeetings() {
		addAnn();
		auto list = loadedList();
		// The single row is the current-date row, which is there for a registered account even
		// without meetings.
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 1, waitLimit(5000));
		QVERIFY(!rowAt(*list, 0));
		QVERIFY(list->getAccountConnected());
		// Asks for a meeting today, not for the current-date row. The index is still valid and
		// points to that row, 0.
		QVERIFY(!list->haveCurrentDate());
		QCOMPARE(list->getCurrentDateIndex(), 0);
		QVERIFY(!list->getCurrentDateConfInfo(false));
		// The current-date row's labels are today's.
		QCOMPARE(list->data(list->index(0, 0), 2).toString(), ConferenceInfoList::weekLabel(QDate::currentDate()));
		QCOMPARE(list->roleNames(),
		         (QHash<int, QByteArray>{{0, "$modelData"}, {1, "$sectionMonth"}, {2, "$sectionWeek"}}));
		// Role 3 is one past the three named roles and gives an invalid value.
		QVERIFY(!list->data(list->index(0, 0), 3).isValid());
	}

	// An invitation received updates the list; its subject, typed by the organiser, is in no log
	// line.
	void receivedSubjectIsNotLogged() {
		addAnn();
		auto list = loadedList();
		const int before = list->rebuildCount();
		MessageCapture capture;
		// Emitted from the core thread with the driver's own core, standing in for an invitation
		// that arrives there.
		runInCoreThread([] {
			auto info = kestrova::Factory::get()->createConferenceInfo();
			info->setSubject("Salary review with Bob");
			const auto driver = CoreModel::getInstance();
			emit driver->conferenceInfoReceived(driver->getCore(), info);
		});
		QTRY_VERIFY_WITH_TIMEOUT(list->rebuildCount() > before, waitLimit(5000));
		// The log line itself must be there once. Without this check the search below would also
		// pass if nothing had been logged.
		QCOMPARE(capture.count(QtInfoMsg, "conference info received"), 1);
		for (const QString &line : capture.all())
			QVERIFY2(!line.contains("Salary review"), qPrintable(line));
	}

	void unregisteredAccountListsNothing() {
		addAnn(false);
		store({{"Mine", today(23)}});
		auto list = loadedList();
		// Asks for one more rebuild, so the empty list isn't just the result of looking too early.
		// The current-date row is missing too, although Ann's meeting is stored.
		rebuild(*list);
		QCOMPARE(list->rowCount(), 0);
		QVERIFY(!list->getAccountConnected());
	}

	void selectionAndToday() {
		addAnn();
		// Ann organizes the first meeting and takes part in the second; the third has neither her
		// as organizer nor as participant and is left out. Two meetings and the current-date row
		// make the three rows expected below.
		store(
		    {{"Organized", today(23, 30)},
		     {"Invited", QDateTime::currentDateTime().addDays(3), 60, "sip:carl@example.org", "sip:ann@example.org"},
		     {"Neither", QDateTime::currentDateTime().addDays(3), 60, "sip:carl@example.org", "sip:dan@example.org"}});
		auto list = loadedList();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 3, waitLimit(5000));
		QVERIFY(!rowAt(*list, 0));
		QCOMPARE(rowAt(*list, 1)->getSubject(), QString("Organized"));
		QCOMPARE(rowAt(*list, 2)->getSubject(), QString("Invited"));
		QVERIFY(list->haveCurrentDate());
		// Points to today's meeting in row 1, not to the current-date row, which stays in the list
		// at 0.
		QCOMPARE(list->getCurrentDateIndex(), 1);
		QCOMPARE(list->getCurrentDateConfInfo(false)->getSubject(), QString("Organized"));
		// A year other than this one names its year in the month label.
		QCOMPARE(list->data(list->index(1, 0), 1).toString(), Utils::toDateMonthString(today(23, 30)));
	}

	void cancelledMeetingOfToday() {
		addAnn();
		Meeting cancelled{"Called off", today(23, 30)};
		cancelled.cancelled = true;
		store({cancelled});
		auto list = loadedList();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 2, waitLimit(5000));
		// A cancelled meeting still counts as one of today. The argument of
		// getCurrentDateConfInfo() decides whether it may be returned: false skips it and gives
		// null, true returns it.
		QVERIFY(list->haveCurrentDate());
		QVERIFY(!list->getCurrentDateConfInfo(false));
		QCOMPARE(list->getCurrentDateConfInfo(true)->getSubject(), QString("Called off"));
	}

	// Requests raised while a rebuild runs make exactly one more.
	void requestsDuringARebuildCollapse() {
		addAnn();
		auto list = loadedList();
		const int before = list->rebuildCount();
		{
			// Keeps the core busy until the end of this scope, so the rebuild started below can't
			// finish while more requests come in.
			CoreBlocker blocker;
			emit list->lUpdate();
			// The count has already gone up when emit returns, which shows that the rebuild begins
			// at once and not in a later event.
			QCOMPARE(list->rebuildCount(), before + 1);
			for (int i = 0; i < 3; ++i)
				emit list->lUpdate();
			// The three requests are noted but start nothing while the first rebuild is running.
			QCOMPARE(list->rebuildCount(), before + 1);
		}
		// One rebuild answers all three requests: before + 2, where one rebuild per request would
		// give before + 4. The pump and second check below make sure that no late one follows.
		QTRY_COMPARE_WITH_TIMEOUT(list->rebuildCount(), before + 2, waitLimit(5000));
		mFixture->pump();
		QCoreApplication::processEvents();
		QCOMPARE(list->rebuildCount(), before + 2);
	}

	void view() {
		addAnn();
		const QDateTime now = QDateTime::currentDateTime();
		// Yesterday is over and "Zero" lies ahead but lasts 0 minutes. Both are in the list, which
		// has five rows with the current-date row; hiding them is the view's work.
		store({{"Yesterday", today(10).addDays(-1)},
		       {"Zero", now.addDays(1), 0},
		       {"Tomorrow sync", today(9).addDays(1)},
		       {"Day after", today(9).addDays(2)}});
		auto list = loadedList();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 5, waitLimit(5000));
		ConferenceInfoProxy proxy;
		// Makes the view filter and sort again, so the rows read next match the loaded list.
		proxy.invalidate();
		// No meeting today: the current-date row stands between past and future; past and
		// zero-length meetings are hidden.
		QCOMPARE(subjects(proxy), (QStringList{"<today>", "Tomorrow sync", "Day after"}));
		// The search ignores case. The current-date row disappears as well while a text is set, so
		// a search without a match gives an empty view.
		proxy.setFilterText("TOMORROW");
		QCOMPARE(subjects(proxy), QStringList{"Tomorrow sync"});
		proxy.setFilterText("nothing like it");
		QCOMPARE(subjects(proxy), QStringList());
		proxy.setFilterText("");
		// Without a meeting to look for the result is row 0, here the current-date row. The search
		// text is cleared first, since the last one left no rows.
		QCOMPARE(proxy.loadUntil(QSharedPointer<ConferenceInfoCore>()), 0);
	}

	// A meeting that began earlier today, by the local clock, is not past, whatever the UTC day.
	void todayByTheLocalClock() {
		// "Later" (23:50 to 23:55) is still to come today only before then.
		if (QTime::currentTime() >= QTime(23, 45))
			QSKIP("Too close to the local midnight for a meeting still to come today");
		addAnn();
		store({{"Early", today(0, 5), 30}, {"Later", today(23, 50), 5}});
		auto list = loadedList();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 3, waitLimit(5000));
		ConferenceInfoProxy proxy;
		proxy.invalidate();
		QCOMPARE(subjects(proxy).mid(0, 1), QStringList{"Early"});
		// With a meeting today the view hides the current-date row, although the list still has
		// it.
		QVERIFY(!subjects(proxy).contains("<today>"));
		// Future: the one that ended is hidden.
		const bool earlyEnded = today(0, 35) < QDateTime::currentDateTime();
		proxy.setFilterType(ConferenceInfoProxy::Future);
		QCOMPARE(subjects(proxy).contains("Early"), !earlyEnded);
		QVERIFY(subjects(proxy).contains("Later"));
		proxy.setFilterType(ConferenceInfoProxy::None);
		QCOMPARE(proxy.loadUntil(QSharedPointer<ConferenceInfoCore>()), 0);
	}

	void pagedWindow() {
		addAnn();
		QList<Meeting> meetings;
		// "Meeting 00" is tomorrow and "Meeting 24" is 25 days ahead. Two digits keep the subjects
		// equal in form, and the current-date row brings the list to 26 rows.
		for (int i = 0; i < 25; ++i)
			meetings.append({QString("Meeting %1").arg(i, 2, 10, QChar('0')), today(9).addDays(i + 1)});
		store(meetings);
		auto list = loadedList();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 26, waitLimit(5000));
		ConferenceInfoProxy proxy;
		proxy.setDisplayItemsStep(5);
		proxy.setMaxDisplayItems(20);
		proxy.invalidate();
		// The view holds back the other six rows until the window grows.
		QCOMPARE(proxy.rowCount(), 20);
		// Sorted row 20 is "Meeting 19" (the current-date row comes first).
		int listRow = -1;
		// The list's own row is looked up by subject, because the view's position need not be the
		// list's. The first rowAt() check passes over the current-date row, which has no meeting.
		for (int row = 0; row < list->rowCount(); ++row)
			if (rowAt(*list, row) && rowAt(*list, row)->getSubject() == "Meeting 19") listRow = row;
		const auto target = rowAt(*list, listRow);
		// Row 20 is the 21st row and lies just outside a window of 20. One step of 5 widens the
		// window to 25, and the meeting is then found.
		QCOMPARE(proxy.loadUntil(target), 20);
		QCOMPARE(proxy.getMaxDisplayItems(), 25);
		const auto early = rowAt(*list, 5);
		const int shown = proxy.loadUntil(early);
		QVERIFY(shown >= 0 && shown < 25);
		// This meeting was already inside the window, so nothing was widened.
		QCOMPARE(proxy.getMaxDisplayItems(), 25);
		// The cast chooses the overload that takes a handle; a bare nullptr would fit the shared
		// pointer too. A null handle also gives row 0.
		QCOMPARE(proxy.loadUntil(static_cast<ConferenceInfoGui *>(nullptr)), 0);
	}

	void clearEmptiesEveryView() {
		addAnn();
		store({{"Tomorrow", today(9).addDays(1)}});
		auto list = loadedList();
		QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 2, waitLimit(5000));
		ConferenceInfoProxy first;
		ConferenceInfoProxy second;
		first.invalidate();
		second.invalidate();
		QCOMPARE(second.rowCount(), 2);
		// Both views read the same shared list and clear() empties that list, so the second view
		// loses its rows without being called.
		first.clear();
		QCOMPARE(first.rowCount(), 0);
		QCOMPARE(second.rowCount(), 0);
	}

	// A meeting announced to QML (made or changed) arrives as a handle that the engine owns once a
	// handler took it, or that goes with the announcement when no QML handler did (a listener of
	// another kind, a handler whose item is on its way out): that one kept the meeting's mirror for
	// good.
	void announcedMeetingHandlesHaveAnOwner_data() {
		QTest::addColumn<QByteArray>("handler");
		QTest::addColumn<bool>("kept");
		QTest::newRow("a handler keeps the new one")
		    << QByteArray("onConferenceInfoCreated: info => kept = info") << true;
		QTest::newRow("a handler keeps the changed one")
		    << QByteArray("onConferenceInfoUpdated: info => kept = info") << true;
		QTest::newRow("no QML handler") << QByteArray() << false;
	}
	void announcedMeetingHandlesHaveAnOwner() {
		QFETCH(QByteArray, handler);
		QFETCH(bool, kept);
		addAnn();
		auto list = loadedList();
		App::getInstance()->initCppInterfaces();
		auto meeting = ConferenceInfoCore::create(nullptr);
		// Watches the meeting without keeping it alive, so it turns null as soon as the last owner
		// lets go.
		const QWeakPointer<ConferenceInfoCore> watched = meeting;
		{
			QQmlEngine engine;
			engine.addImportPath("qrc:/qt/qml");
			QQmlComponent component(&engine);
			// The handler text is pasted into the proxy's declaration. An empty text leaves a
			// proxy without a QML handler, while "kept" stores the handle when there is one.
			component.setData("import QtQml\nimport Kestrova\nQtObject {\n"
			                  "  property ConferenceInfoGui kept\n"
			                  "  property ConferenceInfoProxy meetings: ConferenceInfoProxy { " +
			                      handler + " }\n}",
			                  QUrl("qrc:/tests/Meetings.qml"));
			std::unique_ptr<QObject> holder(component.create());
			QVERIFY2(holder, qPrintable(component.errorString()));
			auto *proxy = holder->property("meetings").value<ConferenceInfoProxy *>();
			int heard = 0;
			// These C++ listeners hear both announcements in every row of data. They tell the test
			// when delivery is done, and in the last row they are the listeners of another kind.
			for (auto announcement :
			     {&ConferenceInfoProxy::conferenceInfoCreated, &ConferenceInfoProxy::conferenceInfoUpdated})
				connect(proxy, announcement, proxy, [&heard] { ++heard; });
			emit list->confInfoInserted(meeting);
			emit list->confInfoUpdated(meeting);
			// Gives up the test's own reference. From here on the meeting lives only as long as an
			// announcement or a handle holds it.
			meeting.reset();
			QTRY_COMPARE_WITH_TIMEOUT(heard, 2, waitLimit(5000));
			QCOMPARE(bool(holder->property("kept").value<QObject *>()), kept);
			// Carries out pending deleteLater() calls now, so a handle that nobody took is gone
			// before the next check.
			QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
			// If a handler stored the handle, the meeting must still be alive; if not, it must be
			// gone already, while the engine is still running.
			QCOMPARE(!watched.isNull(), kept);
		}
		// The engine went with the scope above, and with it the handle it owned. After the pending
		// deletions nothing may hold the meeting in any of the rows.
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		QVERIFY(watched.isNull());
	}
};

ORVELLE_TEST(ConferenceInfoListTest)
#include "ConferenceInfoListTest.moc"
