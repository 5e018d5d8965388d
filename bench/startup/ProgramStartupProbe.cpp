// The program's hooks in its start-up benchmark build: it reports its start-up stages and the
// first frame of the service's sign-in page (signed out, the page a start shows), then quits.
#include "ProgramTestHooks.h"
#include "StartupProbe.h"

#include "app/App.h"
#include "app/StartupTimeline.h"

#include <QQuickWindow>

void ProgramTestHooks::install(App &app) {
	StartupProbe::printMark("application", StartupProbe::now());
	QObject::connect(&app, &App::mainWindowChanged, &app, [&app] {
		QQuickWindow *window = app.getMainWindow();
		if (!window) return;
		StartupProbe::watch(window, [window] {
			QVariant page;
			QMetaObject::invokeMethod(window, "currentPageName", Q_RETURN_ARG(QVariant, page));
			return page.toString() == QLatin1String("tovik7LoginPage");
		});
	});
	QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] {
		for (const auto &[stage, ns] : StartupTimeline::marks())
			StartupProbe::printMark(stage, ns);
	});
}
