#include "app/App.h"
#include "app/EndSignalWatcher.h"
#include "app/builder/OrvelleBuilderWindows.h"
#include "service/platform/OrvelleMacNotifications.h"

#include <QDebug>
#include <QSurfaceFormat>
#include <QtQml/QQmlExtensionPlugin>
#include <clocale>
#include <cstdlib>

#ifdef ORVELLE_PROGRAM_TEST_HOOKS
#include "ProgramTestHooks.h"
#endif
// The test builds that report a crash (the folder they keep reports in).
#ifdef ORVELLE_CRASH_REPORT_DIR
#include "CrashReporter.h"
#endif

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

int main(int argc, char *argv[]) {
#ifdef ORVELLE_CRASH_REPORT_DIR
	CrashReporter::install(argv[0]);
#endif
	// Help, version and a bad command line need no window: they end here, before anything is
	// logged and before the windowing platform is loaded, so they work without a display.
	if (const auto status = App::endsBeforeStart(argc, argv)) return *status;
	EndSignalWatcher::keepGoingOnFailedWrites();
	qDebug() << "[Main] Setting ShareOpenGLContexts";
	QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
	qDebug() << "[Main] Disabling VSync";
	QSurfaceFormat format = QSurfaceFormat::defaultFormat();
	format.setSwapInterval(0);
	QSurfaceFormat::setDefaultFormat(format);
	// The program's QML comes compiled with it. QML_DISABLE_DISK_CACHE is left unset: in Qt 6.4 it
	// also turns that compiled QML off (and Qt's own controls'), and every file was parsed and
	// compiled again at each start. Nothing is cached on disk: the engine writes a cache only for a
	// file it had to compile itself, and every file it loads comes compiled.
	// Small pictures share texture atlases, each allocated whole the first time one is drawn: Qt's
	// default of 2048×1024 holds 8 MB of memory (in the process itself under software rendering)
	// for the few icons of a page. Pages of 512×512 grow one megabyte at a time. A value set by
	// the user wins.
	for (const char *name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"})
		if (!qEnvironmentVariableIsSet(name)) qputenv(name, "512");
	qDebug() << "[Main] Setting application to UTF8";
	setlocale(LC_CTYPE, "C.UTF-8");
	qDebug() << "[Main] Creating application";
	// The primary compiles its first window while it sets itself up.
	QSharedPointer<App> app(new App(argc, argv, /*preloadUi=*/true));

	// A primary that is ending takes no command: this start then takes its place once it has ended,
	// or says that Orvelle should be started again.
	while (app->isSecondary()) {
		qDebug() << "[Main] Sending command from secondary application";
		if (app->sendCommand(true)) {
			qInfo() << "[Main] Running secondary app success. Kill it now.";
			app->clean();
			return 0;
		}
		if (!app->startInPlaceOfPrimary()) {
			app->clean();
			return EXIT_FAILURE;
		}
	}
	// From here on a logout, a terminal's Ctrl+C or its closing end the program as its quit does.
	app->watchEndSignals();

	// Before anything can show a notification or the desktop bring a click back.
	OrvelleMacNotifications::instance();
	OrvelleBuilderWindows::install();
	qDebug() << "[Main] Initializing core for primary application";
#ifdef ORVELLE_PROGRAM_TEST_HOOKS
	ProgramTestHooks::install(*app);
#endif
	// Its connections before the core starts, which reports its start to them.
	qDebug() << "[Main] Preparing application's connections";
	app->setSelf(app);
	app->initCore();
	qDebug() << "[Main] Sending command from primary application";
	app->sendCommand(true);
	qInfo() << "[Main] Running application";
	const int status = app->exec();
	if (status != 0)
		qWarning().noquote() << "[Main] Exiting app with the code :" << status;
	else
		qInfo().noquote() << "[Main] Exiting app with the code :" << status;
	app->clean();
	app.reset();
	return status;
}
