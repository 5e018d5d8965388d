// Dates, times and durations: the short texts of lists, calls and pickers.
#include "UtilsBase.h"

#include "tool/ToolHost.h"

#include <QCoreApplication>
#include <atomic>

namespace {
// Turns moments and lengths of time into the short texts the interface shows, and answers small
// calendar questions about them. Functions that need the present read it through now() or today(),
// so a clock installed with setDateClock() moves them all together. Words are looked up in the
// "Utils" translation context, with the count choosing the plural form where there is one.
// formatDateElapsedTime() hands older moments to formatDate(), which reads day and hour in the
// date's own offset. The clock pointer is the only state kept between calls.
constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 86400;
constexpr int SecondsPerWeek = 7 * SecondsPerDay;
constexpr int SecondsPerMonth = 30 * SecondsPerDay;
// Twelve 30-day months, so that formatElapsedTime() never says 12 months: 359 days give 359 / 30 =
// 11 months, 360 days give 1 year.
constexpr int SecondsPerYear = 360 * SecondsPerDay;
constexpr qint64 MsecsPerDay = qint64(SecondsPerDay) * 1000;
constexpr int WeekdayNameFrom = 8 * SecondsPerDay; // from then on the date is shown

// Null stands for the system clock. Atomic, as one thread may set it while another formats a date.
std::atomic<UtilsBase::DateClock> gClock{nullptr};

QDateTime now() {
	// Loaded once: testing and calling gClock itself could see a null stored between the two.
	const UtilsBase::DateClock clock = gClock.load();
	return clock ? clock() : QDateTime::currentDateTime();
}

QDate today() {
	// The clock may answer in another time zone, so the moment is made local before its day is
	// taken.
	return now().toLocalTime().date();
}

QString utilsText(const char *id) {
	return QCoreApplication::translate("Utils", id);
}

// A plural text of the catalogue: the count selects the form and fills "%n" and "%1".
QString utilsCount(const char *id, int count) {
	const QString text = QCoreApplication::translate("Utils", id, nullptr, count);
	// "%n" is already filled by translate(). arg() is called only when a "%1" is there, because Qt
	// logs a warning when arg() finds no placeholder.
	return text.contains(QLatin1String("%1")) ? text.arg(count) : text;
}

QString twoDigits(int value) {
	return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QLocale appLocale() {
	const ToolHost *host = ToolHost::get();
	// Without a host the texts fall back to Qt's default locale.
	return host ? host->getLocale() : QLocale();
}
} // namespace

void UtilsBase::setDateClock(DateClock clock) {
	gClock.store(clock);
}

// Gives the same instant with a fixed UTC offset in place of a named zone. For 14:30 at UTC+2,
// toUTC() gives 12:30, addSecs(7200) gives 14:30 still marked UTC, and setTimeZone() changes the
// mark to +02:00 without moving the clock reading. Leaving out either of the last two steps would
// shift the moment or the hour shown. An invalid date comes back unchanged.
QDateTime UtilsBase::getOffsettedUTC(const QDateTime &date) {
	if (!date.isValid()) return date;
	const int offset = date.timeZone().offsetFromUtc(date);
	QDateTime result = date.toUTC().addSecs(offset);
	result.setTimeZone(QTimeZone(offset));
	return result;
}

QString UtilsBase::formatElapsedTime(int seconds, bool dotsSeparator) {
	seconds = qMax(seconds, 0);
	// Tested from the largest unit down, and the division drops the rest: 10 days are 864000 s,
	// below a month, and give 864000 / 604800 = 1 week.
	if (seconds >= SecondsPerYear)
		return utilsCount(QT_TRANSLATE_N_NOOP("Utils", "number_of_years"), seconds / SecondsPerYear);
	if (seconds >= SecondsPerMonth)
		return utilsCount(QT_TRANSLATE_N_NOOP("Utils", "number_of_month"), seconds / SecondsPerMonth);
	if (seconds >= SecondsPerWeek)
		return utilsCount(QT_TRANSLATE_N_NOOP("Utils", "number_of_weeks"), seconds / SecondsPerWeek);
	if (seconds >= SecondsPerDay)
		return utilsCount(QT_TRANSLATE_N_NOOP("Utils", "number_of_days"), seconds / SecondsPerDay);

	const int hours = seconds / SecondsPerHour;
	const int minutes = (seconds % SecondsPerHour) / SecondsPerMinute;
	const int secs = seconds % SecondsPerMinute;
	if (dotsSeparator) {
		QStringList parts;
		// Hours appear only when there are some, minutes and seconds in every case: 59 gives
		// "00:59", 3661 gives "01:01:01".
		if (hours > 0) parts << twoDigits(hours);
		parts << twoDigits(minutes) << twoDigits(secs);
		return parts.join(QLatin1Char(':'));
	}
	QString text;
	// Here a zero unit is left out, except the seconds: 3605 gives "1h 5s" and 0 gives "0s".
	if (hours > 0) text += QString::number(hours) + QLatin1String("h ");
	if (minutes > 0) text += QString::number(minutes) + QLatin1String("min ");
	return text + QString::number(secs) + QLatin1Char('s');
}

QString UtilsBase::formatDate(const QDateTime &date, bool includeTime, bool includeDateIfToday, const QString &format) {
	if (!date.isValid()) return QString();
	const QDateTime dateTime = getOffsettedUTC(date);
	const QDate day = dateTime.date();
	const QDate currentDay = today();
	const bool isToday = day == currentDay;
	QString datePart;
	if (isToday)
		datePart = utilsText(QT_TRANSLATE_NOOP("Utils", "today"));
	else if (day == currentDay.addDays(-1))
		datePart = utilsText(QT_TRANSLATE_NOOP("Utils", "yesterday"));
	else {
		QString dateFormat = format;
		if (dateFormat.isEmpty()) {
			// The present is moved to the date's zone first, so that around New Year both years
			// are read on the same calendar.
			const bool thisYear = day.year() == now().toTimeZone(dateTime.timeZone()).date().year();
			dateFormat = thisYear ? QStringLiteral("dd MMMM") : QStringLiteral("dd MMMM yyyy");
		}
		datePart = appLocale().toString(day, dateFormat);
	}
	if (!includeTime) return datePart;
	const QString timePart = dateTime.time().toString(QStringLiteral("hh:mm"));
	// includeDateIfToday matters only when the time is wanted too; without the time, the word for
	// today has already been returned.
	if (!includeDateIfToday && isToday) return timePart;
	return datePart + QLatin1String(" | ") + timePart;
}

QString UtilsBase::formatDateElapsedTime(const QDateTime &date) {
	// A moment in the future counts as now and gives "0 s".
	const qint64 seconds = qMax<qint64>(date.secsTo(now()), 0);
	if (seconds >= WeekdayNameFrom) return formatDate(date, false, true, QString());
	if (seconds >= SecondsPerDay) {
		// The weekday in English (QDate's own names), translated when a catalogue has it.
		const QByteArray weekday = date.date().toString(QStringLiteral("dddd")).toUtf8();
		// translate() reads the bytes through a bare pointer, so they need a named variable that
		// outlives the call.
		return QCoreApplication::translate("Utils", weekday.constData());
	}
	if (seconds >= SecondsPerHour) return QString::number(seconds / SecondsPerHour) + QLatin1String(" h");
	const qint64 minutes = seconds / SecondsPerMinute;
	if (minutes > 0) return QString::number(minutes) + QLatin1String(" m");
	return QString::number(seconds) + QLatin1String(" s");
}

QString UtilsBase::formatTime(const QDateTime &date) {
	return date.time().toString(QStringLiteral("hh:mm"));
}

QString UtilsBase::formatDuration(int durationMs) {
	// Elapsed time in whole days, whatever the hour it is: a short duration never reaches
	// "Tomorrow" by crossing midnight.
	const qint64 duration = qMax(durationMs, 0);
	const qint64 days = duration / MsecsPerDay;
	if (days == 0) {
		// Less than a day is left here, so the cast to int fits and QTime does not wrap past
		// midnight. 65000 ms give "01:05", 3600000 ms give "01:00:00".
		const QTime time = QTime(0, 0).addMSecs(int(duration));
		return time.toString(time.hour() == 0 ? QStringLiteral("mm:ss") : QStringLiteral("hh:mm:ss"));
	}
	if (days == 1) return utilsText(QT_TRANSLATE_NOOP("Utils", "duration_tomorrow"));
	return QCoreApplication::translate("Utils", "duration_number_of_days", nullptr, int(days));
}

QString UtilsBase::getEphemeralFormatedTime(int selectedTime) {
	// Only these exact lengths have a text of their own. Any other is given in seconds, so two
	// hours read as 7200 seconds.
	switch (selectedTime) {
	case SecondsPerMinute:
		return utilsCount(QT_TRANSLATE_N_NOOP("Utils", "nMinute"), 1);
	case SecondsPerHour:
		return utilsCount(QT_TRANSLATE_N_NOOP("Utils", "nHour"), 1);
	case SecondsPerDay:
		return utilsCount(QT_TRANSLATE_N_NOOP("Utils", "nDay"), 1);
	case 3 * SecondsPerDay:
		return utilsCount(QT_TRANSLATE_N_NOOP("Utils", "nDay"), 3);
	case SecondsPerWeek:
		return utilsCount(QT_TRANSLATE_N_NOOP("Utils", "nWeek"), 1);
	default:
		return utilsCount(QT_TRANSLATE_N_NOOP("Utils", "nSeconds"), selectedTime);
	}
}

QString UtilsBase::toDateString(const QDateTime &date, const QString &format) {
	// Names of days and months follow the default QLocale here and in the functions below, not
	// appLocale() as in formatDate().
	return QLocale().toString(date, format.isEmpty() ? QStringLiteral("ddd d MMMM yyyy") : format);
}

QString UtilsBase::toDateString(const QDate &date, const QString &format) {
	return QLocale().toString(date, format.isEmpty() ? QStringLiteral("ddd d, MMMM") : format);
}

QString UtilsBase::toDateDayString(const QDateTime &date) {
	return QLocale().toString(date, QStringLiteral("d"));
}

QString UtilsBase::toDateHourString(const QDateTime &date) {
	return QLocale().toString(date, QStringLiteral("hh:mm"));
}

QString UtilsBase::toDateDayNameString(const QDateTime &date) {
	return QLocale().toString(date, QStringLiteral("ddd"));
}

QString UtilsBase::toDateMonthString(const QDateTime &date) {
	return QLocale().toString(date, QStringLiteral("MMMM"));
}

QString UtilsBase::toDateMonthAndYearString(const QDateTime &date) {
	return QLocale().toString(date, QStringLiteral("MMMM yyyy"));
}

QString UtilsBase::toDateTimeString(const QDateTime &date, const QString &format) {
	// Today's moments show their time alone.
	const QString shown = date.date() == today() ? QStringLiteral("hh:mm:ss") : format;
	return getOffsettedUTC(date).toString(shown);
}

QString UtilsBase::toTimeString(const QDateTime &date, const QString &format) {
	return getOffsettedUTC(date).toString(format);
}

bool UtilsBase::isCurrentDay(const QDateTime &date) {
	// Both days are read in the date's zone. At 23:30 UTC on 4 May, a date of 5 May 01:00 at UTC+2
	// is on the current day, since it is already 01:30 on 5 May there.
	const QDateTime current = now().toTimeZone(date.timeZone());
	return date.date().day() == current.date().day() && date.daysTo(current) == 0;
}

bool UtilsBase::isCurrentDay(const QDate &date) {
	return datesAreEqual(date, today());
}

bool UtilsBase::isCurrentMonth(const QDate &date) {
	const QDate current = today();
	return date.month() == current.month() && date.year() == current.year();
}

bool UtilsBase::isCurrentYear(const QDate &date) {
	return date.year() == today().year();
}

bool UtilsBase::datesAreEqual(const QDate &a, const QDate &b) {
	// Two invalid dates compare equal, as Qt gives 0 for each of their parts.
	return a.month() == b.month() && a.year() == b.year() && a.day() == b.day();
}

bool UtilsBase::dateIsInMonth(const QDate &a, int month, int year) {
	return a.month() == month && a.year() == year;
}

QDateTime UtilsBase::createDateTime(const QDate &date, int hour, int min, const QTimeZone &timeZone) {
	// An hour or minute out of range makes the QTime invalid, and QDateTime then takes midnight of
	// the given day.
	return QDateTime(date, QTime(hour, min), timeZone);
}

QDateTime UtilsBase::getCurrentDateTimeLocal() {
	return now().toTimeZone(QTimeZone::systemTimeZone());
}

QDateTime UtilsBase::getCurrentDateTimeUtc() {
	return now().toUTC();
}

int UtilsBase::getYear(const QDate &date) {
	return date.year();
}

int UtilsBase::secsTo(const QString &start, const QString &end) {
	const QString format = QStringLiteral("hh:mm");
	// Both texts are placed on the same default day, so an end before the start is negative:
	// "23:00" to "01:00" gives -79200. A text that does not parse gives 0.
	return int(QDateTime::fromString(start, format).secsTo(QDateTime::fromString(end, format)));
}

QDateTime UtilsBase::addSecs(const QDateTime &date, int secs) {
	return date.addSecs(secs);
}

QDateTime UtilsBase::addYears(const QDateTime &date, int years) {
	// 29 February moved to a year without one becomes 28 February.
	return date.addYears(years);
}

int UtilsBase::timeOffset(const QTime &start, const QTime &end) {
	// Plain times carry no day, so 23:00 to 01:00 gives -79200; the overload below gives 7200 when
	// the end lies on the next day.
	return start.secsTo(end);
}

int UtilsBase::timeOffset(const QDateTime &start, const QDateTime &end) {
	return int(start.secsTo(end));
}

int UtilsBase::daysOffset(const QDateTime &start, const QDateTime &end) {
	// Counts changes of date, not spans of 24 hours: 23:59 to 00:01 the next day is 1.
	return int(start.daysTo(end));
}
