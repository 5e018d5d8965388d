#include "App.h"

#include "DefaultTranslatorCore.h"
#include "QtLogger.h"
#include "tool/EnumsToString.h"
#include "tool/KestrovaEnums.h"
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
	// Keeps the process-wide logger, and with it the message handler, linked into the program.
	(void)QtLogger::getInstance();
	initFonts();
	mKestrovaThread = new Thread(this);
	gKestrovaThread.store(mKestrovaThread);
	gInstance.store(this);
	init();
	mAutoStart = autoStartEnabled();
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
	mTranslator = new DefaultTranslatorCore(this);
	mDefaultTranslator = new DefaultTranslatorCore(this);
	initLocale();
}

void App::clean() {
	if (!mKestrovaThread || !mKestrovaThread->isRunning()) return;
	mKestrovaThread->exit(0);
	mKestrovaThread->wait();
}

void App::initCppInterfaces() {
	const char *uri = Constants::MainQmlUri;
	// Singletons living in modules of their own name; the engine owns what the factories make.
	qmlRegisterSingletonType<Constants>(
		"ConstantsCpp", 1, 0, "ConstantsCpp",
		[](QQmlEngine *engine, QJSEngine *) -> QObject * { return new Constants(engine); });
	qmlRegisterSingletonType<EnumsToString>(
		"EnumsToStringCpp", 1, 0, "EnumsToStringCpp",
		[](QQmlEngine *engine, QJSEngine *) -> QObject * { return new EnumsToString(engine); });

	qmlRegisterUncreatableType<VariantObject>(uri, 1, 0, "VariantObject", "Uncreatable");

	KestrovaEnums::registerMetaTypes();
}
