#include "OrvelleSupervisor.h"

OrvelleSupervisor::OrvelleSupervisor(QObject *parent) : QObject(parent) {
}

void OrvelleSupervisor::setCallActive(bool active) {
	mCallActive = active;
	emit changed();
}

void OrvelleSupervisor::setMediaFolder(const QString &folder) {
	mMediaFolder = folder;
}
