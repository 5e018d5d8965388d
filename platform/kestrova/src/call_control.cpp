// What the user and the other side do to a call: answer, hold, renegotiate, transfer, DTMF and
// hang up, the streams that start once it is answered, ZRTP and the statistics. A call linked to
// a call of another core hands each of its acts over to that core's own thread.
#include "kestrova/address.h"
#include "kestrova/call.h"
#include "kestrova/core.h"
#include "kestrova/error_info.h"
#include "locked.h"
#include "sim_state.h"

#include <functional>

namespace kestrova {
namespace {
// A four-character authentication token derived from seed.
std::string tokenFor(const std::string &seed) {
	// The 32 symbols leave out I, O, 0 and 1, which are easily confused when read aloud. The index
	// value % 32 always falls inside the table, and each turn of the loop uses up five bits of the
	// hash: 33 gives B, then B for the 1 that is left, then A and A, so "BBAA".
	static const char Alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
	// std::hash promises equal results only within one run of the program. The two ends of a
	// linked call can be compared because they live in the same process; a token kept across runs
	// could not be.
	size_t value = std::hash<std::string>()(seed);
	std::string token;
	for (int i = 0; i < 4; ++i, value /= 32)
		token += Alphabet[value % 32];
	return token;
}

// The states in which pause and update are accepted. PausedByRemote counts, so a call the other
// side holds can still be held or renegotiated from here.
bool isRunning(Call::State state) {
	return state == Call::State::StreamsRunning || state == Call::State::PausedByRemote;
}

// Fixed starting figures: any type other than Audio gets the video ones, and only audio is given a
// jitter buffer. startStreams asks for each kind once and keeps the object for the rest of the
// call.
std::shared_ptr<CallStats> defaultStats(CallStats::Type type) {
	auto stats = std::make_shared<CallStats>(type);
	const bool audio = type == CallStats::Type::Audio;
	stats->setUploadBandwidth(audio ? 36 : 512);
	stats->setDownloadBandwidth(audio ? 36 : 480);
	stats->setJitterBufferSizeMs(audio ? 60 : 0);
	return stats;
}
} // namespace

// Does nothing when there is no linked call or it has no core. The posted task holds a shared
// pointer, so the linked call outlives the wait. It runs later, on the other core's thread, so fn
// has to test the state of the call it gets: that may have changed since the post.
void Call::toLinked(std::function<void(const std::shared_ptr<Call> &)> fn) const {
	const auto linked = getLinkedCall();
	const auto core = linked ? linked->getCore() : nullptr;
	if (core) core->post([linked, fn = std::move(fn)] { fn(linked); });
}

// Answering and ending ------------------------------------------------------------------------

int Call::accept() {
	return acceptWithParams(nullptr);
}

// Returns -1 unless the call is ringing here. This side goes to Connected and starts its streams
// first; only then is the caller told, with the parameters this side settled on.
int Call::acceptWithParams(const std::shared_ptr<const CallParams> &params) {
	if (!isIncomingRinging(getState())) return -1;
	{
		// The guard ends before setState and startStreams, since startStreams locks mMutex itself
		// and a std::mutex can't be locked twice by one thread. Null params keep those the call
		// already has.
		std::lock_guard<std::mutex> guard(mMutex);
		if (params) mParams = params->clone();
		// The caller's encryption holds when it asked for one.
		if (mRemoteParams->getMediaEncryption() != MediaEncryption::None)
			mParams->setMediaEncryption(mRemoteParams->getMediaEncryption());
	}
	setState(State::Connected, "Connected");
	startStreams();
	// Taken after the encryption was settled, so the caller receives the final choice. It is a
	// clone because another thread will own it.
	const auto offered = getParams()->clone();
	toLinked([offered](const auto &caller) {
		// The caller may have hung up between the post and this task; an answer must not bring an
		// ended call back to Connected.
		if (!isOutgoingRinging(caller->getState())) return;
		{
			std::lock_guard<std::mutex> guard(caller->mMutex);
			caller->mRemoteParams = offered;
		}
		caller->setState(State::Connected, "Connected");
		caller->startStreams();
	});
	return 0;
}

// Makes the call answered without another call supplying the answer: the remote parameters are
// built from a copy of the old ones and from this side's own video settings. It then takes the
// same two steps as acceptWithParams, Connected and startStreams.
void Call::answeredByPeer() {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		auto answer = mRemoteParams->clone();
		const bool video = mParams->videoEnabled();
		// Seen from the peer: it sends what this side receives, and receives what it sends.
		MediaDirection direction = video ? mParams->getVideoDirection() : MediaDirection::Inactive;
		// SendOnly here becomes RecvOnly in the answer and the reverse; a direction that works
		// both ways, or Inactive, reads the same from either end and is left as it is.
		if (direction == MediaDirection::SendOnly)
			direction = MediaDirection::RecvOnly;
		else if (direction == MediaDirection::RecvOnly)
			direction = MediaDirection::SendOnly;
		answer->enableVideo(video);
		answer->setVideoDirection(direction);
		mRemoteParams = answer;
	}
	setState(State::Connected, "Connected");
	startStreams();
}

// Valid only while the call rings here, otherwise -1. The caller's side gets the same reason with
// error set to true, which remoteEnded passes on to end for an outgoing call that was not
// answered.
int Call::decline(Reason reason) {
	if (!isIncomingRinging(getState())) return -1;
	end(Status::Declined, reason, "Call declined");
	toLinked([reason](const auto &caller) { caller->remoteEnded(nullptr, reason, true); });
	return 0;
}

int Call::terminate() {
	return terminateWithErrorInfo(nullptr);
}

// Ends the call from this side in any state that is not already ended. The facts that decide the
// final status are gathered before end is called, because end changes the state they are read
// from.
int Call::terminateWithErrorInfo(const std::shared_ptr<const ErrorInfo> &errorInfo) {
	const State state = getState();
	if (isEnded(state)) return -1;
	const bool ringing = isIncomingRinging(state);
	bool answered;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// mConnectedAt is negative as long as the call was never connected, so 0 already counts as
		// answered.
		answered = mConnectedAt >= 0;
		if (errorInfo) mErrorInfo = errorInfo->clone();
	}
	// A clone apart from the one in mErrorInfo, since this one is shared with the peer's record
	// and with the linked call's thread.
	const auto sent = errorInfo ? errorInfo->clone() : nullptr;
	const Reason reason = sent ? sent->getReason() : Reason::None;
	if (sent)
		if (const auto peer = sim::detail::existingPeer(mRemote)) peer->recordErrorInfo(sent);
	// An answered call ends in Success whoever hangs up. Unanswered, an incoming call counts as
	// Declined and an outgoing one as Aborted.
	const Status status = answered ? Status::Success : mDir == Dir::Incoming ? Status::Declined : Status::Aborted;
	end(status, reason, sent ? sent->getPhrase() : "Call terminated");
	// Here ringing serves as the error argument: hanging up on a call that still rings here looks
	// to the caller like decline does.
	toLinked([sent, reason, ringing](const auto &other) { other->remoteEnded(sent, reason, ringing); });
	return 0;
}

// The other side's ending, judged by how far this call had come. Still ringing here, it is Missed
// and the given reason is dropped; outgoing and unanswered, it is Declined with that reason;
// otherwise it ended normally. Only the middle case uses error.
void Call::remoteEnded(const std::shared_ptr<const ErrorInfo> &errorInfo, Reason reason, bool error) {
	const State state = getState();
	if (isEnded(state)) return;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// Replaced even by null, so the call keeps what the other side sent last and not an
		// earlier value.
		mErrorInfo = errorInfo;
	}
	if (isIncomingRinging(state))
		end(Status::Missed, Reason::None, "Call missed");
	else if (state == State::OutgoingInit || isOutgoingRinging(state))
		end(Status::Declined, reason, "Call declined", error);
	else
		end(Status::Success, Reason::None, "Call ended");
}

// Hold and renegotiation ----------------------------------------------------------------------

int Call::pause() {
	// A call already held here is Paused, which isRunning leaves out, so a second pause returns
	// -1.
	if (!isRunning(getState())) return -1;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mPausedLocally = true;
		// A negative time switches the periodic statistics off in reportStatsIfDue until
		// startStreams sets it again.
		mLastStatsAt = -1;
	}
	setState(State::Pausing, "Pausing call");
	setState(State::Paused, "Call paused");
	toLinked([](const auto &other) { other->remotePaused(true); });
	return 0;
}

// Lifts only this side's hold. When both sides hold and this one resumes, the call goes to
// PausedByRemote and no streams start; they start when the other side resumes and
// remotePaused(false) arrives.
int Call::resume() {
	if (getState() != State::Paused) return -1;
	bool pausedByRemote;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mPausedLocally = false;
		pausedByRemote = mPausedByRemote;
	}
	// Set in both cases, before the final state is chosen from the flag read under the lock.
	setState(State::Resuming, "Resuming call");
	if (pausedByRemote)
		setState(State::PausedByRemote, "Call paused by remote");
	else
		startStreams();
	toLinked([](const auto &other) { other->remotePaused(false); });
	return 0;
}

// Applies the other side's hold or release. Both holds are kept as separate flags, so they can be
// set and lifted in any order.
void Call::remotePaused(bool paused) {
	if (isEnded(getState())) return;
	bool pausedLocally;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// Stored even while this side holds the call, because resume reads it to decide whether
		// streams may start.
		mPausedByRemote = paused;
		pausedLocally = mPausedLocally;
		if (paused) mLastStatsAt = -1;
	}
	// A call this side holds stays Paused whatever the other side does.
	if (pausedLocally) return;
	if (paused)
		setState(State::PausedByRemote, "Call paused by remote");
	else
		startStreams();
}

// Renegotiates with new parameters, or with the present ones when params is null. It applies them
// here, restarts the streams, tells the conference about a change of screen sharing and then makes
// the offer to the linked call.
int Call::update(const std::shared_ptr<const CallParams> &params) {
	if (!isRunning(getState())) return -1;
	// Read only when params are given. Without them it stays false, so the conference test below
	// also asks for params: otherwise a share that was already running would look newly started.
	bool wasSharing = false;
	if (params) {
		auto next = params->clone();
		std::lock_guard<std::mutex> guard(mMutex);
		wasSharing = mParams->screenSharingEnabled();
		// Recording is not up for negotiation: stopRecording looks at this flag, so losing it here
		// would leave a running recording that could not be stopped.
		next->setRecording(mParams->isRecording());
		mParams = next;
	}
	const auto offered = getParams()->clone();
	sim::detail::recordOperation("Call::update screenSharing=" + std::to_string(offered->screenSharingEnabled()) +
	                             " layout=" + std::to_string(int(offered->getConferenceVideoLayout())) +
	                             " video=" + std::to_string(offered->videoEnabled()) +
	                             " direction=" + std::to_string(int(offered->getVideoDirection())));
	setState(State::Updating, "Updating call");
	startStreams();
	// Only an offer that turns the share on or off changes what the conference shows.
	if (const auto conference = getConference(); conference && params && wasSharing != offered->screenSharingEnabled())
		conference->onCallUpdated(shared_from_this(), offered->screenSharingEnabled());
	toLinked([offered](const auto &other) {
		// An offer reaching a call that is held on its own side, or has ended, is dropped.
		if (!isRunning(other->getState())) return;
		{
			std::lock_guard<std::mutex> guard(other->mMutex);
			// The flag in the remote parameters is kept by remoteRecording, so the old value is
			// carried over before the offer replaces them. Writing to offered is possible here
			// because this side has finished reading it.
			offered->setRecording(other->mRemoteParams->isRecording());
			other->mRemoteParams = offered;
		}
		other->setState(State::UpdatedByRemote, "Call updated by remote");
		other->startStreams();
	});
	return 0;
}

// Turns the negotiated parameters into the current ones and brings the call to StreamsRunning. It
// is used after an answer, a resume, a release by the other side and a renegotiation, so it has to
// bear being run again. mMutex must not be held by the caller.
void Call::startStreams() {
	const long long now = sim::detail::nowMs();
	bool video;
	bool zrtp;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// The codecs, definitions and frame rates in use are written to a copy, so that they never
		// turn up in mParams as if they had been asked for.
		auto current = mParams->clone();
		current->setUsedAudioPayloadType(std::make_shared<PayloadType>("opus", 48000));
		video = current->videoEnabled();
		if (video) {
			current->setUsedVideoPayloadType(std::make_shared<PayloadType>("VP8", 90000));
			current->setSentVideoDefinition(std::make_shared<VideoDefinition>("720p"));
			current->setReceivedVideoDefinition(std::make_shared<VideoDefinition>("720p"));
			current->setSentFramerate(30);
			current->setReceivedFramerate(30);
		}
		mCurrentParams = current;
		zrtp = current->getMediaEncryption() == MediaEncryption::ZRTP;
		// Created on the first start only; later starts keep the same object, and so does anyone
		// who fetched it through getStats.
		if (!mAudioStats) mAudioStats = defaultStats(CallStats::Type::Audio);
		if (video && !mVideoStats) mVideoStats = defaultStats(CallStats::Type::Video);
		if (zrtp) mAudioStats->setZrtp({"AES-256", "X25519/Kyber512", "SHA-384", "HMAC-SHA1-80", "Base32", true});
		// The reports at the end of this method count as the first ones, so the next periodic
		// report is due one full interval from here.
		mLastStatsAt = now;
	}
	setState(State::StreamsRunning, "Streams running");
	// Comes after mCurrentParams has been set, which is where it reads the encryption.
	reportEncryption();
	reportStats(CallStats::Type::Audio);
	if (video) reportStats(CallStats::Type::Video);
}

// Transfer and DTMF -----------------------------------------------------------------------------

void Call::reportTransferState(State state) {
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mTransferState = state;
	}
	// Reported after the lock is released, so a listener may call back into methods of the call
	// that take mMutex.
	report([state](const auto &listener, const auto &self) { listener->onTransferStateChanged(self, state); },
	       [state](const auto &listener, const auto &core, const auto &self) {
		       listener->onTransferStateChanged(core, self, state);
	       });
}

// The target is stored and the stages of the transfer are reported one after another, with no wait
// between them. They come before end, so listeners see the transfer succeed while the call still
// exists.
int Call::transferTo(const std::shared_ptr<const Address> &target) {
	if (!target || isEnded(getState())) return -1;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		mTransferTarget = target;
	}
	reportTransferState(State::OutgoingInit);
	reportTransferState(State::OutgoingProgress);
	reportTransferState(State::Connected);
	end(Status::Success, Reason::Transferred, "Call transferred");
	// To the other side this is an ordinary hang-up, without reason or error.
	toLinked([](const auto &other) { other->remoteEnded(nullptr, Reason::None, false); });
	return 0;
}

// Only the remote address of dest is used; dest itself is neither changed nor ended. Null, this
// very call or an ended dest gives -1, and transferTo then checks the state of this call.
int Call::transferToAnother(const std::shared_ptr<Call> &dest) {
	if (!dest || dest.get() == this || isEnded(dest->getState())) return -1;
	return transferTo(dest->getRemoteAddress());
}

int Call::sendDtmf(char dtmf) {
	// Recorded before the state is tested, so an attempt on an ended call is noted too. The cast
	// keeps codes above 127 from turning negative where char is signed; '5' is recorded as 53.
	sim::detail::recordOperation("Call::sendDtmf " + std::to_string(int(static_cast<unsigned char>(dtmf))));
	if (isEnded(getState())) return -1;
	if (const auto peer = sim::detail::existingPeer(mRemote)) peer->recordDtmf(dtmf);
	toLinked([dtmf](const auto &other) { other->notifyDtmf(dtmf); });
	return 0;
}

// ZRTP ----------------------------------------------------------------------------------------------

void Call::reportEncryption() {
	std::string token;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		const MediaEncryption encryption = mCurrentParams->getMediaEncryption();
		// Reported once per call, however often the streams restart. None leaves the flag unset,
		// so encryption that comes in with a later update is still reported.
		if (mEncryptionReported || encryption == MediaEncryption::None) return;
		mEncryptionReported = true;
		if (encryption == MediaEncryption::ZRTP) {
			const auto linked = mLinked.lock();
			// Call ID plus direction is the seed at both ends. What one call computes as its local
			// token is therefore what the linked call computes as its remote one. With any
			// encryption but ZRTP the token stays empty.
			token = tokenFor(mLog->getCallId() + "/" + std::to_string(int(mDir)));
			mRemoteToken = linked ? tokenFor(linked->mLog->getCallId() + "/" + std::to_string(int(linked->mDir)))
			                      : tokenFor(mLog->getCallId() + "/peer");
		}
	}
	report([token](const auto &listener, const auto &self) { listener->onEncryptionChanged(self, true, token); },
	       [token](const auto &listener, const auto &core, const auto &self) {
		       listener->onCallEncryptionChanged(core, self, true, token);
	       });
}

std::string Call::getLocalAuthenticationToken() const {
	std::lock_guard<std::mutex> guard(mMutex);
	// Computed again from the seed reportEncryption uses, so the two must change together. An
	// empty mRemoteToken means that no tokens were made for this call.
	return mRemoteToken.empty() ? std::string() : tokenFor(mLog->getCallId() + "/" + std::to_string(int(mDir)));
}

std::list<std::string> Call::getRemoteAuthenticationTokens() const {
	std::lock_guard<std::mutex> guard(mMutex);
	if (mRemoteToken.empty()) return {};
	std::list<std::string> tokens;
	// Three wrong choices derived from the right token, so repeated calls return the same list.
	for (int i = 1; i < 4; ++i)
		tokens.push_back(tokenFor(mRemoteToken + std::to_string(i)));
	// The right one sits at a place of its own in each call.
	auto it = tokens.begin();
	// The remainder runs from 0 to 3 in a list of three: 0 puts the right token first, and 3
	// reaches the end, where insert appends it.
	std::advance(it, std::hash<std::string>()(mRemoteToken) % 4);
	tokens.insert(it, mRemoteToken);
	return tokens;
}

void Call::checkAuthenticationTokenSelected(const std::string &token) {
	bool verified;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// Without the first test an empty selection would equal the empty token of a call without
		// ZRTP and verify it.
		verified = !mRemoteToken.empty() && token == mRemoteToken;
		// A wrong choice also takes back an earlier verification, while the cache mismatch is
		// cleared only by a right one.
		mTokenVerified = verified;
		if (verified) mCacheMismatch = false;
	}
	report([verified](const auto &listener, const auto &self) {
		listener->onAuthenticationTokenVerified(self, verified);
	});
}

KESTROVA_LOCKED_GETTER(Call, bool, getAuthenticationTokenVerified, mTokenVerified)
KESTROVA_LOCKED_PROPERTY(Call, bool, getZrtpCacheMismatchFlag, setZrtpCacheMismatchFlag, mCacheMismatch)

void Call::skipZrtpAuthentication() {
	sim::detail::recordOperation("Call::skipZrtpAuthentication");
}

// Statistics -------------------------------------------------------------------------------------

std::shared_ptr<CallStats> Call::getStats(CallStats::Type type) const {
	std::lock_guard<std::mutex> guard(mMutex);
	// Hands out the call's own object, not a copy. Audio and video are null until startStreams has
	// created them, and other types, Text among them, always give null.
	switch (type) {
	case CallStats::Type::Audio:
		return mAudioStats;
	case CallStats::Type::Video:
		return mVideoStats;
	default:
		return nullptr;
	}
}

std::shared_ptr<CallStats> Call::getAudioStats() const {
	return getStats(CallStats::Type::Audio);
}

std::shared_ptr<CallStats> Call::getVideoStats() const {
	return getStats(CallStats::Type::Video);
}

std::shared_ptr<CallStats> Call::getTextStats() const {
	return getStats(CallStats::Type::Text);
}

void Call::reportStats(CallStats::Type type) {
	std::shared_ptr<const CallStats> stats = getStats(type);
	// Listeners get an empty set of statistics in place of a null pointer.
	if (!stats) stats = std::make_shared<CallStats>(type);
	report([stats](const auto &listener, const auto &self) { listener->onStatsUpdated(self, stats); },
	       [stats](const auto &listener, const auto &core, const auto &self) {
		       listener->onCallStatsUpdated(core, self, stats);
	       });
}

void Call::reportStatsIfDue(long long now) {
	bool video;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// Nothing is due while the call is held, before streams have started or within
		// StatsIntervalMs of the last report.
		if (mState != State::StreamsRunning || mLastStatsAt < 0 || now - mLastStatsAt < StatsIntervalMs) return;
		// Counted from now and not from the moment the report fell due, so a late check leads to
		// one report and not to several in a row.
		mLastStatsAt = now;
		video = mVideoStats != nullptr;
	}
	reportStats(CallStats::Type::Audio);
	if (video) reportStats(CallStats::Type::Video);
}

// Headset -------------------------------------------------------------------------------------------

void Call::pressHeadsetButton(HeadsetButton button) {
	// The button changes nothing in the call itself: it only asks the listeners, which decide
	// whether to answer, hold or hang up.
	report([button](const auto &listener, const auto &self) {
		switch (button) {
		case HeadsetButton::Answer:
			return listener->onHeadsetAnswerCallRequested(self);
		case HeadsetButton::End:
			return listener->onHeadsetEndCallRequested(self);
		case HeadsetButton::Hold:
			return listener->onHeadsetHoldCallRequested(self);
		case HeadsetButton::Resume:
			return listener->onHeadsetResumeCallRequested(self);
		case HeadsetButton::Reject:
			return listener->onHeadsetRejectCallRequested(self);
		// Both buttons share one callback; its flag is true for MuteOn and false for MuteOff.
		case HeadsetButton::MuteOn:
		case HeadsetButton::MuteOff:
			return listener->onHeadsetMicrophoneMuteToggled(self, button == HeadsetButton::MuteOn);
		}
	});
}

} // namespace kestrova
