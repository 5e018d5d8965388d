/*
 * Checks which folder Paths builds its locations on, and which of its getters create a folder or
 * file and which just name one. Most cases point TOVIK7_DATA_DIR at a temporary folder, call the
 * getters and then look at the disk. An Environment object, declared first in such a case, is
 * destroyed last and undoes the changes to process state and stored settings. The order of calls
 * within a case matters, as one getter may create the folder whose absence an earlier check relied
 * on.
 */
#include "OrdinaryUser.h"
#include "TestRegistry.h"

#include "tool/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {
// Restores TOVIK7_DATA_DIR, the stored root and the working folder after each case.
class Environment {
public:
	// Reads the state before the case changes it, so it has to be constructed ahead of any qputenv
	// or setCurrent.
	Environment()
	    : mWasSet(qEnvironmentVariableIsSet("TOVIK7_DATA_DIR")), mValue(qgetenv("TOVIK7_DATA_DIR")),
	      mCwd(QDir::currentPath()) {
	}
	~Environment() {
		if (mWasSet)
			qputenv("TOVIK7_DATA_DIR", mValue);
		else
			qunsetenv("TOVIK7_DATA_DIR");
		// An empty root removes the key, so the next case starts with no stored root.
		setStoredRoot(QString());
		QDir::setCurrent(mCwd);
	}
	static void setStoredRoot(const QString &root) {
		QSettings settings("Orvelle", "DesktopStorage");
		if (root.isEmpty())
			settings.remove("root");
		else
			settings.setValue("root", root);
		// Written out at once, so that a QSettings object opened elsewhere for the same names sees
		// the change.
		settings.sync();
	}

private:
	// Kept beside the value because qgetenv gives an empty array both for an unset variable and
	// for an empty one, and the two lead to different roots in dataRoot.
	bool mWasSet;
	QByteArray mValue;
	QString mCwd;
};

// The base expected when neither the variable nor the stored root decides.
QString platform(QStandardPaths::StandardLocation kind) {
	return QStandardPaths::writableLocation(kind);
}
} // namespace

class PathsTest : public QObject {
	Q_OBJECT
private slots:
	// The rule behind the rows: a variable that is set, even to an empty or relative value, hides
	// the stored root, and it is used as the base only if absolute. The stored root therefore
	// counts only while the variable is unset.
	void dataRoot_data() {
		QTest::addColumn<QString>("variable"); // "unset", or the value given to TOVIK7_DATA_DIR
		QTest::addColumn<bool>("storedRoot");
		QTest::addColumn<QString>("base"); // "variable", "stored" or "platform"
		QTest::newRow("nothing set") << "unset" << false << "platform";
		QTest::newRow("stored root only") << "unset" << true << "stored";
		QTest::newRow("absolute variable") << "ABSOLUTE" << false << "variable";
		QTest::newRow("absolute variable wins over stored") << "ABSOLUTE" << true << "variable";
		QTest::newRow("relative variable") << "relative/data" << false << "platform";
		QTest::newRow("relative variable ignores stored") << "relative/data" << true << "platform";
		QTest::newRow("empty variable ignores stored") << "" << true << "platform";
		QTest::newRow("empty variable") << "" << false << "platform";
	}
	void dataRoot() {
		QFETCH(QString, variable);
		QFETCH(bool, storedRoot);
		QFETCH(QString, base);
		Environment restore;
		// Both folders exist for every row, so a wrong choice of base shows as a different path
		// and not as a failed creation.
		QTemporaryDir variableDir, storedDir;
		if (variable == "unset")
			qunsetenv("TOVIK7_DATA_DIR");
		else
			qputenv("TOVIK7_DATA_DIR", (variable == "ABSOLUTE" ? variableDir.path() : variable).toUtf8());
		Environment::setStoredRoot(storedRoot ? storedDir.path() : QString());

		QString logs, captures, config;
		// The platform's locations differ in kind and are joined without the "data", "documents"
		// and "config" folders that a root of one's own is divided into.
		if (base == "platform") {
			logs = platform(QStandardPaths::AppLocalDataLocation) + "/logs/";
			captures = platform(QStandardPaths::DocumentsLocation) + "/orvelle/captures/";
			config = platform(QStandardPaths::AppConfigLocation) + "/kestrovarc";
		} else {
			const QString root = base == "variable" ? variableDir.path() : storedDir.path();
			logs = root + "/data/logs/";
			captures = root + "/documents/orvelle/captures/";
			config = root + "/config/kestrovarc";
		}
		QCOMPARE(Paths::getLogsDirPath(), logs);
		QCOMPARE(Paths::getCapturesDirPath(), captures);
		QCOMPARE(Paths::getConfigFilePath(), config);
		// The three getters called above have created these; nothing in the case does so itself.
		QVERIFY(QFileInfo(logs).isDir());
		QVERIFY(QFileInfo(captures).isDir());
		QVERIFY(QFileInfo(config).isFile()); // created empty
		QCOMPARE(QFileInfo(config).size(), 0);
		// A relative variable never creates folders under the working folder.
		QVERIFY(!QFileInfo::exists("relative"));
	}

	void dataFolderTable() {
		Environment restore;
		QTemporaryDir root;
		qputenv("TOVIK7_DATA_DIR", root.path().toUtf8());
		const QString data = root.path() + "/data";
		// Building the list calls every getter, so all the folders should exist by the time the
		// loop starts. Paths end in a slash, as callers may append a file name directly.
		const QList<QPair<QString, QString>> folders{
		    {Paths::getAppLocalDirPath(), data + "/"},
		    {Paths::getAvatarsDirPath(), data + "/avatars/"},
		    {Paths::getVCardsPath(), data + "/vcards/"},
		    {Paths::getCodecsDirPath(), data + "/codecs/"},
		    {Paths::getDownloadDirPath(), data + "/files/"},
		    {Paths::getMetricsDirPath(), data + "/metrics/"},
		    {Paths::getToolsDirPath(), data + "/tools/"},
		    {Paths::getUserCertificatesDirPath(), data + "/usr-crt/"},
		    {Paths::getPluginsAppDirPath(), data + "/plugins/app/"},
		    {Paths::getConfigDirPath(), root.path() + "/config/"},
		};
		for (const auto &[actual, expected] : folders) {
			QCOMPARE(actual, expected);
			QVERIFY2(QFileInfo(expected).isDir(), qPrintable(expected));
		}
	}

	void dataFileCreation() {
		Environment restore;
		QTemporaryDir root;
		qputenv("TOVIK7_DATA_DIR", root.path().toUtf8());
		const QString data = root.path() + "/data";

		// Plain names: nothing is created.
		QCOMPARE(Paths::getFriendsListFilePath(), data + "/friends.db");
		QCOMPARE(Paths::getMessageHistoryFilePath(), data + "/message-history.db");
		// The false argument asks for the path without creating anything; in the next call the
		// empty name selects the default file.
		QCOMPARE(Paths::getConfigDirPath(false), root.path() + "/config/");
		QCOMPARE(Paths::getConfigFilePath(QString(), false), root.path() + "/config/kestrovarc");
		QVERIFY(!QFileInfo::exists(data));
		QVERIFY(!QFileInfo::exists(root.path() + "/config"));

		// Databases: only their folder.
		QCOMPARE(Paths::getDatabaseFilePath(), data + "/kestrova.db");
		QCOMPARE(Paths::getLimeDatabasePath(), data + "/x3dh.c25519.sqlite3");
		QVERIFY(QFileInfo(data).isDir());
		// The database file itself is left for whoever opens it.
		QVERIFY(!QFileInfo::exists(data + "/kestrova.db"));

		// Files handed out writable: created empty, kept when present.
		QCOMPARE(Paths::getCallHistoryFilePath(), data + "/call-history.db");
		QCOMPARE(Paths::getZrtpSecretsFilePath(), data + "/zidcache");
		QCOMPARE(QFileInfo(data + "/call-history.db").size(), 0);
		QVERIFY(QFileInfo(data + "/zidcache").isFile());
		QFile secrets(data + "/zidcache");
		QVERIFY(secrets.open(QIODevice::WriteOnly));
		// Four bytes, so that the size tells a kept file (4) from one created anew (0).
		secrets.write("kept");
		secrets.close();
		// Called for its effect on the file alone; the path was compared above.
		Paths::getZrtpSecretsFilePath();
		QCOMPARE(QFileInfo(data + "/zidcache").size(), 4);
		// Naming this file at the start did not create it, and neither did the calls since.
		QVERIFY(!QFileInfo::exists(data + "/friends.db"));
	}

	void namedConfigurationFile() {
		Environment restore;
		QTemporaryDir root, work;
		qputenv("TOVIK7_DATA_DIR", root.path().toUtf8());
		// A relative name is looked up from the working folder, so an empty one is used to keep
		// stray files out of the result.
		QVERIFY(QDir::setCurrent(work.path()));

		// Neither in the working folder nor in the configuration folder.
		QCOMPARE(Paths::getConfigFilePath("custom-rc", false), QString());
		QVERIFY(!QFileInfo::exists(work.filePath("custom-rc")));

		// Found in the configuration folder.
		QVERIFY(QDir().mkpath(root.path() + "/config"));
		QFile inConfig(root.path() + "/config/custom-rc");
		QVERIFY(inConfig.open(QIODevice::WriteOnly));
		inConfig.close();
		QCOMPARE(Paths::getConfigFilePath("custom-rc", false), root.path() + "/config/custom-rc");

		// Writable: resolved against the working folder and created there.
		QCOMPARE(Paths::getConfigFilePath("other-rc", true), work.filePath("other-rc"));
		QVERIFY(QFileInfo(work.filePath("other-rc")).isFile());
		// An existing file in the working folder wins.
		QCOMPARE(Paths::getConfigFilePath("other-rc", false), work.filePath("other-rc"));
	}

	void fileChecks() {
		// As an ordinary user, for whom a file's mode bites: the super-user, as whom the suite runs
		// in CI, may write any file.
		const orvelle::test::OrdinaryUser dir;
		// Declared after dir and so destroyed before it: the change of user ends before the folder
		// is cleaned up.
		const orvelle::test::OrdinaryUser::As as(dir);
		const QString file = dir.filePath("entry");
		QVERIFY(!Paths::filePathExists(file, false));
		QFile created(file);
		QVERIFY(created.open(QIODevice::WriteOnly));
		created.close();
		QVERIFY(Paths::filePathExists(file, false));
		QVERIFY(Paths::filePathExists(file, true));
		// Leaves the file readable but not writable, so the same path fails the check as soon as
		// the second argument asks for writing.
		QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
		QVERIFY(!Paths::filePathExists(file, true));
		// A missing parent folder is an ordinary "no" as well.
		QVERIFY(!Paths::filePathExists(dir.filePath("missing/entry"), false));

		// True is meant for two different spellings of one file: the identical string gives false,
		// the detour through "/./" gives true, and another name in the same folder gives false.
		QVERIFY(!Paths::isSameRelativeFile(file, file));
		QVERIFY(Paths::isSameRelativeFile(file, dir.path() + "/./entry"));
		QVERIFY(!Paths::isSameRelativeFile(file, dir.filePath("other")));
	}

	void packageLocationsAreRelativeAndNotCreated() {
		// The build tree is laid out as a package: <build>/lib beside this executable's folder.
		orvelle::test::MessageCapture messages;
		// The getters return paths relative to the executable's folder; this QDir resolves them
		// from there, whatever the working folder is.
		const QDir executable(QCoreApplication::applicationDirPath());
		QCOMPARE(Paths::getPackageTopDirPath(), QStringLiteral("../share/orvelle"));
		QCOMPARE(Paths::getFactoryConfigFilePath(), QStringLiteral("../share/orvelle/kestrovarc-factory"));
		// One root-CA path, beside the factory file.
		QCOMPARE(Paths::getAppRootCaFilePath(), QStringLiteral("../share/orvelle/rootca.pem"));
		QCOMPARE(Paths::getPackagePluginsAppDirPath(), QStringLiteral("../plugins/app/"));
		QCOMPARE(Paths::getPackageFwPluginsDirPath(), QStringLiteral(".."));
		// Asking for the paths above must not have created them, since a package's folders may not
		// be writable.
		QVERIFY(!executable.exists("../plugins"));
		QVERIFY(!executable.exists("../share/orvelle/rootca.pem"));
		QCOMPARE(messages.count(QtWarningMsg, "location is not correct"), 0);
		QCOMPARE(Paths::getPluginsAppFolders().size(), 2);
		// The leading colon makes this a path into the Qt resources built into the program, not
		// one on disk.
		QCOMPARE(Paths::getAssistantConfigDirPath(), QStringLiteral("://data/assistant/"));
		QCOMPARE(Paths::getCrashpadDirPath(), QString());
	}
};

// The moc output is included after the class because a Q_OBJECT class defined in a source file has
// no header from which it would be built.
ORVELLE_TEST(PathsTest)
#include "PathsTest.moc"
