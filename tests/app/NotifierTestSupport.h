// Shared pieces of the QML tests: an engine with the program's module, and the notification
// windows that are open.
#pragma once

#include "app/App.h"
#include "app/notifier/Notifier.h"
#include "core/chat/ChatCore.h"

#include <kestrova/address.h>
#include <kestrova/chat_room.h>
#include <kestrova/conference_params.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

namespace orvelle::test {

// The mirror of Ann's group "sip:<name>@conference.example.org", made as the program makes it (core
// thread).
inline QSharedPointer<ChatCore> makeGroupChat(const QString &name, const QString &subject) {
	auto params = std::make_shared<kestrova::ConferenceParams>();
	params->enableChat(true);
	params->enableGroup(true);
	params->setSubject(subject.toStdString());
	const auto room = std::make_shared<kestrova::ChatRoom>(
	    std::weak_ptr<kestrova::Core>(), kestrova::Address::parse("sip:ann@example.org"),
	    kestrova::Address::parse(("sip:" + name + "@conference.example.org").toStdString()), params,
	    std::list<std::shared_ptr<const kestrova::Address>>{});
	return ChatCore::create(room);
}

inline std::unique_ptr<QQmlEngine> makeModuleEngine() {
	// The window files read the program's singletons and enums.
	App::getInstance()->initCppInterfaces();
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

// The item of that object name in a window, popups included (they hang off the window's overlay).
inline QQuickItem *findItem(QQuickItem *item, const QString &name) {
	if (!item) return nullptr;
	if (item->objectName() == name) return item;
	for (QQuickItem *child : item->childItems())
		if (QQuickItem *found = findItem(child, name)) return found;
	return nullptr;
}
inline QQuickItem *findItem(QQuickWindow *window, const QString &name) {
	if (!window) return nullptr;
	if (auto *declared = window->findChild<QQuickItem *>(name)) return declared;
	return findItem(window->contentItem(), name);
}

inline void closeAllNotifications(Notifier *notifier) {
	for (QQuickWindow *window : notificationWindows())
		notifier->deleteNotification(QVariant::fromValue(window));
	flushDeletions();
}

} // namespace orvelle::test
