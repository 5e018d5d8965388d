/*
 * Jobs enter a deque under a mutex, and a queued call to mWaker, which lives on the worker thread,
 * makes drain() run them there. mWakePosted lets a burst of submissions share one wake-up.
 */
#include "OrvelleKeychainQueue.h"

#include "tool/thread/ThreadHandoff.h"

#include <QThread>

OrvelleKeychainQueue &OrvelleKeychainQueue::instance() {
	static OrvelleKeychainQueue queue;
	return queue;
}

OrvelleKeychainQueue::OrvelleKeychainQueue() : mThread(new QThread()), mWaker(new QObject()) {
	mThread->setObjectName(QStringLiteral("keychain"));
	mWaker->moveToThread(mThread);
	mThread->start();
}

OrvelleKeychainQueue::~OrvelleKeychainQueue() {
	// At the process's end: every store has waited for its jobs, so the worker is idle.
	mThread->quit();
	mThread->wait();
	delete mWaker;
	delete mThread;
}

void OrvelleKeychainQueue::submit(std::function<void()> work) {
	std::lock_guard<std::mutex> locker(mMutex);
	mJobs.push_back(std::move(work));
	if (mWakePosted) return;
	mWakePosted = true;
	ThreadHandoff::post(
	    mWaker, [this] { drain(); }, Qt::QueuedConnection);
}

QThread *OrvelleKeychainQueue::thread() const {
	return mThread;
}

void OrvelleKeychainQueue::drain() {
	if (mDraining) return;
	mDraining = true;
	for (;;) {
		std::function<void()> job;
		{
			std::lock_guard<std::mutex> locker(mMutex);
			if (mJobs.empty()) {
				// Cleared under the lock that found the queue empty, so the next submit() posts a
				// new wake-up and its job is not left behind.
				mWakePosted = false;
				break;
			}
			job = std::move(mJobs.front());
			mJobs.pop_front();
		}
		// Runs without the lock, so a job may call submit() itself.
		job();
	}
	mDraining = false;
}
