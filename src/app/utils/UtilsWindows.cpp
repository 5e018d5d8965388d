// The calls window: how it comes to the front, what it shows and when it closes.
#include "Utils.h"

#include "app/App.h"
#include "core/call/CallGui.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/setting/SettingsCore.h"

#include <QDebug>
#include <QJSEngine>
#include <QQuickWindow>

// Gets the calls window from the application, shows it and closes it. Opening for a call wraps its
// core in a CallGui, asks for the window with that handle, then lets showCallsWindow decide from
// the background setting whether it comes forward. A meeting's window is shown directly. Without
// an App instance there is no window to work on.
void Utils::showCallsWindow(QQuickWindow *window) {
	if (!window) return;
	const App *app = App::getInstance();
	const QSharedPointer<SettingsCore> settings = app ? app->getSettings() : nullptr;
	if (settings && settings->getKeepCallViewInBackgroundInForce()) {
		qInfo().noquote() << "[Utils] : keep calls window in background" << window;
		// A hidden window still has to appear, so it starts minimised; a visible one keeps its
		// present state.
		if (!window->isVisible()) window->showMinimized();
		return;
	}
	smartShowWindow(window);
}

void Utils::openCallsWindow(CallGui *call) {
	if (call) openCallsWindow(call->getCore());
}

QQuickWindow *Utils::openCallsWindow(const QSharedPointer<CallCore> &call) {
	if (!call) return nullptr;
	auto *handle = new CallGui(call);
	// The handle has no parent, so the QML engine's collector is made responsible for it.
	QJSEngine::setObjectOwnership(handle, QJSEngine::JavaScriptOwnership);
	QQuickWindow *window = getOrCreateCallsWindow(handle);
	if (!window) {
		// No window received the handle, so it is freed here.
		delete handle;
		return nullptr;
	}
	showCallsWindow(window);
	return window;
}

QQuickWindow *Utils::getOrCreateCallsWindow(CallGui *callGui) {
	App *app = App::getInstance();
	if (!app) return nullptr;
	return app->getOrCreateCallsWindow(callGui ? QVariant::fromValue(callGui) : QVariant());
}

void Utils::closeCallsWindow() {
	if (App *app = App::getInstance()) app->closeCallsWindow();
}

void Utils::setupConference(ConferenceInfoGui *confGui) {
	if (!confGui) return;
	App *app = App::getInstance();
	QQuickWindow *window = app ? app->getOrCreateCallsWindow(QVariant()) : nullptr;
	if (!window) return;
	// The window shows its waiting room and hands it the meeting.
	QMetaObject::invokeMethod(window, "setupConference", Q_ARG(QVariant, QVariant::fromValue(confGui)));
	window->show();
}
