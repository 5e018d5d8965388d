// The QML view of a conference's devices ("ParticipantDeviceProxy"), used by the call layouts:
// owns its ParticipantDeviceList and shows the other participants' devices first, the user's own
// last, each group in the list's order. Its log lines name the view (qmlName).
#pragma once

#include "ParticipantDeviceList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

class CallGui;
class ParticipantDeviceGui;

class ParticipantDeviceProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/call/CallGui.h")
	Q_MOC_INCLUDE("core/participant/ParticipantDeviceGui.h")
	Q_PROPERTY(CallGui *currentCall READ getCurrentCall WRITE setCurrentCall NOTIFY currentCallChanged)
	Q_PROPERTY(ParticipantDeviceGui *me READ getMe NOTIFY meChanged)
	Q_PROPERTY(QString qmlName READ getQmlName WRITE setQmlName NOTIFY qmlNameChanged)
public:
	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit ParticipantDeviceProxy(QObject *parent = nullptr);

	CallGui *getCurrentCall() const;
	void setCurrentCall(CallGui *call);
	ParticipantDeviceGui *getMe() const;
	QString getQmlName() const;
	void setQmlName(const QString &name);
	ParticipantDeviceList *getList() const;

	// "[ParticipantDeviceProxy]: <qmlName> %1".
	QString log() const override;

signals:
	void qmlNameChanged();
	void lUpdate();
	void currentCallChanged();
	void meChanged();

private:
	QString mQmlName;
	QSharedPointer<ParticipantDeviceList> mList;
	DECLARE_ABSTRACT_OBJECT
};
