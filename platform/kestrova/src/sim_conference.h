// The simulated conference servers behind kestrova::sim, as the library itself reads them.
#pragma once

#include <memory>

namespace kestrova {
class Address;
}

namespace kestrova::sim::detail {

bool isConferenceServer(const std::shared_ptr<const Address> &address);
bool callParamsValid();
void resetConferenceServers();
// The meeting server of the schedulers (meetings.cpp).
void resetMeetingServer();

} // namespace kestrova::sim::detail
