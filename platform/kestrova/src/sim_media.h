// The simulated cameras behind kestrova::sim, as the library itself reads them.
#pragma once

#include <string>
#include <vector>

namespace kestrova::sim::detail {

void resetMediaDevices();
std::vector<std::string> videoDeviceIds();

} // namespace kestrova::sim::detail
