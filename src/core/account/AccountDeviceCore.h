// A device of an account for the UI (read-only): its name, user agent and last update. Made in
// the core thread and moved to the application's thread; deleted as soon as nothing holds it.
#pragma once

#include "tool/AbstractObject.h"

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>

class AccountDeviceModel;

namespace kestrova {
class AccountDevice;
}

class AccountDeviceCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QString deviceName READ getDeviceName CONSTANT)
	Q_PROPERTY(QString userAgent READ getUserAgent CONSTANT)
	Q_PROPERTY(QDateTime lastUpdateTimestamp READ getLastUpdateTimestamp CONSTANT)
public:
	// Core thread.
	static QSharedPointer<AccountDeviceCore> create(const std::shared_ptr<kestrova::AccountDevice> &device);
	// An entry of plain values, without a device behind it (core thread).
	static QSharedPointer<AccountDeviceCore> createDummy(QString deviceName, QString userAgent,
	                                                     QDateTime lastUpdateTimestamp);
	~AccountDeviceCore() override;

	QString getDeviceName() const;
	QString getUserAgent() const;
	QDateTime getLastUpdateTimestamp() const;
	std::shared_ptr<AccountDeviceModel> getModel() const;

private:
	AccountDeviceCore(QString deviceName, QString userAgent, QDateTime lastUpdateTimestamp,
	                  std::shared_ptr<AccountDeviceModel> model);
	static QSharedPointer<AccountDeviceCore> share(AccountDeviceCore *core);

	const QString mDeviceName;
	const QString mUserAgent;
	const QDateTime mLastUpdateTimestamp;
	const std::shared_ptr<AccountDeviceModel> mModel;
	DECLARE_ABSTRACT_OBJECT
};
