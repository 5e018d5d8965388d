/*
 * Builds the name patterns of cached folders and files, and deletes the files that match together
 * with the folders this empties. The patterns are anchored at both ends, so a name that merely
 * contains such a form is left alone.
 */
#include "Tovik7CacheLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString Uuid = QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
}

QRegularExpression Tovik7CacheLeftovers::scopeFolder() {
	return QRegularExpression(QStringLiteral("^[0-9a-f]{64}$"));
}

QRegularExpression Tovik7CacheLeftovers::uuidFile(const QStringList &suffixes) {
	// The suffixes jpg and png give a pattern ending in \.(jpg|png); they are inserted unescaped.
	return QRegularExpression(QStringLiteral("^%1\\.(%2)$").arg(Uuid, suffixes.join('|')));
}

QRegularExpression Tovik7CacheLeftovers::uuidNamedFile() {
	return QRegularExpression(QStringLiteral("^%1-.+$").arg(Uuid));
}

void Tovik7CacheLeftovers::remove(const QString &storageDir, const QRegularExpression &folder, const QString &subfolder,
                                  const QRegularExpression &file) {
	// QDir takes an empty path as the current directory, which would then be swept.
	if (storageDir.isEmpty()) return;
	const QDir root(storageDir);
	for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks)) {
		if (!folder.match(name).hasMatch()) continue;
		QDir outer(root.filePath(name));
		const QFileInfo inner(subfolder.isEmpty() ? outer.path() : outer.filePath(subfolder));
		// The listing above leaves out links among the outer folders; the subfolder needs its own
		// test.
		if (inner.isSymLink() || !inner.isDir()) continue;
		for (const QFileInfo &entry : QDir(inner.filePath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
			if (file.match(entry.fileName()).hasMatch()) QFile::remove(entry.filePath());
		// Each only when nothing else is left in it.
		if (!subfolder.isEmpty()) outer.rmdir(subfolder);
		root.rmdir(name);
	}
}
