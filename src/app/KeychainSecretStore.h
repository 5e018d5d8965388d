// The keychain the core-thread models reach (SecretStore), over a job queue of its own whose jobs
// run in order on the process's one keychain worker, among the service's; each completion comes
// back to the core thread, whose start may wait for a read while the user-interface thread waits
// for that start. From there a completion goes on to the thread of its asker's context.
#pragma once

#include "model/core/SecretStore.h"
#include "service/OrvelleSessionStore.h"

#include <QObject>

class QThread;

class KeychainSecretStore : public QObject, public SecretStore {
public:
	// Over the desktop keychain, or over backend (tests). The object and its queue live in thread
	// (the core thread, which need not run yet).
	explicit KeychainSecretStore(QThread *thread);
	KeychainSecretStore(OrvelleSessionStore::Backend backend, QThread *thread);
	// Runs every job still queued before it returns; no completion runs any more.
	~KeychainSecretStore() override;

	void read(const QString &account, QObject *context, ReadDone done) override;
	void write(const QString &account, const QByteArray &data, QObject *context, StatusDone done) override;
	void remove(const QString &account, QObject *context, StatusDone done) override;

private:
	OrvelleSessionStore *mQueue = nullptr;
};
