// UI-side mirror of one device of a conference participant. Least form for the video items:
// whether it is a device of a local account, and its model; the conferences subsystem completes
// it.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>
#include <memory>

class ParticipantDeviceModel;

namespace kestrova {
class ParticipantDevice;
}

class ParticipantDeviceCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool isLocal READ isLocal NOTIFY isLocalChanged)
public:
	// Core thread: read from the device, then moved to the UI thread; released with a deferred
	// deletion. A null device gives a mirror without a model.
	static QSharedPointer<ParticipantDeviceCore> create(const std::shared_ptr<kestrova::ParticipantDevice> &device,
	                                                    QObject *parent = nullptr);

	bool isLocal() const;
	void setIsLocal(bool isLocal);
	// The model; used in the core thread. Null without a device.
	std::shared_ptr<ParticipantDeviceModel> getModel() const;

signals:
	void isLocalChanged();

private:
	ParticipantDeviceCore(const std::shared_ptr<kestrova::ParticipantDevice> &device, QObject *parent);

	bool mIsLocal = false;
	std::shared_ptr<ParticipantDeviceModel> mModel;
	DECLARE_ABSTRACT_OBJECT
};
