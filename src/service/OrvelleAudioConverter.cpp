/*
 * Averages each frame to one mono sample, then returns the samples as they are when the rates
 * match or passes them through a Speex resampler that lives as long as the object. The constructor
 * settles which path applies, and convert returns an empty array unless it succeeded.
 */
#include "OrvelleAudioConverter.h"

#include <QVector>
#include <QtEndian>
#include <speex/speex_resampler.h>

namespace {
// A quality meant for voice: little delay and cost.
constexpr int ResamplerQuality = 3;
} // namespace

OrvelleAudioConverter::OrvelleAudioConverter(int inputRate, int inputChannels, int outputRate)
    : mInputRate(inputRate), mChannels(inputChannels), mOutputRate(outputRate) {
	if (inputRate <= 0 || inputChannels <= 0 || outputRate <= 0) return;
	if (inputRate != outputRate) {
		int error = 0;
		mResampler =
		    speex_resampler_init(1, spx_uint32_t(inputRate), spx_uint32_t(outputRate), ResamplerQuality, &error);
		if (!mResampler || error != RESAMPLER_ERR_SUCCESS) return;
	}
	mValid = true;
}

OrvelleAudioConverter::~OrvelleAudioConverter() {
	if (mResampler) speex_resampler_destroy(mResampler);
}

QByteArray OrvelleAudioConverter::convert(const QByteArray &pcm) {
	if (!mValid) return {};
	// Two bytes per sample: 10 bytes of stereo make 2 frames, and the last 2 bytes are left out.
	const qsizetype frames = pcm.size() / (2 * mChannels);
	QVector<spx_int16_t> mono(frames);
	const char *data = pcm.constData();
	for (qsizetype frame = 0; frame < frames; ++frame) {
		// 32 bits wide, since two samples of 32767 already exceed 16 bits.
		qint32 sum = 0;
		for (int channel = 0; channel < mChannels; ++channel)
			sum += qFromLittleEndian<qint16>(data + 2 * (frame * mChannels + channel));
		mono[frame] = spx_int16_t(sum / mChannels);
	}
	if (!mResampler) {
		QByteArray out(frames * 2, Qt::Uninitialized);
		for (qsizetype i = 0; i < frames; ++i)
			qToLittleEndian<qint16>(mono[i], out.data() + 2 * i);
		return out;
	}
	// Room for every sample this buffer can give, and a little for the resampler's history.
	const qsizetype capacity = (frames * mOutputRate + mInputRate - 1) / mInputRate + 32;
	// For 480 frames from 48000 to 24000 Hz the capacity is 240 + 32 = 272.
	QVector<spx_int16_t> converted(capacity);
	// Both counts go in and out: the call replaces made with the number of samples it wrote, which
	// may be below capacity.
	spx_uint32_t taken = spx_uint32_t(frames);
	spx_uint32_t made = spx_uint32_t(capacity);
	if (speex_resampler_process_int(mResampler, 0, mono.constData(), &taken, converted.data(), &made) !=
	    RESAMPLER_ERR_SUCCESS)
		return {};
	QByteArray out(qsizetype(made) * 2, Qt::Uninitialized);
	for (spx_uint32_t i = 0; i < made; ++i)
		qToLittleEndian<qint16>(converted[i], out.data() + 2 * i);
	return out;
}
