#include "SingleApplicationFolderLock.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {
// A holder's few lines; more is no file of ours.
constexpr qint64 MaxRecordSize = 4096;
} // namespace

SingleApplicationFolderLock::SingleApplicationFolderLock(const QString &path, bool quiet) {
#ifdef Q_OS_UNIX
	// Closed on exec: a program this one starts must not keep the folder held once this one ends.
	mFile = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
	if (mFile < 0) {
		// Something else has the lock's name (a folder, a link, a file of another user's): the folder
		// itself is locked in its place, so that a second program there still finds it held rather
		// than running a second core on the same stores. It cannot say where this one listens.
		if (!quiet)
			qWarning().noquote() << "SingleApplication: Unable to open the folder's lock" << path << ":"
			                     << qt_error_string(errno) << "- the folder itself is locked";
		mFile =
		    ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		if (mFile < 0) {
			qWarning().noquote() << "SingleApplication: Unable to open the folder" << QFileInfo(path).absolutePath()
			                     << ":" << qt_error_string(errno);
			return;
		}
		mFolderItself = true;
	}
	while (::flock(mFile, LOCK_EX | LOCK_NB) != 0) {
		if (errno == EINTR) continue;
		if (errno == EWOULDBLOCK) {
			mState = State::Elsewhere;
		} else {
			qWarning().noquote() << "SingleApplication: The folder's lock" << path
			                     << "cannot be taken:" << qt_error_string(errno);
		}
		::close(mFile);
		mFile = -1;
		return;
	}
	mState = State::Held;
#else
	Q_UNUSED(path)
#endif
}

SingleApplicationFolderLock::~SingleApplicationFolderLock() {
#ifdef Q_OS_UNIX
	if (mFile < 0) return;
	// The file stays: removing it would let a start that opened it just before lock a file gone,
	// while the next start locks a new one.
	if (!mFolderItself && ::ftruncate(mFile, 0) != 0)
		qWarning().noquote() << "SingleApplication: Unable to empty the folder's lock:" << qt_error_string(errno);
	::flock(mFile, LOCK_UN);
	::close(mFile);
#endif
}

void SingleApplicationFolderLock::describe(const Holder &holder) {
#ifdef Q_OS_UNIX
	if (mState != State::Held || mFolderItself) return;
	QJsonObject fields{{"pid", holder.pid}, {"endpoint", holder.endpoint}, {"channel", holder.channel}};
	if (holder.ending) fields.insert("ending", true);
	const QByteArray record = QJsonDocument(fields).toJson(QJsonDocument::Compact);
	if (::ftruncate(mFile, 0) != 0 || ::pwrite(mFile, record.constData(), size_t(record.size()), 0) != record.size())
		qWarning().noquote() << "SingleApplication: Unable to say in the folder's lock where this instance listens:"
		                     << qt_error_string(errno);
#else
	Q_UNUSED(holder)
#endif
}

SingleApplicationFolderLock::Holder SingleApplicationFolderLock::holder(const QString &path) {
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly)) return {};
	// Written whole by one call; read while it is being written, it does not parse, and is read again.
	const QJsonObject record = QJsonDocument::fromJson(file.read(MaxRecordSize)).object();
	return {record.value("pid").toInteger(-1), record.value("endpoint").toString(), record.value("channel").toString(),
	        record.value("ending").toBool()};
}
