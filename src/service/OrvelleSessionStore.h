// The keychain job queue of one asker: its keychain work runs on the process's one keychain worker
// (OrvelleKeychainQueue), in submission order with every other store's, and each completion is
// delivered on the store's thread. A write may record its success in a platform-settings flag;
// disable() cancels the flags of writes already queued.
#pragma once

#include "service/platform/OrvelleKeychain.h"

#include <QObject>
#include <condition_variable>
#include <functional>
#include <mutex>

class OrvelleSessionStore : public QObject {
	Q_OBJECT
public:
	using ReadResult = OrvelleKeychain::ReadResult;
	// The three operations the store runs, on its worker thread.
	struct Backend {
		std::function<ReadResult(const QString &account)> read;
		std::function<qint32(const QString &account, const QByteArray &data)> write;
		std::function<qint32(const QString &account)> remove;
	};
	// The completion holds the only copy of what was read, so that it may overwrite a secret in place.
	using ReadDone = std::function<void(ReadResult &result)>;
	using StatusDone = std::function<void(qint32 status)>;

	// Over the desktop keychain.
	explicit OrvelleSessionStore(QObject *parent = nullptr);
	OrvelleSessionStore(Backend backend, QObject *parent = nullptr);
	// Runs every job still queued (without calling anyone back) before it returns.
	~OrvelleSessionStore() override;

	void read(const QString &account, ReadDone done);
	// With a settingsKey, also stores under it whether the write succeeded (-36 when the item was
	// written but the flag could not be saved).
	void write(const QString &account, const QByteArray &data, StatusDone done, const QString &settingsKey = {});
	// Empty data removes the item, a missing item counting as success.
	void replaceOrRemove(const QString &account, const QByteArray &data, StatusDone done);
	void remove(const QString &account, StatusDone done);
	// At once, on the caller's thread: queued writes no longer touch their flags, and false is
	// stored under settingsKey. False when the settings store reports an error.
	bool disable(const QString &settingsKey);

private:
	struct Job {
		std::function<ReadResult()> work;
		ReadDone done;
	};
	void submit(Job job);
	static ReadDone reportStatus(StatusDone done);

	Backend mBackend;
	// Standard mutexes: the thread sanitizer sees them (not Qt's).
	std::mutex mQueueMutex;
	std::mutex mSettingsMutex;
	quint64 mGeneration = 0;
	// This store's jobs submitted and not yet run; the destructor waits for none to be left.
	int mPending = 0;
	std::condition_variable mAllRun;
};
