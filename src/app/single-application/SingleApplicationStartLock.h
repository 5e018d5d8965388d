// Serialises the start-ups (and the ends) of the instances of one channel: an advisory lock on a
// file in the user's private runtime folder (without one, in the temporary folder), held while an
// instance looks at the shared block, writes it and takes its role; it is the block's only lock.
// The system releases it with the process, so a crash leaves nothing behind, and a wait for it
// has an end.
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
