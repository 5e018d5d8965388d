#include "AccountDeviceList.h"

#include "AccountDeviceGui.h"
#include "model/account/AccountDeviceModel.h"
#include "model/account/AccountManagerServicesModel.h"
#include "model/account/AccountModel.h"
#include "model/core/CoreModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJSEngine>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(AccountDeviceList)

namespace {
using Request = std::shared_ptr<const kestrova::AccountManagerServicesRequest>;
using RequestType = kestrova::AccountManagerServicesRequest::Type;
} // namespace

QSharedPointer<AccountDeviceList> AccountDeviceList::create() {
	auto list = ThreadHandoff::shareInThreadOf(new AccountDeviceList(), QCoreApplication::instance());
	list->setSelf(list);
	return list;
}

AccountDeviceList::AccountDeviceList() {
	QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

AccountDeviceList::~AccountDeviceList() = default;

void AccountDeviceList::setSelf(QSharedPointer<AccountDeviceList> me) {
	if (mCoreConnection && mCoreConnection->tryLock()) {
		mCoreConnection->disconnectBoth();
		mCoreConnection->unlock();
	}
	const auto driver = CoreModel::getInstance();
	if (!driver) return;
	mCoreConnection = DriverConnection::create(me, driver);
	const QWeakPointer<AccountDeviceList> weak = me;
	mCoreConnection->invokeToModel([bridge = mCoreConnection.get(), weak] {
		const auto core = bridge->getModel()->getCore();
		if (!core) return;
		auto services = UtilsBase::makeQObject_ptr<AccountManagerServicesModel>(core->createAccountManagerServices());
		bridge->invokeToCore([weak, services] {
			if (const auto list = weak.toStrongRef()) list->setServices(list, services);
		});
	});
}

void AccountDeviceList::setServices(const QSharedPointer<AccountDeviceList> &me,
                                    const std::shared_ptr<AccountManagerServicesModel> &services) {
	mServices = services;
	if (mServicesConnection && mServicesConnection->tryLock()) {
		mServicesConnection->disconnectBoth();
		mServicesConnection->unlock();
	}
	mServicesConnection = ServicesConnection::create(me, services);
	using Model = AccountManagerServicesModel;
	ServicesConnection::relayToCore(
	    mServicesConnection, services.get(), &Model::requestSuccessfull,
	    [](const Request &request, const std::string &) {
		    return request && request->getType() == RequestType::DeleteDevice;
	    },
	    [](AccountDeviceList *list, bool deleted) {
		    if (deleted) list->refreshDevices();
	    });
	ServicesConnection::relayToCore(
	    mServicesConnection, services.get(), &Model::requestError,
	    [](const Request &request, int, const std::string &errorMessage, const auto &) {
		    qDebug().noquote() << "REQUEST ERROR" << UtilsBase::coreStringToAppString(errorMessage) << "/"
		                       << (request ? int(request->getType()) : -1);
		    const QString text = UtilsBase::coreStringToAppString(errorMessage);
		    if (request && request->getType() == RequestType::GetDevicesList)
			    return QCoreApplication::translate("AccountDeviceList", "manage_account_no_device_found_error_message")
			        .arg(text);
		    return text;
	    },
	    [](AccountDeviceList *list, const QString &message) { emit list->requestError(message); });
	ServicesConnection::relayToCore(
	    mServicesConnection, services.get(), &Model::devicesListFetched,
	    [sent = mRefreshSent](const Request &request,
	                          const std::list<std::shared_ptr<kestrova::AccountDevice>> &devices) {
		    QList<QSharedPointer<AccountDeviceCore>> entries;
		    const bool listing = request && request->getType() == RequestType::GetDevicesList;
		    if (listing)
			    for (const auto &device : devices)
				    entries.append(AccountDeviceCore::create(device));
		    return std::make_tuple(listing, sent->load(), entries);
	    },
	    [](AccountDeviceList *list, const auto &answer) {
		    const auto &[listing, refresh, entries] = answer;
		    // An answer to a refresh that a later one replaced: its rows are gone already.
		    if (listing && refresh == list->mRefreshes) list->setDevices(entries);
	    });
	mReady = true;
	emit componentReady();
}

void AccountDeviceList::setAccount(const QSharedPointer<AccountCore> &account) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	if (account == mAccount) return;
	mAccount = account;
	qDebug().noquote() << log().arg("Set account model") << (account ? account->getIdentityAddress() : QString());
	if (mAccount) refreshDevices();
}

const QSharedPointer<AccountCore> &AccountDeviceList::getAccount() const {
	return mAccount;
}

void AccountDeviceList::whenReady(const std::function<void()> &fn) {
	if (mReady)
		fn();
	else
		connect(this, &AccountDeviceList::componentReady, this, fn, Qt::SingleShotConnection);
}

void AccountDeviceList::sendForAccount(
    std::function<void(AccountManagerServicesModel &, const std::shared_ptr<const kestrova::Address> &)> fn) {
	if (!mServicesConnection || !mAccount) return;
	const std::shared_ptr<AccountModel> account = mAccount->getModel();
	if (!account) return;
	mServicesConnection->invokeToModel([bridge = mServicesConnection.get(), account, fn] {
		const auto params = account->getAccount()->getParams();
		fn(*bridge->getModel(), params ? params->getIdentityAddress() : nullptr);
	});
}

void AccountDeviceList::refreshDevices() {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	ListProxy::resetData();
	if (!mAccount) return;
	++mRefreshes;
	if (mRefreshPending) return; // the request waiting for readiness serves this refresh too
	mRefreshPending = true;
	whenReady([this] {
		mRefreshPending = false;
		sendForAccount(
		    [sent = mRefreshSent, refresh = mRefreshes](AccountManagerServicesModel &services,
		                                                const std::shared_ptr<const kestrova::Address> &identity) {
			    qDebug().noquote() << "[AccountDeviceList] request devices for address"
			                       << UtilsBase::coreStringToAppString(identity ? identity->asStringUriOnly()
			                                                                    : std::string());
			    sent->store(refresh);
			    services.getDeviceList(identity);
		    });
	});
}

void AccountDeviceList::deleteDevice(AccountDeviceGui *device) {
	// A null handle names no device: nothing to ask the service.
	const auto model = device && device->getCore() ? device->getCore()->getModel() : nullptr;
	if (!model) {
		qWarning().noquote() << log().arg("Cannot delete a device that is none");
		return;
	}
	whenReady([this, model] {
		sendForAccount(
		    [model](AccountManagerServicesModel &services, const std::shared_ptr<const kestrova::Address> &identity) {
			    const auto accountDevice = model->getDevice();
			    qDebug().noquote() << "[AccountDeviceList] delete device"
			                       << UtilsBase::coreStringToAppString(accountDevice->getName()) << "of address"
			                       << UtilsBase::coreStringToAppString(identity ? identity->asStringUriOnly()
			                                                                    : std::string());
			    services.deleteDevice(identity, accountDevice);
		    });
	});
}

void AccountDeviceList::setDevices(const QList<QSharedPointer<AccountDeviceCore>> &devices) {
	Thread::mustBeInMainThread(log().arg(Q_FUNC_INFO));
	add(devices);
	qDebug().noquote() << log().arg("Add %1 devices").arg(devices.size());
	emit devicesSet();
}

QVariant AccountDeviceList::data(const QModelIndex &index, int role) const {
	if (role != 0 || !index.isValid() || index.row() < 0 || index.row() >= rowCount()) return QVariant();
	const auto device = getAt<AccountDeviceCore>(index.row());
	return device ? QVariant::fromValue(new AccountDeviceGui(device)) : QVariant();
}
