/*
 * Hands QML a handle that shares ownership of an account mirror; when mCore is null, getCore()
 * returns null as well.
 */
#include "AccountGui.h"

#include "tool/thread/QmlHandle.h"
#include "tool/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(AccountGui)

AccountGui::AccountGui(QSharedPointer<AccountCore> core) : mCore(std::move(core)) {
	QmlHandle::adopt(this);
}

AccountGui::~AccountGui() {
	Thread::mustBeInMainThread("~" + getClassName());
}

AccountCore *AccountGui::getCore() const {
	return mCore.get();
}

QSharedPointer<AccountCore> AccountGui::getSharedCore() const {
	return mCore;
}
