// Media devices of the telephony core stand-in: the simulated sound devices of kestrova::sim
// ("sim:mic", "sim:speaker", "sim:headset" unless a test sets others). Immutable objects, one
// per device identifier.
#pragma once

#include <memory>
#include <string>

namespace kestrova {

class AudioDevice {
public:
	// Bit values.
	enum Capabilities { CapabilityRecord = 1, CapabilityPlay = 2, CapabilityAll = 3 };

	AudioDevice(std::string id, std::string deviceName, int capabilities);

	std::string getId() const;
	std::string getDeviceName() const;
	int getCapabilities() const;
	bool hasCapability(Capabilities capability) const;

private:
	const std::string mId;
	const std::string mDeviceName;
	const int mCapabilities;
};

} // namespace kestrova
