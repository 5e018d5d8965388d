/*
 * Gives QML a handle that shares ownership of an LdapCore, either a new one built in the core
 * thread or the one behind a list row.
 */
#include "LdapGui.h"

#include "model/core/CoreModel.h"
#include "tool/thread/QmlHandle.h"
#include "tool/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(LdapGui)

LdapGui::LdapGui(QObject *parent) : QObject(parent) {
	Thread::mustBeInMainThread(getClassName());
	// LdapCore::create() insists on the core thread, so this constructor waits for it there and
	// returns with mCore set.
	CoreModel::postModelSync([this] {
		Thread::mustBeInKestrovaThread(getClassName());
		mCore = LdapCore::create(nullptr);
	});
}

LdapGui::LdapGui(QSharedPointer<LdapCore> core) : mCore(std::move(core)) {
	QmlHandle::adopt(this);
}

LdapGui::~LdapGui() {
	Thread::mustBeInMainThread("~" + getClassName());
}

LdapCore *LdapGui::getCore() const {
	return mCore.get();
}

// The returned share keeps the mirror alive after this handle is gone, which the raw pointer of
// getCore() does not.
QSharedPointer<LdapCore> LdapGui::getSharedCore() const {
	return mCore;
}
