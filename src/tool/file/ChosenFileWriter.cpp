#include "ChosenFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int NameAttempts = 8;
}

ChosenFileWriter::ChosenFileWriter(const QString &target, bool replace) : mTarget(target), mReplace(replace) {
}

ChosenFileWriter::~ChosenFileWriter() {
	cancelWriting();
}

bool ChosenFileWriter::open() {
	if (mFile.isOpen()) return false;
	mFailure = Failure::None;
	const QFileInfo info(mTarget);
	const bool link = info.isSymLink();
	if (mTarget.isEmpty() || (!link && info.isDir())) return fail(Failure::Unwritable);
	if ((info.exists() || link) && !mReplace) return fail(Failure::Taken);
	// A read-only file stays as it is, as QSaveFile leaves it.
	const bool replacesFile = !link && info.exists();
	if (replacesFile && !info.isWritable()) return fail(Failure::Unwritable);
	// A new name, never an existing one (nor a link): the file system gives it the user's usual
	// permissions, and a file it replaces gives it its own.
	const QDir folder = info.absoluteDir();
	for (int attempt = 0; attempt < NameAttempts; ++attempt) {
		mFile.setFileName(folder.filePath(
		    QStringLiteral(".saving-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QChar('0'))));
		if (mFile.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
			if (replacesFile) mFile.setPermissions(QFile::permissions(mTarget));
			return true;
		}
		if (mFile.exists()) continue;
		break;
	}
	mFile.setFileName(QString());
	return fail(Failure::Unwritable);
}

qint64 ChosenFileWriter::write(const QByteArray &bytes) {
	return mFile.isOpen() ? mFile.write(bytes) : -1;
}

qint64 ChosenFileWriter::write(const char *data, qint64 size) {
	return mFile.isOpen() ? mFile.write(data, size) : -1;
}

bool ChosenFileWriter::setPermissions(QFileDevice::Permissions permissions) {
	return mFile.isOpen() && mFile.setPermissions(permissions);
}

bool ChosenFileWriter::commit() {
	if (!mFile.isOpen()) return false;
	const bool written = mFile.flush() && ::fsync(mFile.handle()) == 0;
	mFile.close();
	if (!written || mFile.error() != QFileDevice::NoError) {
		cancelWriting();
		return fail(Failure::Unwritable);
	}
	if (!place(QFile::encodeName(mFile.fileName()), QFile::encodeName(mTarget))) {
		const bool taken = errno == EEXIST;
		cancelWriting();
		return fail(taken ? Failure::Taken : Failure::Unwritable);
	}
	mFile.setFileName(QString());
	return true;
}

// rename() replaces the entry at the name, a link itself; without the user's agreement the name
// must still be free at that very moment, which only the file system can tell.
bool ChosenFileWriter::place(const QByteArray &from, const QByteArray &to) {
	if (mReplace) return ::rename(from.constData(), to.constData()) == 0;
	if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
	if (errno != EINVAL && errno != ENOSYS) return false;
	// A file system without that rename: a second name for the file, which fails when taken.
	if (::link(from.constData(), to.constData()) == 0) {
		::unlink(from.constData());
		return true;
	}
	if (errno == EEXIST) return false;
	// Nor links (a FUSE mount): the name is looked at as close to the rename as can be.
	const QFileInfo target(QFile::decodeName(to));
	if (target.exists() || target.isSymLink()) {
		errno = EEXIST;
		return false;
	}
	return ::rename(from.constData(), to.constData()) == 0;
}

void ChosenFileWriter::cancelWriting() {
	if (mFile.fileName().isEmpty()) return;
	mFile.close();
	mFile.remove();
	mFile.setFileName(QString());
}

QString ChosenFileWriter::fileName() const {
	return mTarget;
}

ChosenFileWriter::Failure ChosenFileWriter::failure() const {
	return mFailure;
}

QString ChosenFileWriter::failureText(const QString &otherwise) const {
	return mFailure == Failure::Taken ? QString::fromLatin1(TakenText) : otherwise;
}

bool ChosenFileWriter::fail(Failure failure) {
	mFailure = failure;
	return false;
}
