// Chat rooms of the telephony core stand-in.
#pragma once

namespace kestrova {

class ChatRoom {
public:
	enum class State {
		None = 0,
		Instantiated = 1,
		CreationPending = 2,
		Created = 3,
		CreationFailed = 4,
		TerminationPending = 5,
		Terminated = 6,
		TerminationFailed = 7,
		Deleted = 8
	};
};

} // namespace kestrova
