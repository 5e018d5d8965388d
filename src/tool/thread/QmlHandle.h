// What a QML handle of a UI-thread object (a …Gui) does when it is made: the QML engine owns it,
// and one made in another thread (the core thread's answers) goes to the application's thread
// before anything else can reach it.
#pragma once

#include <QCoreApplication>
#include <QJSEngine>
#include <QObject>
#include <QThread>

namespace QmlHandle {
inline void adopt(QObject *handle) {
	QJSEngine::setObjectOwnership(handle, QJSEngine::JavaScriptOwnership);
	const QCoreApplication *application = QCoreApplication::instance();
	if (application && handle->thread() != application->thread()) handle->moveToThread(application->thread());
}
} // namespace QmlHandle
