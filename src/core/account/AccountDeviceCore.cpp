#include "AccountDeviceCore.h"

#include "model/account/AccountDeviceModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <kestrova/account_manager_services.h>

DEFINE_ABSTRACT_OBJECT(AccountDeviceCore)

AccountDeviceCore::AccountDeviceCore(QString deviceName, QString userAgent, QDateTime lastUpdateTimestamp,
                                     std::shared_ptr<AccountDeviceModel> model)
    : mDeviceName(std::move(deviceName)), mUserAgent(std::move(userAgent)),
      mLastUpdateTimestamp(std::move(lastUpdateTimestamp)), mModel(std::move(model)) {
	Thread::mustBeInKestrovaThread(getClassName());
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

AccountDeviceCore::~AccountDeviceCore() {
	Thread::mustBeInMainThread("~" + getClassName());
}

QSharedPointer<AccountDeviceCore> AccountDeviceCore::share(AccountDeviceCore *core) {
	if (const QCoreApplication *application = QCoreApplication::instance()) core->moveToThread(application->thread());
	return QSharedPointer<AccountDeviceCore>(core);
}

QSharedPointer<AccountDeviceCore> AccountDeviceCore::create(const std::shared_ptr<kestrova::AccountDevice> &device) {
	Thread::mustBeInKestrovaThread(QString("[%1]: %2").arg(gClassName, Q_FUNC_INFO));
	return share(new AccountDeviceCore(UtilsBase::coreStringToAppString(device->getName()),
	                                   UtilsBase::coreStringToAppString(device->getUserAgent()),
	                                   QDateTime::fromSecsSinceEpoch(qint64(device->getLastUpdateTimestamp())),
	                                   UtilsBase::makeQObject_ptr<AccountDeviceModel>(device)));
}

QSharedPointer<AccountDeviceCore> AccountDeviceCore::createDummy(QString deviceName, QString userAgent,
                                                                 QDateTime lastUpdateTimestamp) {
	return share(
	    new AccountDeviceCore(std::move(deviceName), std::move(userAgent), std::move(lastUpdateTimestamp), nullptr));
}

QString AccountDeviceCore::getDeviceName() const {
	return mDeviceName;
}

QString AccountDeviceCore::getUserAgent() const {
	return mUserAgent;
}

QDateTime AccountDeviceCore::getLastUpdateTimestamp() const {
	return mLastUpdateTimestamp;
}

std::shared_ptr<AccountDeviceModel> AccountDeviceCore::getModel() const {
	return mModel;
}
