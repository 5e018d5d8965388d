#include "AccountDeviceGui.h"

#include "tool/thread/QmlHandle.h"
#include "tool/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(AccountDeviceGui)

AccountDeviceGui::AccountDeviceGui(QSharedPointer<AccountDeviceCore> core) : mCore(std::move(core)) {
	QmlHandle::adopt(this);
}

AccountDeviceGui::~AccountDeviceGui() {
	Thread::mustBeInMainThread("~" + getClassName());
}

AccountDeviceCore *AccountDeviceGui::getCore() const {
	return mCore.get();
}
