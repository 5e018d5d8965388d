/*
 * Joins base folders and constant suffixes into the paths the program uses, creating what is
 * missing where a getter needs it writable. The data, documents and configuration getters start
 * from writableLocation and mostly pass through getWritableDirPath or getWritableFilePath. When
 * creation fails, those two call reportUnwritable and still return the path, so getting a path
 * back does not prove that it can be written. The package getters climb from the executable's
 * folder to the package folder and express the result relative to the executable. Between calls
 * only the listener and the set of folders already reported are kept, both under one mutex.
 */
#include "Paths.h"

#include "Constants.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSettings>

namespace {
// Guards both the listener and the set below it. It is held for the access alone, not while a
// listener runs.
QMutex gUnwritableMutex;
Paths::UnwritableFolderListener gUnwritableListener;
// Keyed by the path in native separators and never cleared, which is what limits each folder to
// one report per run.
QSet<QString> gUnwritableTold;

QString dataDir() {
	return Paths::writableLocation(QStandardPaths::AppLocalDataLocation);
}
QString configDir() {
	return Paths::writableLocation(QStandardPaths::AppConfigLocation);
}
QString documentsDir() {
	return Paths::writableLocation(QStandardPaths::DocumentsLocation);
}
// With the executable in /opt/x/bin, /opt/x/share/orvelle becomes "../share/orvelle". cleanPath
// also drops a trailing slash, so a caller that needs one must add it afterwards.
QString relativeToExecutable(const QString &path) {
	return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).relativeFilePath(path));
}
} // namespace

QString Paths::writableLocation(QStandardPaths::StandardLocation kind) {
	// Organisation and application are named explicitly, so this lookup does not depend on the
	// names set on QCoreApplication.
	const QString stored = QSettings("Orvelle", "DesktopStorage").value("root").toString();
	// Set but empty still wins over the stored root.
	const QString root =
	    qEnvironmentVariableIsSet("TOVIK7_DATA_DIR") ? qEnvironmentVariable("TOVIK7_DATA_DIR") : stored;
	// An empty or relative root counts as no root. Setting the variable to an empty text therefore
	// selects the platform's own locations even when a root is stored. With "/r" as root, the
	// application data folder is "/r/data".
	if (root.isEmpty() || QDir::isRelativePath(root)) return QStandardPaths::writableLocation(kind);
	switch (kind) {
	case QStandardPaths::DocumentsLocation:
		return root + "/documents";
	case QStandardPaths::AppLocalDataLocation:
		return root + "/data";
	case QStandardPaths::AppConfigLocation:
		return root + "/config";
	// Other kinds are not moved by the root.
	default:
		return QStandardPaths::writableLocation(kind);
	}
}

bool Paths::filePathExists(const QString &path, bool writable) {
	const QFileInfo info(path);
	if (!info.absoluteDir().exists()) return false;
	if (writable && !info.isWritable()) return false;
	return info.exists();
}

bool Paths::isSameRelativeFile(const QString &first, const QString &second) {
	// Identical texts give false, so false does not mean that the files differ. A caller asking
	// whether two paths lead to one file has to compare the texts as well.
	if (first == second) return false;
	return QFileInfo(first) == QFileInfo(second);
}

void Paths::migrate() {
}

// The swap leaves the previous listener in the parameter, which is then returned so that a caller
// can put it back later. A report that has already copied the old listener may still call it after
// this returns, so whatever it captures must live long enough for that.
Paths::UnwritableFolderListener Paths::setUnwritableFolderListener(UnwritableFolderListener listener) {
	const QMutexLocker locker(&gUnwritableMutex);
	std::swap(gUnwritableListener, listener);
	return listener;
}

void Paths::reportUnwritable(const QString &folder) {
	// The folder that refused: the nearest of the location's that exists (a read-only data folder,
	// rather than each of the folders that could not be made in it).
	QString refused = QDir::cleanPath(folder);
	// Climbs one level at a time: if only /r exists, "/r/data/logs" is reported as "/r". The
	// second condition ends the loop at a root or at ".", whose parent path is itself.
	while (!QFileInfo::exists(refused) && QFileInfo(refused).path() != refused)
		refused = QFileInfo(refused).path();
	const QString native = QDir::toNativeSeparators(refused);
	UnwritableFolderListener listener;
	{
		// Test and insertion share one lock, so two threads failing on the same folder produce one
		// report. The folder is marked even when no listener is set, and a listener installed
		// later does not hear of it. The copy is called after the lock is released: QMutex is not
		// recursive, and a listener that asks for another path or replaces itself would otherwise
		// deadlock.
		const QMutexLocker locker(&gUnwritableMutex);
		if (gUnwritableTold.contains(native)) return;
		gUnwritableTold.insert(native);
		listener = gUnwritableListener;
	}
	// A folder that cannot be written ends nothing: what would be kept there is not, and the user
	// hears of it in words.
	qWarning().noquote() << QStringLiteral("Unable to access at directory: `%1`").arg(native);
	if (listener) listener(native);
}

QString Paths::getWritableDirPath(const QString &dirPath) {
	// mkpath also succeeds when the folder already exists, so repeated calls are harmless and only
	// a failed creation is reported.
	if (!QDir().mkpath(dirPath)) reportUnwritable(dirPath);
	return QDir::toNativeSeparators(dirPath);
}

QString Paths::getWritableFilePath(const QString &filePath) {
	const QString dirPath = QFileInfo(filePath).absolutePath();
	if (!QDir().mkpath(dirPath)) {
		reportUnwritable(dirPath);
	} else {
		QFile file(filePath);
		// Opening a missing file for ReadWrite creates it empty, and the QFile closes it on
		// leaving the block. An existing file is not opened, so its content stays untouched.
		if (!file.exists() && !file.open(QIODevice::ReadWrite)) reportUnwritable(dirPath);
	}
	return QDir::toNativeSeparators(filePath);
}

// Data folders.

QString Paths::getAppLocalDirPath() {
	return getWritableDirPath(dataDir() + "/");
}
QString Paths::getAvatarsDirPath() {
	return getWritableDirPath(dataDir() + Constants::PathAvatars);
}
QString Paths::getVCardsPath() {
	return getWritableDirPath(dataDir() + Constants::PathVCards);
}
QString Paths::getCodecsDirPath() {
	return getWritableDirPath(dataDir() + Constants::PathCodecs);
}
QString Paths::getDownloadDirPath() {
	return getWritableDirPath(dataDir() + Constants::PathFiles);
}
QString Paths::getLogsDirPath() {
	return getWritableDirPath(dataDir() + Constants::PathLogs);
}
QString Paths::getMetricsDirPath() {
	return getWritableDirPath(dataDir() + Constants::PathMetrics);
}
QString Paths::getToolsDirPath() {
	return getWritableDirPath(dataDir() + Constants::PathTools);
}
QString Paths::getUserCertificatesDirPath() {
	return getWritableDirPath(dataDir() + Constants::PathUserCertificates);
}
QString Paths::getPluginsAppDirPath() {
	return getWritableDirPath(dataDir() + Constants::PathPlugins + Constants::PathPluginsApp);
}
QString Paths::getCapturesDirPath() {
	// Built on the documents folder, unlike the getters above: with "/r" as root it lies under
	// "/r/documents".
	return getWritableDirPath(documentsDir() + Constants::PathCaptures);
}

// Data files.

QString Paths::getDatabaseFilePath() {
	// Only the folder is created here; the file itself is left to whoever opens it.
	return getWritableDirPath(dataDir()) + Constants::PathDatabase;
}
QString Paths::getLimeDatabasePath() {
	return getWritableDirPath(dataDir()) + Constants::PathLimeDatabase;
}
QString Paths::getCallHistoryFilePath() {
	// Leaves an empty file behind when there was none, so a reader must accept empty content.
	return getWritableFilePath(dataDir() + Constants::PathCallHistoryList);
}
QString Paths::getZrtpSecretsFilePath() {
	return getWritableFilePath(dataDir() + Constants::PathZrtpSecrets);
}
QString Paths::getFriendsListFilePath() {
	// Creates neither folder nor file and reports nothing; the path may lead to nothing.
	return QDir::toNativeSeparators(dataDir() + Constants::PathFriendsList);
}
QString Paths::getMessageHistoryFilePath() {
	return QDir::toNativeSeparators(dataDir() + Constants::PathMessageHistoryList);
}
QString Paths::getInstanceLockFilePath() {
	return getWritableDirPath(dataDir()) + Constants::PathInstanceLock;
}

// Configuration.

QString Paths::getConfigDirPath(bool writable) {
	// The trailing slash matters: getWritableFilePath takes the part before the last slash as the
	// folder to create, so "/r/config/" makes "/r/config". It then finds that the path exists and
	// opens no file.
	const QString path = configDir() + "/";
	return writable ? getWritableFilePath(path) : QDir::toNativeSeparators(path);
}

// A given name is resolved against the current directory when writable is set or when it is a file
// there. Otherwise it is looked up in the configuration folder, so "work.rc" may become
// "/r/config/work.rc". An empty result means that a read-only lookup found no such file, and it is
// returned before anything can be created from it.
QString Paths::getConfigFilePath(const QString &configPath, bool writable) {
	QString path;
	if (configPath.isEmpty()) {
		path = configDir() + Constants::PathConfig;
	} else if (writable || QFileInfo(configPath).isFile()) {
		path = QFileInfo(configPath).absoluteFilePath();
	} else {
		const QFileInfo inConfigDir(QDir::cleanPath(getConfigDirPath(false) + "/" + configPath));
		path = inConfigDir.isFile() ? inConfigDir.absoluteFilePath() : QString();
	}
	if (path.isEmpty()) return path;
	return writable ? getWritableFilePath(path) : QDir::toNativeSeparators(path);
}

// Package.

QString Paths::getAppPackageDir() {
	// Finds the folder that holds the package. From a bundle's "MacOS" folder it goes up one
	// level; elsewhere it stays if "lib" or "lib64" is beside the executable and otherwise goes
	// up, so /opt/x/bin gives /opt/x. An unexpected layout is only warned about, and the parent is
	// still returned.
	QDir dir(QCoreApplication::applicationDirPath());
	if (dir.dirName() == "MacOS") {
		dir.cdUp();
	} else if (!dir.exists("lib") && !dir.exists("lib64")) {
		dir.cdUp();
		if (!dir.exists("lib") && !dir.exists("lib64") && !dir.exists("plugins"))
			qWarning() << "The application's location is not correct: You have to put your 'bin/' folder next to "
			              "'lib/' or 'plugins/' folder.";
	}
	return dir.absolutePath();
}

QString Paths::getAppPackageDataDirPath() {
	// <prefix>/share/orvelle, the program's own folder of the shared data tree (where a bundle
	// has its "Resources/share"): only read, never created at run time.
	const QString dataPath = QDir(getAppPackageDir()).filePath("share/orvelle");
	const QString relative = relativeToExecutable(dataPath);
	qInfo().noquote() << QCoreApplication::applicationDirPath() + " VS " + dataPath + " == " + relative;
	return relative;
}

QString Paths::getFactoryConfigFilePath() {
	return QDir::toNativeSeparators(getAppPackageDataDirPath() + Constants::PathFactoryConfig);
}

QString Paths::getAppRootCaFilePath() {
	return QDir::toNativeSeparators(getAppPackageDataDirPath() + Constants::PathRootCa);
}

QString Paths::getPackageTopDirPath() {
	return QDir::toNativeSeparators(getAppPackageDataDirPath());
}

QString Paths::getPackageFwPluginsDirPath() {
	QDir dir(getAppPackageDir());
	// cd leaves the folder unchanged when the target does not exist, so the result is then the
	// package folder itself.
	dir.cd("Frameworks/fluxwane2.framework/Versions/A/Libraries");
	return QDir::toNativeSeparators(relativeToExecutable(dir.absolutePath()));
}

QString Paths::getPackagePluginsAppDirPath() {
	return QDir::toNativeSeparators(
	    relativeToExecutable(getAppPackageDir() + Constants::PathPlugins + Constants::PathPluginsApp) + "/");
}

QStringList Paths::getPluginsAppFolders() {
	// The user's folder comes before the package's, and asking for the list creates the user's
	// folder if it is missing.
	return {getPluginsAppDirPath(), getPackagePluginsAppDirPath()};
}

QString Paths::getAssistantConfigDirPath() {
	// A path into Qt's compiled-in resources, so nothing on disk is created or checked.
	return QStringLiteral("://data/assistant/");
}
QString Paths::getCrashpadDirPath() {
	return {};
}
QString Paths::getCrashpadAttachmentsPath() {
	return {};
}
QString Paths::getCrashpadHandlerFilePath() {
	return {};
}
