/*
 * Runs keychain reads, writes and removals off the caller's thread. Each public operation becomes
 * a Job of work and completion; submit() hands it to the shared worker, which runs the work and
 * posts the completion back. mPending, under mQueueMutex, counts jobs the destructor must wait
 * for. mGeneration, under mSettingsMutex, lets disable() outdate the settings flags of writes
 * submitted before it.
 */
#include "OrvelleSessionStore.h"

#include "OrvelleKeychainQueue.h"
#include "tool/thread/ThreadHandoff.h"

#include <QSettings>

OrvelleSessionStore::OrvelleSessionStore(QObject *parent)
    : OrvelleSessionStore(Backend{&OrvelleKeychain::read, &OrvelleKeychain::write, &OrvelleKeychain::remove}, parent) {
}

OrvelleSessionStore::OrvelleSessionStore(Backend backend, QObject *parent)
    : QObject(parent), mBackend(std::move(backend)) {
}

OrvelleSessionStore::~OrvelleSessionStore() {
	// The worker runs this store's jobs still queued; the completions they post die with this object.
	// Each job's last step is under this lock: what it touched is ours once none is pending.
	std::unique_lock<std::mutex> locker(mQueueMutex);
	mAllRun.wait(locker, [this] { return mPending == 0; });
}

void OrvelleSessionStore::read(const QString &account, ReadDone done) {
	submit({[this, account] { return mBackend.read(account); }, std::move(done)});
}

void OrvelleSessionStore::write(const QString &account, const QByteArray &data, StatusDone done,
                                const QString &settingsKey) {
	// Taken at submission, not when the job runs: a disable() in between makes the two numbers
	// differ, and the write then leaves its flag alone.
	quint64 generation;
	{
		std::lock_guard<std::mutex> locker(mSettingsMutex);
		generation = mGeneration;
	}
	submit({[this, account, data = QByteArray(data), settingsKey, generation]() mutable {
		        qint32 status = mBackend.write(account, data);
		        data.fill('\0');
		        // disable() holds the same lock while it raises mGeneration and stores false, so a
		        // flag is either written before that false, which replaces it, or skipped here.
		        std::lock_guard<std::mutex> locker(mSettingsMutex);
		        if (generation == mGeneration && !settingsKey.isEmpty()) {
			        QSettings settings;
			        // A failed write stores false, also over an earlier true.
			        settings.setValue(settingsKey, status == OrvelleKeychain::Success);
			        settings.sync();
			        if (status == OrvelleKeychain::Success && settings.status() != QSettings::NoError)
				        status = OrvelleKeychain::IoError;
		        }
		        return ReadResult{status, {}};
	        },
	        reportStatus(std::move(done))});
}

void OrvelleSessionStore::replaceOrRemove(const QString &account, const QByteArray &data, StatusDone done) {
	if (!data.isEmpty()) {
		write(account, data, std::move(done));
		return;
	}
	remove(account, [done = std::move(done)](qint32 status) {
		done(status == OrvelleKeychain::ItemNotFound ? OrvelleKeychain::Success : status);
	});
}

void OrvelleSessionStore::remove(const QString &account, StatusDone done) {
	submit({[this, account] { return ReadResult{mBackend.remove(account), {}}; }, reportStatus(std::move(done))});
}

bool OrvelleSessionStore::disable(const QString &settingsKey) {
	std::lock_guard<std::mutex> locker(mSettingsMutex);
	++mGeneration;
	QSettings settings;
	settings.setValue(settingsKey, false);
	settings.sync();
	return settings.status() == QSettings::NoError;
}

OrvelleSessionStore::ReadDone OrvelleSessionStore::reportStatus(StatusDone done) {
	return [done = std::move(done)](ReadResult &result) { done(result.status); };
}

void OrvelleSessionStore::submit(Job job) {
	{
		std::lock_guard<std::mutex> locker(mQueueMutex);
		++mPending;
	}
	OrvelleKeychainQueue::instance().submit([this, job = std::move(job)]() mutable {
		// job.work() runs here, on the worker, while the capture is built; the posted call carries
		// just done and the finished result.
		ThreadHandoff::post(
		    this, [done = std::move(job.done), result = job.work()]() mutable { done(result); }, Qt::QueuedConnection);
		// Nothing of the job outlives its count: the store may be gone right after.
		job = {};
		std::lock_guard<std::mutex> locker(mQueueMutex);
		// Notified with the lock held, so the destructor cannot leave its wait and destroy mAllRun
		// during this call.
		if (--mPending == 0) mAllRun.notify_all();
	});
}
