/*
 * Each request is put on the queue with a completion that holds the asker's context weakly and
 * posts the result to it. A removal goes through the queue's replaceOrRemove with empty data.
 */
#include "KeychainSecretStore.h"

#include "tool/thread/ThreadHandoff.h"

#include <QPointer>
#include <QThread>

// The statuses are handed on as they come, with no conversion, so numbers that differ must stop
// the build rather than be read as another outcome.
static_assert(SecretStore::Success == OrvelleKeychain::Success &&
                  SecretStore::ItemNotFound == OrvelleKeychain::ItemNotFound &&
                  SecretStore::NotAvailable == OrvelleKeychain::NotAvailable,
              "one numbering of the keychain's statuses");

namespace {
// Runs done(value) in the context's thread, unless the context is gone by then.
template <class Done, class Value> void deliver(const QPointer<QObject> &context, Done done, Value value) {
	// The context is tested here because a post needs a living object, and again inside the posted
	// function because it may be destroyed while that waits.
	if (!context) return;
	ThreadHandoff::post(context.data(), [context, done = std::move(done), value = std::move(value)]() mutable {
		if (context) done(value);
	});
}
} // namespace

KeychainSecretStore::KeychainSecretStore(QThread *thread)
    : KeychainSecretStore(
          OrvelleSessionStore::Backend{&OrvelleKeychain::read, &OrvelleKeychain::write, &OrvelleKeychain::remove},
          thread) {
}

KeychainSecretStore::KeychainSecretStore(OrvelleSessionStore::Backend backend, QThread *thread)
    : mQueue(new OrvelleSessionStore(std::move(backend), this)) {
	// The queue was made as a child of this object, so it moves along. The object itself must have
	// no parent, as Qt refuses to move one that has.
	if (thread) moveToThread(thread);
}

KeychainSecretStore::~KeychainSecretStore() {
	// Deleted here, while the members of this class still exist; QObject's own deletion of
	// children would come only after they are gone.
	delete mQueue;
}

void KeychainSecretStore::read(const QString &account, QObject *context, ReadDone done) {
	mQueue->read(account,
	             [context = QPointer<QObject>(context), done = std::move(done)](OrvelleKeychain::ReadResult &result) {
		             ReadResult read{result.status, result.data};
		             result.data.fill('\0');
		             deliver(
		                 context, [done](ReadResult &value) { done(value); }, std::move(read));
	             });
}

void KeychainSecretStore::write(const QString &account, const QByteArray &data, QObject *context, StatusDone done) {
	mQueue->write(account, data, [context = QPointer<QObject>(context), done = std::move(done)](qint32 status) {
		deliver(context, done, status);
	});
}

void KeychainSecretStore::remove(const QString &account, QObject *context, StatusDone done) {
	mQueue->replaceOrRemove(account, {}, [context = QPointer<QObject>(context), done = std::move(done)](qint32 status) {
		deliver(context, done, status);
	});
}
