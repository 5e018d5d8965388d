// Grouped test executables: each test class registers itself here and the shared main runs them.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace orvelle::test {

using TestFactory = std::function<QObject *()>;

int registerTest(const char *name, TestFactory factory);
// Classes that start child processes (QProcess::start), see ORVELLE_TEST_STARTING_PROCESSES.
int markStartingProcesses(const char *name);
bool startsProcesses(const std::string &name);
// Runs before the application object exists (for checks of behaviour without one).
int registerBeforeApp(std::function<void()> fn);

// Points HOME, the XDG folders, TOVIK7_DATA_DIR and TMPDIR into root; headless, language C.
void isolateEnvironment(const QString &root);
const std::map<std::string, TestFactory> &registeredTests();
void runBeforeAppHooks();
// The shared main of the grouped test executables: isolates the environment, runs the before-app
// hooks, lets makeApplication create the application object (with the program's name as its only
// argument) and runs every registered test class, or those named by "-class Name" (a name that is
// no class fails the run).
using ApplicationFactory = std::function<std::unique_ptr<QCoreApplication>(int &argc, char **argv)>;
int runTests(int argc, char *argv[], const ApplicationFactory &makeApplication);
// Messages written through Qt's handler while a MessageCapture lives (any thread).
class MessageCapture {
public:
	MessageCapture();
	~MessageCapture();
	QStringList messages(QtMsgType type) const;
	QStringList all() const;
	void clear();
	int count(QtMsgType type, const QString &contains) const;
};

} // namespace orvelle::test

#define ORVELLE_TEST_CONCAT_(a, b) a##b
#define ORVELLE_TEST_CONCAT(a, b) ORVELLE_TEST_CONCAT_(a, b)

// A skip in initTestCase skips that class alone: the shared main does not let Qt 6.4 carry it to
// the classes after it.
#define ORVELLE_TEST(Class)                                                                                            \
	static const int ORVELLE_TEST_CONCAT(gRegistered, Class) =                                                         \
	    orvelle::test::registerTest(#Class, [] { return static_cast<QObject *>(new Class); });

// Qt 6.4 starts a child process with a vfork-style clone: under the thread sanitizer the child runs
// on its parent thread's sanitizer state and leaves it blind (and the process dies at its next new
// thread). The shared main skips such classes in thread-sanitizer builds; the ASan run covers them.
#define ORVELLE_TEST_STARTING_PROCESSES(Class)                                                                         \
	ORVELLE_TEST(Class)                                                                                                \
	static const int ORVELLE_TEST_CONCAT(gStartsProcesses, Class) = orvelle::test::markStartingProcesses(#Class);

#define ORVELLE_BEFORE_APP(fn)                                                                                         \
	static const int ORVELLE_TEST_CONCAT(gBeforeApp, __LINE__) = orvelle::test::registerBeforeApp(fn);
