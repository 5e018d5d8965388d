/*
 * Passes the mirror to the base handle and checks that destruction happens in the UI thread.
 */
#include "ParticipantDeviceGui.h"

#include "tool/thread/Thread.h"

ParticipantDeviceGui::ParticipantDeviceGui(QSharedPointer<ParticipantDeviceCore> core) : QmlHandle(std::move(core)) {
}

ParticipantDeviceGui::~ParticipantDeviceGui() {
	Thread::mustBeInMainThread("~ParticipantDeviceGui");
}
