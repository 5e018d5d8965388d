// An in-memory keychain for the session store's tests: items by account, statuses a test forces
// per operation, a lock, a delay per call, a pause that holds the worker until resumed, and the
// threads the calls ran on. Thread-safe; its backend copies share one state.
#pragma once

#include "service/OrvelleSessionStore.h"

#include <QHash>
#include <QSet>
#include <QThread>
#include <memory>

namespace orvelle::test {

class MemoryKeychain {
public:
	enum class Operation { Read, Write, Remove };

	MemoryKeychain();
	OrvelleSessionStore::Backend backend() const;

	void setItem(const QString &account, const QByteArray &data);
	bool hasItem(const QString &account) const;
	QByteArray item(const QString &account) const;
	// Every later call of the operation on the account returns status and changes nothing; 0 clears.
	void force(Operation operation, const QString &account, qint32 status);
	// Locked, as a Secret Service whose unlock prompt is dismissed: a read finds nothing, a write
	// or a removal is refused, and nothing changes.
	void setLocked(bool locked);
	// Each call sleeps this long first.
	void setDelay(int ms);
	// Calls wait until resume(); hasWaitingCall() tells when one waits there.
	void pause();
	void resume();
	bool hasWaitingCall() const;
	// Accounts in the order the calls reached the keychain, with their operation's initial.
	QStringList calls() const;
	QSet<QThread *> threads() const;

private:
	struct State;
	std::shared_ptr<State> mState;
};

} // namespace orvelle::test
