// The echo canceller of live voice (libspeexdsp): the microphone at 16 kHz, cleaned of what the
// speakers played. Both sides are fed from the audio device's one thread.
#pragma once

#include "service/OrvelleAudioConverter.h"

#include <QByteArray>

struct SpeexEchoState_;

class OrvelleEchoCanceller {
public:
	// 16 kHz, frames of 20 ms.
	static constexpr int Rate = 16000;
	static constexpr int FrameSamples = 320;

	OrvelleEchoCanceller();
	~OrvelleEchoCanceller();
	OrvelleEchoCanceller(const OrvelleEchoCanceller &) = delete;
	OrvelleEchoCanceller &operator=(const OrvelleEchoCanceller &) = delete;

	bool isValid() const {
		return mState != nullptr;
	}
	// 24 kHz mono samples that went out to the speakers.
	void played(const QByteArray &pcm);
	// 16 kHz mono microphone samples in; the cleaned whole frames out (the rest waits for the next).
	QByteArray capture(const QByteArray &pcm);

private:
	SpeexEchoState_ *mState = nullptr;
	OrvelleAudioConverter mFarConverter;
	QByteArray mFar;
	QByteArray mNear;
};
