#include "MagicSearchModel.h"

#include "model/core/CoreModel.h"
#include "model/friend/FriendsManager.h"
#include "model/setting/SettingsModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDebug>
#include <kestrova/address.h>
#include <kestrova/friend.h>

DEFINE_ABSTRACT_OBJECT(MagicSearchModel)

namespace {
constexpr int LdapBit = int(KestrovaEnums::MagicSearchSource::LdapServers);
constexpr int CardDavBit = int(KestrovaEnums::MagicSearchSource::RemoteCardDAV);
} // namespace

MagicSearchModel::MagicSearchModel(const std::shared_ptr<kestrova::MagicSearch> &search, QObject *parent)
    : ::Listener<kestrova::MagicSearch, kestrova::MagicSearchListener>(search, parent) {
	Thread::mustBeInKestrovaThread(getClassName());
}

MagicSearchModel::~MagicSearchModel() {
	Thread::mustBeInKestrovaThread("~MagicSearchModel");
}

std::shared_ptr<MagicSearchModel> MagicSearchModel::create(const std::shared_ptr<kestrova::MagicSearch> &search) {
	auto model = UtilsBase::makeQObject_ptr<MagicSearchModel>(search);
	model->setSelf(std::shared_ptr<kestrova::MagicSearchListener>(model, model.get()));
	return model;
}

void MagicSearchModel::setMaxResults(int maxResults) {
	if (!mMonitor) return;
	if (maxResults <= 0) {
		if (!mMonitor->getLimitedSearch()) return;
		mMonitor->setLimitedSearch(false);
	} else {
		if (mMonitor->getLimitedSearch() && mMonitor->getSearchLimit() == maxResults) return;
		mMonitor->setLimitedSearch(true);
		mMonitor->setSearchLimit(maxResults);
	}
	emit maxResultsChanged(maxResults);
}

int MagicSearchModel::getMaxResults() const {
	return mMonitor && mMonitor->getLimitedSearch() ? mMonitor->getSearchLimit() : -1;
}

void MagicSearchModel::search(const QString &filter, int sourceFlags, KestrovaEnums::MagicSearchAggregation aggregation,
                              int maxResults) {
	mLastSearch = filter.toLower();
	setMaxResults(maxResults);
	const auto settings = SettingsModel::getInstance();
	const bool syncLdap = settings && settings->getSyncLdapContacts();
	const int minCharacters = settings ? settings->getCardDAVMinCharResearch() : 0;
	// Asking for everything: whole directories only where the settings allow it.
	if (mLastSearch.isEmpty() || mLastSearch == QLatin1String("*")) {
		if ((sourceFlags & LdapBit) && !syncLdap) sourceFlags &= ~LdapBit;
		if ((sourceFlags & CardDavBit) && minCharacters > 0) sourceFlags &= ~CardDavBit;
	}
	if ((sourceFlags & CardDavBit) && mLastSearch.size() < minCharacters) sourceFlags &= ~CardDavBit;
	// The text is typed a key at a time, and may be an address with its password: only its length.
	qInfo().noquote() << log().arg(QStringLiteral("Searching a text of length %1 from %2 with limit %3")
	                                   .arg(mLastSearch.size())
	                                   .arg(sourceFlags)
	                                   .arg(maxResults));
	if (!mMonitor) return;
	const std::string coreFilter =
	    mLastSearch == QLatin1String("*") ? std::string() : UtilsBase::appStringToCoreString(mLastSearch);
	mMonitor->getContactsListAsync(coreFilter, "", sourceFlags, KestrovaEnums::toKestrova(aggregation));
}

QString MagicSearchModel::getLastSearchText() const {
	return mLastSearch;
}

void MagicSearchModel::onSearchResultsReceived(const std::shared_ptr<kestrova::MagicSearch> &magicSearch) {
	const Results results = magicSearch->getLastSearch();
	qInfo().noquote() << log().arg(
	    QStringLiteral("SDK send callback: onSearchResultsReceived : %1 results.").arg(results.size()));
	ToolModel::getAppFriendList();
	const auto ldapFriends = ToolModel::getLdapFriendList();
	emit searchResultsReceived(results);
	// Contacts found this way answer later look-ups of their address without a new search.
	const auto friends = FriendsManager::getInstance();
	for (const auto &result : results) {
		const auto contact = result ? result->getFriend() : nullptr;
		if (!contact) continue;
		if (const auto address = contact->getAddress(); address && friends) {
			qDebug().noquote() << "friend exists, append to unknown map";
			friends->appendUnknownFriend(address, contact);
			const QString key = ToolModel::uriOnly(address);
			if (friends->isInOtherAddresses(key)) friends->removeOtherAddress(key);
		}
		if (result->hasSourceFlag(kestrova::MagicSearch::Source::LdapServers)) {
			const auto list = contact->getFriendList();
			if (list && list->getDisplayName() == "app_friends") continue;
			updateFriendListWithFriend(contact, ldapFriends);
		}
	}
}

void MagicSearchModel::onMoreResultsAvailable(const std::shared_ptr<kestrova::MagicSearch> &,
                                              kestrova::MagicSearch::Source) {
}

void MagicSearchModel::updateFriendListWithFriend(const std::shared_ptr<kestrova::Friend> &contact,
                                                  std::shared_ptr<kestrova::FriendList> list) {
	Thread::mustBeInKestrovaThread(log().arg("updateFriendListWithFriend"));
	if (ToolModel::friendIsInFriendList(list, contact)) return;
	// A copy of the same directory entry from an earlier search takes this one's place silently.
	const auto replace = [&](const std::shared_ptr<kestrova::Friend> &previous) {
		if (!previous) return false;
		list->removeFriend(previous);
		list->addFriend(contact);
		return true;
	};
	if (list) {
		for (const auto &address : contact->getAddresses())
			if (replace(list->findFriendByAddress(address))) return;
		for (const auto &number : contact->getPhoneNumbers())
			if (replace(list->findFriendByPhoneNumber(number))) return;
	}
	qInfo().noquote() << log().arg("Adding Friend:") << static_cast<const void *>(contact.get());
	if (list) list->addFriend(contact);
	if (const auto driver = CoreModel::getInstance()) emit driver->friendCreated(contact);
}
