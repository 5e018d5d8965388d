// Media devices of the telephony core stand-in: the simulated sound devices of kestrova::sim
// ("sim:mic", "sim:speaker", "sim:headset" unless a test sets others), one object per device
// identifier, and what they are used for.
#pragma once

#include <atomic>
#include <string>

namespace kestrova {

// Identifier, name and capabilities never change; any thread may read them.
class AudioDevice {
public:
	// Bit values: a device that records and plays has both.
	enum Capabilities { CapabilityRecord = 1, CapabilityPlay = 2, CapabilityAll = 3 };

	AudioDevice(std::string id, std::string deviceName, int capabilities);

	std::string getId() const;
	std::string getDeviceName() const;
	// The simulated driver's name, "sim".
	std::string getDriverName() const;
	int getCapabilities() const;
	bool hasCapability(Capabilities capability) const;

	// Whether the core rings on this device.
	bool getUseForRinging() const;
	void setUseForRinging(bool use);

private:
	const std::string mId;
	const std::string mDeviceName;
	const int mCapabilities;
	std::atomic<bool> mUseForRinging{false};
};

} // namespace kestrova
