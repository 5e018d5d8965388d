// The telephony core's thread, and the assertions that say on which side code must run.
#pragma once

#include <QThread>
#include <atomic>

class Thread : public QThread {
	Q_OBJECT
public:
	explicit Thread(QObject *parent = nullptr);
	~Thread() override;

	// Lives in this thread once run() has started; closures posted to it run here.
	QObject *getThreadId() const;

	// The program's core thread: registered by the application object when it makes it, cleared
	// when it ends; null before and after. Any thread.
	static Thread *getKestrovaThread();
	static void setKestrovaThread(Thread *thread);

	static bool isInKestrovaThread();
	// Both assertions only log a critical line: callers always go on.
	static bool mustBeInKestrovaThread(const QString &context);
	static bool mustBeInMainThread(const QString &context);

protected:
	void run() override;

private:
	std::atomic<QObject *> mThreadId{nullptr};
	static std::atomic<Thread *> gKestrovaThread;
};
