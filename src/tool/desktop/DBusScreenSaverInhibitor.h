// The desktop's screen saver service (org.freedesktop.ScreenSaver) over D-Bus. Without a session
// bus or without the service every request fails with a warning.
#pragma once

#include "ScreenSaverInhibitor.h"
#include "tool/AbstractObject.h"

#include <QDBusConnection>

class DBusScreenSaverInhibitor : public ScreenSaverInhibitor, public AbstractObject {
public:
	explicit DBusScreenSaverInhibitor(const QDBusConnection &connection = QDBusConnection::sessionBus());

	std::optional<quint32> inhibit(const QString &reason) override;
	bool uninhibit(quint32 cookie) override;

	static const char *const Service;
	static const char *const Path;
	static const char *const Interface;

private:
	QDBusConnection mConnection;
	DECLARE_ABSTRACT_OBJECT
};
