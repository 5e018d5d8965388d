// Tunnel settings of the telephony core stand-in.
#pragma once

namespace kestrova {

class Tunnel {
public:
	enum class Mode { Disable = 0, Enable = 1, Auto = 2 };
};

} // namespace kestrova
