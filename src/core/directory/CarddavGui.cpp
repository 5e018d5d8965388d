/*
 * Gives QML a handle that shares ownership of a CarddavCore, either a new one built in the core
 * thread or the one behind a list row.
 */
#include "CarddavGui.h"

#include "model/core/CoreModel.h"
#include "tool/thread/QmlHandle.h"
#include "tool/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(CarddavGui)

CarddavGui::CarddavGui(QObject *parent) : QObject(parent) {
	Thread::mustBeInMainThread(getClassName());
	// CarddavCore::create() runs in the core thread while this constructor waits, so mCore is set
	// before QML reads the constant property.
	CoreModel::postModelSync([this] {
		Thread::mustBeInKestrovaThread(getClassName());
		mCore = CarddavCore::create(nullptr);
	});
}

CarddavGui::CarddavGui(QSharedPointer<CarddavCore> core) : mCore(std::move(core)) {
	QmlHandle::adopt(this);
}

CarddavGui::~CarddavGui() {
	Thread::mustBeInMainThread("~" + getClassName());
}

CarddavCore *CarddavGui::getCore() const {
	return mCore.get();
}
