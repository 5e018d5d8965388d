#include "ProgramTestHooks.h"

#include "DemoSipNetwork.h"
#include "ProgramAudioBackend.h"
#include "ProgramDriver.h"
#include "ProgramTestService.h"
#include "app/App.h"

#include <QImage>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>
#include <unistd.h>

namespace {
// Gives the window time to lay out and draw its first frames.
constexpr int ScreenshotDelayMs = 1500;

void print(const QString &line) {
	ProgramDriver::say(line);
}
} // namespace

void ProgramTestHooks::install(App &app) {
	const QByteArray mainWindowUrl = qgetenv("ORVELLE_TEST_MAIN_WINDOW_URL");
	if (!mainWindowUrl.isEmpty()) App::setMainWindowUrl(QUrl(QString::fromUtf8(mainWindowUrl)));

	// A desktop with a system tray from the start (the platforms the tests run on have none).
	if (qEnvironmentVariableIntValue("ORVELLE_TEST_TRAY") == 1) App::setSystemTrayAvailability([] { return true; });

	ProgramTestService::install();
	DemoSipNetwork::install(app);
	ProgramAudioBackend::install(app);
	auto *driver = new ProgramDriver(app);
	const QString email = qEnvironmentVariable("ORVELLE_TEST_EMAIL");
	// A saved session goes straight to the main page: nothing to fill in then.
	if (!email.isEmpty()) driver->prefill("tovik7Email", email, "mainPage");
	auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
	auto pending = std::make_shared<QByteArray>();
	QObject::connect(input, &QSocketNotifier::activated, &app, [&app, input, driver, pending] {
		char buffer[4096];
		const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
		if (count > 0) {
			pending->append(buffer, count);
			for (qsizetype end = pending->indexOf('\n'); end >= 0; end = pending->indexOf('\n')) {
				const QString command = QString::fromUtf8(pending->left(end));
				pending->remove(0, end + 1);
				driver->run(command);
			}
			return;
		}
		input->setEnabled(false);
		app.quit();
	});
	QObject::connect(&app, &SingleApplication::receivedMessage, &app,
	                 [](quint32, const QByteArray &message) { print("message " + QString::fromUtf8(message)); });

	const QString screenshot = QString::fromLocal8Bit(qgetenv("ORVELLE_TEST_SCREENSHOT"));
	auto ready = std::make_shared<bool>(false);
	const auto checkReady = [&app, ready, screenshot] {
		QQuickWindow *window = app.getMainWindow();
		if (*ready || !window || !app.getCoreStarted() || !app.getAccountList()) return;
		*ready = true;
		print("ready");
		if (screenshot.isEmpty()) return;
		QTimer::singleShot(ScreenshotDelayMs, window, [window, screenshot] {
			const QImage image = window->grabWindow();
			print(!image.isNull() && image.save(screenshot) ? "screenshot saved" : "screenshot failed");
		});
	};
	const bool holdSplash = qEnvironmentVariableIsSet("ORVELLE_TEST_HOLD_SPLASH");
	QObject::connect(&app, &App::mainWindowChanged, &app, [&app, checkReady, driver, holdSplash] {
		print("main window");
		// Before the window is shown: its first frame is the splash.
		if (holdSplash) driver->holdSplash(app.getMainWindow());
		// Once the handler that stored the window has shown it or not.
		QMetaObject::invokeMethod(
		    &app,
		    [&app] {
			    const QQuickWindow *window = app.getMainWindow();
			    print(window && window->isVisible() ? "window shown" : "window hidden");
			    const QSystemTrayIcon *tray = app.getSysTrayIcon();
			    print(tray && tray->isVisible() ? "tray shown" : "no tray");
		    },
		    Qt::QueuedConnection);
		checkReady();
	});
	QObject::connect(&app, &App::coreStartedChanged, &app, checkReady, Qt::QueuedConnection);
	QObject::connect(&app, &App::accountsChanged, &app, checkReady, Qt::QueuedConnection);
}
