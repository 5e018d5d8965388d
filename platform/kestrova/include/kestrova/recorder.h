// Voice recorder of the telephony core stand-in.
#pragma once

namespace kestrova {

class Recorder {
public:
	enum class State { Closed = 0, Paused = 1, Running = 2 };
};

} // namespace kestrova
