#include "OrvelleKeychain.h"

#include <QDBusConnection>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {
// Runs a job to its end in the calling thread, the process's one keychain worker (OrvelleKeychainQueue).
// Never the plain-text fallback: without a Secret Service the job fails.
qint32 run(QKeychain::Job &job, const QString &account) {
	// The Secret Service lives on the session bus: without one a job would wait for ever (and the
	// store's owner with it, at its end).
	if (!QDBusConnection::sessionBus().isConnected()) return OrvelleKeychain::NotAvailable;
	job.setAutoDelete(false);
	job.setInsecureFallback(false);
	job.setKey(account);
	QEventLoop loop;
	bool finished = false;
	QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
		finished = true;
		loop.quit();
	});
	job.start();
	if (!finished) loop.exec();
	return OrvelleKeychain::status(job.error());
}
} // namespace

qint32 OrvelleKeychain::status(int keychainError) {
	switch (keychainError) {
	case QKeychain::NoError:
		return Success;
	case QKeychain::EntryNotFound:
		return ItemNotFound;
	case QKeychain::AccessDeniedByUser:
		return UserCanceled;
	case QKeychain::AccessDenied:
		return AuthFailed;
	case QKeychain::NoBackendAvailable:
		return NotAvailable;
	case QKeychain::NotImplemented:
		return Unimplemented;
	default: // CouldNotDeleteEntry, OtherError
		return Internal;
	}
}

OrvelleKeychain::ReadResult OrvelleKeychain::read(const QString &account) {
	if (account.isEmpty()) return {BadParameter, {}};
	QKeychain::ReadPasswordJob job(Service);
	const qint32 result = run(job, account);
	if (result != Success) return {result, {}};
	const QByteArray data = job.binaryData();
	if (data.isEmpty()) return {Decode, {}};
	return {Success, data};
}

qint32 OrvelleKeychain::write(const QString &account, const QByteArray &data) {
	if (account.isEmpty() || data.isEmpty()) return BadParameter;
	// The Secret Service replaces an item of the same attributes: update and add are one call here.
	QKeychain::WritePasswordJob job(Service);
	job.setBinaryData(data);
	return run(job, account);
}

qint32 OrvelleKeychain::remove(const QString &account) {
	if (account.isEmpty()) return BadParameter;
	QKeychain::DeletePasswordJob job(Service);
	const qint32 result = run(job, account);
	return result == ItemNotFound ? Success : result;
}
