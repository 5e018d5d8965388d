// The one way a file the program, its telephony core or its media library replaces whole is
// written: a configuration, a store, a login entry, a codec's version, a rendered icon, a cached
// attachment, a received file, a recording. It is written beside its name and put in place only
// once every byte of it went to the disk, so that a full disk or a file-size limit leaves the
// earlier file as it was and no half file ever stands at the name. Unbuffered, so that a refusal
// fails the write itself; and the count of what went is checked, since a write cut short by such a
// limit returns the bytes it wrote with no error. A link at the name is written through, and the
// earlier file's permissions are kept unless others are given.
//
// Appended journals and logs, and files made new under a name no other file has, are not written
// here: neither replaces a file.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QIODevice;

class WholeFileWriter {
public:
	// Writes bytes as the whole new file at path, with those permissions when given (as far as the
	// file system keeps a file's own: a FAT card takes the file as it allows); false, with the file
	// as it was and the reason in failure when given, when any of it did not go.
	static bool write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {},
	                  QString *failure = nullptr);
	// The same with what source holds from where it stands to its end, read a part at a time: a
	// received file can be larger than memory should hold.
	static bool copy(QIODevice &source, const QString &path, QFileDevice::Permissions permissions = {},
	                 QString *failure = nullptr);
};
