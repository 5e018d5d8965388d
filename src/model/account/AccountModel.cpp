// The account model's life, listener callbacks, removal, voicemail indication, unread counts,
// UI settings and presence. Its parameters are in AccountModelParams.cpp.
#include "AccountModel.h"

#include "model/core/CoreModel.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <kestrova/address.h>
#include <kestrova/auth_info.h>
#include <kestrova/chat_room.h>
#include <kestrova/config.h>
#include <kestrova/core.h>
#include <kestrova/dial_plan.h>
#include <kestrova/friend.h>
#include <kestrova/message_waiting.h>

DEFINE_ABSTRACT_OBJECT(AccountModel)

std::map<std::shared_ptr<kestrova::Account>, std::shared_ptr<AccountModel::AccountUserData>> AccountModel::gUserDataMap;

namespace {
std::shared_ptr<kestrova::Config> configOf(const std::shared_ptr<kestrova::Account> &account) {
	const auto core = account ? account->getCore() : nullptr;
	return core ? core->getConfig() : nullptr;
}

const char *boolText(bool value) {
	return value ? "true" : "false";
}
} // namespace

AccountModel::AccountModel(const std::shared_ptr<kestrova::Account> &account, QObject *parent)
    : ::Listener<kestrova::Account, kestrova::AccountListener>(account, parent) {
	Thread::mustBeInKestrovaThread(getClassName());
	const auto driver = CoreModel::getInstance();
	if (!driver) return;
	connect(driver.get(), &CoreModel::defaultAccountChanged, this, &AccountModel::onDefaultAccountChanged);
	connect(this, &AccountModel::defaultAccountChanged, this, [this] {
		const auto current = params();
		const auto identity = current ? current->getIdentityAddress() : nullptr;
		emit pictureUriChanged(current ? UtilsBase::coreStringToAppString(current->getPictureUri()) : QString());
		emit displayNameChanged(identity ? UtilsBase::coreStringToAppString(identity->getDisplayName()) : QString());
	});
	connect(driver.get(), &CoreModel::unreadNotificationsChanged, this, [this] {
		if (mMonitor && mMonitor->getState() == kestrova::RegistrationState::Ok) emitUnreadNotifications();
	});
	connect(driver.get(), &CoreModel::accountRemoved, this,
	        [this](const std::shared_ptr<kestrova::Core> &, const std::shared_ptr<kestrova::Account> &account) {
		        onAccountRemoved(account);
	        });
}

AccountModel::~AccountModel() {
	Thread::mustBeInKestrovaThread("~" + getClassName());
}

std::shared_ptr<kestrova::Account> AccountModel::getAccount() const {
	return mMonitor;
}

std::shared_ptr<const kestrova::AccountParams> AccountModel::params() const {
	return mMonitor ? mMonitor->getParams() : nullptr;
}

std::string AccountModel::getConfigAccountUiSection() const {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto current = params();
	const auto identity = current ? current->getIdentityAddress() : nullptr;
	return "ui_" + (identity ? identity->asStringUriOnly() : std::string());
}

void AccountModel::onDefaultAccountChanged() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto core = mMonitor ? mMonitor->getCore() : nullptr;
	emit defaultAccountChanged(core && core->getDefaultAccount() == mMonitor);
}

void AccountModel::announceIdentityChange() {
	const auto driver = CoreModel::getInstance();
	const auto core = CoreModel::currentCore();
	if (driver && core) emit driver->defaultAccountChanged(core, core->getDefaultAccount());
}

void AccountModel::setDefault() {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (const auto core = CoreModel::currentCore()) core->setDefaultAccount(mMonitor);
}

// Listener callbacks ------------------------------------------------------------------------

void AccountModel::onRegistrationStateChanged(const std::shared_ptr<kestrova::Account> &account,
                                              kestrova::RegistrationState state, const std::string &message) {
	if (mToRemove && (state == kestrova::RegistrationState::None || state == kestrova::RegistrationState::Cleared)) {
		qInfo().noquote() << log().arg("Account removed on state [%1]").arg(int(state));
		completeRemoval("Removing authinfo");
	}
	if (state == kestrova::RegistrationState::Ok && mMonitor && mMonitor->getState() == kestrova::RegistrationState::Ok)
		emitUnreadNotifications();
	emit registrationStateChanged(account, state, message);
}

void AccountModel::onConferenceInformationUpdated(const std::shared_ptr<kestrova::Account> &account,
                                                  const std::list<std::shared_ptr<kestrova::ConferenceInfo>> &infos) {
	emit conferenceInformationUpdated(account, infos);
}

void AccountModel::onMessageWaitingIndicationChanged(
    const std::shared_ptr<kestrova::Account> &account,
    const std::shared_ptr<const kestrova::MessageWaitingIndication> &mwi) {
	if (!mwi) return;
	auto record = getUserData(account);
	if (!record) record = std::make_shared<AccountUserData>();
	record->showMwi = mwi->hasMessageWaiting();
	for (const auto &summary : mwi->getSummaries()) {
		qInfo().noquote() << "[MWI] new" << summary->getNbNew() << "new+urgent" << summary->getNbNewUrgent() << "old"
		                  << summary->getNbOld() << "old+urgent" << summary->getNbOldUrgent();
		record->voicemailCount = summary->getNbNew();
		emit voicemailCountChanged(summary->getNbNew());
	}
	setUserData(account, record);
	emit showMwiChanged(mwi->hasMessageWaiting());
}

// Removal -----------------------------------------------------------------------------------

void AccountModel::removeAccount() {
	const auto current = params();
	const auto identity = current ? current->getIdentityAddress() : nullptr;
	qInfo().noquote() << log()
	                         .arg("Removing account [%1]")
	                         .arg(identity ? UtilsBase::coreStringToAppString(identity->asString()) : QString("Null"));
	mToRemove = true;
	if (const auto core = CoreModel::currentCore()) core->removeAccountWithData(mMonitor);
}

void AccountModel::onAccountRemoved(const std::shared_ptr<kestrova::Account> &account) {
	if (!mToRemove || account != mMonitor || account->getState() != kestrova::RegistrationState::None) return;
	qInfo().noquote() << log().arg("Disabled account removed");
	completeRemoval("Removing authinfo for disabled account");
}

void AccountModel::completeRemoval(const char *authInfoLog) {
	if (const auto authInfo = mMonitor->findAuthInfo()) {
		qInfo().noquote() << log().arg(authInfoLog);
		if (const auto core = mMonitor->getCore()) core->removeAuthInfo(authInfo);
	}
	removeUserData(mMonitor);
	emit removed();
}

// Unread counts -----------------------------------------------------------------------------

int AccountModel::getMissedCallsCount() const {
	return mMonitor ? mMonitor->getMissedCallsCount() : 0;
}

int AccountModel::getUnreadMessagesCount() const {
	return mMonitor ? mMonitor->getUnreadChatMessageCount() : 0;
}

void AccountModel::emitUnreadNotifications() {
	emit unreadNotificationsChanged(getUnreadMessagesCount(), getMissedCallsCount());
}

void AccountModel::resetMissedCallsCount() {
	if (mMonitor) mMonitor->resetMissedCallsCount();
	emitUnreadNotifications();
}

void AccountModel::refreshUnreadNotifications() {
	if (mMonitor && mMonitor->getState() == kestrova::RegistrationState::Ok) emitUnreadNotifications();
}

std::list<std::shared_ptr<kestrova::ChatRoom>> AccountModel::getChatRooms() const {
	return mMonitor ? mMonitor->getChatRooms() : std::list<std::shared_ptr<kestrova::ChatRoom>>();
}

// Voicemail record --------------------------------------------------------------------------

int AccountModel::getVoicemailCount() const {
	const auto record = getUserData(mMonitor);
	return record ? record->voicemailCount : 0;
}

bool AccountModel::getShowMwi() const {
	const auto record = getUserData(mMonitor);
	return record && record->showMwi;
}

bool AccountModel::isMarkedServiceLine(const kestrova::Account &account) {
	return account.getParams()->getCustomParam(ServiceLineOwnerParam) == ServiceLineOwner;
}

std::shared_ptr<AccountModel::AccountUserData>
AccountModel::getUserData(const std::shared_ptr<kestrova::Account> &account) {
	Thread::mustBeInKestrovaThread(QString("[%1]: %2").arg(gClassName, Q_FUNC_INFO));
	const auto it = gUserDataMap.find(account);
	return it == gUserDataMap.end() ? nullptr : it->second;
}

void AccountModel::setUserData(const std::shared_ptr<kestrova::Account> &account,
                               const std::shared_ptr<AccountUserData> &data) {
	Thread::mustBeInKestrovaThread(QString("[%1]: %2").arg(gClassName, Q_FUNC_INFO));
	gUserDataMap[account] = data;
}

void AccountModel::removeUserData(const std::shared_ptr<kestrova::Account> &account) {
	Thread::mustBeInKestrovaThread(QString("[%1]: %2").arg(gClassName, Q_FUNC_INFO));
	gUserDataMap.erase(account);
}

QString AccountModel::dialPlanAsString(const std::shared_ptr<kestrova::DialPlan> &dialPlan) {
	Thread::mustBeInKestrovaThread(QString("[%1]: %2").arg(gClassName, Q_FUNC_INFO));
	if (!dialPlan) return QString();
	return UtilsBase::coreStringToAppString(dialPlan->getFlag() + " " + dialPlan->getCountry() + " | +" +
	                                        dialPlan->getCountryCallingCode());
}

// UI settings and presence ------------------------------------------------------------------

bool AccountModel::getNotificationsAllowed() const {
	const auto config = configOf(mMonitor);
	return !config || config->getBool(getConfigAccountUiSection(), "notifications_allowed", true);
}

void AccountModel::setNotificationsAllowed(bool value) {
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	if (const auto config = configOf(mMonitor))
		config->setBool(getConfigAccountUiSection(), "notifications_allowed", value);
	emit notificationsAllowedChanged(value);
}

bool AccountModel::forwardToVoiceMailInDndPresence() const {
	const auto config = configOf(mMonitor);
	return config &&
	       config->getBool(ToolModel::configAccountSection(mMonitor), "forward_to_voicemail_in_dnd_presence", false);
}

KestrovaEnums::Presence AccountModel::getPresence() const {
	const auto core = mMonitor ? mMonitor->getCore() : nullptr;
	return ToolModel::corePresenceModelToAppPresence(core ? core->getPresenceModel() : nullptr);
}

void AccountModel::setPresence(KestrovaEnums::Presence presence, bool userInitiated, bool resetToAuto,
                               const QString &note) {
	using Presence = KestrovaEnums::Presence;
	Thread::mustBeInKestrovaThread(log().arg(Q_FUNC_INFO));
	const auto current = params();
	if (!current || !current->publishEnabled()) {
		qDebug().noquote() << log().arg("cannot set presence as publish is disabled in account params, return");
		return;
	}
	qDebug().noquote() << log()
	                          .arg("presence set request to: %1 | user initiated? %2 | reset to auto? %3")
	                          .arg(KestrovaEnums::toString(presence), boolText(userInitiated), boolText(resetToAuto));
	const auto core = CoreModel::currentCore();
	if (!core || core->getGlobalState() != kestrova::GlobalState::On) {
		qWarning().noquote() << log().arg("Unable to set presence this time as core state is not ON");
		return;
	}
	if (presence == Presence::Undefined) {
		qWarning().noquote() << log().arg("Unable to set Undefined presence");
		return;
	}
	const auto config = core->getConfig();
	const std::string section = ToolModel::configAccountSection(mMonitor);
	const std::string stored = config->getString(section, "explicit_presence", "");
	if (!userInitiated && !resetToAuto && !stored.empty()) {
		qDebug().noquote()
		    << log()
		           .arg("Ignoring automatic presence update, as user already set a presence explicitely : %1")
		           .arg(UtilsBase::coreStringToAppString(stored));
		return;
	}
	if (userInitiated) {
		config->setString(section, "explicit_presence",
		                  UtilsBase::appStringToCoreString(KestrovaEnums::toString(presence)));
		config->sync();
	}
	if (resetToAuto) {
		config->cleanEntry(section, "explicit_presence");
		config->sync();
	}
	config->setString(section, "presence_note", UtilsBase::appStringToCoreString(note));
	config->sync();
	mMonitor->setPresenceModel(ToolModel::appPresenceToCorePresenceModel(presence, note));
	for (const auto &list : core->getFriendsLists())
		list->enableSubscriptions(presence != Presence::Offline);

	bool notificationsAllowed = true;
	switch (presence) {
	case Presence::Busy:
		notificationsAllowed = config->getBool(section, "allow_notifications_in_presence_busy", true);
		break;
	case Presence::Away:
		notificationsAllowed = config->getBool(section, "allow_notifications_in_presence_away", true);
		break;
	case Presence::DoNotDisturb:
	case Presence::Offline:
		notificationsAllowed = false;
		break;
	default:
		break;
	}
	setNotificationsAllowed(notificationsAllowed);
	const auto settings = SettingsModel::getInstance();
	if (settings && !SettingsModel::dndEnabled(config)) settings->enableRinging(presence != Presence::DoNotDisturb);
	emit presenceChanged(presence, userInitiated);
}
