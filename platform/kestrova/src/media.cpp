/*
 * Immutable-style value for one sound device: the constructor fills it and the const methods read
 * it.
 */
#include "kestrova/media.h"

namespace kestrova {

AudioDevice::AudioDevice(std::string id, std::string deviceName, int capabilities)
    : mId(std::move(id)), mDeviceName(std::move(deviceName)), mCapabilities(capabilities) {
}

std::string AudioDevice::getId() const {
	return mId;
}

std::string AudioDevice::getDeviceName() const {
	return mDeviceName;
}

int AudioDevice::getCapabilities() const {
	return mCapabilities;
}

bool AudioDevice::hasCapability(Capabilities capability) const {
	// Comparing with the whole mask demands every requested bit: holding 1, a request for 3 gives
	// 1 and fails.
	return (mCapabilities & capability) == capability;
}

} // namespace kestrova
