// Grouped test executables: each test class registers itself here and the shared main runs them.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <string>

namespace orvelle::test {

using TestFactory = std::function<QObject *()>;

int registerTest(const char *name, TestFactory factory);
// Runs before the application object exists (for checks of behaviour without one).
int registerBeforeApp(std::function<void()> fn);

// Points HOME, the XDG folders, TOVIK7_DATA_DIR and TMPDIR into root; headless, language C.
void isolateEnvironment(const QString &root);
const std::map<std::string, TestFactory> &registeredTests();
void runBeforeAppHooks();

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

#define ORVELLE_TEST(Class)                                                                                            \
	static const int ORVELLE_TEST_CONCAT(gRegistered, Class) =                                                         \
	    orvelle::test::registerTest(#Class, [] { return static_cast<QObject *>(new Class); });

#define ORVELLE_BEFORE_APP(fn)                                                                                         \
	static const int ORVELLE_TEST_CONCAT(gBeforeApp, __LINE__) = orvelle::test::registerBeforeApp(fn);
