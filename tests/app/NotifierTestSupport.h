// Shared pieces of the QML tests: an engine with the program's module, and the notification
// windows that are open.
#pragma once

#include "app/notifier/Notifier.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

namespace orvelle::test {

inline std::unique_ptr<QQmlEngine> makeModuleEngine() {
	auto engine = std::make_unique<QQmlEngine>();
	engine->addImportPath("qrc:/qt/qml");
	return engine;
}

// Windows the notifier shows and has not begun to delete.
inline QList<QQuickWindow *> notificationWindows() {
	QList<QQuickWindow *> windows;
	for (QWindow *window : QGuiApplication::topLevelWindows()) {
		auto *quick = qobject_cast<QQuickWindow *>(window);
		if (quick && quick->property("__timer").isValid() && !quick->property("__valid").isValid())
			windows.append(quick);
	}
	return windows;
}

// Runs the deferred deletions, and those the first ones schedule (a window's handle).
inline void flushDeletions() {
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void closeAllNotifications(Notifier *notifier) {
	for (QQuickWindow *window : notificationWindows())
		notifier->deleteNotification(QVariant::fromValue(window));
	flushDeletions();
}

} // namespace orvelle::test
