// Identity helpers of ToolModel: addresses, display names, the contact and the local account
// behind an address, and the user agent.
#include "ToolModel.h"

#include "model/core/CoreModel.h"
#include "model/friend/FriendsManager.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/AddressReader.h"
#include "model/tool/PartyName.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"

#include <QDebug>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/conference.h>
#include <kestrova/core.h>
#include <kestrova/friend.h>

namespace {
const QString Log = QStringLiteral("[ToolModel]: %1");

// LDAP servers and remote CardDAV address books.
constexpr int RemoteDirectorySources =
    int(KestrovaEnums::MagicSearchSource::LdapServers) | int(KestrovaEnums::MagicSearchSource::RemoteCardDAV);
constexpr int RemoteSearchLimit = 50;

} // namespace

AddressReading ToolModel::readAddress(const QString &address) {
	return AddressReader::read(address, defaultDomain());
}

std::shared_ptr<kestrova::Address> ToolModel::interpretUrl(const QString &address) {
	return readAddress(address).address;
}

QString ToolModel::defaultDomain() {
	const auto core = CoreModel::currentCore();
	const auto account = core ? core->getDefaultAccount() : nullptr;
	const auto params = account ? account->getParams() : nullptr;
	return params ? UtilsBase::coreStringToAppString(params->getDomain()) : QString();
}

QString ToolModel::getDisplayName(const std::shared_ptr<const kestrova::Address> &address) {
	if (!address) return {};
	if (const auto contact = findFriendByAddress(address)) {
		const QString name = UtilsBase::coreStringToAppString(contact->getName());
		if (!name.isEmpty()) return name;
	}
	// The address's display name and user are what a peer chose: shown with any character that
	// would turn how they read escaped, so that a name cannot read as another host.
	const QString displayName = AddressReader::showable(UtilsBase::coreStringToAppString(address->getDisplayName()));
	if (!displayName.isEmpty()) return displayName;
	if (const auto account = findAccount(address)) {
		const QString name =
		    UtilsBase::coreStringToAppString(account->getParams()->getIdentityAddress()->getDisplayName());
		if (!name.isEmpty()) return name;
	}
	const QString username = AddressReader::showable(UtilsBase::coreStringToAppString(address->getUsername()));
	return username.isEmpty() ? uriOnly(address) : username;
}

QString ToolModel::getDisplayName(QString address) {
	Thread::mustBeInKestrovaThread(QStringLiteral("%1 : %2").arg(gClassName, Q_FUNC_INFO));
	const QString name = getDisplayName(interpretUrl(address));
	return name.isEmpty() ? AddressReader::showable(address) : name;
}

// A contact of the user's own, or the local account, names the party as the user knows it; any
// other name came with the address, and only the address reached says whom the call reaches.
QString ToolModel::getPartyName(const std::shared_ptr<const kestrova::Address> &address) {
	if (!address) return {};
	if (const auto contact = findFriendByAddress(address); contact && isOwnContact(contact)) {
		const QString name = UtilsBase::coreStringToAppString(contact->getName());
		if (!name.isEmpty()) return name;
	}
	if (const auto account = findAccount(address)) {
		const QString name =
		    UtilsBase::coreStringToAppString(account->getParams()->getIdentityAddress()->getDisplayName());
		if (!name.isEmpty()) return name;
	}
	return PartyName::reached(*address);
}

QString ToolModel::getClaimedName(const std::shared_ptr<const kestrova::Address> &address) {
	if (!address || findAccount(address)) return {};
	if (const auto contact = findFriendByAddress(address); contact && isOwnContact(contact)) return {};
	return PartyName::claimed(*address);
}

bool ToolModel::isOwnContact(const std::shared_ptr<const kestrova::Friend> &contact) {
	const auto list = contact ? contact->getFriendList() : nullptr;
	return list && list->getType() != kestrova::FriendList::Type::ApplicationCache;
}

namespace {
// The contact of a list the user keeps at the address, not of the caches of the directories'
// answers.
std::shared_ptr<kestrova::Friend> ownContactAt(const kestrova::Core &core,
                                               const std::shared_ptr<const kestrova::Address> &address) {
	for (const auto &list : core.getFriendsLists())
		if (list->getType() != kestrova::FriendList::Type::ApplicationCache)
			if (auto contact = list->findFriendByAddress(address)) return contact;
	return nullptr;
}

bool inCache(const std::shared_ptr<kestrova::Friend> &contact) {
	const auto list = contact->getFriendList();
	return list && list->getType() == kestrova::FriendList::Type::ApplicationCache;
}
} // namespace

std::shared_ptr<kestrova::Friend>
ToolModel::findFriendByAddress(const std::shared_ptr<const kestrova::Address> &address) {
	const auto core = CoreModel::currentCore();
	if (!address || !core) return nullptr;
	const auto friends = FriendsManager::getInstance();
	const QString key = uriOnly(address);
	if (friends->isInKnownFriends(key)) return friends->getKnownFriendAtKey(key);
	// The user's own contacts come before what a directory answered of the address: a
	// directory's entry must not name, and stand in for, a contact the user keeps. Without such
	// an answer the lists are read once, so that an address nobody has costs one reading.
	const bool answered = friends->isInUnknownFriends(key);
	auto contact = answered ? ownContactAt(*core, address) : core->findFriend(address);
	if (contact && inCache(contact))
		if (auto own = ownContactAt(*core, address)) contact = own;
	if (contact) {
		friends->removeUnknownFriend(key);
		friends->appendKnownFriend(address, contact);
		return contact;
	}
	if (answered) return friends->getUnknownFriendAtKey(key);
	// Asked of the remote directories once per address, whatever they answer.
	if (!friends->isInOtherAddresses(key)) {
		friends->appendOtherAddress(key);
		if (!core->getRemoteContactDirectories().empty()) {
			qDebug().noquote() << Log.arg("Couldn't find friend") << key << "in core or in maps, use magic search";
			CoreModel::getInstance()->searchInMagicSearch(
			    key, RemoteDirectorySources, KestrovaEnums::MagicSearchAggregation::Friend, RemoteSearchLimit);
		}
	}
	return nullptr;
}

std::shared_ptr<kestrova::Friend> ToolModel::findFriendByAddress(const QString &address) {
	const auto interpreted = interpretUrl(address);
	return interpreted ? findFriendByAddress(interpreted) : nullptr;
}

std::shared_ptr<kestrova::Account> ToolModel::findAccount(const std::shared_ptr<const kestrova::Address> &address) {
	const auto core = CoreModel::currentCore();
	if (!address || !core) return nullptr;
	for (const auto &account : core->getAccountList()) {
		const auto params = account->getParams();
		const auto identity = params ? params->getIdentityAddress() : nullptr;
		if (identity && identity->weakEqual(address)) return account;
	}
	return nullptr;
}

std::shared_ptr<kestrova::Account> ToolModel::findAccount(const QString &address) {
	return findAccount(interpretUrl(address));
}

QString ToolModel::uriOnly(const std::shared_ptr<const kestrova::Address> &address) {
	return address ? UtilsBase::coreStringToAppString(address->asStringUriOnly()) : QString();
}

bool ToolModel::isMe(const QString &address) {
	const auto core = CoreModel::currentCore();
	const auto interpreted = interpretUrl(address);
	if (!core || !interpreted) return false;
	if (const auto defaultAccount = core->getDefaultAccount()) {
		const auto contact = defaultAccount->getContactAddress();
		return contact && contact->weakEqual(interpreted);
	}
	for (const auto &account : core->getAccountList()) {
		const auto contact = account->getContactAddress();
		if (contact && contact->weakEqual(interpreted)) return true;
	}
	return false;
}

bool ToolModel::isMe(const std::shared_ptr<const kestrova::Address> &address) {
	const auto core = CoreModel::currentCore();
	if (!core || !address) return false;
	if (const auto defaultAccount = core->getDefaultAccount()) {
		const auto contact = defaultAccount->getContactAddress();
		return contact && contact->weakEqual(address);
	}
	return bool(findAccount(address));
}

bool ToolModel::isLocal(const QString &address) {
	const auto core = CoreModel::currentCore();
	const auto defaultAccount = core ? core->getDefaultAccount() : nullptr;
	const auto contact = defaultAccount ? defaultAccount->getContactAddress() : nullptr;
	const auto interpreted = contact ? interpretUrl(address) : nullptr;
	return interpreted && contact->weakEqual(interpreted);
}

bool ToolModel::isLocal(const std::shared_ptr<kestrova::Conference> &conference,
                        const std::shared_ptr<const kestrova::ParticipantDevice> &device) {
	if (!conference || !device || !device->getAddress()) return false;
	const auto me = conference->getMe();
	// No local account for our own participant: nothing can be told local.
	const auto account = findAccount(me ? me->getAddress() : nullptr);
	const auto contact = account ? account->getContactAddress() : nullptr;
	return contact && device->getAddress()->equal(contact);
}

QString ToolModel::computeUserAgent(const std::shared_ptr<kestrova::Config> &config) {
	QString deviceName = SettingsModel::getDeviceName(config);
	deviceName.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
	// One multi-argument fill: a "%1" inside a name must stay as it is.
	return QStringLiteral("%1 (%2) %3 Qt/%4 KestrovaSDK")
	    .arg(UtilsBase::getApplicationProduct(), deviceName, UtilsBase::getOsProduct(), QString::fromLatin1(qVersion()))
	    .remove('\'');
}

std::string ToolModel::configAccountSection(const std::shared_ptr<kestrova::Account> &account) {
	// The core's own section of the account: after a section it could not read, the account's
	// number is no longer its position.
	const auto core = CoreModel::currentCore();
	const std::string section = core ? core->getAccountConfigSection(account) : std::string();
	return section.empty() ? "account" : section;
}
