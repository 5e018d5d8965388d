// The core-thread side of one participant of a conference or group chat: reads what the
// telephony core knows of it on request. No listener, no signals.
#pragma once

#include "tool/AbstractObject.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <kestrova/enums.h>
#include <list>
#include <memory>

namespace kestrova {
class Address;
class Participant;
class ParticipantDevice;
} // namespace kestrova

class ParticipantModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit ParticipantModel(std::shared_ptr<kestrova::Participant> participant, QObject *parent = nullptr);
	~ParticipantModel() override;

	kestrova::SecurityLevel getSecurityLevel() const;
	std::list<std::shared_ptr<kestrova::ParticipantDevice>> getDevices() const;
	int getDeviceCount();
	// The full address (display name included).
	QString getSipAddress() const;
	// Null without a participant.
	std::shared_ptr<const kestrova::Address> getAddress() const;
	QDateTime getCreationTime() const;
	bool getAdminStatus() const;
	bool isFocus() const;

private:
	const std::shared_ptr<kestrova::Participant> mParticipant;
	DECLARE_ABSTRACT_OBJECT
};
