// The shared main of the grouped test executables, run on classes of its own: what an entry of
// the suite names is what runs.
#include "TestRegistry.h"

#include <QtTest>
#include <cstdio>

namespace {
bool gLaterClassRan = false;
} // namespace

// Skips whole, in its initTestCase, as a class does that needs what the run does not have.
class RunnerSkipsWholeTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase() {
		QSKIP("skipped whole");
	}
	void never() {
		QFAIL("runs after its class skipped");
	}
};
ORVELLE_TEST(RunnerSkipsWholeTest)

// Regression: after a class skipped in its initTestCase, the later classes of the executable ran
// nothing and reported nothing (the app_instance entry ran no ProgramTest function).
class RunnerTestAfterASkip : public QObject {
	Q_OBJECT
private slots:
	void runs() {
		gLaterClassRan = true;
	}
};
ORVELLE_TEST(RunnerTestAfterASkip)

int main(int argc, char *argv[]) {
	const int status = orvelle::test::runTests(
	    argc, argv, [](int &appArgc, char **appArgv) { return std::make_unique<QCoreApplication>(appArgc, appArgv); });
	if (gLaterClassRan) return status;
	std::fputs("FAIL!  : RunnerTestAfterASkip ran no function\n", stderr);
	return 1;
}

#include "RunnerTest.moc"
