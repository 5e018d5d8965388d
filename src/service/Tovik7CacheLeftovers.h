// What a run that ended without its stop (a kill, a crash, a power cut) left in a cache of
// downloaded media, which no later run lists. Each cache keeps one folder per account scope or
// session, under a name of its own form, and each file under a name made with a new UUID: only
// names of those forms are removed; a link in a folder's place leads elsewhere and is not followed.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

class Tovik7CacheLeftovers {
public:
	// A scope's folder, named by its key.
	static QRegularExpression scopeFolder();
	// A cached file named by a UUID and the suffix of its type, one of suffixes.
	static QRegularExpression uuidFile(const QStringList &suffixes);
	// A cached file named by a UUID, "-" and the name it was received under.
	static QRegularExpression uuidNamedFile();
	// Removes each file of <storageDir>/<folder>/<subfolder> whose name matches file, for every
	// folder whose name matches folder, then the folders emptied by it; subfolder empty for files
	// held in the folder itself.
	static void remove(const QString &storageDir, const QRegularExpression &folder, const QString &subfolder,
	                   const QRegularExpression &file);
};
