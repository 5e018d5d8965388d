#include "Thread.h"

#include <QCoreApplication>
#include <QDebug>
#include <clocale>
#include <locale.h>

std::atomic<Thread *> Thread::gKestrovaThread{nullptr};

Thread::Thread(QObject *parent) : QThread(parent) {
}

Thread::~Thread() {
	if (QObject *context = mThreadId.exchange(nullptr)) {
		// A finished thread will never process a deferred deletion again.
		if (isFinished() || !isRunning())
			delete context;
		else
			context->deleteLater();
	}
}

QObject *Thread::getThreadId() const {
	return mThreadId.load();
}

void Thread::run() {
	qInfo() << "Thread is running";
	// A thread started again gets a new context; the one of its previous run goes (it lives
	// here). The new one is made first, so the two never share an address.
	delete mThreadId.exchange(new QObject());
	// UTF-8 characters for this thread only: setlocale would switch the whole process under the
	// other threads (it is not thread-safe, and it frees the name they may be reading).
	locale_t base = duplocale(LC_GLOBAL_LOCALE);
	locale_t utf8 = base ? newlocale(LC_CTYPE_MASK, "C.UTF-8", base) : locale_t(nullptr);
	if (utf8) {
		uselocale(utf8);
	} else {
		if (base) freelocale(base);
		qWarning() << "[Thread] No C.UTF-8 character locale for the core thread";
	}
	// Exit codes above 0 ask for the loop to run again.
	while (exec() > 0) {
	}
	if (utf8) {
		uselocale(LC_GLOBAL_LOCALE);
		freelocale(utf8);
	}
}

Thread *Thread::getKestrovaThread() {
	return gKestrovaThread.load();
}

void Thread::setKestrovaThread(Thread *thread) {
	gKestrovaThread.store(thread);
}

bool Thread::isInKestrovaThread() {
	QThread *coreThread = getKestrovaThread();
	return coreThread && QThread::currentThread() == coreThread;
}

bool Thread::mustBeInKestrovaThread(const QString &context) {
	if (!QCoreApplication::instance()) return true;
	if (isInKestrovaThread()) return true;
	qCritical().noquote() << "[Thread] Not processing in Kestrova thread from" << context;
	return false;
}

bool Thread::mustBeInMainThread(const QString &context) {
	QCoreApplication *application = QCoreApplication::instance();
	if (!application) return true;
	if (QThread::currentThread() == application->thread()) return true;
	qCritical().noquote() << "[Thread] Not processing in Main thread from" << context;
	return false;
}
