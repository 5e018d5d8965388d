// The process's one keychain worker: every keychain job, whichever store submits it, runs on one
// thread of its own, one at a time, in the order of submission. The keychain library keeps one
// job scheduler for the whole process, without a lock, in the thread of the first job: jobs on a
// second thread made it read jobs already gone, and a worker thread that ended left every later
// job waiting for ever. The thread lives as long as the process and runs an event loop, so what
// the library queues to its scheduler between two jobs is handled there too.
#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

class QThread;

class OrvelleKeychainQueue {
public:
	static OrvelleKeychainQueue &instance();

	// Runs work on the worker after every job submitted before it; any thread may submit.
	void submit(std::function<void()> work);
	QThread *thread() const;

	OrvelleKeychainQueue(const OrvelleKeychainQueue &) = delete;
	OrvelleKeychainQueue &operator=(const OrvelleKeychainQueue &) = delete;

private:
	OrvelleKeychainQueue();
	~OrvelleKeychainQueue();
	// On the worker: the jobs queued, until none is left. A job waiting for the keychain runs an
	// event loop of its own, where the next wake-up may come: that one returns at once, and the
	// outer drain goes on once the job is done.
	void drain();

	QThread *mThread = nullptr;
	QObject *mWaker = nullptr;
	std::mutex mMutex;
	std::deque<std::function<void()>> mJobs;
	bool mWakePosted = false;
	// Touched on the worker only.
	bool mDraining = false;
};
