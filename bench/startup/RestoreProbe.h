// The program's side of a launch that restores a saved session, shared by the start-up
// benchmarks' program builds.
#pragma once

class QQuickWindow;
class Tovik7Service;

namespace RestoreProbe {
// Watches window until the main page's first frame (StartupProbe::watch), marking on the way
// "sign-in page drawn" (the page shows while the session is read back, and may draw first),
// "session read" (back from the keychain, the service asks for the line) and "signed in" (the
// service holds the session again: the window makes the main page from there on).
void watch(QQuickWindow *window, Tovik7Service *service);
} // namespace RestoreProbe
