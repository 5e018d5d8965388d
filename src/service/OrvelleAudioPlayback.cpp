#include "OrvelleAudioPlayback.h"

OrvelleAudioPlayback::OrvelleAudioPlayback(std::unique_ptr<Output> output, Events events, int pumpMs)
    : mOutput(std::move(output)), mEvents(std::move(events)) {
	mPump.setInterval(pumpMs);
	QObject::connect(&mPump, &QTimer::timeout, &mContext, [this] { pump(); });
}

OrvelleAudioPlayback::~OrvelleAudioPlayback() {
	mPump.stop();
	if (mOpen) mOutput->close();
}

int OrvelleAudioPlayback::start() {
	const int code = mOutput->open();
	mOpen = code == 0;
	mQueuedBytes = 0;
	return code;
}

void OrvelleAudioPlayback::play(const QByteArray &pcm, std::function<void()> played) {
	if (mBroken || !mOpen) {
		// Nothing can be heard: the chunk is over as soon as it came.
		played();
		return;
	}
	mPending += pcm;
	mQueuedBytes += pcm.size();
	mChunks.push_back({mQueuedBytes, std::move(played)});
	pump();
	if (!mChunks.empty()) mPump.start();
}

void OrvelleAudioPlayback::stop() {
	mPump.stop();
	mPending.clear();
	// Every dropped chunk still reports its end, after the output was opened again: a chunk that
	// its report makes queue at once goes to the new output.
	std::deque<Chunk> dropped;
	dropped.swap(mChunks);
	if (mOpen && !mBroken) {
		mOutput->close();
		if (const int code = start()) {
			mBroken = true;
			if (mEvents.failed) mEvents.failed(code);
		}
	}
	for (Chunk &chunk : dropped)
		chunk.played();
}

void OrvelleAudioPlayback::pump() {
	if (!mOpen) return;
	const qint64 room = qMin<qint64>(mOutput->bytesFree(), mPending.size()) & ~qint64(1);
	if (room > 0) {
		const qint64 written = mOutput->write(mPending.left(room));
		if (written > 0) {
			if (mEvents.rendered) mEvents.rendered(mPending.left(written));
			mPending.remove(0, written);
			mPlayedSinceWrite = false;
		}
	}
	// What the output has played of ours so far; once it ran dry after playing what was last
	// written, everything has been played.
	if (mOutput->active()) mPlayedSinceWrite = true;
	const qint64 played = mOutput->playedBytes();
	const bool drained = mPending.isEmpty() && mPlayedSinceWrite && mOutput->idle();
	while (!mChunks.empty() && (drained || mChunks.front().end <= played)) {
		Chunk chunk = std::move(mChunks.front());
		mChunks.pop_front();
		chunk.played();
	}
	if (mChunks.empty() && mPending.isEmpty()) mPump.stop();
}
