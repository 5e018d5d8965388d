// The core-thread side of one device of a conference participant. Least form for the video
// items: the device it stands for; the conferences subsystem completes it.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <memory>

namespace kestrova {
class ParticipantDevice;
}

class ParticipantDeviceModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit ParticipantDeviceModel(const std::shared_ptr<kestrova::ParticipantDevice> &device,
	                                QObject *parent = nullptr);

	// The device; used in the core thread.
	const std::shared_ptr<kestrova::ParticipantDevice> mMonitor;

	DECLARE_ABSTRACT_OBJECT
};
