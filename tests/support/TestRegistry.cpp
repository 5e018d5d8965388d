#include "TestRegistry.h"
#include "SanitizerSlowdown.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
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
std::vector<std::function<QString()>> &afterClass() {
	static std::vector<std::function<QString()>> checks;
	return checks;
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

int registerAfterClass(std::function<QString()> check) {
	afterClass().push_back(std::move(check));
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

namespace {
// A pattern of an entry, matched against whole names.
QRegularExpression wholeName(const QString &pattern) {
	return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}
} // namespace

std::optional<QStringList> selectByName(const QStringList &all, const Selection &selection, const QString &kind) {
	bool valid = true;
	const auto fail = [&valid](const QString &message) {
		std::fprintf(stderr, "FAIL!  : %s\n", qPrintable(message));
		valid = false;
	};
	// A name that is none would run nothing, and the entry naming it pass.
	for (const QString &name : selection.names)
		if (!all.contains(name)) fail(QStringLiteral("No %1 named %2 in this executable").arg(kind, name));
	QMap<QString, QStringList> excepted;
	for (const QString &pattern : selection.patterns + selection.excepted) {
		const QRegularExpression expression = wholeName(pattern);
		if (!expression.isValid()) {
			fail(QStringLiteral("The pattern %1 does not read: %2").arg(pattern, expression.errorString()));
			continue;
		}
		const QStringList matched = all.filter(expression);
		if (matched.isEmpty()) fail(QStringLiteral("No %1 matches %2 in this executable").arg(kind, pattern));
		if (selection.excepted.contains(pattern))
			for (const QString &name : matched)
				excepted[name] << pattern;
	}
	for (auto it = excepted.cbegin(); it != excepted.cend(); ++it)
		if (it->size() > 1)
			fail(QStringLiteral("%1 is matched by %2: it would run in more than one entry")
			         .arg(it.key(), it->join(QStringLiteral(" and "))));
	if (!valid) return std::nullopt;

	const bool everything = selection.names.isEmpty() && selection.patterns.isEmpty();
	QStringList selected;
	for (const QString &name : all) {
		bool wanted = everything || selection.names.contains(name);
		for (const QString &pattern : selection.patterns)
			wanted = wanted || wholeName(pattern).match(name).hasMatch();
		if (wanted && !excepted.contains(name)) selected << name;
	}
	return selected;
}

int runTests(int argc, char *argv[], const ApplicationFactory &makeApplication) {
	QTemporaryDir home;
	isolateEnvironment(home.path());

	Selection selection;
	QStringList testArgs{QString::fromLocal8Bit(argv[0])};
	for (int i = 1; i < argc; ++i) {
		const QString arg = QString::fromLocal8Bit(argv[i]);
		if (QStringList *list = selection.listOf(arg, QStringLiteral("class"), QStringLiteral("classes"));
		    list && i + 1 < argc)
			*list << QString::fromLocal8Bit(argv[++i]);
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
	QStringList classes;
	for (const auto &entry : registeredTests())
		classes << QString::fromStdString(entry.first);
	const std::optional<QStringList> selected = selectByName(classes, selection, QStringLiteral("test class"));
	if (!selected) return 1;
	int status = 0;
	for (const QString &className : *selected) {
		const std::string name = className.toStdString();
		if (ThreadSanitizer && startsProcesses(name)) {
			std::printf("SKIP   : %s starts child processes: not under the thread sanitizer\n", name.c_str());
			continue;
		}
		QObject *test = registeredTests().at(name)();
		status |= QTest::qExec(test, testArgs);
		QTestResult::setSkipCurrentTest(false);
		delete test;
		for (const auto &check : afterClass())
			if (const QString failure = check(); !failure.isEmpty()) {
				std::printf("FAIL!  : %s after its run: %s\n", name.c_str(), qPrintable(failure));
				std::fflush(stdout);
				status |= 1;
			}
		if (!testArgs.contains("-nocrashhandler")) testArgs << "-nocrashhandler";
	}
	return status;
}

} // namespace orvelle::test
