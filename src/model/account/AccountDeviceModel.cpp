#include "AccountDeviceModel.h"

#include "tool/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(AccountDeviceModel)

AccountDeviceModel::AccountDeviceModel(const std::shared_ptr<kestrova::AccountDevice> &device, QObject *parent)
    : QObject(parent), mDevice(device) {
	Thread::mustBeInKestrovaThread(getClassName());
}

std::shared_ptr<kestrova::AccountDevice> AccountDeviceModel::getDevice() const {
	return mDevice;
}
