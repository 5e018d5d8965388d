#include "kestrova/media.h"

namespace kestrova {

AudioDevice::AudioDevice(std::string id, std::string deviceName, unsigned int capabilities)
    : mId(std::move(id)), mDeviceName(std::move(deviceName)), mCapabilities(capabilities) {
}

std::string AudioDevice::getId() const {
	return mId;
}

std::string AudioDevice::getDeviceName() const {
	return mDeviceName;
}

std::string AudioDevice::getDriverName() const {
	return "sim";
}

AudioDevice::Capabilities AudioDevice::getCapabilities() const {
	return Capabilities(mCapabilities);
}

bool AudioDevice::hasCapability(Capabilities capability) const {
	return (mCapabilities & unsigned(capability)) != 0;
}

bool AudioDevice::getUseForRinging() const {
	return mUseForRinging;
}

void AudioDevice::setUseForRinging(bool use) {
	mUseForRinging = use;
}

} // namespace kestrova
