// Windows and popups: how a window comes to the front, the calls-window policy and the toasts.
#include "Utils.h"

#include "app/App.h"
#include "core/call/CallGui.h"
#include "core/conference/ConferenceInfoGui.h"
#include "core/setting/SettingsCore.h"

#include <QDebug>
#include <QJSEngine>
#include <QPointer>
#include <QQuickWindow>
#include <QThread>

QQuickWindow *Utils::getMainWindow() {
	const App *app = App::getInstance();
	return app ? app->getMainWindow() : nullptr;
}

QQuickWindow *Utils::getLastActiveWindow() {
	const App *app = App::getInstance();
	return app ? app->getLastActiveWindow() : nullptr;
}

void Utils::setLastActiveWindow(QQuickWindow *data) {
	if (App *app = App::getInstance()) app->setLastActiveWindow(data);
}

void Utils::showInformationPopup(const QString &title, const QString &description, bool isSuccess,
                                 QQuickWindow *window) {
	// The toast shows its description as styled text: a plain text, which may hold names,
	// addresses or a link someone sent, is escaped so that none of it becomes a tag.
	showRichInformationPopup(title, description.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")),
	                         isSuccess, window);
}

void Utils::showRichInformationPopup(const QString &title, const QString &description, bool isSuccess,
                                     QQuickWindow *window) {
	App *app = App::getInstance();
	if (!app) return;
	if (QThread::currentThread() != app->thread()) {
		// The windows belong to the UI thread: they are read there, not from here.
		const bool hasWindow = window != nullptr;
		ThreadHandoff::post(
		    app,
		    [title, description, isSuccess, target = QPointer<QQuickWindow>(window), hasWindow] {
			    if (hasWindow && !target) return;
			    showRichInformationPopup(title, description, isSuccess, target);
		    },
		    Qt::QueuedConnection);
		return;
	}
	QQuickWindow *target = window ? window : app->getMainWindow();
	if (!target) return;
	if (!QMetaObject::invokeMethod(target, "showInformationPopup", Q_ARG(QVariant, title), Q_ARG(QVariant, description),
	                               Q_ARG(QVariant, isSuccess)))
		qWarning().noquote() << sLog().arg("The window cannot show an information popup:") << target;
}

void Utils::smartShowWindow(QQuickWindow *window) {
	if (!window) return;
	// QWindow::show() shows at normal size: a maximised or full-screen window is shown again
	// in its own state instead.
	switch (window->visibility()) {
	case QWindow::Maximized:
		window->showMaximized();
		break;
	case QWindow::FullScreen:
		window->showFullScreen();
		break;
	case QWindow::Minimized:
		window->showNormal();
		break;
	default:
		window->show();
		break;
	}
	window->raise();
	setLastActiveWindow(window);
	qInfo().noquote() << "[Utils] : raise window" << window;
	window->raise();
	qInfo().noquote() << "[Utils] : request activate";
	window->requestActivate();
}

void Utils::showCallsWindow(QQuickWindow *window) {
	if (!window) return;
	const App *app = App::getInstance();
	const QSharedPointer<SettingsCore> settings = app ? app->getSettings() : nullptr;
	if (settings && settings->getKeepCallViewInBackgroundInForce()) {
		qInfo().noquote() << "[Utils] : keep calls window in background" << window;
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
	QJSEngine::setObjectOwnership(handle, QJSEngine::JavaScriptOwnership);
	QQuickWindow *window = getOrCreateCallsWindow(handle);
	if (!window) {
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
	window->setProperty("conferenceInfo", QVariant::fromValue(confGui));
	window->show();
}
