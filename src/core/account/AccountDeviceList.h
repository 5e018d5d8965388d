// The devices of one account, as the account-manager service lists them; each list has its own
// services object, so every answer it sees is its own. A refresh empties the list and asks again;
// the answer appends the devices in the service's order. UI thread.
#pragma once

#include "AccountCore.h"
#include "AccountDeviceCore.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <atomic>
#include <functional>
#include <memory>

class AccountDeviceGui;
class AccountManagerServicesModel;
class CoreModel;

namespace kestrova {
class Address;
}

class AccountDeviceList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<AccountDeviceList> create();

	AccountDeviceList();
	~AccountDeviceList() override;

	// Makes the list's services object in the core thread; componentReady() once it is wired.
	void setSelf(QSharedPointer<AccountDeviceList> me);

	// Another account empties the list and fetches its devices; a null one leaves the rows.
	void setAccount(const QSharedPointer<AccountCore> &account);
	const QSharedPointer<AccountCore> &getAccount() const;
	// Empties the list and asks for the account's devices (once the list is ready).
	void refreshDevices();
	// Asks the service to delete the device; a successful deletion refreshes the list.
	void deleteDevice(AccountDeviceGui *device);
	// Appends an answer's devices; devicesSet().
	void setDevices(const QList<QSharedPointer<AccountDeviceCore>> &devices);

	// Role 0: a new AccountDeviceGui of the row.
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void componentReady();
	void devicesSet();
	void requestError(QString errorMessage = QString());

private:
	using ServicesConnection = SafeConnection<AccountDeviceList, AccountManagerServicesModel>;
	using DriverConnection = SafeConnection<AccountDeviceList, CoreModel>;

	void setServices(const QSharedPointer<AccountDeviceList> &me,
	                 const std::shared_ptr<AccountManagerServicesModel> &services);
	// Runs now when the list is ready, else once it is.
	void whenReady(const std::function<void()> &fn);
	// Runs fn(services, identity) in the core thread with the account's identity.
	void sendForAccount(std::function<void(AccountManagerServicesModel &, const std::shared_ptr<const kestrova::Address> &)> fn);

	QSharedPointer<AccountCore> mAccount;
	std::shared_ptr<AccountManagerServicesModel> mServices;
	QSharedPointer<ServicesConnection> mServicesConnection;
	QSharedPointer<DriverConnection> mCoreConnection;
	bool mReady = false;
	bool mRefreshPending = false;
	// Refreshes asked (UI thread) and the one whose request went out last (core thread): an
	// answer of an earlier refresh is dropped.
	int mRefreshes = 0;
	const std::shared_ptr<std::atomic<int>> mRefreshSent = std::make_shared<std::atomic<int>>(0);
	DECLARE_ABSTRACT_OBJECT
};
