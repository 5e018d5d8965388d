// The rule of every file the core keeps in its data folder (friends.db, call-history.db,
// chats.json, meetings.ics): what the core holds replaces a file only once that file was read
// whole, or was found absent or empty. A file that could not be read whole is kept: left where it
// is when it is in use or cannot be read now (it is sound, and reads at the next start; a database
// another program holds would be split from that program's journal if it were moved) or when no
// file stands at its name (a folder, a FIFO, a device: never opened to wait for a writer; a link
// to another file, which may be the user's own: never read or written through), or set
// aside as "<name>.broken-<date>" when it is damaged (the store then starts anew beside it, so
// that what changes from now on is kept; a damaged file its folder will not let go is left). Either
// way the log names the file and the core's listeners hear of it once
// (CoreListener::onStoreReadFailed).
#pragma once

#include "kestrova/enums.h"

#include <QByteArray>
#include <QFileDevice>
#include <atomic>
#include <string>

namespace kestrova {
class Core;
}

namespace kestrova::detail {

// Whether a write waits until the disk has the data (the default). Tests turn it off: on a busy
// machine a single flush can take seconds, and the core flushes its files as it stops.
inline std::atomic<bool> gSynchronousStorage{true};

enum class ReadOutcome {
	Whole,    // read whole, or absent or empty
	InUse,    // busy or locked past the wait, or not readable now
	Damaged,  // unparsable, cut short or otherwise damaged
	NotAFile, // a folder, a FIFO, a socket or a device at its name
	Link,     // a symbolic link at its name: the file it names is another's (a user's own database)
};

// NotAFile when something other than a regular file (or a link to one) stands at path; Whole
// otherwise, an absent file too. Asked before a database is opened: SQLite would wait on a FIFO.
ReadOutcome fileKindAt(const std::string &path);
// Whether a symbolic link (to a file or to nothing) stands at path: a store of the data folder is
// never read or written through one, as the configuration may be.
bool isLinkAt(const std::string &path);

class StoreFile {
public:
	// path: the file in the data folder; empty without a data folder (nothing is read or written).
	StoreFile(StoreKind kind, std::string path);

	const std::string &path() const;
	// Starts this start's read; false when it was started already.
	bool beginRead();
	// Whether the read was started (it may still run).
	bool tried() const;
	// Whether what the core holds may replace the file.
	bool writable() const;
	// Whether the file was read whole (or found absent or empty): one set aside is not, though the
	// store started anew beside it is written.
	bool readWhole() const;
	// How the read ended; the reader has closed the file. Damaged: the file is set aside and the
	// store starts anew. reason goes to the log.
	void settle(Core &core, ReadOutcome outcome, const std::string &reason);

	// What the file keeps changed since it was last written.
	void markChanged();
	// Whether the file is writable and a change waits for its write, now.
	bool due() const;
	void markWritten();
	// A write of the file failed, for reason: the log says so, and the core's listeners hear of
	// it the first time in this run.
	void reportUnwritten(const Core &core, const std::string &reason) const;
	// A write found the file held by another program (reason): what changed waits in memory, and
	// the write is tried again at the next change, RetryMs later, and as the core stops. The log
	// says so once, until a write goes through.
	void held(const std::string &reason);
	// Whether a change waits for a file that was held at its last write.
	bool waiting() const;

	// How long a held file waits before its write is tried again.
	static constexpr long long RetryMs = 1000;

private:
	enum class State { Unread, Reading, Writable, Kept };
	StoreKind mKind;
	std::string mPath;
	State mState = State::Unread;
	bool mReadWhole = false;
	bool mChanged = false;
	// When a held file's write is tried again (the simulation's clock); 0 when none waits.
	long long mRetryAt = 0;
	bool mHeldTold = false;
	mutable bool mUnwrittenTold = false;
};

// A file store's bytes as read: Whole with its bytes (none for an absent or empty file), InUse
// when it cannot be opened or read through, NotAFile when no regular file stands at its name.
struct FileRead {
	ReadOutcome outcome = ReadOutcome::Whole;
	QByteArray bytes;
	std::string reason;
};
FileRead readStoreFile(const std::string &path);

// Writes bytes as the whole new file (with those permissions when given): all of them, or the file
// stays as it was; false when the write failed, with its reason in failure when given, otherwise
// in a log line.
bool writeStoreFile(const std::string &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {},
                    std::string *failure = nullptr);
// The log line of a write that failed: the file keeps what it held.
void logUnwritten(const std::string &path, const std::string &reason);

} // namespace kestrova::detail
