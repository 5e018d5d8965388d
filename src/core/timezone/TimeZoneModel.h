// One time zone as a read-only QML object. The offsets are read from the clock at each call, so a
// daylight-saving change shows at the next read; nothing is notified.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimeZone>

class TimeZoneModel : public QObject {
	Q_OBJECT
	Q_PROPERTY(QTimeZone timezone READ getTimeZone CONSTANT)
	Q_PROPERTY(int offsetFromUtc READ getOffsetFromUtc CONSTANT)
	Q_PROPERTY(int standardTimeOffset READ getStandardTimeOffset CONSTANT)
	Q_PROPERTY(QString countryName READ getCountryName CONSTANT)
	Q_PROPERTY(QString displayName READ getDisplayName CONSTANT)
public:
	explicit TimeZoneModel(const QTimeZone &zone, QObject *parent = nullptr);

	QTimeZone getTimeZone() const;
	int getOffsetFromUtc() const;
	int getStandardTimeOffset() const;
	QString getCountryName() const;
	QString getDisplayName() const;

	// The zone's offset from UTC in seconds at that moment (summer time included).
	Q_INVOKABLE int offsetFromUtcAt(const QDateTime &moment) const;
	// The zone's wall-clock reading of that moment in the application's locale, with Qt's date
	// format letters ("hh:mm"); QML dates carry only the system zone, so the zone's reading is
	// made here.
	Q_INVOKABLE QString wallClockTime(const QDateTime &moment, const QString &format) const;

	// The whole hours of the standard offset, truncated toward zero: the rows' sort key.
	int getStandardHours() const;
	// "(GMT+05:30)": the sign and the hours and minutes of the standard offset.
	static QString offsetLabel(int standardOffsetSecs);

private:
	const QTimeZone mZone;
};
