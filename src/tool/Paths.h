// Locations of every file and folder the program reads or persists. Writable locations derive
// from three base folders (documents, application data, configuration) that TOVIK7_DATA_DIR, or
// the stored "root", moves together; package locations are relative to the executable's folder.
// Everything is computed on each call, so any thread may ask.
#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <functional>

class Paths {
public:
	// Hears of each folder that could not be written into, once a run (the nearest one that exists
	// of a location that could not be made): the program says so and goes on without what it would
	// keep there. Called from the thread that asked for the location. Gives the one it replaces.
	using UnwritableFolderListener = std::function<void(const QString &folder)>;
	static UnwritableFolderListener setUnwritableFolderListener(UnwritableFolderListener listener);

	// The base folder of one standard location kind (documents, app-local data, app config).
	static QString writableLocation(QStandardPaths::StandardLocation kind);

	// True when the path's folder exists, the file exists and, when asked, the path is writable.
	static bool filePathExists(const QString &path, bool writable);
	// True when two different texts name the same file-system entry.
	static bool isSameRelativeFile(const QString &first, const QString &second);
	static void migrate();

	// Folders under the data folder, created when missing.
	static QString getAppLocalDirPath();
	static QString getAvatarsDirPath();
	static QString getVCardsPath();
	static QString getCodecsDirPath();
	static QString getDownloadDirPath();
	static QString getLogsDirPath();
	static QString getMetricsDirPath();
	static QString getToolsDirPath();
	static QString getUserCertificatesDirPath();
	static QString getPluginsAppDirPath();
	static QString getCapturesDirPath();

	// Files under the data folder.
	static QString getDatabaseFilePath();
	static QString getLimeDatabasePath();
	static QString getCallHistoryFilePath();
	static QString getZrtpSecretsFilePath();
	static QString getFriendsListFilePath();
	static QString getMessageHistoryFilePath();
	// The lock a running program holds on the data folder (the folder is created).
	static QString getInstanceLockFilePath();

	// Configuration. An empty name selects the default file; writable creates what is missing.
	static QString getConfigDirPath(bool writable = true);
	static QString getConfigFilePath(const QString &configPath = QString(), bool writable = true);

	// Installed package, relative to the executable's folder; nothing is created there.
	static QString getFactoryConfigFilePath();
	static QString getAppRootCaFilePath();
	static QString getPackageTopDirPath();
	static QString getPackageFwPluginsDirPath();
	static QString getPackagePluginsAppDirPath();
	static QStringList getPluginsAppFolders();

	static QString getAssistantConfigDirPath();
	static QString getCrashpadDirPath();
	static QString getCrashpadAttachmentsPath();
	static QString getCrashpadHandlerFilePath();

private:
	static QString getAppPackageDir();
	static QString getAppPackageDataDirPath();
	// Both give the location even when it cannot be made: the listener hears of its folder.
	static QString getWritableDirPath(const QString &dirPath);
	static QString getWritableFilePath(const QString &filePath);
	static void reportUnwritable(const QString &folder);
};
