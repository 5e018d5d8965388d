// The start of `make demo` (scripts/demo.sh) over a demo folder: made anew (or kept, with
// DEMO_KEEP=1) and handed to the demo service, unless a demo runs there already, which is said and
// left as it is. A stand-in demo service records how it was started.
#include "TestRegistry.h"
#include "WaitLimit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Another process's hold on a lock file, as a running demo or its program keeps it.
class HeldLock {
public:
	explicit HeldLock(const QString &path) {
		QDir().mkpath(QFileInfo(path).absolutePath());
		mFile = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
		QVERIFY(mFile >= 0);
		QCOMPARE(::flock(mFile, LOCK_EX | LOCK_NB), 0);
	}
	~HeldLock() {
		if (mFile >= 0) ::close(mFile);
	}

private:
	int mFile = -1;
};
} // namespace

class DemoFolderTest : public QObject {
	Q_OBJECT
	QTemporaryDir mRoot;

	QString build() const {
		return mRoot.filePath("build");
	}
	QString folder() const {
		return mRoot.filePath("build/demo");
	}
	QString started() const {
		return mRoot.filePath("started");
	}
	// The demo started as make demo starts it; its exit code, what it said on its error stream.
	std::pair<int, QString> startDemo(bool keep) {
		QProcess process;
		QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
		environment.insert("DEMO_KEEP", keep ? "1" : "");
		environment.insert("DEMO_STARTED", started());
		process.setProcessEnvironment(environment);
		process.start("bash", {ORVELLE_SOURCE_DIR "/scripts/demo.sh", build(), folder(), "--driver"});
		if (!process.waitForFinished(orvelle::test::waitLimit(30000))) return {-1, "did not end"};
		return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
	}
	static QByteArray contentOf(const QString &path) {
		QFile file(path);
		return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
	}

private slots:
	void init() {
		QDir(folder()).removeRecursively();
		QFile::remove(started());
		QVERIFY(QDir().mkpath(build() + "/tests"));
		// The demo service: it says how it was started, and where.
		const QString service = build() + "/tests/orvelle_demo_service";
		QFile script(service);
		QVERIFY(script.open(QIODevice::WriteOnly));
		script.write("#!/bin/sh\necho \"$@\" > \"$DEMO_STARTED\"\n");
		script.close();
		QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
		QVERIFY(QDir().mkpath(folder() + "/tovik7/data"));
		QFile earlier(folder() + "/tovik7/data/chats.json");
		QVERIFY(earlier.open(QIODevice::WriteOnly));
		earlier.write("the earlier demo's conversations");
	}

	void aFolderIsMadeAnewOrKept_data() {
		QTest::addColumn<bool>("keep");
		QTest::newRow("made anew") << false;
		QTest::newRow("kept") << true;
	}
	void aFolderIsMadeAnewOrKept() {
		QFETCH(bool, keep);
		const auto [code, errors] = startDemo(keep);
		QVERIFY2(code == 0, qPrintable(errors));
		QCOMPARE(contentOf(started()).trimmed(),
		         ("--program " + build() + "/tests/tst_app_program --folder " + folder() + " --driver").toUtf8());
		QCOMPARE(QFile::exists(folder() + "/tovik7/data/chats.json"), keep);
		QVERIFY(QFileInfo(folder() + "/home").isDir());
	}

	// Regression: make demo while a demo ran deleted the running demo's folder (its keyring session,
	// its set-aside files, its logs), and a second program started beside the first.
	void aRunningDemoIsLeftAsItIs_data() {
		QTest::addColumn<QString>("lock");
		QTest::addColumn<QString>("said");
		QTest::newRow("another make demo runs") << "demo.lock"
		                                        << "another make demo holds";
		QTest::newRow("its program runs") << "demo/tovik7/data/orvelle.lock"
		                                  << "its program holds";
	}
	void aRunningDemoIsLeftAsItIs() {
		QFETCH(QString, lock);
		QFETCH(QString, said);
		const HeldLock held(mRoot.filePath("build/" + lock));
		const auto [code, errors] = startDemo(false);
		QCOMPARE(code, 1);
		QVERIFY2(errors.contains("A demo is running in " + folder() + " already (" + said), qPrintable(errors));
		QCOMPARE(contentOf(folder() + "/tovik7/data/chats.json"), QByteArray("the earlier demo's conversations"));
		QVERIFY(!QFile::exists(started()));
	}
};

ORVELLE_TEST_STARTING_PROCESSES(DemoFolderTest)
#include "DemoFolderTest.moc"
