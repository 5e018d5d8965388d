// The core-thread holder of one history event of a chat room. Core thread only.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <memory>

namespace kestrova {
class EventLog;
}

class EventLogModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// parent is not used: the model has no QObject parent.
	explicit EventLogModel(const std::shared_ptr<const kestrova::EventLog> &eventLog, QObject *parent = nullptr);
	~EventLogModel() override;

	std::shared_ptr<const kestrova::EventLog> getEventLog() const;

private:
	const std::shared_ptr<const kestrova::EventLog> mEventLog;
	DECLARE_ABSTRACT_OBJECT
};
