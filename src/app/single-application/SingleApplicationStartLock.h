// Serialises the start-ups (and the ends) of the instances of one channel: an advisory lock on a
// file in the user's private runtime folder, held while an instance looks at the shared block
// and takes its role. The system releases it with the process, so a crash leaves nothing behind.
#pragma once

#include <QString>

class SingleApplicationStartLock {
public:
	// Waits up to timeoutMs for the lock; without it (no private folder, a holder that never
	// lets go) the instance goes on unlocked.
	SingleApplicationStartLock(const QString &path, int timeoutMs);
	~SingleApplicationStartLock();
	SingleApplicationStartLock(const SingleApplicationStartLock &) = delete;
	SingleApplicationStartLock &operator=(const SingleApplicationStartLock &) = delete;

	bool isLocked() const {
		return mLocked;
	}

private:
	int mFile = -1;
	bool mLocked = false;
};
