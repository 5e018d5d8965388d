#include "OrvelleBuilderWindows.h"

// Built without a web engine: the builder opens no window and the hand-off says so.
void OrvelleBuilderWindows::install() {
}

QString OrvelleBuilderWindows::modulePath() {
	return {};
}

bool OrvelleBuilderWindows::load(QString *error) {
	if (error) *error = QStringLiteral("built without a web engine");
	return false;
}
