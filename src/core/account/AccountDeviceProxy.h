// The QML view of an account's devices ("AccountDeviceProxy"), newest answer first. Each proxy
// has its own device list; set `account` and wait for devicesSet() or requestError().
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

#include <QSharedPointer>

class AccountDeviceGui;
class AccountDeviceList;
class AccountGui;

class AccountDeviceProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/account/AccountGui.h")
	Q_PROPERTY(AccountGui *account READ getAccount WRITE setAccount NOTIFY accountChanged)
	Q_PROPERTY(QString qmlName READ getQmlName WRITE setQmlName NOTIFY qmlNameChanged)
public:
	// Every row, in the reverse of the list's order.
	class SortFilterList : public SortFilterProxy {
	public:
		using SortFilterProxy::SortFilterProxy;
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit AccountDeviceProxy(QObject *parent = nullptr);

	// A new handle of the list's account; null without one.
	AccountGui *getAccount() const;
	void setAccount(AccountGui *account);
	QString getQmlName() const;
	void setQmlName(const QString &name);
	Q_INVOKABLE void deleteDevice(AccountDeviceGui *device);

	// "[AccountDeviceProxy]: <qmlName> %1".
	QString log() const override;

signals:
	void qmlNameChanged();
	void lUpdate();
	void accountChanged();
	void devicesSet();
	void requestError(QString message = QString());

private:
	QString mQmlName;
	QSharedPointer<AccountDeviceList> mList;
	DECLARE_ABSTRACT_OBJECT
};
