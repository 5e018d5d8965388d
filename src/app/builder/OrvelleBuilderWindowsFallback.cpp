#include "OrvelleBuilderWindows.h"

// Built without a web engine: the builder opens no window and the hand-off says so.
void OrvelleBuilderWindows::install() {
}
