#include "OrvelleBuilderWindows.h"

#include "OrvelleBuilderWebWindow.h"

#include "service/OrvelleSupervisorBuilder.h"

void OrvelleBuilderWindows::install() {
	OrvelleSupervisorBuilder::setWindowFactory(
	    [](OrvelleBuilderController *controller) { return std::make_unique<OrvelleBuilderWebWindow>(controller); });
}
