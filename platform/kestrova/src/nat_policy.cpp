/*
 * Holds the STUN and ICE settings behind a mutex.
 */
#include "kestrova/nat_policy.h"
#include "locked.h"

namespace kestrova {

std::shared_ptr<NatPolicy> NatPolicy::clone() const {
	auto copy = std::make_shared<NatPolicy>();
	// Locks the source alone, as nobody else can see the copy yet; copying mFields whole keeps its
	// settings consistent.
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mFields = mFields;
	return copy;
}

KESTROVA_LOCKED_PROPERTY(NatPolicy, std::string, getStunServer, setStunServer, mFields.stunServer)
KESTROVA_LOCKED_PROPERTY(NatPolicy, bool, stunEnabled, enableStun, mFields.stun)
KESTROVA_LOCKED_PROPERTY(NatPolicy, bool, iceEnabled, enableIce, mFields.ice)

} // namespace kestrova
