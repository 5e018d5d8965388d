#include "CallModel.h"

#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"

#include <QDebug>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/call.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(CallModel)

namespace {
const QString Log = QStringLiteral("[CallModel]: %1");
}

CallModel::CallModel(const std::shared_ptr<kestrova::Call> &call, QObject *parent)
    : ::Listener<kestrova::Call, kestrova::CallListener>(call, parent) {
}

std::shared_ptr<kestrova::Conference> CallModel::getConference() const {
	return mMonitor ? mMonitor->getConference() : nullptr;
}

std::shared_ptr<kestrova::CallParams> CallModel::createAcceptParams(const std::shared_ptr<kestrova::Call> &call,
                                                                    bool withVideo) {
	auto params = CoreModel::currentCore()->createCallParams(call);
	params->setRecordFile(Utils::appStringToCoreString(ToolModel::newRecordFilePath(call->getToAddress())));
	if (const auto account = ToolModel::findAccount(call->getCallLog()->getLocalAddress())) params->setAccount(account);
	activateLocalVideo(params, withVideo);
	params->enableCamera(withVideo);
	return params;
}

void CallModel::activateLocalVideo(std::shared_ptr<kestrova::CallParams> &params, bool enable) {
	qInfo().noquote() << Log.arg("Updating call with video enabled = %1 and media direction set to %2")
	                         .arg(params->videoEnabled())
	                         .arg(int(params->getVideoDirection()));
	const auto settings = SettingsModel::getInstance();
	params->enableVideo(settings && settings->getVideoEnabled());
	const bool send = enable || params->screenSharingEnabled();
	params->setVideoDirection(send ? kestrova::MediaDirection::SendRecv : kestrova::MediaDirection::RecvOnly);
	qInfo().noquote() << Log.arg("Call updated with video enabled = %1 media direction set to %2")
	                         .arg(params->videoEnabled())
	                         .arg(int(params->getVideoDirection()));
}
