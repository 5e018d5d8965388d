// Orvelle as a user installs it: `cmake --install` into a temporary prefix gives a program that
// runs from there, with its package data, a valid desktop entry and valid AppStream metadata; the
// Debian package carries the same files and derives its dependencies. The program needs a display:
// the install_xvfb entry runs these tests (ORVELLE_INSTALL_TEST set) under a virtual X server.
#include "ProgramProcess.h"
#include "TestRegistry.h"

#include "tool/Tovik7Ringtone.h"

#include "WaitLimit.h"
#include <QDir>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using orvelle::test::waitLimit;

namespace {
using orvelle::test::ProgramProcess;

// Installing and packaging copy and compress the whole program: slow on a loaded machine.
constexpr int ToolTimeout = 600000;

struct Result {
	int status = -2;
	QString output;
};

Result run(const QString &program, const QStringList &arguments) {
	QProcess process;
	process.setProcessChannelMode(QProcess::MergedChannels);
	process.start(program, arguments);
	if (!process.waitForFinished(waitLimit(ToolTimeout)) || process.exitStatus() != QProcess::NormalExit) {
		process.kill();
		process.waitForFinished(waitLimit(30000));
		return {-2, QString::fromUtf8(process.readAll())};
	}
	return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

QString readFile(const QString &path) {
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QString DesktopEntry = QStringLiteral("share/applications/orvelle.desktop");
const QString Metainfo = QStringLiteral("share/metainfo/org.orvelle.Orvelle.metainfo.xml");
const QString PackageData = QStringLiteral("share/orvelle");
const QString DefaultRing = QStringLiteral("share/orvelle/sounds/kestrova/ring.wav");
} // namespace

class InstallTest : public QObject {
	Q_OBJECT
	QTemporaryDir mDir;
	QString mPrefix;
	Result mInstall;
	QString mDeb;
	QStringList mDependencies;

	QString installed(const QString &path) const {
		return QDir(mPrefix).filePath(path);
	}

private slots:
	void initTestCase() {
		if (!qEnvironmentVariableIsSet("ORVELLE_INSTALL_TEST")) return;
		// A prefix with a blank in its name: the desktop entry must quote the program.
		mPrefix = mDir.filePath("install prefix");
		mInstall = run(ORVELLE_CMAKE_COMMAND, {"--install", ORVELLE_BUILD_DIR, "--prefix", mPrefix});
	}
	void init() {
		if (!qEnvironmentVariableIsSet("ORVELLE_INSTALL_TEST")) QSKIP("installs the program: ctest -R install_xvfb");
		QVERIFY2(mInstall.status == 0, qPrintable(mInstall.output));
	}

	void layout_data() {
		QTest::addColumn<QString>("path");
		QTest::newRow("program") << "bin/orvelle";
		QTest::newRow("desktop entry") << DesktopEntry;
		QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/orvelle.svg";
		QTest::newRow("icon picture") << "share/icons/hicolor/256x256/apps/orvelle.png";
		QTest::newRow("metainfo") << Metainfo;
		QTest::newRow("ringtone catalog") << "share/orvelle/tovik7/ringtones/catalog.json";
		QTest::newRow("default ring") << DefaultRing;
	}
	void layout() {
		QFETCH(QString, path);
		QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
	}

	void iconPictureIs256Pixels() {
		QCOMPARE(QImage(installed("share/icons/hicolor/256x256/apps/orvelle.png")).size(), QSize(256, 256));
	}

	void validators_data() {
		QTest::addColumn<QString>("program");
		QTest::addColumn<QStringList>("arguments");
		QTest::addColumn<QString>("path");
		QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{} << DesktopEntry;
		QTest::newRow("metainfo") << "appstreamcli" << QStringList{"validate", "--no-net"} << Metainfo;
	}
	void validators() {
		QFETCH(QString, program);
		QFETCH(QStringList, arguments);
		QFETCH(QString, path);
		const Result result = run(program, arguments << installed(path));
		QVERIFY2(result.status == 0, qPrintable(program + ": " + result.output));
	}

	void desktopEntryStartsTheInstalledProgram() {
		const QString exec = QStringLiteral("\nExec=\"%1/bin/orvelle\" %u\n").arg(mPrefix);
		QVERIFY2(readFile(installed(DesktopEntry)).contains(exec), qPrintable(readFile(installed(DesktopEntry))));
	}

	// Started from the prefix with a clean data folder, the program shows its main window and
	// takes its package data from the prefix, where the ringtones resolve.
	void installedProgramRuns() {
		QTemporaryDir run;
		const QString bin = QDir(installed("bin")).absolutePath();
		const QString share = QDir(installed(PackageData)).absolutePath();
		ProgramProcess program(installed("bin/orvelle"), run.path(), {"--verbose"},
		                       {{"TOVIK7_DATA_DIR", run.filePath("data")}, {"QT_QPA_PLATFORM", "xcb"}});
		QVERIFY2(program.waitForText("Openning window"), qPrintable(program.log()));
		const QString packageLine = bin + " VS " + share + " == ../share/orvelle";
		QVERIFY2(program.log().contains(packageLine), qPrintable(program.log()));
		program.terminate();

		const QVariantList presets = Tovik7Ringtone::presets(share, installed(DefaultRing));
		QVERIFY(!presets.isEmpty());
		for (const QVariant &preset : presets) {
			const QString source = preset.toMap().value("source").toUrl().toLocalFile();
			QVERIFY2(source.startsWith(share + "/") && QFileInfo(source).isFile(), qPrintable(source));
		}
		QCOMPARE(presets.first().toMap().value("name").toString(), "Orvelle");
		QVERIFY(presets.first().toMap().value("selected").toBool());
	}

	void debianPackage() {
		const QString out = mDir.filePath("deb");
		const Result made =
		    run(ORVELLE_CPACK_COMMAND, {"-G", "DEB", "-B", out, "--config", ORVELLE_BUILD_DIR "/CPackConfig.cmake"});
		QVERIFY2(made.status == 0, qPrintable(made.output));
		const QStringList debs = QDir(out).entryList({"orvelle_*.deb"}, QDir::Files);
		QCOMPARE(debs.size(), 1);
		mDeb = QDir(out).filePath(debs.first());

		// Shared libraries from dpkg-shlibdeps; QML modules from the imports, with what they import.
		for (const QString &dependency : run("dpkg-deb", {"--field", mDeb, "Depends"}).output.split(','))
			mDependencies << dependency.trimmed().section(' ', 0, 0);
		for (const char *package :
		     {"libqt6core6", "libqt6quick6", "qml6-module-qtquick", "qml6-module-qtquick-controls",
		      "qml6-module-qtquick-templates", "qml6-module-qtqml-workerscript"})
			QVERIFY2(mDependencies.contains(QLatin1String(package)),
			         qPrintable(package + (": " + mDependencies.join(' '))));

		const QString unpacked = mDir.filePath("unpacked");
		QCOMPARE(run("dpkg-deb", {"-x", mDeb, unpacked}).status, 0);
		for (const char *path : {"usr/bin/orvelle", "usr/share/orvelle/tovik7/ringtones/catalog.json",
		                         "usr/share/icons/hicolor/scalable/apps/orvelle.svg",
		                         "usr/share/metainfo/org.orvelle.Orvelle.metainfo.xml"})
			QVERIFY2(QFileInfo(QDir(unpacked).filePath(path)).isFile(), path);
		QVERIFY(readFile(QDir(unpacked).filePath("usr/" + DesktopEntry)).contains("\nExec=/usr/bin/orvelle %u\n"));
	}

	// The QML modules of the packages it depends on are all the program needs: started from the
	// unpacked package with nothing else to import, it shows its main window.
	void packageDependenciesAreEnough() {
		QVERIFY(!mDependencies.isEmpty());
		const QString systemQml = QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + "/";
		const QDir qml(mDir.filePath("qml"));
		for (const QString &package : mDependencies) {
			if (!package.startsWith("qml6-module-")) continue;
			for (const QString &file : run("dpkg", {"-L", package}).output.split('\n')) {
				if (!file.startsWith(systemQml) || !QFileInfo(file).isFile()) continue;
				const QString link = qml.filePath(file.mid(systemQml.size()));
				QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()) && QFile::link(file, link));
			}
		}
		const QString bin = mDir.filePath("unpacked/usr/bin");
		QFile conf(bin + "/qt.conf");
		QVERIFY(conf.open(QIODevice::WriteOnly));
		conf.write(QStringLiteral("[Paths]\nPrefix=%1\nPlugins=%2\nQml2Imports=%3\n")
		               .arg(QLibraryInfo::path(QLibraryInfo::PrefixPath), QLibraryInfo::path(QLibraryInfo::PluginsPath),
		                    qml.path())
		               .toUtf8());
		conf.close();

		QTemporaryDir run;
		ProgramProcess program(bin + "/orvelle", run.path(), {"--verbose"},
		                       {{"TOVIK7_DATA_DIR", run.filePath("data")}, {"QT_QPA_PLATFORM", "xcb"}});
		QVERIFY2(program.waitForText("Openning window"), qPrintable(program.log()));
		program.terminate();
		QVERIFY2(!program.log().contains("is not installed"), qPrintable(program.log()));
	}
};

ORVELLE_TEST_STARTING_PROCESSES(InstallTest)
#include "InstallTest.moc"
