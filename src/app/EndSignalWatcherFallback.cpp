// A platform without POSIX signals: its own ways of ending the program reach Qt's quit already.
#include "EndSignalWatcher.h"

EndSignalWatcher::EndSignalWatcher(QObject *parent) : QObject(parent) {
}

EndSignalWatcher::~EndSignalWatcher() = default;

void EndSignalWatcher::keepGoingOnFailedWrites() {
}

QString EndSignalWatcher::nameOf(int signal) {
	return QString::number(signal);
}
