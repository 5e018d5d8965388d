/*
 * Holds the live state of a conference (participants, their devices, speaker, audio choices) and
 * reports changes to listeners. Methods that report a change follow one pattern: store the new
 * value under a mutex, release it, then hand the news to report or reportDevice, which post it
 * through the core. People come in through join, reached from invitations, attached calls or
 * addParticipant, and go out through leave. The core is held weakly, so state can still change
 * after it is gone, but nothing is reported then. Call events come back through
 * onCallStateChanged, which moves devices to Present, removes participants or ends the conference.
 */
#include "kestrova/conference.h"
#include "kestrova/address.h"
#include "kestrova/call.h"
#include "kestrova/conference_params.h"
#include "kestrova/core.h"
#include "locked.h"
#include "sim_state.h"
#include "sim_video.h"

#include <algorithm>

namespace kestrova {

// Parameters -----------------------------------------------------------------------------------

std::shared_ptr<ChatParams> ChatParams::clone() const {
	// Fields are copied one by one because the object holds a std::mutex, which cannot be copied;
	// a new field has to be added here or clones will lose it. The copy needs no lock, as no other
	// thread can see it yet.
	auto copy = std::make_shared<ChatParams>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mBackend = mBackend;
	copy->mEphemeral = mEphemeral;
	return copy;
}

KESTROVA_LOCKED_PROPERTY(ChatParams, ChatParams::Backend, getBackend, setBackend, mBackend)
KESTROVA_LOCKED_GETTER(ChatParams, bool, ephemeralEnabled, mEphemeral)

void ChatParams::activateEphemeral() {
	std::lock_guard<std::mutex> guard(mMutex);
	mEphemeral = true;
}

void ChatParams::deactivateEphemeral() {
	std::lock_guard<std::mutex> guard(mMutex);
	mEphemeral = false;
}

// Copying mFields alone would leave both objects pointing to one ChatParams, so that switching
// ephemeral mode on the clone would also switch it on the original. The chat settings are
// therefore cloned as well, which requires chatParams to be non-null. The account pointer stays
// shared. The ChatParams mutex is taken while this one is held, so code needing both must lock in
// that order.
std::shared_ptr<ConferenceParams> ConferenceParams::clone() const {
	auto copy = std::make_shared<ConferenceParams>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mFields = mFields;
	copy->mFields.chatParams = mFields.chatParams->clone();
	return copy;
}

KESTROVA_LOCKED_PROPERTY(ConferenceParams, bool, chatEnabled, enableChat, mFields.chat)
KESTROVA_LOCKED_PROPERTY(ConferenceParams, bool, isGroupEnabled, enableGroup, mFields.group)
KESTROVA_LOCKED_PROPERTY(ConferenceParams, bool, audioEnabled, enableAudio, mFields.audio)
KESTROVA_LOCKED_PROPERTY(ConferenceParams, bool, videoEnabled, enableVideo, mFields.video)
KESTROVA_LOCKED_PROPERTY(ConferenceParams, std::string, getSubject, setSubject, mFields.subject)
KESTROVA_LOCKED_PROPERTY(ConferenceParams, std::shared_ptr<Account>, getAccount, setAccount, mFields.account)
KESTROVA_LOCKED_PROPERTY(ConferenceParams, Conference::SecurityLevel, getSecurityLevel, setSecurityLevel,
                         mFields.securityLevel)

std::shared_ptr<ChatParams> ConferenceParams::getChatParams() const {
	// With chat disabled the caller gets null, although the stored object and its settings remain.
	// With chat enabled it gets the stored object itself, not a copy, so changes made through it
	// apply to these parameters.
	std::lock_guard<std::mutex> guard(mMutex);
	return mFields.chat ? mFields.chatParams : nullptr;
}

// Participants and their devices ---------------------------------------------------------------

ParticipantDevice::ParticipantDevice(std::shared_ptr<const Address> address, std::string name)
    : mAddress(std::move(address)), mName(std::move(name)), mTimeOfJoining(std::time(nullptr)) {
}

std::shared_ptr<const Address> ParticipantDevice::getAddress() const {
	return mAddress;
}

std::string ParticipantDevice::getName() const {
	return mName;
}

// The link back is weak because the participant owns its devices; a strong one would form a cycle
// and keep both alive. The result is null once the participant is gone, or for a device that was
// not made by Participant::addDevice.
std::shared_ptr<Participant> ParticipantDevice::getParticipant() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mParticipant.lock();
}

// Conference writes several of these fields directly in its setDevice methods and in leave,
// holding this device's mMutex.
KESTROVA_LOCKED_GETTER(ParticipantDevice, ParticipantDevice::State, getState, mState)
KESTROVA_LOCKED_GETTER(ParticipantDevice, bool, getIsSpeaking, mSpeaking)
KESTROVA_LOCKED_GETTER(ParticipantDevice, bool, getIsMuted, mMuted)
KESTROVA_LOCKED_GETTER(ParticipantDevice, bool, isInConference, mInConference)
KESTROVA_LOCKED_GETTER(ParticipantDevice, time_t, getTimeOfJoining, mTimeOfJoining)
KESTROVA_LOCKED_GETTER(ParticipantDevice, SecurityLevel, getSecurityLevel, mSecurityLevel)
KESTROVA_LOCKED_GETTER(ParticipantDevice, bool, screenSharingEnabled, mScreenSharing)

MediaDirection ParticipantDevice::getStreamCapability(StreamType type) const {
	// An explicit entry wins over the default. With no entry, Audio and Video give SendRecv and
	// other types give Inactive; once Inactive is stored for Audio, the lookup returns Inactive
	// instead of SendRecv.
	std::lock_guard<std::mutex> guard(mMutex);
	const auto it = mCapabilities.find(type);
	if (it != mCapabilities.end()) return it->second;
	return type == StreamType::Audio || type == StreamType::Video ? MediaDirection::SendRecv : MediaDirection::Inactive;
}

bool ParticipantDevice::getStreamAvailability(StreamType type) const {
	// Same rule as for capabilities: without an entry, audio and video count as available and
	// other types do not. A stored false for Video therefore overrides the default true.
	std::lock_guard<std::mutex> guard(mMutex);
	const auto it = mAvailabilities.find(type);
	if (it != mAvailabilities.end()) return it->second;
	return type == StreamType::Audio || type == StreamType::Video;
}

// The new renderer is returned without being attached to the device; the caller has to pass it to
// setNativeVideoWindowId for that.
void *ParticipantDevice::createNativeVideoWindowId() const {
	return sim::detail::createVideoRenderer();
}

// Stores the raw pointer as given and does not release the one it replaces, so the caller must
// manage the window's lifetime.
void ParticipantDevice::setNativeVideoWindowId(void *windowId) {
	sim::detail::recordWindowIdAttachment("ParticipantDevice::setNativeVideoWindowId", this, windowId);
	mNativeVideoWindowId = windowId;
}

void *ParticipantDevice::getNativeVideoWindowId() const {
	return mNativeVideoWindowId;
}

bool Participant::isFocus() const {
	return false;
}

time_t Participant::getCreationTime() const {
	return mCreationTime;
}

void Participant::setCreationTime(time_t time) {
	mCreationTime = time;
}

SecurityLevel Participant::getSecurityLevel() const {
	return SecurityLevel::None;
}

// Returns a copy of the list, so callers can loop over it without the lock while addDevice runs
// elsewhere. The devices in it are shared, not copied.
std::list<std::shared_ptr<ParticipantDevice>> Participant::getDevices() const {
	std::lock_guard<std::mutex> guard(mDevicesMutex);
	return mDevices;
}

// Does not look for duplicates: adding the same address twice gives two devices. Nothing is
// reported from here; Conference::join does that for the device it adds.
std::shared_ptr<ParticipantDevice> Participant::addDevice(const std::shared_ptr<const Address> &address,
                                                          const std::string &name) {
	auto device = std::make_shared<ParticipantDevice>(address ? address->clone() : nullptr, name);
	// Set before the device enters the list, so whoever finds it there can already reach its
	// participant. weak_from_this yields an empty link unless the participant is owned by a
	// shared_ptr.
	device->mParticipant = weak_from_this();
	std::lock_guard<std::mutex> guard(mDevicesMutex);
	mDevices.push_back(device);
	return device;
}

// Conferences ----------------------------------------------------------------------------------

Conference::Conference(std::shared_ptr<Participant> me) : mMe(std::move(me)) {
}

// The parameters are cloned, so later changes to the caller's object do not reach the conference.
// Null is accepted and leaves mParams null and the subject empty. The subject is copied out here
// and lives on its own afterwards: setSubject changes mSubject, while getCurrentParams keeps the
// initial one.
Conference::Conference(std::weak_ptr<Core> core, std::shared_ptr<Participant> me,
                       std::shared_ptr<const ConferenceParams> params, std::shared_ptr<ChatRoom> chatRoom)
    : mCore(std::move(core)), mMe(std::move(me)), mParams(params ? params->clone() : nullptr),
      mChatRoom(std::move(chatRoom)), mSubject(params ? params->getSubject() : std::string()) {
}

std::shared_ptr<Participant> Conference::getMe() const {
	return mMe;
}

// Null once the core has been destroyed, so callers have to check the result.
std::shared_ptr<Core> Conference::getCore() const {
	return mCore.lock();
}

std::shared_ptr<const ConferenceParams> Conference::getCurrentParams() const {
	return mParams;
}

KESTROVA_LOCKED_GETTER(Conference, std::string, getSubject, mSubject)
KESTROVA_LOCKED_GETTER(Conference, Conference::State, getState, mState)
KESTROVA_LOCKED_GETTER(Conference, std::shared_ptr<const Address>, getConferenceAddress, mAddress)
KESTROVA_LOCKED_GETTER(Conference, std::shared_ptr<ParticipantDevice>, getActiveSpeakerParticipantDevice,
                       mActiveSpeaker)

void Conference::setSubject(const std::string &subject) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mSubject = subject;
	}
	// Reported after the guard's scope has ended. std::mutex is not recursive, so a listener
	// calling getSubject on this thread with the mutex still held would deadlock. The other
	// setters are split into the same two steps.
	report([subject](const auto &listener, const auto &self) { listener->onSubjectChanged(self, subject); });
}

std::shared_ptr<ChatRoom> Conference::getChatRoom() const {
	return mChatRoom;
}

std::shared_ptr<Call> Conference::getCall() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mCall.lock();
}

std::list<std::shared_ptr<Participant>> Conference::getParticipantList() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mParticipants;
}

// This side's own devices come first, then those of the other participants in list order.
// getParticipantList returns a snapshot, so mMutex is not held while the participants' own mutexes
// are taken.
std::list<std::shared_ptr<ParticipantDevice>> Conference::getParticipantDeviceList() const {
	std::list<std::shared_ptr<ParticipantDevice>> devices = mMe ? mMe->getDevices() : decltype(devices)();
	for (const auto &participant : getParticipantList())
		for (const auto &device : participant->getDevices())
			devices.push_back(device);
	return devices;
}

// The first sharing device wins, and since own devices lead the list, a local share hides a remote
// one.
std::shared_ptr<ParticipantDevice> Conference::getScreenSharingParticipantDevice() const {
	for (const auto &device : getParticipantDeviceList())
		if (device->screenSharingEnabled()) return device;
	return nullptr;
}

std::shared_ptr<Participant> Conference::getScreenSharingParticipant() const {
	const auto device = getScreenSharingParticipantDevice();
	return device ? device->getParticipant() : nullptr;
}

// Returns -1 without a core, when the core is not On, for an empty list or if an address is null.
// A 0 means the invitations were attempted: an address for which the core returns no call is
// skipped.
int Conference::inviteParticipants(const std::list<std::shared_ptr<Address>> &addresses,
                                   const std::shared_ptr<const CallParams> &params) {
	const auto core = getCore();
	if (!core || core->getGlobalState() != GlobalState::On || addresses.empty()) return -1;
	// The whole list is checked before the first call is placed. With three addresses of which the
	// last is null, no call goes out, rather than two followed by an error.
	for (const auto &address : addresses)
		if (!address) return -1;
	for (const auto &address : addresses) {
		auto call = core->inviteAddressWithParams(address, params);
		if (call) attachCall(call, address);
	}
	return 0;
}

void Conference::attachCall(const std::shared_ptr<Call> &call, const std::shared_ptr<const Address> &address) {
	{
		// Test and assignment share one lock, so attaching the same call twice, even from two
		// threads, adds one participant. The scope ends before join, which reports to listeners.
		std::lock_guard<std::mutex> guard(call->mMutex);
		if (call->mConference.get() == this) return;
		call->mConference = shared_from_this();
	}
	const auto participant = join(address);
	// Present once its call runs.
	const auto state = call->getState();
	// join leaves the new device Present, which is too early for a call still being set up, so it
	// is moved to Alerting here. onCallStateChanged brings it back to Present at StreamsRunning. A
	// call attached when already Connected keeps Present.
	if (state != Call::State::StreamsRunning && state != Call::State::Connected)
		for (const auto &device : participant->getDevices())
			setDeviceState(device, ParticipantDevice::State::Alerting);
}

int Conference::addParticipants(const std::list<std::shared_ptr<Call>> &calls) {
	if (calls.empty()) return -1;
	// Null entries are skipped without an error, so a list holding just a null still returns 0.
	for (const auto &call : calls)
		if (call) attachCall(call, call->getRemoteAddress());
	return 0;
}

int Conference::addParticipant(const std::shared_ptr<const Address> &address) {
	if (!address) return -1;
	sim::detail::recordOperation("Conference::addParticipant " + address->asStringUriOnly());
	// With a call of its own into the conference, this side places no call to the new participant
	// and just lists it. Otherwise it has to invite the address itself.
	if (getCall()) {
		join(address); // the server calls it
		return 0;
	}
	return inviteParticipants({address->clone()}, nullptr);
}

int Conference::removeParticipant(const std::shared_ptr<Participant> &participant) {
	{
		// Membership is decided by pointer, not by address, so an equal but separate Participant
		// object gives -1, as does null. The lock must end with this block because leave takes it
		// again.
		std::lock_guard<std::mutex> guard(mMutex);
		if (std::find(mParticipants.begin(), mParticipants.end(), participant) == mParticipants.end()) return -1;
	}
	sim::detail::recordOperation("Conference::removeParticipant " +
	                             (participant->getAddress() ? participant->getAddress()->asStringUriOnly() : ""));
	// The call is looked up by conference and remote address, since a participant holds no link to
	// it. If several match, the last one is used.
	std::shared_ptr<Call> call;
	const auto core = getCore();
	if (core && participant->getAddress())
		for (const auto &running : core->getCalls())
			if (running->getConference().get() == this &&
			    running->getRemoteAddress()->weakEqual(participant->getAddress()))
				call = running;
	// The participant goes first, so when the ending call reaches onCallStateChanged this one is
	// already off the list and is not removed or reported a second time.
	leave(participant);
	if (call) call->terminate();
	return 0;
}

void Conference::setParticipantAdminStatus(const std::shared_ptr<Participant> &participant, bool admin) {
	if (!participant) return;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// mMe is tested separately because it is not kept in mParticipants. Anyone else outside
		// the list is ignored silently.
		if (participant != mMe &&
		    std::find(mParticipants.begin(), mParticipants.end(), participant) == mParticipants.end())
			return;
	}
	participant->mAdmin = admin;
	report([participant](const auto &listener, const auto &self) {
		listener->onParticipantAdminStatusChanged(self, participant);
	});
}

int Conference::terminate() {
	const auto core = getCore();
	if (core)
		for (const auto &call : core->getCalls())
			if (call->getConference().get() == this) call->terminate();
	// Runs even without a core; the state is then stored but nobody is told.
	setState(State::Terminated);
	return 0;
}

int Conference::enter() {
	std::lock_guard<std::mutex> guard(mMutex);
	mIn = true;
	return 0;
}

// Clears this side's own flag and leaves calls and participants alone, unlike the overload that
// takes a participant.
int Conference::leave() {
	std::lock_guard<std::mutex> guard(mMutex);
	mIn = false;
	return 0;
}

KESTROVA_LOCKED_GETTER(Conference, bool, isIn, mIn)
KESTROVA_LOCKED_PROPERTY(Conference, bool, isRecording, setRecording, mRecording)
bool Conference::getMicrophoneMuted() const {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		if (mMicrophoneMuted) return true;
	}
	// getCall locks mMutex itself, so the guard above has to be gone by now. The conference counts
	// as muted if either its own flag or its own call says so.
	const auto call = getCall();
	return call && call->getMicrophoneMuted();
}

void Conference::setMicrophoneMuted(bool muted) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mMicrophoneMuted = muted;
	}
	// Back on, the microphone is on towards every participant, also on a call placed with it off.
	const auto core = muted ? nullptr : getCore();
	// core is also null when muting, so that case ends here with just the flag set. Unmuting goes
	// on to clear the mute of each call in this conference, even if the conference flag was
	// already false.
	if (!core) return;
	for (const auto &call : core->getCalls())
		if (call->getConference().get() == this && call->getMicrophoneMuted()) call->setMicrophoneMuted(false);
}

void Conference::stopRecording() {
	setRecording(false);
}

// A null device drops the conference's own choice, after which getInputAudioDevice falls back to
// the core's device.
void Conference::setInputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mInputDevice = device;
	}
	report([device](const auto &listener, const auto &self) { listener->onAudioDeviceChanged(self, device); });
}

void Conference::setOutputAudioDevice(const std::shared_ptr<AudioDevice> &device) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mOutputDevice = device;
	}
	report([device](const auto &listener, const auto &self) { listener->onAudioDeviceChanged(self, device); });
}

std::shared_ptr<const AudioDevice> Conference::getInputAudioDevice() const {
	std::lock_guard<std::mutex> guard(mMutex);
	if (mInputDevice) return mInputDevice;
	const auto core = mCore.lock();
	return core ? core->getInputAudioDevice() : nullptr;
}

// The conference's own choice comes first, then the core's, then null if the core is gone.
std::shared_ptr<const AudioDevice> Conference::getOutputAudioDevice() const {
	std::lock_guard<std::mutex> guard(mMutex);
	if (mOutputDevice) return mOutputDevice;
	const auto core = mCore.lock();
	return core ? core->getOutputAudioDevice() : nullptr;
}

// The script ------------------------------------------------------------------------------------

std::shared_ptr<Participant> Conference::participantOf(const std::shared_ptr<const Address> &address) const {
	// Returns the first match in joining order. A null address matches nobody, and participants
	// without an address are passed over.
	std::lock_guard<std::mutex> guard(mMutex);
	for (const auto &participant : mParticipants)
		if (participant->getAddress() && address && participant->getAddress()->weakEqual(address)) return participant;
	return nullptr;
}

// Adds a new participant on each call, without checking whether the address is already present. A
// creationTime of 0 means not given and keeps the participant's own value. Without an address the
// participant gets no device.
std::shared_ptr<Participant> Conference::join(const std::shared_ptr<const Address> &address, time_t creationTime) {
	auto participant = std::make_shared<Participant>(address ? address->clone() : nullptr);
	if (creationTime) participant->setCreationTime(creationTime);
	const auto device = address ? participant->addDevice(address) : nullptr;
	// Written without the device's lock or a report, because the participant has not been
	// published yet.
	if (device) device->mState = ParticipantDevice::State::Present;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mParticipants.push_back(participant);
	}
	// Posted after the insertion, so a listener that asks for the participant list finds the
	// newcomer, and ahead of the device report, so the participant is announced before its device.
	report([participant](const auto &listener, const auto &self) { listener->onParticipantAdded(self, participant); });
	if (device)
		report([device](const auto &listener, const auto &self) { listener->onParticipantDeviceAdded(self, device); });
	return participant;
}

void Conference::leave(const std::shared_ptr<Participant> &participant) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		const auto it = std::find(mParticipants.begin(), mParticipants.end(), participant);
		// Makes a second removal harmless: it returns before anything is reported.
		if (it == mParticipants.end()) return;
		mParticipants.erase(it);
	}
	// Each lock in this loop has its own block, so the device's mutex and the conference's are not
	// held together. The device's listeners are told of Left, while the conference's learn of it
	// through onParticipantDeviceRemoved.
	for (const auto &device : participant->getDevices()) {
		{
			std::lock_guard<std::mutex> guard(device->mMutex);
			device->mInConference = false;
			device->mState = ParticipantDevice::State::Left;
		}
		{
			std::lock_guard<std::mutex> guard(mMutex);
			// Otherwise the conference would go on naming a departed device as active speaker and
			// keep it alive.
			if (mActiveSpeaker == device) mActiveSpeaker = nullptr;
		}
		reportDevice(device, [](const auto &listener, const auto &self) {
			listener->onStateChanged(self, ParticipantDevice::State::Left);
		});
		report(
		    [device](const auto &listener, const auto &self) { listener->onParticipantDeviceRemoved(self, device); });
	}
	// Comes after the device reports, the reverse of the order in join.
	report(
	    [participant](const auto &listener, const auto &self) { listener->onParticipantRemoved(self, participant); });
}

// Stores and reports even when the state is unchanged, so callers that want no repeats compare
// first, as onCallStateChanged does. The conference's listeners are posted to before the device's.
void Conference::setDeviceState(const std::shared_ptr<ParticipantDevice> &device, ParticipantDevice::State state) {
	{
		std::lock_guard<std::mutex> guard(device->mMutex);
		device->mState = state;
	}
	report([device, state](const auto &listener, const auto &self) {
		listener->onParticipantDeviceStateChanged(self, device, state);
	});
	reportDevice(device, [state](const auto &listener, const auto &self) { listener->onStateChanged(self, state); });
}

// Sets the device's own flag and leaves mActiveSpeaker alone; that is changed through
// setActiveSpeaker.
void Conference::setDeviceSpeaking(const std::shared_ptr<ParticipantDevice> &device, bool speaking) {
	{
		std::lock_guard<std::mutex> guard(device->mMutex);
		device->mSpeaking = speaking;
	}
	report([device, speaking](const auto &listener, const auto &self) {
		listener->onParticipantDeviceIsSpeakingChanged(self, device, speaking);
	});
	reportDevice(device,
	             [speaking](const auto &listener, const auto &self) { listener->onIsSpeakingChanged(self, speaking); });
}

void Conference::setDeviceMuted(const std::shared_ptr<ParticipantDevice> &device, bool muted) {
	{
		std::lock_guard<std::mutex> guard(device->mMutex);
		device->mMuted = muted;
	}
	report([device, muted](const auto &listener, const auto &self) {
		listener->onParticipantDeviceIsMuted(self, device, muted);
	});
	reportDevice(device, [muted](const auto &listener, const auto &self) { listener->onIsMuted(self, muted); });
}

void Conference::setDeviceStreamCapability(const std::shared_ptr<ParticipantDevice> &device, StreamType type,
                                           MediaDirection direction) {
	{
		std::lock_guard<std::mutex> guard(device->mMutex);
		// Inserts or overwrites, and from then on getStreamCapability no longer uses its default
		// for this type.
		device->mCapabilities[type] = direction;
	}
	// The conference's listeners get just the device and have to query it for details; the
	// device's own listeners receive the direction and type.
	report([device](const auto &listener, const auto &self) {
		listener->onParticipantDeviceMediaCapabilityChanged(self, device);
	});
	reportDevice(device, [direction, type](const auto &listener, const auto &self) {
		listener->onStreamCapabilityChanged(self, direction, type);
	});
}

void Conference::setDeviceStreamAvailability(const std::shared_ptr<ParticipantDevice> &device, StreamType type,
                                             bool available) {
	{
		std::lock_guard<std::mutex> guard(device->mMutex);
		device->mAvailabilities[type] = available;
	}
	report([device](const auto &listener, const auto &self) {
		listener->onParticipantDeviceMediaAvailabilityChanged(self, device);
	});
	reportDevice(device, [available, type](const auto &listener, const auto &self) {
		listener->onStreamAvailabilityChanged(self, available, type);
	});
}

// Does not clear the flag on other devices, so several can be sharing at once;
// getScreenSharingParticipantDevice then picks the first.
void Conference::setDeviceScreenSharing(const std::shared_ptr<ParticipantDevice> &device, bool enabled) {
	{
		std::lock_guard<std::mutex> guard(device->mMutex);
		device->mScreenSharing = enabled;
	}
	report([device, enabled](const auto &listener, const auto &self) {
		listener->onParticipantDeviceScreenSharingChanged(self, device, enabled);
	});
	reportDevice(
	    device, [enabled](const auto &listener, const auto &self) { listener->onScreenSharingChanged(self, enabled); });
}

// Null is accepted and means that nobody is the active speaker.
void Conference::setActiveSpeaker(const std::shared_ptr<ParticipantDevice> &device) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mActiveSpeaker = device;
	}
	report(
	    [device](const auto &listener, const auto &self) { listener->onActiveSpeakerParticipantDevice(self, device); });
}

void Conference::setState(State state) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mState = state;
	}
	report([state](const auto &listener, const auto &self) { listener->onStateChanged(self, state); });
	// State changes have a second audience: the core's listeners hear of them too, with the
	// conference passed along. shared_from_this requires the conference to be owned by a
	// shared_ptr.
	const auto core = getCore();
	if (core)
		core->notify([self = shared_from_this(), state](const auto &listener, const auto &current) {
			listener->onConferenceStateChanged(current, self, state);
		});
}

void Conference::report(Report fn) {
	const auto core = getCore();
	if (!core) return;
	// Capturing self keeps the conference alive until the posted work has run. The listeners are
	// fetched at that point, not when the change was made. Since the work may outlive the caller,
	// fn must hold its data by value, as the lambdas in this class do.
	core->post([self = shared_from_this(), fn = std::move(fn)] {
		for (const auto &listener : self->getListeners())
			fn(listener, self);
	});
}

void Conference::reportDevice(
    const std::shared_ptr<ParticipantDevice> &device,
    std::function<void(const std::shared_ptr<ParticipantDeviceListener> &, const std::shared_ptr<ParticipantDevice> &)>
        fn) {
	const auto core = getCore();
	if (!core) return;
	// Holds the device rather than the conference, so a device that has just left can still
	// deliver its last reports.
	core->post([device, fn = std::move(fn)] {
		for (const auto &listener : device->getListeners())
			fn(listener, device);
	});
}

// The calls of the conference --------------------------------------------------------------------

void Conference::onCallStateChanged(const std::shared_ptr<Call> &call, int state) {
	const auto callState = Call::State(state);
	// The conference's own call stands for the whole conference, not for one participant: its end
	// terminates the conference, and its other states are ignored. The check for Terminated avoids
	// a second report if terminate was there first.
	if (getCall() == call) {
		// This device's own way into a server's conference.
		if (Call::isEnded(callState) && getState() != State::Terminated) setState(State::Terminated);
		return;
	}
	const auto participant = participantOf(call->getRemoteAddress());
	// Expected when removeParticipant has already taken the participant out before ending the
	// call.
	if (!participant) return;
	if (Call::isEnded(callState)) {
		leave(participant);
		return;
	}
	// Completes what attachCall began with Alerting. Devices already Present are skipped, so a
	// call that returns to StreamsRunning causes no repeated reports.
	if (callState == Call::State::StreamsRunning)
		for (const auto &device : participant->getDevices())
			if (device->getState() != ParticipantDevice::State::Present)
				setDeviceState(device, ParticipantDevice::State::Present);
}

void Conference::onCallUpdated(const std::shared_ptr<Call> &call, bool screenSharing) {
	// Screen sharing on the conference's own call belongs to mMe; updates of other calls are
	// ignored. The comparison below keeps an update that leaves sharing unchanged from being
	// reported.
	if (getCall() != call || !mMe) return;
	for (const auto &device : mMe->getDevices())
		if (device->screenSharingEnabled() != screenSharing) setDeviceScreenSharing(device, screenSharing);
}

} // namespace kestrova
