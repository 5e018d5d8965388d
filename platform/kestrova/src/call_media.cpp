// The media side of a call: mute, gains, sound devices, what its microphone hears and its
// recording.
#include "kestrova/call.h"
#include "kestrova/conference.h"
#include "kestrova/core.h"
#include "kestrova/media.h"
#include "locked.h"
#include "sim_state.h"
#include "sim_video.h"

#include <algorithm>
#include <fluxwane/media_file.h>
#include <fluxwane/sim.h>

namespace kestrova {

KESTROVA_LOCKED_PROPERTY(Call, float, getSpeakerVolumeGain, setSpeakerVolumeGain, mSpeakerGain)
KESTROVA_LOCKED_PROPERTY(Call, float, getMicrophoneVolumeGain, setMicrophoneVolumeGain, mMicrophoneGain)
bool Call::getMicrophoneMuted() const {
	// Muting has no field of its own: it is the opposite of the microphone flag in the parameters.
	std::lock_guard<std::mutex> guard(mMutex);
	return !mParams->micEnabled();
}

void Call::setMicrophoneMuted(bool muted) {
	std::lock_guard<std::mutex> guard(mMutex);
	// One state, whichever way it is set: the parameters' microphone is the call's.
	mParams->enableMic(!muted);
	// Null until the streams first start. A call muted earlier needs nothing more, because
	// startStreams copies mParams.
	if (mCurrentParams) mCurrentParams->enableMic(!muted);
}

KESTROVA_LOCKED_PROPERTY(Call, bool, getSpeakerMuted, setSpeakerMuted, mSpeakerMuted)

std::shared_ptr<const AudioDevice> Call::getInputAudioDevice() const {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// The call's own device wins. Otherwise the core is asked, after the lock has been
		// released.
		if (mInputDevice) return mInputDevice;
	}
	const auto core = getCore();
	return core ? core->getInputAudioDevice() : nullptr;
}

std::shared_ptr<const AudioDevice> Call::getOutputAudioDevice() const {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		if (mOutputDevice) return mOutputDevice;
	}
	const auto core = getCore();
	return core ? core->getOutputAudioDevice() : nullptr;
}

// Null removes the call's own choice, and the getter falls back to the core's device. The
// listeners then receive that null, not the device in effect.
void Call::setInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mInputDevice = device;
	}
	report([device](const auto &listener, const auto &self) { listener->onAudioDeviceChanged(self, device); });
}

void Call::setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mOutputDevice = device;
	}
	report([device](const auto &listener, const auto &self) { listener->onAudioDeviceChanged(self, device); });
}

// The level of the microphone in use, or -120 when there is nothing to hear: the call or its
// conference is muted, no device is found, or the device has no card. The device is looked for in
// the call, the core and the core's default, in that order.
float Call::getRecordVolume() const {
	constexpr float Silence = -120;
	const auto conference = getConference();
	if (getMicrophoneMuted() || (conference && conference->getMicrophoneMuted())) return Silence;
	auto device = getInputAudioDevice();
	if (!device) {
		const auto core = getCore();
		device = core ? core->getDefaultInputAudioDevice() : nullptr;
	}
	// The media library's fake cards are the hardware both libraries share.
	const auto card = device ? fluxwane::sim::cardState(device->getId()) : std::nullopt;
	// Levels below the floor are raised to it: -130 reads as -120, while -40 stays.
	return card ? std::max(card->level, Silence) : Silence;
}

// Works only on a call that has been answered and has not ended, a held one included. Without a
// file name, or while already recording, it does nothing and the other side hears nothing.
void Call::startRecording() {
	const State state = getState();
	if (isEnded(state) || isIncomingRinging(state) || state == State::OutgoingInit || isOutgoingRinging(state)) return;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		if (mParams->isRecording() || mParams->getRecordFile().empty()) return;
		mParams->setRecording(true);
		mRecordingSince = sim::detail::nowMs();
	}
	toLinked([](const auto &other) { other->remoteRecording(true); });
}

void Call::stopRecording() {
	std::string path;
	long long lengthMs;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		if (!mParams->isRecording()) return;
		mParams->setRecording(false);
		// Lengths add up over the call: recording for 3 seconds and later for 2 makes the second
		// stop write 5000 ms.
		mRecordedMs += sim::detail::nowMs() - mRecordingSince;
		mRecordingSince = -1;
		path = mParams->getRecordFile();
		lengthMs = mRecordedMs;
	}
	// Path and length were copied under the lock, so the file is written without holding it.
	fluxwane::media::Recording recording;
	recording.lengthMs = lengthMs;
	fluxwane::media::write(path, fluxwane::media::containerFor(path), recording);
	toLinked([](const auto &other) { other->remoteRecording(false); });
}

void Call::remoteRecording(bool recording) {
	if (isEnded(getState())) return;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// The remote parameters may be shared, for example with the offer that update handed over,
		// so a copy is changed and put in their place.
		mRemoteParams = mRemoteParams->clone();
		mRemoteParams->setRecording(recording);
	}
	report([recording](const auto &listener, const auto &self) { listener->onRemoteRecording(self, recording); });
}

// Native video window ----------------------------------------------------------------------

void *Call::createNativeVideoWindowId() const {
	return sim::detail::createVideoRenderer();
}

void Call::setNativeVideoWindowId(void *windowId) {
	sim::detail::recordWindowIdAttachment("Call::setNativeVideoWindowId", this, windowId);
	mNativeVideoWindowId = windowId;
}

void *Call::getNativeVideoWindowId() const {
	return mNativeVideoWindowId;
}

} // namespace kestrova
