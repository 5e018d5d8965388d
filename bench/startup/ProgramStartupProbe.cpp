// The program's hooks in its start-up benchmark build: it reports its start-up stages and the
// first frame of the page a start shows, then quits. That page is the service's sign-in page
// (signed out), or with ORVELLE_BENCH_RESTORE set the main page of the session the keychain holds.
// With ORVELLE_BENCH_EMAIL and ORVELLE_BENCH_PASSWORD set (and no restore) it signs in from the
// sign-in page, remembering the session, and reports the main page's first frame: the launch
// that leaves a session for the restoring ones. ORVELLE_TEST_PROXY and ORVELLE_TEST_CA_FILE lead
// it to the benchmark's fake service.
#include "ProgramTestHooks.h"
#include "ProgramTestService.h"
#include "RestoreProbe.h"
#include "StartupProbe.h"

#include "app/App.h"
#include "app/StartupTimeline.h"
#include "service/Tovik7Service.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

namespace {
bool shows(QQuickWindow *window, const char *page) {
	return StartupProbe::pageName(window) == QLatin1String(page);
}

// Signs in once the sign-in page is on screen, as a user would, remembering the session.
void signInFromPage(App &app, QQuickWindow *window) {
	auto *context = new QObject(window);
	QObject::connect(window, &QQuickWindow::afterAnimating, context, [&app, window, context] {
		if (!shows(window, "tovik7LoginPage")) return;
		context->deleteLater();
		auto *service = app.getEngine()->singletonInstance<Tovik7Service *>(qmlTypeId("Kestrova", 1, 0, "Tovik7"));
		if (!service) {
			std::fprintf(stderr, "no Tovik7 service\n");
			QCoreApplication::exit(2);
			return;
		}
		StartupProbe::printMark("sign-in sent", StartupProbe::now());
		service->signIn(qEnvironmentVariable("ORVELLE_BENCH_EMAIL"), qEnvironmentVariable("ORVELLE_BENCH_PASSWORD"),
		                true);
	});
}
} // namespace

void ProgramTestHooks::install(App &app) {
	StartupProbe::printMark("application", StartupProbe::now());
	ProgramTestService::install();
	const bool restoring = qEnvironmentVariableIsSet("ORVELLE_BENCH_RESTORE");
	const bool signingIn = !restoring && qEnvironmentVariableIsSet("ORVELLE_BENCH_EMAIL");
	QObject::connect(&app, &App::mainWindowChanged, &app, [&app, restoring, signingIn] {
		QQuickWindow *window = app.getMainWindow();
		if (!window) return;
		if (signingIn) signInFromPage(app, window);
		if (restoring) {
			if (auto *service =
			        app.getEngine()->singletonInstance<Tovik7Service *>(qmlTypeId("Kestrova", 1, 0, "Tovik7")))
				RestoreProbe::watch(window, service);
			return;
		}
		const char *page = signingIn ? "mainPage" : "tovik7LoginPage";
		StartupProbe::watch(window, [window, page] { return shows(window, page); });
	});
	QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] {
		for (const auto &[stage, ns] : StartupTimeline::marks())
			StartupProbe::printMark(stage, ns);
	});
}
