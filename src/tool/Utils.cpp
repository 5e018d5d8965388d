#include "Utils.h"

#include "app/App.h"

#include <QDebug>
#include <QQuickWindow>

DEFINE_ABSTRACT_OBJECT(Utils)

Utils::Utils(QObject *parent) : QObject(parent) {
}

QString Utils::sLog() {
	return QStringLiteral("[%1]: %2").arg(QString::fromUtf8(gClassName), QStringLiteral("%1"));
}

std::string Utils::appStringToCoreString(const QString &text) {
	return text.toStdString();
}

QString Utils::coreStringToAppString(const std::string &text) {
	return QString::fromStdString(text);
}

void Utils::smartShowWindow(QQuickWindow *window) {
	if (!window) return;
	if (window->visibility() == QWindow::Minimized) window->showNormal();
	window->show();
	qDebug() << "[Utils] : raise window";
	window->raise();
	qDebug() << "[Utils] : request activate";
	window->requestActivate();
	if (App *app = App::getInstance()) app->setLastActiveWindow(window);
}

void Utils::showInformationPopup(const QString &title, const QString &description, bool isSuccess,
                                 QQuickWindow *window) {
	if (!window) {
		App *app = App::getInstance();
		window = app ? app->getMainWindow() : nullptr;
	}
	if (!window) return;
	QMetaObject::invokeMethod(window, "showInformationPopup", Qt::AutoConnection, Q_ARG(QVariant, title),
	                          Q_ARG(QVariant, description), Q_ARG(QVariant, isSuccess));
}
