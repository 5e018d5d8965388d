// Grouped test executables: each test class registers itself here and the shared main runs them.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace orvelle::test {

using TestFactory = std::function<QObject *()>;

int registerTest(const char *name, TestFactory factory);
// Classes that start child processes (QProcess::start), see ORVELLE_TEST_STARTING_PROCESSES.
int markStartingProcesses(const char *name);
bool startsProcesses(const std::string &name);
// Runs before the application object exists (for checks of behaviour without one).
int registerBeforeApp(std::function<void()> fn);
// Runs after each class: a text it returns is a failure of that class, which the shared main prints
// and counts.
int registerAfterClass(std::function<QString()> check);

// Points HOME, the XDG folders, TOVIK7_DATA_DIR and TMPDIR into root; headless, language C.
void isolateEnvironment(const QString &root);
const std::map<std::string, TestFactory> &registeredTests();
void runBeforeAppHooks();
// What an entry of the suite runs of an executable's tests (classes, or the files of the Qt Quick
// tests): those named ("-class Name"), those whose whole name matches a pattern ("-classes
// Pattern"), or, given the patterns of the executable's other entries ("-except-classes Pattern"
// each), every one that none of them matches. Every option is repeatable; with none, all run.
struct Selection {
	QStringList names;
	QStringList patterns;
	QStringList excepted;
	// The list an option adds to, of the kind named ("class", "classes": -class, -classes,
	// -except-classes); none for another option.
	QStringList *listOf(const QString &option, const QString &one, const QString &many) {
		if (option == "-" + one) return &names;
		if (option == "-" + many) return &patterns;
		if (option == "-except-" + many) return &excepted;
		return nullptr;
	}
};
// The names of all that the selection runs, in their order; none when it cannot be right, with a
// failure printed for each fault: a name that is none of them, a pattern that matches none, one
// that two excepted patterns match (two entries would run it). kind names them in the messages.
std::optional<QStringList> selectByName(const QStringList &all, const Selection &selection, const QString &kind);

// The shared main of the grouped test executables: isolates the environment, runs the before-app
// hooks, lets makeApplication create the application object (with the program's name as its only
// argument) and runs the registered test classes the arguments select (Selection, of kind
// "class"); a selection that cannot be right fails the run before any class.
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
