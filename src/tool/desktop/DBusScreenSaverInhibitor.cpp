#include "DBusScreenSaverInhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDebug>

DEFINE_ABSTRACT_OBJECT(DBusScreenSaverInhibitor)

const char *const DBusScreenSaverInhibitor::Service = "org.freedesktop.ScreenSaver";
const char *const DBusScreenSaverInhibitor::Path = "/org/freedesktop/ScreenSaver";
const char *const DBusScreenSaverInhibitor::Interface = "org.freedesktop.ScreenSaver";

namespace {
// The calls run in the UI thread: a desktop that does not answer must not freeze it for long.
constexpr int CallTimeoutMs = 3000;
} // namespace

DBusScreenSaverInhibitor::DBusScreenSaverInhibitor(const QDBusConnection &connection) : mConnection(connection) {
}

std::optional<quint32> DBusScreenSaverInhibitor::inhibit(const QString &reason) {
	if (!mConnection.isConnected()) {
		qWarning().noquote() << log().arg("No session bus, the display may blank");
		return std::nullopt;
	}
	QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, "Inhibit");
	call << QCoreApplication::applicationName() << reason;
	const QDBusReply<quint32> reply = mConnection.call(call, QDBus::Block, CallTimeoutMs);
	if (!reply.isValid()) {
		qWarning().noquote() << log().arg("Screen saver inhibition refused:") << reply.error().message();
		return std::nullopt;
	}
	return reply.value();
}

bool DBusScreenSaverInhibitor::uninhibit(quint32 cookie) {
	if (!mConnection.isConnected()) {
		qWarning().noquote() << log().arg("No session bus to release the screen saver inhibition");
		return false;
	}
	QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, "UnInhibit");
	call << cookie;
	const QDBusReply<void> reply = mConnection.call(call, QDBus::Block, CallTimeoutMs);
	if (!reply.isValid()) {
		qWarning().noquote() << log().arg("Screen saver inhibition not released:") << reply.error().message();
		return false;
	}
	return true;
}
