#include "OrvelleSupervisorVoice.h"

OrvelleSupervisorVoice::OrvelleSupervisorVoice(QObject *parent) : QObject(parent) {
}

void OrvelleSupervisorVoice::stop() {
	if (mPhase == u"idle") return;
	mPhase = QStringLiteral("idle");
	emit changed();
}
