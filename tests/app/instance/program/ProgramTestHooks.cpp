#include "ProgramTestHooks.h"

#include "ProgramDriver.h"
#include "TestRegistry.h"
#include "app/App.h"

#include <QImage>
#include <QNetworkProxy>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QSslConfiguration>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstdio>
#include <kestrova/sim.h>
#include <unistd.h>

namespace {
// Gives the window time to lay out and draw its first frames.
constexpr int ScreenshotDelayMs = 1500;

void print(const QString &line) {
	std::printf("%s\n", qPrintable(line));
	std::fflush(stdout);
}

// Where the test's fake service is: every connection goes through its proxy on loopback, and its
// test authority is trusted beside the system's. The line's registrar is a simulated one in this
// process ("<domain> <realm> <password>", asking for the digest of that password).
void installService() {
	const QString proxy = qEnvironmentVariable("ORVELLE_TEST_PROXY");
	if (!proxy.isEmpty())
		QNetworkProxy::setApplicationProxy(
		    QNetworkProxy(QNetworkProxy::HttpProxy, proxy.section(':', 0, 0), proxy.section(':', 1).toUShort()));
	const QString authority = qEnvironmentVariable("ORVELLE_TEST_CA_FILE");
	if (!authority.isEmpty()) {
		QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
		ssl.addCaCertificates(authority);
		QSslConfiguration::setDefaultConfiguration(ssl);
	}
	const QStringList registrar = qEnvironmentVariable("ORVELLE_TEST_REGISTRAR").split(' ', Qt::SkipEmptyParts);
	if (registrar.size() == 3) {
		kestrova::sim::Registrar digest;
		digest.mode = kestrova::sim::Registrar::Mode::RequireDigest;
		digest.realm = registrar[1].toStdString();
		digest.password = registrar[2].toStdString();
		kestrova::sim::setRegistrar(registrar[0].toStdString(), digest);
	}
}
} // namespace

void ProgramTestHooks::install(App &app) {
	const QByteArray mainWindowUrl = qgetenv("ORVELLE_TEST_MAIN_WINDOW_URL");
	if (!mainWindowUrl.isEmpty()) App::setMainWindowUrl(QUrl(QString::fromUtf8(mainWindowUrl)));

	// The display's GL driver is unloaded as the application goes: keep it for the leak check.
	QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, &orvelle::test::keepLibrariesLoaded);

	installService();
	auto *driver = new ProgramDriver(app);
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
