// The playback side of live voice: chunks of 24 kHz mono samples pushed to an output as it takes
// them, each chunk's end reported once the output has played past it (or once it was dropped).
// The output is a small seam: Qt Multimedia's sink in the product, a scripted one in tests. An
// output that cannot be reopened after a stop is reported, and from then on every chunk is
// reported played at once: a turn never waits on a silent speaker. Runs on the thread that made
// it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

class OrvelleAudioPlayback {
public:
	class Output {
	public:
		virtual ~Output() = default;
		// Opens the output afresh (its played count starts at 0): 0, or the platform's error code.
		virtual int open() = 0;
		virtual void close() = 0;
		virtual qint64 bytesFree() const = 0;
		virtual qint64 write(const QByteArray &bytes) = 0;
		// Bytes played since open.
		virtual qint64 playedBytes() const = 0;
		// Playing now; ran dry after playing what it was given.
		virtual bool active() const = 0;
		virtual bool idle() const = 0;
	};
	struct Events {
		// What goes out to the speakers (the echo canceller's far end).
		std::function<void(const QByteArray &pcm)> rendered;
		// The output failed to open again after a stop, with the platform's code.
		std::function<void(int code)> failed;
	};

	OrvelleAudioPlayback(std::unique_ptr<Output> output, Events events, int pumpMs = 10);
	~OrvelleAudioPlayback();

	// Opens the output: 0, or the platform's error code.
	int start();
	// Queues pcm; played runs once, when it has been played or dropped.
	void play(const QByteArray &pcm, std::function<void()> played);
	// Drops what is queued (each dropped chunk reports its end) and opens the output again.
	void stop();
	bool broken() const {
		return mBroken;
	}

private:
	struct Chunk {
		qint64 end = 0; // bytes queued since the output opened, this chunk included
		std::function<void()> played;
	};
	void pump();
	void dropAll();

	std::unique_ptr<Output> mOutput;
	Events mEvents;
	QObject mContext;
	QTimer mPump;
	QByteArray mPending;
	qint64 mQueuedBytes = 0;
	bool mOpen = false;
	bool mBroken = false;
	bool mPlayedSinceWrite = false;
	std::deque<Chunk> mChunks;
};
