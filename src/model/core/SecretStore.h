// The keychain as the core-thread models reach it: small secrets by account name, which no file
// of the program holds. The application installs one over its keychain job queue; without one
// every request fails with NotAvailable (there is no other place a secret could go). Any thread
// may ask; each completion runs later in the thread of the context given, and not at all once
// that context is gone. Statuses keep the platform's numbering.
#pragma once

#include "tool/HostSlot.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class SecretStore : public HostSlot<SecretStore> {
public:
	struct ReadResult {
		qint32 status = 0;
		// The item's value; empty unless status is Success.
		QByteArray data;
	};
	using ReadDone = std::function<void(ReadResult &result)>;
	using StatusDone = std::function<void(qint32 status)>;

	static constexpr qint32 Success = 0;
	static constexpr qint32 ItemNotFound = -25300;
	static constexpr qint32 NotAvailable = -25291;

	virtual ~SecretStore() = default;

	virtual void read(const QString &account, QObject *context, ReadDone done) = 0;
	virtual void write(const QString &account, const QByteArray &data, QObject *context, StatusDone done) = 0;
	// A missing item counts as removed.
	virtual void remove(const QString &account, QObject *context, StatusDone done) = 0;
};
