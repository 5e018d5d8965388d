// A main window with the toast function of the program's windows, recording each toast as
// "title|description|isSuccess". It is the application's main window while it lives.
#pragma once

#include "app/App.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>
#include <memory>

namespace orvelle::test {

class ToastWindow {
public:
	ToastWindow() {
		QQmlComponent component(&mEngine);
		component.setData(R"(
import QtQuick
Window {
	property string toasts
	function showInformationPopup(title, description, isSuccess) {
		toasts += title + "|" + description + "|" + isSuccess + "\n"
	}
}
)",
		                  QUrl("qrc:/tests/ToastWindow.qml"));
		mWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
		if (!mWindow) qWarning() << component.errors();
		App::getInstance()->setMainWindow(mWindow.get());
	}
	~ToastWindow() {
		App::getInstance()->setMainWindow(nullptr);
	}
	QStringList toasts() const {
		return mWindow ? mWindow->property("toasts").toString().split('\n', Qt::SkipEmptyParts) : QStringList();
	}

private:
	QQmlEngine mEngine;
	std::unique_ptr<QQuickWindow> mWindow;
};

} // namespace orvelle::test
