// A window with the toast functions of the program's windows, recording each passing toast, and
// apart each notice that lasts until the user closes it, as "title|description|isSuccess", and the
// main window's openChat, recording each chat handed to it. It is the application's main window (or
// calls window) while it lives.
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
	enum class Role { Main, Calls };

	explicit ToastWindow(Role role = Role::Main) : mRole(role) {
		QQmlComponent component(&mEngine);
		component.setData(R"(
import QtQuick
Window {
	property string toasts
	property var opened: []
	function openChat(chat) { opened = opened.concat([chat]) }
	property string notices
	function showInformationPopup(title, description, isSuccess) {
		toasts += title + "|" + description + "|" + isSuccess + "\n"
	}
	function showLastingInformationPopup(title, description, isSuccess) {
		notices += title + "|" + description + "|" + isSuccess + "\n"
	}
}
)",
		                  QUrl("qrc:/tests/ToastWindow.qml"));
		mWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
		if (!mWindow) qWarning() << component.errors();
		setAsAppWindow(mWindow.get());
	}
	~ToastWindow() {
		setAsAppWindow(nullptr);
	}
	QQuickWindow *window() const {
		return mWindow.get();
	}
	QStringList toasts() const {
		return mWindow ? mWindow->property("toasts").toString().split('\n', Qt::SkipEmptyParts) : QStringList();
	}
	QStringList lastingNotices() const {
		return mWindow ? mWindow->property("notices").toString().split('\n', Qt::SkipEmptyParts) : QStringList();
	}
	// The handles openChat received, in order.
	QVariantList openedChats() const {
		return mWindow ? mWindow->property("opened").toList() : QVariantList();
	}

private:
	void setAsAppWindow(QQuickWindow *window) {
		if (mRole == Role::Main)
			App::getInstance()->setMainWindow(window);
		else
			App::getInstance()->setCallsWindow(window);
	}

	const Role mRole;
	QQmlEngine mEngine;
	std::unique_ptr<QQuickWindow> mWindow;
};

} // namespace orvelle::test
