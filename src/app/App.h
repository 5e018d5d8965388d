// The application object: one per process, owner of the core thread.
#pragma once

#include "tool/AbstractObject.h"

#include <QApplication>
#include <QPointer>
#include <atomic>

class QQuickWindow;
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

	QQuickWindow *getMainWindow() const;
	void setMainWindow(QQuickWindow *window);

	// Scale of the user interface, computed by the style from the screen size.
	float getScreenRatio() const;
	Q_INVOKABLE void setScreenRatio(float ratio);

signals:
	void mainWindowChanged();

private:
	Thread *mKestrovaThread = nullptr;
	QPointer<QQuickWindow> mMainWindow;
	float mScreenRatio = 1.0f;
	static std::atomic<App *> gInstance;
	static std::atomic<Thread *> gKestrovaThread;
	DECLARE_ABSTRACT_OBJECT
};
