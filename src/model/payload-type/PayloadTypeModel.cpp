#include "PayloadTypeModel.h"

#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <kestrova/call.h>

DEFINE_ABSTRACT_OBJECT(PayloadTypeModel)

PayloadTypeModel::PayloadTypeModel(const std::shared_ptr<kestrova::PayloadType> &payloadType, QObject *)
    : mPayloadType(payloadType) {
	Thread::mustBeInKestrovaThread(getClassName());
}

PayloadTypeModel::~PayloadTypeModel() {
	checkThread("virtual PayloadTypeModel::~PayloadTypeModel()");
}

void PayloadTypeModel::checkThread(const char *signature) const {
	Thread::mustBeInKestrovaThread(log().arg(QLatin1String(signature)));
}

bool PayloadTypeModel::getEnabled() const {
	checkThread("bool PayloadTypeModel::getEnabled() const");
	return mPayloadType->enabled();
}

void PayloadTypeModel::setEnabled(const bool &enabled) {
	checkThread("void PayloadTypeModel::setEnabled(const bool &)");
	if (getEnabled() == enabled) return;
	mPayloadType->enable(enabled);
	emit enabledChanged(enabled);
}

int PayloadTypeModel::getClockRate() const {
	checkThread("int PayloadTypeModel::getClockRate() const");
	return mPayloadType->getClockRate();
}

QString PayloadTypeModel::getMimeType() const {
	checkThread("QString PayloadTypeModel::getMimeType() const");
	return UtilsBase::coreStringToAppString(mPayloadType->getMimeType());
}

QString PayloadTypeModel::getRecvFmtp() const {
	checkThread("QString PayloadTypeModel::getRecvFmtp() const");
	return UtilsBase::coreStringToAppString(mPayloadType->getRecvFmtp());
}

QString PayloadTypeModel::getEncoderDescription() const {
	checkThread("QString PayloadTypeModel::getEncoderDescription() const");
	return UtilsBase::coreStringToAppString(mPayloadType->getEncoderDescription());
}
