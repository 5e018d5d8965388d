// Sound devices for tests: a scripted OrvelleAudioBackend. The test decides the microphone's
// permission (or answers the request itself), the input format and a start failure, then plays
// the audio thread: it hands captured buffers to the running device, completes queued chunks and
// announces device changes. Everything the device was asked to do is recorded.
#pragma once

#include "service/OrvelleAudioBackend.h"

#include <QByteArray>
#include <QList>
#include <deque>
#include <functional>

namespace orvelle::test {

class FakeAudioBackend : public OrvelleAudioBackend {
public:
	Permission status = Granted;
	Format format{16000, 1};
	int startError = 0;

	// Requests of the permission, waiting for answer().
	QList<std::function<void(bool)>> requests;
	void answer(bool granted);

	// Devices made, running now (0 or 1 in practice), and the kind of the last one.
	int made = 0;
	int alive = 0;
	bool lastWasVoice = false;
	bool muted = false;
	int playbackStops = 0;
	QList<QByteArray> chunks; // every chunk handed to play
	int waiting() const {
		return int(mPlayed.size());
	}

	// As the audio thread would: one captured buffer, rendered output, a device change. False when
	// no device runs.
	bool feed(const QByteArray &pcm);
	bool render(const QByteArray &pcm);
	bool changeDevices();
	// The output could not be opened again (outputFailed with code).
	bool failOutput(int code);
	// Reports the oldest count queued chunks as played (all when negative); how many were.
	int complete(int count = -1);

	Permission permission() override {
		return status;
	}
	void requestPermission(std::function<void(bool granted)> answer) override {
		requests << std::move(answer);
	}
	std::unique_ptr<Device> voice(Events events) override;
	std::unique_ptr<Device> capture(Events events) override;

private:
	class FakeDevice;
	std::unique_ptr<Device> make(Events events, bool voice);

	FakeDevice *mRunning = nullptr;
	std::deque<std::function<void()>> mPlayed;
};

} // namespace orvelle::test
