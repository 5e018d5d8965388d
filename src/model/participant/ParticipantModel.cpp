#include "ParticipantModel.h"

#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <kestrova/address.h>
#include <kestrova/participant.h>

DEFINE_ABSTRACT_OBJECT(ParticipantModel)

ParticipantModel::ParticipantModel(std::shared_ptr<kestrova::Participant> participant, QObject *parent)
    : QObject(parent), mParticipant(std::move(participant)) {
	if (mParticipant) Thread::mustBeInKestrovaThread(getClassName());
}

ParticipantModel::~ParticipantModel() {
	Thread::mustBeInKestrovaThread("~ParticipantModel");
}

kestrova::SecurityLevel ParticipantModel::getSecurityLevel() const {
	return mParticipant->getSecurityLevel();
}

std::list<std::shared_ptr<kestrova::ParticipantDevice>> ParticipantModel::getDevices() const {
	return mParticipant->getDevices();
}

int ParticipantModel::getDeviceCount() {
	return int(mParticipant->getDevices().size());
}

QString ParticipantModel::getSipAddress() const {
	const auto address = mParticipant->getAddress();
	return address ? UtilsBase::coreStringToAppString(address->asString()) : QString();
}

std::shared_ptr<const kestrova::Address> ParticipantModel::getAddress() const {
	return mParticipant ? mParticipant->getAddress() : nullptr;
}

QDateTime ParticipantModel::getCreationTime() const {
	return QDateTime::fromSecsSinceEpoch(mParticipant->getCreationTime());
}

bool ParticipantModel::getAdminStatus() const {
	return mParticipant->isAdmin();
}

bool ParticipantModel::isFocus() const {
	return mParticipant->isFocus();
}
