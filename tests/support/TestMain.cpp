// Shared main of the grouped test executables: isolates the environment, creates the
// application object and runs every registered test class (or those named by -class).
#include "TestRegistry.h"

#include "app/App.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {
#if defined(__SANITIZE_THREAD__)
constexpr bool ThreadSanitizer = true;
#else
constexpr bool ThreadSanitizer = false;
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool Sanitizer = true;
#else
constexpr bool Sanitizer = false;
#endif
} // namespace

int main(int argc, char *argv[]) {
	QTemporaryDir home;
	orvelle::test::isolateEnvironment(home.path());

	// "-class Name" limits the run to one test class; every other argument goes to Qt Test.
	QStringList selected;
	QStringList testArgs{QString::fromLocal8Bit(argv[0])};
	for (int i = 1; i < argc; ++i) {
		const QString arg = QString::fromLocal8Bit(argv[i]);
		if (arg == "-class" && i + 1 < argc) selected << QString::fromLocal8Bit(argv[++i]);
		else testArgs << arg;
	}

	orvelle::test::runBeforeAppHooks();

	int appArgc = 1;
	char *appArgv[] = {argv[0], nullptr};
	App app(appArgc, appArgv);
	if (!app.isPrimary()) qFatal("The test run shares its single-instance channel with another process.");

	// Qt 6.4's crash handler stays installed after its run: installed again by a later class it
	// takes itself for the previous handler, and a crash then loops in it until the test times out.
	// So only the first class installs it; under a sanitizer none does (the sanitizer reports).
	if (Sanitizer) testArgs << "-nocrashhandler";
	int status = 0;
	for (const auto &[name, factory] : orvelle::test::registeredTests()) {
		if (!selected.isEmpty() && !selected.contains(QString::fromStdString(name))) continue;
		if (ThreadSanitizer && orvelle::test::startsProcesses(name)) {
			std::printf("SKIP   : %s starts child processes: not under the thread sanitizer\n", name.c_str());
			continue;
		}
		QObject *test = factory();
		status |= QTest::qExec(test, testArgs);
		delete test;
		if (!testArgs.contains("-nocrashhandler")) testArgs << "-nocrashhandler";
	}
	orvelle::test::keepLibrariesLoaded();
	return status;
}
