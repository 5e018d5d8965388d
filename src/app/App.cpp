#include "App.h"

#include "tool/proxy/VariantList.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"
#include "tool/thread/VariantObject.h"

#include <QDebug>
#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(App)

std::atomic<App *> App::gInstance{nullptr};
std::atomic<Thread *> App::gKestrovaThread{nullptr};

App::App(int &argc, char *argv[]) : QApplication(argc, argv) {
	setApplicationName("orvelle");
	setOrganizationDomain("orvelle");
	setApplicationVersion("1.0.5");
	mKestrovaThread = new Thread(this);
	gKestrovaThread.store(mKestrovaThread);
	gInstance.store(this);
	init();
}

App::~App() {
	clean();
	gInstance.store(nullptr);
	gKestrovaThread.store(nullptr);
}

App *App::getInstance() {
	return gInstance.load();
}

Thread *App::getKestrovaThread() {
	return gKestrovaThread.load();
}

bool App::notify(QObject *receiver, QEvent *event) {
	if (event->type() == QEvent::DeferredDelete) ThreadHandoff::acquire(receiver);
	return QApplication::notify(receiver, event);
}

void App::init() {
	qInfo().noquote() << log().arg("Starting Thread");
	mKestrovaThread->start();
	while (!mKestrovaThread->getThreadId())
		QThread::msleep(100);
}

void App::clean() {
	if (!mKestrovaThread || !mKestrovaThread->isRunning()) return;
	mKestrovaThread->exit(0);
	mKestrovaThread->wait();
}

void App::initCppInterfaces() {
	const char *uri = "Kestrova";
	qmlRegisterUncreatableType<VariantObject>(uri, 1, 0, "VariantObject", "Uncreatable");
	qmlRegisterType<VariantList>(uri, 1, 0, "VariantList");
}
