#include "AccountCore.h"

#include "app/App.h"
#include "tool/Utils.h"
#include "tool/thread/ThreadHandoff.h"

#include <kestrova/account.h>
#include <kestrova/address.h>

AccountCore::Data AccountCore::read(const std::shared_ptr<kestrova::Account> &account, bool isDefault) {
	Data data;
	const auto params = account ? account->getParams() : nullptr;
	const auto identity = params ? params->getIdentityAddress() : nullptr;
	if (identity) data.identityAddress = Utils::coreStringToAppString(identity->asStringUriOnly());
	if (account) data.registrationState = int(account->getState());
	data.isDefault = isDefault;
	return data;
}

QSharedPointer<AccountCore> AccountCore::create(const std::shared_ptr<kestrova::Account> &account) {
	return ThreadHandoff::shareInThreadOf(new AccountCore(read(account, false)), App::getInstance());
}

AccountCore::AccountCore(QObject *parent) : AccountCore(Data(), parent) {
}

AccountCore::AccountCore(const Data &data, QObject *parent)
    : QObject(parent), mIdentityAddress(data.identityAddress), mRegistrationState(data.registrationState) {
	connect(this, &AccountCore::lSetPresence, this,
	        [this](KestrovaEnums::Presence presence, bool, bool) { setPresence(presence); });
}

QString AccountCore::getIdentityAddress() const {
	return mIdentityAddress;
}

int AccountCore::getRegistrationState() const {
	return mRegistrationState;
}

void AccountCore::setRegistrationState(int state) {
	if (mRegistrationState == state) return;
	mRegistrationState = state;
	emit registrationStateChanged();
}

KestrovaEnums::Presence AccountCore::getPresence() const {
	return mPresence;
}

void AccountCore::setPresence(KestrovaEnums::Presence presence) {
	if (mPresence == presence) return;
	mPresence = presence;
	emit presenceChanged();
}

int AccountCore::getUnreadCallNotifications() const {
	return mUnreadCallNotifications;
}

void AccountCore::setUnreadCallNotifications(int count) {
	if (mUnreadCallNotifications == count) return;
	mUnreadCallNotifications = count;
	emit unreadCallNotificationsChanged();
}
