#include "AccountDeviceProxy.h"

#include "AccountDeviceList.h"
#include "AccountGui.h"

#include <QDebug>

DEFINE_ABSTRACT_OBJECT(AccountDeviceProxy)

bool AccountDeviceProxy::SortFilterList::filterAcceptsRow(int, const QModelIndex &) const {
	return true;
}

bool AccountDeviceProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	return left.row() < right.row();
}

AccountDeviceProxy::AccountDeviceProxy(QObject *parent) : LimitProxy(parent), mList(AccountDeviceList::create()) {
	connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] {
		const SortFilterProxy *inner = getInner();
		auto *list = inner ? qobject_cast<AccountDeviceList *>(inner->sourceModel()) : nullptr;
		if (!list) return;
		connect(list, &AccountDeviceList::devicesSet, this, &AccountDeviceProxy::devicesSet);
		connect(list, &AccountDeviceList::requestError, this, &AccountDeviceProxy::requestError);
	});
	auto *inner = new SortFilterList(mList.get(), Qt::DescendingOrder);
	inner->setParent(this);
	setSourceModels(inner);
}

AccountGui *AccountDeviceProxy::getAccount() const {
	return mList->getAccount() ? new AccountGui(mList->getAccount()) : nullptr;
}

void AccountDeviceProxy::setAccount(AccountGui *account) {
	qDebug().noquote() << log().arg("Set account") << (account && account->getCore() ? account->getCore()->getIdentityAddress() : QString());
	mList->setAccount(account ? account->getSharedCore() : nullptr);
}

QString AccountDeviceProxy::getQmlName() const {
	return mQmlName;
}

void AccountDeviceProxy::setQmlName(const QString &name) {
	if (mQmlName == name) return;
	mQmlName = name;
	emit qmlNameChanged();
}

void AccountDeviceProxy::deleteDevice(AccountDeviceGui *device) {
	mList->deleteDevice(device);
}

QString AccountDeviceProxy::log() const {
	return AbstractObject::log().arg(mQmlName + QStringLiteral(" %1"));
}
