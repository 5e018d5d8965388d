#include "OrvelleSupervisorBuilder.h"

OrvelleSupervisorBuilder::OrvelleSupervisorBuilder(QObject *parent) : QObject(parent) {
}

void OrvelleSupervisorBuilder::close() {
}
