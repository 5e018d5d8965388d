// One device of an account, as the account-manager service listed it (core thread).
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <memory>

namespace kestrova {
class AccountDevice;
}

class AccountDeviceModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit AccountDeviceModel(const std::shared_ptr<kestrova::AccountDevice> &device, QObject *parent = nullptr);
	std::shared_ptr<kestrova::AccountDevice> getDevice() const;

private:
	std::shared_ptr<kestrova::AccountDevice> mDevice;
	DECLARE_ABSTRACT_OBJECT
};
