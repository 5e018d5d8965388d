#include "CallList.h"

#include "model/core/CoreModel.h"
#include "tool/Utils.h"
#include "tool/thread/ThreadHandoff.h"

#include <kestrova/call.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(CallList)

namespace {
QString callIdOf(const std::shared_ptr<kestrova::Call> &call) {
	const auto log = call ? call->getCallLog() : nullptr;
	return log ? Utils::coreStringToAppString(log->getCallId()) : QString();
}
} // namespace

QSharedPointer<CallList> CallList::create() {
	QSharedPointer<CallList> list(new CallList(), &ThreadHandoff::deleteLater);
	list->setSelf(list);
	emit list->lUpdate();
	return list;
}

CallList::CallList(QObject *parent) : ListProxy(parent) {
}

CallList::~CallList() {
	if (mModelConnection) mModelConnection->disconnectBoth();
}

void CallList::setSelf(const QSharedPointer<CallList> &me) {
	const auto model = CoreModel::getInstance();
	if (!model) return;
	mModelConnection = SafeConnection<CallList, CoreModel>::create(me, model);
	const QWeakPointer<SafeConnection<CallList, CoreModel>> bridge = mModelConnection;

	connect(this, &CallList::lUpdate, this, [bridge] {
		const auto connection = bridge.toStrongRef();
		if (!connection) return;
		connection->invokeToModel([connection] {
			const auto core = CoreModel::getInstance()->getCore();
			QList<QSharedPointer<CallCore>> calls;
			if (core)
				for (const auto &call : core->getCalls())
					calls.append(CallCore::create(call));
			const QString currentId = core ? callIdOf(core->getCurrentCall()) : QString();
			connection->invokeToCore([connection, calls, currentId] {
				CallList *list = connection->mCore;
				list->setCalls(calls);
				if (!currentId.isEmpty()) list->setCurrentCall(list->findCallByCallId(currentId));
			});
		});
	});
	// Core thread, then the list.
	connect(
	    model.get(), &CoreModel::callCreated, this,
	    [bridge](const std::shared_ptr<kestrova::Call> &call) {
		    const auto connection = bridge.toStrongRef();
		    if (!connection || !call || CallCore::isEnded(int(call->getState()))) return;
		    const QSharedPointer<CallCore> mirror = CallCore::create(call);
		    connection->invokeToCore([connection, mirror] { connection->mCore->onCallCreated(mirror); });
	    },
	    Qt::DirectConnection);
	connect(
	    model.get(), &CoreModel::callStateChanged, this,
	    [bridge](const std::shared_ptr<kestrova::Core> &core, const std::shared_ptr<kestrova::Call> &call,
	             kestrova::Call::State state, const std::string &) {
		    const auto connection = bridge.toStrongRef();
		    if (!connection) return;
		    const QString callId = callIdOf(call);
		    const QString currentId = core ? callIdOf(core->getCurrentCall()) : QString();
		    connection->invokeToCore([connection, callId, state, currentId] {
			    connection->mCore->onCallStateChanged(callId, int(state), currentId);
		    });
	    },
	    Qt::DirectConnection);
}

template <class F> void CallList::changeRows(F &&fn) {
	const bool hadCall = getHaveCall();
	fn();
	if (hadCall != getHaveCall()) emit haveCallChanged();
}

void CallList::setCalls(const QList<QSharedPointer<CallCore>> &calls) {
	changeRows([&] { ListProxy::resetData(calls); });
	if (mCurrentCall && !calls.contains(mCurrentCall)) setCurrentCall(calls.isEmpty() ? nullptr : calls.last());
}

void CallList::resetData() {
	changeRows([this] { ListProxy::resetData(); });
	setCurrentCall(nullptr);
}

void CallList::onCallCreated(const QSharedPointer<CallCore> &call) {
	if (!call || findCallByCallId(call->getCallId())) return;
	changeRows([&] { add(call); });
	setCurrentCall(call);
}

void CallList::onCallStateChanged(const QString &callId, int state, const QString &currentCallId) {
	const QSharedPointer<CallCore> call = findCallByCallId(callId);
	if (!call) return;
	call->setState(state);
	if (CallCore::isEnded(state)) {
		changeRows([&] { remove(call); });
		if (mCurrentCall == call) {
			const QList<QSharedPointer<CallCore>> calls = getSharedList<CallCore>();
			const QSharedPointer<CallCore> current = findCallByCallId(currentCallId);
			setCurrentCall(current ? current : calls.isEmpty() ? nullptr : calls.last());
		}
	}
}

bool CallList::getHaveCall() const {
	return rowCount() > 0;
}

QSharedPointer<CallCore> CallList::getCurrentCallCore() const {
	return mCurrentCall;
}

CallCore *CallList::getCurrentCall() const {
	return mCurrentCall.get();
}

void CallList::setCurrentCall(const QSharedPointer<CallCore> &call) {
	if (mCurrentCall == call) return;
	mCurrentCall = call;
	emit currentCallChanged();
}

QSharedPointer<CallCore> CallList::getFirstIncommingPendingCall() const {
	for (const auto &call : getSharedList<CallCore>())
		if (call && call->getState() == IncomingReceived) return call;
	return {};
}

QSharedPointer<CallCore> CallList::findCallByCallId(const QString &callId) const {
	if (callId.isEmpty()) return {};
	for (const auto &call : getSharedList<CallCore>())
		if (call && call->getCallId() == callId) return call;
	return {};
}
