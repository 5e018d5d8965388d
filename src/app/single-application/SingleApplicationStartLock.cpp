/*
 * Opens or creates the lock file, then polls a non-blocking flock until it succeeds or time runs
 * out; the destructor undoes whatever part succeeded.
 */
#include "SingleApplicationStartLock.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

SingleApplicationStartLock::SingleApplicationStartLock(const QString &path, int timeoutMs) {
#ifdef Q_OS_UNIX
	if (path.isEmpty()) return;
	// Its own open file: a lock held through another descriptor, even in this process, excludes it.
	mFile = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
	if (mFile < 0) {
		qWarning().noquote() << "SingleApplication: Unable to open the start-up lock:" << qt_error_string(errno);
		return;
	}
	QElapsedTimer time;
	time.start();
	while (!(mLocked = ::flock(mFile, LOCK_EX | LOCK_NB) == 0)) {
		// Only a busy lock or an interrupted call is retried. The lock is tried before the clock
		// is read, so a timeoutMs of 0 still gives one attempt.
		if ((errno != EWOULDBLOCK && errno != EINTR) || time.elapsed() >= timeoutMs) {
			qWarning().noquote() << "SingleApplication: Starting without the start-up lock:" << qt_error_string(errno);
			return;
		}
		QThread::msleep(2);
	}
#else
	// Without flock, isLocked() stays false.
	Q_UNUSED(path)
	Q_UNUSED(timeoutMs)
#endif
}

SingleApplicationStartLock::~SingleApplicationStartLock() {
#ifdef Q_OS_UNIX
	if (mFile < 0) return;
	// Closing alone would keep the lock while a forked child holds a copy of the descriptor.
	if (mLocked) ::flock(mFile, LOCK_UN);
	::close(mFile);
#endif
}
