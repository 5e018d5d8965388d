#include "ParticipantDeviceModel.h"

#include "tool/thread/Thread.h"

DEFINE_ABSTRACT_OBJECT(ParticipantDeviceModel)

ParticipantDeviceModel::ParticipantDeviceModel(const std::shared_ptr<kestrova::ParticipantDevice> &device,
                                               QObject *parent)
    : QObject(parent), mMonitor(device) {
	Thread::mustBeInKestrovaThread(getClassName());
}
