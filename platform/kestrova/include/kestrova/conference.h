// Conferences and scheduled meetings of the telephony core stand-in.
#pragma once

#include "kestrova/participant.h"

namespace kestrova {

class Conference {
public:
	enum class SecurityLevel { None = 0, PointToPoint = 1, EndToEnd = 2 };
	enum class Layout { Grid = 0, ActiveSpeaker = 1 };
};

class ConferenceInfo {
public:
	enum class State { New = 0, Updated = 1, Cancelled = 2 };
};

class ConferenceScheduler {
public:
	enum class State { Idle = 0, Error = 1, AllocationPending = 2, Ready = 3, Updating = 4 };
};

class ParticipantDevice {
public:
	enum class State {
		Joining = 0,
		Present = 1,
		Leaving = 2,
		Left = 3,
		ScheduledForJoining = 4,
		ScheduledForLeaving = 5,
		OnHold = 6,
		Alerting = 7,
		MutedByFocus = 8
	};
};

} // namespace kestrova
