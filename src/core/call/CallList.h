// The shared list of running calls: rows of CallCore. Stand-in of the calls subsystem: it
// reloads the core's calls on request, adds the calls the core creates (the newest becomes the
// current call), follows their states and drops the ended ones.
#pragma once

#include "CallCore.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QList>
#include <QSharedPointer>

class CoreModel;

class CallList : public ListProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool haveCall READ getHaveCall NOTIFY haveCallChanged)
	Q_PROPERTY(CallCore *currentCall READ getCurrentCall NOTIFY currentCallChanged)
public:
	// KestrovaEnums::CallState::IncomingReceived.
	static constexpr int IncomingReceived = 1;

	// A list joined to the telephony driver (when it exists) and loaded from the core. UI thread.
	static QSharedPointer<CallList> create();

	using ListProxy::resetData;

	explicit CallList(QObject *parent = nullptr);
	~CallList() override;

	// Replaces the calls; the current call stays when it is still listed.
	void setCalls(const QList<QSharedPointer<CallCore>> &calls);
	// Empties the list; the current call goes with it.
	void resetData() override;

	bool getHaveCall() const;
	QSharedPointer<CallCore> getCurrentCallCore() const;
	CallCore *getCurrentCall() const;
	void setCurrentCall(const QSharedPointer<CallCore> &call);

	// The first call, in list order, that is ringing in; empty when none is.
	QSharedPointer<CallCore> getFirstIncommingPendingCall() const;
	// The call of that identifier; empty when none has it.
	QSharedPointer<CallCore> findCallByCallId(const QString &callId) const;

	// What the core reported, in the UI thread.
	void onCallCreated(const QSharedPointer<CallCore> &call);
	void onCallStateChanged(const QString &callId, int state, const QString &currentCallId);

signals:
	// Reloads the calls from the core.
	void lUpdate();
	void haveCallChanged();
	void currentCallChanged();

private:
	void setSelf(const QSharedPointer<CallList> &me);
	// Runs fn with the list's rows changed; announces a change of haveCall.
	template <class F> void changeRows(F &&fn);

	QSharedPointer<SafeConnection<CallList, CoreModel>> mModelConnection;
	QSharedPointer<CallCore> mCurrentCall;
	DECLARE_ABSTRACT_OBJECT
};
