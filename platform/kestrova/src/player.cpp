/*
 * Simulates playback without producing sound: the file is only probed for its duration and video,
 * and the position is computed from the clock. open() leads from Closed to Paused, start() and
 * pause() switch between Playing and Paused, and close() returns to Closed. The end is noticed
 * only when takeEndOfFile() is called.
 */
#include "kestrova/player.h"
#include "sim_media.h"
#include "sim_state.h"
#include "sim_video.h"

#include "kestrova/media.h"

#include <algorithm>
#include <fluxwane/media_file.h>

namespace kestrova {

namespace {
// Whether the sound card is still among the devices and can play (it may have been unplugged).
bool canPlayTo(const std::string &cardId) {
	for (const auto &device : sim::detail::audioDevices())
		if (device->getId() == cardId && device->hasCapability(AudioDevice::CapabilityPlay)) return true;
	return false;
}
} // namespace

Player::Player(std::string cardId) : mCardId(std::move(cardId)) {
	sim::detail::countPlayer(+1);
}

Player::~Player() {
	sim::detail::countPlayer(-1);
}

int Player::open(const std::string &filename) {
	std::lock_guard<std::mutex> guard(mMutex);
	// An open file has to be closed first; a failed probe leaves the player Closed.
	if (mState != State::Closed) return -1;
	const auto info = fluxwane::media::probe(filename);
	if (!info) return -1;
	mFile = filename;
	// Capped before narrowing, as a longer duration would not fit an int.
	mDurationMs = int(std::min<long long>(info->durationMs, INT32_MAX));
	mHasVideo = info->hasVideo;
	mPositionMs = 0;
	mEndReported = false;
	mState = State::Paused;
	return 0;
}

int Player::start() {
	std::lock_guard<std::mutex> guard(mMutex);
	if (mState == State::Closed) return -1;
	if (mState == State::Playing) return 0;
	// Checked at each start, because the card can vanish while paused.
	if (!canPlayTo(mCardId)) return -1;
	mPlayingSince = sim::detail::nowMs();
	mEndReported = false;
	mState = State::Playing;
	return 0;
}

int Player::pause() {
	std::lock_guard<std::mutex> guard(mMutex);
	if (mState == State::Closed) return -1;
	// Must precede the state change: once Paused, positionLocked() returns the old mPositionMs and
	// the time played would be lost.
	mPositionMs = positionLocked();
	mState = State::Paused;
	return 0;
}

int Player::seek(int offsetMs) {
	std::lock_guard<std::mutex> guard(mMutex);
	if (mState == State::Closed) return -1;
	// With a duration of 5000, 7000 becomes 5000 and -10 becomes 0. Restarting the clock below
	// keeps time played before the seek from being added.
	mPositionMs = std::clamp(offsetMs, 0, mDurationMs);
	mPlayingSince = sim::detail::nowMs();
	mEndReported = false;
	return 0;
}

void Player::close() {
	std::lock_guard<std::mutex> guard(mMutex);
	mState = State::Closed;
	mFile.clear();
	mDurationMs = 0;
	mHasVideo = false;
	mPositionMs = 0;
}

Player::State Player::getState() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mState;
}

// The caller must hold mMutex. From position 2000, after 3500 ms of play, it gives 5500, or 5000
// if the file ends there.
int Player::positionLocked() const {
	if (mState != State::Playing) return mPositionMs;
	const long long played = sim::detail::nowMs() - mPlayingSince;
	return int(std::min<long long>(mDurationMs, mPositionMs + std::max(0LL, played)));
}

int Player::getCurrentPosition() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return positionLocked();
}

int Player::getDuration() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mDurationMs;
}

bool Player::getIsVideoAvailable() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mHasVideo;
}

std::string Player::getCardId() const {
	return mCardId;
}

void *Player::createWindowId() {
	if (!sim::detail::videoRendererAvailable()) return nullptr;
	return sim::detail::createVideoRenderer();
}

void Player::setWindowId(void *windowId) {
	sim::detail::recordWindowIdAttachment("Player::setWindowId", this, windowId);
	std::lock_guard<std::mutex> guard(mMutex);
	mWindowId = windowId;
}

void *Player::getWindowId() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mWindowId;
}

// Returns true once per end reached, then leaves the player Paused at the end; start(), seek() or
// open() re-arms it.
bool Player::takeEndOfFile() {
	std::lock_guard<std::mutex> guard(mMutex);
	if (mState != State::Playing || mEndReported || positionLocked() < mDurationMs) return false;
	mPositionMs = mDurationMs;
	mState = State::Paused;
	mEndReported = true;
	return true;
}

} // namespace kestrova
