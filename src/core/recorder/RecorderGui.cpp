/*
 * Ties one recorder mirror to a QML object: the handle either makes its mirror and forwards three
 * of its signals, or wraps a mirror it is given, and holds it by shared pointer until it is
 * destroyed in the UI thread.
 */
#include "RecorderGui.h"

#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(RecorderGui)

RecorderGui::RecorderGui(QObject *parent) : QObject(parent) {
	Thread::mustBeInMainThread(getClassName());
	mCore = RecorderCore::create(this);
	connect(mCore.get(), &RecorderCore::errorChanged, this, &RecorderGui::errorChanged);
	connect(mCore.get(), &RecorderCore::stateChanged, this, &RecorderGui::stateChanged);
	connect(mCore.get(), &RecorderCore::ready, this, &RecorderGui::ready);
}

RecorderGui::RecorderGui(QSharedPointer<RecorderCore> core) : mCore(std::move(core)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	// A handle built in the core thread moves itself over, because its destructor demands the main
	// thread.
	if (Thread::isInKestrovaThread()) moveToThread(QCoreApplication::instance()->thread());
}

RecorderGui::~RecorderGui() {
	Thread::mustBeInMainThread("~" + getClassName());
	mCore.reset();
}

RecorderCore *RecorderGui::getCore() const {
	return mCore.get();
}

QSharedPointer<RecorderCore> RecorderGui::getSharedCore() const {
	return mCore;
}

KestrovaEnums::RecorderState RecorderGui::getState() const {
	return mCore ? mCore->getState() : KestrovaEnums::RecorderState::Closed;
}
