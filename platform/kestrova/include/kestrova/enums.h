// Enumerations of the telephony core stand-in.
#pragma once

namespace kestrova {

enum class GlobalState { Off = 0, Startup = 1, On = 2, Shutdown = 3, Configuring = 4, Ready = 5 };

} // namespace kestrova
