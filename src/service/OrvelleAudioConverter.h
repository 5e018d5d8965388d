// Converts captured 16-bit interleaved samples of any rate and channel count to mono at one rate:
// channels are averaged, the rate is changed with libspeexdsp's resampler. The resampler keeps a
// little history between buffers, so one converter serves one stream.
#pragma once

#include <QByteArray>

struct SpeexResamplerState_;

class OrvelleAudioConverter {
public:
	OrvelleAudioConverter(int inputRate, int inputChannels, int outputRate);
	~OrvelleAudioConverter();
	OrvelleAudioConverter(const OrvelleAudioConverter &) = delete;
	OrvelleAudioConverter &operator=(const OrvelleAudioConverter &) = delete;

	// Whether the formats can be converted.
	bool isValid() const {
		return mValid;
	}
	// One buffer of whole frames (a partial frame at the end is ignored); mono samples out.
	QByteArray convert(const QByteArray &pcm);

private:
	int mInputRate = 0;
	int mChannels = 0;
	int mOutputRate = 0;
	bool mValid = false;
	SpeexResamplerState_ *mResampler = nullptr;
};
