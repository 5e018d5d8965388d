// Regression: the program did not end when the core thread, as it stopped, queued work to the
// window thread holding the last share of a window-thread object, whose deleter posts its
// deletion (a call's object, under load): Qt deleted that work at its own end while it held the
// thread's queue, and the deletion waited for that queue for ever. The ctest entry's limit is the
// check: this program ends. And the deletions queued beside that work still run: a window-thread
// object the core released as it stopped (the logger's listener) was lost when the end let go of
// everything queued.
#include "TestRegistry.h"

#include "app/App.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[]) {
	QTemporaryDir home;
	orvelle::test::isolateEnvironment(home.path());
	int appArgc = 1;
	auto app = std::make_unique<App>(appArgc, argv);
	if (!app->isPrimary()) qFatal("The test run shares its single-instance channel with another process.");
	auto last = std::make_shared<QSharedPointer<QObject>>(new QObject, &ThreadHandoff::deleteLater);
	auto released = std::make_shared<QSharedPointer<QObject>>(new QObject, &ThreadHandoff::deleteLater);
	bool releasedDeleted = false;
	QObject::connect(released->get(), &QObject::destroyed, [&releasedDeleted] { releasedDeleted = true; });
	QThread *core = App::getKestrovaThread();
	QObject::connect(
	    core, &QThread::finished, core,
	    [last, released, window = app.get()] {
		    released->reset();
		    ThreadHandoff::post(
		        window, [share = std::exchange(*last, {})] {}, Qt::QueuedConnection);
	    },
	    Qt::DirectConnection);
	app->clean();
	app.reset();
	if (!releasedDeleted) {
		std::puts("an object the core released as it stopped was never deleted");
		return 1;
	}
	std::puts("the program ended");
	return 0;
}
