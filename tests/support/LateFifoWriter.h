// A writer that comes to a FIFO late, and again every tenth of a second from then on, should a
// reader be waiting on it: code that opened the FIFO to read (and so waits for a writer) then reads
// what it writes and goes on, to fail its test, rather than hang until the entry's time limit. Code
// that never waits on it never meets it.
#pragma once

#include "WaitLimit.h"

#include <QByteArray>
#include <QFile>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace orvelle::test {

class LateFifoWriter {
public:
	explicit LateFifoWriter(const QString &path) : mPath(QFile::encodeName(path)) {
		mThread = std::thread([this] {
			std::unique_lock<std::mutex> lock(mMutex);
			auto wait = std::chrono::milliseconds(waitLimit(3000));
			while (!mCondition.wait_for(lock, wait, [this] { return mDone; })) {
				wait = std::chrono::milliseconds(100);
				// Opens only where a reader waits; what it writes is nobody's file.
				const int fifo = ::open(mPath.constData(), O_WRONLY | O_NONBLOCK);
				if (fifo < 0) continue;
				(void)!::write(fifo, "not a file", 10);
				::close(fifo);
			}
		});
	}
	~LateFifoWriter() {
		{
			std::lock_guard<std::mutex> guard(mMutex);
			mDone = true;
		}
		mCondition.notify_all();
		mThread.join();
	}
	LateFifoWriter(const LateFifoWriter &) = delete;
	LateFifoWriter &operator=(const LateFifoWriter &) = delete;

private:
	QByteArray mPath;
	std::mutex mMutex;
	std::condition_variable mCondition;
	bool mDone = false;
	std::thread mThread;
};

} // namespace orvelle::test
