/*
 * Pins the clock read by the date functions of Utils and checks their texts and arithmetic against
 * fixed values. initTestCase() sets the C locale with the shipped catalogue and installs a clock
 * that returns gNow; init() puts gNow back to the same Friday morning before each test and each
 * table row, and a test may move it in between. cleanupTestCase() undoes both settings, since they
 * would outlast this class. Where TZ is not Europe/Paris the setup is passed over and init() skips
 * the tests.
 */
#include "TestRegistry.h"

#include "app/App.h"
#include "app/utils/Utils.h"

#include <QtTest>

namespace {
// Every fixture is built from this one "now", which the date functions read through the pinned
// clock: Friday 15 March 2024, 10:00 in the fixed zone of the run (Europe/Paris, UTC+1).
const QDate Today(2024, 3, 15);
// The instant the pinned clock returns. QtTest calls a _data function before the init() of its
// first row, so the tables are built from fixedNow(): gNow may still be invalid then, or hold what
// the test before left in it.
QDateTime gNow;

// Without a zone argument QDateTime takes the system's local time, so the result depends on the TZ
// of the run.
QDateTime local(QDate date, QTime time) {
	return QDateTime(date, time);
}

QDateTime fixedNow() {
	return local(Today, QTime(10, 0));
}
} // namespace

// Runs as the ctest entry "tool-dates" with TZ fixed; skipped in runs of another zone.
class UtilsDatesTest : public QObject {
	Q_OBJECT
	static bool inFixedZone() {
		// Compares the variable and not the zone in effect: a machine set to Paris with TZ unset
		// gives an empty value here and counts as another zone.
		return qgetenv("TZ") == "Europe/Paris";
	}
private slots:
	// Skipped function by function (a skip in initTestCase would stop the later classes of the run).
	void initTestCase() {
		if (!inFixedZone()) return;
		// TZ merely names the zone. This makes sure Qt has taken it up, because the expected
		// offsets below (one hour in March, two in July) rest on it.
		QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Paris"));
		// English catalogue and locale, whatever the machine's language.
		App::getInstance()->initLocale(QLocale::c(), Constants::LanguagePath);
		// The lambda reads gNow at each call, so a test moves the clock by assigning to gNow and
		// need not install another one.
		Utils::setDateClock([] { return gNow; });
	}
	void init() {
		if (!inFixedZone()) QSKIP("runs as tool-dates, with TZ=Europe/Paris");
		gNow = fixedNow();
	}
	void cleanupTestCase() {
		// In another zone initTestCase() returned before it changed anything, so there is nothing
		// to undo.
		if (!inFixedZone()) return;
		// Takes out the clock set in initTestCase(); left in, it would go on giving this class's
		// gNow to later classes of the run.
		Utils::setDateClock(nullptr);
		App::getInstance()->initLocale();
	}

	// Below one day the two styles differ; from 86400 s on both give the same text, the largest
	// whole unit, rounded down. The rows count a month as 30 days (2592000 s) and a year as 12
	// such months, 360 days (31104000 s), so 31103999 s is still 11 months.
	void formatElapsedTime_data() {
		QTest::addColumn<int>("seconds");
		QTest::addColumn<QString>("dots");
		QTest::addColumn<QString>("words");
		QTest::newRow("0") << 0 << "00:00"
		                   << "0s";
		QTest::newRow("5") << 5 << "00:05"
		                   << "5s";
		QTest::newRow("65") << 65 << "01:05"
		                    << "1min 5s";
		QTest::newRow("125") << 125 << "02:05"
		                     << "2min 5s";
		QTest::newRow("3599") << 3599 << "59:59"
		                      << "59min 59s";
		// In words, minutes that are zero are left out but the seconds stay, so a full hour reads
		// "1h 0s"; the form with colons keeps all its places.
		QTest::newRow("3600") << 3600 << "01:00:00"
		                      << "1h 0s";
		QTest::newRow("3605") << 3605 << "01:00:05"
		                      << "1h 5s";
		QTest::newRow("3725") << 3725 << "01:02:05"
		                      << "1h 2min 5s";
		QTest::newRow("two-digit hours get no extra zero") << 36000 << "10:00:00"
		                                                   << "10h 0s";
		// 40000 = 11 × 3600 + 6 × 60 + 40.
		QTest::newRow("40000") << 40000 << "11:06:40"
		                       << "11h 6min 40s";
		QTest::newRow("86399") << 86399 << "23:59:59"
		                       << "23h 59min 59s";
		QTest::newRow("one day") << 86400 << "one day"
		                         << "one day";
		QTest::newRow("2 days") << 172800 << "2 days"
		                        << "2 days";
		QTest::newRow("6 days") << 604799 << "6 days"
		                        << "6 days";
		QTest::newRow("one week") << 604800 << "one week"
		                          << "one week";
		// One second short of 30 days: 2591999 / 604800 is 4.28, so four whole weeks.
		QTest::newRow("4 weeks") << 2591999 << "4 weeks"
		                         << "4 weeks";
		QTest::newRow("one month") << 2592000 << "one month"
		                           << "one month";
		QTest::newRow("11 months") << 31103999 << "11 months"
		                           << "11 months";
		QTest::newRow("one year") << 31104000 << "one year"
		                          << "one year";
		QTest::newRow("2 years") << 62208000 << "2 years"
		                         << "2 years";
		QTest::newRow("negative counts as 0") << -5 << "00:00"
		                                      << "0s";
	}
	void formatElapsedTime() {
		QFETCH(int, seconds);
		QFETCH(QString, dots);
		QFETCH(QString, words);
		// Without the second argument the form with colons is chosen; false asks for the words.
		QCOMPARE(Utils::formatElapsedTime(seconds), dots);
		QCOMPARE(Utils::formatElapsedTime(seconds, false), words);
	}

	// includeDateIfToday matters for today's dates alone: the first "yesterday" row passes false
	// and still shows its day. An empty format stands for the built-in one, day and month name,
	// with the year added when it is not the clock's.
	void formatDate_data() {
		const QDateTime now = fixedNow();
		QTest::addColumn<QDateTime>("date");
		QTest::addColumn<bool>("includeTime");
		QTest::addColumn<bool>("includeDateIfToday");
		QTest::addColumn<QString>("format");
		QTest::addColumn<QString>("expected");
		const QDateTime earlierToday = local(Today, QTime(8, 5));
		QTest::newRow("today, time only") << earlierToday << true << false << ""
		                                  << "08:05";
		QTest::newRow("today with the date") << earlierToday << true << true << ""
		                                     << "Today | 08:05";
		// With both the time and the date switched off the day word still appears, so the text of
		// a valid date is not empty.
		QTest::newRow("today without time") << earlierToday << false << false << ""
		                                    << "Today";
		QTest::newRow("today ignores the format") << earlierToday << true << true << "d/M"
		                                          << "Today | 08:05";
		QTest::newRow("yesterday") << now.addDays(-1) << true << false << ""
		                           << "Yesterday | 10:00";
		QTest::newRow("yesterday just before midnight") << local(Today.addDays(-1), QTime(23, 59)) << true << true << ""
		                                                << "Yesterday | 23:59";
		QTest::newRow("two days ago") << now.addDays(-2) << true << true << ""
		                              << "13 March | 10:00";
		QTest::newRow("this year, no time") << local(QDate(2024, 1, 5), QTime(9, 0)) << false << true << ""
		                                    << "05 January";
		// The year of the date decides, not its distance: this day is just 75 days before the
		// pinned one, yet its year is shown.
		QTest::newRow("earlier year shows the year") << local(QDate(2023, 12, 31), QTime(9, 0)) << false << true << ""
		                                             << "31 December 2023";
		// The format replaces the date part alone; the separator and the time follow as with the
		// built-in format.
		QTest::newRow("given format") << local(QDate(2024, 1, 5), QTime(9, 0)) << true << true << "d/M"
		                              << "5/1 | 09:00";
		QTest::newRow("tomorrow is a plain date") << now.addDays(1) << true << true << ""
		                                          << "16 March | 10:00";
		// Shown in its own zone: 23:30 UTC on the 14th is already the 15th in Paris.
		QTest::newRow("own zone") << QDateTime(Today.addDays(-1), QTime(23, 30), Qt::UTC) << true << true << ""
		                          << "Yesterday | 23:30";
		// An invalid date gives an empty text even though the time is asked for, and no lone
		// separator is left over.
		QTest::newRow("invalid") << QDateTime() << true << true << ""
		                         << "";
	}
	void formatDate() {
		QFETCH(QDateTime, date);
		QFETCH(bool, includeTime);
		QFETCH(bool, includeDateIfToday);
		QFETCH(QString, format);
		QFETCH(QString, expected);
		QCOMPARE(Utils::formatDate(date, includeTime, includeDateIfToday, format), expected);
	}

	// Values are rounded down to one unit, and the unit changes exactly at 60 s, 3600 s and 86400
	// s; the rows stand on both sides of these steps.
	void formatDateElapsedTime_data() {
		const QDateTime now = fixedNow();
		QTest::addColumn<QDateTime>("date");
		QTest::addColumn<QString>("expected");
		QTest::newRow("now") << now << "0 s";
		QTest::newRow("59 s") << now.addSecs(-59) << "59 s";
		QTest::newRow("60 s") << now.addSecs(-60) << "1 m";
		QTest::newRow("61 s") << now.addSecs(-61) << "1 m";
		QTest::newRow("59 m") << now.addSecs(-3599) << "59 m";
		QTest::newRow("1 h") << now.addSecs(-3600) << "1 h";
		QTest::newRow("23 h") << now.addSecs(-86399) << "23 h";
		QTest::newRow("one day: weekday") << now.addSecs(-86400) << "Thursday";
		// 8 × 86400 = 691200. One second less reaches back to 7 March, 10:00:01, still named by
		// its weekday; the next row, at exactly eight days, changes to the date.
		QTest::newRow("8 days less a second: weekday") << now.addSecs(-691199) << "Thursday";
		QTest::newRow("8 days: date") << now.addSecs(-691200) << "07 March";
		QTest::newRow("earlier year") << local(QDate(2023, 6, 1), QTime(12, 0)) << "01 June 2023";
		// A moment 30 s ahead would give a negative age; it is held at 0.
		QTest::newRow("future counts as now") << now.addSecs(30) << "0 s";
	}
	void formatDateElapsedTime() {
		QFETCH(QDateTime, date);
		QFETCH(QString, expected);
		QCOMPARE(Utils::formatDateElapsedTime(date), expected);
	}

	// The durations are in milliseconds and held in an int, so a row can go up to 2147483647 ms, a
	// little under 25 days.
	void formatDuration_data() {
		QTest::addColumn<int>("durationMs");
		QTest::addColumn<QString>("expected");
		QTest::newRow("0") << 0 << "00:00";
		QTest::newRow("65 s") << 65000 << "01:05";
		// Milliseconds are cut off, not rounded: 3599999 ms counts as 3599 s, which keeps the text
		// below the hour.
		QTest::newRow("under an hour") << 3599999 << "59:59";
		QTest::newRow("one hour") << 3600000 << "01:00:00";
		QTest::newRow("under a day") << 86399999 << "23:59:59";
		// 24 hours or more are given in whole days, and a single day has a word of its own.
		QTest::newRow("one day") << 86400000 << "Tomorrow";
		QTest::newRow("two days") << 172800000 << "2 days";
		QTest::newRow("negative counts as 0") << -1000 << "00:00";
	}
	void formatDuration() {
		QFETCH(int, durationMs);
		QFETCH(QString, expected);
		QCOMPARE(Utils::formatDuration(durationMs), expected);
		// The same at any hour of the day.
		gNow = local(Today, QTime(23, 30));
		QCOMPARE(Utils::formatDuration(durationMs), expected);
	}

	// Regression: a two-hour duration measured at 23:00 read "Tomorrow" (calendar days).
	void shortDurationAcrossMidnight() {
		// The two hours end at 01:00 on the next date, so a count of calendar days would give 1
		// where the elapsed time gives 0.
		gNow = local(Today, QTime(23, 0));
		QCOMPARE(Utils::formatDuration(2 * 3600 * 1000), QString("02:00:00"));
	}

	void ephemeralTime_data() {
		QTest::addColumn<int>("seconds");
		QTest::addColumn<QString>("expected");
		QTest::newRow("minute") << 60 << "1 minute";
		QTest::newRow("hour") << 3600 << "1 hour";
		QTest::newRow("day") << 86400 << "1 day";
		QTest::newRow("three days") << 259200 << "3 days";
		QTest::newRow("week") << 604800 << "1 week";
		// 120 s is two whole minutes and still reads in seconds: the larger units belong to
		// particular values and do not come from a division.
		QTest::newRow("other value in seconds") << 120 << "120 seconds";
		QTest::newRow("one second") << 1 << "1 second";
		// Zero takes the plural form, unlike the row before it.
		QTest::newRow("zero") << 0 << "0 seconds";
	}
	void ephemeralTime() {
		QFETCH(int, seconds);
		QFETCH(QString, expected);
		QCOMPARE(Utils::getEphemeralFormatedTime(seconds), expected);
	}

	// One day and several days are separate texts, and the number goes into the second, so a
	// catalogue has to supply both. German is checked through two other functions, with the clock
	// still at 10:00.
	void pluralsOfTheOtherCatalogues() {
		App *app = App::getInstance();
		app->initLocale(QLocale("fr_FR"), Constants::LanguagePath);
		QCOMPARE(Utils::formatElapsedTime(172800), QString("2 jours"));
		QCOMPARE(Utils::formatElapsedTime(86400), QString("un jour"));
		QCOMPARE(Utils::formatDuration(172800000), QString("2 jours"));
		app->initLocale(QLocale("de_DE"), Constants::LanguagePath);
		QCOMPARE(Utils::getEphemeralFormatedTime(259200), QString("3 Tage"));
		QCOMPARE(Utils::formatDate(gNow), QString("Heute | 10:00"));
		// init() resets the clock but not the locale, so the language is put back here for the
		// tests that follow.
		app->initLocale(QLocale::c(), Constants::LanguagePath);
	}

	void localeFormats() {
		const QDateTime date = gNow;
		QCOMPARE(Utils::toDateString(date), QString("Fri 15 March 2024"));
		QCOMPARE(Utils::toDateString(date, "yyyy-MM-dd"), QString("2024-03-15"));
		// toDateString() has a default format for a QDate that differs from the one for a
		// QDateTime: it has a comma after the day and no year.
		QCOMPARE(Utils::toDateString(Today), QString("Fri 15, March"));
		QCOMPARE(Utils::toDateString(Today, "d/M"), QString("15/3"));
		QCOMPARE(Utils::toDateDayString(date), QString("15"));
		// 7200 s before 10:00 is 08:00.
		QCOMPARE(Utils::toDateHourString(date.addSecs(-7200)), QString("08:00"));
		QCOMPARE(Utils::toDateDayNameString(date), QString("Fri"));
		QCOMPARE(Utils::toDateMonthString(date), QString("March"));
		QCOMPARE(Utils::toDateMonthAndYearString(date), QString("March 2024"));
		// The time is shown in the value's own zone; converted to Paris it would read 08:04.
		QCOMPARE(Utils::formatTime(QDateTime(Today, QTime(7, 4), Qt::UTC)), QString("07:04"));
	}

	void dateTimeAndTimeStrings() {
		// Today's moments show their time alone, whatever the format.
		QCOMPARE(Utils::toDateTimeString(local(Today, QTime(9, 1, 2))), QString("09:01:02"));
		QCOMPARE(Utils::toDateTimeString(local(Today, QTime(9, 1, 2)), "yyyy"), QString("09:01:02"));
		// On another day the default format shows date and time, and in the next check a given
		// format replaces the whole text, the time included.
		QCOMPARE(Utils::toDateTimeString(gNow.addDays(-1)), QString("2024/03/14 10:00:00"));
		QCOMPARE(Utils::toDateTimeString(gNow.addDays(-1), "dd.MM."), QString("14.03."));
		QCOMPARE(Utils::toTimeString(gNow), QString("10:00:00"));
		QCOMPARE(Utils::toTimeString(gNow, "hh:mm"), QString("10:00"));
	}

	void offsettedUtcKeepsTheInstantAndTheOffset() {
		// Built with a named zone, which carries the daylight-saving rules: noon on 1 July is
		// UTC+2.
		const QDateTime summer(QDate(2024, 7, 1), QTime(12, 0), QTimeZone("Europe/Paris"));
		const QDateTime offsetted = Utils::getOffsettedUTC(summer);
		// Both the instant and the wall time have to match: the first alone would accept a plain
		// conversion to UTC, the second a relabelled time that means another moment.
		QCOMPARE(offsetted.toMSecsSinceEpoch(), summer.toMSecsSinceEpoch());
		QCOMPARE(offsetted.time(), QTime(12, 0));
		QCOMPARE(offsetted.offsetFromUtc(), 7200);
		// A fixed offset: no daylight-saving rule follows it into the winter.
		QCOMPARE(offsetted.addMonths(6).offsetFromUtc(), 7200);
		// The original still follows the rules of its zone, so six months later, in January, it is
		// back at UTC+1.
		QCOMPARE(summer.addMonths(6).offsetFromUtc(), 3600);

		const QDateTime winterLocal = local(Today, QTime(10, 0));
		// 15 March lies before the change to summer time, so the local offset is one hour.
		QCOMPARE(Utils::getOffsettedUTC(winterLocal).offsetFromUtc(), 3600);
		QCOMPARE(Utils::getOffsettedUTC(winterLocal).time(), QTime(10, 0));
		const QDateTime utc(Today, QTime(10, 0), Qt::UTC);
		QCOMPARE(Utils::getOffsettedUTC(utc).offsetFromUtc(), 0);
		QCOMPARE(Utils::getOffsettedUTC(utc).time(), QTime(10, 0));
		QVERIFY(!Utils::getOffsettedUTC(QDateTime()).isValid());
	}

	void comparisons() {
		// Both ends of the day count as today: the date is compared, not the distance from 10:00.
		QVERIFY(Utils::isCurrentDay(local(Today, QTime(0, 0))));
		QVERIFY(Utils::isCurrentDay(local(Today, QTime(23, 59))));
		QVERIFY(!Utils::isCurrentDay(gNow.addDays(-1)));
		QVERIFY(!Utils::isCurrentDay(gNow.addMonths(-1))); // same day of month, other month
		// Compared in the date's own zone: 23:30 UTC on the 14th is the 14th there.
		QVERIFY(!Utils::isCurrentDay(QDateTime(Today.addDays(-1), QTime(23, 30), Qt::UTC)));
		// This is 09:00 in Paris, so the day is the same in either zone.
		QVERIFY(Utils::isCurrentDay(QDateTime(Today, QTime(8, 0), Qt::UTC)));

		QVERIFY(Utils::isCurrentDay(Today));
		QVERIFY(!Utils::isCurrentDay(Today.addYears(-1)));
		QVERIFY(Utils::isCurrentMonth(QDate(2024, 3, 1)));
		// The month comparison takes the year into account: March of the year before is not the
		// current month.
		QVERIFY(!Utils::isCurrentMonth(QDate(2023, 3, 15)));
		QVERIFY(Utils::isCurrentYear(QDate(2024, 12, 31)));
		QVERIFY(!Utils::isCurrentYear(QDate(2025, 1, 1)));
		QVERIFY(Utils::datesAreEqual(QDate(2024, 2, 29), QDate(2024, 2, 29)));
		QVERIFY(!Utils::datesAreEqual(QDate(2024, 2, 29), QDate(2023, 2, 28)));
		QVERIFY(Utils::dateIsInMonth(Today, 3, 2024));
		QVERIFY(!Utils::dateIsInMonth(Today, 3, 2023));
		QVERIFY(!Utils::dateIsInMonth(Today, 4, 2024));
	}

	void constructorsAndArithmetic() {
		const QDateTime created = Utils::createDateTime(Today, 9, 15);
		QCOMPARE(created.time(), QTime(9, 15));
		QCOMPARE(created.timeZone(), QTimeZone::systemTimeZone());
		const QDateTime inUtc = Utils::createDateTime(Today, 9, 15, QTimeZone::utc());
		// 09:15 in Paris is 08:15 UTC, so the same wall time in UTC comes 3600 s later.
		QCOMPARE(created.secsTo(inUtc), 3600);

		QCOMPARE(Utils::getCurrentDateTimeLocal(), gNow);
		QCOMPARE(Utils::getCurrentDateTimeLocal().timeZone(), QTimeZone::systemTimeZone());
		// Two QDateTime values are equal when they mean the same instant, whatever their zones.
		// The next check therefore reads the wall time, 09:00, to show that the value really is in
		// UTC.
		QCOMPARE(Utils::getCurrentDateTimeUtc(), gNow);
		QCOMPARE(Utils::getCurrentDateTimeUtc().time(), QTime(9, 0));

		QCOMPARE(Utils::getYear(Today), 2024);
		QCOMPARE(Utils::secsTo("09:00", "10:30"), 5400);
		QCOMPARE(Utils::secsTo("10:30", "09:00"), -5400);
		// "9h" is not a time of the expected form. The result is then 0, the same as for two equal
		// times, so a caller cannot tell the two cases apart by it.
		QCOMPARE(Utils::secsTo("9h", "10:30"), 0);
		QCOMPARE(Utils::addSecs(gNow, 90), local(Today, QTime(10, 1, 30)));
		// 10:00 is 36000 s after midnight, so one second more lands on the last second of the day
		// before.
		QCOMPARE(Utils::addSecs(gNow, -36001), local(Today.addDays(-1), QTime(23, 59, 59)));
		QCOMPARE(Utils::addYears(gNow, -1).date(), QDate(2023, 3, 15));
		// The offset is the second argument minus the first, hence negative when the second is
		// earlier.
		QCOMPARE(Utils::timeOffset(QTime(9, 0), QTime(8, 59, 30)), -30);
		QCOMPARE(Utils::timeOffset(gNow, gNow.addDays(1)), 86400);
		// Calendar days: two hours across midnight are one day.
		QCOMPARE(Utils::daysOffset(local(Today, QTime(23, 0)), local(Today.addDays(1), QTime(1, 0))), 1);
		// An hour later on the same date is no day at all, as the dates are what is compared.
		QCOMPARE(Utils::daysOffset(gNow, gNow.addSecs(3600)), 0);
	}
};

ORVELLE_TEST(UtilsDatesTest)
#include "UtilsDatesTest.moc"
