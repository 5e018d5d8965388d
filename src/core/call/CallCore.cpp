#include "CallCore.h"

#include "app/App.h"
#include "tool/KestrovaEnums.h"
#include "tool/Utils.h"
#include "tool/thread/ThreadHandoff.h"

#include <kestrova/address.h>
#include <kestrova/call.h>

CallCore::Data CallCore::read(const std::shared_ptr<kestrova::Call> &call) {
	Data data;
	if (!call) return data;
	if (const auto log = call->getCallLog()) data.callId = Utils::coreStringToAppString(log->getCallId());
	data.state = int(call->getState());
	data.dir = int(call->getDir());
	if (const auto remote = call->getRemoteAddress())
		data.remoteAddress = Utils::coreStringToAppString(remote->asStringUriOnly());
	return data;
}

QSharedPointer<CallCore> CallCore::create(const std::shared_ptr<kestrova::Call> &call) {
	return ThreadHandoff::shareInThreadOf(new CallCore(read(call)), App::getInstance());
}

bool CallCore::isEnded(int state) {
	using State = KestrovaEnums::CallState;
	const auto value = State(state);
	return value == State::End || value == State::Error || value == State::Released;
}

CallCore::CallCore(QObject *parent) : QObject(parent) {
}

CallCore::CallCore(const Data &data, QObject *parent) : QObject(parent), mData(data) {
}

QString CallCore::getCallId() const {
	return mData.callId;
}

void CallCore::setCallId(const QString &callId) {
	mData.callId = callId;
}

int CallCore::getState() const {
	return mData.state;
}

void CallCore::setState(int state) {
	if (mData.state == state) return;
	mData.state = state;
	emit stateChanged();
}

int CallCore::getDir() const {
	return mData.dir;
}

QString CallCore::getRemoteAddress() const {
	return mData.remoteAddress;
}
