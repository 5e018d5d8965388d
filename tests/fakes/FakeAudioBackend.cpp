/*
 * Passes a test's calls on to the device that runs and keeps what the devices were told in the
 * backend that made them. A device becomes the running one when its start succeeds, and stays so
 * until it is destroyed or another one starts. The callbacks for queued chunks wait in one queue
 * of the backend, which complete empties from the oldest on. Devices hold a reference to the
 * backend, so it must outlive them.
 */
#include "FakeAudioBackend.h"

namespace orvelle::test {

class FakeAudioBackend::FakeDevice : public OrvelleAudioBackend::Device {
public:
	FakeDevice(FakeAudioBackend &backend, Events events) : mBackend(backend), events(std::move(events)) {
		++mBackend.alive;
	}
	~FakeDevice() override {
		--mBackend.alive;
		// A device destroyed after a newer one started must leave the newer one running.
		if (mBackend.mRunning == this) mBackend.mRunning = nullptr;
		// The callbacks of chunks still queued are dropped without being called. A device that
		// never started leaves the queue alone.
		if (started) mBackend.mPlayed.clear();
	}
	Format inputFormat() const override {
		return mBackend.format;
	}
	int start() override {
		if (mBackend.startError) return mBackend.startError;
		started = true;
		mBackend.mRunning = this;
		return 0;
	}
	void setInputMuted(bool muted) override {
		mBackend.muted = muted;
	}
	void play(const QByteArray &pcm, std::function<void()> played) override {
		mBackend.chunks << pcm;
		mBackend.mPlayed.push_back(std::move(played));
	}
	void stopPlayback() override {
		++mBackend.playbackStops;
		// A stopped player reports every chunk it drops.
		mBackend.complete();
	}

	FakeAudioBackend &mBackend;
	Events events;
	bool started = false;
};

void FakeAudioBackend::answer(bool granted) {
	// The list is emptied before the first callback runs, so a request made from within one waits
	// for the next answer.
	for (const auto &request : std::exchange(requests, {}))
		request(granted);
}

bool FakeAudioBackend::feed(const QByteArray &pcm) {
	if (!mRunning || !mRunning->events.captured) return false;
	mRunning->events.captured(pcm);
	return true;
}

bool FakeAudioBackend::render(const QByteArray &pcm) {
	if (!mRunning || !mRunning->events.rendered) return false;
	mRunning->events.rendered(pcm);
	return true;
}

bool FakeAudioBackend::changeDevices() {
	if (!mRunning || !mRunning->events.devicesChanged) return false;
	mRunning->events.devicesChanged();
	return true;
}

bool FakeAudioBackend::failOutput(int code) {
	if (!mRunning || !mRunning->events.outputFailed) return false;
	mRunning->events.outputFailed(code);
	return true;
}

int FakeAudioBackend::complete(int count) {
	int done = 0;
	// Each callback leaves the queue before it runs, so it may call play or stopPlayback itself.
	// With a negative count, chunks it queues are completed in the same call.
	while (!mPlayed.empty() && (count < 0 || done < count)) {
		auto played = std::move(mPlayed.front());
		mPlayed.pop_front();
		played();
		++done;
	}
	return done;
}

std::unique_ptr<OrvelleAudioBackend::Device> FakeAudioBackend::voice(Events events) {
	return make(std::move(events), true);
}

std::unique_ptr<OrvelleAudioBackend::Device> FakeAudioBackend::capture(Events events) {
	return make(std::move(events), false);
}

std::unique_ptr<OrvelleAudioBackend::Device> FakeAudioBackend::make(Events events, bool voice) {
	++made;
	lastWasVoice = voice;
	return std::make_unique<FakeDevice>(*this, std::move(events));
}

} // namespace orvelle::test
