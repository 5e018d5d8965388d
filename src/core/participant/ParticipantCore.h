// UI-side mirror of a conference participant. Least form for the calls: whether the participant
// administers its conference; the conferences subsystem completes it.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>
#include <memory>

namespace kestrova {
class Participant;
}

class ParticipantCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool isAdmin READ isAdmin CONSTANT)
public:
	// Read from the participant in the calling thread (the core thread), then moved to the UI
	// thread; released with a deferred deletion. Null for a null participant.
	static QSharedPointer<ParticipantCore> create(const std::shared_ptr<kestrova::Participant> &participant);

	bool isAdmin() const;

private:
	explicit ParticipantCore(bool admin);

	const bool mAdmin;
	DECLARE_ABSTRACT_OBJECT
};
