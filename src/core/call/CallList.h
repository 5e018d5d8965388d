// The shared list of running calls. Stand-in of the calls subsystem: the calls in list order and
// the lookups the keyboard shortcuts and the auto-answered call view use.
#pragma once

#include "CallCore.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

class CallList : public QObject {
	Q_OBJECT
public:
	// KestrovaEnums::CallState::IncomingReceived.
	static constexpr int IncomingReceived = 1;

	explicit CallList(QObject *parent = nullptr) : QObject(parent) {
	}

	void setCalls(const QList<QSharedPointer<CallCore>> &calls) {
		mCalls = calls;
	}

	// The first call, in list order, that is ringing in; empty when none is.
	QSharedPointer<CallCore> getFirstIncommingPendingCall() const {
		for (const auto &call : mCalls)
			if (call && call->getState() == IncomingReceived) return call;
		return {};
	}

	// The call of that identifier; empty when none has it.
	QSharedPointer<CallCore> findCallByCallId(const QString &callId) const {
		for (const auto &call : mCalls)
			if (call && call->getCallId() == callId) return call;
		return {};
	}

private:
	QList<QSharedPointer<CallCore>> mCalls;
};
