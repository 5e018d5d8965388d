#include "ParticipantDeviceModel.h"

#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <kestrova/address.h>

DEFINE_ABSTRACT_OBJECT(ParticipantDeviceModel)

namespace {
// The device's address, empty for a device that comes without one.
QString addressOf(const std::shared_ptr<kestrova::ParticipantDevice> &device) {
	const auto address = device ? device->getAddress() : nullptr;
	return address ? UtilsBase::coreStringToAppString(address->asStringUriOnly()) : QString();
}
} // namespace

ParticipantDeviceModel::ParticipantDeviceModel(const std::shared_ptr<kestrova::ParticipantDevice> &device,
                                               QObject *parent)
    : ::Listener<kestrova::ParticipantDevice, kestrova::ParticipantDeviceListener>(device, parent) {
	Thread::mustBeInKestrovaThread(getClassName());
}

void ParticipantDeviceModel::checkThread(const char *signature) const {
	Thread::mustBeInKestrovaThread(log().arg(QString::fromLatin1(signature)));
}

QString ParticipantDeviceModel::getName() const {
	checkThread("QString ParticipantDeviceModel::getName() const");
	return UtilsBase::coreStringToAppString(mMonitor->getName());
}

QString ParticipantDeviceModel::getDisplayName() const {
	checkThread("QString ParticipantDeviceModel::getDisplayName() const");
	const auto address = mMonitor->getAddress();
	return address ? UtilsBase::coreStringToAppString(address->getDisplayName()) : QString();
}

int ParticipantDeviceModel::getSecurityLevel() const {
	checkThread("int ParticipantDeviceModel::getSecurityLevel() const");
	return int(mMonitor->getSecurityLevel());
}

time_t ParticipantDeviceModel::getTimeOfJoining() const {
	checkThread("time_t ParticipantDeviceModel::getTimeOfJoining() const");
	return mMonitor->getTimeOfJoining();
}

QString ParticipantDeviceModel::getAddress() const {
	checkThread("QString ParticipantDeviceModel::getAddress() const");
	return addressOf(mMonitor);
}

bool ParticipantDeviceModel::getPaused() const {
	checkThread("bool ParticipantDeviceModel::getPaused() const");
	return !mMonitor->isInConference() || mMonitor->getState() == kestrova::ParticipantDevice::State::OnHold;
}

bool ParticipantDeviceModel::getIsSpeaking() const {
	checkThread("bool ParticipantDeviceModel::getIsSpeaking() const");
	return mMonitor->getIsSpeaking();
}

bool ParticipantDeviceModel::getIsMuted() const {
	checkThread("bool ParticipantDeviceModel::getIsMuted() const");
	return mMonitor->getIsMuted();
}

KestrovaEnums::ParticipantDeviceState ParticipantDeviceModel::getState() const {
	checkThread("KestrovaEnums::ParticipantDeviceState ParticipantDeviceModel::getState() const");
	return KestrovaEnums::fromKestrova(mMonitor->getState());
}

bool ParticipantDeviceModel::isVideoEnabled() const {
	checkThread("bool ParticipantDeviceModel::isVideoEnabled() const");
	if (!mMonitor->isInConference()) return false;
	if (!mMonitor->getStreamAvailability(kestrova::StreamType::Video)) return false;
	const auto direction = mMonitor->getStreamCapability(kestrova::StreamType::Video);
	return direction == kestrova::MediaDirection::SendRecv || direction == kestrova::MediaDirection::SendOnly;
}

void ParticipantDeviceModel::onIsSpeakingChanged(const DevicePtr &, bool isSpeaking) {
	emit isSpeakingChanged(isSpeaking);
}

void ParticipantDeviceModel::onIsMuted(const DevicePtr &, bool isMuted) {
	emit isMutedChanged(isMuted);
}

void ParticipantDeviceModel::onStateChanged(const DevicePtr &device, kestrova::ParticipantDevice::State state) {
	qDebug().noquote() << log().arg(
	                          "virtual void ParticipantDeviceModel::onStateChanged(const "
	                          "std::shared_ptr<kestrova::ParticipantDevice> &, kestrova::ParticipantDevice::State)")
	                   << addressOf(device) << int(state);
	emit stateChanged(KestrovaEnums::fromKestrova(state));
}

void ParticipantDeviceModel::onStreamCapabilityChanged(const DevicePtr &device, kestrova::MediaDirection direction,
                                                       kestrova::StreamType streamType) {
	qDebug().noquote() << log().arg("virtual void ParticipantDeviceModel::onStreamCapabilityChanged(const "
	                                "std::shared_ptr<kestrova::ParticipantDevice> &, kestrova::MediaDirection, "
	                                "kestrova::StreamType)")
	                   << addressOf(device) << int(direction) << int(streamType);
	emit streamCapabilityChanged(streamType);
}

void ParticipantDeviceModel::onStreamAvailabilityChanged(const DevicePtr &device, bool available,
                                                         kestrova::StreamType streamType) {
	qDebug().noquote() << log().arg("virtual void ParticipantDeviceModel::onStreamAvailabilityChanged(const "
	                                "std::shared_ptr<kestrova::ParticipantDevice> &, bool, kestrova::StreamType)")
	                   << addressOf(device) << (available ? "true" : "false") << int(streamType);
	emit streamAvailabilityChanged(streamType);
}
