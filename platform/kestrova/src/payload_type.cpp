// Codecs: values of a call, and the codecs of a core with their enabled state in its
// configuration (section per kind, key "<mime type>/<clock rate>").
#include "kestrova/call.h"
#include "kestrova/config.h"
#include "sim_state.h"

namespace kestrova {
namespace {
// Reading and writing must build the same key, so both come here: "opus" at 48000 gives
// "opus/48000".
std::string keyOf(const std::string &mimeType, int clockRate) {
	return mimeType + "/" + std::to_string(clockRate);
}
} // namespace

PayloadType::PayloadType(std::string mimeType, int clockRate, std::string recvFmtp, std::string encoderDescription)
    : mMimeType(std::move(mimeType)), mClockRate(clockRate), mRecvFmtp(std::move(recvFmtp)),
      mEncoderDescription(std::move(encoderDescription)) {
}

std::string PayloadType::getMimeType() const {
	return mMimeType;
}

int PayloadType::getClockRate() const {
	return mClockRate;
}

std::string PayloadType::getRecvFmtp() const {
	return mRecvFmtp;
}

std::string PayloadType::getEncoderDescription() const {
	return mEncoderDescription;
}

// Links the codec to its stored setting. Until this is called the codec reports its initial
// default and enable() fails.
void PayloadType::attachTo(const std::shared_ptr<Config> &config, const std::string &section, bool enabledByDefault) {
	mConfig = config;
	mSection = section;
	mEnabledByDefault = enabledByDefault;
}

bool PayloadType::enabled() const {
	const auto config = mConfig.lock();
	// The default applies both when the configuration has no entry and when it no longer exists,
	// since mConfig does not keep it alive.
	return config ? config->getBool(mSection, keyOf(mMimeType, mClockRate), mEnabledByDefault) : mEnabledByDefault;
}

int PayloadType::enable(bool enabled) {
	const auto config = mConfig.lock();
	// Without a configuration there is nowhere to keep the choice, so nothing is recorded or
	// changed.
	if (!config) return -1;
	sim::detail::recordOperation("PayloadType::enable " + mMimeType + " " + (enabled ? "1" : "0"));
	config->setBool(mSection, keyOf(mMimeType, mClockRate), enabled);
	return 0;
}

} // namespace kestrova
