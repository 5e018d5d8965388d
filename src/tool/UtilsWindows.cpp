// Windows and popups: how a window comes to the front and the toasts.
#include "UtilsBase.h"

#include "tool/ToolHost.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QQuickWindow>
#include <QThread>

QQuickWindow *UtilsBase::getMainWindow() {
	const ToolHost *host = ToolHost::get();
	return host ? host->getMainWindow() : nullptr;
}

QQuickWindow *UtilsBase::getLastActiveWindow() {
	const ToolHost *host = ToolHost::get();
	return host ? host->getLastActiveWindow() : nullptr;
}

void UtilsBase::setLastActiveWindow(QQuickWindow *data) {
	if (ToolHost *host = ToolHost::get()) host->setLastActiveWindow(data);
}

namespace {
// A toast's description is styled text: a plain text, which may hold names, addresses or a link
// someone sent, is escaped so that none of it becomes a tag.
QString styled(const QString &plain) {
	return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

// Calls the window's QML function `method`(title, description, isSuccess) on `window`, or on the
// main window when it is null; any thread.
void callPopup(const char *method, const QString &title, const QString &description, bool isSuccess,
               QQuickWindow *window) {
	ToolHost *host = ToolHost::get();
	QCoreApplication *app = QCoreApplication::instance();
	if (!host || !app) return;
	if (QThread::currentThread() != app->thread()) {
		// The windows belong to the UI thread: they are read there, not from here.
		const bool hasWindow = window != nullptr;
		ThreadHandoff::post(
		    app,
		    [method, title, description, isSuccess, target = QPointer<QQuickWindow>(window), hasWindow] {
			    if (hasWindow && !target) return;
			    callPopup(method, title, description, isSuccess, target);
		    },
		    Qt::QueuedConnection);
		return;
	}
	QQuickWindow *target = window ? window : host->getMainWindow();
	if (!target) {
		// Asked for before the main window is there (a first start reads the command it was
		// given while the window still loads): the notice waits for it, it is not lost.
		host->whenMainWindowComes(
		    [method, title, description, isSuccess] { callPopup(method, title, description, isSuccess, nullptr); });
		return;
	}
	if (!QMetaObject::invokeMethod(target, method, Q_ARG(QVariant, title), Q_ARG(QVariant, description),
	                               Q_ARG(QVariant, isSuccess)))
		qWarning().noquote() << UtilsBase::sLog().arg("The window cannot show an information popup:") << target;
}
} // namespace

void UtilsBase::showInformationPopup(const QString &title, const QString &description, bool isSuccess,
                                     QQuickWindow *window) {
	showRichInformationPopup(title, styled(description), isSuccess, window);
}

void UtilsBase::showRichInformationPopup(const QString &title, const QString &description, bool isSuccess,
                                         QQuickWindow *window) {
	callPopup("showInformationPopup", title, description, isSuccess, window);
}

void UtilsBase::showLastingInformationPopup(const QString &title, const QString &description, bool isSuccess,
                                            QQuickWindow *window) {
	callPopup("showLastingInformationPopup", title, styled(description), isSuccess, window);
}

void UtilsBase::smartShowWindow(QQuickWindow *window) {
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
