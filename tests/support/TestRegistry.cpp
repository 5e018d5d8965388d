#include "TestRegistry.h"
#include "SanitizerSlowdown.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

// Qt 6.4's test library keeps the skip of a class's initTestCase once its run ends, and takes it
// for its own at the next class, which then runs nothing and reports nothing: the shared main
// clears it after each class through the library's setter (no header declares it).
class QTestResult {
public:
	static void setSkipCurrentTest(bool value);
};

namespace orvelle::test {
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

std::map<std::string, TestFactory> &registry() {
	static std::map<std::string, TestFactory> tests;
	return tests;
}
std::set<std::string> &startingProcesses() {
	static std::set<std::string> names;
	return names;
}
std::vector<std::function<void()>> &beforeApp() {
	static std::vector<std::function<void()>> hooks;
	return hooks;
}

QMutex gCaptureMutex;
QList<QPair<QtMsgType, QString>> gCaptured;
int gCaptureDepth = 0;
QtMessageHandler gPreviousHandler = nullptr;

void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
	QtMessageHandler previous = nullptr;
	{
		QMutexLocker guard(&gCaptureMutex);
		if (gCaptureDepth > 0) gCaptured.append({type, message});
		previous = gPreviousHandler;
	}
	if (previous) previous(type, context, message);
}
} // namespace

int registerTest(const char *name, TestFactory factory) {
	registry()[name] = std::move(factory);
	return 0;
}

int markStartingProcesses(const char *name) {
	startingProcesses().insert(name);
	return 0;
}

bool startsProcesses(const std::string &name) {
	return startingProcesses().count(name) > 0;
}

int registerBeforeApp(std::function<void()> fn) {
	beforeApp().push_back(std::move(fn));
	return 0;
}

MessageCapture::MessageCapture() {
	QMutexLocker guard(&gCaptureMutex);
	if (gCaptureDepth++ == 0) {
		gCaptured.clear();
		gPreviousHandler = qInstallMessageHandler(captureHandler);
	}
}

MessageCapture::~MessageCapture() {
	QMutexLocker guard(&gCaptureMutex);
	if (--gCaptureDepth == 0) qInstallMessageHandler(gPreviousHandler);
}

QStringList MessageCapture::messages(QtMsgType type) const {
	QMutexLocker guard(&gCaptureMutex);
	QStringList result;
	for (const auto &entry : gCaptured)
		if (entry.first == type) result << entry.second;
	return result;
}

QStringList MessageCapture::all() const {
	QMutexLocker guard(&gCaptureMutex);
	QStringList result;
	for (const auto &entry : gCaptured)
		result << entry.second;
	return result;
}

void MessageCapture::clear() {
	QMutexLocker guard(&gCaptureMutex);
	gCaptured.clear();
}

int MessageCapture::count(QtMsgType type, const QString &contains) const {
	int n = 0;
	for (const auto &message : messages(type))
		if (message.contains(contains)) ++n;
	return n;
}

void isolateEnvironment(const QString &root) {
	const QByteArray path = root.toUtf8();
	qputenv("HOME", path);
	qputenv("XDG_CONFIG_HOME", path + "/config");
	qputenv("XDG_DATA_HOME", path + "/data");
	qputenv("XDG_CACHE_HOME", path + "/cache");
	qputenv("TOVIK7_DATA_DIR", path + "/tovik7");
	// The same language everywhere: the system catalogue must not depend on the machine.
	qputenv("LC_ALL", "C");
	qputenv("LANG", "C");
	qunsetenv("LANGUAGE");
	QDir().mkpath(root + "/runtime");
	QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	qputenv("XDG_RUNTIME_DIR", path + "/runtime");
	// The single-instance channel's shared memory and local server live in the temporary
	// folder: a run of its own never meets another run as primary or secondary.
	QDir().mkpath(root + "/tmp");
	qputenv("TMPDIR", path + "/tmp");
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

const std::map<std::string, TestFactory> &registeredTests() {
	return registry();
}

void runBeforeAppHooks() {
	for (const auto &hook : beforeApp())
		hook();
}

int runTests(int argc, char *argv[], const ApplicationFactory &makeApplication) {
	QTemporaryDir home;
	isolateEnvironment(home.path());

	QStringList selected;
	QStringList testArgs{QString::fromLocal8Bit(argv[0])};
	for (int i = 1; i < argc; ++i) {
		const QString arg = QString::fromLocal8Bit(argv[i]);
		if (arg == "-class" && i + 1 < argc)
			selected << QString::fromLocal8Bit(argv[++i]);
		else
			testArgs << arg;
	}

	runBeforeAppHooks();

	int appArgc = 1;
	char *appArgv[] = {argv[0], nullptr};
	const std::unique_ptr<QCoreApplication> application = makeApplication(appArgc, appArgv);

	// Qt 6.4's crash handler stays installed after its run: installed again by a later class it
	// takes itself for the previous handler, and a crash then loops in it until the test times out.
	// So only the first class installs it; under a sanitizer none does (the sanitizer reports).
	if (Sanitizer) testArgs << "-nocrashhandler";
	// Qt Test's limit for one function (five minutes unless the environment sets one).
	if (Sanitizer && qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
		qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(300000 * SanitizerSlowdown));
	int status = 0;
	// A class named that is none would run nothing, and the entry naming it pass.
	for (const QString &name : std::as_const(selected)) {
		if (registeredTests().count(name.toStdString())) continue;
		std::fprintf(stderr, "FAIL!  : No test class named %s in this executable\n", qPrintable(name));
		status = 1;
	}
	for (const auto &[name, factory] : registeredTests()) {
		if (!selected.isEmpty() && !selected.contains(QString::fromStdString(name))) continue;
		if (ThreadSanitizer && startsProcesses(name)) {
			std::printf("SKIP   : %s starts child processes: not under the thread sanitizer\n", name.c_str());
			continue;
		}
		QObject *test = factory();
		status |= QTest::qExec(test, testArgs);
		QTestResult::setSkipCurrentTest(false);
		delete test;
		if (!testArgs.contains("-nocrashhandler")) testArgs << "-nocrashhandler";
	}
	return status;
}

} // namespace orvelle::test
