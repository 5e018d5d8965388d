// One country's dial plan as a read-only QML object: flag, national number length, calling code,
// ISO code, international call prefix and name, copied once. Made in the core thread and handed
// to the UI thread at once; QML never owns it.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

namespace kestrova {
class DialPlan;
} // namespace kestrova

class PhoneNumber : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString flag MEMBER mFlag CONSTANT)
	Q_PROPERTY(int nationalNumberLength MEMBER mNationalNumberLength CONSTANT)
	Q_PROPERTY(QString countryCallingCode MEMBER mCountryCallingCode CONSTANT)
	Q_PROPERTY(QString isoCountryCode MEMBER mIsoCountryCode CONSTANT)
	Q_PROPERTY(QString internationalCallPrefix MEMBER mInternationalCallPrefix CONSTANT)
	Q_PROPERTY(QString country MEMBER mCountry CONSTANT)
public:
	static QSharedPointer<PhoneNumber> create(const std::shared_ptr<kestrova::DialPlan> &plan);
	explicit PhoneNumber(const std::shared_ptr<kestrova::DialPlan> &plan);
	~PhoneNumber() override;

	QString getCountry() const;
	QString getCountryCallingCode() const;

private:
	QString mFlag;
	int mNationalNumberLength = 0;
	QString mCountryCallingCode;
	QString mIsoCountryCode;
	QString mInternationalCallPrefix;
	QString mCountry;
	DECLARE_ABSTRACT_OBJECT
};
