// A file the program replaces whole (a login entry, a codec's version, a rendered icon): written
// beside its name and put in place only once every byte of it went to the disk, so that a full
// disk or a file-size limit leaves the earlier file as it was. Unbuffered, so that a refusal fails
// the write itself; and the count of what went is checked, since a write cut short by such a limit
// returns the bytes it wrote with no error.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class WholeFileWriter {
public:
	// Writes bytes as the whole new file at path, with those permissions when given; false, with
	// the file as it was and the reason in failure when given, when any of it did not go.
	static bool write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {},
	                  QString *failure = nullptr);
};
