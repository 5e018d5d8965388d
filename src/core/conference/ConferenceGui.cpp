/*
 * Makes the handle, empty for QML or around a given mirror, and checks that it dies in the main
 * thread.
 */
#include "ConferenceGui.h"

#include "tool/thread/Thread.h"

#include <QDebug>

ConferenceGui::ConferenceGui(QObject *parent) : QmlHandle(nullptr, MadeByQml()) {
	setParent(parent);
}

ConferenceGui::ConferenceGui(QSharedPointer<ConferenceCore> core) : QmlHandle(std::move(core)) {
}

ConferenceGui::~ConferenceGui() {
	Thread::mustBeInMainThread("~ConferenceGui");
	qDebug() << "[ConferenceGui] delete" << this;
}
