// The entry of the web window's module: the one symbol the program looks up once it has loaded
// the module. The module's own calls into the builder's controller resolve in the program, which
// exports them (OrvelleBuilderExports.list).
#include "OrvelleBuilderWebWindow.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT OrvelleBuilderWindow *orvelleBuilderWebWindow(OrvelleBuilderController *controller) {
	return new OrvelleBuilderWebWindow(controller);
}
