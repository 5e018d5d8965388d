#include "TimeZoneModel.h"

#include <QDateTime>
#include <QJSEngine>
#include <QLocale>
#include <cstdlib>

TimeZoneModel::TimeZoneModel(const QTimeZone &zone, QObject *parent) : QObject(parent), mZone(zone) {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

QTimeZone TimeZoneModel::getTimeZone() const {
	return mZone;
}

int TimeZoneModel::getOffsetFromUtc() const {
	return mZone.offsetFromUtc(QDateTime::currentDateTime());
}

int TimeZoneModel::getStandardTimeOffset() const {
	return mZone.standardTimeOffset(QDateTime::currentDateTime());
}

int TimeZoneModel::offsetFromUtcAt(const QDateTime &moment) const {
	return mZone.offsetFromUtc(moment.isValid() ? moment : QDateTime::currentDateTime());
}

QString TimeZoneModel::wallClockTime(const QDateTime &moment, const QString &format) const {
	if (!moment.isValid()) return QString();
	return QLocale().toString(mZone.isValid() ? moment.toTimeZone(mZone) : moment, format);
}

QString TimeZoneModel::getCountryName() const {
	return QLocale::territoryToString(mZone.territory());
}

QString TimeZoneModel::getDisplayName() const {
	return mZone.displayName(QTimeZone::GenericTime, QTimeZone::LongName, QLocale());
}

int TimeZoneModel::getStandardHours() const {
	return getStandardTimeOffset() / 3600;
}

// The real sign and minutes: a zone at -0:30 must not read as UTC, nor one at +5:30 as +5.
QString TimeZoneModel::offsetLabel(int standardOffsetSecs) {
	const int magnitude = std::abs(standardOffsetSecs);
	return QStringLiteral("(GMT%1%2:%3)")
	    .arg(standardOffsetSecs < 0 ? QLatin1Char('-') : QLatin1Char('+'))
	    .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
	    .arg((magnitude % 3600) / 60, 2, 10, QLatin1Char('0'));
}
