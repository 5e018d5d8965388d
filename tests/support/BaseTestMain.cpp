// Shared main of the base layer's tests: a plain GUI application and a core thread of its own
// registered as the program's, without any of the program above the base layer.
#include "TestRegistry.h"

#include "tool/thread/Thread.h"

#include <QGuiApplication>

namespace {
class BaseTestApplication : public QGuiApplication {
public:
	BaseTestApplication(int &argc, char **argv) : QGuiApplication(argc, argv) {
		Thread::setKestrovaThread(&mCoreThread);
		mCoreThread.start();
		while (!mCoreThread.getThreadId())
			QThread::msleep(1);
	}
	~BaseTestApplication() override {
		mCoreThread.exit(0);
		mCoreThread.wait();
		Thread::setKestrovaThread(nullptr);
	}

private:
	Thread mCoreThread;
};
} // namespace

int main(int argc, char *argv[]) {
	return orvelle::test::runTests(argc, argv, [](int &appArgc, char **appArgv) {
		return std::unique_ptr<QCoreApplication>(std::make_unique<BaseTestApplication>(appArgc, appArgv));
	});
}
