/*
 * Writes through QSaveFile, which gathers the bytes in a temporary file and puts it at path only
 * on commit, so a failure leaves the previous file untouched.
 */
#include "WholeFileWriter.h"

#include <QSaveFile>

bool WholeFileWriter::write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                            QString *failure) {
	QSaveFile file(path);
	const auto fail = [&file, failure](const QString &reason) {
		if (failure) *failure = reason;
		file.cancelWriting();
		return false;
	};
	if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
	// Set before the first byte, so the content is not written under other permissions; an empty
	// set skips this.
	if (permissions && !file.setPermissions(permissions)) return fail(file.errorString());
	const qint64 written = file.write(bytes);
	if (written < 0) return fail(file.errorString());
	// A short write, say 10 of 50 bytes, is not negative and needs its own check.
	if (written != bytes.size())
		return fail(QStringLiteral("only %1 of its %2 bytes could be written").arg(written).arg(bytes.size()));
	if (file.commit()) return true;
	if (failure) *failure = file.errorString();
	return false;
}
