#include "Tovik7CacheLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

void Tovik7CacheLeftovers::remove(const QString &storageDir, const QString &subfolder, const QStringList &suffixes) {
	if (storageDir.isEmpty() || suffixes.isEmpty()) return;
	static const QRegularExpression scopeName(QStringLiteral("^[0-9a-f]{64}$"));
	const QRegularExpression cachedName(
	    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.(%1)$")
	        .arg(suffixes.join('|')));
	const QDir root(storageDir);
	for (const QString &scope : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks)) {
		if (!scopeName.match(scope).hasMatch()) continue;
		QDir scopeFolder(root.filePath(scope));
		const QString inner = subfolder.isEmpty() ? scopeFolder.path() : scopeFolder.filePath(subfolder);
		const QFileInfo innerInfo(inner);
		if (innerInfo.isSymLink() || !innerInfo.isDir()) continue;
		const QDir folder(inner);
		for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
			if (cachedName.match(entry.fileName()).hasMatch()) QFile::remove(entry.filePath());
		// Each only when nothing else is left in it.
		if (!subfolder.isEmpty()) scopeFolder.rmdir(subfolder);
		root.rmdir(scope);
	}
}
