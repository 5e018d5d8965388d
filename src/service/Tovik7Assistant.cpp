#include "Tovik7Assistant.h"

Tovik7Assistant::Tovik7Assistant(QObject *parent) : QObject(parent) {
}

void Tovik7Assistant::setOnline(bool online) {
	if (online == mOnline) return;
	mOnline = online;
	emit changed();
}
