#include "OrvelleSessionStore.h"

#include "tool/thread/ThreadHandoff.h"

#include <QSettings>

OrvelleSessionStore::OrvelleSessionStore(QObject *parent)
    : OrvelleSessionStore(Backend{&OrvelleKeychain::read, &OrvelleKeychain::write, &OrvelleKeychain::remove}, parent) {
}

OrvelleSessionStore::OrvelleSessionStore(Backend backend, QObject *parent)
    : QObject(parent), mBackend(std::move(backend)) {
	mPool.setMaxThreadCount(1);
}

OrvelleSessionStore::~OrvelleSessionStore() {
	// The drain goes on until the queue is empty; completions it posts die with this object.
	mPool.waitForDone();
	// The drain's last step was under this lock: what it touched is ours now.
	std::lock_guard<std::mutex> locker(mQueueMutex);
}

void OrvelleSessionStore::read(const QString &account, ReadDone done) {
	submit({[this, account] { return mBackend.read(account); }, std::move(done)});
}

void OrvelleSessionStore::write(const QString &account, const QByteArray &data, StatusDone done,
                                const QString &settingsKey) {
	quint64 generation;
	{
		std::lock_guard<std::mutex> locker(mSettingsMutex);
		generation = mGeneration;
	}
	submit({[this, account, data = QByteArray(data), settingsKey, generation]() mutable {
		        qint32 status = mBackend.write(account, data);
		        data.fill('\0');
		        std::lock_guard<std::mutex> locker(mSettingsMutex);
		        if (generation == mGeneration && !settingsKey.isEmpty()) {
			        QSettings settings;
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
	std::lock_guard<std::mutex> locker(mQueueMutex);
	mJobs.push_back(std::move(job));
	if (mRunning) return;
	mRunning = true;
	mPool.start([this] { drain(); });
}

void OrvelleSessionStore::drain() {
	for (;;) {
		Job job;
		{
			std::lock_guard<std::mutex> locker(mQueueMutex);
			if (mJobs.empty()) {
				mRunning = false;
				return;
			}
			job = std::move(mJobs.front());
			mJobs.pop_front();
		}
		ThreadHandoff::post(
		    this, [done = std::move(job.done), result = job.work()]() mutable { done(result); }, Qt::QueuedConnection);
	}
}
