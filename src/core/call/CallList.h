// The UI thread's list of the running calls: one mirror per call of the core, the current call,
// whether there is a call, and whether a call belongs to a meeting the user does not administer.
// Fed from the core thread: reloaded on request, a mirror added for every call the core makes,
// a call dropped when its mirror reports Released, cleared when the last call has ended.
#pragma once

#include "CallCore.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QList>
#include <QSharedPointer>

class CallGui;
class CoreModel;

class CallList : public ListProxy, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/call/CallGui.h")
	Q_PROPERTY(CallGui *currentCall READ getCurrentCall WRITE setCurrentCall NOTIFY currentCallChanged)
public:
	// The list joined to the telephony driver (when it exists) and loaded from the core. UI thread.
	static QSharedPointer<CallList> create();

	using ListProxy::resetData;

	explicit CallList(QObject *parent = nullptr);
	~CallList() override;

	void setSelf(const QSharedPointer<CallList> &me);
	// Core thread: the mirror of a call, its state changes followed by the list.
	QSharedPointer<CallCore> createCallCore(const std::shared_ptr<kestrova::Call> &call);
	// Replaces the rows (and haveCall); the current call stays as it is.
	void setCalls(const QList<QSharedPointer<CallCore>> &calls);

	QSharedPointer<CallCore> getCurrentCallCore() const;
	// A new handle on every read; null without a current call.
	CallGui *getCurrentCall() const;
	void setCurrentCall(CallGui *call);
	void setCurrentCallCore(const QSharedPointer<CallCore> &call);
	bool getHaveCall() const;
	void setHaveCall(bool haveCall);
	bool getHaveNonAdminMeeting() const;
	void setHaveNonAdminMeeting(bool have);
	void updateHaveNonAdminMeeting();

	// The first row that is not the current call.
	QSharedPointer<CallCore> getNextCall() const;
	// The first row, in list order, that is ringing in; empty when none is.
	QSharedPointer<CallCore> getFirstIncommingPendingCall() const;
	// The row of that identifier (exact); empty when none has it.
	QSharedPointer<CallCore> findCallByCallId(const QString &callId) const;

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public slots:
	// A mirror's state changed (the sender).
	void onStateChanged();

signals:
	void lUpdate();
	void lMergeAll();
	void haveCallChanged();
	void haveNonAdminMeetingChanged();
	void currentCallChanged();

private:
	// The UI-thread halves of the core's news.
	void onCallCreated(const QSharedPointer<CallCore> &call);
	void onLastCallEnded();
	void onMergeFailed();

	bool mHaveCall = false;
	bool mHaveNonAdminMeeting = false;
	QSharedPointer<CallCore> mCurrentCall;
	QSharedPointer<SafeConnection<CallList, CoreModel>> mModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
