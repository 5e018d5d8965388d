/*
 * Copies a dial plan into plain fields in the core thread, then moves the object to the UI thread,
 * where it must also be destroyed. No method changes the fields after construction, so the getters
 * read them without a lock.
 */
#include "PhoneNumber.h"

#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <kestrova/dial_plan.h>

DEFINE_ABSTRACT_OBJECT(PhoneNumber)

QSharedPointer<PhoneNumber> PhoneNumber::create(const std::shared_ptr<kestrova::DialPlan> &plan) {
	// The last handle may be dropped in another thread, while the destructor insists on the main
	// one, hence the deleter instead of a plain delete.
	QSharedPointer<PhoneNumber> number(new PhoneNumber(plan), &ThreadHandoff::deleteLater);
	// Rows handed to QML (getAt) stay the list's: the engine's collector must not delete them.
	QQmlEngine::setObjectOwnership(number.get(), QQmlEngine::CppOwnership);
	// Comes last because only the thread an object lives in may move it away.
	if (QCoreApplication *app = QCoreApplication::instance()) number->moveToThread(app->thread());
	return number;
}

PhoneNumber::PhoneNumber(const std::shared_ptr<kestrova::DialPlan> &plan) {
	Thread::mustBeInKestrovaThread(getClassName());
	// Without a plan the object still exists, with empty texts and a length of 0.
	if (!plan) return;
	mFlag = UtilsBase::coreStringToAppString(plan->getFlag());
	mNationalNumberLength = plan->getNationalNumberLength();
	mCountryCallingCode = UtilsBase::coreStringToAppString(plan->getCountryCallingCode());
	mIsoCountryCode = UtilsBase::coreStringToAppString(plan->getIsoCountryCode());
	mInternationalCallPrefix = UtilsBase::coreStringToAppString(plan->getInternationalCallPrefix());
	mCountry = UtilsBase::coreStringToAppString(plan->getCountry());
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
