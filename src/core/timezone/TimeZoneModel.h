// One time zone as a read-only QML object. The offsets are read from the clock at each call, so a
// daylight-saving change shows at the next read; nothing is notified.
#pragma once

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

	// The whole hours of the standard offset, truncated toward zero: the rows' sort key.
	int getStandardHours() const;
	// "(GMT+05:30)": the sign and the hours and minutes of the standard offset.
	static QString offsetLabel(int standardOffsetSecs);

private:
	const QTimeZone mZone;
};
