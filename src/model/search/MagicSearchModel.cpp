#include "MagicSearchModel.h"

#include "model/friend/FriendsManager.h"
#include "model/tool/ToolModel.h"
#include "tool/Utils.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDebug>
#include <kestrova/address.h>
#include <kestrova/friend.h>

DEFINE_ABSTRACT_OBJECT(MagicSearchModel)

MagicSearchModel::MagicSearchModel(const std::shared_ptr<kestrova::MagicSearch> &search)
    : ::Listener<kestrova::MagicSearch, kestrova::MagicSearchListener>(search) {
}

std::shared_ptr<MagicSearchModel> MagicSearchModel::create(const std::shared_ptr<kestrova::MagicSearch> &search) {
	auto model = std::shared_ptr<MagicSearchModel>(new MagicSearchModel(search), &ThreadHandoff::deleteLater);
	model->setSelf(std::shared_ptr<kestrova::MagicSearchListener>(model, model.get()));
	return model;
}

void MagicSearchModel::search(const QString &filter, int sourceFlags, KestrovaEnums::MagicSearchAggregation aggregation,
                              int maxResults) {
	mLastSearch = filter.toLower();
	if (!mMonitor) return;
	mMonitor->setLimitedSearch(maxResults > 0);
	if (maxResults > 0) mMonitor->setSearchLimit(maxResults);
	mMonitor->getContactsListAsync(Utils::appStringToCoreString(mLastSearch), "", sourceFlags,
	                               KestrovaEnums::toKestrova(aggregation));
}

QString MagicSearchModel::getLastSearchText() const {
	return mLastSearch;
}

void MagicSearchModel::onSearchResultsReceived(const std::shared_ptr<kestrova::MagicSearch> &magicSearch) {
	// Contacts found this way answer later lookups of their address without a new search.
	const auto friends = FriendsManager::getInstance();
	for (const auto &result : magicSearch->getLastSearch()) {
		const auto contact = result->getFriend();
		const auto address = contact ? contact->getAddress() : nullptr;
		if (!address) continue;
		qDebug().noquote() << log().arg("friend exists, append to unknown map");
		friends->appendUnknownFriend(address, contact);
		friends->removeOtherAddress(ToolModel::uriOnly(address));
	}
	emit searchResultsReceived();
}
