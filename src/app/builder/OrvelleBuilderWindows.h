// Gives the Assistant's builder the windows this build can make: the web engine's, or none.
// The web window lives in a module of its own, loaded on the first hand-off: the web engine and
// the many libraries under it are then no part of the program's start.
#pragma once

#include <QString>

namespace OrvelleBuilderWindows {
// Call once the application object exists.
void install();
// Where the web window's module lies beside the program's package, or nothing in a build
// without a web engine.
QString modulePath();
// Loads the module once, with every symbol it needs resolved; false, with the reason, when it
// cannot (the builder then opens no window).
bool load(QString *error = nullptr);
} // namespace OrvelleBuilderWindows
