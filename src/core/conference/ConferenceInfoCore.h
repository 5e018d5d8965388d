// UI-side mirror of a scheduled meeting. Stand-in of the meetings subsystem: only the state of
// the meeting, which the message summaries read.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"

#include <QObject>
#include <QSharedPointer>
#include <memory>

namespace kestrova {
class ConferenceInfo;
}

class ConferenceInfoCore : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// Read from the core's meeting in the calling thread, then moved to the UI thread; released
	// with a deferred deletion. A null meeting reads as a new one.
	static QSharedPointer<ConferenceInfoCore> create(const std::shared_ptr<kestrova::ConferenceInfo> &info);

	KestrovaEnums::ConferenceInfoState getConferenceInfoState() const;

private:
	explicit ConferenceInfoCore(const std::shared_ptr<kestrova::ConferenceInfo> &info);

	KestrovaEnums::ConferenceInfoState mState = KestrovaEnums::ConferenceInfoState::New;
	DECLARE_ABSTRACT_OBJECT
};
