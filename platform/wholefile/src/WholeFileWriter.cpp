#include "wholefile/WholeFileWriter.h"

#include <QSaveFile>
#include <functional>

namespace {
constexpr qint64 PartSize = 1 << 16;

// The next part of the file into part; false when there is none, with reason set when one should
// have come.
using NextPart = std::function<bool(QByteArray &part, QString &reason)>;

bool writeWhole(const QString &path, QFileDevice::Permissions permissions, QString *failure, const NextPart &next) {
	QSaveFile file(path);
	const auto fail = [&file, failure](const QString &reason) {
		if (failure) *failure = reason;
		file.cancelWriting();
		return false;
	};
	if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
	// A file system that keeps no permissions of a file's own refuses them; the file is no less
	// the user's there.
	if (permissions) file.setPermissions(permissions);
	qint64 total = 0;
	QByteArray part;
	QString reason;
	while (next(part, reason)) {
		const qint64 written = file.write(part);
		if (written < 0) return fail(file.errorString());
		if (written != part.size())
			return fail(QStringLiteral("only %1 bytes of it could be written").arg(total + written));
		total += written;
	}
	if (!reason.isEmpty()) return fail(reason);
	if (file.commit()) return true;
	if (failure) *failure = file.errorString();
	return false;
}
} // namespace

bool WholeFileWriter::write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                            QString *failure) {
	bool given = false;
	return writeWhole(path, permissions, failure, [&bytes, &given](QByteArray &part, QString &) {
		if (given) return false;
		given = true;
		part = bytes;
		return true;
	});
}

bool WholeFileWriter::copy(QIODevice &source, const QString &path, QFileDevice::Permissions permissions,
                           QString *failure) {
	// A closed device is at its end: it would make an empty file.
	if (!source.isReadable()) {
		if (failure) *failure = QStringLiteral("its source is not open for reading");
		return false;
	}
	return writeWhole(path, permissions, failure, [&source](QByteArray &part, QString &reason) {
		if (source.atEnd()) return false;
		part = source.read(PartSize);
		if (!part.isEmpty()) return true;
		reason = QStringLiteral("its source could not be read (%1)").arg(source.errorString());
		return false;
	});
}
