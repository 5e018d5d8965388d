// QML handle of a participant device mirror; keeps it alive. Owned by the QML engine; made in the
// core thread, it moves itself to the UI thread.
#pragma once

#include "core/participant/ParticipantDeviceCore.h"
#include "tool/QmlHandle.h"

class ParticipantDeviceGui : public QmlHandle<ParticipantDeviceCore> {
	Q_OBJECT
	Q_PROPERTY(ParticipantDeviceCore *core READ getCoreRaw CONSTANT)
public:
	explicit ParticipantDeviceGui(QSharedPointer<ParticipantDeviceCore> core);
	~ParticipantDeviceGui() override;
};
