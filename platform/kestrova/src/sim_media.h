// The simulated media devices behind kestrova::sim, as the library itself reads them.
#pragma once

namespace kestrova::sim::detail {

void resetMediaDevices();

} // namespace kestrova::sim::detail
