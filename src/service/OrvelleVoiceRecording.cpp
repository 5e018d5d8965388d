#include "OrvelleVoiceRecording.h"

OrvelleVoiceRecording::OrvelleVoiceRecording(QObject *parent) : QObject(parent) {
}

void OrvelleVoiceRecording::cancel() {
	if (mState == u"idle") return;
	mState = QStringLiteral("idle");
	emit changed();
}

void OrvelleVoiceRecording::stop() {
	if (mState != u"recording") return;
	mState = QStringLiteral("ready");
	emit changed();
}
