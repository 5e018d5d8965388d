/*
 * Wraps one shared recording for QML.
 */
#include "RecordingGui.h"

#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(RecordingGui)

RecordingGui::RecordingGui(QSharedPointer<RecordingCore> core) : mCore(std::move(core)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	// The handle is created wherever it is needed, but its destructor checks for the main thread,
	// so it must live there.
	if (Thread::isInKestrovaThread()) moveToThread(QCoreApplication::instance()->thread());
}

RecordingGui::~RecordingGui() {
	Thread::mustBeInMainThread("~" + getClassName());
}

RecordingCore *RecordingGui::getCore() const {
	return mCore.get();
}
