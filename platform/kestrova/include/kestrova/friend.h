// Contacts of the telephony core stand-in.
#pragma once

namespace kestrova {

class Friend {
public:
	// Bit values.
	enum class Capability { None = 0, GroupChat = 1, LimeX3Dh = 2, EphemeralMessages = 4 };
};

} // namespace kestrova
