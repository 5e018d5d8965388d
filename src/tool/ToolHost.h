// What the tool layer needs of the application that runs it: its QML engine, its windows, its
// locale and the settings' download folder. The application installs itself when it starts and
// takes itself out as it goes; null before, after, and in a process without one.
#pragma once

#include "tool/HostSlot.h"

#include <QLocale>
#include <QString>
#include <QVariant>
#include <functional>

class QQmlEngine;
class QQuickWindow;

class ToolHost : public HostSlot<ToolHost> {
public:
	virtual ~ToolHost() = default;

	// Null before the user interface is set up.
	virtual QQmlEngine *getEngine() const = 0;
	virtual QQuickWindow *getMainWindow() const = 0;
	// Runs fn, in the UI thread, once the main window being made is stored; false, and fn
	// dropped, when none is on its way (a main window is there, or none will come).
	virtual bool whenMainWindowComes(std::function<void()> fn) = 0;
	virtual QQuickWindow *getLastActiveWindow() const = 0;
	virtual void setLastActiveWindow(QQuickWindow *window) = 0;
	virtual QQuickWindow *getCallsWindow() const = 0;
	// The calls window, made on first use with call (when not null) as its call.
	virtual QQuickWindow *getOrCreateCallsWindow(QVariant call = QVariant()) = 0;
	// The locale of the user's language choice. Any thread.
	virtual QLocale getLocale() const = 0;
	// The folder files are downloaded to: the settings' choice, or its default before the
	// settings exist.
	virtual QString getDownloadFolder() const = 0;
};
