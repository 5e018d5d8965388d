#include "ParticipantCore.h"

#include "app/App.h"
#include "tool/thread/ThreadHandoff.h"

#include <QQmlEngine>
#include <kestrova/participant.h>

DEFINE_ABSTRACT_OBJECT(ParticipantCore)

QSharedPointer<ParticipantCore> ParticipantCore::create(const std::shared_ptr<kestrova::Participant> &participant) {
	if (!participant) return nullptr;
	auto *core = new ParticipantCore(participant->isAdmin());
	QQmlEngine::setObjectOwnership(core, QQmlEngine::CppOwnership);
	return ThreadHandoff::shareInThreadOf(core, App::getInstance());
}

ParticipantCore::ParticipantCore(bool admin) : mAdmin(admin) {
}

bool ParticipantCore::isAdmin() const {
	return mAdmin;
}
