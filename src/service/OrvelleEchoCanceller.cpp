/*
 * Queues the far end, resampled to 16 kHz, in mFar and the microphone in mNear, then takes both
 * off in frames of 640 bytes and has Speex remove the one from the other. Input may come in pieces
 * of any length.
 */
#include "OrvelleEchoCanceller.h"

#include <speex/speex_echo.h>

namespace {
// The echo tail the filter covers: 200 ms.
constexpr int TailSamples = OrvelleEchoCanceller::Rate / 5;
constexpr qsizetype FrameBytes = OrvelleEchoCanceller::FrameSamples * 2;
// What of the far end may wait for the microphone: one second.
constexpr qsizetype FarLimit = OrvelleEchoCanceller::Rate * 2;
} // namespace

OrvelleEchoCanceller::OrvelleEchoCanceller() : mFarConverter(24000, 1, Rate) {
	mState = speex_echo_state_init(FrameSamples, TailSamples);
	if (!mState) return;
	int rate = Rate;
	// Speex assumes 8 kHz unless told otherwise.
	speex_echo_ctl(mState, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
}

OrvelleEchoCanceller::~OrvelleEchoCanceller() {
	if (mState) speex_echo_state_destroy(mState);
}

void OrvelleEchoCanceller::played(const QByteArray &pcm) {
	mFar += mFarConverter.convert(pcm);
	// The oldest audio goes first: of 33000 bytes waiting, 1000 are dropped and 32000 stay.
	if (mFar.size() > FarLimit) mFar.remove(0, mFar.size() - FarLimit);
}

QByteArray OrvelleEchoCanceller::capture(const QByteArray &pcm) {
	mNear += pcm;
	QByteArray out;
	if (!mState) return out;
	const QByteArray silence(FrameBytes, '\0');
	while (mNear.size() >= FrameBytes) {
		// Silence stands for the far end while nothing plays.
		const QByteArray far = mFar.size() >= FrameBytes ? mFar.left(FrameBytes) : silence;
		// A rest shorter than a frame goes too: with 200 bytes waiting, silence is used and mFar
		// ends up empty.
		mFar.remove(0, qMin(mFar.size(), FrameBytes));
		QByteArray cleaned(FrameBytes, Qt::Uninitialized);
		speex_echo_cancellation(mState, reinterpret_cast<const spx_int16_t *>(mNear.constData()),
		                        reinterpret_cast<const spx_int16_t *>(far.constData()),
		                        reinterpret_cast<spx_int16_t *>(cleaned.data()));
		mNear.remove(0, FrameBytes);
		out += cleaned;
	}
	return out;
}
