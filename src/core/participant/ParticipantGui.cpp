/*
 * QML's constructor tags its handle with MadeByQml and takes a parent; the other only wraps the
 * given mirror.
 */
#include "ParticipantGui.h"

#include "tool/thread/Thread.h"

ParticipantGui::ParticipantGui(QObject *parent) : QmlHandle(ParticipantCore::create(nullptr), MadeByQml()) {
	setParent(parent);
}

ParticipantGui::ParticipantGui(QSharedPointer<ParticipantCore> core) : QmlHandle(std::move(core)) {
}

ParticipantGui::~ParticipantGui() {
	Thread::mustBeInMainThread("~ParticipantGui");
}
