// Windows of an X11 desktop through the EWMH properties its window manager keeps: the client
// list of the root window, titles, types, states, classes and icons. Each call opens its own
// connection, so it may run in any thread.
#pragma once

#include "WindowSystem.h"
#include "tool/AbstractObject.h"

#include <QByteArray>

class X11WindowSystem : public WindowSystem, public AbstractObject {
public:
	// An empty display name means the DISPLAY of the environment.
	explicit X11WindowSystem(const QByteArray &displayName = QByteArray());

	QList<WindowDescription> windows() override;
	QImage windowIcon(quint32 windowId) override;
	QImage windowImage(quint32 windowId) override;

private:
	QByteArray mDisplayName;
	DECLARE_ABSTRACT_OBJECT
};
