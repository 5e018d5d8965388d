// What a run that ended without its stop (a kill, a crash, a power cut) left in a cache of
// downloaded media, which no later run lists: the caches of the social inbox and the live chat
// keep one folder per account scope, named by its key, and each file under a new UUID and the
// suffix of its type. Only names of that form are removed; a link in a folder's place leads
// elsewhere and is not followed.
#pragma once

#include <QString>
#include <QStringList>

class Tovik7CacheLeftovers {
public:
	// Removes <storageDir>/<scope key>/<subfolder>/<UUID>.<suffix> for the given suffixes, then
	// the folders emptied by it; subfolder empty for files held in the scope's folder itself.
	static void remove(const QString &storageDir, const QString &subfolder, const QStringList &suffixes);
};
