#include "Utils.h"

#include "app/App.h"

#include <QDebug>
#include <QQuickWindow>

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
