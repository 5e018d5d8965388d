/*
 * Guards a store's file against being overwritten after a read that did not get all of it, and
 * carries the plain reads and writes of such files. A StoreFile goes from unread to reading by
 * beginRead(), and settle() then makes it writable or leaves it kept. Changes are marked, become
 * due, and end in markWritten(), held() or reportUnwritten(), which share the retry time and the
 * flags that keep warnings from repeating.
 */
#include "store_file.h"

#include "kestrova/core.h"
#include "kestrova/logging.h"
#include "sim_state.h"

#include <QDateTime>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <wholefile/WholeFileWriter.h>

namespace kestrova::detail {
namespace {
void warn(const std::string &text) {
	LoggingService::get()->write("kestrova", LogLevel::Warning, text);
}

bool exists(const std::filesystem::path &path) {
	std::error_code error;
	// The link itself is looked at, not its target, so a link that points to nothing still counts
	// as existing.
	return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool isRegular(const struct stat &info) {
	return S_ISREG(info.st_mode);
}

// Moves the file, with the journal files kept beside it, under a name that says what it is; its
// path, or empty when nothing could be moved.
std::string setAside(const std::string &path) {
	const std::string stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
	const std::string base = path + ".broken-" + stamp;
	std::string target = base;
	// The stamp counts whole seconds, so a second file set aside within the same second gets "-2"
	// after it, the next one "-3".
	for (int n = 2; exists(target) || exists(target + "-journal"); ++n)
		target = base + "-" + std::to_string(n);
	std::string moved;
	// The empty suffix comes first, so the file itself moves before its companions. They take the
	// same new base name because SQLite finds a journal by the database's name plus the suffix.
	for (const char *companion : {"", "-journal", "-wal", "-shm"}) {
		std::error_code error;
		if (!exists(path + companion)) continue;
		std::filesystem::rename(path + companion, target + companion, error);
		// The file itself stays where it is: nothing was set aside.
		if (error && !*companion) return {};
		// Keeps the first name that moved, which is the file itself when it exists. A companion
		// that fails to move is passed over.
		if (!error && moved.empty()) moved = target + companion;
	}
	return moved;
}
} // namespace

StoreFile::StoreFile(StoreKind kind, std::string path) : mKind(kind), mPath(std::move(path)) {
}

const std::string &StoreFile::path() const {
	return mPath;
}

bool StoreFile::beginRead() {
	// Lets one read through: later calls get false, whatever the first read came to.
	if (mState != State::Unread) return false;
	mState = State::Reading;
	return true;
}

bool StoreFile::tried() const {
	return mState != State::Unread;
}

bool StoreFile::writable() const {
	return mState == State::Writable;
}

bool StoreFile::readWhole() const {
	return mReadWhole;
}

void StoreFile::settle(Core &core, ReadOutcome outcome, const std::string &reason) {
	if (mState != State::Reading) return;
	if (outcome == ReadOutcome::Whole) {
		mState = State::Writable;
		// Set only for a whole read. A store whose damaged file was set aside becomes writable
		// too, but without this flag, so readWhole() tells the two apart.
		mReadWhole = true;
		return;
	}
	const std::string keptAs = outcome == ReadOutcome::Damaged ? setAside(mPath) : std::string();
	// Only a damaged file is ever moved. For the other outcomes keptAs is empty, the state becomes
	// Kept, and due() then stays false however much changes.
	mState = keptAs.empty() ? State::Kept : State::Writable;
	StoreReadFault fault = StoreReadFault::InUse;
	if (outcome == ReadOutcome::Damaged) fault = StoreReadFault::Damaged;
	if (outcome == ReadOutcome::NotAFile) fault = StoreReadFault::NotAFile;
	if (outcome == ReadOutcome::Link) fault = StoreReadFault::Link;
	if (!keptAs.empty())
		warn(mPath + " could not be read whole (" + reason + "): it was set aside as " + keptAs +
		     ", and a new one is started");
	else if (fault == StoreReadFault::Damaged)
		warn(mPath + " could not be read whole (" + reason +
		     "): it is damaged but could not be set aside, so it is left as it is and not written until the "
		     "next start");
	else
		warn(mPath + " could not be read whole (" + reason +
		     "): it is left as it is and not written until the next start");
	const StoreKind kind = mKind;
	core.notify([kind, path = mPath, keptAs, fault](const auto &listener, const auto &current) {
		listener->onStoreReadFailed(current, kind, path, keptAs, fault);
	});
}

void StoreFile::markChanged() {
	mChanged = true;
}

bool StoreFile::due() const {
	// A retry time of 0 means no hold is pending, so a change is due at once. After a hold at
	// clock 1000 it is due again from 1000 + RetryMs.
	return mChanged && writable() && (mRetryAt == 0 || sim::detail::nowMs() >= mRetryAt);
}

void StoreFile::markWritten() {
	mChanged = false;
	mRetryAt = 0;
	if (mHeldTold) warn(mPath + " is written again");
	mHeldTold = false;
}

void StoreFile::held(const std::string &reason) {
	mChanged = true;
	// Each hold pushes the next try further on, but the warning below is given once until
	// markWritten() clears mHeldTold.
	mRetryAt = sim::detail::nowMs() + RetryMs;
	if (mHeldTold) return;
	mHeldTold = true;
	warn(mPath + " is held by another program (" + reason +
	     "): what changed is kept in memory and written once it is free");
}

bool StoreFile::waiting() const {
	// Stays true after the retry time has passed, until a write succeeds: it says that a save met
	// a hold, not that the next one must wait.
	return mChanged && mRetryAt != 0;
}

void StoreFile::reportUnwritten(const Core &core, const std::string &reason) const {
	// Every failure is logged, while listeners hear of the first one only. The change mark and the
	// retry time are left alone, so a pending change is not forgotten.
	logUnwritten(mPath, reason);
	if (mUnwrittenTold) return;
	mUnwrittenTold = true;
	const StoreKind kind = mKind;
	// Listeners are told through the core, which its const savers reach as well.
	const_cast<Core &>(core).notify([kind, path = mPath](const auto &listener, const auto &current) {
		listener->onStoreWriteFailed(current, kind, path);
	});
}

ReadOutcome fileKindAt(const std::string &path) {
	struct stat info {};
	// stat follows links, so a link to a regular file passes as Whole. A name that cannot be
	// looked up passes too, and it is left to the later open to fail.
	if (path.empty() || ::stat(path.c_str(), &info) != 0) return ReadOutcome::Whole;
	return isRegular(info) ? ReadOutcome::Whole : ReadOutcome::NotAFile;
}

bool isLinkAt(const std::string &path) {
	std::error_code error;
	return !path.empty() && std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
}

FileRead readStoreFile(const std::string &path) {
	FileRead read;
	if (path.empty() || !exists(path)) return read;
	const auto notAFile = [&read, &path] {
		read.outcome = ReadOutcome::NotAFile;
		read.reason = path + " is not a regular file";
		return read;
	};
	// A FIFO at the name would hold an open for reading until a writer came, and the core thread
	// with it: the kind is asked first, and the open does not wait (what it opened is asked again).
	if (fileKindAt(path) == ReadOutcome::NotAFile) return notAFile();
	const int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	struct stat info {};
	// A link to nothing ends here: exists() sees the link, fileKindAt() lets the failed stat pass,
	// and the open fails. It is reported as InUse, unlike a missing file, which returns early.
	if (handle < 0) {
		read.outcome = ReadOutcome::InUse;
		read.reason = std::strerror(errno);
		return read;
	}
	if (::fstat(handle, &info) != 0 || !isRegular(info)) {
		::close(handle);
		return notAFile();
	}
	QFile file;
	// Once this open succeeds the QFile owns the handle and closes it on every return. Until then
	// it has to be closed by hand.
	if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
		::close(handle);
		read.outcome = ReadOutcome::InUse;
		read.reason = file.errorString().toStdString();
		return read;
	}
	read.bytes = file.readAll();
	// A short read counts as a failure even without an error: 60 bytes from a file of 100 give
	// InUse, and the part read is dropped. A reported size of 0 skips the comparison.
	if (file.error() != QFileDevice::NoError || (file.size() > 0 && read.bytes.size() != file.size())) {
		read.outcome = ReadOutcome::InUse;
		read.reason = file.errorString().toStdString();
		read.bytes.clear();
	}
	return read;
}

bool writeStoreFile(const std::string &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                    std::string *failure) {
	if (path.empty()) return false;
	QString reason;
	if (WholeFileWriter::write(QString::fromStdString(path), bytes, permissions, &reason)) return true;
	// A caller that passes failure gets the reason and does its own reporting; otherwise it is
	// logged here. An empty path returns false with neither.
	if (failure)
		*failure = reason.toStdString();
	else
		logUnwritten(path, reason.toStdString());
	return false;
}

void logUnwritten(const std::string &path, const std::string &reason) {
	warn(path + " could not be written (" + reason + "): it keeps what it held");
}

} // namespace kestrova::detail
