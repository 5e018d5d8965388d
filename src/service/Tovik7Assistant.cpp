#include "Tovik7Assistant.h"

Tovik7Assistant::Tovik7Assistant(QObject *parent) : QObject(parent) {
}

void Tovik7Assistant::setOnline(bool online) {
	if (online == mOnline) return;
	mOnline = online;
	emit changed();
}

QJsonObject Tovik7Assistant::wanted() {
	++mWanted;
	// No runner is set up yet: switched off, no program, nothing running.
	return {{"version", 1}, {"enabled", false}, {"cli", ""}, {"ready", false}, {"answering", false}};
}
