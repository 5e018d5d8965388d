#include "ParticipantDeviceCore.h"

#include "app/App.h"
#include "model/participant/ParticipantDeviceModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QQmlEngine>
#include <kestrova/conference.h>

DEFINE_ABSTRACT_OBJECT(ParticipantDeviceCore)

QSharedPointer<ParticipantDeviceCore>
ParticipantDeviceCore::create(const std::shared_ptr<kestrova::ParticipantDevice> &device, QObject *parent) {
	return ThreadHandoff::shareInThreadOf(new ParticipantDeviceCore(device, parent), App::getInstance());
}

ParticipantDeviceCore::ParticipantDeviceCore(const std::shared_ptr<kestrova::ParticipantDevice> &device,
                                             QObject *parent)
    : QObject(parent) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	Thread::mustBeInKestrovaThread(getClassName());
	if (!device) return;
	mModel = Utils::makeQObject_ptr<ParticipantDeviceModel>(device);
	mIsLocal = ToolModel::findAccount(device->getAddress()) != nullptr;
}

bool ParticipantDeviceCore::isLocal() const {
	return mIsLocal;
}

void ParticipantDeviceCore::setIsLocal(bool isLocal) {
	if (mIsLocal == isLocal) return;
	mIsLocal = isLocal;
	emit isLocalChanged();
}

std::shared_ptr<ParticipantDeviceModel> ParticipantDeviceCore::getModel() const {
	return mModel;
}
