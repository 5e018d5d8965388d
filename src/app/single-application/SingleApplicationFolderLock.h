// Holds a folder for one running program: an advisory lock on a file in it, held while this object
// lives. The system releases it with the process, so a crash leaves no stale lock behind, whatever
// the file still holds. The file names where its holder listens (its channel's endpoint and name):
// a start from another channel (other temporary or runtime folders) on the same folder hands its
// command line over there.
#pragma once

#include <QString>

class SingleApplicationFolderLock {
public:
	enum class State {
		Held,      // this process holds the folder
		Elsewhere, // another process holds it
		Unlocked,  // no lock can be had here (neither the file nor the folder opens, the file system takes none)
	};
	// Where the holder listens; empty texts when the file says nothing usable (yet).
	struct Holder {
		qint64 pid = -1;
		QString endpoint;
		QString channel;
		// It is ending: it takes no command any more, and lets go of the folder once it has ended.
		bool ending = false;
	};

	// Tries once, without waiting. A try again (quiet) does not repeat why the lock file would not
	// open: a start that waits for the holder tries twenty times a second.
	explicit SingleApplicationFolderLock(const QString &path, bool quiet = false);
	// Empties the file before it lets go: what it said is no longer so.
	~SingleApplicationFolderLock();
	SingleApplicationFolderLock(const SingleApplicationFolderLock &) = delete;
	SingleApplicationFolderLock &operator=(const SingleApplicationFolderLock &) = delete;

	State state() const {
		return mState;
	}
	// Writes the holder into the file; only while held.
	void describe(const Holder &holder);
	// What the file at path says of its holder.
	static Holder holder(const QString &path);

private:
	int mFile = -1;
	State mState = State::Unlocked;
	// The lock is on the folder itself: its lock file could not be opened.
	bool mFolderItself = false;
};
