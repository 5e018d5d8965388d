// The device mirrors of the conference one call belongs to: filled from the conference's devices
// in the core thread, then kept in step as devices join and leave; emptied and refilled when the
// call's conference changes, rebuilt when the conference reports Created.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QPointer>
#include <QSharedPointer>
#include <memory>

class CallCore;
class CallGui;
class ConferenceCore;
class ConferenceModel;
class CoreModel;
class ParticipantDeviceCore;

class ParticipantDeviceList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<ParticipantDeviceList> create();
	~ParticipantDeviceList() override;
	void setSelf(QSharedPointer<ParticipantDeviceList> me);

	// Core thread: one new mirror per device of the conference, the user's own included.
	static QList<QSharedPointer<ParticipantDeviceCore>>
	buildDevices(const std::shared_ptr<ConferenceModel> &conference);
	void setDevices(QList<QSharedPointer<ParticipantDeviceCore>> devices);
	// The first row that is the user's own device; null when none is.
	QSharedPointer<ParticipantDeviceCore> getMe() const;
	QSharedPointer<ParticipantDeviceCore> findDeviceByUniqueAddress(const QString &address) const;
	void setCurrentCall(CallGui *call);
	CallGui *getCurrentCall() const;
	void setConferenceCore(const QSharedPointer<ConferenceCore> &conference);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void currentCallChanged();

private:
	ParticipantDeviceList();
	void requestDevices();
	void followConference();

	QPointer<CallGui> mCurrentCall;
	QSharedPointer<CallCore> mCallCore;
	QSharedPointer<ConferenceCore> mConferenceCore;
	QSharedPointer<SafeConnection<ParticipantDeviceList, CoreModel>> mModelConnection;
	QList<QMetaObject::Connection> mConferenceConnections;
	DECLARE_ABSTRACT_OBJECT
};
