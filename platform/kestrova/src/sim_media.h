// The simulated media devices behind kestrova::sim, as the library itself reads them.
#pragma once

#include "kestrova/sim.h"

namespace kestrova::sim::detail {

void resetMediaDevices();
std::vector<AudioDeviceSpec> audioDeviceSpecs();
std::vector<std::string> videoDeviceIds();

} // namespace kestrova::sim::detail
