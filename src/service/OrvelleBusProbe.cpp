#include "OrvelleBusProbe.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <memory>
#include <utility>

QString OrvelleBusProbe::systemBusAddress() {
	const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
	return address.isEmpty() ? QStringLiteral("unix:path=/var/run/dbus/system_bus_socket") : address;
}

QString OrvelleBusProbe::socketOf(const QString &address, bool *abstract) {
	const QString first = address.section(';', 0, 0);
	if (!first.startsWith(QLatin1String("unix:"))) return QString();
	for (const QString &pair : first.mid(5).split(',')) {
		const QString key = pair.section('=', 0, 0);
		if (key != QLatin1String("path") && key != QLatin1String("abstract")) continue;
		if (abstract) *abstract = key == QLatin1String("abstract");
		// Values are percent-escaped.
		return QString::fromUtf8(QByteArray::fromPercentEncoding(pair.section('=', 1).toUtf8()));
	}
	return QString();
}

void OrvelleBusProbe::ask(const QString &address, int waitMs, std::function<void(bool answers)> answered) {
	bool abstract = false;
	const QString path = socketOf(address, &abstract);
	if (path.isEmpty()) {
		QTimer::singleShot(0, [answered = std::move(answered)] { answered(true); });
		return;
	}
	// Owned by the application when this is its thread: a probe still out at exit goes with it.
	QCoreApplication *application = QCoreApplication::instance();
	auto *socket =
	    new QLocalSocket(application && application->thread() == QThread::currentThread() ? application : nullptr);
	if (abstract) socket->setSocketOptions(QLocalSocket::AbstractNamespaceOption);
	auto *timer = new QTimer(socket);
	timer->setSingleShot(true);
	const auto done = std::make_shared<std::function<void(bool)>>(std::move(answered));
	// Once: the abort below tells of the end again.
	const auto end = [socket, done](bool answers) {
		if (!*done) return;
		const auto answer = std::exchange(*done, {});
		socket->abort();
		socket->deleteLater();
		answer(answers);
	};
	QObject::connect(timer, &QTimer::timeout, socket, [end] { end(false); });
	QObject::connect(socket, &QLocalSocket::errorOccurred, socket, [end] { end(false); });
	QObject::connect(socket, &QLocalSocket::disconnected, socket, [end] { end(false); });
	QObject::connect(socket, &QLocalSocket::readyRead, socket, [end] { end(true); });
	// A client opens with a zero byte; a bare AUTH asks which mechanisms the bus takes, and any
	// bus replies to it at once.
	QObject::connect(socket, &QLocalSocket::connected, socket,
	                 [socket] { socket->write(QByteArray("\0AUTH\r\n", 7)); });
	timer->start(waitMs);
	socket->connectToServer(path);
}
