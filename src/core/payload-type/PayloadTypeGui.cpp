/*
 * Wraps a shared codec in an object the QML engine may delete, which releases its reference.
 */
#include "PayloadTypeGui.h"

#include "tool/thread/Thread.h"

#include <QCoreApplication>
#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(PayloadTypeGui)

PayloadTypeGui::PayloadTypeGui(QSharedPointer<PayloadTypeCore> core) : mCore(std::move(core)) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::JavaScriptOwnership);
	// The constructor still runs in the object's own thread, so the move is allowed here.
	if (Thread::isInKestrovaThread()) moveToThread(QCoreApplication::instance()->thread());
}

PayloadTypeGui::~PayloadTypeGui() {
	Thread::mustBeInMainThread("~" + getClassName());
}

PayloadTypeCore *PayloadTypeGui::getCore() const {
	return mCore.get();
}
