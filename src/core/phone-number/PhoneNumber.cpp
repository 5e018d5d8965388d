#include "PhoneNumber.h"

#include "app/App.h"
#include "tool/Utils.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QQmlEngine>
#include <kestrova/dial_plan.h>

DEFINE_ABSTRACT_OBJECT(PhoneNumber)

QSharedPointer<PhoneNumber> PhoneNumber::create(const std::shared_ptr<kestrova::DialPlan> &plan) {
	QSharedPointer<PhoneNumber> number(new PhoneNumber(plan), &ThreadHandoff::deleteLater);
	// Rows handed to QML (getAt) stay the list's: the engine's collector must not delete them.
	QQmlEngine::setObjectOwnership(number.get(), QQmlEngine::CppOwnership);
	if (App *app = App::getInstance()) number->moveToThread(app->thread());
	return number;
}

PhoneNumber::PhoneNumber(const std::shared_ptr<kestrova::DialPlan> &plan) {
	Thread::mustBeInKestrovaThread(getClassName());
	if (!plan) return;
	mFlag = Utils::coreStringToAppString(plan->getFlag());
	mNationalNumberLength = plan->getNationalNumberLength();
	mCountryCallingCode = Utils::coreStringToAppString(plan->getCountryCallingCode());
	mIsoCountryCode = Utils::coreStringToAppString(plan->getIsoCountryCode());
	mInternationalCallPrefix = Utils::coreStringToAppString(plan->getInternationalCallPrefix());
	mCountry = Utils::coreStringToAppString(plan->getCountry());
}

PhoneNumber::~PhoneNumber() {
	Thread::mustBeInMainThread("PhoneNumber");
}

QString PhoneNumber::getCountry() const {
	return mCountry;
}

QString PhoneNumber::getCountryCallingCode() const {
	return mCountryCallingCode;
}
