/*
 * Simulates a recorder that captures no samples: it keeps count of the time spent running and, on
 * closing, hands the media library a length, a tone and whether there is a video track. open()
 * leads from Closed to Paused, start() and pause() go between Paused and Running, and close()
 * writes the file. The time comes from the simulated clock, so a test that drives the clock also
 * drives the duration.
 */
#include "kestrova/recorder.h"
#include "locked.h"
#include "sim_media.h"
#include "sim_state.h"

#include <fluxwane/media_file.h>

namespace kestrova {

namespace media = fluxwane::media;

std::shared_ptr<RecorderParams> RecorderParams::clone() const {
	auto copy = std::make_shared<RecorderParams>();
	// Only the source is locked: nobody else can reach the copy yet.
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mFileFormat = mFileFormat;
	copy->mVideoCodec = mVideoCodec;
	return copy;
}

KESTROVA_LOCKED_PROPERTY(RecorderParams, MediaFileFormat, getFileFormat, setFileFormat, mFileFormat)
KESTROVA_LOCKED_PROPERTY(RecorderParams, std::string, getVideoCodec, setVideoCodec, mVideoCodec)

namespace {
media::Container containerOf(const RecorderParams &params) {
	return params.getFileFormat() == MediaFileFormat::Wav ? media::Container::Wav : media::Container::Matroska;
}
} // namespace

// Null params become default ones, so mParams can be used unchecked. The count raised here is
// lowered by the destructor.
Recorder::Recorder(std::shared_ptr<const RecorderParams> params)
    : mParams(params ? std::move(params) : std::make_shared<RecorderParams>()) {
	sim::detail::countRecorder(+1);
}

Recorder::~Recorder() {
	sim::detail::countRecorder(-1);
}

int Recorder::open(const std::string &file) {
	std::lock_guard<std::mutex> guard(mMutex);
	if (file.empty() || mState != State::Closed) return -1;
	// The unfinished file is written before any member changes: when that fails, the recorder
	// stays closed and keeps its earlier file and duration.
	if (!media::writeUnfinished(file, containerOf(*mParams))) return -1;
	mFile = file;
	mRecordedMs = 0;
	mState = State::Paused;
	return 0;
}

int Recorder::start() {
	std::lock_guard<std::mutex> guard(mMutex);
	if (mState == State::Closed) return -1;
	// Only a paused recorder takes a new starting time; doing so while running would lose the time
	// since the first start().
	if (mState == State::Paused) mRunningSince = sim::detail::nowMs();
	mState = State::Running;
	return 0;
}

int Recorder::pause() {
	std::lock_guard<std::mutex> guard(mMutex);
	if (mState == State::Closed) return -1;
	// Must come before the state changes, since durationLocked() adds the running span only while
	// Running. With 500 ms recorded and running since 1000, a pause at 3000 gives 500 + 2000 =
	// 2500.
	mRecordedMs = durationLocked();
	mState = State::Paused;
	return 0;
}

void Recorder::close() {
	std::lock_guard<std::mutex> guard(mMutex);
	if (mState == State::Closed) return;
	mRecordedMs = durationLocked();
	mState = State::Closed;
	media::Recording recording;
	recording.lengthMs = mRecordedMs;
	// The tone is the one set at the moment of closing, whatever it was during the recording.
	recording.toneHz = sim::detail::captureSignal().toneHz;
	recording.videoTrack = !mParams->getVideoCodec().empty();
	media::write(mFile, containerOf(*mParams), recording);
}

// The caller holds mMutex. The span is kept from going negative because the clock can step back,
// as when a reset leaves an advanced manual clock for the real one.
int Recorder::durationLocked() const {
	if (mState != State::Running) return int(mRecordedMs);
	return int(mRecordedMs + std::max(0LL, sim::detail::nowMs() - mRunningSince));
}

Recorder::State Recorder::getState() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mState;
}

KESTROVA_LOCKED_GETTER(Recorder, std::string, getFile, mFile)

int Recorder::getDuration() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return durationLocked();
}

float Recorder::getCaptureVolume() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mState == State::Running ? sim::detail::captureSignal().volume : 0.f;
}

std::shared_ptr<const RecorderParams> Recorder::getParams() const {
	return mParams;
}

} // namespace kestrova
