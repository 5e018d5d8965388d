// The application object: one per process, owner of the core thread.
#pragma once

#include "tool/AbstractObject.h"

#include <QApplication>
#include <QPointer>
#include <atomic>

class QQmlEngine;
class Thread;

class App : public QApplication, public AbstractObject {
	Q_OBJECT
public:
	App(int &argc, char *argv[]);
	~App() override;

	// The running App, null before it exists and once it is being destroyed. Any thread.
	static App *getInstance();
	// The core thread of the running App, null without one. Any thread.
	static Thread *getKestrovaThread();

	bool notify(QObject *receiver, QEvent *event) override;

	void init();
	// Registers the program's singletons and types with the QML type system.
	void initCppInterfaces();
	// Ends the core thread and waits for it.
	void clean();

	// The QML engine of the windows; null before the user interface is set up.
	QQmlEngine *getEngine() const;
	void setEngine(QQmlEngine *engine);

private:
	QPointer<QQmlEngine> mEngine;
	Thread *mKestrovaThread = nullptr;
	static std::atomic<App *> gInstance;
	static std::atomic<Thread *> gKestrovaThread;
	DECLARE_ABSTRACT_OBJECT
};
