// The QML view over the call list ("CallProxy"): rows filtered by remote address, the current
// call hidden on request (the transfer list), and the list's current call, flags and merge
// request forwarded. The handle of the current call is kept until the list's current call
// changes, so bindings get one object per current call.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/SortFilterProxy.h"

#include <QJSValue>
#include <QPointer>

class CallGui;
class CallList;

class CallProxy : public SortFilterProxy, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/call/CallGui.h")
	Q_PROPERTY(CallGui *currentCall READ getCurrentCall WRITE setCurrentCall NOTIFY currentCallChanged)
	Q_PROPERTY(bool haveCall READ getHaveCall NOTIFY haveCallChanged)
	Q_PROPERTY(bool haveNonAdminMeeting READ getHaveNonAdminMeeting NOTIFY haveNonAdminMeetingChanged)
	Q_PROPERTY(bool showCurrentCall READ showCurrentCall WRITE setShowCurrentCall NOTIFY showCurrentCallChanged)
public:
	explicit CallProxy(QObject *parent = nullptr);
	~CallProxy() override;

	CallGui *getCurrentCall();
	void setCurrentCall(CallGui *call);
	void resetCurrentCall();
	bool getHaveCall() const;
	bool getHaveNonAdminMeeting() const;
	bool showCurrentCall() const;
	void setShowCurrentCall(bool show);

	void setSourceModel(QAbstractItemModel *source) override;

signals:
	void lMergeAll();
	void currentCallChanged();
	void haveCallChanged();
	void haveNonAdminMeetingChanged();
	void showCurrentCallChanged();

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
	bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
	CallList *callList() const;

	// Kept referenced by this proxy while cached, so the engine cannot collect it meanwhile.
	QPointer<CallGui> mCurrentCallHandle;
	QJSValue mCurrentCallReference;
	bool mShowCurrentCall = true;
	DECLARE_ABSTRACT_OBJECT
};
