// A program instance for the single-instance tests. A secondary hands its command line to
// the primary and ends, as the program does; a primary prints each message it receives as
// "<instance id> <message>" on standard output and ends when its standard input closes.
#include "CrashReporter.h"
#include "app/App.h"

#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[]) {
	CrashReporter::install(argv[0]);
	QSharedPointer<App> app(new App(argc, argv));
	if (app->isSecondary()) {
		app->sendCommand(true);
		app->clean();
		return 0;
	}

	QObject::connect(app.get(), &SingleApplication::receivedMessage, [](quint32 instanceId, const QByteArray &message) {
		std::printf("%u %s\n", instanceId, message.constData());
		std::fflush(stdout);
	});
	QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
	QObject::connect(&input, &QSocketNotifier::activated, [&] {
		char buffer[64];
		if (::read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0) app->quit();
	});
	std::printf("ready\n");
	std::fflush(stdout);
	const int status = app->exec();
	app->clean();
	return status;
}
