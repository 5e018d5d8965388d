#include "CallModel.h"

#include "app/Paths.h"
#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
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
	const auto core = CoreModel::getInstance()->getCore();
	auto params = core->createCallParams(call);
	const auto to = call->getToAddress();
	const QString username = to ? Utils::coreStringToAppString(to->getUsername()) : QString();
	params->setRecordFile(Utils::appStringToCoreString(Paths::getCapturesDirPath() +
	                                                   Utils::generateSavedFilename(username, QString()) + ".mkv"));
	const auto localAddress = call->getCallLog()->getLocalAddress();
	for (const auto &account : core->getAccountList()) {
		const auto identity = account->getParams()->getIdentityAddress();
		if (identity && identity->weakEqual(localAddress)) {
			params->setAccount(account);
			break;
		}
	}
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
