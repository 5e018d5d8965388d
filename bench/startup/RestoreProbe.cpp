/*
 * Arms three observers on one window: the sign-in page's drawing, the service's changes, and the
 * main page's first frame.
 */
#include "RestoreProbe.h"

#include "StartupProbe.h"

#include "service/Tovik7Service.h"

#include <QQuickWindow>
#include <memory>

void RestoreProbe::watch(QQuickWindow *window, Tovik7Service *service) {
	StartupProbe::whenDrawn(
	    window, [window] { return StartupProbe::pageName(window) == QLatin1String("tovik7LoginPage"); },
	    [](qint64 at) { StartupProbe::printMark("sign-in page drawn", at); });
	// Connected after the window's own handlers: "signed in" is marked before the main page is made.
	const auto read = std::make_shared<bool>(false);
	const auto signedIn = std::make_shared<bool>(false);
	// The signal can come many times; the shared flags let each mark print once. The window as
	// context ends the connection with it.
	QObject::connect(service, &Tovik7Service::changed, window, [service, read, signedIn] {
		// Tested before the busy check, whose early return would otherwise skip this mark.
		if (!*signedIn && service->property("signedIn").toBool()) {
			*signedIn = true;
			StartupProbe::printMark("signed in", StartupProbe::now());
		}
		if (*read || !service->property("busy").toBool()) return;
		*read = true;
		StartupProbe::printMark("session read", StartupProbe::now());
	});
	StartupProbe::watch(window, [window] { return StartupProbe::pageName(window) == QLatin1String("mainPage"); });
}
